// DejaVu Sans's advances of the printable ASCII characters, in 2048ths of an
// em, regular and bold, from the space (32) to the tilde (126).
#include "charts/text_width.h"

#include <iterator>

namespace nbl::charts {

namespace {

constexpr double kUnitsPerEm = 2048;
constexpr int kFirst = 32, kLast = 126;

constexpr unsigned short kRegular[kLast - kFirst + 1] = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087,
    2048, 1452, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1219, 1499, 1401, 2025, 1403, 1251, 1403, 799,  690,  799,  1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 706,  1300, 1298, 569,  569,  1186, 569,  1995, 1298, 1253,
    1300, 1300, 810,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716};
constexpr unsigned short kBold[kLast - kFirst + 1] = {
    713,  934,  1067, 1716, 1425, 2052, 1786, 627,  936,  936,  1071, 1716, 778,  850,  778,  748,
    1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 819,  819,  1716, 1716, 1716, 1188,
    2048, 1585, 1561, 1503, 1700, 1399, 1399, 1681, 1714, 762,  762,  1587, 1305, 2038, 1714, 1741,
    1501, 1741, 1577, 1392, 1439, 1663, 1585, 2259, 1579, 1483, 1485, 936,  748,  936,  1716, 1024,
    1024, 1382, 1466, 1214, 1466, 1389, 830,  1466, 1458, 702,  702,  1362, 702,  2134, 1458, 1407,
    1466, 1466, 1010, 1219, 979,  1458, 1335, 1892, 1321, 1335, 1192, 1458, 748,  1458, 1716};

constexpr std::size_t kNone = std::string_view::npos;

// The break the first line of `rest` ends before (the blank dropped), or kNone
// to leave it whole: the last of the kind that fits, in the order of kinds.
std::size_t line_end(std::string_view rest, double size, bool bold, double width, std::size_t most,
                     tables::LineBreaks breaks) {
  static constexpr std::string_view kMarks[] = {"; ", ", ", " "};
  // Between words only, or the clauses' marks first.
  for (std::size_t k = breaks == tables::LineBreaks::Words ? 2 : 0; k < std::size(kMarks); ++k) {
    const std::string_view mark = kMarks[k];
    std::size_t best = kNone;
    for (std::size_t at = rest.find(mark, 1); at != kNone; at = rest.find(mark, at + 1)) {
      const std::size_t end = at + mark.size() - 1;  // the mark kept, the blank dropped
      // A mark may stand one character beyond `most`, the blank after it being the break.
      if (at > most || text_width(rest.substr(0, end), size, bold) > width) break;
      best = end;
    }
    if (best != kNone) return best;
  }
  return rest.find(' ', 1);  // a word too wide for a line, alone on it
}

}  // namespace

double text_width(std::string_view text, double size, bool bold) {
  const unsigned short* advances = bold ? kBold : kRegular;
  double units = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= kFirst && byte <= kLast) {
      units += advances[byte - kFirst];
    } else if ((byte & 0xC0) != 0x80) {  // the first byte of a character beyond ASCII
      units += kUnitsPerEm;
    }
  }
  return units / kUnitsPerEm * size;
}

std::vector<std::string> break_to_width(std::string_view text, double size, bool bold, double width,
                                        std::size_t most, tables::LineBreaks breaks) {
  std::vector<std::string> lines;
  while (text.size() > most || text_width(text, size, bold) > width) {
    const std::size_t end = line_end(text, size, bold, width, most, breaks);
    if (end == kNone) break;
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  lines.emplace_back(text);
  return lines;
}

}  // namespace nbl::charts
