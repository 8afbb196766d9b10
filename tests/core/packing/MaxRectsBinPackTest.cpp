/*
 * Pins down the behaviour of MaxRectsBinPack on small hand-traced boards. The tests cover where
 * Insert puts parts under each of the five heuristics and how ScoreRect ranks free rectangles and
 * orientations. They also cover how SplitFreeNode and PruneFreeList maintain the free list, and
 * how the blade width keeps every free area one saw cut away from placed parts. Tie-breaks are
 * fixed case by case. A seeded random run then checks, board after board, that no two placed parts
 * come closer than the blade and that none leaves the board.
 */
#include "core/packing/MaxRectsBinPack.h"
#include "core/packing/RectPrinter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

using testing::ElementsAre;

namespace {

// Builds a part to place with its third field at 0; the comment lets a test tell which part stayed
// unplaced.
RectSize Part(int64_t width, int64_t height, const char* comment = "")
{
    return RectSize{width, height, 0, comment};
}

// Properties that must hold whatever the heuristic loop over this list.
const FreeRectChoiceHeuristic kAllHeuristics[] = {RectBestShortSideFit, RectBestLongSideFit, RectBestAreaFit,
                                                  RectBottomLeftRule, RectContactPointRule};

}  // namespace

// Rect equality ignores the fifth field, type, so layout checks compare only position and size;
// tests that care about type compare it field by field.
TEST(RectTest, EqualityComparesPositionAndSizeButNotType)
{
    EXPECT_EQ((Rect{1, 2, 3, 4, 0}), (Rect{1, 2, 3, 4, 7}));
    EXPECT_NE((Rect{1, 2, 3, 4, 0}), (Rect{2, 2, 3, 4, 0}));
    EXPECT_NE((Rect{1, 2, 3, 4, 0}), (Rect{1, 3, 3, 4, 0}));
    EXPECT_NE((Rect{1, 2, 3, 4, 0}), (Rect{1, 2, 4, 4, 0}));
    EXPECT_NE((Rect{1, 2, 3, 4, 0}), (Rect{1, 2, 3, 5, 0}));
}

TEST(MaxRectsBinPackTest, DefaultPackerIsAnEmptyZeroBoard)
{
    // A default-built packer has a 0 x 0 board, no blade and empty used and free lists.
    MaxRectsBinPack packer;
    EXPECT_EQ(0, packer.binWidth);
    EXPECT_EQ(0, packer.binHeight);
    EXPECT_EQ(0, packer.m_bladethickness);
    EXPECT_TRUE(packer.usedRectangles.empty());
    EXPECT_TRUE(packer.freeRectangles.empty());
}

TEST(MaxRectsBinPackTest, InitStartsOverWithOneFreeBoard)
{
    MaxRectsBinPack packer(100, 100, 3);
    std::vector<RectSize> parts = {Part(10, 10)};
    std::vector<Rect> placed;
    packer.Insert(parts, placed, RectBestShortSideFit);
    ASSERT_EQ(1u, packer.usedRectangles.size());

    // Init discards the part placed before and resets the free list to a single rectangle covering
    // the new board, with the new blade width.
    packer.Init(1200, 2400, 5);
    EXPECT_EQ(1200, packer.binWidth);
    EXPECT_EQ(2400, packer.binHeight);
    EXPECT_EQ(5, packer.m_bladethickness);
    EXPECT_TRUE(packer.usedRectangles.empty());
    EXPECT_THAT(packer.freeRectangles, ElementsAre(Rect{0, 0, 1200, 2400, 0}));
}

TEST(MaxRectsBinPackTest, SinglePartGoesToTheTopLeftCorner)
{
    struct Case {
        const char* name;
        int64_t width, height;
        Rect expected;
    };
    // The 2000 x 1000 part is wider than the 1200 board, so it can only go in turned, as 1000 x
    // 2000.
    const Case cases[] = {
        {"exactly the board", 1200, 2400, {0, 0, 1200, 2400, 0}},
        {"fits only turned", 2000, 1000, {0, 0, 1000, 2000, 0}},
        {"small square", 10, 10, {0, 0, 10, 10, 0}},
    };
    for (const Case& c : cases) {
        for (FreeRectChoiceHeuristic method : kAllHeuristics) {
            SCOPED_TRACE(testing::Message() << c.name << ", heuristic " << method);
            MaxRectsBinPack packer(1200, 2400, 3);
            std::vector<RectSize> parts = {Part(c.width, c.height)};
            std::vector<Rect> placed;
            // Insert removes each placed part from parts and reports it both in placed and in
            // usedRectangles.
            packer.Insert(parts, placed, method);
            EXPECT_THAT(placed, ElementsAre(c.expected));
            EXPECT_THAT(packer.usedRectangles, ElementsAre(c.expected));
            EXPECT_TRUE(parts.empty());
        }
    }
}

