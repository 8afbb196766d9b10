/*
 * Lays out grown parts on boards so that every board can be cut by straight through-cuts, and
 * recovers those cuts. PackGuillotine is greedy: it places parts in the given order into the
 * best-scoring free rectangle, and one cut splits the rest of that rectangle in two.
 * GuillotineSearch is exact for small sets: FillFronts builds each bitmask subset's undominated
 * bounding boxes, Cover divides the set into the fewest one-board subsets, and Layout rebuilds the
 * boards once Run has succeeded. FindCuts splits a finished board recursively along lines no part
 * crosses.
 */
#include "core/packing/Guillotine.h"

#include <algorithm>
#include <climits>

namespace {

// A free rectangle on board `board`, with its corner at x, y measured from the board's origin.
struct FreeArea {
    int board;
    int x;
    int y;
    int width;
    int height;
};

// Score of a part of pw x ph in a free area (lower is better), or false
// when it does not fit.
bool Score(const FreeArea& f, int pw, int ph, GuillotineFit fit, int64_t& score1, int64_t& score2)
{
    if (pw > f.width || ph > f.height)
        return false;
    const int64_t leftoverX = f.width - pw;
    const int64_t leftoverY = f.height - ph;
    // For example, take a 100x50 area and a 60x40 part, which leave 40 and 10. FitBestArea scores
    // 5000 - 2400 = 2600, then 10. The other fit scores 10, then 40.
    if (fit == FitBestArea) {
        score1 = int64_t(f.width) * f.height - int64_t(pw) * ph;
        score2 = std::min(leftoverX, leftoverY);
    } else {
        score1 = std::min(leftoverX, leftoverY);
        score2 = std::max(leftoverX, leftoverY);
    }
    return true;
}

void AddArea(std::vector<FreeArea>& areas, const FreeArea& area)
{
    // Zero-width or zero-height remnants, such as when a part exactly fills an area's width, are
    // not kept as free areas.
    if (area.width > 0 && area.height > 0)
        areas.push_back(area);
}

}  // namespace

bool FitsBoard(const GrownPart& part, int width, int height)
{
    // The part fits either upright or, unless it is fixed, turned.
    return (part.width <= width && part.height <= height) ||
           (!part.fixed && part.height <= width && part.width <= height);
}

// Each part in `order` is scored against every free area of every open board, and the lowest
// (score1, score2) wins. Because the comparison is strict, the earlier area and the upright way
// win ties. Parts that fit no board are left out of the layout.
GrownLayout PackGuillotine(const std::vector<GrownPart>& parts, const std::vector<int>& order, int width,
                           int height, GuillotineFit fit, GuillotineSplit split)
{
    GrownLayout layout;
    std::vector<FreeArea> areas;
    for (int index : order) {
        const GrownPart& part = parts[index];
        if (!FitsBoard(part, width, height))
            continue;
        int best = -1;
        bool turned = false;
        int64_t best1 = INT64_MAX;
        int64_t best2 = INT64_MAX;
        for (size_t i = 0; i < areas.size(); ++i) {
            // A fixed part (true, so 1) is tried upright only.
            for (int turn = 0; turn < 2 - part.fixed; ++turn) {
                const int pw = turn ? part.height : part.width;
                const int ph = turn ? part.width : part.height;
                int64_t s1 = 0;
                int64_t s2 = 0;
                if (Score(areas[i], pw, ph, fit, s1, s2) && (s1 < best1 || (s1 == best1 && s2 < best2))) {
                    best = static_cast<int>(i);
                    turned = turn == 1;
                    best1 = s1;
                    best2 = s2;
                }
            }
        }
        // A new board is opened without scoring. The part is turned only when it does not fit
        // upright, and FitsBoard ensures that one of the two ways fits.
        if (best < 0) {
            layout.emplace_back();
            areas.push_back({static_cast<int>(layout.size()) - 1, 0, 0, width, height});
            best = static_cast<int>(areas.size()) - 1;
            turned = !(part.width <= width && part.height <= height);
        }
        const FreeArea f = areas[best];
        // Erasing rather than swapping keeps the areas in creation order, which decides ties.
        areas.erase(areas.begin() + best);
        const int pw = turned ? part.height : part.width;
        const int ph = turned ? part.width : part.height;
        layout[f.board].push_back({index, f.x, f.y, pw, ph});

        // One through-cut divides the rest of the area in two.
        const int leftoverX = f.width - pw;
        const int leftoverY = f.height - ph;
        const bool shorterIsX = leftoverX < leftoverY;
        // Take a 100x50 area and a 60x40 part, with leftovers 40 and 10. SplitShorterLeftover
        // gives false here, leaving a full-height 40x50 piece to the right and 60x10 below. The
        // other split gives 100x10 below and 40x40 to the right. When both leftovers are equal,
        // shorterIsX is false.
        const bool fullWidthBelow = split == SplitShorterLeftover ? shorterIsX : !shorterIsX;
        if (fullWidthBelow) {
            AddArea(areas, {f.board, f.x, f.y + ph, f.width, leftoverY});
            AddArea(areas, {f.board, f.x + pw, f.y, leftoverX, ph});
        } else {
            AddArea(areas, {f.board, f.x + pw, f.y, leftoverX, f.height});
            AddArea(areas, {f.board, f.x, f.y + ph, pw, leftoverY});
        }
    }
    return layout;
}

