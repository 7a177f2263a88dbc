// Start-up, introduction, input header and the run loop.
#include "calculator/driver.h"

#include <optional>
#include <string>

#include "console/console.h"
#include "console/entry.h"
#include "console/input_ended.h"
#include "dialog/dialog.h"
#include "model/coefficient_tables.h"
#include "model/model.h"
#include "model/model_results.h"
#include "model/run_parameters.h"
#include "report/results_page.h"
#include "screens/screen_text.h"
#include "screens/screens.h"
#include "screens/size_note.h"

namespace nbl {

namespace {

// The start-up screen; the note on a terminal smaller than the page, which
// the input header shows again.
std::optional<std::string> start_up(Console& console, RunParameters& params,
                                    CoefficientTables& tables) {
  console.set_text_colour(TextColour::LightMagenta);
  console.set_text_mode(kPageScreen.columns, kPageScreen.lines);
  console.clear_screen();
  print_screen(console, title_banner());
  // Only a terminal at the keyboard tells its size; a transcript has none.
  std::optional<std::string> note;
  if (const std::optional<ScreenSize> size = console.screen_size()) note = small_screen_note(*size);
  if (note) console.print_line(*note);
  set_startup_values(params);
  fill_thickness_and_covering_tables(tables);
  fill_obliquity_tables(tables);
  print_screen(console, intro_page_1());
  return note;
}

// Pages 2 to 4 while the answer is Y; after page 4 a key begins the inputs.
void introduction(Console& console, RunParameters& params) {
  const ScreenLines* const later_pages[] = {&intro_page_2(), &intro_page_3(), &intro_page_4()};
  for (const ScreenLines* page : later_pages) {
    console.print_line("");
    console.print_text("CONTINUE INTRODUCTION?  Type 'Y' to continue or 'N' to begin inputs: ");
    if (!ask_yes_no(console, params)) return;
    console.clear_screen();
    print_screen(console, *page);
  }
  console.print_line("");
  console.print_text("==>> TYPE ANY CHARACTER TO BEGIN INPUTS");
  wait_any_key(console);
}

// The header; under it, the size note again, since on a small terminal the
// first one has scrolled away with the banner before anyone could read it.
void print_input_header(Console& console, const std::optional<std::string>& size_note) {
  console.clear_screen();
  static const ScreenLines header = {
      "BEGIN INPUTS:",
      "",
      " *>SET WINDSCREEN, HOOD, & AP CAP WEIGHTS TO 0 TO GET OLD 'TARNOVEK' RESULTS<*",
      "",
      "EXCEPT AS NOTED BELOW, ALL INPUTS ARE ROUNDED TO NEAREST 3 DECIMAL PLACES.",
      "DECAPPING PLATE THICKNESS INPUT CAN BE TO 4 DECIMAL PLACES.",
      "VELOCITIES ARE IN WHOLE NUMBERS ONLY (PREVENTS ROUNDING ERROR EFFECTS).",
      "",
      "Press ENTER with no entry to repeat last legal number (must enter a 'Y or N').",
      ""};
  print_screen(console, header);
  if (size_note) {
    console.print_line(*size_note);
    console.print_line("");
  }
}

// One run: dialog, key, model, page. Returns after the page.
void run_once(Console& console, RunParameters& params, const CoefficientTables& tables) {
  run_dialog(console, params);
  console.print_text("==>> TYPE ANY CHARACTER TO PRINT OUTPUTS");
  wait_any_key(console);
  ModelResults results;
  run_model(tables, params, results);
  print_results_page(console, params, results);
}

}  // namespace

int run_calculator(Console& console, std::ostream& errors) {
  RunParameters params;
  CoefficientTables tables;
  try {
    const std::optional<std::string> size_note = start_up(console, params, tables);
    introduction(console, params);
    print_input_header(console, size_note);
    for (;;) {
      run_once(console, params, tables);
      console.print_text(">>>>**** ANOTHER RUN (Y or N)? ");
      bool another;
      try {
        another = ask_yes_no(console, params);
      } catch (const InputEnded&) {
        // Ending the input here is as good as No: every run is complete.
        console.flush();
        return kExitDone;
      }
      if (!another) {
        console.flush();
        return kExitDone;
      }
      console.clear_screen();
    }
  } catch (const InputEnded&) {
    console.end_row_for_message();
    errors << "nblcalc: input ended before the run was complete\n";
    return kExitInputEnded;
  }
}

}  // namespace nbl
