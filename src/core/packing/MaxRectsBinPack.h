// Packs rectangular parts onto one board of fixed size. The free area is a
// list of maximal free rectangles (they may overlap each other); every part
// goes to the top-left corner of a free rectangle, upright or turned by a
// quarter turn, and the free area left beside it starts one saw cut away.
#pragma once

#include "core/packing/Rect.h"

#include <vector>

enum FreeRectChoiceHeuristic : int32_t {
    RectBestShortSideFit = 1,   // smallest leftover on the shorter side
    RectBestLongSideFit = 2,    // smallest leftover on the longer side
    RectBestAreaFit = 3,        // smallest free rectangle by area
    RectBottomLeftRule = 4,     // lowest bottom edge, then leftmost
    RectContactPointRule = 5    // longest contact with board edges and parts
};

class MaxRectsBinPack {
public:
    MaxRectsBinPack();
    MaxRectsBinPack(int width, int height, int bladethickness);

    // Starts over with an empty board of width x height.
    void Init(int width, int height, int bladethickness);

    // Places parts of `rects` until all are placed or none of the rest fits.
    // Placed parts are removed from `rects`; `dst` receives their rectangles
    // in placement order. Parts that did not fit keep their relative order.
    void Insert(std::vector<RectSize>& rects, std::vector<Rect>& dst, FreeRectChoiceHeuristic method);

    // Where a part of width x height would go, and its two scores (lower is
    // better). A part that fits nowhere gets a zero rectangle and the
    // largest int for both scores.
    Rect ScoreRect(int width, int height, FreeRectChoiceHeuristic method, int& score1, int& score2) const;

    // Commits `node`: splits the free area around it and records it.
    void PlaceRect(const Rect& node, std::vector<Rect>& dst);

    // Fraction of the board covered by placed parts.
    float Occupancy() const;

    Rect FindPositionForNewNodeBottomLeft(int width, int height, int& bestY, int& bestX) const;
    Rect FindPositionForNewNodeBestShortSideFit(int width, int height, int& bestShortSideFit,
                                                int& bestLongSideFit) const;
    Rect FindPositionForNewNodeBestLongSideFit(int width, int height, int& bestShortSideFit,
                                               int& bestLongSideFit) const;
    Rect FindPositionForNewNodeBestAreaFit(int width, int height, int& bestAreaFit,
                                           int& bestShortSideFit) const;
    Rect FindPositionForNewNodeContactPoint(int width, int height, int& bestContactScore) const;

    // Length of the edges of the part at (x, y) that touch the board edges
    // or placed parts (exact adjacency; the blade gap is not bridged).
    int ContactPointScoreNode(int x, int y, int width, int height) const;

    // When `freeNode` overlaps `usedNode` or ends less than a blade's width
    // from it (touching included), appends the free pieces beside
    // `usedNode` (at most one above or below, at most one left or right) to
    // freeRectangles and returns true; the caller then removes `freeNode`.
    bool SplitFreeNode(Rect freeNode, const Rect& usedNode);

    // Removes free rectangles that lie inside another one.
    void PruneFreeList();

    int binWidth;
    int binHeight;
    int m_bladethickness;
    std::vector<Rect> usedRectangles;
    std::vector<Rect> freeRectangles;
};

// Length of the overlap of two intervals; 0 when they are apart.
int CommonIntervalLength(int i1start, int i1end, int i2start, int i2end);

// True when `a` lies within `b`.
bool IsContainedIn(const Rect& a, const Rect& b);
