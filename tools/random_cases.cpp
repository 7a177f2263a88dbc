// A cases file of seeded random runs that the dialog accepts, for comparing two builds of the
// sweep tool: inputs typed as a user types them (3 decimals, whole velocities), realistic ones
// and ones from across each input's accepted range, every covering (windscreen, hood, AP cap 1
// or 2 with every option), the user NBL. For a solved sweep the solved input is left out.
//
// usage: nbl_random_cases SEED COUNT rows|thickness|obliquity
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "console/text_to_number.h"
#include "dialog/entries.h"
#include "dialog/input_rules.h"
#include "inputs/input_table.h"
#include "model/run_parameters.h"
#include "support/seeded_rng.h"
#include "support/session_generator.h"

namespace {

using nbl::Question;
using Q = nbl::Question;
using nbl::testing::Rng;

// The cells of one row by question, as typed.
using Row = std::map<Question, std::string>;

using nbl::testing::typed_decimal;

std::string thousandths(double value) { return typed_decimal(value, 3); }
std::string whole(double value) { return typed_decimal(std::floor(value), 0); }

class RowBuilder {
 public:
  RowBuilder(Rng& rng, Row& row) : rng_(rng), row_(row) {}

  // A solved sweep searches many plates or obliquities a run: realistic projectiles only.
  void projectile_and_plate(bool thickness, bool obliquity) {
    static const std::vector<double> kCalibres = {0.5, 1, 2, 3, 4, 5, 6, 8, 12, 14, 16, 18};
    double D;
    const double r = thickness && obliquity ? rng_.unit() : 0;
    if (r < 0.6) {
      D = rng_.chance(0.3) ? rng_.pick(kCalibres) : rng_.uniform(0.3, 18);
    } else if (r < 0.85) {
      D = rng_.log_uniform(0.001, 1000);
    } else if (r < 0.95) {
      D = rng_.log_uniform(1000, nbl::largest_diameter());
    } else {
      D = rng_.pick(std::vector<double>{0.001, 0.0005, 8, 16, nbl::largest_diameter()});
    }
    const std::string diameter = D > 1e6 ? whole(D) : thousandths(D);
    D = static_cast<float>(nbl::text_to_number(diameter));
    row_[Q::D] = diameter;
    const double density =
        rng_.chance(0.8) ? rng_.uniform(0.35, 0.75) : rng_.log_uniform(1e-4, 1e3);
    const double weight = D * D * D * density;
    row_[Q::WT] = weight < 1 ? typed_decimal(weight + 0.00001, 5) : thousandths(weight);
    if (thickness) {
      // From the thinnest plate to past the thickest, which is held at 6 calibres.
      const double calibres =
          rng_.chance(0.05) ? rng_.uniform(5.9, 6.2) : rng_.log_uniform(0.001, 6);
      row_[Q::T] = thousandths(D * calibres);
    }
    if (rng_.chance(0.3)) {
      row_[Q::QUAL] =
          thousandths(rng_.chance(0.8) ? rng_.uniform(0.5, 1.5) : rng_.log_uniform(0.001, 1e4));
    }
    if (rng_.chance(0.3)) row_[Q::PE] = thousandths(rng_.uniform(10, 40));
    if (obliquity) {
      const double r2 = rng_.unit();
      if (r2 < 0.2) {
        row_[Q::OB] = thousandths(2.5 * rng_.between(0, 32));  // on the tables' grid
      } else if (r2 < 0.25) {
        row_[Q::OB] = "80";  // held as 79.9999
      } else {
        row_[Q::OB] = thousandths(rng_.uniform(0, 80));
      }
    }
  }

  void coverings() {
    const int kind = rng_.between(0, 7);  // none, windscreen, hood, both, cap 1, cap 2, with one
    if (kind == 1 || kind == 3 || kind >= 6) {
      row_[Q::WSPCT] = thousandths(rng_.uniform(0.001, 25));
      if (rng_.chance(0.5)) row_[Q::WSMULT] = thousandths(rng_.log_uniform(0.01, 10));
    }
    if (kind == 2 || kind == 3) row_[Q::HOODPCT] = thousandths(rng_.uniform(0.001, 50));
    if (kind >= 4) cap(kind == 4 || kind == 6 ? 1 : 2);
  }

