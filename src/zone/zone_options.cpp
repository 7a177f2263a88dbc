// The zone's own options taken out of the command line first; the rest, the
// projectile, its coverings and the table's form, then parsed as the shared
// options.
#include "zone/zone_options.h"

#include <cmath>
#include <limits>
#include <string_view>
#include <tuple>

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

// Keys for the switches below. A new option needs a key here, a row in kOptions and a case in
// take_zone or, for a plate or angle, in is_ship and take_ship_option.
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
  Ships,
  Guns,
  Jobs,
};

// Ties a key to the row that the parser, the misspelling list and the help text share, so a name
// is written once.
struct ZoneOption {
  Option option;
  ToolOption row;
};

// The order here is the order of the options in the help and of the names from ship_option_names.
// A null value name, as in the row of summary, marks a flag that takes no value.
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
    {Option::Ships,
     {"ships", "FILE",
      "many ships' protected parts, one a row: CSV with the columns ship, part (optional), and "
      "any of belt, belt-incline, belt-quality, belt-elongation, deck, deck-quality, "
      "deck-elongation, plan-angle, each taken as its option; an empty cell keeps the "
      "option's value"}},
    {Option::Guns,
     {"guns", "FILE",
      "many guns and shells, one a row: CSV with the columns gun, range-table (a path, a "
      "relative one from the guns file's folder), step (optional) and the projectile and "
      "covering columns of a cases file; an empty cell keeps the option's value"}},
    {Option::Jobs,
     {"jobs", "N",
      "threads (default: for one zone, one for a table under 100 ranges, or under 10000 for "
      "the summary alone, else every core the tool may run on; for many ships and guns, every "
      "core once there are enough pairs); the output is the same for any N"}},
};

// The inputs and options the zone sets itself, and why.
struct SetByZone {
  const char* name;
  const char* reason;
};

// Parser::take looks here before the other tables, so these names are refused with their reason
// and do not reach the shared parser. The same table keeps them out of the misspelling list and
// the help's list of inputs, and supplies the help's list of refusals.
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
    {"cases", "the projectiles of many guns come from a guns file (--guns FILE)"},
};

// Returns a pointer into the constant table, valid for the whole run, or nullptr for a name the
// zone does not own. The name must match in full.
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

// An option with its value, for messages: "--belt 12.2".
std::string given_option(std::string_view name, const std::string& value) {
  return "--" + std::string(name) + " " + shown(value);
}

// A number as the tools take one, `given` naming it; the message of what is
// wrong, or "".
std::string number_of(const std::string& given, const std::string& value, double& number) {
  // The form is checked before the conversion, so a text that is not a number leaves `number`
  // untouched. The second test is for a text of the right form whose value is not finite; by then
  // `number` has been overwritten.
  if (!is_plain_number(value)) return given + ": not a number";
  number = text_to_number(value);
  if (!std::isfinite(number)) return given + ": not a finite number";
  return "";
}

// The command line's form of number_of: it builds the "--step 100" wording itself, where a caller
// reading a file passes its own.
std::string number(const std::string& name, const std::string& value, double& number) {
  return number_of(given_option(name, value), value, number);
}

std::string refused_as(const std::string& given, const std::string& accepted) {
  return given + ": refused (accepted: " + accepted + ")";
}

// Divides the options in two: those true here go through take_ship_option and are also the column
// names of a ships file, the rest are stored by take_zone.
bool is_ship(Option o) {
  switch (o) {
    case Option::Belt:
    case Option::BeltIncline:
    case Option::BeltQuality:
    case Option::BeltElongation:
    case Option::Deck:
    case Option::DeckQuality:
    case Option::DeckElongation:
    case Option::PlanAngle:
      return true;
    default:
      return false;
  }
}

// The grammar of the options the zone passes on: the shared ones, with the
// names of every option it takes for the nearest to a misspelt one.
ToolGrammar zone_grammar() {
  ToolGrammar g{inputs::find_shared_option, {}, ""};
  for (const ZoneOption& o : kOptions) g.names.emplace_back(o.row.name);
  for (std::string& name : inputs::shared_option_names()) {
    // A name the zone refuses is left out, so a misspelling is not steered towards an option that
    // would then be refused. The list returned lives until the loop ends, so its strings can be
    // moved from.
    if (!set_by_zone(name)) g.names.push_back(std::move(name));
  }
  g.names.emplace_back(kHelpOption.name);
  g.names.emplace_back(kVersionOption.name);
  return g;
}

