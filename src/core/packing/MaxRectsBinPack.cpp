/*
 * Implements a maximal-rectangles packer for a single board. Insert asks ScoreRect about every
 * waiting part and commits the best one through PlaceRect, stopping when nothing fits. Each
 * FindPositionForNewNode method scans the free list through ScanFreeRects with its own scoring
 * lambda and keeps the best score in its out-parameters. PlaceRect splits every free rectangle
 * that the new part, widened by a blade, reaches. It then prunes rectangles held inside others, so
 * freeRectangles stays a list of maximal, possibly overlapping areas. Init must run before
 * packing, because it seeds the single board-sized free rectangle.
 */
#include "core/packing/MaxRectsBinPack.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// Leftovers of a part of pw x ph in the free rectangle f: the smaller and
// the larger of the horizontal and vertical remainder.
void SideLeftovers(const Rect& f, int pw, int ph, int& shortSide, int& longSide)
{
    // Callers only pass parts that fit f, so both differences are already non-negative. Example:
    // free 1000 x 500, part 300 x 200 gives 700 and 300, so shortSide is 300 and longSide is 700.
    int leftoverHoriz = std::abs(f.width - pw);
    int leftoverVert = std::abs(f.height - ph);
    shortSide = std::min(leftoverHoriz, leftoverVert);
    longSide = std::max(leftoverHoriz, leftoverVert);
}

// Calls try(f, pw, ph) for every free rectangle in list order, upright first
// and then turned, wherever the part fits; returns the last accepted place.
template <typename Try>
Rect ScanFreeRects(const std::vector<Rect>& freeRects, int width, int height, Try tryPlace)
{
    // A zero-height result is how ScoreRect tells that no free rectangle took the part.
    Rect best = {0, 0, 0, 0, 0};
    for (const Rect& f : freeRects) {
        // tryPlace compares against the caller's best and updates it when better. The turned test
        // on the same rectangle can still override the upright one, and a square part is tried
        // twice.
        if (f.width >= width && f.height >= height && tryPlace(f, width, height))
            best = {f.x, f.y, width, height, 0};
        if (f.width >= height && f.height >= width && tryPlace(f, height, width))
            best = {f.x, f.y, height, width, 0};
    }
    return best;
}

}  // namespace

// With no free rectangles until Init runs, every part scores as not fitting.
MaxRectsBinPack::MaxRectsBinPack() : binWidth(0), binHeight(0), m_bladethickness(0) {}

MaxRectsBinPack::MaxRectsBinPack(int width, int height, int bladethickness)
{
    Init(width, height, bladethickness);
}

void MaxRectsBinPack::Init(int width, int height, int bladethickness)
{
    binWidth = width;
    binHeight = height;
    m_bladethickness = bladethickness;
    usedRectangles.clear();
    freeRectangles.clear();
    // The whole board is one free rectangle at the start; the blade gap is applied only when
    // splitting around placed parts.
    freeRectangles.push_back({0, 0, width, height, 0});
}

void MaxRectsBinPack::Insert(std::vector<RectSize>& rects, std::vector<Rect>& dst,
                             FreeRectChoiceHeuristic method)
{
    dst.clear();
    while (!rects.empty()) {
        // Each round rescores every waiting part against the current free list and places only the
        // single best, so n parts cost about n squared scorings.
        int bestScore1 = INT_MAX;
        int bestScore2 = INT_MAX;
        int bestRectIndex = -1;
        Rect bestNode = {0, 0, 0, 0, 0};

        for (size_t i = 0; i < rects.size(); ++i) {
            int score1 = 0;
            int score2 = 0;
            Rect newNode = ScoreRect(static_cast<int>(rects[i].width), static_cast<int>(rects[i].height),
                                     method, score1, score2);
            // The strict comparison keeps the earliest part when scores are equal.
            if (score1 < bestScore1 || (score1 == bestScore1 && score2 < bestScore2)) {
                bestScore1 = score1;
                bestScore2 = score2;
                bestNode = newNode;
                bestRectIndex = static_cast<int>(i);
            }
        }

        // Still -1 means every remaining part scored INT_MAX, so none fits; those parts stay in
        // rects.
        if (bestRectIndex == -1)
            return;

        PlaceRect(bestNode, dst);
        rects.erase(rects.begin() + bestRectIndex);
    }
}

