// The zone's own options taken out of the command line first; the rest, the
// projectile, its coverings and the table's form, then parsed as the shared
// options.
#include "zone/zone_options.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "console/exit_status.h"
#include "console/number_text.h"
#include "console/shown_text.h"
#include "console/text_to_number.h"
#include "console/tool_frame.h"
#include "inputs/input_values.h"
#include "inputs/shared_options.h"
#include "points/jobs_option.h"
#include "tables/word_wrap.h"

namespace nbl::zone {

namespace {

enum class Option {
  RangeTable,
  Belt,
  BeltIncline,
  BeltQuality,
  BeltElongation,
  Deck,
  DeckQuality,
  DeckElongation,
  PlanAngle,
  Step,
  Summary,
  Svg,
  Jobs,
};

struct ZoneOption {
  Option option;
  ToolOption row;
};

const ZoneOption kOptions[] = {
    {Option::RangeTable,
     {"range-table", "FILE",
      "the gun's range table: CSV with the columns range (yards), velocity (striking "
      "velocity, ft/sec) and fall (angle of fall, degrees below the horizontal); other "
      "columns are ignored"}},
    {Option::Belt, {"belt", "T", "side belt thickness, inches"}},
    {Option::BeltIncline,
     {"belt-incline", "DEG",
      "belt inclination from the vertical, degrees, positive when its top leans outboard "
      "towards the gun; -45 to 45, default 0"}},
    {Option::BeltQuality, {"belt-quality", "Q", "belt plate quality factor, default 1"}},
    {Option::BeltElongation, {"belt-elongation", "PE", "belt percent elongation, default 25"}},
    {Option::Deck, {"deck", "T", "deck thickness, inches"}},
    {Option::DeckQuality, {"deck-quality", "Q", "deck plate quality factor, default 1"}},
    {Option::DeckElongation, {"deck-elongation", "PE", "deck percent elongation, default 25"}},
    {Option::PlanAngle,
     {"plan-angle", "DEG",
      "horizontal angle between the line of fire and the belt's normal, degrees; 0 = beam "
      "on; -90 to 90, default 0"}},
    {Option::Step,
     {"step", "YARDS",
      "a range every YARDS from the table's first range, the last always included, "
      "velocity and fall interpolated linearly, at most 10000000 ranges (1000000 with --svg); "
      "default: the table's own rows"}},
    {Option::Summary,
     {"summary", nullptr,
      "print the immune zones and the limits of penetration instead of the table, in lines "
      "of text (ended in CR LF with --crlf; --format is for the table)"}},
    {Option::Svg, {"svg", "FILE", "also draw the immune-zone diagram"}},
    {Option::Jobs,
     {"jobs", "N",
      "threads (default: one for a table under 100 ranges, or under 10000 for the summary "
      "alone, else every core the tool may run on); the output is the same for any N"}},
};

// The inputs and options the zone sets itself, and why.
struct SetByZone {
  const char* name;
  const char* reason;
};

const SetByZone kSetByZone[] = {
    {"thickness", "each plate's thickness is --belt or --deck"},
    {"quality", "each plate's quality factor is --belt-quality or --deck-quality"},
    {"elongation", "each plate's percent elongation is --belt-elongation or --deck-elongation"},
    {"obliquity",
     "each plate's obliquity comes from the angle of fall, --belt-incline and "
     "--plan-angle"},
    {"velocity", "the striking velocity at each range comes from the range table"},
    {"vary", "the range is what varies, along the range table (nblsweep varies other inputs)"},
    {"solve", "the thickness penetrated is solved at every range already (BELTTPEN, DECKTPEN)"},
    {"cases", "nblzone takes one projectile and one ship a run"},
};

const ZoneOption* find_option(std::string_view name) {
  for (const ZoneOption& o : kOptions) {
    if (name == o.row.name) return &o;
  }
  return nullptr;
}

const SetByZone* set_by_zone(std::string_view name) {
  for (const SetByZone& s : kSetByZone) {
    if (name == s.name) return &s;
  }
  return nullptr;
}

// A number as the tools take one; the message of what is wrong, or "".
std::string number(const std::string& name, const std::string& value, double& number) {
  if (!is_plain_number(value)) return "--" + name + " " + shown(value) + ": not a number";
  number = text_to_number(value);
  if (!std::isfinite(number)) return "--" + name + " " + shown(value) + ": not a finite number";
  return "";
}

std::string refused(const std::string& name, const std::string& value,
                    const std::string& accepted) {
  return "--" + name + " " + shown(value) + ": refused (accepted: " + accepted + ")";
}

// The grammar of the options the zone passes on: the shared ones, with the
// names of every option it takes for the nearest to a misspelt one.
ToolGrammar zone_grammar() {
  ToolGrammar g{inputs::find_shared_option, {}, ""};
  for (const ZoneOption& o : kOptions) g.names.emplace_back(o.row.name);
  for (std::string& name : inputs::shared_option_names()) {
    if (!set_by_zone(name)) g.names.push_back(std::move(name));
  }
  g.names.emplace_back(kHelpOption.name);
  g.names.emplace_back(kVersionOption.name);
  return g;
}

struct Parser {
  ZoneRequest request;
  PlateOptions belt, deck;
  bool belt_given = false, deck_given = false;
  std::vector<std::string> seen;    // the zone's options given
  std::vector<std::string> shared;  // handed to the shared options' parser

