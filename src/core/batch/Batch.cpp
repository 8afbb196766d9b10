/*
 * Plans a batch of constructions, each with a number of copies. PlanBatch sorts every item's sheet
 * parts into groups with identical sheet settings, repeating each part once per copy and keeping a
 * label beside it. Plan then packs each group both as separate per-construction plans and as one
 * joint search, and keeps whichever needs fewer sheets. PackLumber pools and packs battens the
 * same way. Shopping reads the finished groups and lumber, so it must run last. The CSV functions
 * flatten everything into rows that name their construction.
 */
#include "core/batch/Batch.h"

#include "core/lists/LinearPacking.h"
#include "core/plan/PartShape.h"
#include "core/text/Format.h"
#include "core/text/Translate.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace kvistborg::batch {

namespace {

// The parts one copy of a construction gives to one group.
struct Share {
    // Index into the items vector.
    size_t item;
    // The parts of a single copy; Plan repeats them as many times as the item's count.
    std::vector<PlanPart> parts;
};

// The map key. Parts share a group only when all seven fields are equal, and the thickness is
// compared as an exact double.
struct GroupKey {
    SheetKind kind;
    std::string material;
    double thickness;
    int width, height, blade;
    bool edgeToEdge;
    bool operator<(const GroupKey& o) const
    {
        return std::tie(kind, material, thickness, width, height, blade, edgeToEdge) <
               std::tie(o.kind, o.material, o.thickness, o.width, o.height, o.blade, o.edgeToEdge);
    }
};

// Shares are in item order, matching the order in which PlanBatch appended their copies to
// group.parts; Plan's offset walk relies on that.
struct Gathered {
    SheetGroup group;
    std::vector<Share> shares;
};

// Forwards each improvement of the search to the batch progress with fixed step numbers. A null
// progress pointer just drops the reports.
class Relay : public packing::SearchListener {
public:
    Relay(BatchProgress* progress, int done, int total) : m_progress(progress), m_done(done), m_total(total) {}
    void Improved(const packing::SearchProgress& p) override
    {
        if (m_progress)
            m_progress->Planned(m_done, m_total, p.boards);
    }

private:
    BatchProgress* m_progress;
    int m_done;
    int m_total;
};

// Rebuilds the totals from the boards. Offcut areas are multiplied in int64. Waste is the unused
// area divided by 1e6. For example, 2 boards of 1000 × 500 carrying 750000 of parts give
// utilisation 0.75 and waste 0.25. With no boards, utilisation is 0.
void Recount(CuttingPlan& plan, const std::vector<PlanPart>& parts, const PlanSettings& sheet)
{
    plan.cutCount = 0;
    plan.largestOffcut = 0;
    double partArea = 0;
    for (const PlanBoard& board : plan.boards) {
        plan.cutCount += static_cast<int>(board.cuts.size());
        for (const PlacedPart& p : board.parts)
            partArea += double(parts[p.part].width) * parts[p.part].height;
        for (const Rect& r : board.offcuts)
            plan.largestOffcut = std::max<int64_t>(plan.largestOffcut, int64_t(r.width) * r.height);
    }
    const double boardArea = double(sheet.width) * sheet.height * plan.boards.size();
    plan.utilisation = boardArea > 0 ? partArea / boardArea : 0;
    plan.waste = (boardArea - partArea) / 1e6;
}

// The thickness a glass part is cut in: the front panes have their own.
double GlassThickness(const VivData& m, const PlanPart& part)
{
    return part.kind == PART_FRONT ? m.m_front_glass : m.m_thickness;
}

// First builds the joined plan: each construction is planned alone and its boards repeated once
// per copy, with part indices shifted into group.parts. If any construction has a misfit or no
// plan, the group is marked as not fitting and left without a plan. Otherwise all parts are
// searched together under a deadline. For example, 3 copies at 2 boards each give oneByOne 6: a
// joint result of 5 boards is kept, while 7 falls back to the joined plan.
void Plan(Gathered& g, const std::vector<BatchItem>& items, const BatchControl& control, int done, int total,
          bool& cancelled)
{
    SheetGroup& group = g.group;
    // Each construction alone: copies of one are alike, so one plan each.
    CuttingPlan joined{{}, 0, 0, 0, 0};
    size_t offset = 0;
    for (const Share& share : g.shares) {
        const PlanResult alone = MakePlans(share.parts, group.sheet);
        if (!alone.misfits.empty() || alone.plans.empty()) {
            group.fits = false;
            return;
        }
        const int count = items[share.item].count;
        group.oneByOne += count * static_cast<int>(alone.plans.front().boards.size());
        for (int copy = 0; copy < count; ++copy) {
            // The board is taken by value, so shifting its indices leaves alone's plan untouched
            // for the next copy.
            for (PlanBoard board : alone.plans.front().boards) {
                for (PlacedPart& p : board.parts)
                    p.part += static_cast<int>(offset);
                joined.boards.push_back(board);
            }
            // Each copy moves the offset by one share's part count, which mirrors how PlanBatch
            // pushed the copies.
            offset += share.parts.size();
        }
    }
    Recount(joined, group.parts, group.sheet);

    Relay relay(control.progress, done, total);
    packing::SearchControl search;
    search.deadline = std::chrono::steady_clock::now() + control.perPlan;
    search.cancel = control.cancel;
    search.listener = &relay;
    const PlanResult together = MakePlans(group.parts, group.sheet, search);
    group.complete = together.complete;
    // Cancelling only raises the flag; the interrupted search's result is still compared and can
    // be used.
    if (control.cancel && control.cancel->load())
        cancelled = true;
    // On a tie the joint plan wins.
    if (together.plans.empty() || together.plans.front().boards.size() > joined.boards.size()) {
        group.plan = joined;
        group.usedOneByOne = true;
    } else {
        group.plan = together.plans.front();
    }
}

// The battens of every frame and bench, by cross-section, price and stock
// length, each piece named by its copy.
std::vector<LumberGroup> PackLumber(const std::vector<BatchItem>& items, int& oneByOne)
{
    struct Pool {
        LumberGroup group;
        double blade;
        std::vector<BattenPiece> pieces;
        // The battens of each construction alone, copies concatenated.
        std::vector<Batten> alone;
    };
    std::vector<Pool> pools;
    // A linear search for a pool with the same five values. A new pool starts with optimal set to
    // true and no battens.
    auto poolOf = [&](double section, double thickness, double price, double stock, double blade) -> Pool& {
        for (Pool& p : pools)
            if (std::tie(p.group.section, p.group.thickness, p.group.pricePerMetre, p.group.stock, p.blade) ==
                std::tie(section, thickness, price, stock, blade))
                return p;
        pools.push_back(Pool{LumberGroup{section, thickness, price, stock, {}, {}, true}, blade, {}, {}});
        return pools.back();
    };
    for (const BatchItem& item : items) {
        const ListSettings settings = GetListSettings(item.model);
        std::vector<LumberGroup> single = GetLumberList(&item.model, settings);
        // Every copy gets its own label, so each piece name tells which copy it belongs to.
        for (int copy = 1; copy <= item.count; ++copy) {
            const wxString label = CopyLabel(item.name, copy, item.count);
            for (const LumberGroup& g : single) {
                Pool& pool = poolOf(g.section, g.thickness, g.pricePerMetre, g.stock, settings.blade);
                // The batten is copied and its pieces renamed in place, so the copy stored in
                // alone carries the labelled names too.
                for (Batten b : g.battens) {
                    for (BattenPiece& piece : b.pieces) {
                        piece.name = label + wxString::FromUTF8(" \u00B7 ") + piece.name;
                        pool.pieces.push_back(piece);
                    }
                    pool.alone.push_back(b);
                }
                for (BattenPiece piece : g.unfit) {
                    piece.name = label + wxString::FromUTF8(" \u00B7 ") + piece.name;
                    pool.group.unfit.push_back(piece);
                }
            }
        }
    }
    std::vector<LumberGroup> out;
    oneByOne = 0;
    for (Pool& pool : pools) {
        // oneByOne counts the battens needed if every construction were cut from its own list.
        oneByOne += static_cast<int>(pool.alone.size());
        const LinearPacking packing = PackPieces(pool.pieces, pool.group.stock, pool.blade);
        LumberGroup g = pool.group;
        // Same rule as for sheets: if packing needs more battens than the separate lists, those
        // lists are kept and the group is marked not optimal.
        if (packing.battens.size() > pool.alone.size()) {
            g.battens = pool.alone;
            g.optimal = false;
        } else {
            g.optimal = packing.optimal;
            g.battens = CutBattens(pool.pieces, packing, g.stock, pool.blade);
        }
        out.push_back(g);
    }
    return out;
}

// Adds `quantity` at `price` each to the row of `key` and name, creating it.
void AddTo(ShoppingList& list, const std::string& key, const wxString& name, const wxString& unit, double quantity,
           double price)
{
    // Zero or negative amounts create no row, for example a construction without glass rail.
    if (quantity <= 0)
        return;
    for (ShoppingRow& row : list.rows) {
        if (row.key == key && row.name == name) {
            // The merged cost is spread back over the new quantity, so unitPrice becomes a
            // weighted average and the total cost is kept.
            const double cost = row.Price() + quantity * price;
            row.quantity += quantity;
            row.unitPrice = row.quantity > 0 ? cost / row.quantity : 0;
            return;
        }
    }
    // Rows merge only when both the key and the name match.
    list.rows.push_back(ShoppingRow{key, name, quantity, unit, price});
}

// Board rows are not merged: there is one per board group. Glass, glass rail and bench tops are
// summed over the items with counts applied. Each batten row is priced per stock length, so 2400
// at 3.5 per metre gives 8.4.
ShoppingList Shopping(const std::vector<BatchItem>& items, const BatchPlan& plan)
{
    ShoppingList list;
    const wxString m2 = wxString::FromUTF8("m\u00B2");
    for (const SheetGroup& g : plan.groups) {
        if (g.kind != SheetKind::Board)
            continue;
        // A single board group that does not fit marks the whole list.
        list.boardsFit = list.boardsFit && g.fits;
        list.rows.push_back(ShoppingRow{"boards", g.Title(), double(g.Sheets()), "", g.sheetPrice});
    }
    for (const BatchItem& item : items) {
        const VivData& m = item.model;
        double glass = 0;
        for (const PartRow& row : GetGlassList(&m))
            glass += row.Area();
        AddTo(list, "glass", Translate::String(T_DOC_GLASS), m2, glass * item.count, m.m_glass_price);
        AddTo(list, "glass_rail", Translate::String(T_DOC_GLASS_RAIL), "m",
              std::max(0.0, GetGlassRailLength(&m)) / 1000 * item.count, m.m_glass_list_price);
        const Rack* rack = m.GetRack();
        // The bench top is added only when its width, depth and thickness are all positive.
        if (rack->m_width > 0 && rack->m_depth > 0 && rack->m_boardthickness > 0)
            AddTo(list, "bench_board", Translate::String(T_DOC_BENCH_TOP), m2,
                  rack->m_width * rack->m_depth / 1e6 * item.count, rack->m_boardprice);
        list.costByArea += GetShoppingList(&m, GetListSettings(m)).costByArea * item.count;
    }
    for (const LumberGroup& g : plan.lumber) {
        ShoppingRow row{"battens",
                        wxString::Format(Translate::String(T_DOC_BATTENS), FormatTrimmed(g.section, 1),
                                         FormatTrimmed(g.thickness, 1), FormatTrimmed(g.stock, 1)),
                        double(g.battens.size()), "", g.stock / 1000 * g.pricePerMetre};
        row.section = g.section;
        row.thickness = g.thickness;
        list.rows.push_back(row);
    }
    return list;
}

// The copy a label names: "Gecko 2/6" of "Gecko 2/6 · Left side".
std::string Owner(const wxString& label)
{
    // wxString::BeforeLast returns an empty string when the separator is missing, so such a label
    // has no owner.
    return label.BeforeLast(wxUniChar(0x00B7)).Trim().utf8_string();
}

}  // namespace

