// One table of the results page's values, for both formats: the CSV has the
// first few of them, JSON Lines all of them with the run as the dialog stored
// it.
#include "sweep/sweep_rows.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string_view>

#include "console/number_text.h"
#include "console/version.h"
#include "inputs/metric_units.h"
#include "model/rounding.h"
#include "points/metric_columns.h"
#include "points/solved_columns.h"
#include "points/stored_columns.h"
#include "report/verdict.h"
#include "tables/csv_writer.h"
#include "tables/jsonl_writer.h"

namespace nbl::sweep {

namespace {

using P = RunParameters;
using M = ModelResults;
using V = PageValues;

using points::kCoveringStates;
using points::kStoredInputs;
using points::SolvedCell;
using points::StoredField;

// Copies the text without a terminator and returns the place after it, so calls can be chained.
// Nothing is checked here: the caller's buffer must have the room.
char* put_text(char* out, std::string_view text) {
  std::copy(text.begin(), text.end(), out);
  return out + text.size();
}

// Reads `layout.solve` without a test, so it may be called only for a sweep that solves; both
// callers have a Solution in hand when they do.
std::array<SolvedCell, kSolvedCells> solved_cells(const RowLayout& layout,
                                                  const solve::Solution& s) {
  return points::solved_cells(*layout.solve, s);
}

// A printed number as a JSON value.
void printed(tables::JsonLine& line, std::string_view key, float value, inputs::PageUnit unit,
             bool metric) {
  char text[kNumberTextMax];
  // The writer returns the end of what it wrote, so the length comes from the pointers and no
  // terminator is needed.
  line.printed(key,
               std::string_view(text, inputs::write_page_value(text, value, unit, metric) - text));
}

// The object of a point; with a solve, its answer after the varied inputs and
// the run at TPEN (OBPEN), or, without that run, the held record with the
// solved input null and no page value.
void json_row(std::string& out, const RowLayout& layout, const PointPlace& place, const P& p,
              const M* m, const V* v, const solve::Solution* s = nullptr) {
  tables::JsonLine line(out);
  if (layout.cases) line.text("case", place.case_name);
  for (std::size_t a = 0; a < layout.varied.size(); ++a)
    printed(line, layout.varied[a], place.entered[a], inputs::PageUnit::None, false);
  // Null matches no stored field, so unless it is set below every input is written with its
  // number.
  const float P::*solved = nullptr;
  if (s) {
    const std::array<SolvedCell, kSolvedCells> cells = solved_cells(layout, *s);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // The T (OB) used is the stored record's own T (OB), below.
      if (i == 1) continue;
      if (cells[i].has) {
        printed(line, layout.solved[i], cells[i].value, cells[i].unit, layout.metric);
      } else {
        line.null(layout.solved[i]);
      }
    }
    // Without a run at the answer the record holds the solved input at a stand-by value, which
    // must not be read as a result; its field becomes null instead.
    if (v == nullptr) solved = *layout.solve == solve::SolvedInput::Thickness ? &P::T : &P::OB;
  }
  for (const StoredField& f : kStoredInputs) {
    if (f.field == solved) {
      line.null(f.name);
    } else {
      line.stored(f.name, p.*f.field);
    }
  }
  for (const StoredField& f : kCoveringStates) {
    // Written as null without a run: `p` is then only the held record, and no page values stand
    // behind these states.
    if (v == nullptr) {
      line.null(f.name);
    } else {
      line.stored(f.name, p.*f.field);
    }
  }
  // `layout.names` is filled from kPageColumns in row_layout, so the same index gives a column and
  // its name.
  for (std::size_t i = 0; i < std::size(kPageColumns); ++i) {
    const PageColumn& c = kPageColumns[i];
    const std::string& name = layout.names[i];
    if (v == nullptr) {
      // A solve stopped by a guarded page still has a verdict to report, though every number of
      // the page is null.
      if (c.word && s && s->guarded) {
        line.text(name, verdict_word(Verdict::Guarded));
      } else {
        line.null(name);
      }
    } else if (c.word) {
      line.text(name, verdict_word(v->verdict));
    } else if (c.printed(p, *v)) {
      // `m` is dereferenced on the strength of `v` alone: the callers pass both or neither.
      printed(line, name, c.value(p, *m, *v), c.unit, layout.metric);
    } else {
      line.null(name);
    }
  }
  if (layout.metric) {
    for (const points::MetricColumn& c : points::kMetricColumns) {
      // A column derived from the thickness is null along with a solved T, since it would
      // otherwise be worked out from the held value.
      if ((c.of_thickness && solved == &P::T) || !c.present(p)) {
        line.null(c.name);
      } else {
        printed(line, c.name, c.value(p), c.unit, true);
      }
    }
  }
  line.text("version", kVersion);
  line.finish();
}

}  // namespace