  bool given(const char* name) const {
    for (const std::string& s : seen) {
      if (s == name) return true;
    }
    return false;
  }

  std::string take_zone(const ZoneOption& o, const std::string& value) {
    const std::string name = o.row.name;
    double v = 0;
    const auto as_number = [&]() { return number(name, value, v); };
    switch (o.option) {
      case Option::RangeTable:
        if (value.empty()) return "--range-table needs a file name";
        request.range_table = value;
        return "";
      case Option::Svg:
        if (value.empty()) return "--svg needs a file name";
        request.svg_path = value;
        return "";
      case Option::Summary:
        request.summary = true;
        return "";
      // Taken as the inputs are, once the units are known.
      case Option::Belt:
      case Option::Deck:
        if (std::string e = as_number(); !e.empty()) return e;
        (o.option == Option::Belt ? belt : deck).T_value = value;
        (o.option == Option::Belt ? belt : deck).text = "--" + name + " " + shown(value);
        (o.option == Option::Belt ? belt_given : deck_given) = true;
        return "";
      case Option::BeltQuality:
      case Option::DeckQuality:
        if (std::string e = as_number(); !e.empty()) return e;
        (o.option == Option::BeltQuality ? belt : deck).quality_value = value;
        (o.option == Option::BeltQuality ? belt : deck).quality_text =
            "--" + name + " " + shown(value);
        return "";
      case Option::BeltElongation:
      case Option::DeckElongation:
        if (std::string e = as_number(); !e.empty()) return e;
        (o.option == Option::BeltElongation ? belt : deck).elongation_value = value;
        (o.option == Option::BeltElongation ? belt : deck).elongation_text =
            "--" + name + " " + shown(value);
        return "";
      case Option::BeltIncline:
        if (std::string e = as_number(); !e.empty()) return e;
        if (!(v >= -45 && v <= 45))
          return refused(name, value, "-45 to 45 degrees from the vertical");
        request.attitude.incline = v;
        return "";
      case Option::PlanAngle:
        if (std::string e = as_number(); !e.empty()) return e;
        if (!(v >= -90 && v <= 90)) return refused(name, value, "-90 to 90 degrees");
        request.attitude.plan = v;
        return "";
      case Option::Jobs:
        return points::take_jobs(value, request.jobs);
      case Option::Step:
        if (std::string e = as_number(); !e.empty()) return e;
        request.step = v;
        request.step_text = value;
        return "";
    }
    return "";
  }

  // The message of what is wrong with argument i (and its value), or "". The
  // zone's own options are taken here; the others are kept for the shared
  // parser, an input with the value after it, so that an argument after a
  // shared option stays right behind it. `before` is the zone's own option
  // just before, or nullptr.
  std::string take(const std::vector<std::string>& args, std::size_t& i,
                   const ZoneOption*& before) {
    const ZoneOption* own_before = before;
    before = nullptr;
    const std::string& arg = args[i];
    if (is_help(arg)) {
      request.help = true;
      return "";
    }
    if (is_version(arg)) {
      request.version = true;
      return "";
    }
    Argument a = split_argument(arg);
    if (!a.is_option) {
      if (own_before && own_before->row.value == nullptr)
        return flag_given_value(own_before->row, arg, "");
      if (own_before) return unexpected_argument(arg);
      shared.push_back(arg);
      return "";
    }
    if (const SetByZone* s = set_by_zone(a.name))
      return "--" + a.name + " is not taken by nblzone: " + s->reason;
    const ZoneOption* o = find_option(a.name);
    if (o == nullptr) {
      shared.push_back(arg);
      const inputs::Input* input = inputs::find_input(a.name);
      if (input && input->field() && !a.value && i + 1 < args.size()) shared.push_back(args[++i]);
      return "";
    }
    before = o;
    if (given(o->row.name)) return given_twice(a.name);
    seen.push_back(o->row.name);
    if (std::string error = take_value(args, i, o->row, a.name, a.value, ""); !error.empty())
      return error;
    return take_zone(*o, a.value.value_or(""));
  }

