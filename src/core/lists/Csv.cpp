/*
 * Builds the CSV export from the model's lists. GetCsvRows appends rows in a fixed order: parts,
 * glass panes with their price and one total per thickness, the cut steps of the best board and
 * glass plans, lumber battens with their pieces and offcuts, shopping rows with two summary rows,
 * then the safety, weight and bench checks. Each row fills only the cells its list uses. Every
 * number goes through CsvNumber, so rows hold point-decimal strings. FormatCsv writes the header
 * from kCsvColumns and one line per row, and changes the decimal sign only in number columns. Its
 * cells array must follow the kCsvColumns order.
 */
#include "core/lists/Csv.h"

#include "core/model/VivData.h"
#include "core/plan/CutList.h"
#include "core/plan/CuttingPlan.h"
#include "core/plan/PartShape.h"
#include "core/safety/Safety.h"

#include <wx/string.h>

#include <cmath>
#include <iomanip>
#include <locale>
#include <map>
#include <sstream>

// IsCsvNumberColumn reads these names, so a new number column needs a name ending in _mm, _pct or
// _deg, or one it lists by name.
const char* const kCsvColumns[kCsvColumnCount] = {
    "list",     "item", "count",     "width_mm",    "height_mm",  "length_mm", "thickness_mm", "required_mm", "material",
    "kg", "utilisation_pct", "verdict", "price", "direction", "position_mm", "from_edge", "angle_deg"};