// Works out once what all rows share. The names keep the order of the axes, of kPageColumns and of
// the solved cells, because the writers pair them with values by position alone.
RowLayout row_layout(const SweepRequest& r) {
  RowLayout layout;
  layout.format = r.form.format;
  layout.crlf = r.form.crlf;
  layout.metric = r.inputs.metric;
  layout.cases = !r.cases_path.empty();
  for (const Axis& a : r.axes)
    layout.varied.push_back(
        inputs::with_metric_unit(a.input->name, a.input->question, r.inputs.metric));
  for (const PageColumn& c : kPageColumns)
    layout.names.push_back(inputs::with_metric_unit(c.name, c.unit, r.inputs.metric));
  layout.solve = r.solve;
  if (r.solve) {
    for (std::size_t i = 0; i < kSolvedCells; ++i)
      layout.solved.push_back(inputs::with_metric_unit(
          points::solved_names(*r.solve)[i], points::solved_unit(*r.solve, i), r.inputs.metric));
  }
  return layout;
}

// The names must come in the order the CSV writers put their cells: case, varied inputs, answer,
// page columns. The first three groups bring their own trailing comma, so the page columns need
// one only between them.
std::string table_header(const RowLayout& layout) {
  if (layout.format != tables::OutputFormat::Csv) return "";
  std::string h = layout.cases ? "case," : "";
  for (const std::string& name : layout.varied) h += name + ",";
  for (const std::string& name : layout.solved) h += name + ",";
  bool first = true;
  for (std::size_t i = 0; i < std::size(kPageColumns); ++i) {
    if (!kPageColumns[i].in_csv) continue;
    if (!first) h += ',';
    first = false;
    h += layout.names[i];
  }
  return h + tables::csv_line_end(layout.crlf);
}

// The cell of page column I: its comma and, where the page prints it, its
// number; nothing but the comma for a value the page does not print. Unrolled
// over the columns, so that the column's rule and value are known here.
template <std::size_t I>
char* RowWriter::csv_cell(char* end, std::size_t& column, const RunParameters& p,
                          const ModelResults& m, const PageValues& v) {
  constexpr PageColumn c = kPageColumns[I];
  if constexpr (!c.in_csv) {
    return end;
  } else if constexpr (c.word) {
    *end++ = ',';
    return put_text(end, verdict_word(v.verdict));
  } else {
    *end++ = ',';
    // Only numbers take a slot in `texts_`; the verdict word moves `end` but not `column`, in step
    // with no_run_cells.
    const std::size_t at = column++;
    if (!c.printed(p, v)) {
      // Forgets the older text: its offset belongs to an earlier record, and the next row must not
      // copy from there.
      texts_[at].size = 0;
      return end;
    }
    return number(end, at, c.value(p, m, v), c.unit, layout_.metric);
  }
}

template <std::size_t... I>
inline char* RowWriter::csv_cells(char* end, std::size_t column, const RunParameters& p,
                                  const ModelResults& m, const PageValues& v,
                                  std::index_sequence<I...>) {
  ((end = csv_cell<I>(end, column, p, m, v)), ...);
  // The comma fold runs from left to right, so each cell starts where the one before ended and
  // sees the slot number it left.
  return end;
}

char* RowWriter::number(char* at, std::size_t column, float value, inputs::PageUnit unit,
                        bool metric) {
  // Compared as bits, not as floats: 0 and -0 stay apart though they compare equal, and a NaN
  // matches itself. The unit is not compared, so a slot must keep the same one from row to row.
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  Text& t = texts_[column];
  char* end;
  if (t.size != 0 && t.bits == bits) {
    // The fixed size may copy more than the text. A text of 4 characters moves 16 bytes, but `end`
    // advances by 4, and the other 12 are overwritten by the next cell or left out by finish.
    std::memcpy(at, before_ + t.at, kCopyBytes);
    end = at + t.size;
  } else {
    end = inputs::write_page_value(at, value, unit, metric);
    t.bits = bits;
    t.size = static_cast<std::uint8_t>(end - at);
  }
  // Set only after the copy, which needs the old offset. It is stored on both paths, since a
  // copied text can stand elsewhere in this record when an earlier cell changed its length.
  t.at = static_cast<std::uint16_t>(at - record_);
  return end;
}