TEST(MaxRectsBinPackTest, FullBoardTakesNoSecondPart)
{
    MaxRectsBinPack packer(1200, 2400, 3);
    std::vector<Rect> placed;
    // A part the size of the board leaves no free rectangle at all.
    packer.PlaceRect(Rect{0, 0, 1200, 2400, 0}, placed);
    EXPECT_TRUE(packer.freeRectangles.empty());

    for (FreeRectChoiceHeuristic method : kAllHeuristics) {
        SCOPED_TRACE(method);
        std::vector<RectSize> parts = {Part(10, 10, "second")};
        // placed is reused across heuristics; Insert empties it first, so it ends empty when
        // nothing fits, and the part stays in the list.
        packer.Insert(parts, placed, method);
        EXPECT_TRUE(placed.empty());
        ASSERT_EQ(1u, parts.size());
        EXPECT_EQ("second", parts[0].comment);
    }
}

TEST(MaxRectsBinPackTest, PartThatFitsNeitherWayStaysInTheList)
{
    MaxRectsBinPack packer(1200, 2400, 0);
    // 1201 x 1201 is too wide both upright and turned; it is skipped while the small part after it
    // is still placed.
    std::vector<RectSize> parts = {Part(1201, 1201, "too big"), Part(100, 100, "small")};
    std::vector<Rect> placed = {Rect{9, 9, 9, 9, 0}};  // emptied first
    packer.Insert(parts, placed, RectBestShortSideFit);
    EXPECT_THAT(placed, ElementsAre(Rect{0, 0, 100, 100, 0}));
    ASSERT_EQ(1u, parts.size());
    EXPECT_EQ("too big", parts[0].comment);
}

TEST(MaxRectsBinPackTest, EmptyPartListLeavesOutputEmpty)
{
    MaxRectsBinPack packer(1200, 2400, 3);
    std::vector<RectSize> parts;
    std::vector<Rect> placed = {Rect{1, 1, 1, 1, 0}};
    packer.Insert(parts, placed, RectBestAreaFit);
    EXPECT_TRUE(placed.empty());
    EXPECT_TRUE(packer.usedRectangles.empty());
}

