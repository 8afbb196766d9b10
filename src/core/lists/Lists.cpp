/*
 * Derives the lists shown and exported for a model. GetPartsList gathers the panels, front panes,
 * frame battens and bench pieces, and the glass list is the glass part of it. The lumber list
 * groups stick parts by section, thickness and price and packs each group onto stock battens
 * through PackLengths. Board counts come from the cutting plans, and the shopping list prices
 * boards, glass, rail, battens and the bench top. A part that GetPartsList drops for having no
 * size or count is missing from every list built from it. Names come from translated report
 * labels, and material keys from a fixed table.
 */
#include "core/lists/Lists.h"

#include "core/calc/Calculations.h"
#include "core/model/VivData.h"
#include "core/plan/CuttingPlan.h"
#include "core/plan/PartShape.h"
#include "core/text/Format.h"
#include "core/text/Translate.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// A report label as a name: "Left side:      " becomes "Left side".
wxString Name(string_t key)
{
    // Only trailing space is trimmed. For example, "Left side:      " becomes "Left side:", then
    // loses its colon, and is trimmed again for any space left before the colon.
    wxString text = Translate::String(key);
    text.Trim(true);
    if (text.EndsWith(":"))
        text.RemoveLast();
    return text.Trim(true);
}

struct MaterialInfo {
    surface_t surface;
    const char* key;
    string_t name;
};
// Pairs each surface with a fixed English key and a translated name. Lookups scan the table in
// order.
const MaterialInfo kMaterials[] = {
    {OSB, "osb", T_OSB},           {LIGHT_WOOD, "pine", T_PINE},
    {OAK_WOOD, "oak", T_OAK},      {MARBLE, "marble", T_MARBLE},
    {GLASS, "glass", T_DOC_GLASS}, {CHIPBOARD, "chipboard", T_CHIPBOARD},
    {DARK_WOOD, "mahogany", T_MAHOGNY}, {MYOWN, "own", T_MYOWN},
};

const MaterialInfo& Material(surface_t surface)
{
    for (const MaterialInfo& m : kMaterials)
        if (m.surface == surface)
            return m;
    // A surface missing from the table falls back to the first entry, "osb".
    return kMaterials[0];
}

PartRow Panel(const VivData* viv, const char* key, string_t name, int count, planesize_t size)
{
    // Glass boards make every panel PART_GLASS, so the panels go to the glass list and glass plans
    // instead of the board plan.
    const bool glass = viv->m_surface == GLASS;
    return PartRow{key,  Name(name), glass ? PART_GLASS : PART_BOARD, count, size.x, size.y, 0,
                   viv->m_thickness, 0, MaterialKey(viv), MaterialName(viv)};
}

PartRow Truss(const VivData* viv, const char* key, string_t name, int count, double length)
{
    return PartRow{key, Translate::String(name), PART_TRUSS, count, 0, 0, length,
                   viv->m_trussh, viv->m_trussw, "", ""};
}

PartRow BenchPiece(const Rack* rack, const char* key, string_t name, int count, double length)
{
    return PartRow{key, Translate::String(name), PART_BENCH_PIECE, count, 0, 0, length,
                   rack->m_trussh, rack->m_trussw, "", ""};
}

