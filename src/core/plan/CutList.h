// The cuts of an edge-to-edge board told as a person at the saw follows
// them: for each numbered cut, the piece it takes off first, and then where
// to set the fence or stop, measured from an edge of the piece being cut
// (not from the board's corner). No window code.
#pragma once

#include "core/packing/Rect.h"
#include "core/plan/CuttingPlan.h"

#include <wx/string.h>

#include <string>
#include <vector>

namespace kvistborg::plan {

// A rip runs along the longer side of the piece it cuts (with a square
// piece: along its height); a cross-cut runs across it.
enum class CutKind { Rip, CrossCut };

// The edge of the piece being cut that a setting is measured from.
enum class Edge { Left, Right, Top, Bottom };

struct CutStep {
    int number;        // as on the drawing, from 1
    CutKind kind;
    Rect from;         // the piece being cut, board coordinates
    Rect taken;        // the piece the cut takes off, on the fence's side
    Rect rest;         // what is left on the other side of the kerf
    Edge edge;         // the edge of `from` the fence is set from
    int setting;       // mm from that edge to the near side of the kerf
    int length;        // mm of the cut
};

// The cuts of `board` on a sheet of width x height with saw kerf `blade`,
// in the order of their numbers. The piece taken off is the smaller of the
// two a cut leaves (the one on the left or top when they are equal), so
// that the setting is its width across the cut. Empty for a board without
// a cut order.
std::vector<CutStep> FollowCuts(const PlanBoard& board, int width, int height, int blade);

// "rip a 500 mm strip (500 × 2400)" / "cross-cut 458 mm (458 × 500)" and
// "fence 500 mm from the left edge of 1200 × 2400", joined as one line
// starting with the number, in the interface language.
wxString DescribeCut(const CutStep& step);
// Its two halves: "1. rip a 500 mm strip (500 × 2400)" and "fence at ...".
wxString DescribeCutPiece(const CutStep& step);
wxString DescribeCutPosition(const CutStep& step);
// The lines of the cut list of one board, one per cut.
std::vector<wxString> DescribeCuts(const std::vector<CutStep>& steps);

// The glass order as lines: each pane with its thickness, size, count, area
// and price, then a total per thickness and the grand total.
std::vector<wxString> DescribeGlassOrder(const std::vector<PlanPart>& glass, double pricePerSquareMetre);

// Fixed English keys for files: "rip"/"crosscut" and "left", "right", "top",
// "bottom".
std::string CutKindKey(CutKind kind);
std::string EdgeKey(Edge edge);

}  // namespace kvistborg::plan