  // What the zone's options need of each other.
  std::string check() {
    if (request.range_table.empty()) return "--range-table FILE is needed (see --help)";
    if (!belt_given && !deck_given)
      return "no plate given: --belt T, --deck T or both (see --help)";
    const char* belt_only[] = {"belt-quality", "belt-elongation", "belt-incline", "plan-angle"};
    for (const char* name : belt_only) {
      if (!belt_given && given(name))
        return std::string("--") + name + " has no effect without a belt (--belt T)";
    }
    const char* deck_only[] = {"deck-quality", "deck-elongation"};
    for (const char* name : deck_only) {
      if (!deck_given && given(name))
        return std::string("--") + name + " has no effect without a deck (--deck T)";
    }
    const bool metric = request.inputs.metric;
    if (request.step && !(*request.step > 0 && std::isfinite(static_cast<float>(*request.step)))) {
      const std::string above = metric ? "above 0 metres" : "above 0 yards";
      if (!(*request.step > 0)) return refused("step", request.step_text, above);
      return refused("step", request.step_text,
                     above + ", a number within single precision (up to " +
                         format_number(std::numeric_limits<float>::max()) + ")");
    }
    for (PlateOptions* plate : {&belt, &deck}) {
      const auto value = [metric](const char* input, const std::string& text) {
        return inputs::typed_value(*inputs::find_input(input), text, metric);
      };
      plate->T = value("thickness", plate->T_value).value_or(0);
      if (!plate->quality_value.empty()) plate->QUAL = value("quality", plate->quality_value);
      if (!plate->elongation_value.empty())
        plate->PE = value("elongation", plate->elongation_value);
    }
    if (belt_given) request.belt = belt;
    if (deck_given) request.deck = deck;
    return "";
  }
};

}  // namespace

const char* range_unit(bool metric) { return metric ? "metres" : "yards"; }

ZoneParsed parse_zone_options(const std::vector<std::string>& args) {
  Parser parser;
  const ZoneOption* before = nullptr;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (std::string error = parser.take(args, i, before); !error.empty())
      return {std::nullopt, error};
  }
  if (parser.request.help || parser.request.version) return {parser.request, ""};
  ArgumentsSeen shared_seen;
  const std::string fault = parse_arguments(
      parser.shared, zone_grammar(),
      [&parser](const ToolOption& o, const std::string& value) {
        return inputs::take_shared_option(o, value, parser.request.inputs, parser.request.form);
      },
      shared_seen);
  if (!fault.empty()) return {std::nullopt, fault};
  const inputs::InputSet& given = parser.request.inputs;
  if (std::string error =
          inputs::excluded_inputs([&given](Question q) { return given.is_given(q); });
      !error.empty())
    return {std::nullopt, error};
  if (std::string error = inputs::form_fault(parser.request.form); !error.empty())
    return {std::nullopt, error};
  // The summary is text: a form of the table would be dropped.
  if (parser.request.summary && shared_seen.names.count("format"))
    return {std::nullopt,
            "--format is for the table: --summary prints the zones as lines of text (--crlf "
            "ends them in CR LF)"};
  parser.request.inputs.settle();
  if (std::string error = parser.check(); !error.empty()) return {std::nullopt, error};
  return {parser.request, ""};
}

namespace {

// Where the options' descriptions start: after the longest option and its value.
constexpr std::size_t kHelpColumn = 24;

// The words of `text` after `indent` blanks, in lines of at most 80 characters.
std::string indented(const std::string& text, std::size_t indent) {
  std::string out;
  for (const std::string& line : tables::break_lines(text, 80 - indent))
    out += std::string(indent, ' ') + line + "\n";
  return out;
}

}  // namespace