// The search ------------------------------------------------------------------

GuillotineSearch::GuillotineSearch(const std::vector<GrownPart>& parts, int width, int height)
    : m_parts(parts), m_width(width), m_height(height), m_boardCount(0)
{
}

// Keeps a Pareto front of boxes that fit the board. A new box is dropped when an existing one is
// no larger on both sides, including an equal one. Otherwise it replaces every box it covers. For
// example, with 30x20 and 20x30 on the front, 25x25 joins them, while 30x30 is dropped.
void GuillotineSearch::AddToFront(std::vector<Entry>& front, const Entry& entry) const
{
    if (entry.width > m_width || entry.height > m_height)
        return;
    for (const Entry& e : front)
        if (e.width <= entry.width && e.height <= entry.height)
            return;
    front.erase(std::remove_if(front.begin(), front.end(),
                               [&](const Entry& e) { return entry.width <= e.width && entry.height <= e.height; }),
                front.end());
    front.push_back(entry);
}

bool GuillotineSearch::FillFronts(std::chrono::steady_clock::time_point deadline)
{
    const int n = static_cast<int>(m_parts.size());
    const uint32_t all = (1u << n) - 1;
    // Fronts are indexed by bitmask, so n must be at most kMaxParts, which Run checks before
    // calling.
    m_fronts.assign(all + 1, std::vector<Entry>());
    for (int i = 0; i < n; ++i) {
        std::vector<Entry>& front = m_fronts[1u << i];
        const GrownPart& p = m_parts[i];
        // A leaf (first -1) carries the part's size. The turned way is added only when it differs,
        // and a part whose front stays empty fits no board, which fails the whole search.
        AddToFront(front, {p.width, p.height, -1, 0, 0, false});
        if (p.width != p.height && !p.fixed)
            AddToFront(front, {p.height, p.width, -1, 0, 0, true});
        if (front.empty())
            return false;
    }
    long steps = 0;
    // Every proper subset of s is numerically smaller, so both halves' fronts are complete before
    // s is built. Single parts are skipped because they were filled above.
    for (uint32_t s = 1; s <= all; ++s) {
        if ((s & (s - 1)) == 0)
            continue;
        std::vector<Entry>& front = m_fronts[s];
        // low is s's lowest bit and always stays in a. For s = 1011, sub runs 1000, 0010, 0000,
        // giving a = 1001, 0011, 0001 against b = 0010, 1000, 1010. Because sub starts below rest,
        // b is never empty.
        const uint32_t low = s & (~s + 1);
        const uint32_t rest = s ^ low;
        // Every division of s into two non-empty halves once: the half
        // with the lowest part is placed first.
        for (uint32_t sub = (rest - 1) & rest;; sub = (sub - 1) & rest) {
            const uint32_t a = sub | low;
            const uint32_t b = s ^ a;
            const std::vector<Entry>& fa = m_fronts[a];
            const std::vector<Entry>& fb = m_fronts[b];
            for (size_t i = 0; i < fa.size(); ++i) {
                for (size_t j = 0; j < fb.size(); ++j) {
                    const Entry& ea = fa[i];
                    const Entry& eb = fb[j];
                    // Side by side, widths add and the height is the larger. Stacked, heights add.
                    // The entry records a and the two front indices so that Place can rebuild it.
                    AddToFront(front, {ea.width + eb.width, std::max(ea.height, eb.height), int32_t(a),
                                       uint16_t(i), uint16_t(j), false});
                    AddToFront(front, {std::max(ea.width, eb.width), ea.height + eb.height, int32_t(a),
                                       uint16_t(i), uint16_t(j), true});
                }
            }
            // The clock is read only every 1024 divisions. A timeout leaves the fronts partly
            // filled, and Run then fails.
            if ((++steps & 1023) == 0 && std::chrono::steady_clock::now() > deadline)
                return false;
            if (sub == 0)
                break;
        }
    }
    return true;
}

