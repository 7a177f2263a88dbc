// The solved cells of a row and of a chart point.
#include "sweep/solve_rows.h"

#include "console/number_text.h"
#include "model/run_parameters.h"

namespace nbl::sweep {

void hold_solved_input(SolvedInput input, RunEntries& e) {
  if (input == SolvedInput::Obliquity) {
    e.type(Question::OB, 0);
    return;
  }
  RunParameters startup;
  set_startup_values(startup);
  e.type(Question::T, e.typed(Question::D).value_or(startup.D));
}

const char* solved_header(SolvedInput input) {
  return input == SolvedInput::Thickness ? "TPEN,T,TPENNEXT,TPENMAX,TPENGAPS,TPENLIMIT,"
                                         : "OBPEN,OB,OBPENNEXT,OBPENMAX,OBPENGAPS,OBPENLIMIT,";
}

namespace {

char* cell(char* out, const std::optional<float>& value) {
  *out++ = ',';
  return value ? write_number(out, *value) : out;
}

std::optional<float> typed(const std::optional<SolvedValue>& v) {
  return v ? std::optional<float>(v->typed) : std::nullopt;
}

}  // namespace

char* write_solved_cells(char* out, const Solution& s) {
  const bool answered = !s.guarded;
  out = cell(out, typed(s.pen));
  out = cell(out, s.pen ? std::optional<float>(s.pen->used) : std::nullopt);
  out = cell(out, typed(s.next));
  out = cell(out, typed(s.max));
  out = cell(out, answered ? std::optional<float>(static_cast<float>(s.gaps)) : std::nullopt);
  out = cell(out, answered ? std::optional<float>(s.limit ? 1.0f : 0.0f) : std::nullopt);
  return out;
}

SolvedChartPoint solved_chart_point(const Solution& s) {
  SolvedChartPoint p;
  p.guarded = s.guarded;
  if (s.pen) p.pen = s.pen->typed;
  if (s.max) p.max = s.max->typed;
  return p;
}

}  // namespace nbl::sweep