// The state of one pass over the arguments. take fills it argument by argument; check looks at the
// finished request once the shared options have been taken into it as well.
struct Parser {
  ZoneRequest request;
  std::vector<std::string> seen;    // the zone's options given
  std::vector<std::string> shared;  // handed to the shared options' parser

  // Looks among the zone's own options alone; shared ones are not recorded in `seen`.
  bool given(const char* name) const {
    for (const std::string& s : seen) {
      if (s == name) return true;
    }
    return false;
  }

  // Stores one value in the request and returns a message or "". Ship options are sent to the
  // function that takes named values for a ship, so both plates and angles follow one set of
  // rules.
  std::string take_zone(const ZoneOption& o, const std::string& value) {
    const std::string name = o.row.name;
    if (is_ship(o.option))
      return take_ship_option(request.ship_options, name, value, given_option(name, value),
                              "--" + name);
    double v = 0;
    switch (o.option) {
      case Option::RangeTable:
        // An empty path stands for "not given" in the request, and check relies on that, so an
        // empty name typed by the user has to be refused here and not stored.
        if (value.empty()) return "--range-table needs a file name";
        request.range_table = value;
        return "";
      case Option::Svg:
        if (value.empty()) return "--svg needs a file name";
        request.svg_path = value;
        return "";
      case Option::Ships:
        if (value.empty()) return "--ships needs a file name";
        request.ships_path = value;
        return "";
      case Option::Guns:
        if (value.empty()) return "--guns needs a file name";
        request.guns_path = value;
        return "";
      case Option::Summary:
        request.summary = true;
        return "";
      case Option::Jobs:
        return points::take_jobs(value, request.jobs);
      case Option::Step:
        // Only the form of the number is checked here. Its range waits for check, because the
        // message names yards or metres and --metric may come later on the line.
        if (std::string e = number(name, value, v); !e.empty()) return e;
        request.step = v;
        request.step_text = value;
        return "";
      // Reached by no ship option, since those have returned above; it satisfies the switch for
      // the keys without a case.
      default:
        return "";
    }
  }

  // The message of what is wrong with argument i (and its value), or "". The
  // zone's own options are taken here; the others are kept for the shared
  // parser, an input with the value after it, so that an argument after a
  // shared option stays right behind it. `before` is the zone's own option
  // just before, or nullptr.
  std::string take(const std::vector<std::string>& args, std::size_t& i,
                   const ZoneOption*& before) {
    // Saved and cleared at once, so `before` describes just the argument directly behind. It is
    // set again below when this argument is one of the zone's own options.
    const ZoneOption* own_before = before;
    before = nullptr;
    const std::string& arg = args[i];
    // Help and version are noted and the pass goes on, so a fault in the zone's own options
    // elsewhere on the line is still reported instead of the help.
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
      // A plain argument behind a zone option belongs to nothing: after "--summary yes" the
      // message is about a flag given a value, after "--belt 12 13" the 13 is unexpected. Behind
      // anything else it is left to the shared parser, which knows what came before it.
      if (own_before && own_before->row.value == nullptr)
        return flag_given_value(own_before->row, arg, "");
      if (own_before) return unexpected_argument(arg);
      shared.push_back(arg);
      return "";
    }
    // This test comes before both lookups, since names such as thickness would otherwise be passed
    // on as shared inputs.
    if (const SetByZone* s = set_by_zone(a.name))
      return "--" + a.name + " is not taken by nblzone: " + s->reason;
    const ZoneOption* o = find_option(a.name);
    if (o == nullptr) {
      shared.push_back(arg);
      const inputs::Input* input = inputs::find_input(a.name);
      // With "--diameter 16" both arguments are passed on together and i moves past the 16, so the
      // value is not examined here as an argument of its own. When the value is already part of
      // the argument, or the option has no field, nothing more is taken.
      if (input && input->field() && !a.value && i + 1 < args.size()) shared.push_back(args[++i]);
      return "";
    }
    before = o;
    // The names in `seen` come from the table, so a repeat is found whatever values were given,
    // and the first value is not silently replaced.
    if (given(o->row.name)) return given_twice(a.name);
    seen.push_back(o->row.name);
    if (std::string error = take_value(args, i, o->row, a.name, a.value, ""); !error.empty())
      return error;
    // A flag has no value, so take_zone gets an empty text for it; the case of summary does not
    // read it.
    return take_zone(*o, a.value.value_or(""));
  }

  // What the zone's options need of each other.
  std::string check() {
    // The range table has exactly one source: the option for a single gun, or the column of a guns
    // file. Both together are refused here, neither just below.
    if (!request.guns_path.empty() && !request.range_table.empty())
      return "--range-table is for one gun: with --guns each gun's range table is in its "
             "range-table column";
    if (request.range_table.empty() && request.guns_path.empty())
      return "--range-table FILE is needed (see --help)";
    const ShipOptions& ship = request.ship_options;
    // With a ships file the plates may come from its rows, so none is required on the command
    // line.
    if (request.ships_path.empty() && !ship.belt_given && !ship.deck_given)
      return "no plate given: --belt T, --deck T or both (see --help)";
    // Valid only after the shared options have been taken, as --metric is one of them;
    // parse_zone_options therefore calls check last.
    const bool metric = request.inputs.metric;
    if (request.ships_path.empty()) {
      // Turns the texts of the options into the typed plates of the request. With a ships file
      // this is skipped, and request.belt, request.deck and request.attitude keep their initial
      // values.
      if (std::string error = settle_ship(ship, metric, request.belt, request.deck, false);
          !error.empty())
        return error;
      request.attitude = ship.attitude;
    }
    if (request.step) {
      // An absent step is not a fault: it means the table's own rows.
      if (std::string error =
              step_fault(*request.step, given_option("step", request.step_text), metric);
          !error.empty())
        return error;
    }
    // With a ships file, the plates' options are the values of its empty
    // cells, checked in each row.
    return "";
  }
};

}  // namespace

