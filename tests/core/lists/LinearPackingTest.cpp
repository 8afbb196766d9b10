#include "core/lists/LinearPacking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Every piece is on exactly one batten or among the unfit, and no batten
// holds more than its stock with a blade cut between two pieces.
void ExpectSoundPacking(const LinearPacking& p, const std::vector<double>& lengths, double stock, double blade)
{
    std::vector<int> seen(lengths.size(), 0);
    for (const std::vector<size_t>& batten : p.battens) {
        ASSERT_FALSE(batten.empty());
        double used = 0;
        for (size_t i : batten) {
            ++seen.at(i);
            used += lengths[i];
        }
        EXPECT_LE(used + blade * double(batten.size() - 1), stock + 1e-9);
    }
    for (size_t i : p.unfit)
        ++seen.at(i);
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], 1) << "piece " << i;
}

struct PackingCase {
    std::string name;
    std::vector<double> lengths;
    double stock;
    double blade;
    size_t battens;  // the fewest possible, reasoned by hand
    size_t unfit;
};

class PackingTable : public testing::TestWithParam<PackingCase> {};

TEST_P(PackingTable, PacksOntoTheFewestBattens)
{
    const PackingCase& c = GetParam();
    const LinearPacking p = PackLengths(c.lengths, c.stock, c.blade);
    ExpectSoundPacking(p, c.lengths, c.stock, c.blade);
    EXPECT_EQ(p.battens.size(), c.battens);
    EXPECT_EQ(p.unfit.size(), c.unfit);
    EXPECT_TRUE(p.optimal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PackingTable,
    testing::Values(
        PackingCase{"Nothing", {}, 2400, 3, 0, 0},
        // Two halves fill a batten exactly without a blade ...
        PackingCase{"HalvesWithoutBlade", {1200, 1200}, 2400, 0, 1, 0},
        // ... and need two once the cut takes 3 mm.
        PackingCase{"HalvesWithBlade", {1200, 1200}, 2400, 3, 2, 0},
        // A piece as long as the stock needs no cut.
        PackingCase{"WholeBatten", {2400}, 2400, 3, 1, 0},
        // 800+600+600 twice fills two battens of 2000; first fit decreasing
        // puts the two 800s together and needs three.
        PackingCase{"BeatsFirstFit", {800, 800, 600, 600, 600, 600}, 2000, 0, 2, 0},
        // The frame of the starting vivarium: 4 x 684, 4 x 538, 2 x 448 go
        // as 684+684+538+448 twice and 538+538.
        PackingCase{"StartingFrame", {684, 684, 684, 684, 538, 538, 538, 538, 448, 448}, 2400, 3, 3, 0},
        PackingCase{"TooLongAndEmptyPieces", {2500, 0, -5, 1000}, 2400, 3, 1, 3}),
    [](const testing::TestParamInfo<PackingCase>& info) { return info.param.name; });

TEST(LinearPacking, FirstFitAloneNeedsMoreWhereTheExactSearchSavesABatten)
{
    const std::vector<double> lengths = {800, 800, 600, 600, 600, 600};
    const LinearPacking ffd = PackLengthsFirstFit(lengths, 2000, 0);
    ExpectSoundPacking(ffd, lengths, 2000, 0);
    EXPECT_EQ(ffd.battens.size(), 3u);
    EXPECT_FALSE(ffd.optimal);
}

TEST(LinearPacking, ManyPiecesAreStillPackedSoundly)
{
    // Above the exact limit: 60 pieces of 7 lengths.
    std::vector<double> lengths;
    for (size_t i = 0; i < 60; ++i)
        lengths.push_back(300 + 170 * double(i % 7));
    ASSERT_GT(lengths.size(), kExactPackingLimit);
    const LinearPacking p = PackLengths(lengths, 2400, 3);
    ExpectSoundPacking(p, lengths, 2400, 3);
    const double total = std::accumulate(lengths.begin(), lengths.end(), 0.0);
    EXPECT_GE(p.battens.size(), size_t(std::ceil(total / 2400)));
}

TEST(LinearPacking, OffcutIsWhatTheLastCutLeaves)
{
    // 2400 - (684 + 684 + 538 + 448) - 4 cuts of 3 = 34.
    EXPECT_DOUBLE_EQ(Offcut(2400, 684 + 684 + 538 + 448, 4, 3), 34);
    // Less than a blade left is sawdust.
    EXPECT_DOUBLE_EQ(Offcut(2400, 2398, 1, 3), 0);
    EXPECT_DOUBLE_EQ(Offcut(2400, 2400, 1, 3), 0);
}

}  // namespace
