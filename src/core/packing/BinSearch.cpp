#include "core/packing/BinSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>

namespace kvistborg::packing {

namespace {

// Lower bounds --------------------------------------------------------------

// A dual feasible function of a length on an axis of `length`, as a share
// of it: any set of lengths that fits side by side keeps its shares' sum at
// most 1, and so a set of rectangles that fits a board keeps the sum of the
// products of its two shares at most 1.
struct Dff {
    int k;          // 0: the length itself; else the rounding u^k
    int threshold;  // lengths below it count 0, above length - threshold 1
};

double Share(const Dff& f, int value, int length)
{
    if (value > length - f.threshold)
        return 1;
    if (value < f.threshold)
        return 0;
    if (f.k == 0)
        return double(value) / length;
    const int64_t scaled = int64_t(f.k + 1) * value;
    if (scaled % length == 0)
        return double(value) / length;
    return double(scaled / length) / f.k;
}

std::vector<Dff> Functions(const std::vector<GrownPart>& parts, int length)
{
    std::vector<int> thresholds;
    for (const GrownPart& p : parts)
        for (int v : {p.width, p.height})
            if (v >= 1 && 2 * v <= length)
                thresholds.push_back(v);
    std::sort(thresholds.begin(), thresholds.end());
    thresholds.erase(std::unique(thresholds.begin(), thresholds.end()), thresholds.end());
    // Some forty thresholds, spread over the lengths, keep the bound fast.
    const size_t most = 40;
    if (thresholds.size() > most) {
        std::vector<int> some;
        for (size_t i = 0; i < most; ++i)
            some.push_back(thresholds[i * thresholds.size() / most]);
        thresholds = some;
    }
    std::vector<Dff> functions = {{0, 0}};
    for (int k = 1; k <= 4; ++k)
        functions.push_back({k, 0});
    for (int t : thresholds)
        for (int k = 0; k <= 2; ++k)
            functions.push_back({k, t});
    return functions;
}

// Two parts can share a board when they fit beside or above each other,
// each either way round.
bool CanShare(const GrownPart& a, const GrownPart& b, int width, int height)
{
    for (int ta = 0; ta < 2; ++ta)
        for (int tb = 0; tb < 2; ++tb) {
            const int aw = ta ? a.height : a.width;
            const int ah = ta ? a.width : a.height;
            const int bw = tb ? b.height : b.width;
            const int bh = tb ? b.width : b.height;
            if ((aw + bw <= width && std::max(ah, bh) <= height) || (ah + bh <= height && std::max(aw, bw) <= width))
                return true;
        }
    return false;
}

// Parts of which no two can share a board, gathered greedily from the
// largest: each needs a board of its own.
int LoneParts(const std::vector<GrownPart>& parts, int width, int height)
{
    std::vector<int> order(parts.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return int64_t(parts[a].width) * parts[a].height > int64_t(parts[b].width) * parts[b].height;
    });
    std::vector<int> alone;
    for (int i : order) {
        bool shares = false;
        for (int j : alone)
            shares = shares || CanShare(parts[i], parts[j], width, height);
        if (!shares)
            alone.push_back(i);
    }
    return static_cast<int>(alone.size());
}

// Packing ---------------------------------------------------------------------

// How a free area is chosen for a part.
enum class Fit { Area, ShortSide, LongSide };
// Which way the through-cut divides the rest of the area.
enum class Split { ShorterLeftover, LongerLeftover, LargerPiece, Balanced };
// Boards filled one after the other, or every board open to every part.
enum class Mode { BoardByBoard, AllOpen };

struct Rule {
    Mode mode;
    Fit fit;
    Split split;
};

struct FreeArea {
    int board;
    int x;
    int y;
    int width;
    int height;
};

// A layout and how good it is: fewer boards, and of equal counts the one
// whose parts crowd onto fewer boards (the sum of the squared fill shares is
// larger), which leaves an emptier board for the search to clear.
struct Packed {
    GrownLayout layout;
    std::vector<int64_t> used;  // part area per board
    double crowding = 0;

    bool BetterThan(const Packed& other) const
    {
        if (layout.size() != other.layout.size())
            return layout.size() < other.layout.size();
        return crowding > other.crowding + 1e-12;
    }
    bool NoWorseThan(const Packed& other) const { return !other.BetterThan(*this); }
};

class Packer {
public:
    Packer(const std::vector<GrownPart>& parts, int width, int height)
        : m_parts(parts), m_width(width), m_height(height), m_lie(parts.size(), 0)
    {
    }

    // Per part: 0 as the rule scores it, 1 lying (the longer side across
    // the board), 2 standing; a part that fits no area so tries the other.
    std::vector<int8_t>& Lie() { return m_lie; }