std::vector<PartRow> PanelRows(const VivData* viv)
{
    const type_t t = viv->m_type;
    std::vector<PartRow> rows;
    rows.push_back(Panel(viv, "bottom", T_BOTTOM, 1, getBottom(viv)));
    // An aquarium gets two tops. A corner vivarium has no back, an aquarium has no baffles, and
    // only a corner vivarium has side baffles.
    rows.push_back(Panel(viv, "top", T_TOP, t == AQUARIUM ? 2 : 1, getTop(viv)));
    if (t != CORNER)
        rows.push_back(Panel(viv, "back", T_BACK, 1, getBack(viv)));
    if (t != AQUARIUM) {
        rows.push_back(Panel(viv, "upper_baffle", T_UPPERBAFFLE, 1, getUpperBaffle(viv)));
        rows.push_back(Panel(viv, "lower_baffle", T_LOWERBAFFLE, 1, getLowerBaffle(viv)));
    }
    rows.push_back(Panel(viv, "left_side", T_LEFTSIDE, 1, getLeftSide(viv)));
    rows.push_back(Panel(viv, "right_side", T_RIGHTSIDE, 1, getRightSide(viv)));
    if (t == CORNER) {
        rows.push_back(Panel(viv, "left_side_baffle", T_LEFTSIDEBAFFLE, 1, getLeftSideBaffle(viv)));
        rows.push_back(Panel(viv, "right_side_baffle", T_RIGHTSIDEBAFFLE, 1, getRightSideBaffle(viv)));
    }
    // The front panes are glass whatever the boards are.
    const planesize_t front = getFront(viv);
    // The front count is 1 for slant and aquarium, else 2. Its thickness is m_front_glass,
    // whatever the board thickness is.
    rows.push_back(PartRow{"front", Name(T_FRONT), PART_GLASS, t == SLANT || t == AQUARIUM ? 1 : 2, front.x,
                           front.y, 0, viv->m_front_glass, 0, "glass", Translate::String(T_DOC_GLASS)});
    return rows;
}

// The outline, lean and bevelled ends of the panel rows whose panel is not
// an upright rectangle with square ends, by their key.
void AddShapes(const VivData* viv, std::vector<PartRow>& rows)
{
    // Only these seven keys get an outline, lean and bevel. The back, corner baffles, frame and
    // bench rows keep the values they were built with.
    const struct {
        const char* key;
        PartKind kind;
    } panels[] = {{"bottom", PART_BOTTOM}, {"top", PART_TOP}, {"left_side", PART_LEFTSIDE},
                  {"right_side", PART_RIGHTSIDE}, {"front", PART_FRONT}, {"upper_baffle", PART_UPPERBAFFLE},
                  {"lower_baffle", PART_LOWERBAFFLE}};
    for (PartRow& row : rows)
        for (const auto& panel : panels)
            if (row.key == panel.key) {
                row.outline = kvistborg::plan::PanelOutline(viv, panel.kind, planesize_t{row.width, row.height});
                row.lean = kvistborg::plan::PanelLean(viv, panel.kind);
                row.bevel = kvistborg::plan::PanelBevel(viv, panel.kind, planesize_t{row.width, row.height});
            }
}

std::vector<PartRow> FrameRows(const VivData* viv)
{
    // Without the frame option, no frame rows are produced.
    if (!viv->m_truss)
        return {};
    const int c = getTrussCount(viv);
    switch (viv->m_type) {
    case NORMAL:
        // The cross pieces come twice per truss count for NORMAL, once per count for each of top
        // and bottom on SLANT.
        return {Truss(viv, "frame_lengthwise", T_DOC_FRAME_LENGTHWISE, 4, getXTruss(viv)),
                Truss(viv, "frame_depthwise_long", T_DOC_FRAME_DEPTHWISE_LONG, 4, getLongZTruss(viv)),
                Truss(viv, "frame_cross", T_DOC_FRAME_CROSS, 2 * c, getShortZTruss(viv))};
    case SLANT:
        return {Truss(viv, "frame_lengthwise", T_DOC_FRAME_LENGTHWISE, 4, getXTruss(viv)),
                Truss(viv, "frame_depthwise_top", T_DOC_FRAME_DEPTHWISE_TOP, 2, getLongTopZTruss(viv)),
                Truss(viv, "frame_depthwise_bottom", T_DOC_FRAME_DEPTHWISE_BOTTOM, 2, getLongBottomZTruss(viv)),
                Truss(viv, "frame_cross_top", T_DOC_FRAME_CROSS_TOP, c, getShortTopZTruss(viv)),
                Truss(viv, "frame_cross_bottom", T_DOC_FRAME_CROSS_BOTTOM, c, getShortBottomZTruss(viv))};
    case CORNER:
        return {Truss(viv, "frame_left", T_DOC_FRAME_LEFT, 2, getLeftCornerTruss(viv)),
                Truss(viv, "frame_right", T_DOC_FRAME_RIGHT, 2, getRightCornerTruss(viv)),
                Truss(viv, "frame_side_baffle", T_DOC_FRAME_SIDE_BAFFLE, 4, getShortCornerTruss(viv)),
                Truss(viv, "frame_front", T_DOC_FRAME_FRONT, 2, getFrontCornerTruss(viv)),
                Truss(viv, "frame_middle", T_DOC_FRAME_MIDDLE, 2, getMiddleCornerTruss(viv))};
    // An aquarium, or any other type, has no frame and gets an empty list.
    case AQUARIUM:
        break;
    }
    return {};
}

