// The computing half of the cutting plans: which panels of the vivarium are
// cut from boards and which from glass sheets, and the plans that cut them
// from as few full boards or sheets as possible. No window code: the Boards
// page, printing and the documents draw and list what these functions give.
#pragma once

#include "core/packing/BinSearch.h"
#include "core/packing/Rect.h"

#include <wx/string.h>

#include <chrono>
#include <cstdint>
#include <vector>

class VivData;

// What a panel is, for its name.
enum PartKind : int {
    PART_BOTTOM,
    PART_TOP,
    PART_FRONT,
    PART_BACK,
    PART_LEFTSIDE,
    PART_RIGHTSIDE,
    PART_UPPERBAFFLE,
    PART_LOWERBAFFLE,
    PART_LEFTSIDEBAFFLE,
    PART_RIGHTSIDEBAFFLE
};

// The panel's name in the interface language ("Bottom", "Upper baffle", ...).
wxString GetPartName(PartKind kind);

// A corner of a panel's outline, mm from the corner of its rectangle.
struct PartPoint {
    double x;
    double y;
};

// Both ends of a panel cut at `angle` degrees from square through its
// thickness (a bevel), the same way, so that one face is longer than the
// other; all zero for square ends.
struct EndBevel {
    double angle = 0;  // degrees from square
    double outer = 0;  // mm, the long face
    double inner = 0;  // mm, the short face
};

// One panel to cut, whole millimetres. Its size is always written width x
// height in this order, however the plan turns it.
struct PlanPart {
    PartKind kind;
    int width;
    int height;
    // mm; glass panes are planned on sheets of their own thickness (0 for
    // board panels, which all share the board's thickness).
    double thickness = 0;
    // The true outline inside the width x height rectangle (x along the
    // width), corners in order; empty for a rectangle.
    std::vector<PartPoint> outline = {};
    // How far the panel leans from upright when built, degrees.
    double lean = 0;
    // Its ends bevelled through the thickness.
    EndBevel bevel = {};
    // False for a part of grained wood that must keep its grain along the
    // board's: it is placed with its height along the board's height.
    bool mayTurn = true;
};

// The panels of a construction: those cut from boards and the glass panes.
// Sizes are cut to whole millimetres toward zero; a panel below 1 mm in
// either direction is left out. Panels of a grained wood (pine, oak,
// mahogany) keep their grain: each lies with its height (the second size,
// along which the grain of the part runs) along the board's height, the
// board's length, along which its grain runs; OSB, chipboard, marble and
// glass may be turned. The front panes are glass; every panel is
// glass when the boards are glass or the vivarium is an aquarium, and the
// board list is then empty.
struct PlanParts {
    std::vector<PlanPart> boards;
    std::vector<PlanPart> glass;
};
PlanParts GetPlanParts(const VivData* viv);
// Pine, oak and mahogany boards have a grain; OSB, chipboard, marble, glass
// and a material from a file have none.
bool HasGrain(const VivData* viv);

// The sheet the parts are cut from and how.
struct PlanSettings {
    int width;
    int height;
    int blade;        // saw kerf, mm; 0 for glass
    bool edgeToEdge;  // only layouts cut by straight through-cuts
};

// The default board, and the default glass sheet (scored and snapped: no
// kerf, edge to edge).
PlanSettings DefaultBoardSettings();
PlanSettings DefaultGlassSettings();

// A part on a board: `part` indexes the part list; `rect` is where it lies,
// as placed (width and height exchanged when `turned`).
struct PlacedPart {
    int part;
    Rect rect;
    bool turned;
};

// One through-cut. A horizontal cut runs from (x, y) to the right over
// `length` mm and takes the blade's width below y; a vertical one runs from
// (x, y) downward and takes the blade's width right of x.
struct Cut {
    bool horizontal;
    int x;
    int y;
    int length;
};

struct PlanBoard {
    std::vector<PlacedPart> parts;
    // In the order to cut, when the board can be cut edge to edge; empty
    // otherwise (and for a board that is one whole part).
    std::vector<Cut> cuts;
    bool edgeToEdge;
    // The pieces left over that hold no part (edge-to-edge boards only).
    std::vector<Rect> offcuts;
    // The glass sheet's thickness, mm; 0 for a board.
    double thickness = 0;
};