Rect MaxRectsBinPack::ScoreRect(int width, int height, FreeRectChoiceHeuristic method, int& score1,
                                int& score2) const
{
    Rect newNode = {0, 0, 0, 0, 0};
    score1 = INT_MAX;
    score2 = INT_MAX;
    switch (method) {
    case RectBestShortSideFit:
        newNode = FindPositionForNewNodeBestShortSideFit(width, height, score1, score2);
        break;
    case RectBestLongSideFit:
        // The arguments are swapped so that score1 is the long-side leftover and score2 the
        // short-side one, which makes the long side Insert's primary key.
        newNode = FindPositionForNewNodeBestLongSideFit(width, height, score2, score1);
        break;
    case RectBestAreaFit:
        newNode = FindPositionForNewNodeBestAreaFit(width, height, score1, score2);
        break;
    case RectBottomLeftRule:
        newNode = FindPositionForNewNodeBottomLeft(width, height, score1, score2);
        break;
    case RectContactPointRule:
        newNode = FindPositionForNewNodeContactPoint(width, height, score1);
        // Contact is better when larger; negating it lets it share Insert's lower-is-better
        // comparison. Example: contact 500 becomes -500 and beats -300.
        score1 = -score1;
        break;
    }

    // A zero-height node means no place was found; this also replaces the contact value 1, negated
    // from -1, that a part fitting nowhere would get.
    if (newNode.height == 0) {
        score1 = INT_MAX;
        score2 = INT_MAX;
    }
    return newNode;
}

void MaxRectsBinPack::PlaceRect(const Rect& node, std::vector<Rect>& dst)
{
    // Pieces appended while splitting lie beyond n and are not split again.
    int n = static_cast<int>(freeRectangles.size());
    // Every free rectangle within a blade's width of the node is replaced by its split pieces.
    for (int i = 0; i < n; ++i) {
        if (SplitFreeNode(freeRectangles[i], node)) {
            // Erasing shifts the next rectangle into slot i, so i and n step back to visit it
            // while the bound still covers only the original rectangles.
            freeRectangles.erase(freeRectangles.begin() + i);
            --i;
            --n;
        }
    }
    // Split pieces may lie inside other free rectangles; pruning keeps the list maximal and short.
    PruneFreeList();
    usedRectangles.push_back(node);
    dst.push_back(node);
}

float MaxRectsBinPack::Occupancy() const
{
    // Sum of placed part areas divided by board area; the gaps left for saw cuts count as unused.
    uint64_t usedSurfaceArea = 0;
    for (const Rect& r : usedRectangles)
        usedSurfaceArea += static_cast<int>(r.width * r.height);
    return static_cast<float>(usedSurfaceArea) / (binWidth * binHeight);
}

Rect MaxRectsBinPack::FindPositionForNewNodeBottomLeft(int width, int height, int& bestY, int& bestX) const
{
    bestY = INT_MAX;
    // Compares y plus the part's height, the part's far edge along y, and then x on ties. On a tie
    // bestX is read with its starting value from the caller, which is INT_MAX through ScoreRect.
    return ScanFreeRects(freeRectangles, width, height, [&](const Rect& f, int, int ph) {
        int topSideY = f.y + ph;
        if (topSideY < bestY || (topSideY == bestY && f.x < bestX)) {
            bestY = topSideY;
            bestX = f.x;
            return true;
        }
        return false;
    });
}

Rect MaxRectsBinPack::FindPositionForNewNodeBestShortSideFit(int width, int height, int& bestShortSideFit,
                                                             int& bestLongSideFit) const
{
    bestShortSideFit = INT_MAX;
    return ScanFreeRects(freeRectangles, width, height, [&](const Rect& f, int pw, int ph) {
        int shortSideFit, longSideFit;
        SideLeftovers(f, pw, ph, shortSideFit, longSideFit);
        // The smaller short-side leftover wins, and the long-side leftover breaks ties.
        if (shortSideFit < bestShortSideFit ||
            (shortSideFit == bestShortSideFit && longSideFit < bestLongSideFit)) {
            bestShortSideFit = shortSideFit;
            bestLongSideFit = longSideFit;
            return true;
        }
        return false;
    });
}

Rect MaxRectsBinPack::FindPositionForNewNodeBestLongSideFit(int width, int height, int& bestShortSideFit,
                                                            int& bestLongSideFit) const
{
    bestLongSideFit = INT_MAX;
    return ScanFreeRects(freeRectangles, width, height, [&](const Rect& f, int pw, int ph) {
        int shortSideFit, longSideFit;
        SideLeftovers(f, pw, ph, shortSideFit, longSideFit);
        if (longSideFit < bestLongSideFit ||
            (longSideFit == bestLongSideFit && shortSideFit < bestShortSideFit)) {
            bestShortSideFit = shortSideFit;
            bestLongSideFit = longSideFit;
            return true;
        }
        return false;
    });
}

Rect MaxRectsBinPack::FindPositionForNewNodeBestAreaFit(int width, int height, int& bestAreaFit,
                                                        int& bestShortSideFit) const
{
    bestAreaFit = INT_MAX;
    return ScanFreeRects(freeRectangles, width, height, [&](const Rect& f, int pw, int ph) {
        // Uses the part's upright area, which equals its turned area; ties go to the smaller
        // short-side leftover.
        int areaFit = f.width * f.height - width * height;
        int shortSideFit, longSideFit;
        SideLeftovers(f, pw, ph, shortSideFit, longSideFit);
        if (areaFit < bestAreaFit || (areaFit == bestAreaFit && shortSideFit < bestShortSideFit)) {
            bestAreaFit = areaFit;
            bestShortSideFit = shortSideFit;
            return true;
        }
        return false;
    });
}

