// The CSV reader of the tools' input files: quoting, line ends, the byte-order
// mark, blank lines and line numbers as a table of small texts; every kind of
// bad file as its one-line message; the header check against the columns a
// caller accepts; files that cannot be read.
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
    const CsvRead read = read_csv_text(c.text, "cases.csv");
    ASSERT_TRUE(read.table) << c.what << ": " << read.error;
    const CsvTable& t = *read.table;
    EXPECT_EQ(t.columns, c.columns) << c.what;
    EXPECT_EQ(t.header_line, c.header_line) << c.what;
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
    const CsvRead read = read_csv_text(c.text, "cases.csv");
    EXPECT_FALSE(read.table) << c.what;
    EXPECT_EQ(read.error, c.message) << c.what;
  }
}

TEST(CsvTable, HeaderCheckedAgainstTheCallersColumns) {
  const CsvTable table = *read_csv_text("case,weight,velocity\n", "cases.csv").table;
  EXPECT_EQ(table.column("weight"), 1u);
  EXPECT_EQ(table.column("Weight"), std::nullopt);
  EXPECT_EQ(table.where(4, 1), "cases.csv line 4, column \"weight\"");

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
  for (const auto& c : cases) EXPECT_EQ(check_columns(table, c.required, c.allowed), c.message);
}

TEST(CsvTable, FilesReadWholeOrNamedWithTheReason) {
  const std::string folder = nbl::testing::scratch_path("");
  const std::string path = folder + "csv_table_test_cases.csv";
  {
    std::ofstream file(path, std::ios::binary);
    file << "\xEF\xBB\xBF"
            "case,x\r\n\"a, b\",1\r\n";
  }
  const CsvRead read = read_csv_file(path);
  ASSERT_TRUE(read.table) << read.error;
  EXPECT_EQ(read.table->source, path);
  ASSERT_EQ(read.table->rows.size(), 1u);
  EXPECT_EQ(read.table->rows[0].cells, (Cells{"a, b", "1"}));
  ::unlink(path.c_str());

  EXPECT_EQ(read_csv_file(path).error, "cannot read " + path + ": No such file or directory");
  EXPECT_EQ(read_csv_file(folder).error, "cannot read " + folder + ": Is a directory");
  const std::string bad_row = folder + "csv_table_test_bad.csv";
  {
    std::ofstream file(bad_row, std::ios::binary);
    file << "a,b\n1\n";
  }
  EXPECT_EQ(read_csv_file(bad_row).error, bad_row +
                                              " line 2, column \"b\": missing (the row has 1 "
                                              "cell, the header 2 columns)");
  ::unlink(bad_row.c_str());
}

}  // namespace
}  // namespace nbl::tables