struct CuttingPlan {
    std::vector<PlanBoard> boards;
    int cutCount;
    int64_t largestOffcut;  // mm², of the edge-to-edge boards
    double utilisation;     // parts' area over the boards' area, 0..1
    double waste;           // m² of the boards not in a part
};

struct PlanResult {
    // Indexes of parts that fit no empty board, upright or (when they
    // may) turned.
    std::vector<int> misfits;
    // Best first (fewest boards, then fewest boards laid out freely, whose
    // cuts are not listed, then fewest cuts, then the largest single
    // offcut), all different. Empty when nothing is to be cut or a part
    // does not fit.
    std::vector<CuttingPlan> plans;
    // The fewest boards the parts' area allows.
    int lowerBound;
    // The first plan uses the fewest boards any plan can (of the layouts
    // the mode allows: with free layouts only the area bound proves it).
    bool provenMinimal;
    // The search ran to its end (false: the best plan found by the time
    // limit is shown).
    bool complete;
};

// True when plan number `plan` (0 the first) of `result` is proven to use
// the fewest boards: the first is proven and this one uses as many.
bool IsProvenMinimal(const PlanResult& result, size_t plan);

// The number of plans offered at most.
constexpr int kMaxPlans = 10;

// Plans for cutting `parts` from sheets as `settings` says, within about
// `limit` of time (a fast set of heuristics always runs to its end).
PlanResult MakePlans(const std::vector<PlanPart>& parts, const PlanSettings& settings,
                     std::chrono::milliseconds limit = std::chrono::milliseconds(20));
// The same until `control`'s deadline, for long part lists on a worker
// thread: the search stops when `control.cancel` is set (the result then
// holds the best plans found so far and is not complete) and tells
// `control.listener` of each better board count. Pure computation.
PlanResult MakePlans(const std::vector<PlanPart>& parts, const PlanSettings& settings,
                     const kvistborg::packing::SearchControl& control);

// One cut applied to the pieces of a board being cut: the piece it runs
// through from end to end is replaced by the two it leaves (a piece of no
// size is left out). `from` is that piece, `first` the part left of or
// above the kerf, `second` the part right of or below it.
struct CutSplit {
    Rect from;
    Rect first;
    Rect second;
};
// False, and the pieces unchanged, when the cut runs through no piece.
bool SplitPiece(std::vector<Rect>& pieces, const Cut& c, int blade, CutSplit& split);

// Replays the cuts of an edge-to-edge board on a sheet of width x height
// with the given blade: returns the pieces the cuts leave, each once.
std::vector<Rect> ReplayCuts(const PlanBoard& board, int width, int height, int blade);

// One line of the glass order: equal panes counted together.
struct GlassOrderLine {
    PartKind kind;
    int width;
    int height;
    int count;
    double area;   // m², all panes of the line
    double price;  // area times the glass price per m²
    double thickness = 0;  // mm
};
// Equal panes of equal thickness counted together, thinnest glass first.
std::vector<GlassOrderLine> GetGlassOrder(const std::vector<PlanPart>& glass, double pricePerSquareMetre);

// The panes of one glass thickness added up.
struct GlassThicknessTotal {
    double thickness;  // mm
    int count;
    double area;   // m²
    double price;
};
// One total per thickness of the order, thinnest first.
std::vector<GlassThicknessTotal> GetGlassTotals(const std::vector<GlassOrderLine>& order);

// The glass thicknesses of `glass`, each once, thinnest first.
std::vector<double> GetGlassThicknesses(const std::vector<PlanPart>& glass);

// Plans for the glass panes: one plan per thickness, each on sheets of that
// thickness, given together as one result. Plan number i holds, for every
// thickness in turn (thinnest first), that thickness's plan number i (its
// last when it has fewer), its sheets marked with the thickness; the part
// indexes are those of `glass`. Proven and complete when every thickness's
// plan is.
PlanResult MakeGlassPlans(const std::vector<PlanPart>& glass, const PlanSettings& settings,
                          std::chrono::milliseconds limit = std::chrono::milliseconds(20));

// The price of the full boards or sheets of a plan; 0 for no plan.
int GetBoardsPrice(const CuttingPlan* plan, int boardprice);
