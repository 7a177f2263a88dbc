// The module the web page loads: the binding's calls registered for its scripts.
#include <emscripten/bind.h>

#include "web/bindings.h"

EMSCRIPTEN_BINDINGS(nbl) {
  emscripten::class_<nbl::Calculator>("Calculator")
      .constructor<>()
      .function("evaluate", &nbl::web::evaluate)
      .function("sweep", &nbl::web::sweep)
      .function("zone", &nbl::web::zone);
  emscripten::function("inputTable", &nbl::web::input_table);
  emscripten::function("helpTexts", &nbl::web::help_texts);
  emscripten::function("convertInputText", &nbl::web::convert_input_text);
  emscripten::function("version", &nbl::web::version);
}
