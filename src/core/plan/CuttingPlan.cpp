/*
 * Turns a vivarium's data into the panels cut from boards and the glass panes, and finds layouts
 * that cut them from as few sheets as possible. MakePlans grows every part and the sheet by the
 * blade width, so that each kerf lies inside a grown part. It runs several packers over several
 * part orders and, when needed, a longer search. ToPlan shrinks each layout back to net sizes.
 * Plans that break the edge-to-edge or grain rules are dropped, and the rest are ranked by Better
 * and made unique by PlanKey. MakeGlassPlans runs MakePlans once per glass thickness and joins the
 * results, and SplitPiece and ReplayCuts replay a board's cuts piece by piece.
 */
#include "core/plan/CuttingPlan.h"

#include "core/calc/Calculations.h"
#include "core/model/VivData.h"
#include "core/packing/Guillotine.h"
#include "core/packing/MaxRectsBinPack.h"
#include "core/plan/PartShape.h"
#include "core/text/Translate.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <set>

namespace {

// Adds a panel of width x height mm, cut to whole millimetres, unless it is
// below 1 mm in either direction.
void AddPart(std::vector<PlanPart>& parts, PartKind kind, double width, double height)
{
    // The casts cut toward zero: 599.7 becomes 599, and 0.4 becomes 0, so such a part fails the
    // test below and is dropped.
    const PlanPart part = {kind, static_cast<int>(width), static_cast<int>(height)};
    if (part.width > 0 && part.height > 0)
        parts.push_back(part);
}

void AddPart(std::vector<PlanPart>& parts, PartKind kind, const planesize_t& size)
{
    AddPart(parts, kind, size.x, size.y);
}

// A side of a slanting vivarium lies with its height along the board width.
void AddTurnedPart(std::vector<PlanPart>& parts, PartKind kind, const planesize_t& size)
{
    // The two sizes are passed exchanged, so the part's width is the panel's y size.
    AddPart(parts, kind, size.y, size.x);
}

// Bottom and top come first for every type. A type outside the four cases gets only those two,
// since the switch has no default.
std::vector<PlanPart> BoardPanels(const VivData* viv)
{
    std::vector<PlanPart> parts;
    AddPart(parts, PART_BOTTOM, getBottom(viv));
    AddPart(parts, PART_TOP, getTop(viv));
    switch (viv->m_type) {
    case NORMAL:
        AddPart(parts, PART_BACK, getBack(viv));
        AddPart(parts, PART_LEFTSIDE, getLeftSide(viv));
        AddPart(parts, PART_RIGHTSIDE, getRightSide(viv));
        AddPart(parts, PART_UPPERBAFFLE, getUpperBaffle(viv));
        AddPart(parts, PART_LOWERBAFFLE, getLowerBaffle(viv));
        break;
    case SLANT:
        AddPart(parts, PART_BACK, getBack(viv));
        AddPart(parts, PART_UPPERBAFFLE, getUpperBaffle(viv));
        AddPart(parts, PART_LOWERBAFFLE, getLowerBaffle(viv));
        AddTurnedPart(parts, PART_LEFTSIDE, getLeftSide(viv));
        AddTurnedPart(parts, PART_RIGHTSIDE, getRightSide(viv));
        break;
    case CORNER:
        AddPart(parts, PART_UPPERBAFFLE, getUpperBaffle(viv));
        AddPart(parts, PART_LOWERBAFFLE, getLowerBaffle(viv));
        AddPart(parts, PART_LEFTSIDE, getLeftSide(viv));
        AddPart(parts, PART_RIGHTSIDE, getRightSide(viv));
        AddPart(parts, PART_LEFTSIDEBAFFLE, getLeftSideBaffle(viv));
        AddPart(parts, PART_RIGHTSIDEBAFFLE, getRightSideBaffle(viv));
        break;
    case AQUARIUM:
        AddPart(parts, PART_TOP, getTop(viv));  // the top is made of two halves
        AddPart(parts, PART_FRONT, getFront(viv));
        AddPart(parts, PART_BACK, getBack(viv));
        AddPart(parts, PART_LEFTSIDE, getLeftSide(viv));
        AddPart(parts, PART_RIGHTSIDE, getRightSide(viv));
        break;
    }
    return parts;
}

// The true outline, the lean and the bevelled ends of each part, in the part's own width x
// height (a slanting vivarium's sides lie turned: their height along the
// width), kept within its whole millimetres.
void AddShapes(const VivData* viv, std::vector<PlanPart>& parts)
{
    // Only sides, top and bottom look up their size here; every other kind passes a zero size to
    // PanelOutline.
    for (PlanPart& part : parts) {
        planesize_t size{0, 0};
        switch (part.kind) {
        case PART_LEFTSIDE:
            size = getLeftSide(viv);
            break;
        case PART_RIGHTSIDE:
            size = getRightSide(viv);
            break;
        case PART_TOP:
            size = getTop(viv);
            break;
        case PART_BOTTOM:
            size = getBottom(viv);
            break;
        default:
            break;
        }
        part.outline = kvistborg::plan::PanelOutline(viv, part.kind, size);
        // This must match the parts that BoardPanels added with AddTurnedPart, so the outline is
        // swapped the same way as the part's sizes.
        const bool turned = viv->m_type == SLANT && (part.kind == PART_LEFTSIDE || part.kind == PART_RIGHTSIDE);
        for (PartPoint& p : part.outline) {
            if (turned)
                std::swap(p.x, p.y);
            // The part's sizes were cut to whole millimetres, so a corner at 600.4 on a 600 mm
            // wide part is clamped to 600 to stay inside the rectangle.
            p.x = std::min(p.x, double(part.width));
            p.y = std::min(p.y, double(part.height));
        }
        part.lean = kvistborg::plan::PanelLean(viv, part.kind);
        // The bevel gets the truncated and, for turned sides, already exchanged size.
        part.bevel = kvistborg::plan::PanelBevel(viv, part.kind, planesize_t{double(part.width), double(part.height)});
    }
}

// Returns eight orders of part indexes: the given one, its reverse, and one for each key sorted
// largest first. The sort is stable, so tied parts keep their given order. The keys are computed
// as int64_t so that width times height cannot overflow int.
std::vector<std::vector<int>> PartOrders(const std::vector<GrownPart>& parts)
{
    std::vector<int> given(parts.size());
    std::iota(given.begin(), given.end(), 0);
    std::vector<std::vector<int>> orders = {given, std::vector<int>(given.rbegin(), given.rend())};
    typedef int64_t (*Key)(const GrownPart&);
    const Key keys[] = {
        [](const GrownPart& p) { return int64_t(p.width) * p.height; },
        [](const GrownPart& p) { return int64_t(std::max(p.width, p.height)); },
        [](const GrownPart& p) { return int64_t(std::min(p.width, p.height)); },
        [](const GrownPart& p) { return int64_t(p.width) + p.height; },
        [](const GrownPart& p) { return int64_t(p.width); },
        [](const GrownPart& p) { return int64_t(p.height); },
    };
    for (Key key : keys) {
        std::vector<int> order = given;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(parts[a]) > key(parts[b]); });
        orders.push_back(order);
    }
    return orders;
}

