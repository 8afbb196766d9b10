#include "core/packing/BinSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

using namespace kvistborg::packing;

namespace {

std::vector<GrownPart> Repeat(GrownPart part, int count)
{
    return std::vector<GrownPart>(count, part);
}

std::vector<GrownPart> Join(std::vector<GrownPart> a, const std::vector<GrownPart>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Replays the through-cuts of a board: each must divide exactly one piece
// left by the cuts before it, along its whole length. Returns the pieces.
std::vector<GrownArea> Replay(const std::vector<GrownCut>& cuts, int width, int height, std::string& fault)
{
    std::vector<GrownArea> pieces = {{0, 0, width, height}};
    for (const GrownCut& c : cuts) {
        auto divided = std::find_if(pieces.begin(), pieces.end(), [&](const GrownArea& p) {
            return c.horizontal ? (p.x == c.from && p.x + p.width == c.to && p.y < c.position &&
                                   c.position < p.y + p.height)
                                : (p.y == c.from && p.y + p.height == c.to && p.x < c.position &&
                                   c.position < p.x + p.width);
        });
        if (divided == pieces.end()) {
            fault = "a cut divides no piece";
            return pieces;
        }
        const GrownArea p = *divided;
        pieces.erase(divided);
        if (c.horizontal) {
            pieces.push_back({p.x, p.y, p.width, c.position - p.y});
            pieces.push_back({p.x, c.position, p.width, p.y + p.height - c.position});
        } else {
            pieces.push_back({p.x, p.y, c.position - p.x, p.height});
            pieces.push_back({c.position, p.y, p.x + p.width - c.position, p.height});
        }
    }
    return pieces;
}

// The first fault of a layout: every part once, as its own size upright or
// turned, inside its board, on no other part; and the board's through-cuts,
// replayed in their order, leave exactly its parts and its offcuts.
std::string LayoutFault(const GrownLayout& layout, const std::vector<GrownPart>& parts, int width, int height)
{
    std::vector<int> seen(parts.size(), 0);
    for (size_t k = 0; k < layout.size(); ++k) {
        const GrownBoard& board = layout[k];
        const std::string where = "board " + std::to_string(k) + ": ";
        if (board.empty())
            return where + "empty";
        for (size_t i = 0; i < board.size(); ++i) {
            const GrownPlace& p = board[i];
            const GrownPart& part = parts.at(p.part);
            ++seen[p.part];
            if (!((p.width == part.width && p.height == part.height) ||
                  (p.width == part.height && p.height == part.width)))
                return where + "part " + std::to_string(p.part) + " has another size";
            if (p.x < 0 || p.y < 0 || p.x + p.width > width || p.y + p.height > height)
                return where + "part " + std::to_string(p.part) + " leaves the board";
            for (size_t j = i + 1; j < board.size(); ++j) {
                const GrownPlace& q = board[j];
                if (p.x < q.x + q.width && q.x < p.x + p.width && p.y < q.y + q.height && q.y < p.y + p.height)
                    return where + "parts " + std::to_string(p.part) + " and " + std::to_string(q.part) + " overlap";
            }
        }
        std::vector<GrownCut> cuts;
        std::vector<GrownArea> offcuts;
        if (!FindCuts(board, width, height, cuts, offcuts))
            return where + "not edge to edge";
        std::string fault;
        std::vector<GrownArea> pieces = Replay(cuts, width, height, fault);
        if (!fault.empty())
            return where + fault;
        std::vector<GrownArea> expected = offcuts;
        for (const GrownPlace& p : board)
            expected.push_back({p.x, p.y, p.width, p.height});
        auto order = [](const GrownArea& a, const GrownArea& b) {
            return std::tie(a.x, a.y, a.width, a.height) < std::tie(b.x, b.y, b.width, b.height);
        };
        auto same = [](const GrownArea& a, const GrownArea& b) {
            return std::tie(a.x, a.y, a.width, a.height) == std::tie(b.x, b.y, b.width, b.height);
        };
        std::sort(pieces.begin(), pieces.end(), order);
        std::sort(expected.begin(), expected.end(), order);
        if (!std::equal(pieces.begin(), pieces.end(), expected.begin(), expected.end(), same))
            return where + "the cuts do not give its parts and offcuts";
    }
    for (size_t i = 0; i < seen.size(); ++i)
        if (seen[i] != 1)
            return "part " + std::to_string(i) + " placed " + std::to_string(seen[i]) + " times";
    return std::string();
}

SearchControl WithinSeconds(int seconds)
{
    SearchControl control;
    control.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    return control;
}

// Many parts of a few sizes, as a list of several constructions gives.
std::vector<GrownPart> RandomList(int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<GrownPart> parts;
    for (int i = 0; i < count; ++i)
        parts.push_back({100 + static_cast<int>(random() % 1000), 100 + static_cast<int>(random() % 700)});
    return parts;
}

}  // namespace

// Part lists whose fewest boards follow by hand; each named with why.
TEST(BinSearchTest, SmallListsGetTheirFewestBoardsProven)
{
    struct Case {
        const char* name;
        int width;
        int height;
        std::vector<GrownPart> parts;
        int fewest;
    };
    const std::vector<Case> cases = {
        {"four quarters tile one board", 10, 10, Repeat({5, 5}, 4), 1},
        {"two 4 x 5 fit 10 x 4 only turned", 10, 4, Repeat({4, 5}, 2), 1},
        {"no two of three 6 x 6 share a 10 x 10 board", 10, 10, Repeat({6, 6}, 3), 3},
        {"twelve 2 x 10 strips, five a board", 10, 10, Repeat({2, 10}, 12), 3},
        {"four shapes tile the board exactly, the strip needs a second", 1000, 1000,
         {{600, 400}, {400, 600}, {400, 400}, {600, 600}, {1000, 10}}, 2},
        // Two 5 x 6 lie side by side; the third fits neither the 10 x 4 left
        // nor turned: their area is 90 of 100, yet two boards.
        {"three 5 x 6 on 10 x 10", 10, 10, Repeat({5, 6}, 3), 2},
        {"250 squares, a hundred a board", 100, 100, Repeat({10, 10}, 250), 3},
        // Four 50 x 30 fill a board; ten 30 x 20 do (two columns of three,
        // two of two turned): 5 + 3 boards, exactly the area.
        {"fifty parts that tile eight boards", 100, 60, Join(Repeat({50, 30}, 20), Repeat({30, 20}, 30)), 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SearchResult result = SearchFewestBoards(c.parts, c.width, c.height, WithinSeconds(10));
        EXPECT_EQ("", LayoutFault(result.layout, c.parts, c.width, c.height));
        EXPECT_EQ(c.fewest, static_cast<int>(result.layout.size()));
        EXPECT_EQ(c.fewest, result.lowerBound);
        EXPECT_TRUE(result.proven);
        EXPECT_FALSE(result.cancelled);
    }
}

// The bound never exceeds a count the search reached, on lists of every
// length; a part that fits no board is left out of both.
TEST(BinSearchTest, BoundNeverExceedsTheLayoutFound)
{
    for (int count : {1, 14, 60, 200}) {
        SCOPED_TRACE(count);
        std::vector<GrownPart> parts = RandomList(count, 17 + count);
        parts.push_back({3000, 3000});
        SearchControl control = WithinSeconds(10);
        control.patience = 2000;
        const SearchResult result = SearchFewestBoards(parts, 1203, 2403, control);
        parts.pop_back();
        EXPECT_EQ("", LayoutFault(result.layout, parts, 1203, 2403));
        EXPECT_LE(result.lowerBound, static_cast<int>(result.layout.size()));
        EXPECT_EQ(result.lowerBound, BoardLowerBound(parts, 1203, 2403));
        EXPECT_EQ(result.proven, result.lowerBound == static_cast<int>(result.layout.size()));
    }
}

TEST(BinSearchTest, NoPartsNeedNoBoard)
{
    const SearchResult result = SearchFewestBoards({}, 100, 100, WithinSeconds(1));
    EXPECT_TRUE(result.layout.empty());
    EXPECT_EQ(0, result.lowerBound);
    EXPECT_TRUE(result.proven);
}

// A cancel flag already set: the first layout is still made, whole, and
// the search stops right after it.
TEST(BinSearchTest, CancelledSearchGivesItsFirstLayout)
{
    const std::vector<GrownPart> parts = RandomList(150, 5);
    std::atomic<bool> cancel(true);
    SearchControl control;
    control.cancel = &cancel;
    const SearchResult result = SearchFewestBoards(parts, 1203, 2403, control);
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(1, result.steps);
    EXPECT_EQ("", LayoutFault(result.layout, parts, 1203, 2403));
}

namespace {

// Hands the first progress over to the waiting thread and keeps them all.
class Recorder : public SearchListener {
public:
    void Improved(const SearchProgress& progress) override
    {
        if (m_seen.empty())
            m_first.set_value();
        m_seen.push_back(progress);
    }

    std::future<void> First() { return m_first.get_future(); }
    const std::vector<SearchProgress>& Seen() const { return m_seen; }

private:
    std::promise<void> m_first;
    std::vector<SearchProgress> m_seen;
};

}  // namespace

// A long list planned on a worker thread with no deadline: the search runs
// until the caller cancels it (or proves its layout first) and gives back
// the best layout so far; its progress reports only ever get better.
TEST(BinSearchTest, WorkerThreadSearchStopsWhenCancelled)
{
    const std::vector<GrownPart> parts = RandomList(300, 11);
    std::atomic<bool> cancel(false);
    Recorder recorder;
    std::future<void> first = recorder.First();
    SearchControl control;
    control.cancel = &cancel;
    control.listener = &recorder;
    SearchResult result;
    std::thread worker([&] { result = SearchFewestBoards(parts, 1203, 2403, control); });
    first.wait();
    cancel = true;
    worker.join();

    EXPECT_TRUE(result.cancelled || result.proven);
    EXPECT_EQ("", LayoutFault(result.layout, parts, 1203, 2403));
    const std::vector<SearchProgress>& seen = recorder.Seen();
    ASSERT_FALSE(seen.empty());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(result.lowerBound, seen[i].lowerBound);
        if (i > 0) {
            EXPECT_LE(seen[i].boards, seen[i - 1].boards);
            EXPECT_GT(seen[i].steps, seen[i - 1].steps);
        }
    }
    EXPECT_EQ(static_cast<int>(result.layout.size()), seen.back().boards);
}