std::vector<PartRow> BenchRows(const VivData* viv)
{
    const Rack* r = viv->GetRack();
    // A bench without a top has nothing to build.
    if (!(r->m_width > 0 && r->m_depth > 0 && r->m_height > 0))
        return {};
    // The bench has six legs, four lengthwise struts, and four depthwise struts plus one per strut
    // count.
    std::vector<PartRow> rows = {
        BenchPiece(r, "bench_leg", T_DOC_BENCH_LEG, 6, r->GetLegHeight()),
        BenchPiece(r, "bench_lengthwise", T_DOC_BENCH_LENGTHWISE, 4, r->GetLengthStrut()),
        BenchPiece(r, "bench_depthwise", T_DOC_BENCH_DEPTHWISE, 4 + r->GetStrutCount(), r->GetDepthStrut())};
    // A top board of 0 mm is no board.
    if (r->m_boardthickness > 0)
        rows.push_back(PartRow{"bench_top", Translate::String(T_DOC_BENCH_TOP), PART_BENCH_BOARD, 1, r->m_width,
                               r->m_depth, 0, r->m_boardthickness, 0, "", ""});
    return rows;
}

bool HasSize(const PartRow& row)
{
    // Rows with no pieces, and sticks or panels with a zero or negative size, are dropped.
    if (row.count <= 0)
        return false;
    if (row.kind == PART_TRUSS || row.kind == PART_BENCH_PIECE)
        return row.length > 0;
    return row.width > 0 && row.height > 0;
}

}  // namespace

std::string MaterialKey(const VivData* viv)
{
    return Material(viv->m_surface).key;
}

wxString MaterialName(const VivData* viv)
{
    return Translate::String(Material(viv->m_surface).name);
}

std::vector<PartRow> GetPartsList(const VivData* viv)
{
    // Shapes are added to the panels and end cuts to the frame battens before the bench rows join.
    // The HasSize filter runs last, so it sees every row.
    std::vector<PartRow> rows = PanelRows(viv);
    AddShapes(viv, rows);
    std::vector<PartRow> frame = FrameRows(viv);
    for (PartRow& row : frame)
        row.ends = kvistborg::plan::FrameBattenCut(viv, row.key, row.length);
    for (std::vector<PartRow> more : {frame, BenchRows(viv)})
        rows.insert(rows.end(), more.begin(), more.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const PartRow& r) { return !HasSize(r); }),
               rows.end());
    return rows;
}

std::vector<PartRow> GetVivariumParts(const VivData* viv)
{
    // Unlike GetPartsList, this has no bench rows, no shapes or end cuts, and no size filter.
    std::vector<PartRow> rows = PanelRows(viv);
    const std::vector<PartRow> frame = FrameRows(viv);
    rows.insert(rows.end(), frame.begin(), frame.end());
    return rows;
}

std::vector<PartRow> GetGlassList(const VivData* viv)
{
    std::vector<PartRow> rows = GetPartsList(viv);
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const PartRow& r) { return r.kind != PART_GLASS; }),
               rows.end());
    return rows;
}

