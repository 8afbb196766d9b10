// The CSV's two forms: the plain one (commas, decimal points, RFC 4180
// quoting) and a spreadsheet's Swedish one (semicolons, decimal commas).
#include "core/lists/Csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds a "parts" row with only the item, count, width_mm and price cells set, so every other
// column stays empty and the expected lines below show runs of bare separators.
CsvRow Row(const std::string& item, const std::string& count, const std::string& width, const std::string& price)
{
    CsvRow row;
    row.list = "parts";
    row.item = item;
    row.count = count;
    row.width_mm = width;
    row.price = price;
    return row;
}

// The second line (the first row) of the text.
std::string FirstRow(const std::string& text)
{
    // Skips the header line; with no newline at all, npos + 1 wraps to 0 and the header itself is
    // returned, and with no second newline substr runs to the end of the text.
    const size_t start = text.find('\n') + 1;
    return text.substr(start, text.find('\n', start) - start);
}

TEST(CsvStyle, FormsOfOneRow)
{
    struct Case {
        const char* name;
        CsvStyle style;
        CsvRow row;
        const char* header_start;
        const char* line;
    };
    // In each expected line, width_mm is the fourth cell and price the thirteenth, out of
    // seventeen; only those number cells switch to a decimal comma, while text cells such as
    // "a;b.c" keep their point.
    const Case cases[] = {
        {"plain: commas, points", CsvStyle{}, Row("left_side", "2", "481.5", "12.25"), "list,item,count,",
         "parts,left_side,2,481.5,,,,,,,,,12.25,,,,"},
        {"Swedish: semicolons, decimal commas", SpreadsheetCsvStyle(SV), Row("left_side", "2", "481.5", "12.25"),
         "list;item;count;", "parts;left_side;2;481,5;;;;;;;;;12,25;;;;"},
        // A text cell keeps its point; a cell holding the separator is quoted.
        {"Swedish: a text with a semicolon and a point", SpreadsheetCsvStyle(SV), Row("a;b.c", "1", "3", "0.5"),
         "list;item;", "parts;\"a;b.c\";1;3;;;;;;;;;0,5;;;;"},
        // A comma is no separator in the Swedish form: not quoted.
        {"Swedish: a text with a comma", SpreadsheetCsvStyle(SV), Row("a,b", "1", "", ""), "list;",
         "parts;a,b;1;;;;;;;;;;;;;;"},
        {"plain: a text with a comma and quotes", CsvStyle{}, Row("say \"a,b\"", "1", "", ""), "list,",
         "parts,\"say \"\"a,b\"\"\",1,,,,,,,,,,,,,,"},
        {"English spreadsheet form is the plain form", SpreadsheetCsvStyle(EN), Row("x", "1", "0.25", ""),
         "list,", "parts,x,1,0.25,,,,,,,,,,,,,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = FormatCsv({c.row}, c.style);
        // Only the header's opening cells are compared, enough to show which separator the header
        // uses.
        EXPECT_EQ(text.compare(0, std::string(c.header_start).size(), c.header_start), 0) << text;
        EXPECT_EQ(FirstRow(text), c.line);
    }
}

TEST(CsvStyle, ThePlainFormIsTheDefault)
{
    const std::vector<CsvRow> rows = {Row("left_side", "2", "481.5", "12.25")};
    // Calling FormatCsv without a style must give exactly the text that the plain CsvStyle{}
    // gives.
    EXPECT_EQ(FormatCsv(rows), FormatCsv(rows, CsvStyle{}));
}

TEST(CsvStyle, NumberColumnsByName)
{
    // The column name alone decides whether a cell counts as a number, and so whether the Swedish
    // form rewrites its decimal point.
    for (const char* name : {"count", "width_mm", "utilisation_pct", "kg", "price", "angle_deg"})
        EXPECT_TRUE(IsCsvNumberColumn(name)) << name;
    for (const char* name : {"list", "item", "material", "verdict", "construction"})
        EXPECT_FALSE(IsCsvNumberColumn(name)) << name;
}

TEST(CsvStyle, FilterKeepsTheChosenListsInOrder)
{
    std::vector<CsvRow> rows(4);
    rows[0].list = "parts";
    rows[1].list = "glass";
    rows[2].list = "shopping";
    rows[3].list = "parts";
    rows[3].item = "second";
    // The predicate sees only the list name; the two "parts" rows both pass, and rows[3] is told
    // apart by its item, so the test checks input order is kept.
    const std::vector<CsvRow> kept =
        FilterCsvRows(rows, [](const std::string& list) { return list == "parts" || list == "shopping"; });
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].list, "parts");
    EXPECT_EQ(kept[1].list, "shopping");
    EXPECT_EQ(kept[2].item, "second");
}

}  // namespace
