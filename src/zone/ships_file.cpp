// The rows of a ships file read one by one: the names checked as names from
// files, each cell through the option of its column, the part's plates then
// checked as the options' are.
#include "zone/ships_file.h"

#include <algorithm>
#include <map>
#include <utility>

#include "console/shown_text.h"
#include "tables/csv_reader.h"
#include "tables/name_text.h"

namespace nbl::zone {

namespace {

// Turns a ships file into a list of parts, each starting from the ship options of the request with
// the cells of its own row laid over them. The reader object is handed to the CSV reading code,
// which calls back with the header and the rows, and it gathers finished parts as it goes. A part
// is kept only after its whole row has passed, and an error from any stage leaves the caller with
// a message and no parts.
constexpr const char* kShipColumn = "ship";
constexpr const char* kPartColumn = "part";

class ShipRows final : public tables::CheckedRows {
 public:
  explicit ShipRows(const ZoneRequest& request)
      : CheckedRows("no ships after the header (one row for each part)"), request_(request) {}

  std::vector<ShipPart> parts;

 private:
  std::string check_header(const tables::CsvHeader& header) override {
    std::vector<std::string> allowed = {kPartColumn};
    for (std::string& name : ship_option_names()) allowed.push_back(std::move(name));
    if (std::string error = tables::check_columns(header, {kShipColumn}, allowed); !error.empty())
      return error;
    // One ship option column of any kind is enough here; whether a row ends up with a belt or deck
    // is tested in take, where the request's own options count too. A header of just "ship,part"
    // is refused even when --belt is given.
    const bool plates = std::any_of(header.columns.begin(), header.columns.end(),
                                    [](const std::string& c) { return is_ship_option(c); });
    if (!plates)
      return header.where(header.line) +
             ": no plate column (belt, deck and the others named as the options)";
    return "";
  }

  std::string take(const tables::CsvHeader& header, const tables::CsvRow& row) override {
    ShipPart part;
    part.line = row.line;
    // A fresh copy for each row, so that a value set by one row cannot carry over into the next.
    ShipOptions ship = request_.ship_options;
    for (std::size_t col = 0; col < row.cells.size(); ++col) {
      const std::string& name = header.columns[col];
      const std::string& text = row.cells[col];
      const std::string where = header.where(row.line, col);
      if (name == kShipColumn || name == kPartColumn) {
        const char* what = name == kShipColumn ? "the ship name " : "the part name ";
        if (const std::string fault = tables::name_fault(text); !fault.empty())
          return where + ": " + what + fault;
        if (name == kShipColumn && text.empty()) return where + ": empty (each row names its ship)";
        (name == kShipColumn ? part.ship : part.part) = text;
        continue;
      }
      // Skipping the cell leaves the value copied from the request in place.
      if (text.empty()) continue;
      if (std::string error = take_ship_option(ship, name, text, where + ": " + shown(text), where);
          !error.empty())
        return error;
    }
    const auto [before, added] = lines_.emplace(std::pair{part.ship, part.part}, row.line);
    if (!added)
      return header.where(row.line) + ": the ship \"" + shown(part.ship) + "\"" +
             (part.part.empty() ? "" : " with the part \"" + shown(part.part) + "\"") +
             " is also on line " + std::to_string(before->second) +
             " (each part of a ship needs a row of its own)";
    // Tested after the cells, since a plate may come from the row or from the request.
    if (!ship.belt_given && !ship.deck_given)
      return header.where(row.line) +
             ": no plate given: a belt or a deck in the row (columns \"belt\", \"deck\"), or "
             "--belt T or --deck T";
    if (std::string error = settle_ship(ship, request_.inputs.metric, part.belt, part.deck, true);
        !error.empty())
      return error;
    part.attitude = ship.attitude;
    parts.push_back(std::move(part));
    return "";
  }

  const ZoneRequest& request_;
  std::map<std::pair<std::string, std::string>, std::size_t> lines_;  // of each ship and part
};

}  // namespace

ShipsRead read_ships(const std::string& path, const ZoneRequest& request) {
  ShipRows reader(request);
  if (std::string error = tables::read_csv_file(path, {kMaxShipRows, "a ships file"}, reader);
      !error.empty())
    return {{}, error};
  if (std::string error = reader.fault(); !error.empty()) return {{}, error};
  return {std::move(reader.parts), ""};
}

}  // namespace nbl::zone
