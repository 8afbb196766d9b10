/*
 * Checks the readers for the public benchmark files. ReadInstances turns semicolon lines into
 * named bins with their item sizes. ReadBestKnown takes each group's best bin count from a
 * whitespace table, and GroupOf strips an instance number. Each reader returns the lines it
 * accepts in file order and puts the 1-based numbers of refused lines into the vector passed in.
 */
#include "core/packing/BenchmarkFiles.h"

#include <gtest/gtest.h>

#include <sstream>
#include <utility>
#include <vector>

using namespace kvistborg::packing;

namespace {

typedef std::vector<std::pair<int, int>> Sizes;

// Reduces items to (width, height) pairs so a whole item list can be compared in one expectation.
Sizes SizesOf(const std::vector<InstanceItem>& items)
{
    Sizes sizes;
    for (const InstanceItem& item : items)
        sizes.emplace_back(item.width, item.height);
    return sizes;
}

}  // namespace

// Lines as the public files have them: comments, an instance with a
// counted item, one without counts, and lines that must be refused.
TEST(BenchmarkFilesTest, InstancesAreReadWithCountsAndBadLinesNamed)
{
    // An item written as width,height,count stands for count copies, so "5,2,3" gives three 5 x 2
    // items; the line ending in \r\n is still accepted.
    std::istringstream in("# two-dimensional instances\n"
                          "cl01_020_01;3;10;12;3,4;5,2,3;10,12\n"
                          "\n"
                          "beng01;2;25;10;1,3;12,8\r\n"
                          "cl01_020_02;3;10;10;3,4;5,2\n"   // says 3 item lines, has 2
                          "cl01_020_03;1;10;10;3,x\n"      // not a number
                          "cl01_020_04;1;10;10;0,4\n");    // no size
    std::vector<int> bad;
    const std::vector<Instance> instances = ReadInstances(in, &bad);
    ASSERT_EQ(instances.size(), 2u);
    EXPECT_EQ(instances[0].name, "cl01_020_01");
    EXPECT_EQ(instances[0].binWidth, 10);
    EXPECT_EQ(instances[0].binHeight, 12);
    // 5 x 2 three times: five items.
    EXPECT_EQ(SizesOf(instances[0].items), (Sizes{{3, 4}, {5, 2}, {5, 2}, {5, 2}, {10, 12}}));
    EXPECT_EQ(instances[1].name, "beng01");
    EXPECT_EQ(instances[1].binWidth, 25);
    EXPECT_EQ(SizesOf(instances[1].items), (Sizes{{1, 3}, {12, 8}}));
    // Line numbers count the comment and the blank line too, so the refused lines are the 5th, 6th
    // and 7th.
    EXPECT_EQ(bad, (std::vector<int>{5, 6, 7}));
}

TEST(BenchmarkFilesTest, BestKnownCountsPerGroup)
{
    std::istringstream in("# group best BRKGA_2R PAC_R HHANO_R HHANO_SR\n"
                          "beng01-08 54 54 54 - -\n"
                          "cl01_020 66 66 66 66 66\n"
                          "cl03_040 92 92 - 95 95\n"
                          "cl04_060 -\n");
    std::vector<int> bad;
    const std::vector<BestKnown> best = ReadBestKnown(in, &bad);
    ASSERT_EQ(best.size(), 3u);
    EXPECT_EQ(best[0].group, "beng01-08");
    EXPECT_EQ(best[0].bins, 54);
    EXPECT_EQ(best[1].group, "cl01_020");
    EXPECT_EQ(best[1].bins, 66);
    EXPECT_EQ(best[2].group, "cl03_040");
    EXPECT_EQ(best[2].bins, 92);
    EXPECT_EQ(bad, std::vector<int>{5});
}

TEST(BenchmarkFilesTest, GroupIsTheNameWithoutItsNumber)
{
    EXPECT_EQ(GroupOf("cl07_100_10"), "cl07_100");
    EXPECT_EQ(GroupOf("beng03"), "beng03");
}