Rect MaxRectsBinPack::FindPositionForNewNodeContactPoint(int width, int height, int& bestContactScore) const
{
    bestContactScore = -1;
    return ScanFreeRects(freeRectangles, width, height, [&](const Rect& f, int pw, int ph) {
        // Each candidate is scored at the free rectangle's corner. Only a strictly greater score
        // replaces the best, so among equal contacts the first place tried stays.
        int score = ContactPointScoreNode(f.x, f.y, pw, ph);
        if (score > bestContactScore) {
            bestContactScore = score;
            return true;
        }
        return false;
    });
}

int MaxRectsBinPack::ContactPointScoreNode(int x, int y, int width, int height) const
{
    int score = 0;
    // A board edge counts the full side touching it: a 300 x 200 part at (0,0) on an empty board
    // scores 200 + 300 = 500.
    if (x == 0 || x + width == binWidth)
        score += height;
    if (y == 0 || y + height == binHeight)
        score += width;

    for (const Rect& u : usedRectangles) {
        // A placed part directly left or right adds the length of the shared y-range; one directly
        // above or below adds the shared x-range. Parts separated by a blade gap do not count as
        // adjacent.
        if (u.x == x + width || u.x + u.width == x)
            score += CommonIntervalLength(u.y, u.y + u.height, y, y + height);
        if (u.y == y + height || u.y + u.height == y)
            score += CommonIntervalLength(u.x, u.x + u.width, x, x + width);
    }
    return score;
}

bool MaxRectsBinPack::SplitFreeNode(Rect freeNode, const Rect& usedNode)
{
    const Rect& f = freeNode;
    const Rect& u = usedNode;
    // Example with b = 4: free {0,0,1000,500} and part {0,0,300,200} overlap. The part lies at the
    // top, so the piece below is {0,204,1000,296}. It lies at the left, so the piece to the right
    // is {304,0,696,500}.
    const int b = m_bladethickness;

    // The saw needs a blade's width beside every part: a free rectangle that
    // ends within that gap of the part (touching it included) is as taken
    // as one that overlaps it. Seen with both grown by the blade to the
    // right and downward, this is a plain overlap test.
    if (u.x >= f.x + f.width + b || u.x + u.width + b <= f.x || u.y >= f.y + f.height + b ||
        u.y + u.height + b <= f.y)
        return false;

    // One piece above or below the part, the gap of the saw cut left out.
    if (u.y > f.y && u.y < f.y + f.height + b)
        freeRectangles.push_back({f.x, f.y, f.width, u.y - f.y - b, f.type});
    else if (u.y + u.height < f.y + f.height)
        freeRectangles.push_back(
            {f.x, u.y + u.height + b, f.width, f.y + f.height - (u.y + u.height) - b, f.type});

    // One piece left or right of it.
    if (u.x > f.x && u.x < f.x + f.width + b)
        freeRectangles.push_back({f.x, f.y, u.x - f.x - b, f.height, f.type});
    else if (u.x + u.width < f.x + f.width)
        freeRectangles.push_back(
            {u.x + u.width + b, f.y, f.x + f.width - (u.x + u.width) - b, f.height, f.type});

    // True tells PlaceRect to erase freeNode even when no piece was appended, as when the part
    // fills it completely.
    return true;
}

void MaxRectsBinPack::PruneFreeList()
{
    // Of two identical free rectangles the earlier one goes.
    for (int i = 0; i < static_cast<int>(freeRectangles.size()); ++i) {
        for (int j = i + 1; j < static_cast<int>(freeRectangles.size()); ++j) {
            // When i lies inside j, i is erased and the outer loop revisits that index, since the
            // next rectangle has moved into it.
            if (IsContainedIn(freeRectangles[i], freeRectangles[j])) {
                freeRectangles.erase(freeRectangles.begin() + i);
                --i;
                break;
            }
            // When j lies inside i, j is erased and the rectangle that moved into slot j is tested
            // next.
            if (IsContainedIn(freeRectangles[j], freeRectangles[i])) {
                freeRectangles.erase(freeRectangles.begin() + j);
                --j;
            }
        }
    }
}

int CommonIntervalLength(int i1start, int i1end, int i2start, int i2end)
{
    // Touching intervals give 0 through the subtraction. Example: [0,10] and [5,20] share 5.
    if (i1end < i2start || i2end < i1start)
        return 0;
    return std::min(i1end, i2end) - std::max(i1start, i2start);
}

bool IsContainedIn(const Rect& a, const Rect& b)
{
    // Shared edges count as contained, so two identical rectangles each contain the other.
    return a.x >= b.x && a.y >= b.y && a.x + a.width <= b.x + b.width && a.y + a.height <= b.y + b.height;
}