// The free-layout packer, board after board, in grown sizes.
GrownLayout PackFree(const std::vector<GrownPart>& parts, const std::vector<int>& order, int width, int height,
                     FreeRectChoiceHeuristic method)
{
    // Each pass of the loop fills one new board with as many of the remaining parts as the packer
    // places.
    std::vector<RectSize> left;
    for (int index : order)
        left.push_back({parts[index].width, parts[index].height, index, std::string()});
    GrownLayout layout;
    while (!left.empty()) {
        std::vector<bool> waiting(parts.size(), false);
        for (const RectSize& r : left)
            waiting[r.type] = true;
        // A fresh packer is made for each board, so no space carries over from the board before.
        MaxRectsBinPack packer(width, height, 0);
        std::vector<Rect> placed;
        packer.Insert(left, placed, method);
        // Without this break, a part that fits no empty board would keep the loop running forever;
        // such parts stay out of the layout.
        if (placed.empty())
            break;
        // The packer's rectangles carry no part: the parts that left the
        // list are matched to them by size.
        for (const RectSize& r : left)
            waiting[r.type] = false;
        GrownBoard board;
        for (const Rect& r : placed) {
            // Candidates are searched in `order`, and a part matches in either orientation. Of two
            // equal-sized parts the first one still waiting is taken, which changes nothing in the
            // layout.
            for (int index : order) {
                const GrownPart& p = parts[index];
                if (waiting[index] && ((r.width == p.width && r.height == p.height) ||
                                       (r.width == p.height && r.height == p.width))) {
                    waiting[index] = false;
                    board.push_back({index, r.x, r.y, r.width, r.height});
                    break;
                }
            }
        }
        layout.push_back(board);
    }
    return layout;
}