const char* range_unit(bool metric) { return metric ? "metres" : "yards"; }

// Lets other code give the same reason for a refused name as the command line does. The text is a
// literal, so it need not be copied or freed.
const char* zone_sets_reason(std::string_view name) {
  const SetByZone* s = set_by_zone(name);
  return s ? s->reason : nullptr;
}

std::string step_fault(double step, const std::string& given, bool metric) {
  // The step must also stay finite as a float, whose largest value is about 3.4e38: 1e39 is a
  // valid double but is refused.
  if (step > 0 && std::isfinite(static_cast<float>(step))) return "";
  const std::string above = metric ? "above 0 metres" : "above 0 yards";
  // Written as a negation so that a step that is not a number falls here as well as 0 and
  // negatives.
  if (!(step > 0)) return refused_as(given, above);
  return refused_as(given, above + ", a number within single precision (up to " +
                               format_number(std::numeric_limits<float>::max()) + ")");
}

// An unknown name gives false, the same as a zone option such as step that does not describe the
// ship.
bool is_ship_option(std::string_view name) {
  const ZoneOption* o = find_option(name);
  return o && is_ship(o->option);
}

std::vector<std::string> ship_option_names() {
  std::vector<std::string> names;
  for (const ZoneOption& o : kOptions) {
    if (is_ship(o.option)) names.emplace_back(o.row.name);
  }
  return names;
}

// `name` must be one of the ship's options, since the row found is used without a further test;
// take_zone makes sure of it with is_ship. A value already in `ship` is replaced, and a refused
// one leaves `ship` as it was.
std::string take_ship_option(ShipOptions& ship, std::string_view name, const std::string& value,
                             const std::string& given, const std::string& label) {
  const ZoneOption* o = find_option(name);
  double v = 0;
  const auto as_number = [&]() { return number_of(given, value, v); };
  // The ship's options are all numbers, so one test serves them before the switch. The number
  // itself is used just for the two angles; the plates keep their text.
  if (std::string e = as_number(); !e.empty()) return e;
  // The two angles also come out as "not belt" here, which does no harm because their cases do not
  // touch `plate`.
  const bool belt = o->option == Option::Belt || o->option == Option::BeltQuality ||
                    o->option == Option::BeltElongation;
  PlateOptions& plate = belt ? ship.belt : ship.deck;
  switch (o->option) {
    // Taken as the inputs are, once the units are known.
    case Option::Belt:
    case Option::Deck:
      // The text is kept because the unit may not be known yet: in "--belt 310 --metric" the value
      // comes before the option that makes it millimetres. settle_ship types it later.
      plate.T_value = value;
      plate.text = given;
      (belt ? ship.belt_given : ship.deck_given) = true;
      break;
    case Option::BeltQuality:
    case Option::DeckQuality:
      plate.quality_value = value;
      plate.quality_text = given;
      break;
    case Option::BeltElongation:
    case Option::DeckElongation:
      plate.elongation_value = value;
      plate.elongation_text = given;
      break;
    case Option::BeltIncline:
      // Degrees do not depend on --metric, so the angles can be checked and stored at once. Both
      // ends are accepted: 45 passes, 45.1 is refused.
      if (!(v >= -45 && v <= 45)) return refused_as(given, "-45 to 45 degrees from the vertical");
      ship.attitude.incline = v;
      break;
    case Option::PlanAngle:
      if (!(v >= -90 && v <= 90)) return refused_as(given, "-90 to 90 degrees");
      ship.attitude.plan = v;
      break;
    default:
      break;
  }
  // Keeps one entry per option. When an option is taken again its label is replaced, so a later
  // message names the place the value in force came from.
  for (auto& [option, named] : ship.given) {
    if (option == name) {
      named = label;
      return "";
    }
  }
  ship.given.emplace_back(std::string(name), label);
  return "";
}