bool GuillotineSearch::Cover(std::chrono::steady_clock::time_point deadline)
{
    const int n = static_cast<int>(m_parts.size());
    const uint32_t all = (1u << n) - 1;
    std::vector<int64_t> area(all + 1, 0);
    for (uint32_t s = 1; s <= all; ++s) {
        const uint32_t low = s & (~s + 1);
        const int i = __builtin_ctz(low);
        // A subset's area is the area without its lowest part plus that part's area, using ctz to
        // find the part's index.
        area[s] = area[s ^ low] + int64_t(m_parts[i].width) * m_parts[i].height;
    }
    m_boards.assign(all + 1, 0);
    m_choice.assign(all + 1, 0);
    long steps = 0;
    for (uint32_t s = 1; s <= all; ++s) {
        const uint32_t low = s & (~s + 1);
        const uint32_t rest = s ^ low;
        int best = INT8_MAX;
        uint32_t choice = 0;
        // The board that holds the lowest part takes some of the rest; of
        // equal counts the fuller first board wins, which keeps the waste
        // together.
        for (uint32_t sub = rest;; sub = (sub - 1) & rest) {
            const uint32_t t = sub | low;
            if (!m_fronts[t].empty()) {
                const int count = 1 + m_boards[s ^ t];
                if (count < best || (count == best && area[t] > area[choice])) {
                    best = count;
                    choice = t;
                }
            }
            if ((++steps & 4095) == 0 && std::chrono::steady_clock::now() > deadline)
                return false;
            if (sub == 0)
                break;
        }
        // m_choice[s] is the subset on the board that holds s's lowest part, and Layout follows
        // it.
        m_boards[s] = static_cast<int8_t>(best);
        m_choice[s] = choice;
    }
    m_boardCount = m_boards[all];
    return true;
}

bool GuillotineSearch::Run(std::chrono::steady_clock::time_point deadline)
{
    // Reset first so that a failed run reports 0 boards. An empty list succeeds with 0 boards.
    m_boardCount = 0;
    if (m_parts.size() > size_t(kMaxParts))
        return false;
    if (m_parts.empty())
        return true;
    // Cover runs only when every front is complete.
    return FillFronts(deadline) && Cover(deadline);
}

void GuillotineSearch::Place(uint32_t subset, int index, int x, int y, GrownBoard& board) const
{
    const Entry& e = m_fronts[subset][index];
    // A leaf's subset has a single bit, whose index is the part. Its width and height already
    // include any turn.
    if (e.first < 0) {
        board.push_back({__builtin_ctz(subset), x, y, e.width, e.height});
        return;
    }
    const uint32_t a = static_cast<uint32_t>(e.first);
    const uint32_t b = subset ^ a;
    const Entry& ea = m_fronts[a][e.firstIndex];
    Place(a, e.firstIndex, x, y, board);
    // The second half goes below the first when stacked, otherwise to its right, offset by the
    // first half's box.
    if (e.stacked)
        Place(b, e.secondIndex, x, y + ea.height, board);
    else
        Place(b, e.secondIndex, x + ea.width, y, board);
}

// Valid only after Run has returned true. Each loop takes m_choice for the remaining parts as one
// board and removes those parts, so the board count follows m_boards.
GrownLayout GuillotineSearch::Layout() const
{
    GrownLayout layout;
    if (m_parts.empty() || m_boards.empty())
        return layout;
    uint32_t left = (1u << m_parts.size()) - 1;
    while (left != 0) {
        const uint32_t t = m_choice[left];
        const std::vector<Entry>& front = m_fronts[t];
        // The smallest box leaves the largest offcut.
        size_t best = 0;
        for (size_t i = 1; i < front.size(); ++i)
            if (int64_t(front[i].width) * front[i].height < int64_t(front[best].width) * front[best].height)
                best = i;
        GrownBoard board;
        Place(t, static_cast<int>(best), 0, 0, board);
        layout.push_back(board);
        left ^= t;
    }
    return layout;
}

// Cuts --------------------------------------------------------------------------