int64_t Area(const Rect& r)
{
    return int64_t(r.width) * r.height;
}

// Layouts are in grown sizes, with the kerf at each part's right and bottom. Subtracting the blade
// gives the net rectangle: with a 3 mm blade, a grown 503 × 2403 at (0, 0) becomes 500 × 2400.
CuttingPlan ToPlan(const GrownLayout& layout, const std::vector<PlanPart>& parts, const PlanSettings& settings)
{
    const int b = settings.blade;
    CuttingPlan plan = {{}, 0, 0, 0, 0};
    int64_t partArea = 0;
    for (const GrownBoard& grown : layout) {
        PlanBoard board;
        for (const GrownPlace& g : grown) {
            const PlanPart& part = parts[g.part];
            const Rect rect = {g.x, g.y, g.width - b, g.height - b, 0};
            // A square is never marked turned. A 500 × 2400 part placed 2400 wide is marked
            // turned.
            const bool turned = part.width != part.height && rect.width != part.width;
            board.parts.push_back({g.part, rect, turned});
            partArea += Area(rect);
        }
        std::vector<GrownCut> cuts;
        std::vector<GrownArea> offcuts;
        // FindCuts works on the grown sheet, so a part flush with the far edge needs no kerf
        // beyond the sheet.
        board.edgeToEdge = FindCuts(grown, settings.width + b, settings.height + b, cuts, offcuts);
        if (board.edgeToEdge) {
            for (const GrownCut& c : cuts) {
                // The grown span includes a kerf at its end. On a 1200 mm sheet with a 3 mm blade,
                // a cut from 0 to 1203 is 1200 mm long, and one at grown position 503 starts its
                // kerf at 500.
                const int length = c.to - b - c.from;
                if (c.horizontal)
                    board.cuts.push_back({true, c.from, c.position - b, length});
                else
                    board.cuts.push_back({false, c.position - b, c.from, length});
            }
            for (const GrownArea& a : offcuts) {
                // Offcuts are shrunk like parts, and those that end with no size are not kept.
                const Rect r = {a.x, a.y, a.width - b, a.height - b, 0};
                if (r.width > 0 && r.height > 0) {
                    board.offcuts.push_back(r);
                    plan.largestOffcut = std::max(plan.largestOffcut, Area(r));
                }
            }
        }
        // Free boards add no cuts and no offcuts, since their cut list stays empty.
        plan.cutCount += static_cast<int>(board.cuts.size());
        plan.boards.push_back(board);
    }
    const double boardArea = double(settings.width) * settings.height * plan.boards.size();
    // The net part area is compared with the nominal sheet area. Waste is in m², since the areas
    // are in mm².
    plan.utilisation = boardArea > 0 ? partArea / boardArea : 0;
    plan.waste = (boardArea - partArea) / 1e6;
    return plan;
}

// Two plans are the same when their boards hold parts of the same sizes at
// the same places, whichever of two equal parts lies where.
std::vector<std::vector<std::array<int, 4>>> PlanKey(const CuttingPlan& plan)
{
    // The rectangles within each board are sorted, and then the boards themselves, so neither
    // board order nor which equal part lies where changes the key.
    std::vector<std::vector<std::array<int, 4>>> key;
    for (const PlanBoard& board : plan.boards) {
        std::vector<std::array<int, 4>> rects;
        for (const PlacedPart& p : board.parts)
            rects.push_back({p.rect.x, p.rect.y, p.rect.width, p.rect.height});
        std::sort(rects.begin(), rects.end());
        key.push_back(rects);
    }
    std::sort(key.begin(), key.end());
    return key;
}

// Boards laid out freely: they have no cut list, so their cuts cannot be
// counted against an edge-to-edge board's.
int FreeBoards(const CuttingPlan& plan)
{
    return static_cast<int>(std::count_if(plan.boards.begin(), plan.boards.end(),
                                          [](const PlanBoard& board) { return !board.edgeToEdge; }));
}

