// The sweep's own options beside the shared ones, the parsing of the command
// line and the help text.
#include "sweep/options.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "console/exit_status.h"
#include "console/number_text.h"
#include "console/shown_text.h"
#include "console/text_to_number.h"
#include "console/tool_frame.h"
#include "inputs/input_values.h"
#include "inputs/naming.h"
#include "inputs/shared_options.h"
#include "points/jobs_option.h"
#include "tables/word_wrap.h"

namespace nbl::sweep {

namespace {

// The sweep's own options, beside the shared ones.
constexpr ToolOption kVary = {
    "vary", "NAME=FROM:TO:STEP",
    "vary the input --NAME from FROM to TO in steps of STEP; once or twice (the first varies "
    "slowest), at most 1000000 points along one input and 1000000000 in all (1000000 with "
    "--svg, 10000000 with --solve)",
    true};
constexpr ToolOption kCases = {
    "cases", "FILE",
    "one case per row of the CSV file FILE (RFC 4180 quoting, LF or CR LF): a header of input "
    "names, as the options above without the dashes (diameter, cap-number, soft-cap, ...), and "
    "an optional column case naming the row; each cell is taken as its option would be, in its "
    "units, Y or N for a Y/N answer, and an empty cell keeps the command line's value, or else "
    "the start-up value; every case is swept by --vary"};
constexpr ToolOption kSvg = {
    "svg", "FILE",
    "also draw the sweep: for one varied input the true, M79 and nose-first NBL against it, for "
    "two a penetration map; not with --cases, except for a solved sweep: one curve per case"};
constexpr ToolOption kSolve = {
    "solve", "thickness|obliquity",
    "answer the inverse question at each point: the thickest plate (or greatest obliquity) the "
    "projectile goes through at the striking velocity, every thinner plate (smaller obliquity) "
    "penetrated too; not with --thickness (--obliquity) given or varied"};
constexpr ToolOption kJobs = {
    "jobs", "N",
    "threads (default: one for a sweep under 10000 points, else every core the tool may run "
    "on); the output is the same for any N"};
// Parser::take tells these options apart by the address of the constant, so the table holds
// pointers and not copies. Lookup, grammar and help all walk it. An option added here also needs a
// branch in Parser::take, or it falls through to the shared options.
constexpr const ToolOption* kOwnOptions[] = {&kVary, &kCases, &kSvg, &kSolve, &kJobs};

// The sweep's own options are searched first, so a shared option with the same name as one of them
// would never be reached.
const ToolOption* find_option(std::string_view name) {
  for (const ToolOption* o : kOwnOptions) {
    if (name == o->name) return o;
  }
  return inputs::find_shared_option(name);
}

// The sweep's grammar: its own options and the shared ones.
ToolGrammar grammar() {
  // The list of names starts empty and is filled below: own options, shared ones, then help and
  // version.
  ToolGrammar g{find_option, {}, "Y and N are for the cells of a cases file (--cases)"};
  for (const ToolOption* o : kOwnOptions) g.names.emplace_back(o->name);
  for (std::string& name : inputs::shared_option_names()) g.names.push_back(std::move(name));
  g.names.emplace_back(kHelpOption.name);
  g.names.emplace_back(kVersionOption.name);
  return g;
}

// Fifteen significant digits drop the last binary noise of a double, and %g drops trailing zeros.
// The longest such text, with sign, point and exponent, fits well inside the 40 bytes.
std::string number_text(double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

// What is wrong with `points` points against `limit`; a count too large to
// be a whole number (a span that overflows) is simply too many.
std::string points_text(double points, const std::string& limit) {
  // Written as a negated "less than" so that NaN also lands here. Below 1e15 a whole number has at
  // most 15 digits, so number_text prints it in full and never with an exponent.
  if (!(points < 1e15)) return "too many points" + limit;
  return number_text(points) + " points" + limit;
}

// NAME=FROM:TO:STEP; the message of what is wrong with it, or "".
std::string parse_axis(const std::string& text, Axis& axis) {
  // Every message repeats the argument as typed, since a command line may hold two --vary options.
  const std::string where = "--vary " + shown(text) + ": ";
  const std::size_t eq = text.find('=');
  if (eq == std::string::npos) return where + "expected NAME=FROM:TO:STEP";
  const std::string name = text.substr(0, eq);
  axis.input = inputs::find_input(name);
  if (axis.input == nullptr) return where + inputs::unknown_input(name, inputs::Naming::Field);
  // An input without a field has no number to step through. help_text uses the same test to leave
  // out the X after such an input's name.
  if (axis.input->field() == nullptr) return where + "a Y/N answer cannot be varied";
  std::vector<std::string> parts;
  std::string rest = text.substr(eq + 1);
  // Cuts at each colon and keeps empty pieces; the number of pieces is judged only afterwards.
  // "0:1" gives two and "0:1:2:3" four, and both are refused, while "0::1" gives three with an
  // empty middle one that goes on to the number test.
  for (std::size_t colon; (colon = rest.find(':')) != std::string::npos;) {
    parts.push_back(rest.substr(0, colon));
    rest = rest.substr(colon + 1);
  }
  parts.push_back(rest);
  if (parts.size() != 3) return where + "expected NAME=FROM:TO:STEP";
  for (const std::string& part : parts) {
    if (!is_plain_number(part)) return where + "expected NAME=FROM:TO:STEP with numbers";
  }
  axis.text = text;
  axis.from = text_to_number(parts[0]);
  axis.to = text_to_number(parts[1]);
  axis.step = text_to_number(parts[2]);
  // This must come before the comparisons and the division: with an infinite bound the span would
  // be infinite or NaN, and no point count could be drawn from it.
  if (!std::isfinite(axis.from) || !std::isfinite(axis.to) || !std::isfinite(axis.step))
    return where + "FROM, TO and STEP must be finite";
  // STEP divides the span below, so zero must not pass. Together with FROM not above TO this keeps
  // the quotient at zero or more, so an axis has at least one point; FROM equal to TO gives
  // exactly one.
  if (!(axis.step > 0)) return where + "STEP must be above 0";
  if (axis.from > axis.to) return where + "FROM must not be above TO";
  // A point within a billionth of a step of TO still counts: 0:1:0.1 has 11.
  const double steps = std::floor((axis.to - axis.from) / axis.step + 1e-9);
  // The limit is tested while the count is still a double, because converting a double too large
  // for std::size_t is undefined. The negated form also refuses NaN.
  if (!(steps + 1 <= kMaxAxisPoints))
    return where + points_text(steps + 1,
                               ", at most " + std::to_string(kMaxAxisPoints) + " along one input");
  // The extra one counts FROM itself: 840:900:10 has 60 / 10 = 6 steps and 7 points. TO is reached
  // only when the steps fit: 0:1:0.3 has 3 whole steps, hence 4 points, the last at 0.9.
  axis.count = static_cast<std::size_t>(steps) + 1;
  return "";
}

// The values of every given input and varied point as the dialog takes them,
// once the units are known.
void settle_values(SweepRequest& request) {
  // parse_options calls this after the whole command line is taken, so the units apply to a --vary
  // wherever it stands among the arguments. The inputs are settled before metric is read from
  // them.
  request.inputs.settle();
  const bool metric = request.inputs.metric;
  for (Axis& axis : request.axes) {
    axis.values.reserve(axis.count);
    axis.entered.reserve(axis.count);
    for (std::size_t i = 0; i < axis.count; ++i) {
      // Each point goes through its text, not straight from the double, so that it is read by the
      // same path as a number typed for a fixed input.
      const std::string text = axis.value_text(i);
      const float typed = *inputs::typed_value(*axis.input, text, metric);
      axis.values.push_back(typed);
      // With metric units the two lists differ: values holds what typed_value makes of the text,
      // entered the plain number in the units of the command line. Otherwise they are equal. Both
      // are indexed by point, so they must grow together.
      axis.entered.push_back(metric ? static_cast<float>(text_to_number(text)) : typed);
    }
  }
}

// Builds the request one option at a time. parse_options has parse_arguments call take for each
// option, then calls check once for the rules that span several options. The methods report a
// fault by returning its message and success by returning "", so a caller tests only for an empty
// string.
struct Parser {
  SweepRequest request;
  ArgumentsSeen seen;

  // The message of what is wrong with option `o` and its value, or "".
  std::string take(const ToolOption& o, const std::string& value) {
    // Options are compared by address, not by name. This works only while the caller passes the
    // very object that find_option returned; a copy of kVary would be treated as a shared option.
    if (&o == &kVary) return take_vary(value);
    if (&o == &kSvg || &o == &kCases) {
      // An empty path stands for "no chart" or "no cases file" in the rest of the request, so an
      // empty name must be refused here or the option would silently have no effect.
      if (value.empty()) return "--" + std::string(o.name) + " needs a file name";
      (&o == &kSvg ? request.svg_path : request.cases_path) = value;
      return "";
    }
    if (&o == &kJobs) return take_jobs(value);
    if (&o == &kSolve) return take_solve(value);
    return inputs::take_shared_option(o, value, request.inputs, request.form);
  }

  std::string take_vary(const std::string& value) {
    // The number of axes is tested before the text is parsed, so a third --vary gets this message
    // even when it is malformed too. The code that handles axes relies on there being at most two.
    if (request.axes.size() == 2) return "--vary " + shown(value) + ": at most two inputs can vary";
    Axis axis;
    if (std::string error = parse_axis(value, axis); !error.empty()) return error;
    // A varied input counts as given: given or varied again, it is given twice.
    if (!seen.names.insert(axis.input->name).second)
      return "--vary " + shown(value) + ": --" + axis.input->name + " is given twice";
    request.axes.push_back(axis);
    return "";
  }

  std::string take_jobs(const std::string& value) { return points::take_jobs(value, request.jobs); }

  std::string take_solve(const std::string& value) {
    if (value == "thickness") {
      request.solve = solve::SolvedInput::Thickness;
    } else if (value == "obliquity") {
      request.solve = solve::SolvedInput::Obliquity;
    } else {
      return "--solve " + shown(value) + ": expected thickness or obliquity";
    }
    return "";
  }

  // Combinations the dialog cannot produce, and sweeps too large.
  std::string check() const {
    // The tests run from the most specific to the most general, and only the first fault is
    // reported. The solve rules come first because they name the solved input in their messages.
    if (request.solve) {
      const char* solved =
          *request.solve == solve::SolvedInput::Thickness ? "thickness" : "obliquity";
      const std::string what = std::string("--solve ") + solved;
      const Question q = solve::solved_question(*request.solve);
      // is_given is also true for a varied input, so this test must come before the next one. In
      // the other order, --solve thickness with a varied thickness would be blamed on a
      // --thickness option that was not typed.
      if (request.is_varied(q))
        return what + " and --vary " + solved + " exclude each other: the " + solved +
               " is what is solved for";
      if (request.is_given(q))
        return what + " and --" + solved + " exclude each other: the " + solved +
               " is what is solved for";
      // Refuses no axis as well as two: a solved chart has the answer on one axis and the single
      // varied input on the other.
      if (!request.svg_path.empty() && request.axes.size() != 1)
        return "--svg with --solve needs one --vary input: the solved " + std::string(solved) +
               " is drawn against it";
    }
    // Goes through is_given, so an excluded combination is found whether its inputs are fixed or
    // varied.
    const auto given = [this](Question q) { return request.is_given(q); };
    if (std::string error = inputs::excluded_inputs(given); !error.empty()) return error;
    if (!request.svg_path.empty() && request.axes.empty())
      return "--svg needs one or two --vary inputs to draw";
    // With --solve the pair is allowed, since a solved chart draws one curve per case; the test
    // above has already made sure of its single axis.
    if (!request.svg_path.empty() && !request.cases_path.empty() && !request.solve)
      return "--svg and --cases exclude each other: a chart draws one case";
    if (std::string error = inputs::form_fault(request.form); !error.empty()) return error;
    // Only two axes need this test: parse_axis holds one axis to 1000000 points, which is within
    // every limit of point_limit. The product is taken in double and is at most 1e12, which a
    // double holds exactly. For example, 2000 by 1000 points pass for a plain table but not with
    // --svg. The rows of a cases file are not counted here.
    if (request.axes.size() == 2 &&
        static_cast<double>(request.axes[0].count) * static_cast<double>(request.axes[1].count) >
            static_cast<double>(request.point_limit())) {
      return "--vary " + shown(request.axes[0].text) + " --vary " + shown(request.axes[1].text) +
             ": " +
             points_text(static_cast<double>(request.axes[0].count) *
                             static_cast<double>(request.axes[1].count),
                         request.limit_words());
    }
    return "";
  }
};

// Fills to the width but leaves at least one space after the text, so a long entry pushes the next
// column to the right instead of running into it: 24 characters at width 24 become 25.
std::string padded(std::string text, std::size_t width) {
  text.resize(std::max(width, text.size() + 1), ' ');
  return text;
}

}  // namespace

// Worked out from the index and not by adding STEP repeatedly, so rounding errors do not build up
// along the axis. From 0 in steps of 0.1, point 3 is 0.30000000000000004 as a double, and the 15
// digits make it "0.3".
std::string Axis::value_text(std::size_t i) const {
  return number_text(from + static_cast<double>(i) * step);
}

// The smallest limit is tested first, so a solved sweep with a chart gets the chart's 1000000 and
// not the solve's 10000000.
std::size_t SweepRequest::point_limit() const {
  if (!svg_path.empty()) return kMaxChartPoints;
  if (solve) return kMaxSolvedPoints;
  return kMaxPoints;
}

// Tests in the same order as point_limit, so that the option named in the message is the one that
// set the number. Change the two together.
std::string SweepRequest::limit_words() const {
  const std::string most = ", at most " + std::to_string(point_limit());
  // A chart is held and drawn whole, and a solved point costs a few hundred
  // runs: the table alone streams up to kMaxPoints rows.
  if (!svg_path.empty()) return most + " with --svg (a chart draws at most that many points)";
  if (solve) return most + " with --solve";
  return most;
}

// Without axes the product stays 1: the single run of the command line. The count is for one case
// and does not include the rows of a cases file.
std::size_t SweepRequest::point_count() const {
  std::size_t count = 1;
  for (const Axis& axis : axes) count *= axis.count;
  return count;
}

bool SweepRequest::is_varied(Question q) const {
  for (const Axis& axis : axes) {
    if (axis.input->question == q) return true;
  }
  return false;
}

bool SweepRequest::is_given(Question q) const { return inputs.is_given(q) || is_varied(q); }

// The order matters. A fault in an argument comes first; help or version then returns before
// check, so combinations that check would refuse do not stand in their way. Values are settled
// last, so lists of up to 1000000 points per axis are built only for an accepted sweep. A request
// returned for help or version has no axis values filled in.
Parsed parse_options(const std::vector<std::string>& args) {
  Parser parser;
  // parse_arguments works on parser.seen while the lambda's take_vary adds names to the same set.
  // They must share it, or an input both fixed and varied would not be noticed as given twice.
  const std::string fault = parse_arguments(
      args, grammar(),
      [&parser](const ToolOption& o, const std::string& value) { return parser.take(o, value); },
      parser.seen);
  if (!fault.empty()) return {std::nullopt, fault};
  parser.request.help = parser.seen.help;
  parser.request.version = parser.seen.version;
  if (parser.request.help || parser.request.version) return {parser.request, ""};
  if (std::string error = parser.check(); !error.empty()) return {std::nullopt, error};
  settle_values(parser.request);
  return {parser.request, ""};
}

// The start-up column is read from a freshly initialised RunParameters, so it follows the model's
// defaults without being edited. The prose below is fixed text: its limits, column names and steps
// must be changed by hand when the code changes.
std::string help_text() {
  RunParameters startup;
  set_startup_values(startup);
  std::string text =
      "usage: nblsweep [INPUTS] [--vary NAME=FROM:TO:STEP [--vary ...]] [--cases FILE]\n"
      "                [--format csv|jsonl] [--crlf] [--metric] [--svg FILE]\n"
      "                [--solve thickness|obliquity] [--jobs N]\n"
      "       nblsweep --help | --version\n"
      "\n"
      "Runs the calculator's dialog rules and penetration model for every point of\n"
      "one or two varied inputs, for each case of a cases file, and writes one CSV\n"
      "row (or JSON object) per point on stdout. An input not given keeps the\n"
      "calculator's start-up value, as ENTER does in a first run; each value is\n"
      "rounded, clamped and derived as the dialog does, and a value the dialog would\n"
      "refuse stops the tool with exit status 2, as does a bad cases file, before\n"
      "any row is written.\n"
      "\n"
      "  input                 unit      start-up  meaning\n";
  // The sum of the three column widths below, 24 + 10 + 10. A change to one of them must be made
  // here too, or the continuation lines no longer line up with the first.
  constexpr std::size_t kMeaningColumn = 44;
  for (const inputs::Input& option : inputs::kInputs) {
    std::string line = padded("  --" + std::string(option.name) + (option.field() ? " X" : ""), 24);
    // Looks at the first character of the unit, so an input with an empty unit shows a dash
    // instead of a blank column.
    line += padded(*option.unit() ? option.unit() : "-", 10);
    // field() is a pointer to a member of RunParameters, applied here to the start-up values.
    // Inputs without one are the Y/N answers, shown as N.
    line += padded(option.field() ? format_number(startup.*option.field()) : "N", 10);
    // Leaves 80 - 44 = 36 characters for each line of the meaning, which keeps the table within 80
    // columns.
    const std::vector<std::string> meaning =
        tables::break_lines(option.meaning, 80 - kMeaningColumn);
    // The name, unit and start-up value go out only with the first line of the meaning, and later
    // lines are indented to its column. An input whose meaning gave no lines would therefore not
    // appear at all.
    for (std::size_t i = 0; i < meaning.size(); ++i)
      text += (i == 0 ? line : std::string(kMeaningColumn, ' ')) + meaning[i] + "\n";
  }
  text +=
      "\n"
      "Inputs without X are Y/N answers, N unless given.\n"
      "\n";
  // Copied into a list of its own so that the sweep's options, the output options, help and
  // version are laid out together in one table.
  std::vector<const ToolOption*> options(std::begin(kOwnOptions), std::end(kOwnOptions));
  for (const ToolOption* o : inputs::output_options()) options.push_back(o);
  options.push_back(&kHelpOption);
  options.push_back(&kVersionOption);
  text += inputs::options_help(options, 17);
  text +=
      "\n"
      "CSV columns: case with --cases (the row's name, or its number among the\n"
      "cases), the varied inputs as entered, then NBLM79, NBLTRUE, NBLNF, PENMODE,\n"
      "VTN, VERDICT, KEDENSITY, ENERGYNBL, EX, DEF, VR: each as the results page\n"
      "prints it, empty where the page prints no value (NBLNF when the page says\n"
      "\"TRUE NAVY B.L. (Never Base-First)\"). Every record ends in LF (CR LF with\n"
      "--crlf); a case name holding a comma, a quote or a line break is quoted.\n"
      "\n"
      "JSON Lines: one object per point, each line valid JSON. case and the varied\n"
      "inputs as in the CSV; the run as the dialog stored it, after its rounding and\n"
      "clamps, in inches, pounds and ft/sec whatever the units: D, WT, T, QUAL, PE,\n"
      "OB, TD, TDRAW, WSPCT, WSMULT, HOODPCT, CAPPCT, CAPNUM, SOFTCAP, CAPMULT,\n"
      "TDECAP, SHATMULT, TSHAT, TSHATOB, INTACTOK, INTMULT, EDGEOK, EDGEDROP,\n"
      "EDGETMULT, USERNBL, VS and PENWT, each in the shortest text that reads back\n"
      "to the same single-precision value; what the plate did to the coverings, 1\n"
      "or 0: WSDESTROYED, HOODDESTROYED, CAPSHAT, DECAPPED, EDGEHIT; the CSV's page\n"
      "values and NFTN, the % NBL changes WSCHANGE, HOODCHANGE, CAPCHANGE,\n"
      "EDGEDROPUSED and TOTALCHANGE, KENORMAL and ENERGYRATIO, each with the digits\n"
      "the page prints (2.840192E+37 is a JSON number) and null where the page\n"
      "prints none; with --metric D_mm and T_mm (to 0.1 mm), VS_m/s and\n"
      "USERNBL_m/s; and version, the tool's version.\n"
      "\n"
      "With --solve thickness the varied inputs are followed by TPEN, T, TPENNEXT,\n"
      "TPENMAX, TPENGAPS and TPENLIMIT, then the columns above for the run at TPEN.\n"
      "The candidates are the plates the dialog accepts, 0.001 inch apart, up to 6\n"
      "calibers; through means a base-first or nose-first verdict.\n"
      "  TPEN       the thickest plate penetrated with every thinner one penetrated\n"
      "             too, as typed; empty when the thinnest is not penetrated\n"
      "  T          the thickness the dialog holds for TPEN (6 calibers: 5.99999 D)\n"
      "  TPENNEXT   the first plate penetrated again after the first one that is\n"
      "             not (the first penetrated when TPEN is empty); empty when none\n"
      "  TPENMAX    the thickest plate penetrated anywhere\n"
      "  TPENGAPS   how many stretches of plates not penetrated lie between the\n"
      "             thinnest and the thickest penetrated plate\n"
      "  TPENLIMIT  1 when the 6-caliber plate itself is penetrated, else 0\n"
      "--solve obliquity gives OBPEN, OB, OBPENNEXT, OBPENMAX, OBPENGAPS and\n"
      "OBPENLIMIT the same way, over 0 to 80 degrees in steps of 0.001 (80 held as\n"
      "79.9999). A candidate whose page stops before its verdict ends the solve:\n"
      "the row's VERDICT is guarded and its other cells are empty.\n"
      "\n"
      "PENMODE, how the projectile goes through (the page's exit lines follow it):\n"
      "   0  never base-first: obliquity 45 degrees or less, or a user NBL; nose\n"
      "      first, the remaining velocity from the true NBL\n"
      "  -1  obliquity above 45 degrees, no base-first range (nose-first NBL =\n"
      "      true NBL): nose first, the exit values from the energy NBL\n"
      "  -2  obliquity above 45 degrees and a base-first range, striking velocity\n"
      "      at or above the nose-first NBL: nose first, the exit values from the\n"
      "      energy NBL\n"
      "   1  obliquity above 45 degrees and a base-first range, striking velocity\n"
      "      below the nose-first NBL: base first (from the true NBL on); the\n"
      "      projectile tumbles, so EX, DEF and VR are not computed\n"
      "\n"
      "VERDICT, the page's verdict at the striking velocity:\n"
      "  none        complete penetration did not occur: V/TN < 1\n"
      "  base-first  a base-first penetration occurred: 1 <= V/TN < NF/TN\n"
      "  nose-first  a nose-first penetration occurred: V/TN >= NF/TN\n"
      "  impossible  true NBL above the maximum striking velocity (3500 ft/sec):\n"
      "              no penetration possible\n"
      "  guarded     the page stops before its verdict: an NBL too large to compute\n"
      "              or a true NBL below 1 ft/sec\n"
      "\n"
      "The chart is written whole or not at all: a sweep that fails or is\n"
      "interrupted leaves no file behind and an existing chart of that name as it\n"
      "was.\n"
      "\n";
  return text + exit_status_help(false, "the table or the chart") +
         help_ending("nblsweep",
                     {{"nblsweep --thickness 0.3 --obliquity 70 --vary velocity=840:900:10",
                       "the verdict against a 0.3-inch plate at 70 degrees, 840 to 900 ft/sec"},
                      {"nblsweep --cases shells.csv --diameter 6 --thickness 1.5 --obliquity 60",
                       "each shell of shells.csv against one plate"},
                      {"nblsweep --thickness 0.3 --windscreen 5.1 --hood 5.2 \\\n"
                       "    --vary obliquity=0:80:1 --vary velocity=25:2000:25 \\\n"
                       "    --svg map.svg > map.csv",
                       "a penetration map of striking velocity against obliquity, and its table"},
                      {"nblsweep --windscreen 25 --hood 50 --vary velocity=1000:3500:25 \\\n"
                       "    --solve thickness --svg tpen.svg > tpen.csv",
                       "the thickest plate penetrated at each striking velocity"}});
}

}  // namespace nbl::sweep