    void Pack(const std::vector<int>& order, const Rule& rule, Packed& out)
    {
        out.layout.clear();
        out.used.clear();
        m_areas.clear();
        if (rule.mode == Mode::AllOpen) {
            for (int index : order)
                Place(index, rule, out);
        } else {
            m_waiting = order;
            while (!m_waiting.empty()) {
                m_areas.clear();
                m_left.clear();
                const size_t board = out.layout.size();
                for (int index : m_waiting) {
                    // The first part that fits opens the board; the others
                    // wait for the next board when this one has no room.
                    if (out.layout.size() == board)
                        Place(index, rule, out);
                    else if (!Place(index, rule, out, true))
                        m_left.push_back(index);
                }
                m_waiting.swap(m_left);
            }
        }
        const double board = double(m_width) * m_height;
        out.crowding = 0;
        for (int64_t u : out.used)
            out.crowding += (u / board) * (u / board);
    }

private:
    static bool Score(const FreeArea& f, int pw, int ph, Fit fit, int64_t& s1, int64_t& s2)
    {
        if (pw > f.width || ph > f.height)
            return false;
        const int64_t lx = f.width - pw;
        const int64_t ly = f.height - ph;
        switch (fit) {
        case Fit::Area:
            s1 = int64_t(f.width) * f.height - int64_t(pw) * ph;
            s2 = std::min(lx, ly);
            break;
        case Fit::ShortSide:
            s1 = std::min(lx, ly);
            s2 = std::max(lx, ly);
            break;
        case Fit::LongSide:
            s1 = std::max(lx, ly);
            s2 = std::min(lx, ly);
            break;
        }
        return true;
    }

    // The free area from `first` on that fits the part best, and whether
    // turned; -1 when none has room.
    int Choose(int index, size_t first, Fit fit, bool& turned) const
    {
        const GrownPart& part = m_parts[index];
        if (m_lie[index] != 0 && part.width != part.height) {
            // Lying means turned when the part stands upright.
            const bool lyingTurned = part.width < part.height;
            const int only = (m_lie[index] == 1) == lyingTurned ? 1 : 0;
            const int best = Choose(index, first, fit, only, turned);
            if (best >= 0)
                return best;
        }
        return Choose(index, first, fit, -1, turned);
    }

    // As above, upright only (`only` 0), turned only (1) or either (-1).
    int Choose(int index, size_t first, Fit fit, int only, bool& turned) const
    {
        const GrownPart& part = m_parts[index];
        int best = -1;
        int64_t best1 = INT64_MAX;
        int64_t best2 = INT64_MAX;
        for (size_t i = first; i < m_areas.size(); ++i) {
            for (int turn = 0; turn < 2; ++turn) {
                if ((turn == 1 && (part.width == part.height || part.fixed)) || (only >= 0 && turn != only))
                    continue;
                const int pw = turn ? part.height : part.width;
                const int ph = turn ? part.width : part.height;
                int64_t s1 = 0;
                int64_t s2 = 0;
                if (Score(m_areas[i], pw, ph, fit, s1, s2) && (s1 < best1 || (s1 == best1 && s2 < best2))) {
                    best = static_cast<int>(i);
                    turned = turn == 1;
                    best1 = s1;
                    best2 = s2;
                }
            }
        }
        return best;
    }

    // Places the part in the best free area; with `onlyOpen` never opens a
    // board (false when none has room). Parts that fit no board are left out.
    bool Place(int index, const Rule& rule, Packed& out, bool onlyOpen = false)
    {
        const GrownPart& part = m_parts[index];
        if (!FitsBoard(part, m_width, m_height))
            return true;
        bool turned = false;
        int best = Choose(index, 0, rule.fit, turned);
        if (best < 0) {
            // A new board; the part is turned or not as the rule scores it
            // there too.
            if (onlyOpen)
                return false;
            out.layout.emplace_back();
            out.used.push_back(0);
            m_areas.push_back({static_cast<int>(out.layout.size()) - 1, 0, 0, m_width, m_height});
            best = Choose(index, m_areas.size() - 1, rule.fit, turned);
        }
        const FreeArea f = m_areas[best];
        m_areas[best] = m_areas.back();
        m_areas.pop_back();
        const int pw = turned ? part.height : part.width;
        const int ph = turned ? part.width : part.height;
        out.layout[f.board].push_back({index, f.x, f.y, pw, ph});
        out.used[f.board] += int64_t(pw) * ph;

        const int lx = f.width - pw;
        const int ly = f.height - ph;
        bool fullWidthBelow = false;
        switch (rule.split) {
        case Split::ShorterLeftover:
            fullWidthBelow = lx < ly;
            break;
        case Split::LongerLeftover:
            fullWidthBelow = lx >= ly;
            break;
        case Split::LargerPiece:
        case Split::Balanced: {
            const int64_t below = std::max(int64_t(f.width) * ly, int64_t(lx) * ph);
            const int64_t right = std::max(int64_t(lx) * f.height, int64_t(pw) * ly);
            fullWidthBelow = rule.split == Split::LargerPiece ? below >= right : below < right;
            break;
        }
        }
        if (fullWidthBelow) {
            Add({f.board, f.x, f.y + ph, f.width, ly});
            Add({f.board, f.x + pw, f.y, lx, ph});
        } else {
            Add({f.board, f.x + pw, f.y, lx, f.height});
            Add({f.board, f.x, f.y + ph, pw, ly});
        }
        return true;
    }