wxString SheetGroup::Title() const
{
    return wxString::Format("%s %s mm, %d x %d", material, FormatTrimmed(thickness, 1), sheet.width, sheet.height);
}

int BatchPlan::Boards(SheetKind kind) const
{
    int n = 0;
    for (const SheetGroup& g : groups)
        if (g.kind == kind)
            n += g.Sheets();
    return n;
}

int BatchPlan::BoardsOneByOne(SheetKind kind) const
{
    int n = 0;
    for (const SheetGroup& g : groups)
        if (g.kind == kind)
            n += g.oneByOne;
    return n;
}

int BatchPlan::Battens() const
{
    int n = 0;
    for (const LumberGroup& g : lumber)
        n += static_cast<int>(g.battens.size());
    return n;
}

// A single copy keeps the plain name. Copy 2 of 6 of "Gecko" becomes "Gecko 2/6".
wxString CopyLabel(const wxString& name, int copy, int count)
{
    return count > 1 ? wxString::Format("%s %d/%d", name, copy, count) : name;
}

BatchPlan PlanBatch(const std::vector<BatchItem>& items, const BatchControl& control)
{
    std::map<GroupKey, Gathered> gathered;
    for (size_t i = 0; i < items.size(); ++i) {
        const VivData& m = items[i].model;
        // Items with a count below one add no parts and no shares.
        if (items[i].count < 1)
            continue;
        const PlanParts parts = GetPlanParts(&m);
        const ListSettings s = GetListSettings(m);
        std::map<GroupKey, std::vector<PlanPart>> mine;
        // Board parts are keyed by the model's material and list settings. Glass uses blade 0, and
        // each glass part gets its own thickness, so front panes can form a separate group.
        for (const PlanPart& p : parts.boards)
            mine[{SheetKind::Board, MaterialKey(&m), m.m_thickness, s.boardWidth, s.boardHeight, s.blade,
                  s.edgeToEdge}]
                .push_back(p);
        for (const PlanPart& p : parts.glass)
            mine[{SheetKind::Glass, "glass", GlassThickness(m, p), m.m_glasswidth, m.m_glassheight, 0, true}]
                .push_back(p);
        for (auto& [key, list] : mine) {
            Gathered& g = gathered[key];
            // The first construction to reach a key sets the group's name, sheet and price; later
            // constructions joining the same key reuse them.
            if (g.shares.empty()) {
                g.group.kind = key.kind;
                g.group.materialKey = key.material;
                g.group.material =
                    key.kind == SheetKind::Board ? MaterialName(&m) : Translate::String(T_DOC_GLASS);
                g.group.thickness = key.thickness;
                g.group.sheet = PlanSettings{key.width, key.height, key.blade, key.edgeToEdge};
                g.group.sheetPrice = key.kind == SheetKind::Board ? GetWholeBoardPrice(&m, s) : 0;
            }
            // Parts and labels are pushed in step, so labels[k] always names parts[k].
            for (int copy = 1; copy <= items[i].count; ++copy)
                for (const PlanPart& p : list) {
                    g.group.parts.push_back(p);
                    g.group.labels.push_back(CopyLabel(items[i].name, copy, items[i].count) +
                                             wxString::FromUTF8(" \u00B7 ") + GetPartName(p.kind));
                }
            g.shares.push_back({i, list});
        }
    }

    BatchPlan plan;
    // The extra step covers lumber and shopping. Progress shows the finished count before each
    // group and total out of total at the end.
    const int total = static_cast<int>(gathered.size()) + 1;
    int done = 0;
    for (auto& [key, g] : gathered) {
        if (control.progress)
            control.progress->Planned(done, total, 0);
        // The same cancelled flag is shared by every group, and any of them can set it.
        Plan(g, items, control, done, total, plan.cancelled);
        plan.groups.push_back(std::move(g.group));
        ++done;
    }
    plan.lumber = PackLumber(items, plan.battensOneByOne);
    // Runs after the groups and lumber are filled, because Shopping reads both from the plan.
    plan.shopping = Shopping(items, plan);
    if (control.progress)
        control.progress->Planned(total, total, 0);
    return plan;
}

