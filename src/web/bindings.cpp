// The web page's binding: the interface by input name as plain JavaScript
// objects (embind). Each call takes the inputs as [name, text] pairs, makes
// the library's inputs of them and hands back what the library says, its
// texts and messages as they are.
#include "web/bindings.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "nbl/nbl.h"

namespace nbl::web {

namespace {

const char* kind_word(nbl::Fault::Kind kind) {
  switch (kind) {
    case nbl::Fault::Kind::UnknownInput:
      return "unknown";
    case nbl::Fault::Kind::NotANumber:
      return "not-a-number";
    case nbl::Fault::Kind::Refused:
      return "refused";
    case nbl::Fault::Kind::Excluded:
      return "excluded";
    case nbl::Fault::Kind::NoEffect:
      return "no-effect";
    case nbl::Fault::Kind::Shape:
      return "shape";
    case nbl::Fault::Kind::Request:
      return "request";
    case nbl::Fault::Kind::Output:
      return "output";
  }
  return "request";
}

val fault_value(const nbl::Fault& f) {
  val v = val::object();
  v.set("kind", std::string(kind_word(f.kind)));
  v.set("input", f.input);
  v.set("message", f.message);
  return v;
}

val strings(const std::vector<std::string>& texts) {
  val list = val::array();
  for (std::size_t i = 0; i < texts.size(); ++i) list.set(i, texts[i]);
  return list;
}

nbl::Units units_of(bool metric) { return metric ? nbl::Units::Metric : nbl::Units::Imperial; }

val info_value(const nbl::InputInfo& info) {
  val v = val::object();
  v.set("name", info.name);
  v.set("label", info.label);
  v.set("meaning", info.meaning);
  v.set("unit", info.unit);
  v.set("yesNo", info.yes_no);
  v.set("startup", info.startup);
  v.set("asked", info.asked);
  return v;
}

// The inputs of the pairs; the faults of those the library would not take, which are left out.
nbl::Inputs inputs_of(const val& pairs, bool metric, nbl::Naming naming, val& faults) {
  nbl::Inputs inputs(units_of(metric), naming);
  const unsigned count = pairs["length"].as<unsigned>();
  for (unsigned i = 0; i < count; ++i) {
    const std::string name = pairs[i][0].as<std::string>();
    const std::string text = pairs[i][1].as<std::string>();
    if (std::optional<nbl::Fault> f = inputs.set(name, text)) {
      val fault = fault_value(*f);
      fault.set("input", name);
      faults.call<void>("push", fault);
    }
  }
  return inputs;
}

}  // namespace

// Every input of the table, in the dialog's order.
val input_table(bool metric) {
  val list = val::array();
  const std::vector<nbl::InputInfo> table = nbl::input_table(units_of(metric));
  for (std::size_t i = 0; i < table.size(); ++i) list.set(i, info_value(table[i]));
  return list;
}

val help_texts() {
  val list = val::array();
  const std::vector<nbl::HelpText> texts = nbl::help_texts();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    val v = val::object();
    v.set("name", texts[i].name);
    v.set("title", texts[i].title);
    v.set("text", texts[i].text);
    v.set("inputs", strings(texts[i].inputs));
    list.set(i, v);
  }
  return list;
}

// The text of an input's value in the other units, or null.
val convert_input_text(const std::string& name, const std::string& text, bool from_metric,
                       bool to_metric) {
  const std::optional<std::string> converted =
      nbl::convert_input_text(name, text, units_of(from_metric), units_of(to_metric));
  return converted ? val(*converted) : val::null();
}

// One run of the pairs: the faults of the pairs not taken, the run's fault or its page and
// values, and the form as the inputs taken describe it.
val evaluate(const nbl::Calculator& calculator, const val& pairs, bool metric) {
  val out = val::object();
  val faults = val::array();
  const nbl::Inputs inputs = inputs_of(pairs, metric, nbl::Naming::Field, faults);
  out.set("inputFaults", faults);
  const nbl::Result<nbl::Run> run = calculator.run(inputs);
  if (run.ok()) {
    val values = val::object();
    for (const std::string& name : run->names()) values.set(name, run->text(name));
    out.set("page", run->page());
    out.set("values", values);
    out.set("fault", val::null());
  } else {
    out.set("fault", fault_value(run.fault()));
  }
  val form = val::array();
  const std::vector<nbl::InputState> states = inputs.describe();
  for (std::size_t i = 0; i < states.size(); ++i) {
    val s = val::object();
    s.set("name", states[i].info.name);
    s.set("unit", states[i].info.unit);
    s.set("startup", states[i].info.startup);
    s.set("asked", states[i].asked);
    s.set("accepted", states[i].accepted);
    s.set("given", states[i].given ? val(*states[i].given) : val::null());
    form.set(i, s);
  }
  out.set("form", form);
  return out;
}

