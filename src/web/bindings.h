// The web page's calls into the library, as plain JavaScript objects: the
// inputs go in as [name, text] pairs, and the library's texts, values and
// faults come back as they are.
#pragma once

#include <emscripten/val.h>

#include <string>

#include "nbl/nbl.h"

namespace nbl::web {

using emscripten::val;

// Every input of the table, in the dialog's order: {name, label, meaning, unit, yesNo,
// startup, asked}.
val input_table(bool metric);
// The explanatory texts: {name, title, text, inputs}.
val help_texts();
// An input's text in the other units, or null.
val convert_input_text(const std::string& name, const std::string& text, bool from_metric,
                       bool to_metric);
// One run of the pairs, as a form's inputs name them: {inputFaults, fault, page, values, form}.
val evaluate(const nbl::Calculator& calculator, const val& pairs, bool metric);
// nblsweep's table and chart, and its command line.
val sweep(const nbl::Calculator& calculator, const val& request);
// nblzone's table, summary and chart, and its command lines.
val zone(const nbl::Calculator& calculator, const val& request);
std::string version();

}  // namespace nbl::web
