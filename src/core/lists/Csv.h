// The lists as one CSV text for spreadsheets and scripts: UTF-8, a header
// row, point decimals whatever the locale, and a `list` column with a fixed
// English key (parts, glass, cuts, lumber, shopping, safety, weight, bench)
// whatever the interface language. Items, materials and verdicts are fixed
// English keys too.
#pragma once

#include "core/lists/Lists.h"
#include "core/text/Translate.h"

#include <string>
#include <vector>

// The columns, in order.
constexpr size_t kCsvColumnCount = 17;
extern const char* const kCsvColumns[kCsvColumnCount];

// One row; empty cells where a column does not apply.
struct CsvRow {
    std::string list;
    std::string item;
    std::string count;
    std::string width_mm;
    std::string height_mm;
    std::string length_mm;
    std::string thickness_mm;
    std::string required_mm;
    std::string material;
    std::string kg;
    std::string utilisation_pct;  // safety and bench rows: design value over its limit, %
    std::string verdict;
    std::string price;
    // Cut lists: "rip" or "crosscut", the fence setting and the edge of the
    // piece being cut it is measured from.
    std::string direction;
    std::string position_mm;
    std::string from_edge;
    // Parts that are not rectangles: their angles, ";" between them.
    std::string angle_deg;
};

// A number with up to `decimals` decimals, trailing zeros dropped, a point
// as the decimal sign.
std::string CsvNumber(double value, int decimals = 2);
// A cell quoted when it holds the separator, a quote or a line break.
std::string CsvCell(const std::string& text, char separator = ',');

// How cells are separated and decimals written. The plain form, the
// default, is RFC 4180 with a decimal point; a spreadsheet set to Swedish
// reads semicolons and decimal commas.
struct CsvStyle {
    char separator = ',';
    char decimal = '.';
};
// The spreadsheet form of `language`: Swedish ";" and ",", English the
// plain form.
CsvStyle SpreadsheetCsvStyle(language_t language);
// A column of numbers: count, price, kg and the *_mm, *_pct, *_deg ones.
bool IsCsvNumberColumn(const std::string& name);

// The rows of every list of the model.
std::vector<CsvRow> GetCsvRows(const VivData* viv, const ListSettings& settings);
// The whole text: the header row, then one line per row, "\n" line ends.
std::string FormatCsv(const std::vector<CsvRow>& rows);
// The same in `style`: its separator between cells, its decimal sign in the
// number columns.
std::string FormatCsv(const std::vector<CsvRow>& rows, const CsvStyle& style);
// The rows whose list is in `keep` (by the list's name).
template <typename Keep>
std::vector<CsvRow> FilterCsvRows(const std::vector<CsvRow>& rows, Keep keep)
{
    std::vector<CsvRow> kept;
    for (const CsvRow& row : rows)
        if (keep(row.list))
            kept.push_back(row);
    return kept;
}