// A strict ordering for stable_sort, so plans that tie on every test keep the order their layouts
// were made in.
bool Better(const CuttingPlan& a, const CuttingPlan& b)
{
    if (a.boards.size() != b.boards.size())
        return a.boards.size() < b.boards.size();
    // Of equal board counts a plan cut edge to edge comes first: a free
    // board's cuts are not listed, and so are not fewer.
    if (FreeBoards(a) != FreeBoards(b))
        return FreeBoards(a) < FreeBoards(b);
    if (a.cutCount != b.cutCount)
        return a.cutCount < b.cutCount;
    return a.largestOffcut > b.largestOffcut;
}

}  // namespace

// The bounds check makes an index past the end false rather than out of range.
bool IsProvenMinimal(const PlanResult& result, size_t plan)
{
    return result.provenMinimal && plan < result.plans.size() &&
           result.plans[plan].boards.size() == result.plans[0].boards.size();
}

wxString GetPartName(PartKind kind)
{
    // Indexed by PartKind, so the entries must stay in the order of the enum's ten values.
    static const string_t keys[] = {T_PART_BOTTOM,     T_PART_TOP,          T_PART_FRONT,
                                    T_PART_BACK,       T_PART_LEFTSIDE,     T_PART_RIGHTSIDE,
                                    T_PART_UPPERBAFFLE, T_PART_LOWERBAFFLE, T_PART_LEFTSIDEBAFFLE,
                                    T_PART_RIGHTSIDEBAFFLE};
    return Translate::String(keys[kind]);
}

bool HasGrain(const VivData* viv)
{
    const surface_t s = viv->m_surface;
    return s == LIGHT_WOOD || s == OAK_WOOD || s == DARK_WOOD;
}

PlanParts GetPlanParts(const VivData* viv)
{
    PlanParts parts;
    parts.boards = BoardPanels(viv);
    // The grain lock is set before the swap below, so it also travels with the parts that move to
    // the glass list.
    if (HasGrain(viv) && !viv->m_turngrain)
        for (PlanPart& part : parts.boards)
            part.mayTurn = false;
    const bool allGlass = viv->m_surface == GLASS || viv->m_type == AQUARIUM;
    if (allGlass) {
        // The glass list is still empty here, so the swap empties the board list.
        parts.glass.swap(parts.boards);
        // Glass walls are as thick as the boards; the front glass has its own.
        for (PlanPart& pane : parts.glass)
            pane.thickness = pane.kind == PART_FRONT ? viv->m_front_glass : viv->m_thickness;
    }
    if (viv->m_type != AQUARIUM) {
        // Two sliding panes in front, one under a slanting front.
        const int panes = viv->m_type == SLANT ? 1 : 2;
        for (int i = 0; i < panes; ++i) {
            AddPart(parts.glass, PART_FRONT, getFront(viv));
            // AddPart drops a front below 1 mm; this test keeps the thickness from being set on
            // another pane in that case.
            if (!parts.glass.empty() && parts.glass.back().kind == PART_FRONT)
                parts.glass.back().thickness = viv->m_front_glass;
        }
    }
    AddShapes(viv, parts.boards);
    AddShapes(viv, parts.glass);
    return parts;
}

PlanSettings DefaultBoardSettings()
{
    // Width 1200, height 2400, a 3 mm kerf, edge to edge, in the field order of PlanSettings.
    return {1200, 2400, 3, true};
}

PlanSettings DefaultGlassSettings()
{
    // No kerf, since the glass is scored and snapped.
    return {2550, 1605, 0, true};
}

PlanResult MakePlans(const std::vector<PlanPart>& parts, const PlanSettings& settings,
                     std::chrono::milliseconds limit)
{
    kvistborg::packing::SearchControl control;
    // Turns the time limit into an absolute deadline for the search.
    control.deadline = std::chrono::steady_clock::now() + limit;
    return MakePlans(parts, settings, control);
}