  void cap(int number) {
    row_[Q::CAPPCT] = thousandths(rng_.uniform(0.001, 50));
    row_[Q::CAPNUM] = std::to_string(number);
    const bool soft = rng_.chance(0.3);
    row_[Q::SOFTCAP] = soft ? "Y" : "N";
    row_[Q::NOTCHED] = !soft && rng_.chance(0.5) ? "Y" : "N";
    if (rng_.chance(0.5)) row_[Q::TDECAP] = typed_decimal(rng_.between(301, 2500) / 10000.0, 4);
    if (rng_.chance(0.3)) row_[Q::SHATMULT] = thousandths(rng_.log_uniform(0.01, 10));
    if (rng_.chance(0.4)) row_[Q::TSHAT] = thousandths(rng_.uniform(-0.5, 1));
    row_[Q::INTACT] = rng_.chance(0.6) ? "Y" : "N";
    if (rng_.chance(0.3)) row_[Q::INTMULT] = thousandths(rng_.log_uniform(0.01, 10));
    if (soft || !rng_.chance(0.6)) return;
    row_[Q::EDGE] = "Y";
    if (rng_.chance(0.4))
      row_[Q::EDGEDROP] =
          thousandths(rng_.chance(0.25) ? -rng_.uniform(1, 200) : -rng_.uniform(0.001, 30));
    if (rng_.chance(0.4)) row_[Q::EDGETMULT] = thousandths(rng_.uniform(0.101, 2));
  }

  void baseline_and_velocity() {
    if (rng_.chance(0.1)) row_[Q::USERNBL] = whole(rng_.between(1, 3500));
    row_[Q::VS] = whole(rng_.chance(0.9) ? rng_.between(300, 3500) : rng_.between(1, 3500));
  }

 private:
  Rng& rng_;
  Row& row_;
};

nbl::RunEntries entries_of(const Row& row) {
  nbl::RunEntries e;
  for (const auto& [q, text] : row) {
    if (nbl::is_yes_no(q)) {
      e.answer(q, text == "Y");
    } else {
      e.type(q, static_cast<float>(nbl::text_to_number(text)));
    }
  }
  return e;
}

// Whether the dialog accepts the row; the cells of questions it does not ask go (the tool
// refuses a cell that has no effect).
bool accepted(Row& row) {
  nbl::RunParameters held;
  nbl::set_startup_values(held);
  const nbl::EntriesOutcome outcome = nbl::apply_entries(entries_of(row), held);
  if (outcome.refused) return false;
  for (auto cell = row.begin(); cell != row.end();) {
    cell = outcome.was_asked(cell->first) ? std::next(cell) : row.erase(cell);
  }
  return true;
}

std::string csv_cell(const std::string& text) {
  return text.find_first_of(",\"") == std::string::npos ? text : "\"" + text + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  const std::string kind = argc == 4 ? argv[3] : "";
  if (kind != "rows" && kind != "thickness" && kind != "obliquity") {
    std::fprintf(stderr, "usage: nbl_random_cases SEED COUNT rows|thickness|obliquity\n");
    return 2;
  }
  const std::uint64_t seed = std::strtoull(argv[1], nullptr, 0);
  const long count = std::atol(argv[2]);
  const auto& options = nbl::inputs::kInputs;
  std::string header = "case";
  for (const auto& o : options) header += std::string(",") + o.name;
  std::printf("%s\n", header.c_str());
  Rng rng(seed);
  for (long i = 0; i < count; ++i) {
    Row row;
    do {
      row.clear();
      RowBuilder builder(rng, row);
      builder.projectile_and_plate(kind != "thickness", kind != "obliquity");
      builder.coverings();
      builder.baseline_and_velocity();
    } while (!accepted(row));
    std::string line = "run " + std::to_string(i);
    for (const auto& o : options) {
      const auto cell = row.find(o.question);
      line += "," + (cell == row.end() ? std::string() : csv_cell(cell->second));
    }
    std::printf("%s\n", line.c_str());
  }
  return 0;
}
