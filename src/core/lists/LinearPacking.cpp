#include "core/lists/LinearPacking.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Lengths are compared with this tolerance, so that pieces that fill a
// batten exactly are not refused over rounding.
const double kEps = 1e-6;

struct Problem {
    std::vector<size_t> order;  // piece indexes, longest first
    std::vector<double> size;   // piece length + blade, in `order`
    double capacity = 0;        // stock + blade
};

Problem MakeProblem(const std::vector<double>& lengths, double stock, double blade, LinearPacking& out)
{
    Problem p;
    p.capacity = stock + blade;
    for (size_t i = 0; i < lengths.size(); ++i) {
        if (!(lengths[i] > 0) || lengths[i] > stock + kEps)
            out.unfit.push_back(i);
        else
            p.order.push_back(i);
    }
    std::stable_sort(p.order.begin(), p.order.end(),
                     [&](size_t a, size_t b) { return lengths[a] > lengths[b]; });
    for (size_t i : p.order)
        p.size.push_back(lengths[i] + blade);
    return p;
}

// Bin of each piece (in problem order) by first fit.
std::vector<int> FirstFit(const Problem& p, int& bins)
{
    std::vector<double> load;
    std::vector<int> bin(p.size.size());
    for (size_t k = 0; k < p.size.size(); ++k) {
        size_t b = 0;
        while (b < load.size() && load[b] + p.size[k] > p.capacity + kEps)
            ++b;
        if (b == load.size())
            load.push_back(0);
        load[b] += p.size[k];
        bin[k] = int(b);
    }
    bins = int(load.size());
    return bin;
}

// Depth-first search over the bin of each piece, longest first. Pieces are
// only put into the first of several bins with the same load, an equal
// piece never goes to an earlier bin than its predecessor, and a branch is
// cut when even perfectly filled bins could not beat the best so far.
class ExactSearch {
public:
    ExactSearch(const Problem& p, std::vector<int> best, int bestBins)
        : m_p(p), m_best(std::move(best)), m_bestBins(bestBins), m_bin(p.size.size(), -1)
    {
        m_rest.assign(p.size.size() + 1, 0);
        for (size_t k = p.size.size(); k-- > 0;)
            m_rest[k] = m_rest[k + 1] + p.size[k];
    }

    // False when the node budget ran out before the search was complete.
    bool Run(int lowerBound)
    {
        m_lower = lowerBound;
        if (m_bestBins > m_lower)
            Visit(0, 0);
        return m_nodes <= kNodeBudget;
    }
    const std::vector<int>& Best() const { return m_best; }
    int BestBins() const { return m_bestBins; }

private:
    static constexpr long kNodeBudget = 2000000;

    // True when the search should stop (optimum reached or budget spent).
    bool Visit(size_t k, int used)
    {
        if (++m_nodes > kNodeBudget)
            return true;
        if (k == m_p.size.size()) {
            m_best = m_bin;
            m_bestBins = used;
            return m_bestBins <= m_lower;
        }
        // Space left in the open bins against what is still to place.
        double free = 0;
        for (int b = 0; b < used; ++b)
            free += m_p.capacity - m_load[b];
        const double overflow = m_rest[k] - free;
        const int needed = used + (overflow > kEps ? int(std::ceil(overflow / m_p.capacity - kEps)) : 0);
        if (needed >= m_bestBins)
            return false;

        const int first = (k > 0 && std::fabs(m_p.size[k] - m_p.size[k - 1]) < kEps) ? m_bin[k - 1] : 0;
        for (int b = first; b < used; ++b) {
            if (m_load[b] + m_p.size[k] > m_p.capacity + kEps)
                continue;
            bool seen = false;
            for (int c = first; c < b && !seen; ++c)
                seen = std::fabs(m_load[c] - m_load[b]) < kEps;
            if (seen)
                continue;
            m_load[b] += m_p.size[k];
            m_bin[k] = b;
            const bool stop = Visit(k + 1, used);
            m_load[b] -= m_p.size[k];
            if (stop)
                return true;
        }
        if (used + 1 < m_bestBins) {
            if (int(m_load.size()) <= used)
                m_load.push_back(0);
            m_load[used] = m_p.size[k];
            m_bin[k] = used;
            const bool stop = Visit(k + 1, used + 1);
            m_load[used] = 0;
            if (stop)
                return true;
        }
        return false;
    }

    const Problem& m_p;
    std::vector<int> m_best;
    int m_bestBins;
    std::vector<int> m_bin;
    std::vector<double> m_load;
    std::vector<double> m_rest;
    int m_lower = 0;
    long m_nodes = 0;
};

void Collect(const Problem& p, const std::vector<int>& bin, int bins, LinearPacking& out)
{
    out.battens.assign(size_t(bins), {});
    for (size_t k = 0; k < bin.size(); ++k)
        out.battens[size_t(bin[k])].push_back(p.order[k]);
    out.battens.erase(std::remove_if(out.battens.begin(), out.battens.end(),
                                     [](const std::vector<size_t>& b) { return b.empty(); }),
                      out.battens.end());
}

int LowerBound(const Problem& p)
{
    const double total = std::accumulate(p.size.begin(), p.size.end(), 0.0);
    return p.size.empty() ? 0 : std::max(1, int(std::ceil(total / p.capacity - kEps)));
}

}  // namespace

LinearPacking PackLengthsFirstFit(const std::vector<double>& lengths, double stock, double blade)
{
    LinearPacking out;
    const Problem p = MakeProblem(lengths, stock, blade, out);
    int bins = 0;
    const std::vector<int> bin = FirstFit(p, bins);
    Collect(p, bin, bins, out);
    out.optimal = bins == LowerBound(p);
    return out;
}

LinearPacking PackLengths(const std::vector<double>& lengths, double stock, double blade)
{
    LinearPacking out;
    const Problem p = MakeProblem(lengths, stock, blade, out);
    int bins = 0;
    std::vector<int> bin = FirstFit(p, bins);
    const int lower = LowerBound(p);
    out.optimal = bins == lower;
    if (!out.optimal && p.size.size() <= kExactPackingLimit) {
        ExactSearch search(p, bin, bins);
        const bool complete = search.Run(lower);
        bin = search.Best();
        bins = search.BestBins();
        out.optimal = complete || bins == lower;
    }
    Collect(p, bin, bins, out);
    return out;
}

double Offcut(double stock, double used, size_t pieces, double blade)
{
    const double rest = stock - used - blade * double(pieces);
    return rest > kEps ? rest : 0;
}