PlanResult MakePlans(const std::vector<PlanPart>& parts, const PlanSettings& settings,
                     const kvistborg::packing::SearchControl& control)
{
    const auto deadline = control.deadline;
    // In order: no misfits, no plans, bound 0, proven only for an empty list, complete.
    PlanResult result = {{}, {}, 0, parts.empty(), true};
    // A negative blade is treated as 0.
    const int b = std::max(0, settings.blade);
    // The sheet grows by one kerf like every part. Two 598 mm parts grow to 601 + 601 = 1202 and
    // fit within 1203, which leaves 598 + 3 + 598 = 1199 net on a 1200 mm sheet.
    const int width = settings.width + b;
    const int height = settings.height + b;

    std::vector<GrownPart> grown;
    int64_t area = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        // The third field is set when the part may not be turned.
        const GrownPart g = {parts[i].width + b, parts[i].height + b, !parts[i].mayTurn};
        // A sheet of no size makes every part a misfit.
        if (settings.width <= 0 || settings.height <= 0 || !FitsBoard(g, width, height))
            result.misfits.push_back(static_cast<int>(i));
        grown.push_back(g);
        area += int64_t(g.width) * g.height;
    }
    // With any misfit no plan is made, so the result has no plans and is not proven.
    if (parts.empty() || !result.misfits.empty())
        return result;
    const int64_t boardArea = int64_t(width) * height;
    // Rounds up: parts whose grown area is 2.5 boards give a bound of 3.
    result.lowerBound = static_cast<int>((area + boardArea - 1) / boardArea);

    std::vector<GrownLayout> layouts;
    // Each order is packed by all four guillotine fit and split pairs; the free packers are added
    // only when free layouts are allowed.
    for (const std::vector<int>& order : PartOrders(grown)) {
        for (GuillotineFit fit : {FitBestArea, FitBestShortSide})
            for (GuillotineSplit split : {SplitShorterLeftover, SplitLongerLeftover})
                layouts.push_back(PackGuillotine(grown, order, width, height, fit, split));
        if (!settings.edgeToEdge)
            for (int method = RectBestShortSideFit; method <= RectContactPointRule; ++method)
                layouts.push_back(PackFree(grown, order, width, height, FreeRectChoiceHeuristic(method)));
    }
    size_t fewest = SIZE_MAX;
    for (const GrownLayout& layout : layouts)
        fewest = std::min(fewest, layout.size());

    int proven = 0;
    // A heuristic that already reaches the area bound is proven minimal, so no search runs.
    if (fewest <= size_t(result.lowerBound)) {
        proven = result.lowerBound;
    } else if (grown.size() > size_t(GuillotineSearch::kMaxParts)) {
        // Too many parts for the exhaustive search: the search for long
        // lists, whose bound holds for free layouts too.
        const kvistborg::packing::SearchResult search =
            kvistborg::packing::SearchFewestBoards(grown, width, height, control);
        layouts.push_back(search.layout);
        if (search.proven)
            proven = search.lowerBound;
        result.complete = search.proven;
    } else {
        // An exhaustive search over guillotine layouts, run only for short lists. If it does not
        // end by the deadline, its layout is not used and the result is marked incomplete.
        GuillotineSearch search(grown, width, height);
        if (search.Run(deadline)) {
            layouts.push_back(search.Layout());
            // Free layouts could in principle do better than edge-to-edge
            // ones: only the area bound proves those.
            if (settings.edgeToEdge || search.BoardCount() == result.lowerBound)
                proven = search.BoardCount();
        } else {
            result.complete = false;
        }
    }

    std::vector<CuttingPlan> plans;
    for (const GrownLayout& layout : layouts) {
        CuttingPlan plan = ToPlan(layout, parts, settings);
        // Every layout, including the searches', is checked here. A plan is kept only if every
        // board is edge to edge when that is required, and no grain-locked part lies turned.
        bool whole = true;
        for (const PlanBoard& board : plan.boards) {
            whole = whole && (board.edgeToEdge || !settings.edgeToEdge);
            // The free packer turns parts as it likes: not those that keep their grain.
            for (const PlacedPart& placed : board.parts)
                whole = whole && !(placed.turned && !parts[placed.part].mayTurn);
        }
        if (whole)
            plans.push_back(plan);
    }
    // After the stable sort, duplicates by PlanKey keep their best-ranked copy, and at most
    // kMaxPlans plans are kept.
    std::stable_sort(plans.begin(), plans.end(), Better);
    std::set<std::vector<std::vector<std::array<int, 4>>>> seen;
    for (const CuttingPlan& plan : plans) {
        if (!seen.insert(PlanKey(plan)).second)
            continue;
        result.plans.push_back(plan);
        if (result.plans.size() == size_t(kMaxPlans))
            break;
    }
    if (proven == 0 && !result.plans.empty()) {
        // The bound on parts that cannot share a board may prove what the
        // area cannot, for free layouts too.
        const int bound = kvistborg::packing::BoardLowerBound(grown, width, height);
        if (result.plans[0].boards.size() == size_t(bound))
            proven = bound;
    }
    // A proven count counts only when the best plan uses it: a bound of 3 with a best plan of 4
    // boards gives false.
    result.provenMinimal = proven > 0 && !result.plans.empty() && result.plans[0].boards.size() == size_t(proven);
    return result;
}

