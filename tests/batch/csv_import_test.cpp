// Signs from a CSV file: fields, delimiters, headers and the column of each line, encodings.

#include "batch/csv_import.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "batch/csv_file.h"
#include "model/text_codec.h"
#include "tests/batch/batch_fixture.h"

namespace placardo::test {
namespace {

using Texts = std::vector<std::vector<std::string>>;

// An empty report means the import refused the file, and error then holds the reason.
struct Imported {
    std::optional<CsvReport> report;
    Texts texts;  // lineText[0 .. numLines - 1] of each sign appended
    std::string error;
};

// Gives each text line its own marker, "d0", "d1" and so on, so a line that no cell filled can be
// told apart: "d1" in a result means the second line kept the design's text.
Sign Designed(int lines) {
    Sign s = Numbered(0);
    s.numLines = static_cast<int16_t>(lines);
    for (int i = 0; i < lines; ++i)
        CopyText(s.lineText[i], std::string("d").append(std::to_string(i)));
    return s;
}

// Runs one import through a real file. The folder goes when dir is destroyed at the return, so
// whatever a test checks has to be copied into the result.
Imported Import(const std::string& csv, int lines, const CsvOptions& options = {}) {
    TempDir dir;
    Put(dir / "rooms.csv", csv);
    Imported out;
    Sign sign = Designed(lines);
    // FieldText gives a view of the sign's bytes, so the texts are copied into strings during the
    // call.
    const AppendSign append = [&out](const Sign& s, std::string&) {
        std::vector<std::string> texts;
        // A negative numLines cast to size_t would ask for an enormous reserve. It counts as 0
        // here, and the loop below then copies nothing.
        texts.reserve(static_cast<std::size_t>(std::max<int>(0, s.numLines)));
        for (int i = 0; i < s.numLines; ++i) texts.emplace_back(FieldText(s.lineText[i]));
        out.texts.push_back(texts);
        return true;
    };
    out.report = ImportCsv(dir / "rooms.csv", options, sign, append, out.error);
    return out;
}

// Makes the first row data, so "1,2\n3,4\n" gives two signs and not one.
CsvOptions NoHeader() {
    CsvOptions o;
    o.header = false;
    return o;
}

// The position in the list picks the text line and the entry picks the column: "Name,,Room" puts
// Name in lineText[0], leaves lineText[1] as designed and puts Room in lineText[2]. Numbers count
// from 1, so "3,1" takes the third cell first.
CsvOptions Columns(const std::string& list, bool header = true) {
    CsvOptions o;
    o.header = header;
    o.columns = SplitColumns(list);
    return o;
}

// Some rules show only in the bytes of a case. A line break inside quotes becomes one space, even
// as CR LF, and so does the last break of a file whose quote never closes. Spaces around an
// unquoted cell go, while those inside quotes stay. A row whose cells are all empty makes no sign,
// quoted or not. The encoding is settled row by row, so a Windows-1252 row may stand above a UTF-8
// one.
TEST(CsvImportTest, RowsBecomeSigns) {
    const struct {
        const char* name;
        std::string csv;
        int lines;
        CsvOptions options;
        Texts signs;
    } cases[] = {
        {"a header row names the columns",
         "Room,Name\n101,Ann\n102,Bo\n",
         2,
         {},
         {{"101", "Ann"}, {"102", "Bo"}}},
        {"quoted commas, doubled quotes",
         "a,b\n\"Smith, J.\",\"say \"\"hi\"\"\"\n",
         2,
         {},
         {{"Smith, J.", "say \"hi\""}}},
        {"line breaks in a quoted cell",
         "a,b\r\n\"Room\r\n101\",\"x\ny\"\r\nlast,row",
         2,
         {},
         {{"Room 101", "x y"}, {"last", "row"}}},
        {"semicolons", "A;B\n1,5;2\n", 2, {}, {{"1,5", "2"}}},
        {"tabs", "A\tB\n1;2\t3, 4\n", 2, {}, {{"1;2", "3, 4"}}},
        {"a delimiter given",
         "A|B\n1|2,3\n",
         2,
         [] {
             // Only the delimiter differs from the default options, and the comma in "2,3" then
             // stays part of the text.
             CsvOptions o;
             o.delimiter = '|';
             return o;
         }(),
         {{"1", "2,3"}}},
        {"no header", "1,2\n3,4\n", 2, NoHeader(), {{"1", "2"}, {"3", "4"}}},
        {"a short row keeps the design's texts",
         "a,b,c\n1\n2,3\n",
         3,
         {},
         {{"1", "d1", "d2"}, {"2", "3", "d2"}}},
        {"empty rows are skipped", "a,b\n\n,\n1,2\n\"\",\n", 2, {}, {{"1", "2"}}},
        {"columns by name, an empty entry keeps the design's text",
         "Room,Floor,Name\n101,1,Ann\n",
         3,
         Columns("Name,,Room"),
         {{"Ann", "d1", "101"}}},
        {"columns by number", "1,2,3\n", 2, Columns("3,1", false), {{"3", "1"}}},
        {"a number past the row's end", "a,b,c\n1,2\n", 2, Columns("a,3"), {{"1", "d1"}}},
        {"names as exports space them, in any case",
         "Room, Name , Dept\n101, Ann ,\" HR \"\n",
         3,
         Columns("name,DEPT,Room"),
         {{"Ann", " HR ", "101"}}},
        {"a byte-order mark", "\xEF\xBB\xBFName\nCaf\xC3\xA9\n", 1, Columns("Name"), {{"Caf\xE9"}}},
        {"Windows-1252 rows",
         "Name\nM\xFCller\nCaf\xC3\xA9\n",
         1,
         {},
         {{"M\xFCller"}, {"Caf\xE9"}}},
        {"unclosed quote ends with the file",
         "a\n\"open, to the end\n",
         1,
         {},
         {{"open, to the end "}}},
    };
    for (const auto& c : cases) {
        const Imported got = Import(c.csv, c.lines, c.options);
        // The report is dereferenced below, so a refused import has to end the test here.
        ASSERT_TRUE(got.report) << c.name << ": " << got.error;
        EXPECT_EQ(got.texts, c.signs) << c.name;
        // The report's own count has to agree with the number of signs that reached the append
        // callback.
        EXPECT_EQ(got.report->signs, static_cast<long>(c.signs.size())) << c.name;
    }
}

TEST(CsvImportTest, WarnsOfWhatARowLost) {
    const std::string longCell(60, 'x');
    const Imported got = Import(std::string("Room,Name,Phone,Mail\n101,Ann\n102,")
                                    .append(longCell)
                                    .append(",5,m\n103,M\xFC\x01\n"),
                                2);
    ASSERT_TRUE(got.report) << got.error;
    // The 60 characters end at 49, and the control byte after M\xFC becomes '?'. The \xFC itself
    // is kept, because that row is read as Windows-1252.
    EXPECT_EQ(got.texts, (Texts{{"101", "Ann"}, {"102", std::string(49, 'x')}, {"103", "M\xFC?"}}));
    // The file name in a warning is the one passed here, not the path that was imported. Rows are
    // counted with the header as row 1, so the row of 103 is row 4.
    EXPECT_EQ(CsvWarning("r.csv", *got.report),
              "1 row of 'r.csv' is not UTF-8 and was read as Windows-1252, the first row 4; "
              "1 cell of 'r.csv' had more than 49 characters and was cut there; "
              "1 character of 'r.csv' cannot be stored in a sign and became '?'; "
              "columns 'Phone', 'Mail' of 'r.csv' fill no text line");

    // The quote opened in Ann's row closes only at the file's end, swallowing Bob's row.
    const Imported unclosed = Import("Room,Name,Dept\r\n101,Ann,\"HR\r\n102,Bob,HR\r\n", 3);
    ASSERT_TRUE(unclosed.report) << unclosed.error;
    EXPECT_EQ(unclosed.report->signs, 1);
    EXPECT_EQ(CsvWarning("u.csv", *unclosed.report),
              "row 2 of 'u.csv' opens a quote that is never closed, so the line after it went "
              "into its cell and made no sign");
    // With the quote opened in the last row there is no later line to lose, so the wording differs
    // from the case above.
    const Imported lastRow = Import("a\n1\n\"open\n", 1);
    ASSERT_TRUE(lastRow.report) << lastRow.error;
    EXPECT_EQ(CsvWarning("l.csv", *lastRow.report),
              "row 3 of 'l.csv' opens a quote that is never closed, so the file ends in its cell");
    const Imported closed = Import("a\n\"x\ny\"\n", 1);
    ASSERT_TRUE(closed.report) << closed.error;
    EXPECT_EQ(CsvWarning("c.csv", *closed.report), "") << "a quoted line break is no warning";

    // Spreadsheets end every row with the empty columns they were given: nothing is lost there.
    const Imported excel = Import("Room;Name;Phone;;\r\n101;Ann;55;;\r\n102;Bo;;;\r\n", 2);
    // Five columns, two text lines: Phone holds 55 and is reported, while the two columns with
    // neither a name nor a value are not.
    ASSERT_TRUE(excel.report) << excel.error;
    EXPECT_EQ(CsvWarning("e.csv", *excel.report), "column 'Phone' of 'e.csv' fills no text line");
    const Imported clean = Import("Room;Name;;\n101;Ann;;\n", 2);
    ASSERT_TRUE(clean.report) << clean.error;
    EXPECT_EQ(CsvWarning("c.csv", *clean.report), "");

    // Without a header the unused columns are named by number, counted from 1.
    const Imported wide = Import("1,2,3\n", 1, NoHeader());
    ASSERT_TRUE(wide.report) << wide.error;
    EXPECT_EQ(CsvWarning("w.csv", *wide.report), "columns 2, 3 of 'w.csv' fill no text line");
}

// Each refusal has to name what the user can correct. With a header, a wrong column is answered
// with the list of names, and without one with the number of columns. "Name" and "name " both
// match "NAME", since case and outer spaces are ignored, so that choice is ambiguous and refused.
// The NUL case passes its length of 7, because a plain literal would end at the NUL.
TEST(CsvImportTest, RefusesWhatMakesNoSign) {
    const struct {
        std::string csv;
        int lines;
        CsvOptions options;
        const char* says;
    } cases[] = {
        {"", 2, {}, "holds no rows"},
        {"\n\n", 2, {}, "holds no rows"},
        {"Room,Name\n", 2, {}, "holds no rows below its column names"},
        {"Room,Desk\n1,2\n", 2, Columns("Name"),
         "has no column named 'Name'; its columns are 1 'Room', 2 'Desk'"},
        {"Room,Desk\n1,2\n", 2, Columns("3,1"),
         "has no column 3: its columns are 1 'Room', 2 'Desk'"},
        {"1,2\n", 2, Columns("1,9", false), "has no column 9: its rows have 2 columns"},
        {"Name,name \n1,2\n", 1, Columns("NAME"), "has several columns named 'NAME'"},
        {"Room\n1\n", 1, Columns("Room,Room"), "2 columns are named for a design of 1 text line"},
        {"a\n1\n", 0, {}, "no text lines"},
        {std::string("a,b\n1,\0", 7), 1, {}, "does not look like a text file"},
    };
    for (const auto& c : cases) {
        const Imported got = Import(c.csv, c.lines, c.options);
        EXPECT_FALSE(got.report) << c.says;
        // Only a part of the message is compared, so the text around it may change freely.
        EXPECT_NE(got.error.find(c.says), std::string::npos) << got.error;
    }
}

TEST(CsvImportTest, FindsTheDelimiterOfTheFirstRows) {
    // As tzdata's zone1970.tab starts: comments with commas above rows of tabs.
    const std::string tab =
        "# tzdb timezone descriptions, for users who do not care about old timestamps\n"
        "# This file is in the public domain.\n"
        "#codes\tcoordinates\tTZ\tcomments\n"
        "AD\t+4230+00131\tEurope/Andorra\n"
        "AE,OM,RE,SC,TF\t+2518+05518\tAsia/Dubai\tCrozet, Scattered Is\n"
        "AF\t+3431+06912\tAsia/Kabul\n";
    // In the first case the first row has two commas and one semicolon, and the semicolons of the
    // second row do not outweigh them. Delimiters inside quotes do not count, a tie between comma
    // and semicolon goes to the comma, and so does a row with neither. In the last case a title
    // with two commas loses to the semicolon rows below it.
    for (const auto& [head, delimiter] :
         {std::pair<std::string, char>{"a,b;c,d\n;;;;", ','},
          {"\"x,y,z\";b;c\n", ';'},
          {"a\tb;c\td", '\t'},
          {"a;b,c", ','},
          {"single", ','},
          {tab, '\t'},
          {"Staff list, March, 2024\nRoom;Name\n101;Ann, Lee\n102;Bo\n", ';'}})
        EXPECT_EQ(FindDelimiter(head), delimiter) << head;
}

// A first row is taken as data when it has a number above numbers, as 301 above 302, or a value
// found again lower in its column, as Sales. HR twice below Dept is no such sign, since the first
// row does not hold it.
TEST(CsvImportTest, GuessesWhetherTheFirstRowNamesTheColumns) {
    const auto rowsOf = [](const std::vector<std::vector<std::string>>& table) {
        std::vector<CsvRow> rows;
        for (const auto& cells : table) {
            CsvRow row;
            for (const std::string& text : cells) row.cells.push_back({text});
            // These rows are built by hand and not read from a file, so the column count is set to
            // match the cells.
            row.columns = static_cast<long>(cells.size());
            rows.push_back(row);
        }
        return rows;
    };
    const struct {
        const char* name;
        std::vector<std::vector<std::string>> rows;
        bool header;
    } cases[] = {
        {"text over numbers", {{"Room", "Name"}, {"101", "Ann"}, {"102", "Bo"}}, true},
        {"a number over numbers", {{"301", "Bo Li", "Sales"}, {"302", "Ann", "HR"}}, false},
        {"a value its column repeats", {{"Bo Li", "Sales"}, {"Ann", "HR"}, {"Cy", "Sales"}}, false},
        {"names that repeat nothing", {{"Name", "Dept"}, {"Ann", "HR"}, {"Cy", "HR"}}, true},
        {"one row", {{"Room"}}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(GuessHeader(rowsOf(c.rows)), c.header) << c.name;
}

TEST(CsvImportTest, RowsAcrossTheReadPiecesStayWhole) {
    // The file is read in pieces of 64 KiB: a quoted line break straddles the first boundary.
    std::string csv = "a;b\n";
    // Counts the filler rows only. The header makes no sign, and the two rows added after the loop
    // account for the + 2 below.
    long rows = 0;
    // Stops at least 8 bytes short of 65532, which leaves room for the long cell: 4 + 4 * 16378 =
    // 65516 bytes.
    while (csv.size() < 65536 - 20) {
        csv += "x;y\n";
        ++rows;
    }
    // 65532 - 65516 = 16 characters, few enough not to be cut. The bytes ;"p then take offsets
    // 65532 to 65534, and the CR lands on 65535, the last of the piece.
    const std::size_t filler = 65532 - csv.size();  // the CR ends the piece, its LF starts the next
    csv += std::string(filler, 'w') + ";\"p\r\nq\";z\r\nlast;row";
    const Imported got = Import(csv, 2);
    ASSERT_TRUE(got.report) << got.error;
    ASSERT_EQ(got.texts.size(), static_cast<std::size_t>(rows + 2));
    // One space between p and q shows that the split CR LF was still taken as a single break. The
    // third cell, z, has no text line to go to.
    EXPECT_EQ(got.texts[static_cast<std::size_t>(rows)],
              (std::vector<std::string>{std::string(filler, 'w'), "p q"}));
    EXPECT_EQ(got.texts.back(), (std::vector<std::string>{"last", "row"}));
}

TEST(CsvImportTest, AVeryWideRowKeepsItsFirstCells) {
    std::string row = "first";
    // The row has kMaxCsvCells + 500 columns in all, with "first" as column 1, so column n holds
    // "c" followed by n - 1.
    for (std::size_t k = 1; k < kMaxCsvCells + 500; ++k) row.append(",c").append(std::to_string(k));
    // Asks for the last cell that is kept, the edge of the limit.
    const Imported got = Import(row + "\n", 1, Columns(std::to_string(kMaxCsvCells), false));
    ASSERT_TRUE(got.report) << got.error;
    EXPECT_EQ(got.texts, (Texts{{std::string("c").append(std::to_string(kMaxCsvCells - 1))}}));
    // One column is used, and those past the limit still count as unused: kMaxCsvCells + 500 - 1.
    EXPECT_EQ(got.report->unusedColumns, static_cast<long>(kMaxCsvCells + 499));
}

}  // namespace
}  // namespace placardo::test
