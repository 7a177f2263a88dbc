// The CSV reader of the tools' input files: quoting, line ends, the byte-order
// mark, blank lines and line numbers as a table of small texts; every kind of
// bad file as its one-line message, the bounds on lines, rows and their
// length among them; the header check against the columns a caller accepts,
// with what is wrong with a name nearly right; files read in blocks, and files
// that cannot be read.
#include "tables/csv_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/scratch_files.h"

namespace nbl::tables {
namespace {

using Cells = std::vector<std::string>;

// A row as the reader should give it. The line is the one the row starts on, counted from 1 in the
// file, so it is not the row's index plus a constant once there are blank lines or quoted line
// breaks.
struct Row {
  std::size_t line;
  Cells cells;
};

TEST(CsvTable, ReadsQuotingLineEndsAndLineNumbers) {
  const struct {
    const char* what;
    std::string text;
    Cells columns;
    std::vector<Row> rows;
    // Left at 1 by the cases that start with their header; the one with two blank lines before it
    // sets 3.
    std::size_t header_line = 1;
  } cases[] = {
      {"LF", "a,b\n1,2\n3,4\n", {"a", "b"}, {{2, {"1", "2"}}, {3, {"3", "4"}}}},
      {"CR LF", "a,b\r\n1,2\r\n3,4\r\n", {"a", "b"}, {{2, {"1", "2"}}, {3, {"3", "4"}}}},
      {"no line end at the end", "a,b\r\n1,2", {"a", "b"}, {{2, {"1", "2"}}}},
      {"byte-order mark",
       "\xEF\xBB\xBF"
       "case,x\nfirst,1\n",
       {"case", "x"},
       {{2, {"first", "1"}}}},
      {"a quoted comma and doubled quotes",
       "case,x\n\"Mk 35, 6-in\",1\n\"say \"\"hi\"\"\",\"\"\"\"\n",
       {"case", "x"},
       {{2, {"Mk 35, 6-in", "1"}}, {3, {"say \"hi\"", "\""}}}},
      {"line breaks inside quotes count as lines",
       "case,x\n\"two\nlines\",1\n\"three\r\nlines\r\n\",2\nlast,3\n",
       {"case", "x"},
       {{2, {"two\nlines", "1"}}, {4, {"three\r\nlines\r\n", "2"}}, {7, {"last", "3"}}}},
      {"quoted header names and empty quoted cells",
       "\"a\",\"b\"\n\"\",x\n",
       {"a", "b"},
       {{2, {"", "x"}}}},
      {"empty cells, a trailing comma",
       "a,b,c\n,,\n1,,\n",
       {"a", "b", "c"},
       {{2, {"", "", ""}}, {3, {"1", "", ""}}}},
      {"blank lines skipped and counted",
       "\r\n\na,b\n\n1,2\n\r\n\n3,4\n\n",
       {"a", "b"},
       {{5, {"1", "2"}}, {8, {"3", "4"}}},
       3},
      {"blanks kept as written", "a, b\n 1 ,\"2 \"\n", {"a", " b"}, {{2, {" 1 ", "2 "}}}},
      {"one column", "case\nfirst\n\"\"\n", {"case"}, {{2, {"first"}}, {3, {""}}}},
      {"a header and no rows", "a,b\n", {"a", "b"}, {}},
  };
  for (const auto& c : cases) {
    const CsvRead read = read_whole_csv_text(c.text, "cases.csv");
    // Must stop the test on failure, since the table is dereferenced next. The row count is
    // asserted below for the same reason, before rows are indexed.
    ASSERT_TRUE(read.table) << c.what << ": " << read.error;
    const CsvTable& t = *read.table;
    EXPECT_EQ(t.header.columns, c.columns) << c.what;
    EXPECT_EQ(t.header.line, c.header_line) << c.what;
    ASSERT_EQ(t.rows.size(), c.rows.size()) << c.what;
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(t.rows[i].line, c.rows[i].line) << c.what << ", row " << i;
      EXPECT_EQ(t.rows[i].cells, c.rows[i].cells) << c.what << ", row " << i;
    }
  }
}

TEST(CsvTable, EachBadFileGetsItsOwnLineNamingTheLineAndColumn) {
  const struct {
    const char* what;
    std::string text;
    std::string message;
  } cases[] = {
      {"empty", "", "cases.csv: empty, expected a header row of column names"},
      {"only a byte-order mark and blank lines", "\xEF\xBB\xBF\n\r\n",
       "cases.csv: empty, expected a header row of column names"},
      {"a column without a name", "a,,c\n1,2,3\n", "cases.csv line 1, column 2: no column name"},
      {"a trailing comma in the header", "\na,b,\n", "cases.csv line 2, column 3: no column name"},
      {"a duplicate column", "a,b,a\n",
       "cases.csv line 1, column \"a\": given twice (columns 1 and 3)"},
      {"a name with a line break, shown on one line", "\"x\ny\",\"x\ny\"\n",
       "cases.csv line 1, column \"x\\ny\": given twice (columns 1 and 2)"},
      {"fewer cells than columns", "a,b,c\n1,2,3\n1,2\n",
       "cases.csv line 3, column \"c\": missing (the row has 2 cells, the header 3 columns)"},
      {"a short row after a quoted line break: the row's first line", "a,b\n\"x\ny\"\n",
       "cases.csv line 2, column \"b\": missing (the row has 1 cell, the header 2 columns)"},
      {"more cells than columns", "a,b\n1,2,3\n",
       "cases.csv line 2, column 3: beyond the header's columns (the row has 3 cells, the header "
       "2 columns)"},
      {"a quote never closed: the line it opened on", "a,b\n1,\"open\n\nmore\n",
       "cases.csv line 2, column \"b\": a quoted cell not closed by the end of the file"},
      {"a stray quote", "a,b\n1,2\"3\n",
       "cases.csv line 2, column \"b\": a quote inside an unquoted cell (quote the whole cell and "
       "double the quotes inside it)"},
      {"a stray quote in the header", "a\"b\n",
       "cases.csv line 1, column 1: a quote inside an unquoted cell (quote the whole cell and "
       "double the quotes inside it)"},
      {"a stray quote on a row's second line", "a,b,c\n\"x\ny\",1\",2\n",
       "cases.csv line 3, column \"b\": a quote inside an unquoted cell (quote the whole cell and "
       "double the quotes inside it)"},
      {"text after the closing quote", "a,b\n\"x\" y,2\n",
       "cases.csv line 2, column \"a\": text after the closing quote (a quote inside a quoted cell "
       "is doubled)"},
      {"a lone carriage return", "a,b\r1,2\n",
       "cases.csv line 1, column 2: a carriage return without a line feed (lines end in LF or CR "
       "LF)"},
      {"a lone carriage return after a quoted cell", "a,b\n1,\"2\"\r",
       "cases.csv line 2, column \"b\": a carriage return without a line feed (lines end in LF or "
       "CR LF)"},
  };
  for (const auto& c : cases) {
    const CsvRead read = read_whole_csv_text(c.text, "cases.csv");
    // A bad file gives a message and no table at all, not the rows read before the mistake.
    EXPECT_FALSE(read.table) << c.what;
    EXPECT_EQ(read.error, c.message) << c.what;
  }
}

// Counts the rows it is given, keeping none.
struct CountedRows final : CsvRows {
  void header(const CsvHeader& h) override { columns = h.columns.size(); }
  // The line of the last row is kept as well, so that a test can tell whether lines were still
  // counted rightly at the end of a long file.
  void row(const CsvHeader&, const CsvRow& row) override {
    ++rows;
    last_line = row.line;
  }
  // Nothing sets the row count back to 0, so a test that looks at it needs an object of its own
  // for each file.
  std::size_t columns = 0, rows = 0, last_line = 0;
};

// Keeps every row's cells.
struct WholeRows final : CsvRows {
  // Keeps the name that the reader gives the text, which is the path when a file is read.
  void header(const CsvHeader& h) override { source = h.source; }
  // The cells are copied, as the row is only lent for the call and the test looks at it after the
  // reading is over.
  void row(const CsvHeader&, const CsvRow& row) override { rows.push_back(row.cells); }
  std::string source;
  std::vector<Cells> rows;
};

TEST(CsvTable, LinesRowsAndTheirLengthAreBounded) {
  // Exactly as many bytes as one line may hold. The line end is not counted, so this passes with
  // LF and with CR LF alike, and one more digit is too much.
  const std::string most(kMaxRowBytes, '7');
  // The row over several lines has a first line of 65527 bytes and a second of 21, each within the
  // bound, but 65549 together with the line break between them, so the bound on the row refuses
  // it. The last case has two quotes and 65534 line feeds, exactly 65536 bytes, and is taken. The
  // header and ten million blank lines make 10000001 lines, one too many.
  const struct {
    const char* what;
    std::string text;
    std::size_t most_rows;
    std::string message;  // "" when the file is taken
  } cases[] = {
      {"a line of 64 KiB", "a\n" + most + "\n", 5, ""},
      {"a line of 64 KiB and a byte", "a\n1\n" + most + "8\n", 5,
       "t.csv line 3: more than 65536 bytes (64 KiB) on one line, the most a line may hold"},
      {"a line of 64 KiB ending in CR LF", "a\r\n" + most + "\r\n", 5, ""},
      {"a header of 64 KiB and a byte", most + "8\n", 5,
       "t.csv line 1: more than 65536 bytes (64 KiB) on one line, the most a line may hold"},
      {"a row over several lines", "a\n\"" + most.substr(10) + "\n" + std::string(20, '7') + "\"\n",
       5,
       "t.csv line 2: more than 65536 bytes (64 KiB) in the row that starts on this line, the most "
       "a row may hold"},
      {"as many rows as taken", "a\n1\n\n2\n3\n", 3, ""},
      {"one row more", "a\n1\n\n2\n3\n4\n", 3,
       "t.csv line 6: more than 3 rows after the header, the most a table may have"},
      {"NUL bytes, as /dev/zero gives", std::string(70000, '\0'), 5,
       "t.csv line 1: more than 65536 bytes (64 KiB) on one line, the most a line may hold"},
      {"too many blank lines", "a\n" + std::string(kMaxFileLines, '\n'), 5,
       "t.csv line 10000001: more than 10000000 lines (blank lines included), the most a table "
       "may have"},
      {"a row of many lines within 64 KiB", "a\n\"" + std::string(kMaxRowBytes - 2, '\n') + "\"\n",
       5, ""},
  };
  for (const auto& c : cases) {
    CountedRows rows;
    // An empty message means that the file was taken. The words given with the limit come back in
    // the messages, as in "the most a table may have".
    EXPECT_EQ(read_csv_text(c.text, "t.csv", {c.most_rows, "a table"}, rows), c.message) << c.what;
  }
}

TEST(CsvTable, AFileIsReadInBlocksAndOnlyARowAtATimeIsHeld) {
  // Rows across the reader's blocks of 64 KiB, a CR LF split between two.
  const std::string path = nbl::testing::scratch_path("csv_table_blocks.csv");
  std::string text = "case,x\r\n";
  std::size_t rows = 0;
  // More than four blocks of 64 KiB. Rows grow from 12 to 20 bytes as their number gains digits,
  // so the ends of the blocks fall at different places within a row.
  while (text.size() < 300 * 1024) {
    text += "\"row, " + std::to_string(rows) + "\"," + std::to_string(rows) + "\r\n";
    ++rows;
  }
  // Binary, so that the CR LF are written as they stand. The stream is a temporary, closed at the
  // end of this statement, and the file is complete before it is read.
  std::ofstream(path, std::ios::binary) << text;
  CountedRows counted;
  // The limit is exactly the number of rows written, which has to be enough.
  EXPECT_EQ(read_csv_file(path, {rows, "a table"}, counted), "");
  EXPECT_EQ(counted.columns, 2u);
  EXPECT_EQ(counted.rows, rows);
  EXPECT_EQ(counted.last_line, rows + 1);
  ::unlink(path.c_str());
}

TEST(CsvTable, HeaderCheckedAgainstTheCallersColumns) {
  // The header is copied out, because the result it belongs to is gone after this statement.
  const CsvHeader table = read_whole_csv_text("case,weight,velocity\n", "cases.csv").table->header;
  // The index counts from 0, though messages count columns from 1. Names must match exactly,
  // capitals included, and where() takes the same index from 0.
  EXPECT_EQ(table.column("weight"), 1u);
  EXPECT_EQ(table.column("Weight"), std::nullopt);
  EXPECT_EQ(table.where(4, 1), "cases.csv line 4, column \"weight\"");

  // An allowed column may be absent, as diameter is in the first case; a required one may not. A
  // column that is required and also allowed appears once in the list of accepted names.
  const struct {
    Cells required, allowed;
    std::string message;
  } cases[] = {
      {{}, {"case", "weight", "velocity", "diameter"}, ""},
      {{"weight"}, {"case", "velocity"}, ""},  // a required column is allowed
      {{},
       {"case", "velocity"},
       "cases.csv line 1, column \"weight\": unknown column (accepted: case, velocity)"},
      {{"case"},
       {"case", "velocity"},
       "cases.csv line 1, column \"weight\": unknown column (accepted: case, velocity)"},
      {{"velocity", "diameter"},
       {"case", "weight"},
       "cases.csv line 1: no column \"diameter\" (required: velocity, diameter)"},
  };
  // Without the fourth argument a column that is neither required nor allowed is refused.
  for (const auto& c : cases) EXPECT_EQ(check_columns(table, c.required, c.allowed), c.message);
}

// A name nearly right says what is wrong with it: the hints of a header in
// upper case, with blanks, or separated by ';'.
TEST(CsvTable, ANameNearlyRightSaysWhatIsWrong) {
  const Cells range = {"range", "velocity", "fall"};
  const Cells inputs = {"case", "diameter", "weight"};
  const struct {
    const char* header;
    Cells required, allowed;
    // Whether columns beyond the listed ones may stand in the file. With true, "height" passes
    // without a word and only the missing "fall" is reported; with false, the unknown name itself
    // is the mistake.
    bool others;
    std::string message;
  } cases[] = {
      {"Range,Velocity,Fall",
       range,
       {},
       true,
       "t.csv line 1: no column \"range\" (required: range, velocity, fall); column names are "
       "lower case (column 1 is \"Range\")"},
      {"range, velocity,fall",
       range,
       {},
       true,
       "t.csv line 1: no column \"velocity\" (required: range, velocity, fall); blank around a "
       "column name (column 2 is \" velocity\")"},
      {"range;velocity;fall",
       range,
       {},
       true,
       "t.csv line 1: no column \"range\" (required: range, velocity, fall); the file uses ';', "
       "columns are separated by ','"},
      {"range,velocity,height",
       range,
       {},
       true,
       "t.csv line 1: no column \"fall\" (required: range, velocity, fall)"},
      {"case, diameter",
       {},
       inputs,
       false,
       "t.csv line 1, column \" diameter\": unknown column; blank around a column name (accepted: "
       "case, diameter, weight)"},
      {"case,Weight",
       {},
       inputs,
       false,
       "t.csv line 1, column \"Weight\": unknown column; column names are lower case (accepted: "
       "case, diameter, weight)"},
      {"case;diameter",
       {},
       inputs,
       false,
       "t.csv line 1, column \"case;diameter\": unknown column; the file uses ';', columns are "
       "separated by ',' (accepted: case, diameter, weight)"},
      {" WEIGHT ",
       {},
       inputs,
       false,
       "t.csv line 1, column \" WEIGHT \": unknown column; blank around a column name, and column "
       "names are lower case (accepted: case, diameter, weight)"},
  };
  for (const auto& c : cases) {
    // These headers are sound CSV, so reading succeeds and the mistake is found by the check of
    // the names. "case;diameter" is a single column, there being no comma in it. Where several
    // required names are wrong, the message is about the first.
    const CsvRead read = read_whole_csv_text(std::string(c.header) + "\n", "t.csv");
    ASSERT_TRUE(read.table) << c.header;
    EXPECT_EQ(check_columns(read.table->header, c.required, c.allowed, c.others), c.message)
        << c.header;
  }
  // The same kind of hint for a number in a cell. A tab counts as a blank, and only the ends are
  // looked at: the blank inside "130 lb" is not what is wrong with it.
  EXPECT_EQ(blank_around("130 "), "a blank after the number");
  EXPECT_EQ(blank_around("\t1.5"), "a blank before the number");
  EXPECT_EQ(blank_around("130 lb"), "");
  EXPECT_EQ(blank_around("130"), "");
}

TEST(CsvTable, FilesReadOrNamedWithTheReason) {
  const std::string folder = nbl::testing::scratch_path("");
  const std::string path = folder + "csv_table_test_cases.csv";
  {
    // The inner block closes the file, so that all of it is written before the reader opens it.
    std::ofstream file(path, std::ios::binary);
    file << "\xEF\xBB\xBF"
            "case,x\r\n\"a, b\",1\r\n";
  }
  WholeRows whole;
  ASSERT_EQ(read_csv_file(path, {10, "a table"}, whole), "");
  EXPECT_EQ(whole.source, path);
  ASSERT_EQ(whole.rows.size(), 1u);
  // The comma inside the quotes does not split the cell.
  EXPECT_EQ(whole.rows[0], (Cells{"a, b", "1"}));
  ::unlink(path.c_str());

  CountedRows rows;
  // The file has just been removed, so the same path now stands for one that does not exist. The
  // object takes no part in what is checked from here on; only the messages are.
  EXPECT_EQ(read_csv_file(path, {10, "a table"}, rows),
            "cannot read " + path + ": No such file or directory");
  // A directory exists and may even be opened for reading on Linux, where it is the read that
  // fails, so a failure after opening has to be reported too.
  EXPECT_EQ(read_csv_file(folder, {10, "a table"}, rows),
            "cannot read " + folder + ": Is a directory");
  const std::string bad_row = folder + "csv_table_test_bad.csv";
  {
    std::ofstream file(bad_row, std::ios::binary);
    file << "a,b\n1\n";
  }
  // This file can be read but is badly formed, so its message starts with the path and the line,
  // without "cannot read".
  EXPECT_EQ(read_csv_file(bad_row, {10, "a table"}, rows),
            bad_row + " line 2, column \"b\": missing (the row has 1 cell, the header 2 columns)");
  ::unlink(bad_row.c_str());
}

}  // namespace
}  // namespace nbl::tables