// Finds the first piece the cut spans exactly from end to end whose extent the kerf band overlaps.
// For a vertical cut at x 500 with a 3 mm blade through {0, 0, 1200, 2400}, first is {0, 0, 500,
// 2400} and second is {503, 0, 697, 2400}.
bool SplitPiece(std::vector<Rect>& pieces, const Cut& c, int blade, CutSplit& split)
{
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Rect p = pieces[i];
        const bool along = c.horizontal ? (p.x == c.x && p.width == c.length && c.y < p.y + p.height &&
                                           c.y + blade > p.y)
                                        : (p.y == c.y && p.height == c.length && c.x < p.x + p.width &&
                                           c.x + blade > p.x);
        if (!along)
            continue;
        // The piece is erased and its halves are appended at the end, so the order of `pieces`
        // changes with every cut.
        pieces.erase(pieces.begin() + i);
        split = {p, p, p};
        if (c.horizontal) {
            // A cut on the piece's top or left edge gives a first half of no size, which is not
            // added back.
            split.first.height = c.y - p.y;
            split.second.y = c.y + blade;
            split.second.height = p.y + p.height - split.second.y;
        } else {
            split.first.width = c.x - p.x;
            split.second.x = c.x + blade;
            split.second.width = p.x + p.width - split.second.x;
        }
        for (const Rect& piece : {split.first, split.second})
            if (piece.width > 0 && piece.height > 0)
                pieces.push_back(piece);
        return true;
    }
    return false;
}

// Starts from the whole nominal sheet. The result of each split is ignored, so a cut that runs
// through no piece changes nothing.
std::vector<Rect> ReplayCuts(const PlanBoard& board, int width, int height, int blade)
{
    std::vector<Rect> pieces = {{0, 0, width, height, 0}};
    CutSplit split;
    for (const Cut& c : board.cuts)
        SplitPiece(pieces, c, blade, split);
    return pieces;
}

// Panes match only when kind, sizes and thickness are all equal, with thickness compared exactly.
std::vector<GlassOrderLine> GetGlassOrder(const std::vector<PlanPart>& glass, double pricePerSquareMetre)
{
    std::vector<GlassOrderLine> lines;
    for (const PlanPart& part : glass) {
        auto same = std::find_if(lines.begin(), lines.end(), [&](const GlassOrderLine& line) {
            return line.kind == part.kind && line.width == part.width && line.height == part.height &&
                   line.thickness == part.thickness;
        });
        if (same == lines.end()) {
            lines.push_back({part.kind, part.width, part.height, 0, 0, 0, part.thickness});
            same = lines.end() - 1;
        }
        same->count += 1;
        same->area += double(part.width) * part.height / 1e6;
        // The price is recomputed from the summed area, so two 1000 × 500 panes give count 2, area
        // 1.0 m² and price 1.0 times the price per m².
        same->price = same->area * pricePerSquareMetre;
    }
    // A stable sort, so lines of one thickness keep the order their first pane had in `glass`.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const GlassOrderLine& a, const GlassOrderLine& b) { return a.thickness < b.thickness; });
    return lines;
}