std::vector<LumberGroup> GetLumberList(const VivData* viv, const ListSettings& settings)
{
    // The pieces of each cross-section and price, one entry per piece.
    struct Pieces {
        LumberGroup group;
        std::vector<BattenPiece> pieces;
    };
    std::vector<Pieces> groups;
    const Rack* rack = viv->GetRack();
    for (const PartRow& row : GetPartsList(viv)) {
        if (row.kind != PART_TRUSS && row.kind != PART_BENCH_PIECE)
            continue;
        // Frame battens use the vivarium's price and bench pieces the rack's. Equal sticks at
        // different prices land in separate groups and are packed apart.
        const double price = row.kind == PART_TRUSS ? viv->m_trussprice : rack->m_trussprice;
        auto same = [&](const Pieces& p) {
            return std::tie(p.group.section, p.group.thickness, p.group.pricePerMetre) ==
                   std::tie(row.section, row.thickness, price);
        };
        auto it = std::find_if(groups.begin(), groups.end(), same);
        if (it == groups.end()) {
            // A new group starts with the list's batten length as its stock. Its battens, unfit
            // pieces and optimal flag are replaced after packing.
            groups.push_back(Pieces{LumberGroup{row.section, row.thickness, price, settings.battenLength, {}, {}, true},
                                    {}});
            it = groups.end() - 1;
        }
        // One entry per piece, so a row of count 4 gives four entries that the packer can place
        // separately.
        for (int i = 0; i < row.count; ++i)
            it->pieces.push_back(BattenPiece{row.key, row.name, row.length, row.ends});
    }

    std::vector<LumberGroup> out;
    for (Pieces& p : groups) {
        // The packing's indexes point into p.pieces, which CutBattens and the unfit loop rely on.
        const LinearPacking packing = PackPieces(p.pieces, settings.battenLength, settings.blade);
        LumberGroup g = p.group;
        g.optimal = packing.optimal;
        g.battens = CutBattens(p.pieces, packing, g.stock, settings.blade);
        for (size_t i : packing.unfit)
            g.unfit.push_back(p.pieces[i]);
        out.push_back(g);
    }
    return out;
}

LinearPacking PackPieces(const std::vector<BattenPiece>& pieces, double stock, double blade)
{
    std::vector<double> lengths;
    for (const BattenPiece& piece : pieces)
        lengths.push_back(piece.length);
    return PackLengths(lengths, stock, blade);
}

std::vector<Batten> CutBattens(const std::vector<BattenPiece>& pieces, const LinearPacking& packing, double stock,
                               double blade)
{
    std::vector<Batten> battens;
    for (const std::vector<size_t>& batten : packing.battens) {
        Batten b{{}, 0};
        double used = 0;
        for (size_t i : batten) {
            b.pieces.push_back(pieces[i]);
            used += pieces[i].length;
        }
        // The blade is charged once per piece. For example, 2400 mm stock cut into two 1000 mm
        // pieces with a 3 mm blade leaves 2400 - 2000 - 6 = 394.
        b.offcut = Offcut(stock, used, batten.size(), blade);
        battens.push_back(b);
    }
    return battens;
}

ListSettings GetListSettings(const VivData& viv)
{
    ListSettings settings;
    settings.boardWidth = viv.m_boardwidth;
    settings.boardHeight = viv.m_boardheight;
    settings.blade = viv.m_blade;
    settings.edgeToEdge = viv.m_edgetoedge;
    settings.boardPrice = viv.m_boardprice;
    settings.battenLength = viv.m_battenlength;
    return settings;
}

int GetWholeBoardCount(const VivData* viv, const ListSettings& settings)
{
    const std::vector<PlanPart> parts = GetPlanParts(viv).boards;
    if (parts.empty())
        return 0;
    const PlanSettings sheet{settings.boardWidth, settings.boardHeight, settings.blade, settings.edgeToEdge};
    const PlanResult result = MakePlans(parts, sheet);
    // Returns -1 when some part fits on no board. GetShoppingList reads that as the boards not
    // fitting.
    if (!result.misfits.empty())
        return -1;
    // The first plan uses the fewest boards found.
    return result.plans.empty() ? 0 : int(result.plans.front().boards.size());
}

