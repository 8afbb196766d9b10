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
    bool openTop;      // a wall whose top edge nothing holds
    double bracedRequired;  // an open-topped wall: what it would need with its top braced
    double utilisation;     // bending stress at the chosen thickness over the allowed one
    GlassVerdict verdict;
};
// A thickness or other length as printed: rounded up to hundredths, so that
// a pane needing a little more than it has never reads as enough.
double RoundUp(double value);
// A utilisation (1 at the limit) as a whole percentage, rounded up.
int Percent(double utilisation);
// Every water-holding glass pane, walls first and the bottom last; empty
// when the vivarium holds no water. Boards that are not glass are not
// checked.
std::vector<PaneCheck> CheckPanes(const VivData* viv);
// The worst verdict of the panes (Ok when there are none).
GlassVerdict WorstVerdict(const std::vector<PaneCheck>& panes);

struct WeightItem {
    const char* key;  // "water", "glass", "boards", "trusses", "substrate", "total"
    double kg;
};

struct Weight {
    double water = 0;
    double glass = 0;
    double boards = 0;
    double trusses = 0;
    double substrate = 0;
    double Total() const { return water + glass + boards + trusses + substrate; }
    // The six items in the order above, total last.
    std::vector<WeightItem> Items() const;
};
// Water at the fill level, glass at 2.5 kg per m2 and mm, boards and the
// frame's trusses by their material's density, and what goes in: the
// substrate and decoration in kg plus a substrate layer of the given depth
// over the inner bottom at its density.
Weight Weigh(const VivData* viv);

enum class BenchVerdict { Ok, Warn, Error };
// "ok", "warn", "error".
const char* VerdictKey(BenchVerdict verdict);

struct BenchCheck {
    const char* key;  // "footprint", "strut_bending", "strut_deflection", "leg_buckling",
                      // "board_bending", "board_deflection", "lengths"
    BenchVerdict verdict;
    double value;     // overhang of the vivarium, or the governing deflection, mm
                      // (0 when not computed)
    double limit;     // 0, or the deflection's limit (span / 300 or / 250), mm
    double utilisation = 0;  // design value over its limit, 1 at the limit;
                             // 0 for a check without one
};

struct BenchReport {
    double load = 0;  // kg: the vivarium's total weight
    std::vector<BenchCheck> checks;  // in the order above
    BenchVerdict Overall() const;
    const BenchCheck& Find(const char* key) const;
    // The check of the highest utilisation (the first one that is not ok
    // when none has a utilisation).
    const BenchCheck& Governing() const;
};
// The bench under the vivarium's whole weight, its timber checked as in
// TimberCheck.h with the model's strength class (over 100 % is an error):
//  - footprint: the top is at least the vivarium's width and depth (warn);
//  - strut_bending: each of the two lengthwise top struts carries half the
//    load, spread along it, over two spans between the three legs of its
//    side, on edge (its width vertical); M = q L^2 / 8 (over the middle leg);
//  - strut_deflection: 5 q L^4 / (384 E I) of one span, instantaneous
//    against L / 300 and with creep against L / 250 (the governing one is
//    value and limit);
//  - leg_buckling: a middle leg carries 5/8 of a strut's load, a pin-ended
//    column over the bench's height;
//  - board_bending, board_deflection: the top board between the top
//    struts, one bay as a plate held on four edges under the vivarium's
//    weight over its footprint (chipboard: f_m,k 12.5 N/mm2, k_mod 0.3,
//    k_def 2.25). Without a board only board_deflection, with no figures:
//    a warning under a water-holding glass bottom that is not on a mat
//    (such a bottom needs full support), else ok;
//  - lengths: every leg and strut has a positive length (error).
// A bench that cannot be built has no figures (all error).
BenchReport CheckBench(const VivData* viv);
// Why the bench cannot be built, in the interface language; empty when it can.
wxString RackProblemText(const Rack& rack);

// The safety inputs of the model, checked before they are taken.
enum class SafetyInput {
    FrontGlass,
    WaterDepth,
    FillBelowTop,
    SafetyFactor,
    OwnDensity,
    OwnModulus,
    SubstrateKg,
    SubstrateDepth,
    SubstrateDensity,
};
// Empty when `value` may be taken for `input` of `viv`, else the reason in
// the interface language.
wxString RefuseSafetyInput(const VivData& viv, SafetyInput input, double value);

}  // namespace safety