// The free area beside a placed part begins one saw cut away from it.
TEST(MaxRectsBinPackTest, BladeAllowanceShortensTheFreeArea)
{
    struct Case {
        const char* name;
        int blade;
        std::vector<Rect> free;
    };
    // With blade b, the piece below a 100 x 100 part at the origin starts at y = 100 + b and the
    // piece to its right at x = 100 + b. For b = 3 that gives height 2400 - 103 = 2297 and width
    // 1200 - 103 = 1097. The piece below is listed first.
    const Case cases[] = {
        {"no blade", 0, {{0, 100, 1200, 2300, 0}, {100, 0, 1100, 2400, 0}}},
        {"blade 3", 3, {{0, 103, 1200, 2297, 0}, {103, 0, 1097, 2400, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MaxRectsBinPack packer(1200, 2400, c.blade);
        std::vector<RectSize> parts = {Part(100, 100)};
        std::vector<Rect> placed;
        packer.Insert(parts, placed, RectBestShortSideFit);
        EXPECT_THAT(placed, ElementsAre(Rect{0, 0, 100, 100, 0}));
        EXPECT_EQ(c.free, packer.freeRectangles);
    }
}

// Two parts side by side: the second goes to the free area right of the
// first, one cut away; the piece below it lies within the wider free area
// below the first part and is pruned.
TEST(MaxRectsBinPackTest, SecondPartIsOneSawCutAway)
{
    MaxRectsBinPack packer(1200, 2400, 3);
    std::vector<RectSize> parts = {Part(100, 100), Part(100, 100)};
    std::vector<Rect> placed;
    packer.Insert(parts, placed, RectBestShortSideFit);
    // The second part splits the right piece (103, 0, 1097, 2400) into (103, 103, 1097, 2297),
    // which is pruned, and (206, 0, 994, 2400), starting at 203 + 3.
    EXPECT_THAT(placed, ElementsAre(Rect{0, 0, 100, 100, 0}, Rect{103, 0, 100, 100, 0}));
    EXPECT_THAT(packer.freeRectangles, ElementsAre(Rect{0, 103, 1200, 2297, 0}, Rect{206, 0, 994, 2400, 0}));
    EXPECT_EQ(packer.usedRectangles, placed);
}

TEST(MaxRectsBinPackTest, ScoresDecidePlacementOrderNotTheList)
{
    MaxRectsBinPack packer(1200, 2400, 0);
    std::vector<RectSize> parts = {Part(100, 100), Part(1200, 1000)};
    std::vector<Rect> placed;
    // Under short side fit, the 1200 x 1000 part leaves 0 on its short side and the 100 x 100 part
    // leaves 1100. So the later list entry goes first, and the small part lands below it at y =
    // 1000, as there is no blade. placed follows placement order.
    packer.Insert(parts, placed, RectBestShortSideFit);
    EXPECT_THAT(placed, ElementsAre(Rect{0, 0, 1200, 1000, 0}, Rect{0, 1000, 100, 100, 0}));
}

TEST(MaxRectsBinPackTest, EqualScoresTakeTheEarlierPart)
{
    for (FreeRectChoiceHeuristic method : kAllHeuristics) {
        SCOPED_TRACE(method);
        MaxRectsBinPack packer(100, 100, 0);
        std::vector<RectSize> parts = {Part(100, 100, "a"), Part(100, 100, "b")};
        std::vector<Rect> placed;
        // Both parts score alike, but only one fits the 100 x 100 board: the earlier, "a", is
        // placed and "b" is left.
        packer.Insert(parts, placed, method);
        ASSERT_EQ(1u, parts.size());
        EXPECT_EQ("b", parts[0].comment);
    }
}

TEST(MaxRectsBinPackTest, EqualScoresTakeTheEarlierFreeRectangle)
{
    for (FreeRectChoiceHeuristic method : {RectBestShortSideFit, RectBestLongSideFit, RectBestAreaFit}) {
        SCOPED_TRACE(method);
        MaxRectsBinPack packer(1000, 1000, 0);
        // Both free rectangles are 200 x 200, so the fit scores tie; the first listed, at x = 500,
        // wins although it lies further right.
        packer.freeRectangles = {{500, 300, 200, 200, 0}, {100, 300, 200, 200, 0}};
        int score1 = 0;
        int score2 = 0;
        EXPECT_EQ((Rect{500, 300, 100, 100, 0}), packer.ScoreRect(100, 100, method, score1, score2));
    }
}

TEST(MaxRectsBinPackTest, EqualScoresTakeTheUprightOrientation)
{
    // (Bottom-left ranks the upright part lower anyway.)
    for (FreeRectChoiceHeuristic method :
         {RectBestShortSideFit, RectBestLongSideFit, RectBestAreaFit, RectContactPointRule}) {
        SCOPED_TRACE(method);
        // The sized constructor starts with the whole square board as the only free rectangle, so
        // upright 100 x 50 and turned 50 x 100 leave the same leftovers.
        MaxRectsBinPack packer(200, 200, 0);
        int score1 = 0;
        int score2 = 0;
        // In a square board both orientations score the same.
        EXPECT_EQ((Rect{0, 0, 100, 50, 0}), packer.ScoreRect(100, 50, method, score1, score2));
    }
}

// One free list, a part of 100 x 100 on a 1000 x 1000 board:
//   A (0, 0, 300, 100)     leftovers 200/0, area 20000, bottom 100, contact 200
//   B (0, 200, 130, 140)   leftovers 30/40, area  8200, bottom 300, contact 100
//   C (500, 500, 105, 150) leftovers 5/50,  area  5750, bottom 600, contact 0
TEST(MaxRectsBinPackTest, EachHeuristicChoosesItsPositionAndScores)
{
    struct Case {
        const char* name;
        FreeRectChoiceHeuristic method;
        Rect expected;
        int score1;
        int score2;
    };
    // Short side fit takes the smallest short leftover (A: 0, then long 200) and long side fit the
    // smallest long leftover (B: 40, then 30). Area fit takes the least spare area (C: 105 * 150 -
    // 100 * 100 = 5750, then its short leftover 5). Bottom-left takes the smallest y + height (A:
    // 100, then x 0). Contact point takes the most contact, negated (A: -200 for the board's left
    // and top edges), with score2 left at INT_MAX.
    const Case cases[] = {
        {"short side fit", RectBestShortSideFit, {0, 0, 100, 100, 0}, 0, 200},
        {"long side fit", RectBestLongSideFit, {0, 200, 100, 100, 0}, 40, 30},
        {"area fit", RectBestAreaFit, {500, 500, 100, 100, 0}, 5750, 5},
        {"bottom left", RectBottomLeftRule, {0, 0, 100, 100, 0}, 100, 0},
        {"contact point", RectContactPointRule, {0, 0, 100, 100, 0}, -200, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MaxRectsBinPack packer(1000, 1000, 0);
        packer.freeRectangles = {{0, 0, 300, 100, 0}, {0, 200, 130, 140, 0}, {500, 500, 105, 150, 0}};
        int score1 = 0;
        int score2 = 0;
        EXPECT_EQ(c.expected, packer.ScoreRect(100, 100, c.method, score1, score2));
        EXPECT_EQ(c.score1, score1);
        EXPECT_EQ(c.score2, score2);
    }
}

TEST(MaxRectsBinPackTest, BottomLeftPrefersTheLowerBottomEdgeThenTheLeftmost)
{
    MaxRectsBinPack packer(1000, 1000, 0);
    // Turned in the first (bottom 100), upright in the second (bottom 50),
    // upright in the third (bottom 50 too, but further left).
    packer.freeRectangles = {{0, 0, 60, 300, 0}, {600, 0, 300, 300, 0}, {200, 0, 300, 300, 0}};
    int bestY = 0;
    int bestX = 0;
    // The part is turned only in the first rectangle, which is 60 wide, giving y + height = 100.
    // Of the two that give 50, the smaller x, 200, wins although its rectangle is listed last.
    // bestY and bestX receive those values.
    EXPECT_EQ((Rect{200, 0, 100, 50, 0}), packer.ScoreRect(100, 50, RectBottomLeftRule, bestY, bestX));
    EXPECT_EQ(50, bestY);
    EXPECT_EQ(200, bestX);
}

TEST(MaxRectsBinPackTest, PartThatFitsNowhereScoresWorst)
{
    for (FreeRectChoiceHeuristic method : kAllHeuristics) {
        SCOPED_TRACE(method);
        MaxRectsBinPack packer(100, 100, 0);
        int score1 = 0;
        int score2 = 0;
        // 101 x 50 is too wide upright and 50 x 101 too tall turned. The returned rectangle has
        // height 0 and both scores stay at INT_MAX, the worst value.
        EXPECT_EQ(0, packer.ScoreRect(101, 50, method, score1, score2).height);
        EXPECT_EQ(INT_MAX, score1);
        EXPECT_EQ(INT_MAX, score2);
    }
}

TEST(MaxRectsBinPackTest, ContactScoreCountsBoardEdgesAndTouchingParts)
{
    MaxRectsBinPack packer(1200, 2400, 3);
    std::vector<RectSize> parts = {Part(100, 100)};
    std::vector<Rect> placed;
    // Places a 100 x 100 part at the origin with blade 3; every case below measures contact
    // against it.
    packer.Insert(parts, placed, RectContactPointRule);

    struct Case {
        const char* name;
        int x, y, width, height;
        int score;
    };
    // The score is the length of the candidate's edges lying on a board edge or on a placed part's
    // edge. For example, (0, 100, 50, 80) gets 80 along the left board edge plus 50 shared with
    // the part's bottom, 130. The bottom-right corner gets 50 + 50 = 100.
    const Case cases[] = {
        // One blade away from the part: only the board's top edge counts.
        {"beside the part, after the cut", 103, 0, 50, 50, 50},
        {"below the part, after the cut", 0, 103, 50, 50, 50},
        // Exact adjacency counts the common edge.
        {"touching the part's right edge", 100, 0, 50, 50, 100},
        {"touching the part's bottom edge", 0, 100, 50, 80, 130},
        {"bottom-right board corner", 1150, 2350, 50, 50, 100},
        {"free of everything", 500, 500, 50, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Candidates need not lie in a free rectangle: (100, 0) sits inside the blade gap and is
        // still scored.
        EXPECT_EQ(c.score, packer.ContactPointScoreNode(c.x, c.y, c.width, c.height));
    }
}

TEST(MaxRectsBinPackTest, ContactHeuristicWithBladeScoresBoardEdgesOnly)
{
    MaxRectsBinPack packer(1200, 2400, 3);
    std::vector<RectSize> parts = {Part(100, 100)};
    std::vector<Rect> placed;
    // The free list is now (0, 103, 1200, 2297) then (103, 0, 1097, 2400). A 50 x 50 part at the
    // start of either scores 50 of contact, so the one listed first is kept.
    packer.Insert(parts, placed, RectContactPointRule);

    int score1 = 0;
    int score2 = 0;
    // Beside the placed part the candidate touches only the board's left edge.
    EXPECT_EQ((Rect{0, 103, 50, 50, 0}), packer.ScoreRect(50, 50, RectContactPointRule, score1, score2));
    EXPECT_EQ(-50, score1);
    EXPECT_EQ(INT_MAX, score2);
}

TEST(MaxRectsBinPackTest, SplitGivesAtMostOneVerticalAndOneHorizontalPiece)
{
    struct Case {
        const char* name;
        int blade;
        Rect used;
        bool overlaps;
        std::vector<Rect> pieces;
    };
    // Type 4 marks the free rectangle so each case can check that every piece inherits it.
    const Rect free = {0, 0, 100, 100, 4};
    // The part acts as if grown by the blade on each side. Touching the right edge at x = 100 with
    // blade 3 still overlaps and leaves a left piece 100 - 3 = 97 wide, while x = 103 does not
    // overlap. At most one horizontal piece (above or below) and one vertical piece (left or
    // right) come back, horizontal first.
    const Case cases[] = {
        {"strictly inside: above and left only", 0, {40, 40, 20, 20, 0}, true,
         {{0, 0, 100, 40, 4}, {0, 0, 40, 100, 4}}},
        {"strictly inside with a blade", 2, {40, 40, 20, 20, 0}, true, {{0, 0, 100, 38, 4}, {0, 0, 38, 100, 4}}},
        {"top-left corner: below and right", 3, {0, 0, 20, 30, 0}, true,
         {{0, 33, 100, 67, 4}, {23, 0, 77, 100, 4}}},
        {"sticking out at the top: below and left", 2, {50, -10, 100, 30, 0}, true,
         {{0, 22, 100, 78, 4}, {0, 0, 48, 100, 4}}},
        {"covering all of it", 3, {-5, -5, 200, 200, 0}, true, {}},
        // A part that touches the free area, or ends closer to it than the
        // blade, still takes a saw cut's width of it.
        {"touching its right edge", 3, {100, 0, 10, 10, 0}, true, {{0, 13, 100, 87, 4}, {0, 0, 97, 100, 4}}},
        {"touching its bottom edge", 3, {0, 100, 10, 10, 0}, true, {{0, 0, 100, 97, 4}, {13, 0, 87, 100, 4}}},
        {"a blade's width to its right", 3, {103, 0, 10, 10, 0}, false, {}},
        {"a blade's width below it", 3, {0, 103, 10, 10, 0}, false, {}},
        {"touching without a blade", 0, {100, 0, 10, 10, 0}, false, {}},
        {"gap narrower than the blade", 3, {0, 0, 98, 100, 0}, true, {{101, 0, -1, 100, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the last case the part is 98 wide, so the right piece starts at 98 + 3 = 101 with
        // width 100 - 101 = -1. No piece lies below, since the part spans the full height.
        MaxRectsBinPack packer(100, 100, c.blade);
        packer.freeRectangles.clear();
        // freeRectangles was cleared, so it holds only the pieces this split appends.
        EXPECT_EQ(c.overlaps, packer.SplitFreeNode(free, c.used));
        EXPECT_EQ(c.pieces, packer.freeRectangles);
        for (const Rect& piece : packer.freeRectangles)
            EXPECT_EQ(4, piece.type);
    }
}

TEST(MaxRectsBinPackTest, GapNarrowerThanBladeNeverTakesAPartNorPrunesOthers)
{
    MaxRectsBinPack packer(1200, 2400, 3);
    std::vector<Rect> placed;
    // A 1197-wide part leaves 3, exactly the blade, so the right piece starts at 1200 with width
    // 0.
    packer.PlaceRect(Rect{0, 0, 1197, 100, 0}, placed);
    // A zero-wide strip at the right edge and the area below the part.
    EXPECT_THAT(packer.freeRectangles, ElementsAre(Rect{0, 103, 1200, 2297, 0}, Rect{1200, 0, 0, 2400, 0}));

    std::vector<RectSize> parts = {Part(1, 1)};
    // The zero-wide strip takes no 1 x 1 part; it goes below the first part at y = 103.
    packer.Insert(parts, placed, RectBottomLeftRule);
    EXPECT_THAT(placed, ElementsAre(Rect{0, 103, 1, 1, 0}));

    MaxRectsBinPack narrow(1200, 2400, 3);
    // A 1199-wide part leaves 1, less than the blade: the single piece has width 1200 - 1202 = -2.
    narrow.PlaceRect(Rect{0, 0, 1199, 2400, 0}, placed);
    EXPECT_THAT(narrow.freeRectangles, ElementsAre(Rect{1202, 0, -2, 2400, 0}));
    parts = {Part(1, 1)};
    // Nothing fits the negative-width piece; Insert empties placed first, so the first packer's
    // entries go too and placed ends empty.
    narrow.Insert(parts, placed, RectContactPointRule);
    EXPECT_TRUE(placed.empty());
    EXPECT_EQ(1u, parts.size());
}

TEST(MaxRectsBinPackTest, PruneRemovesContainedFreeRectanglesInOrder)
{
    struct Case {
        const char* name;
        std::vector<Rect> before;
        std::vector<Rect> after;
    };
    // A free rectangle inside another, shared edges allowed, is removed. Of two identical ones the
    // earlier (type 1) goes and the later (type 2) stays; survivors keep their order.
    const Case cases[] = {
        {"identical: the earlier goes",
         {{0, 0, 10, 10, 1}, {0, 0, 10, 10, 2}},
         {{0, 0, 10, 10, 2}}},
        {"smaller first", {{5, 5, 5, 5, 0}, {0, 0, 10, 10, 0}}, {{0, 0, 10, 10, 0}}},
        {"smaller later", {{0, 0, 10, 10, 0}, {20, 20, 5, 5, 0}, {5, 5, 5, 5, 0}},
         {{0, 0, 10, 10, 0}, {20, 20, 5, 5, 0}}},
        {"overlapping but not contained stay",
         {{0, 0, 10, 10, 0}, {5, 5, 10, 10, 0}},
         {{0, 0, 10, 10, 0}, {5, 5, 10, 10, 0}}},
        {"removed in the middle keeps the order",
         {{0, 0, 100, 100, 0}, {0, 0, 50, 50, 0}, {0, 0, 100, 100, 0}, {200, 0, 10, 10, 0}},
         {{0, 0, 100, 100, 0}, {200, 0, 10, 10, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MaxRectsBinPack packer(1000, 1000, 0);
        packer.freeRectangles = c.before;
        packer.PruneFreeList();
        ASSERT_EQ(c.after, packer.freeRectangles);
        // Vector equality ignores type, so the types are compared one by one.
        for (size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(c.after[i].type, packer.freeRectangles[i].type);
    }
}

TEST(MaxRectsBinPackTest, OccupancyIsTheCoveredFraction)
{
    struct Case {
        const char* name;
        int width, height;
        std::vector<RectSize> parts;
        float occupancy;
    };
    // Occupancy is used area over board area: 50 * 50 + 100 * 100 = 12500 of 40000 gives 0.3125.
    // The 2400 x 1200 part fills the board turned.
    const Case cases[] = {
        {"empty board", 200, 200, {}, 0.0f},
        {"half", 100, 200, {Part(100, 100)}, 0.5f},
        {"two parts", 200, 200, {Part(50, 50), Part(100, 100)}, 0.3125f},
        {"full", 1200, 2400, {Part(2400, 1200)}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MaxRectsBinPack packer(c.width, c.height, 0);
        std::vector<RectSize> parts = c.parts;
        std::vector<Rect> placed;
        packer.Insert(parts, placed, RectBestShortSideFit);
        ASSERT_TRUE(parts.empty());
        EXPECT_FLOAT_EQ(c.occupancy, packer.Occupancy());
    }
}

TEST(MaxRectsBinPackTest, CommonIntervalLengthAndContainment)
{
    // The overlap length of [first, second] and [third, fourth]: 0 when apart or only touching,
    // and min(10, 20) - max(0, 5) = 5 in the fourth case.
    EXPECT_EQ(0, CommonIntervalLength(0, 10, 11, 20));
    EXPECT_EQ(0, CommonIntervalLength(11, 20, 0, 10));
    EXPECT_EQ(0, CommonIntervalLength(0, 10, 10, 20));  // touching ends
    EXPECT_EQ(5, CommonIntervalLength(0, 10, 5, 20));
    EXPECT_EQ(4, CommonIntervalLength(3, 7, 0, 20));

    // True when the first rectangle lies within the second, edges included.
    EXPECT_TRUE(IsContainedIn(Rect{0, 0, 10, 10, 0}, Rect{0, 0, 10, 10, 0}));
    EXPECT_TRUE(IsContainedIn(Rect{2, 3, 4, 5, 0}, Rect{0, 0, 10, 10, 0}));
    EXPECT_FALSE(IsContainedIn(Rect{0, 0, 11, 10, 0}, Rect{0, 0, 10, 10, 0}));
    EXPECT_FALSE(IsContainedIn(Rect{-1, 0, 5, 5, 0}, Rect{0, 0, 10, 10, 0}));
}

namespace {

// Two parts lie at least one saw cut apart in x or in y.
bool SawCutApart(const Rect& a, const Rect& b, int blade)
{
    // Apart when some axis has a gap of at least the blade: with blade 3, a part ending at 100 and
    // one starting at 103 pass, but one starting at 102 fails.
    return a.x + a.width + blade <= b.x || b.x + b.width + blade <= a.x || a.y + a.height + blade <= b.y ||
           b.y + b.height + blade <= a.y;
}

bool OnBoard(const Rect& r, int width, int height)
{
    // Right and bottom edges may reach the board's width and height exactly.
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= width && r.y + r.height <= height;
}

// Everything placed on one board keeps the blade's width between parts and
// stays on the board; the result is a text describing the first fault.
std::string BoardFault(const std::vector<Rect>& placed, int width, int height, int blade)
{
    // Returns at the first fault, naming indices into placed; an empty string means no fault was
    // found.
    for (size_t i = 0; i < placed.size(); ++i) {
        if (!OnBoard(placed[i], width, height))
            return "part " + std::to_string(i) + " leaves the board";
        for (size_t j = i + 1; j < placed.size(); ++j)
            if (!SawCutApart(placed[i], placed[j], blade))
                return "parts " + std::to_string(i) + " and " + std::to_string(j) + " closer than the blade";
    }
    return std::string();
}

}  // namespace

TEST(MaxRectsBinPackTest, SmallestCaseOfATouchingFreeAreaKeepsTheBlade)
{
    MaxRectsBinPack packer(1200, 2400, 3);
    std::vector<RectSize> parts = {Part(1000, 600), Part(1000, 400), Part(964, 764), Part(102, 1000)};
    std::vector<Rect> placed;
    packer.Insert(parts, placed, RectBestShortSideFit);
    EXPECT_EQ("", BoardFault(placed, 1200, 2400, 3));
    // Placed and unplaced parts must add up to the four given.
    EXPECT_EQ(4u, placed.size() + parts.size());
}

TEST(MaxRectsBinPackTest, RandomPartListsKeepTheBladeAndStayOnTheBoard)
{
    // A fixed seed: the same lists every run.
    std::mt19937 random(20261213);
    // A value in [low, high], both ends included, from the seeded generator.
    auto draw = [&random](int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); };
    for (int run = 0; run < 3000; ++run) {
        const int width = draw(300, 2500);
        const int height = draw(300, 2500);
        const int blade = draw(0, 12);
        std::vector<RectSize> parts;
        const int count = draw(1, 12);
        for (int i = 0; i < count; ++i)
            parts.push_back(Part(draw(1, width), draw(1, std::max(width, height) / 2)));
        for (FreeRectChoiceHeuristic method : kAllHeuristics) {
            std::vector<RectSize> left = parts;
            // Board after board until nothing more is placed.
            for (int board = 0; !left.empty() && board < count; ++board) {
                // Each board is a fresh packer fed what earlier boards left. A board that places
                // nothing ends the loop, since the remaining parts fit no empty board under this
                // heuristic.
                MaxRectsBinPack packer(width, height, blade);
                std::vector<Rect> placed;
                packer.Insert(left, placed, method);
                const std::string fault = BoardFault(placed, width, height, blade);
                // The message names run, heuristic and board so a failure can be found again from
                // the fixed seed.
                ASSERT_EQ("", fault) << "run " << run << ", heuristic " << method << ", board " << board;
                if (placed.empty())
                    break;
            }
        }
    }
}
