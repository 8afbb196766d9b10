// Is the vivarium safe to fill, what does it weigh, and does its bench
// carry it: the figures behind the safety block of the reports, the bench
// page's verdict and the exported lists. Keys and verdicts are fixed English
// words whatever the interface language.
#pragma once

#include "core/safety/Glass.h"
#include "core/text/Translate.h"

#include <wx/string.h>

#include <vector>

class Rack;
class VivData;

namespace safety {

// An aquarium always holds water, any other vivarium when the user says so.
bool HoldsWater(const VivData& viv);
// Water depth from the inner bottom to the surface, mm; 0 without water.
// An aquarium is filled to m_fill_below_top under its top edge.
double WaterDepth(const VivData& viv);
// kg per litre: 1.00 fresh, 1.025 sea water.
double WaterDensity(const VivData& viv);

// One water-holding glass pane (or a pair of equal ones).
struct PaneCheck {
    const char* key;   // "front", "back", "left_side", "right_side", "lower_baffle",
                       // "left_side_baffle", "right_side_baffle", "bottom"
    string_t label;    // its name in the interface language
    int count;
    double width;      // horizontal side (the long side of the bottom), mm
    double height;     // vertical side (the short side of the bottom), mm
    double water;      // water height against the pane (for the bottom its depth), mm
    double chosen;     // thickness the vivarium has, mm
    double required;   // thickness the plate method asks for, mm
    double buy;        // next commercial size at least `required`; 0: none up to 19 mm
    double deflection; // at the chosen thickness, mm
    bool bottom;
    bool supported;    // a bottom lying on a mat: it carries no bending
    GlassVerdict verdict;
};
// Every water-holding glass pane, walls first and the bottom last; empty
// when the vivarium holds no water. Boards that are not glass are not
// checked.
std::vector<PaneCheck> CheckPanes(const VivData* viv);
// The worst verdict of the panes (Ok when there are none).
GlassVerdict WorstVerdict(const std::vector<PaneCheck>& panes);

struct WeightItem {
    const char* key;  // "water", "glass", "boards", "trusses", "total"
    double kg;
};

struct Weight {
    double water = 0;
    double glass = 0;
    double boards = 0;
    double trusses = 0;
    double Total() const { return water + glass + boards + trusses; }
    // The five items in the order above, total last.
    std::vector<WeightItem> Items() const;
};
// Water at the fill level, glass at 2.5 kg per m2 and mm, boards and the
// frame's trusses by their material's density.
Weight Weigh(const VivData* viv);

enum class BenchVerdict { Ok, Warn, Error };
// "ok", "warn", "error".
const char* VerdictKey(BenchVerdict verdict);

struct BenchCheck {
    const char* key;  // "footprint", "strut_deflection", "board_deflection", "lengths"
    BenchVerdict verdict;
    double value;     // overhang of the vivarium, or deflection, mm (0 when not computed)
    double limit;     // 0, or span / 300, mm
};

struct BenchReport {
    double load = 0;  // kg: the vivarium's total weight
    std::vector<BenchCheck> checks;  // the four in the order above
    BenchVerdict Overall() const;
    const BenchCheck& Find(const char* key) const;
};
// The bench under the vivarium's whole weight:
//  - footprint: the top is at least the vivarium's width and depth (warn);
//  - strut_deflection: each of the two lengthwise top struts carries half
//    the load, spread along it, as a simply supported beam between two of
//    the three legs of its side: 5 q L^4 / (384 E I) against L / 300 (warn);
//  - board_deflection: the top board between the top struts, one bay as a
//    plate held on four edges under the vivarium's weight over its
//    footprint, against the bay's short side / 300; no board warns;
//  - lengths: every leg and strut has a positive length (error).
// A bench that cannot be built has no deflections (both error).
BenchReport CheckBench(const VivData* viv);
// Why the bench cannot be built, in the interface language; empty when it can.
wxString RackProblemText(const Rack& rack);

// The safety inputs of the model, checked before they are taken.
enum class SafetyInput { FrontGlass, WaterDepth, FillBelowTop, SafetyFactor, OwnDensity, OwnModulus };
// Empty when `value` may be taken for `input` of `viv`, else the reason in
// the interface language.
wxString RefuseSafetyInput(const VivData& viv, SafetyInput input, double value);

}  // namespace safety