double GetWholeBoardPrice(const VivData* viv, const ListSettings& settings)
{
    // A positive whole-board price wins. Otherwise the material price per m² is applied to the
    // board area: 2440 x 1220 mm is 2.9768 m², which at 100 gives 297.68.
    if (settings.boardPrice > 0)
        return settings.boardPrice;
    return viv->m_material_price * settings.boardWidth * settings.boardHeight / 1e6;
}

double GetGlassRailLength(const VivData* viv)
{
    // A corner vivarium uses the upper baffle's height. Others use the width less two board
    // thicknesses, for example 800 - 2 x 12 = 776.
    return viv->m_type == CORNER ? getUpperBaffle(viv).y : viv->m_width + (-2 * viv->m_thickness);
}

double ShoppingList::Total() const
{
    double total = 0;
    for (const ShoppingRow& row : rows)
        total += row.Price();
    return total;
}

ShoppingList GetShoppingList(const VivData* viv, const ListSettings& settings)
{
    ShoppingList list;
    const int boards = GetWholeBoardCount(viv, settings);
    list.boardsFit = boards >= 0;
    // When the boards themselves are glass, there is no board row. The max() keeps the -1 "does
    // not fit" count out of the quantity.
    if (viv->m_surface != GLASS) {
        ShoppingRow row{"boards",
                        wxString::Format(Translate::String(T_DOC_BOARDS_WHOLE), settings.boardWidth,
                                         settings.boardHeight) + ", " + MaterialName(viv),
                        double(std::max(boards, 0)), "", GetWholeBoardPrice(viv, settings)};
        list.rows.push_back(row);
    }
    double glass = 0;
    for (const PartRow& row : GetGlassList(viv))
        glass += row.Area();
    list.rows.push_back(ShoppingRow{"glass", Translate::String(T_DOC_GLASS), glass, wxString::FromUTF8("m\u00B2"),
                                    viv->m_glass_price});
    // The rail length is converted from mm to metres, and a negative length counts as 0.
    list.rows.push_back(ShoppingRow{"glass_rail", Translate::String(T_DOC_GLASS_RAIL),
                                    std::max(0.0, GetGlassRailLength(viv)) / 1000, "m", viv->m_glass_list_price});
    for (const LumberGroup& g : GetLumberList(viv, settings)) {
        ShoppingRow row{"battens",
                        wxString::Format(Translate::String(T_DOC_BATTENS), kvistborg::FormatTrimmed(g.section, 1),
                                         kvistborg::FormatTrimmed(g.thickness, 1), kvistborg::FormatTrimmed(g.stock, 1)),
                        double(g.battens.size()), "", g.stock / 1000 * g.pricePerMetre};
        row.section = g.section;
        row.thickness = g.thickness;
        list.rows.push_back(row);
    }
    const Rack* rack = viv->GetRack();
    // A bench board row appears only when width, depth and board thickness are all positive. Its
    // quantity is the top's area in m².
    if (rack->m_width > 0 && rack->m_depth > 0 && rack->m_boardthickness > 0)
        list.rows.push_back(ShoppingRow{"bench_board", Translate::String(T_DOC_BENCH_TOP),
                                        rack->m_width * rack->m_depth / 1e6, wxString::FromUTF8("m\u00B2"),
                                        rack->m_boardprice});

    // Cost by area comes from the calculation functions rather than from the rows above. The
    // frame's cost is added only when the frame is on and the type is not an aquarium.
    list.costByArea = getTotalCost(viv) + (viv->m_truss && viv->m_type != AQUARIUM ? getTrussCost(viv) : 0) +
                      rack->GetTotalCost();
    return list;
}