wxString SavingLine(const BatchPlan& plan)
{
    // A difference of zero or less reports as many boards.
    const int boards = plan.BoardsOneByOne(SheetKind::Board) - plan.Boards(SheetKind::Board);
    wxString line = boards == 1  ? Translate::String(T_BATCH_ONE_BOARD_FEWER)
                    : boards > 1 ? wxString::Format(Translate::String(T_BATCH_BOARDS_FEWER), boards)
                                 : Translate::String(T_BATCH_AS_MANY_BOARDS);
    const int sheets = plan.BoardsOneByOne(SheetKind::Glass) - plan.Boards(SheetKind::Glass);
    if (sheets > 0)
        line += "; " + wxString::Format(Translate::String(T_BATCH_SHEETS_FEWER), sheets);
    const int battens = plan.battensOneByOne - plan.Battens();
    if (battens > 0)
        line += "; " + wxString::Format(Translate::String(T_BATCH_BATTENS_FEWER), battens);
    return line;
}

// Rows come in this order: each item's own lists with counts multiplied, then one plan row per
// placed part, then battens each followed by its pieces, then shopping rows and a final total.
std::vector<BatchCsvRow> GetBatchCsvRows(const std::vector<BatchItem>& items, const BatchPlan& plan)
{
    std::vector<BatchCsvRow> rows;
    for (const BatchItem& item : items) {
        const std::string name = item.name.utf8_string();
        for (CsvRow row : GetCsvRows(&item.model, GetListSettings(item.model))) {
            // The batch has its own lumber and shopping lists.
            if (row.list == "lumber" || row.list == "shopping")
                continue;
            if ((row.list == "parts" || row.list == "glass") && !row.count.empty()) {
                // Counts and prices are parsed with std::stoi and std::stod, which throw on text
                // that is not a number.
                row.count = std::to_string(std::stoi(row.count) * item.count);
                if (!row.price.empty())
                    row.price = CsvNumber(std::stod(row.price) * item.count);
            }
            rows.push_back({row, name});
        }
    }
    for (const SheetGroup& g : plan.groups) {
        for (size_t b = 0; b < g.plan.boards.size(); ++b) {
            for (const PlacedPart& p : g.plan.boards[b].parts) {
                CsvRow row;
                row.list = "plan";
                // Boards are numbered from 1 within their group and followed by the material key,
                // for example "board 2/" plus the key.
                row.item = (g.kind == SheetKind::Board ? "board " : "sheet ") + std::to_string(b + 1) + "/" +
                           std::string(g.materialKey);
                row.count = "1";
                row.width_mm = CsvNumber(g.parts[p.part].width);
                row.height_mm = CsvNumber(g.parts[p.part].height);
                row.thickness_mm = CsvNumber(g.thickness);
                row.material = g.materialKey;
                const PlanPart& part = g.parts[p.part];
                row.angle_deg = kvistborg::plan::AngleCell(part.outline, part.lean, part.bevel);
                rows.push_back({row, Owner(g.labels[p.part])});
            }
        }
    }
    int number = 0;
    for (const LumberGroup& g : plan.lumber) {
        for (const Batten& b : g.battens) {
            CsvRow row;
            row.list = "lumber";
            // Numbering runs on across all lumber groups.
            row.item = "batten " + std::to_string(++number);
            row.count = "1";
            row.width_mm = CsvNumber(g.section);
            row.length_mm = CsvNumber(g.stock);
            row.thickness_mm = CsvNumber(g.thickness);
            row.price = CsvNumber(g.stock / 1000 * g.pricePerMetre);
            rows.push_back({row, ""});
            for (const BattenPiece& piece : b.pieces) {
                CsvRow part = row;
                part.item = row.item + "/" + piece.key;
                part.length_mm = CsvNumber(piece.length);
                part.angle_deg = kvistborg::plan::BattenAngleCell(piece.ends);
                // Piece rows carry no price, so each batten's price appears only once.
                part.price.clear();
                rows.push_back({part, Owner(piece.name)});
            }
        }
    }
    std::vector<const SheetGroup*> boards;
    for (const SheetGroup& g : plan.groups)
        if (g.kind == SheetKind::Board)
            boards.push_back(&g);
    size_t board = 0;
    for (const ShoppingRow& s : plan.shopping.rows) {
        CsvRow row;
        row.list = "shopping";
        row.item = s.key;
        row.count = CsvNumber(s.quantity);
        if (s.key == "battens") {
            row.width_mm = CsvNumber(s.section);
            row.thickness_mm = CsvNumber(s.thickness);
        } else if (s.key == "boards" && board < boards.size()) {
            const SheetGroup& g = *boards[board++];
            row.width_mm = CsvNumber(g.sheet.width);
            row.height_mm = CsvNumber(g.sheet.height);
            row.thickness_mm = CsvNumber(g.thickness);
            row.material = g.materialKey;
        }
        row.price = CsvNumber(s.Price());
        rows.push_back({row, ""});
    }
    CsvRow total;
    total.list = "shopping";
    total.item = "total";
    total.price = CsvNumber(plan.shopping.Total());
    rows.push_back({total, ""});
    return rows;
}