    void Add(const FreeArea& area)
    {
        if (area.width > 0 && area.height > 0)
            m_areas.push_back(area);
    }

    const std::vector<GrownPart>& m_parts;
    int m_width;
    int m_height;
    std::vector<FreeArea> m_areas;
    std::vector<int> m_waiting;
    std::vector<int> m_left;
    std::vector<int8_t> m_lie;
};

std::vector<std::vector<int>> SortedOrders(const std::vector<GrownPart>& parts)
{
    std::vector<int> given(parts.size());
    std::iota(given.begin(), given.end(), 0);
    typedef int64_t (*Key)(const GrownPart&);
    const Key keys[] = {
        [](const GrownPart& p) { return int64_t(p.width) * p.height; },
        [](const GrownPart& p) { return int64_t(std::max(p.width, p.height)) * 100000 + std::min(p.width, p.height); },
        [](const GrownPart& p) { return int64_t(std::min(p.width, p.height)) * 100000 + std::max(p.width, p.height); },
        [](const GrownPart& p) { return int64_t(p.width) + p.height; },
        [](const GrownPart& p) { return int64_t(p.width) * 100000 + p.height; },
        [](const GrownPart& p) { return int64_t(p.height) * 100000 + p.width; },
    };
    std::vector<std::vector<int>> orders;
    for (Key key : keys) {
        std::vector<int> order = given;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(parts[a]) > key(parts[b]); });
        orders.push_back(order);
    }
    return orders;
}

}  // namespace

int BoardLowerBound(const std::vector<GrownPart>& parts, int width, int height)
{
    std::vector<GrownPart> fitting;
    for (const GrownPart& p : parts)
        if (FitsBoard(p, width, height))
            fitting.push_back(p);
    if (fitting.empty() || width <= 0 || height <= 0)
        return 0;
    int bound = LoneParts(fitting, width, height);
    const std::vector<Dff> across = Functions(fitting, width);
    const std::vector<Dff> down = Functions(fitting, height);
    const size_t n = fitting.size();
    // Shares of each part's width and height on both axes, upright and turned.
    std::vector<double> wx(across.size() * n), hx(across.size() * n), wy(down.size() * n), hy(down.size() * n);
    for (size_t f = 0; f < across.size(); ++f)
        for (size_t i = 0; i < n; ++i) {
            wx[f * n + i] = fitting[i].width <= width ? Share(across[f], fitting[i].width, width) : 0;
            hx[f * n + i] = fitting[i].height <= width ? Share(across[f], fitting[i].height, width) : 0;
        }
    for (size_t f = 0; f < down.size(); ++f)
        for (size_t i = 0; i < n; ++i) {
            wy[f * n + i] = fitting[i].width <= height ? Share(down[f], fitting[i].width, height) : 0;
            hy[f * n + i] = fitting[i].height <= height ? Share(down[f], fitting[i].height, height) : 0;
        }
    std::vector<bool> upright(n), turned(n);
    for (size_t i = 0; i < n; ++i) {
        upright[i] = fitting[i].width <= width && fitting[i].height <= height;
        turned[i] = fitting[i].height <= width && fitting[i].width <= height;
    }
    for (size_t a = 0; a < across.size(); ++a)
        for (size_t b = 0; b < down.size(); ++b) {
            double sum = 0;
            for (size_t i = 0; i < n; ++i) {
                const double up = upright[i] ? wx[a * n + i] * hy[b * n + i] : 2;
                const double turn = turned[i] ? hx[a * n + i] * wy[b * n + i] : 2;
                sum += std::min(up, turn);
            }
            bound = std::max(bound, static_cast<int>(std::ceil(sum - 1e-9)));
        }
    return bound;
}