std::string zone_help_text() {
  std::string text =
      "usage: nblzone --range-table FILE [--belt T] [--deck T] [TARGET] [PROJECTILE]\n"
      "               [--step YARDS] [--summary] [--svg FILE] [--jobs N]\n"
      "       nblzone --help | --version\n"
      "\n"
      "Works out a ship's immune zone against a gun: at each range of the gun's range\n"
      "table, the obliquity of the shell's path to the side belt and to the deck, and\n"
      "for each plate the calculator's dialog rules and penetration model at that\n"
      "obliquity and the table's striking velocity, as nblsweep runs them. Close in\n"
      "the flat-flying shell goes through the belt, far out the plunging shell goes\n"
      "through the deck; the ranges where neither is completely penetrated are the\n"
      "immune zone. One CSV row per range goes to stdout.\n"
      "\n";
  std::vector<const ToolOption*> options;
  for (const ZoneOption& o : kOptions) options.push_back(&o.row);
  for (const ToolOption* o : inputs::output_options()) options.push_back(o);
  options.push_back(&kHelpOption);
  options.push_back(&kVersionOption);
  text += inputs::options_help(options, kHelpColumn);
  text +=
      "\n"
      "With --metric the range table's ranges are in metres and its velocities in\n"
      "m/s, and --belt, --deck and --step are in mm and metres.\n"
      "\n"
      "At least one plate is needed; with one the zone is one-sided. Each plate's\n"
      "thickness, quality factor and elongation go through the dialog's rules with\n"
      "the projectile's diameter. The belt's obliquity is acos(cos f cos i cos p -\n"
      "sin f sin i) for the angle of fall f, the inclination i and the plan angle p;\n"
      "the deck's is 90 - f. Each obliquity is taken as the dialog takes a typed one\n"
      "(3 decimals, 80 held as 79.9999).\n"
      "\n"
      "Projectile and coverings: the options of nblsweep, with their values and\n"
      "start-up values (see nblsweep --help):\n";
  std::string names;
  for (const inputs::Input& o : inputs::kInputs) {
    if (set_by_zone(o.name)) continue;
    if (!names.empty()) names += ", ";
    names += "--" + std::string(o.name);
  }
  text += indented(names, 2);
  std::string refusals;
  for (const SetByZone& s : kSetByZone) {
    if (!refusals.empty()) refusals += ", ";
    refusals += "--" + std::string(s.name);
  }
  text += indented("Refused, since the zone sets them itself: " + refusals + ".", 0);
  text = text +
         "\n"
         "CSV columns: range, velocity, fall, then for the belt and for the deck the\n"
         "obliquity used (BELTOB, DECKOB), the true NBL (BELTNBL, DECKNBL), the verdict\n"
         "(BELTVERDICT, DECKVERDICT) and the thickest plate penetrated at that obliquity\n"
         "and velocity with every thinner one also penetrated (BELTTPEN, DECKTPEN,\n"
         "inches), then IMMUNE: 1 where no plate given is completely penetrated, 0 where\n"
         "one is, empty where no plate is penetrated but a verdict is guarded. A plate\n"
         "not given has empty cells.\n"
         "\n"
         "Verdicts: those of nblsweep (none, base-first, nose-first, impossible,\n"
         "guarded), and two for ranges beyond the model, both counted as not\n"
         "penetrated:\n"
         "  beyond-80          obliquity above 80 degrees (before rounding): the shell\n"
         "                     is taken to glance off; nothing is computed\n"
         "  beyond-6-calibers  a plate thicker than 6 calibers of the projectile's\n"
         "                     diameter: no NBL is computed\n"
         "\n"
         "The summary gives each immune zone (a run of ranges with IMMUNE 1), its\n"
         "limits refined to the nearest 10 yards by interpolated ranges between the\n"
         "samples, the range out to which the belt is penetrated and the range from\n"
         "which the deck is. The chart is written whole or not at all.\n"
         "\n"
         "A fault in the range table stops the tool with exit status 2 and one line\n"
         "naming the file, the line and the column, before anything is written.\n"
         "\n";
  return text + exit_status_help(false, "the table, the summary or the chart") +
         help_ending(
             "nblzone",
             {{"nblzone --range-table gun.csv --diameter 16 --weight 2700 \\\n"
               "    --belt 12.2 --belt-incline 19 --deck 6 > zone.csv",
               "the belt and the deck against the gun of gun.csv at each range of its table"},
              {"nblzone --range-table gun.csv --diameter 16 --weight 2700 \\\n"
               "    --belt 12.2 --belt-incline 19 --deck 6 --step 100 \\\n"
               "    --summary --svg zone.svg",
               "the immune zone in a few lines, every 100 yards, and its chart"}});
}

}  // namespace nbl::zone