std::string FormatBatchCsv(const std::vector<BatchCsvRow>& rows)
{
    return FormatBatchCsv(rows, CsvStyle{});
}

// FormatCsv with no rows gives only the header line. Each single-row call repeats that header, so
// cutting it off by length leaves just the row. Both calls must use the same style for the cut to
// line up.
std::string FormatBatchCsv(const std::vector<BatchCsvRow>& rows, const CsvStyle& style)
{
    // Each line as the lists' CSV writes it, the construction appended, so
    // the columns before it stay whatever they are.
    const std::string header = FormatCsv({}, style);
    std::string text = header.substr(0, header.size() - 1) + style.separator + "construction\n";
    for (const BatchCsvRow& r : rows) {
        std::string line = FormatCsv({r.row}, style).substr(header.size());
        line.pop_back();
        text += line + style.separator + CsvCell(r.construction, style.separator) + "\n";
    }
    return text;
}

std::vector<BatchCsvRow> FilterBatchCsvRows(const std::vector<BatchCsvRow>& rows, const DocumentContents& contents)
{
    std::vector<BatchCsvRow> kept;
    for (const BatchCsvRow& r : rows) {
        // rfind with position 0 is a prefix test; glass plan rows start with "sheet ".
        const bool sheet = r.row.item.rfind("sheet ", 0) == 0;
        const bool keep = r.row.list == "plan" ? contents.Has(sheet ? DocumentPart::Glass : DocumentPart::Cuts)
                                               : contents.HasCsvList(r.row.list);
        if (keep)
            kept.push_back(r);
    }
    return kept;
}

}  // namespace kvistborg::batch
