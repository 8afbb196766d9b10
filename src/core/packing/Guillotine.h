// Layouts that are cut from a board by straight through-cuts only, as on a
// table or panel saw and as glass is scored and snapped.
//
// Every size here is "grown": each part and the board are taken one blade
// wider and higher. Parts that merely touch in grown sizes lie exactly one
// saw cut apart once shrunk back, and a part fits the grown board exactly
// when it fits the real one.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

struct GrownPart {
    int width;
    int height;
    // Placed upright only: its height along the board's height (a part of
    // grained wood keeps its grain along the board's).
    bool fixed = false;
};

// One part on a board: `part` indexes the part list; width and height as
// placed (exchanged when the part is turned).
struct GrownPlace {
    int part;
    int x;
    int y;
    int width;
    int height;
};

typedef std::vector<GrownPlace> GrownBoard;
typedef std::vector<GrownBoard> GrownLayout;

// How the heuristic packer chooses a free area for the next part.
enum GuillotineFit { FitBestArea, FitBestShortSide };
// How it divides what is left of that area with one through-cut.
enum GuillotineSplit { SplitShorterLeftover, SplitLongerLeftover };

// True when the part fits an empty board of width x height, upright or
// (unless fixed) turned.
bool FitsBoard(const GrownPart& part, int width, int height);

// Places the parts in `order`, each into the best free area of any board
// so far, and starts a new board when none has room. Parts that fit no
// empty board are left out.
GrownLayout PackGuillotine(const std::vector<GrownPart>& parts, const std::vector<int>& order, int width,
                           int height, GuillotineFit fit, GuillotineSplit split);

// The fewest boards any edge-to-edge layout needs, found by an exhaustive
// search over subsets of the parts: for every subset the smallest boxes
// (as a Pareto front of width and height) that an edge-to-edge layout of
// exactly those parts fills, then the fewest boards that the subsets that
// fit one board cover the parts with. Meant for the dozen or so panels of
// one construction; it gives up past a part count or a deadline.
class GuillotineSearch {
public:
    GuillotineSearch(const std::vector<GrownPart>& parts, int width, int height);

    // The largest part count the search takes on.
    static constexpr int kMaxParts = 13;

    // Runs the search; false when it gave up (too many parts, a part that
    // fits no board, or the deadline passed).
    bool Run(std::chrono::steady_clock::time_point deadline);
    int BoardCount() const { return m_boardCount; }
    // A layout with BoardCount() boards; each board's parts fill the most
    // compact box found for them, in the board's top-left corner.
    GrownLayout Layout() const;

private:
    struct Entry {
        int width;
        int height;
        int32_t first;   // subset placed first; -1 for a single part
        uint16_t firstIndex;
        uint16_t secondIndex;
        bool stacked;    // second below first (else beside it); for a single part: turned
    };

    bool FillFronts(std::chrono::steady_clock::time_point deadline);
    bool Cover(std::chrono::steady_clock::time_point deadline);
    void AddToFront(std::vector<Entry>& front, const Entry& entry) const;
    void Place(uint32_t subset, int index, int x, int y, GrownBoard& board) const;

    std::vector<GrownPart> m_parts;
    int m_width;
    int m_height;
    std::vector<std::vector<Entry>> m_fronts;
    std::vector<int8_t> m_boards;
    std::vector<uint32_t> m_choice;
    int m_boardCount;
};

// A through-cut in grown sizes: it divides the piece between `from` and `to`
// along the line at `position` (a line of constant y when `horizontal`).
struct GrownCut {
    bool horizontal;
    int position;
    int from;
    int to;
};

struct GrownArea {
    int x;
    int y;
    int width;
    int height;
};

// The through-cuts that cut every part of `board` out of a board of width x
// height, in an order a person follows: first the cuts across the whole
// board, then those within each piece, piece by piece. `offcuts` receives
// the pieces that hold no part. False when the layout cannot be cut edge to
// edge; `cuts` and `offcuts` are then incomplete.
bool FindCuts(const GrownBoard& board, int width, int height, std::vector<GrownCut>& cuts,
              std::vector<GrownArea>& offcuts);