std::vector<GlassThicknessTotal> GetGlassTotals(const std::vector<GlassOrderLine>& order)
{
    std::vector<GlassThicknessTotal> totals;
    for (const GlassOrderLine& line : order) {
        // Only neighbouring lines of one thickness are added together, so `order` must be grouped
        // by thickness, as GetGlassOrder returns it; the sort after this does not merge repeats.
        if (totals.empty() || totals.back().thickness != line.thickness)
            totals.push_back({line.thickness, 0, 0, 0});
        totals.back().count += line.count;
        totals.back().area += line.area;
        totals.back().price += line.price;
    }
    std::stable_sort(totals.begin(), totals.end(), [](const GlassThicknessTotal& a, const GlassThicknessTotal& b) {
        return a.thickness < b.thickness;
    });
    return totals;
}

std::vector<double> GetGlassThicknesses(const std::vector<PlanPart>& glass)
{
    // The set both removes repeated thicknesses and sorts them ascending.
    std::set<double> thicknesses;
    for (const PlanPart& pane : glass)
        thicknesses.insert(pane.thickness);
    return std::vector<double>(thicknesses.begin(), thicknesses.end());
}

PlanResult MakeGlassPlans(const std::vector<PlanPart>& glass, const PlanSettings& settings,
                          std::chrono::milliseconds limit)
{
    // An empty list goes through MakePlans, which gives no plans and proven minimal.
    if (glass.empty())
        return MakePlans(glass, settings, limit);
    PlanResult merged = {{}, {}, 0, true, true};
    struct Group {
        double thickness;
        std::vector<int> indexes;  // into `glass`
        PlanResult result;
    };
    std::vector<Group> groups;
    for (double thickness : GetGlassThicknesses(glass)) {
        Group group{thickness, {}, {}};
        std::vector<PlanPart> panes;
        for (size_t i = 0; i < glass.size(); ++i)
            if (glass[i].thickness == thickness) {
                group.indexes.push_back(static_cast<int>(i));
                panes.push_back(glass[i]);
            }
        // Each thickness gets the full `limit`, so the whole call can take about `limit` times the
        // number of thicknesses.
        group.result = MakePlans(panes, settings, limit);
        for (int misfit : group.result.misfits)
            merged.misfits.push_back(group.indexes[misfit]);
        merged.lowerBound += group.result.lowerBound;
        merged.provenMinimal = merged.provenMinimal && group.result.provenMinimal;
        merged.complete = merged.complete && group.result.complete;
        groups.push_back(group);
    }
    std::sort(merged.misfits.begin(), merged.misfits.end());
    size_t count = 0;
    for (const Group& group : groups)
        count = std::max(count, group.result.plans.size());
    // A misfit in any thickness leaves the merged result with no plans.
    if (!merged.misfits.empty())
        count = 0;
    for (size_t i = 0; i < count; ++i) {
        CuttingPlan plan = {{}, 0, 0, 0, 0};
        double partArea = 0;
        for (const Group& group : groups) {
            if (group.result.plans.empty())
                continue;
            // Groups with 3 and 1 plans give 3 merged plans; plan 2 takes the first group's plan 2
            // and the second group's plan 0.
            const CuttingPlan& own = group.result.plans[std::min(i, group.result.plans.size() - 1)];
            // Each board is a copy, so remapping part indexes leaves the group's own result
            // unchanged.
            for (PlanBoard board : own.boards) {
                for (PlacedPart& placed : board.parts) {
                    placed.part = group.indexes[placed.part];
                    partArea += double(placed.rect.width) * placed.rect.height;
                }
                board.thickness = group.thickness;
                plan.boards.push_back(board);
            }
            plan.cutCount += own.cutCount;
            plan.largestOffcut = std::max(plan.largestOffcut, own.largestOffcut);
        }
        const double sheetArea = double(settings.width) * settings.height * plan.boards.size();
        // Every sheet is taken to be the size in `settings`, whatever its thickness.
        plan.utilisation = sheetArea > 0 ? partArea / sheetArea : 0;
        plan.waste = (sheetArea - partArea) / 1e6;
        merged.plans.push_back(plan);
    }
    // A merged result with no plans is never proven.
    merged.provenMinimal = merged.provenMinimal && !merged.plans.empty();
    return merged;
}

int GetBoardsPrice(const CuttingPlan* plan, int boardprice)
{
    if (plan == nullptr)
        return 0;
    // The board count times the price, as int.
    return static_cast<int>(plan->boards.size()) * boardprice;
}