namespace {

std::optional<nbl::Solved> solved_of(const std::string& word) {
  if (word == "thickness") return nbl::Solved::Thickness;
  if (word == "obliquity") return nbl::Solved::Obliquity;
  return std::nullopt;
}

nbl::Format format_of(const val& request) {
  return request["format"].as<std::string>() == "jsonl" ? nbl::Format::Jsonl : nbl::Format::Csv;
}

// A number of the request, or nothing where it is null or absent.
std::optional<double> number_of(const val& v) {
  if (v.isNull() || v.isUndefined()) return std::nullopt;
  return v.as<double>();
}

}  // namespace

// nblsweep's table and chart for {pairs, metric, vary: [{name, from, to, step}], solve,
// format, chart}, and its command line.
val sweep(const nbl::Calculator& calculator, const val& request) {
  val out = val::object();
  val faults = val::array();
  nbl::SweepRequest r;
  r.inputs = inputs_of(request["pairs"], request["metric"].as<bool>(), nbl::Naming::Option, faults);
  const val vary = request["vary"];
  for (unsigned i = 0; i < vary["length"].as<unsigned>(); ++i)
    r.vary.push_back({vary[i]["name"].as<std::string>(), vary[i]["from"].as<double>(),
                      vary[i]["to"].as<double>(), vary[i]["step"].as<double>()});
  r.solve = solved_of(request["solve"].as<std::string>());
  r.format = format_of(request);
  r.chart = request["chart"].as<bool>();
  out.set("inputFaults", faults);
  out.set("commandLine", nbl::sweep_command_line(r));
  // The page runs on one thread.
  r.jobs = 1;
  const nbl::Result<nbl::SweepOutput> result = calculator.sweep(r);
  if (!result.ok()) {
    out.set("fault", fault_value(result.fault()));
    return out;
  }
  out.set("fault", val::null());
  out.set("table", result->table);
  out.set("svg", result->svg);
  return out;
}

namespace {

std::optional<nbl::Plate> plate_of(const val& v) {
  if (v.isNull() || v.isUndefined()) return std::nullopt;
  nbl::Plate plate;
  plate.thickness = v["thickness"].as<double>();
  plate.quality = number_of(v["quality"]);
  plate.elongation = number_of(v["elongation"]);
  return plate;
}

}  // namespace

// nblzone's table, summary and chart for {pairs, metric, rangeTable (its name),
// rangeTableText, belt, deck ({thickness, quality, elongation} or null), beltIncline,
// planAngle, step, format, chart}, and the command lines of its table and its summary.
val zone(const nbl::Calculator& calculator, const val& request) {
  val out = val::object();
  val faults = val::array();
  nbl::ZoneRequest r;
  r.projectile =
      inputs_of(request["pairs"], request["metric"].as<bool>(), nbl::Naming::Option, faults);
  r.range_table = request["rangeTable"].as<std::string>();
  r.range_table_text = request["rangeTableText"].as<std::string>();
  r.belt = plate_of(request["belt"]);
  r.deck = plate_of(request["deck"]);
  r.belt_incline = number_of(request["beltIncline"]).value_or(0);
  r.plan_angle = number_of(request["planAngle"]).value_or(0);
  r.step = number_of(request["step"]);
  r.format = format_of(request);
  r.chart = request["chart"].as<bool>();
  out.set("inputFaults", faults);
  out.set("commandLine", nbl::zone_command_line(r));
  out.set("summaryCommandLine", nbl::zone_command_line(r, true));
  const nbl::Result<nbl::ZoneOutput> result = calculator.zone(r);
  if (!result.ok()) {
    out.set("fault", fault_value(result.fault()));
    return out;
  }
  out.set("fault", val::null());
  out.set("table", result->table);
  out.set("summary", result->summary);
  out.set("svg", result->svg);
  return out;
}

std::string version() { return nbl::version(); }

}  // namespace nbl::web