// Checks the options against each other first and writes the plates after that, so on an error
// `belt` and `deck` are left as they were. `in_file` changes only the wording of the messages.
std::string settle_ship(const ShipOptions& ship, bool metric, std::optional<PlateOptions>& belt,
                        std::optional<PlateOptions>& deck, bool in_file) {
  // Returns the label an option was given under, or nullptr if it was not given. The pointer leads
  // into ship.given and is used before that can change.
  const auto named = [&ship](const char* name) -> const std::string* {
    for (const auto& [option, label] : ship.given) {
      if (option == name) return &label;
    }
    return nullptr;
  };
  // Both angles count as belt options: the deck's obliquity follows from the angle of fall alone,
  // so without a belt they would change nothing.
  const char* belt_only[] = {"belt-quality", "belt-elongation", "belt-incline", "plan-angle"};
  for (const char* name : belt_only) {
    // What counts is that the option was given, not its value: "--belt-quality 1" without a belt
    // is refused although 1 is the default.
    if (!ship.belt_given && named(name))
      return *named(name) + " has no effect without a belt (" +
             (in_file ? "a belt in the row's column \"belt\" or --belt T" : "--belt T") + ")";
  }
  const char* deck_only[] = {"deck-quality", "deck-elongation"};
  for (const char* name : deck_only) {
    if (!ship.deck_given && named(name))
      return *named(name) + " has no effect without a deck (" +
             (in_file ? "a deck in the row's column \"deck\" or --deck T" : "--deck T") + ")";
  }
  // Clears what an earlier call may have left, so a plate not given now ends up empty.
  belt.reset();
  deck.reset();
  // Runs the same steps for the belt and the deck; `out` points at the caller's optional that
  // receives the plate. The first tuple is spelt out so that the second, in plain braces, takes
  // its type.
  for (const auto& [given, plate, out] :
       {std::tuple{ship.belt_given, ship.belt, &belt}, {ship.deck_given, ship.deck, &deck}}) {
    if (!given) continue;
    // Reads a text by the rules of the shared input of that name, including its unit. The result
    // of find_input is dereferenced directly, so thickness, quality and elongation must remain
    // names of inputs.
    const auto value = [metric](const char* input, const std::string& text) {
      return inputs::typed_value(*inputs::find_input(input), text, metric);
    };
    PlateOptions p = plate;
    // The typed thickness falls back to 0 when typed_value gives none. The texts stay in the copy
    // for later messages.
    p.T = value("thickness", p.T_value).value_or(0);
    // An empty text means the option was not given; QUAL then stays empty, which stands for the
    // start-up value, and likewise PE below.
    if (!p.quality_value.empty()) p.QUAL = value("quality", p.quality_value);
    if (!p.elongation_value.empty()) p.PE = value("elongation", p.elongation_value);
    *out = p;
  }
  return "";
}