namespace {

// The rectangle from x0, y0 up to but excluding x1, y1.
struct Piece {
    int x0;
    int y0;
    int x1;
    int y1;
};

// Lines across the piece that no part crosses, at the edges of parts.
std::vector<int> FreeLines(const GrownBoard& board, const std::vector<int>& inside, const Piece& piece,
                           bool horizontal)
{
    std::vector<int> lines;
    const int low = horizontal ? piece.y0 : piece.x0;
    const int high = horizontal ? piece.y1 : piece.x1;
    for (int i : inside) {
        const GrownPlace& p = board[i];
        const int start = horizontal ? p.y : p.x;
        const int end = start + (horizontal ? p.height : p.width);
        // Candidates are part edges strictly inside the piece, since the piece's own edges need no
        // cut.
        for (int line : {start, end})
            if (line > low && line < high)
                lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    // A candidate is dropped if it passes strictly through a part. Edges where parts only touch
    // stay. For example, with parts spanning y 0 to 30 and 30 to 50 in a piece 80 high, rows 30
    // and 50 are kept.
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [&](int line) {
                                   for (int i : inside) {
                                       const GrownPlace& p = board[i];
                                       const int start = horizontal ? p.y : p.x;
                                       const int end = start + (horizontal ? p.height : p.width);
                                       if (start < line && line < end)
                                           return true;
                                   }
                                   return false;
                               }),
                lines.end());
    return lines;
}

bool CutPiece(const GrownBoard& board, const std::vector<int>& inside, const Piece& piece, bool preferHorizontal,
              std::vector<GrownCut>& cuts, std::vector<GrownArea>& offcuts)
{
    if (inside.empty()) {
        offcuts.push_back({piece.x0, piece.y0, piece.x1 - piece.x0, piece.y1 - piece.y0});
        return true;
    }
    // A single part that exactly fills its piece needs no further cut.
    if (inside.size() == 1) {
        const GrownPlace& p = board[inside[0]];
        if (p.x == piece.x0 && p.y == piece.y0 && p.x + p.width == piece.x1 && p.y + p.height == piece.y1)
            return true;
    }
    const std::vector<int> rows = FreeLines(board, inside, piece, true);
    const std::vector<int> columns = FreeLines(board, inside, piece, false);
    // With a horizontal preference, rows are used when there are any. Otherwise rows are used only
    // when there are no columns. If neither direction has a line, no straight cut separates the
    // parts.
    bool horizontal = preferHorizontal ? !rows.empty() : columns.empty();
    if (rows.empty() && columns.empty())
        return false;
    // More pieces from one direction first: fewer turns of the board.
    if (!rows.empty() && !columns.empty() && rows.size() != columns.size())
        horizontal = rows.size() > columns.size();
    const std::vector<int>& lines = horizontal ? rows : columns;
    // Every line in the chosen direction becomes a cut spanning the whole piece, and the strips
    // between them are then cut the other way first.
    for (int line : lines)
        cuts.push_back({horizontal, line, horizontal ? piece.x0 : piece.y0, horizontal ? piece.x1 : piece.y1});

    int start = horizontal ? piece.y0 : piece.x0;
    for (size_t k = 0; k <= lines.size(); ++k) {
        const int end = k < lines.size() ? lines[k] : (horizontal ? piece.y1 : piece.x1);
        const Piece part = horizontal ? Piece{piece.x0, start, piece.x1, end} : Piece{start, piece.y0, end, piece.y1};
        std::vector<int> within;
        for (int i : inside) {
            const GrownPlace& p = board[i];
            const int s = horizontal ? p.y : p.x;
            // Since no line crosses a part, the strip holding a part's starting edge holds all of
            // it. For example, a 60x50 part at the origin of a 100x50 piece is cut at column 60,
            // which leaves a 40x50 offcut.
            if (s >= start && s < end)
                within.push_back(i);
        }
        if (!CutPiece(board, within, part, !horizontal, cuts, offcuts))
            return false;
        start = end;
    }
    return true;
}

}  // namespace

bool FindCuts(const GrownBoard& board, int width, int height, std::vector<GrownCut>& cuts,
              std::vector<GrownArea>& offcuts)
{
    cuts.clear();
    offcuts.clear();
    std::vector<int> inside;
    for (size_t i = 0; i < board.size(); ++i) {
        const GrownPlace& p = board[i];
        // A part reaching outside the board fails at once, before any cut is found.
        if (p.x < 0 || p.y < 0 || p.x + p.width > width || p.y + p.height > height)
            return false;
        inside.push_back(static_cast<int>(i));
    }
    // The first cuts prefer rows and span the whole board.
    return CutPiece(board, inside, {0, 0, width, height}, true, cuts, offcuts);
}
