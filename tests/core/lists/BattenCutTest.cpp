// The ends of a frame's battens: a corner vivarium's front battens run
// along the diagonal front and meet the side baffles' battens at 45°, its
// middle batten runs back into the corner between the left and right
// battens; every other batten meets the others square.
#include "core/lists/Lists.h"
#include "core/model/ModelTestSupport.h"
#include "core/plan/PartShape.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using kvistborg::plan::BattenCut;
using kvistborg::plan::BattenEnds;

namespace {

std::map<std::string, PartRow> Trusses(const VivData& viv)
{
    std::map<std::string, PartRow> rows;
    for (const PartRow& r : GetPartsList(&viv))
        if (r.kind == PART_TRUSS)
            rows.emplace(r.key, r);
    return rows;
}

class BattenCutTest : public StartingModelTest {};

// Seen from above, the front batten lies along the diagonal front, 45° to
// the side baffles' battens whose square ends it meets, so each of its ends
// is cut 45° across the batten's width w: the outer edge keeps the listed
// length L, the inner edge is w x tan 45° = w shorter at each end, L - 2w.
// The middle batten runs square from the front batten back into the corner
// where the left and right battens meet at 90°, 45° to each: its back end
// is cut to a 90° point by two 45° cuts, the point L, each edge w/2 x tan
// 45° = w/2 shorter, L - w/2.
//   The starting corner (796 wide, side baffles 100, 11 mm boards, frame of
//   45 x 45):
//     front  L = 796 - 2 x 45 - 2 x 11 = 684, short edge 684 - 90 = 594;
//     middle L = ceil(796 sqrt 2 - 696 sqrt 2 / 2) - 90
//              = ceil(1125.71 - 492.15) - 90 = 634 - 90 = 544,
//              edges 544 - 22.5 = 521.5.
//   1000 wide, side baffles 200, 16 mm, frame of 34 x 34:
//     front  L = 1000 - 68 - 32 = 900, short edge 900 - 68 = 832;
//     middle L = ceil(1414.21 - 565.69) - 68 = 849 - 68 = 781,
//              edges 781 - 17 = 764.
TEST_F(BattenCutTest, ACornerFramesFrontBattensAreMitredAndItsMiddleBattenPointed)
{
    const struct {
        const char* name;
        double width, sideBaffle, thickness, batten;
        double front, frontShort, middle, middleEdges;
        const char* frontEnglish;
        const char* frontSwedish;
        const char* middleEnglish;
        const char* middleSwedish;
    } cases[] = {
        {"starting corner", 796, 100, 11, 45, 684, 594, 544, 521.5,
         "ends mitred 45°; long edge 684, short edge 594 mm", "ändarna geringade 45°; lång kant 684, kort kant 594 mm",
         "back end pointed, two 45° cuts; point 544, edges 521.5 mm",
         "bakre änden spetsad, två snitt på 45°; spetsen 544, kanterna 521,5 mm"},
        {"1000 wide", 1000, 200, 16, 34, 900, 832, 781, 764,
         "ends mitred 45°; long edge 900, short edge 832 mm", "ändarna geringade 45°; lång kant 900, kort kant 832 mm",
         "back end pointed, two 45° cuts; point 781, edges 764 mm",
         "bakre änden spetsad, två snitt på 45°; spetsen 781, kanterna 764 mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        viv().m_type = CORNER;
        viv().m_truss = true;
        viv().m_width = c.width;
        viv().m_side_baffle = c.sideBaffle;
        viv().m_thickness = c.thickness;
        viv().m_trussw = viv().m_trussh = c.batten;
        std::map<std::string, PartRow> rows = Trusses(viv());
        const struct {
            const char* key;
            BattenEnds ends;
            double length, shortEdge;
            const char* english;
            const char* swedish;
        } battens[] = {{"frame_front", BattenEnds::Mitred, c.front, c.frontShort, c.frontEnglish, c.frontSwedish},
                       {"frame_middle", BattenEnds::Pointed, c.middle, c.middleEdges, c.middleEnglish,
                        c.middleSwedish}};
        for (const auto& b : battens) {
            SCOPED_TRACE(b.key);
            ASSERT_EQ(rows.count(b.key), 1u);
            const BattenCut cut = rows[b.key].ends;
            EXPECT_EQ(cut.ends, b.ends);
            EXPECT_EQ(cut.angle, 45);
            EXPECT_NEAR(rows[b.key].length, b.length, 1e-9);
            EXPECT_NEAR(cut.longEdge, b.length, 1e-9);
            EXPECT_NEAR(cut.shortEdge, b.shortEdge, 1e-9);
            EXPECT_EQ("45", kvistborg::plan::BattenAngleCell(cut));
            EXPECT_EQ(wxString::FromUTF8(b.english), kvistborg::plan::DescribeBattenCut(cut));
            Translate::SetLanguage(SV);
            EXPECT_EQ(wxString::FromUTF8(b.swedish), kvistborg::plan::DescribeBattenCut(cut));
            Translate::SetLanguage(EN);
        }

        // The left and right battens meet at the back corner square, the
        // side baffles' battens end square where the front meets them.
        for (const char* key : {"frame_left", "frame_right", "frame_side_baffle"}) {
            ASSERT_EQ(rows.count(key), 1u) << key;
            EXPECT_EQ(rows[key].ends.ends, BattenEnds::Square) << key;
            EXPECT_EQ("", kvistborg::plan::BattenAngleCell(rows[key].ends)) << key;
            EXPECT_EQ("", kvistborg::plan::DescribeBattenCut(rows[key].ends)) << key;
        }
    }
}

// A box's and a slanting vivarium's frames are built of battens that meet
// at right angles: every end square, and the bench's pieces too.
TEST_F(BattenCutTest, OtherFramesAndTheBenchAreCutSquare)
{
    for (type_t type : {NORMAL, SLANT}) {
        SCOPED_TRACE(type);
        viv().m_type = type;
        viv().m_truss = true;
        viv().m_slant = type == SLANT ? 100 : 0;
        int battens = 0;
        for (const PartRow& r : GetPartsList(&viv())) {
            if (r.kind != PART_TRUSS && r.kind != PART_BENCH_PIECE)
                continue;
            ++battens;
            EXPECT_EQ(r.ends.ends, BattenEnds::Square) << r.key;
            EXPECT_EQ("", kvistborg::plan::BattenAngleCell(r.ends)) << r.key;
        }
        EXPECT_GT(battens, 0);
    }
}

// The lumber list cuts every piece as its part is cut: the two front
// battens of a starting corner with a frame mitred, the two middle ones
// pointed, the rest square, whichever batten each lies on.
TEST_F(BattenCutTest, TheLumberListsPiecesCarryTheirEnds)
{
    viv().m_type = CORNER;
    viv().m_truss = true;
    std::map<std::string, int> mitred, pointed, square;
    for (const LumberGroup& g : GetLumberList(&viv(), ListSettings()))
        for (const Batten& b : g.battens)
            for (const BattenPiece& p : b.pieces) {
                if (p.ends.ends == BattenEnds::Mitred)
                    ++mitred[p.key];
                else if (p.ends.ends == BattenEnds::Pointed)
                    ++pointed[p.key];
                else
                    ++square[p.key];
                if (p.ends.ends != BattenEnds::Square) {
                    EXPECT_NEAR(p.ends.longEdge, p.length, 1e-9) << p.key;
                }
            }
    EXPECT_EQ(mitred, (std::map<std::string, int>{{"frame_front", 2}}));
    EXPECT_EQ(pointed, (std::map<std::string, int>{{"frame_middle", 2}}));
    EXPECT_EQ(square.count("frame_front"), 0u);
    EXPECT_EQ(square.count("frame_middle"), 0u);
    EXPECT_EQ(square["frame_left"], 2);
    EXPECT_EQ(square["frame_right"], 2);
    EXPECT_EQ(square["frame_side_baffle"], 4);
}

}  // namespace