SearchResult SearchFewestBoards(const std::vector<GrownPart>& parts, int width, int height,
                                const SearchControl& control)
{
    SearchResult result;
    result.lowerBound = BoardLowerBound(parts, width, height);
    Packer packer(parts, width, height);
    Packed best;
    std::vector<int> bestOrder;
    Rule bestRule = {Mode::AllOpen, Fit::Area, Split::ShorterLeftover};
    bool any = false;
    auto stop = [&]() {
        if (control.cancel != nullptr && control.cancel->load(std::memory_order_relaxed)) {
            result.cancelled = true;
            return true;
        }
        return std::chrono::steady_clock::now() > control.deadline;
    };
    auto report = [&]() {
        if (control.listener != nullptr)
            control.listener->Improved({static_cast<int>(best.layout.size()), result.lowerBound, result.steps});
    };
    auto met = [&]() { return any && best.layout.size() <= size_t(result.lowerBound); };

    // Every order with every rule, until one meets the bound.
    Packed trial;
    bool stopped = false;
    for (const std::vector<int>& order : SortedOrders(parts)) {
        for (Mode mode : {Mode::BoardByBoard, Mode::AllOpen})
            for (Fit fit : {Fit::Area, Fit::ShortSide, Fit::LongSide})
                for (Split split : {Split::ShorterLeftover, Split::LongerLeftover, Split::LargerPiece,
                                    Split::Balanced}) {
                    if (met() || stopped)
                        continue;
                    const Rule rule = {mode, fit, split};
                    packer.Pack(order, rule, trial);
                    ++result.steps;
                    if (!any || trial.BetterThan(best)) {
                        best = trial;
                        bestOrder = order;
                        bestRule = rule;
                        any = true;
                        report();
                    }
                    // The first layout is always made, however short the time.
                    stopped = stop();
                }
    }

    // The local search: moves parts of the emptiest board earlier in the
    // order, and swaps or moves others, keeping every change that is no
    // worse.
    std::mt19937 random(20261213);
    std::vector<int> order = bestOrder;
    Rule currentRule = bestRule;
    Packed current = best;
    long sinceBetter = 0;
    while (!met() && !stopped && !parts.empty()) {
        if (stop() || (control.patience > 0 && sinceBetter >= control.patience))
            break;
        std::vector<int> next = order;
        const int n = static_cast<int>(next.size());
        const int move = static_cast<int>(random() % 21);
        Rule rule = currentRule;
        if (move == 20) {
            // Now and then another fit or split.
            rule.fit = static_cast<Fit>(random() % 3);
            rule.split = static_cast<Split>(random() % 4);
        }
        std::vector<int8_t>& lie = packer.Lie();
        const std::vector<int8_t> lieBefore = lie;
        if (move >= 16 && move < 20) {
            // Lay a part another way, and with it often every part of its size.
            const int part = static_cast<int>(random() % n);
            const int8_t way = static_cast<int8_t>((lie[part] + 1 + random() % 2) % 3);
            const bool all = random() % 2 == 0;
            for (int i = 0; i < n; ++i)
                if (i == part || (all && parts[i].width == parts[part].width && parts[i].height == parts[part].height))
                    lie[i] = way;
        } else if (move < 8 && current.layout.size() > 1) {
            size_t emptiest = 0;
            for (size_t k = 1; k < current.used.size(); ++k)
                if (current.used[k] < current.used[emptiest])
                    emptiest = k;
            const GrownBoard& board = current.layout[emptiest];
            const int part = board[random() % board.size()].part;
            const int from = static_cast<int>(std::find(next.begin(), next.end(), part) - next.begin());
            const int to = from > 0 ? static_cast<int>(random() % from) : 0;
            next.erase(next.begin() + from);
            next.insert(next.begin() + to, part);
        } else if (move < 12 && n > 1) {
            std::swap(next[random() % n], next[random() % n]);
        } else if (move < 16 && n > 1) {
            const int from = static_cast<int>(random() % n);
            const int to = static_cast<int>(random() % n);
            const int part = next[from];
            next.erase(next.begin() + from);
            next.insert(next.begin() + to, part);
        }
        packer.Pack(next, rule, trial);
        ++result.steps;
        ++sinceBetter;
        if (!trial.NoWorseThan(current)) {
            lie = lieBefore;
        } else {
            order.swap(next);
            currentRule = rule;
            std::swap(current, trial);
            if (current.BetterThan(best)) {
                best = current;
                sinceBetter = 0;
                report();
            }
        }
    }
    result.layout = best.layout;
    result.proven = any && best.layout.size() == size_t(result.lowerBound);
    return result;
}

}  // namespace kvistborg::packing
