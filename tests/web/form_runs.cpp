// The runs of calculator sessions as the web page's form takes them, for the
// browser tests: each run of a golden answers file, or of a random session of
// the test generator, played through the dialog, then its answers written as
// the form's inputs (the value the dialog held after each question it asked
// where that is not its start-up value, and Y for each Y answer) beside the results page nblcalc
// printed for it.
//
//   nbl_form_runs golden FILE.answers FILE.expected ...   the golden pairs
//   nbl_form_runs random COUNT SEED                       random sessions
//
// One JSON object a line: {"source", "run", "fields": [[name, text], ...], "page"}. A run
// that no single run from the start-up values gives (a later run whose kept thickness is
// not a 3-decimal value, say) is a line {"source", "run", "skipped": why}: the library,
// given the same fields, must print the same page, or the run is not one a form can make.
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/entry.h"
#include "console/input_ended.h"
#include "console/number_text.h"
#include "dialog/dialog.h"
#include "dialog/entries.h"
#include "inputs/input_table.h"
#include "model/coefficient_tables.h"
#include "model/model.h"
#include "model/model_results.h"
#include "nbl/nbl.h"
#include "report/results_page.h"
#include "support/scripted_console.h"
#include "support/session_generator.h"
#include "tables/jsonl_writer.h"