// Works in two passes: the first takes the zone's own options and sets the others aside in order,
// the second gives those to the shared parser. The first fault found ends the parse, with no
// request returned.
ZoneParsed parse_zone_options(const std::vector<std::string>& args) {
  Parser parser;
  const ZoneOption* before = nullptr;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (std::string error = parser.take(args, i, before); !error.empty())
      return {std::nullopt, error};
  }
  // Help and version return before the shared options are parsed, so a misspelt or faulty shared
  // option does not keep the help from being shown.
  if (parser.request.help || parser.request.version) return {parser.request, ""};
  // Records which shared options were given. The form alone could not tell a --format typed by the
  // user from one left at its default, and the test for --summary below needs that.
  ArgumentsSeen shared_seen;
  // The callback writes into parser.request, the same request the first pass filled, so both
  // passes end in one result.
  const std::string fault = parse_arguments(
      parser.shared, zone_grammar(),
      [&parser](const ToolOption& o, const std::string& value) {
        return inputs::take_shared_option(o, value, parser.request.inputs, parser.request.form);
      },
      shared_seen);
  if (!fault.empty()) return {std::nullopt, fault};
  const inputs::InputSet& given = parser.request.inputs;
  // Asked only once the shared options are in, since it concerns inputs that may not be given
  // together, in whatever order they were typed.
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
  // The inputs are settled before check, which reads their unit to type the plates and to word the
  // message of a bad step.
  parser.request.inputs.settle();
  if (std::string error = parser.check(); !error.empty()) return {std::nullopt, error};
  return {parser.request, ""};
}

namespace {

// Where the options' descriptions start: after the longest option and its value.
constexpr std::size_t kHelpColumn = 24;

// The words of `text` after `indent` blanks, in lines of at most 80 characters.
std::string indented(const std::string& text, std::size_t indent) {
  // `indent` must be below 80, because 80 - indent is unsigned and would wrap round. An indent of
  // 2 leaves 78 characters for the words of a line.
  std::string out;
  for (const std::string& line : tables::break_lines(text, 80 - indent))
    out += std::string(indent, ' ') + line + "\n";
  return out;
}

}  // namespace

// The option rows, the projectile's inputs and the refusals are built from the tables, so they
// follow a change there. The usage, the columns, the verdicts and the examples are written out by
// hand and must be changed along with the behaviour they describe.
std::string zone_help_text() {
  std::string text =
      "usage: nblzone --range-table FILE [--belt T] [--deck T] [TARGET] [PROJECTILE]\n"
      "               [--step YARDS] [--summary] [--svg FILE]\n"
      "       nblzone [--ships FILE | TARGET] [--guns FILE | --range-table FILE]\n"
      "               [PROJECTILE] [--step YARDS] [--summary] [--svg FILE] [--jobs N]\n"
      "       nblzone --help | --version\n"
      "\n"
      "Works out a ship's immune zone against a gun: at each range of the gun's range\n"
      "table, the obliquity of the shell's path to the side belt and to the deck, and\n"
      "for each plate the calculator's dialog rules and penetration model at that\n"
      "obliquity and the table's striking velocity, as nblsweep runs them. Close in\n"
      "the flat-flying shell goes through the belt, far out the plunging shell goes\n"
      "through the deck; the ranges where neither is completely penetrated are the\n"
      "immune zone. One CSV row per range goes to stdout.\n"
      "\n"
      "With --ships, --guns or both, every ship's part is taken against every gun,\n"
      "each pair's zone as --summary finds it, and one CSV row per part, gun and\n"
      "zone goes to stdout: ship, part, gun, zone_from, zone_to, belt_out_to,\n"
      "deck_from and note (a one-sided zone, a zone reaching an end of the table,\n"
      "glancing or guarded stretches); a pair without a zone has one row with\n"
      "zone_from and zone_to empty. --summary prints them as an aligned table, --svg\n"
      "draws the classic chart of a bar per part and gun.\n"
      "\n";
  // Holds pointers to the rows, not copies. The zone's own options come first, then the shared
  // output options, then help and version.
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
  // The inputs the zone accepts are found by leaving out of the shared list those it sets itself,
  // so a new shared input appears here unless it is added to kSetByZone.
  std::string names;
  for (const inputs::Input& o : inputs::kInputs) {
    if (set_by_zone(o.name)) continue;
    if (!names.empty()) names += ", ";
    names += "--" + std::string(o.name);
  }
  text += indented(names, 2);
  // Names the refused options without their reasons, which the user sees on trying one.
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
         "A fault in the range table, the ships file or the guns file stops the tool\n"
         "with exit status 2 and one line naming the file, the line and the column,\n"
         "before anything is written; a range table of the guns file that cannot be\n"
         "read is named with the guns file's line.\n"
         "\n"
         "The model is for homogeneous iron or steel plates: a face-hardened belt is\n"
         "outside it.\n"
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
               "the immune zone in a few lines, every 100 yards, and its chart"},
              {"nblzone --ships ships.csv --guns guns.csv --step 100 \\\n"
               "    --summary --svg zones.svg",
               "every ship's part against every gun in one table, and their chart"}});
}

}  // namespace nbl::zone