// Clears the slot, so that a later row with the same bits writes its number anew.
char* RowWriter::empty(char* at, std::size_t column) {
  texts_[column].size = 0;
  return at;
}

// The case's name goes straight to `out`, as its length has no bound the fixed buffer could allow
// for. Each varied input then takes one slot, from 0 on.
inline char* RowWriter::start(std::string& out, const PointPlace& place, std::size_t& column) {
  if (layout_.cases) tables::append_csv_cell(out, place.case_name);
  // The two buffers change roles for each record: the one just written becomes the source of
  // copies. For the first row that source is blank, but all sizes are still 0, so nothing is taken
  // from it.
  before_ = record_;
  record_ = records_[record_ == records_[0] ? 1 : 0];
  char* end = record_;
  column = 0;
  for (std::size_t a = 0; a < layout_.varied.size(); ++a) {
    *end++ = ',';
    end = number(end, column++, place.entered[a], inputs::PageUnit::None, false);
  }
  return end;
}

// Walks the same CSV columns as csv_cells, so the record keeps its number of commas and every
// number slot of the page is cleared for the next row.
char* RowWriter::no_run_cells(char* end, std::size_t column, bool guarded) {
  for (const PageColumn& c : kPageColumns) {
    if (!c.in_csv) continue;
    *end++ = ',';
    if (c.word) {
      if (guarded) end = put_text(end, verdict_word(Verdict::Guarded));
    } else {
      end = empty(end, column++);
    }
  }
  return end;
}

inline void RowWriter::finish(std::string& out, char* end) {
  end = put_text(end, tables::csv_line_end(layout_.crlf));
  // Without a case the record starts after its first comma.
  const char* const first = layout_.cases ? record_ : record_ + 1;
  // A record built as ",5,2" is appended whole after a case's name, and as "5,2" without one. The
  // bytes past `end` are left behind.
  out.append(first, static_cast<std::size_t>(end - first));
}

void RowWriter::append(std::string& out, const PointPlace& place, const RunParameters& p,
                       const ModelResults& m, const PageValues& v) {
  if (layout_.format == tables::OutputFormat::Jsonl) {
    json_row(out, layout_, place, p, &m, &v);
    return;
  }
  // Only CSV rows reach this point; JSON Lines objects use neither the record buffers nor the
  // slots.
  std::size_t column = 0;
  char* end = start(out, place, column);
  end = csv_cells(end, column, p, m, v, std::make_index_sequence<std::size(kPageColumns)>{});
  finish(out, end);
}

void RowWriter::append_solved(std::string& out, const PointPlace& place, const solve::Solution& s,
                              const RunParameters& held) {
  if (layout_.format == tables::OutputFormat::Jsonl) {
    // With a run at the answer, its own parameters are written and `held` is not used; without
    // one, `held` supplies the inputs and the null pointers tell json_row to leave the page empty.
    if (s.at_pen) {
      json_row(out, layout_, place, s.at_pen->params, &s.at_pen->model, &s.at_pen->page, &s);
    } else {
      json_row(out, layout_, place, held, nullptr, nullptr, &s);
    }
    return;
  }
  std::size_t column = 0;
  char* end = start(out, place, column);
  for (const SolvedCell& c : solved_cells(layout_, s)) {
    *end++ = ',';
    end = c.has ? number(end, column, c.value, c.unit, layout_.metric) : empty(end, column);
    // Advances for an empty cell too, so the page's numbers start at the same slot in every row:
    // with two varied inputs, at 2 + kSolvedCells.
    ++column;
  }
  if (s.at_pen) {
    end = csv_cells(end, column, s.at_pen->params, s.at_pen->model, s.at_pen->page,
                    std::make_index_sequence<std::size(kPageColumns)>{});
  } else {
    end = no_run_cells(end, column, s.guarded);
  }
  finish(out, end);
}

}  // namespace nbl::sweep