namespace nbl {
namespace {

std::string json_string(const std::string& text) {
  std::string out;
  tables::append_json_string(out, text);
  return out;
}

// The results pages of a transcript, each from "BEGIN OUTPUTS:" up to the another-run
// question, as the library's page() gives them.
std::vector<std::string> pages_of(const std::string& output) {
  std::vector<std::string> pages;
  for (std::size_t at = output.find("\fBEGIN OUTPUTS:"); at != std::string::npos;
       at = output.find("\fBEGIN OUTPUTS:", at + 1)) {
    const std::size_t end = output.find(">>>>**** ANOTHER RUN", at);
    pages.push_back(output.substr(at + 1, end == std::string::npos ? end : end - at - 1));
  }
  return pages;
}

// The record the dialog held at the end of each run's questions, on the same answers and in
// the same order as the calculator's driver takes them; and the pages that followed.
struct Played {
  std::vector<RunParameters> runs;
  std::vector<std::string> pages;
};

Played play(const std::string& answers) {
  Played played;
  testing::ScriptedConsole scripted(answers);
  Console& console = scripted.console();
  RunParameters params;
  set_startup_values(params);
  CoefficientTables tables;
  fill_thickness_and_covering_tables(tables);
  fill_obliquity_tables(tables);
  try {
    // The introduction: Y for each of pages 2 to 4, then a key; N begins the inputs at once.
    bool every_page = true;
    for (int page = 0; page < 3 && every_page; ++page) every_page = ask_yes_no(console, params);
    if (every_page) wait_any_key(console);
    for (;;) {
      run_dialog(console, params);
      wait_any_key(console);
      played.runs.push_back(params);
      ModelResults results;
      run_model(tables, params, results);
      print_results_page(console, params, results);
      console.print_text(">>>>**** ANOTHER RUN (Y or N)? ");
      if (!ask_yes_no(console, params)) break;
    }
  } catch (const InputEnded&) {
  }
  // A run cut short by the end of the input has no page.
  played.pages = pages_of(scripted.text());
  played.runs.resize(played.pages.size());
  return played;
}

std::string shortest(float value) {
  char text[kShortestTextMax];
  return std::string(text, write_shortest(text, value));
}

// The form's inputs for the run the dialog held: every question it asked, a number as the
// value it held unless that is its start-up value, a Y/N question answered Y as Y.
std::vector<std::pair<std::string, std::string>> form_fields(const RunParameters& held) {
  RunEntries entries;
  for (const inputs::Input& input : inputs::kInputs) {
    if (input.field()) entries.type(input.question, held.*input.field());
  }
  entries.answer(Question::SOFTCAP, held.SOFTCAP == 1);
  entries.answer(Question::NOTCHED, held.SOFTCAP != 1 && held.CAPMULT == 0.75f);
  entries.answer(Question::INTACT, held.INTACTOK == 1);
  entries.answer(Question::EDGE, held.EDGEOK == 1);
  RunParameters walked;
  set_startup_values(walked);
  const EntriesOutcome outcome = apply_entries(entries, walked);
  std::vector<std::pair<std::string, std::string>> fields;
  for (const inputs::Input& input : inputs::kInputs) {
    if (!outcome.was_asked(input.question)) continue;
    if (!input.field()) {
      if (entries.yes(input.question)) fields.emplace_back(input.name, "Y");
    } else if (held.*input.field() != kStartupParameters.*input.field()) {
      // A start-up value is left empty, as ENTER keeps it in a first run: the same walk.
      fields.emplace_back(input.name, shortest(held.*input.field()));
    }
  }
  return fields;
}

// The first line where two texts differ, for a skipped run's reason.
std::string first_difference(const std::string& a, const std::string& b) {
  std::istringstream x(a), y(b);
  std::string p, q;
  while (std::getline(x, p)) {
    if (!std::getline(y, q) || p != q) return "\"" + p + "\" where nblcalc printed \"" + q + "\"";
  }
  return "a shorter page";
}

int emit(const std::string& source, const std::string& answers, const std::string& output,
         const Calculator& calculator, int& skipped) {
  const Played played = play(answers);
  const std::vector<std::string> pages = pages_of(output);
  if (played.pages != pages) {
    std::cerr << source << ": the pages played here differ from the calculator's ("
              << played.pages.size() << " and " << pages.size() << " pages"
              << (played.pages.empty() || pages.empty()
                      ? std::string()
                      : ", the first at " + first_difference(played.pages[0], pages[0]))
              << ")\n";
    return 1;
  }
  for (std::size_t run = 0; run < pages.size(); ++run) {
    const std::vector<std::pair<std::string, std::string>> fields = form_fields(played.runs[run]);
    Inputs inputs(Units::Imperial, Naming::Field);
    for (const auto& [name, text] : fields) inputs.set(name, text);
    const Result<nbl::Run> result = calculator.run(inputs);
    std::cout << "{\"source\":" << json_string(source) << ",\"run\":" << run + 1;
    if (!result.ok() || result->page() != pages[run]) {
      ++skipped;
      std::cout << ",\"skipped\":"
                << json_string(result.ok() ? first_difference(result->page(), pages[run])
                                           : result.fault().message)
                << "}\n";
      continue;
    }
    std::cout << ",\"fields\":[";
    for (std::size_t i = 0; i < fields.size(); ++i)
      std::cout << (i ? "," : "") << "[" << json_string(fields[i].first) << ","
                << json_string(fields[i].second) << "]";
    std::cout << "],\"page\":" << json_string(pages[run]) << "}\n";
  }
  return 0;
}

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int main_of(const std::vector<std::string>& args) {
  const Calculator calculator;
  int skipped = 0;
  if (args.size() >= 3 && args[0] == "golden" && args.size() % 2 == 1) {
    for (std::size_t i = 1; i + 1 < args.size(); i += 2) {
      // The expected file: the exit status on the first line, then standard output.
      std::string expected = file_text(args[i + 1]);
      expected.erase(0, expected.find('\n') + 1);
      if (emit(args[i], file_text(args[i]), expected, calculator, skipped) != 0) return 1;
    }
  } else if (args.size() == 3 && args[0] == "random") {
    const int count = std::stoi(args[1]);
    const std::uint64_t seed = std::stoull(args[2]);
    for (int i = 0; i < count; ++i) {
      const testing::Session session = testing::generate_session(seed + static_cast<unsigned>(i));
      const std::string source = std::string("random session ") + std::to_string(session.seed) +
                                 " (" + testing::kind_name(session.kind) + ")";
      if (emit(source, session.answers, testing::run_transcript(session.answers).output, calculator,
               skipped) != 0)
        return 1;
    }
  } else {
    std::cerr << "usage: nbl_form_runs golden FILE.answers FILE.expected ... | random COUNT SEED\n";
    return 2;
  }
  return 0;
}

}  // namespace
}  // namespace nbl

int main(int argc, char** argv) {
  return nbl::main_of(std::vector<std::string>(argv + 1, argv + argc));
}