std::string CsvNumber(double value, int decimals)
{
    // Rounds by scaling. For example, 796.004 with 2 decimals becomes round(79600.4) / 100 = 796.
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    // For example, -0.004 rounds to -0.0, which compares equal to 0 and is replaced by a plain 0.
    if (rounded == 0)
        rounded = 0;  // no "-0"
    // The classic locale: a point whatever LC_NUMERIC says.
    std::ostringstream out;
    out.imbue(std::locale::classic());
    // Fixed notation prints exactly `decimals` places, so 796 comes out as "796.00" and the trim
    // below removes the zeros.
    out << std::fixed << std::setprecision(decimals) << rounded;
    std::string text = out.str();
    // Zeros are trimmed only after a point. "796.00" loses both zeros and then the point, "12.50"
    // becomes "12.5", and a whole number printed with 0 decimals, such as "7960", keeps its zero.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

std::string CsvCell(const std::string& text, char separator)
{
    // The separator is part of the set, so a ';' style quotes cells that hold semicolons, and a
    // plain comma cell passes unquoted there.
    if (text.find_first_of(std::string("\"\r\n") + separator) == std::string::npos)
        return text;
    // The whole cell is wrapped in quotes and each quote is doubled, so a"b is written as "a""b".
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

namespace {

// Uses two decimals, CsvNumber's default.
std::string Number(double value)
{
    return CsvNumber(value);
}

// A utilisation (1 at the limit) in per cent, one decimal rounded up so
// that a check over its limit never reads 100.
std::string Percentage(double utilisation)
{
    // This catches NaN, infinity and any value of a million or more, which are written as "inf"
    // rather than as a number.
    if (!(utilisation < 1e6))
        return "inf";
    // For example, 1.00001 gives ceil(1000.01 - 1e-6) / 10 = 100.1, and exactly 1 gives
    // ceil(999.999999) / 10 = 100. The small subtraction keeps an exact tenth from being pushed up
    // to the next one.
    return CsvNumber(std::ceil(utilisation * 1000 - 1e-6) / 10, 1);
}

void AddParts(std::vector<CsvRow>& rows, const char* list, const std::vector<PartRow>& parts)
{
    for (const PartRow& p : parts) {
        CsvRow row;
        row.list = list;
        row.item = p.key;
        row.count = std::to_string(p.count);
        // Battens and bench pieces are written by section and length, with the height cell left
        // empty. Panels are written by width and height, with the length cell left empty.
        if (p.kind == PART_TRUSS || p.kind == PART_BENCH_PIECE) {
            row.width_mm = Number(p.section);
            row.length_mm = Number(p.length);
        } else {
            row.width_mm = Number(p.width);
            row.height_mm = Number(p.height);
        }
        row.thickness_mm = Number(p.thickness);
        row.material = p.materialKey;
        // Battens describe their cut ends. Every other part describes its angles from its outline,
        // lean and bevel.
        row.angle_deg = p.kind == PART_TRUSS ? kvistborg::plan::BattenAngleCell(p.ends)
                                             : kvistborg::plan::AngleCell(p.outline, p.lean, p.bevel);
        rows.push_back(row);
    }
}

// One row per glass thickness: the count of its panes and their price.
void AddGlassTotals(std::vector<CsvRow>& rows, const std::vector<PartRow>& glass, double price)
{
    // The map is keyed by thickness, so the totals come out thinnest first. Only exactly equal
    // thicknesses share a row.
    std::map<double, std::pair<int, double>> totals;  // thickness: panes, m²
    for (const PartRow& p : glass) {
        totals[p.thickness].first += p.count;
        totals[p.thickness].second += p.Area();
    }
    for (const auto& [thickness, total] : totals) {
        CsvRow row;
        row.list = "glass";
        row.item = "total";
        row.count = std::to_string(total.first);
        row.thickness_mm = Number(thickness);
        row.material = "glass";
        // The price is the summed area times the glass price, the same product each pane row gets.
        row.price = Number(total.second * price);
        rows.push_back(row);
    }
}

void AddCutRows(std::vector<CsvRow>& rows, const CuttingPlan& plan, const PlanSettings& sheet, const char* name,
                double thickness, const std::string& material)
{
    // Boards are numbered from 1, giving items such as "board 1 cut 3". The cut number comes from
    // FollowCuts.
    for (size_t b = 0; b < plan.boards.size(); ++b) {
        const PlanBoard& board = plan.boards[b];
        for (const kvistborg::plan::CutStep& step :
             kvistborg::plan::FollowCuts(board, sheet.width, sheet.height, sheet.blade)) {
            CsvRow row;
            row.list = "cuts";
            row.item = std::string(name) + " " + std::to_string(b + 1) + " cut " + std::to_string(step.number);
            row.count = "1";
            row.width_mm = Number(step.taken.width);
            row.height_mm = Number(step.taken.height);
            // The fence setting is written to both length_mm and position_mm.
            row.length_mm = Number(step.setting);
            // A plan board with no thickness of its own takes the one passed in. Glass passes 0.
            row.thickness_mm = Number(board.thickness > 0 ? board.thickness : thickness);
            row.material = material;
            row.direction = kvistborg::plan::CutKindKey(step.kind);
            row.position_mm = Number(step.setting);
            row.from_edge = kvistborg::plan::EdgeKey(step.edge);
            rows.push_back(row);
        }
    }
}

// The cut lists of the best plans: the boards' ("board N cut M") and the
// glass sheets' ("sheet N cut M").
void AddCuts(std::vector<CsvRow>& rows, const VivData* viv, const ListSettings& settings)
{
    const PlanParts parts = GetPlanParts(viv);
    const PlanSettings boards{settings.boardWidth, settings.boardHeight, settings.blade, settings.edgeToEdge};
    // Cut rows are written only when every part fits and at least one plan exists. The first plan
    // is the one used; otherwise that list gets no cut rows.
    if (!parts.boards.empty()) {
        const PlanResult result = MakePlans(parts.boards, boards);
        if (result.misfits.empty() && !result.plans.empty())
            AddCutRows(rows, result.plans.front(), boards, "board", viv->m_thickness, MaterialKey(viv));
    }
    // Glass sheets take their blade and other settings from the defaults, and their size from the
    // model.
    PlanSettings sheets = DefaultGlassSettings();
    sheets.width = viv->m_glasswidth;
    sheets.height = viv->m_glassheight;
    if (!parts.glass.empty()) {
        const PlanResult result = MakeGlassPlans(parts.glass, sheets);
        if (result.misfits.empty() && !result.plans.empty())
            AddCutRows(rows, result.plans.front(), sheets, "sheet", 0, "glass");
    }
}

}  // namespace

std::vector<CsvRow> GetCsvRows(const VivData* viv, const ListSettings& settings)
{
    std::vector<CsvRow> rows;
    AddParts(rows, "parts", GetPartsList(viv));

    const std::vector<PartRow> glass = GetGlassList(viv);
    AddParts(rows, "glass", glass);
    // The glass rows are the last glass.size() rows just appended. i walks those rows while k
    // walks `glass` in step, so each pane row gets that pane's area times the glass price. An
    // empty list skips the loop.
    for (size_t i = rows.size() - glass.size(), k = 0; i < rows.size(); ++i, ++k)
        rows[i].price = Number(glass[k].Area() * viv->m_glass_price);
    AddGlassTotals(rows, glass, viv->m_glass_price);
    AddCuts(rows, viv, settings);

    // The count runs across all groups, so batten names stay unique, for example "batten 1" in one
    // section and "batten 2" in the next.
    int number = 0;
    for (const LumberGroup& g : GetLumberList(viv, settings)) {
        for (const Batten& b : g.battens) {
            const std::string name = "batten " + std::to_string(++number);
            CsvRow batten;
            batten.list = "lumber";
            batten.item = name;
            batten.count = "1";
            batten.width_mm = Number(g.section);
            batten.length_mm = Number(g.stock);
            batten.thickness_mm = Number(g.thickness);
            // Stock in mm divided by 1000 gives metres. For example, 2400 mm at 30 per metre is
            // priced 72.
            batten.price = Number(g.stock / 1000 * g.pricePerMetre);
            rows.push_back(batten);
            for (const BattenPiece& piece : b.pieces) {
                // Piece rows copy the batten row's section and thickness and clear its price, so
                // each stock length is priced once.
                CsvRow row = batten;
                row.item = name + "/" + piece.key;
                row.length_mm = Number(piece.length);
                row.angle_deg = kvistborg::plan::BattenAngleCell(piece.ends);
                row.price.clear();
                rows.push_back(row);
            }
            // Offcut returns 0 when only sawdust remains, so such battens get no offcut row.
            if (b.offcut > 0) {
                CsvRow row = batten;
                row.item = name + "/offcut";
                row.length_mm = Number(b.offcut);
                row.price.clear();
                rows.push_back(row);
            }
        }
        // Pieces that fit no stock length get rows with no batten name and no price.
        for (const BattenPiece& piece : g.unfit) {
            CsvRow row;
            row.list = "lumber";
            row.item = "unfit/" + piece.key;
            row.count = "1";
            row.width_mm = Number(g.section);
            row.length_mm = Number(piece.length);
            row.thickness_mm = Number(g.thickness);
            row.angle_deg = kvistborg::plan::BattenAngleCell(piece.ends);
            rows.push_back(row);
        }
    }

    const ShoppingList shopping = GetShoppingList(viv, settings);
    for (const ShoppingRow& s : shopping.rows) {
        CsvRow row;
        row.list = "shopping";
        row.item = s.key;
        // Quantities can be fractional, such as square metres of glass or metres of rail, so they
        // go through Number rather than to_string.
        row.count = Number(s.quantity);
        // These keys must match the ones GetShoppingList gives its rows.
        if (s.key == "battens") {
            row.width_mm = Number(s.section);
            row.thickness_mm = Number(s.thickness);
            row.length_mm = Number(settings.battenLength);
        } else if (s.key == "boards") {
            row.width_mm = Number(settings.boardWidth);
            row.height_mm = Number(settings.boardHeight);
            row.thickness_mm = Number(viv->m_thickness);
            row.material = MaterialKey(viv);
        }
        row.price = Number(s.Price());
        rows.push_back(row);
    }
    // The two summary rows carry only a price: the sum of the row prices, and the model's cost by
    // area.
    CsvRow total;
    total.list = "shopping";
    total.item = "total";
    total.price = Number(shopping.Total());
    rows.push_back(total);
    CsvRow byArea;
    byArea.list = "shopping";
    byArea.item = "cost_by_area";
    byArea.price = Number(shopping.costByArea);
    rows.push_back(byArea);

    for (const safety::PaneCheck& pane : safety::CheckPanes(viv)) {
        CsvRow row;
        row.list = "safety";
        row.item = pane.key;
        row.count = std::to_string(pane.count);
        row.width_mm = Number(pane.width);
        row.height_mm = Number(pane.height);
        row.thickness_mm = Number(pane.chosen);
        // Rounded up, like the card: 6.001 needed is 6.01, never 6.
        row.required_mm = Number(safety::RoundUp(pane.required));
        row.material = "glass";
        row.utilisation_pct = Percentage(pane.utilisation);
        row.verdict = safety::VerdictKey(pane.verdict);
        rows.push_back(row);
    }
    for (const safety::WeightItem& item : safety::Weigh(viv).Items()) {
        CsvRow row;
        row.list = "weight";
        row.item = item.key;
        row.kg = Number(item.kg);
        rows.push_back(row);
    }
    const safety::BenchReport bench = safety::CheckBench(viv);
    for (const safety::BenchCheck& check : bench.checks) {
        CsvRow row;
        row.list = "bench";
        row.item = check.key;
        // Every bench row repeats the whole bench load.
        row.kg = Number(bench.load);
        // Deflections (and the footprint's overhang) against their limit.
        if (check.value != 0 || check.limit != 0) {
            row.length_mm = Number(check.value);
            row.required_mm = Number(check.limit);
        }
        // A utilisation of 0 or less leaves the cell empty rather than writing "0".
        if (check.utilisation > 0)
            row.utilisation_pct = Percentage(check.utilisation);
        row.verdict = safety::VerdictKey(check.verdict);
        rows.push_back(row);
    }
    return rows;
}

CsvStyle SpreadsheetCsvStyle(language_t language)
{
    // Only SV gets ';' and ','. Every other language gets the plain default.
    return language == SV ? CsvStyle{';', ','} : CsvStyle{};
}

bool IsCsvNumberColumn(const std::string& name)
{
    const auto endsWith = [&name](const std::string& end) {
        return name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
    };
    return name == "count" || name == "price" || name == "kg" || endsWith("_mm") || endsWith("_pct") ||
           endsWith("_deg");
}

std::string FormatCsv(const std::vector<CsvRow>& rows)
{
    return FormatCsv(rows, CsvStyle{});
}

std::string FormatCsv(const std::vector<CsvRow>& rows, const CsvStyle& style)
{
    const std::string separator(1, style.separator);
    // A number's point becomes the style's decimal sign.
    const auto cell = [&style](size_t column, std::string text) {
        // The point is swapped only in number columns, so keys and names in other columns keep any
        // points they contain.
        if (style.decimal != '.' && IsCsvNumberColumn(kCsvColumns[column]))
            for (char& c : text)
                if (c == '.')
                    c = style.decimal;
        // Quoting comes after the swap, so a decimal sign equal to the separator would make the
        // cell quoted.
        return CsvCell(text, style.separator);
    };
    std::string text;
    // Header names are written as they are, without CsvCell.
    for (size_t i = 0; i < kCsvColumnCount; ++i)
        text += (i ? separator : std::string()) + kCsvColumns[i];
    text += "\n";
    for (const CsvRow& r : rows) {
        const std::string* cells[] = {&r.list,      &r.item,         &r.count,    &r.width_mm,
                                      &r.height_mm, &r.length_mm,    &r.thickness_mm, &r.required_mm,
                                      &r.material,  &r.kg,           &r.utilisation_pct,
                                      &r.verdict,   &r.price,        &r.direction, &r.position_mm,
                                      &r.from_edge, &r.angle_deg};
        // This checks only the count of cells. Their order against kCsvColumns has to be kept by
        // hand.
        static_assert(sizeof(cells) / sizeof(cells[0]) == kCsvColumnCount, "a cell per column");
        for (size_t i = 0; i < kCsvColumnCount; ++i)
            text += (i ? separator : std::string()) + cell(i, *cells[i]);
        text += "\n";
    }
    return text;
}
