/*
 * Tests a vivarium model: the defaults of a new one, display settings read from the stored
 * settings file, background darkness, result lines that follow the model, and copying as a value.
 * Each test gets its own fixture and so its own TempHome.
 */
#include "core/model/VivData.h"

#include "core/model/ModelTestSupport.h"
#include "core/reports/VivUtils.h"
#include "core/store/DataBase.h"

#include <string>
#include <vector>

namespace {

class VivDataTest : public testing::Test {
protected:
    // Built afresh for each test, so what dbInit and the dbSet calls store lasts only for that
    // test.
    TempHome home;
};

TEST_F(VivDataTest, NewModelDefaults)
{
    const VivData viv;
    EXPECT_EQ(viv.m_type, NORMAL);
    EXPECT_EQ(viv.m_surface, OSB);
    EXPECT_FALSE(viv.m_truss);
    EXPECT_FALSE(viv.m_trussonly);
    EXPECT_EQ(viv.m_trussw, 45);
    EXPECT_EQ(viv.m_trussh, 45);
    EXPECT_EQ(viv.m_width, 0);
    EXPECT_EQ(viv.m_height, 0);
    EXPECT_EQ(viv.m_depth, 0);
    EXPECT_EQ(viv.m_thickness, 0);
    EXPECT_EQ(viv.m_explode, 0);

    // The bench of a new model starts as Rack(0, 0) does: height 1000, struts 45 x 45, no width or
    // depth.
    EXPECT_EQ(viv.GetRack()->m_height, 1000);
    EXPECT_EQ(viv.GetRack()->m_trussw, 45);
    EXPECT_EQ(viv.GetRack()->m_trussh, 45);
    EXPECT_EQ(viv.GetRack()->m_width, 0);
    EXPECT_EQ(viv.GetRack()->m_depth, 0);
}

TEST_F(VivDataTest, NewModelTakesTheStoredSettings)
{
    // A new settings file: English, results shown, white background.
    {
        VivData viv;
        dbLoadDisplaySettings(&viv);
        EXPECT_EQ(viv.m_language, EN);
        EXPECT_TRUE(viv.m_showresults);
        EXPECT_EQ(viv.m_backgroundcolour, kvistborg::Colour(255, 255, 255));
    }
    // The settings are stored before the second model is made and loaded, so dbLoadDisplaySettings
    // has to take them from the file.
    dbInit();
    ASSERT_TRUE(dbSetLanguage(SV));
    ASSERT_TRUE(dbSetShowResults(false));
    ASSERT_TRUE(dbSetBackground(kvistborg::Colour(10, 20, 30)));
    VivData viv;
    dbLoadDisplaySettings(&viv);
    EXPECT_EQ(viv.m_language, SV);
    EXPECT_FALSE(viv.m_showresults);
    EXPECT_EQ(viv.m_backgroundcolour, kvistborg::Colour(10, 20, 30));
}

TEST_F(VivDataTest, Darkness)
{
    const struct {
        const char* name;
        kvistborg::Colour colour;
        int darkness;
    } cases[] = {
        {"white", kvistborg::Colour(255, 255, 255), 255}, {"black", kvistborg::Colour(0, 0, 0), 0},
        {"red", kvistborg::Colour(255, 0, 0), 125},       {"green", kvistborg::Colour(0, 255, 0), 211},
        {"blue", kvistborg::Colour(0, 0, 255), 66},       {"grey", kvistborg::Colour(128, 128, 128), 128},
    };
    VivData viv;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        viv.m_backgroundcolour = c.colour;
        // Green weighs most and blue least; equal channels give that channel's value, 128 for
        // grey.
        EXPECT_EQ(viv.GetDarkness(), c.darkness);
    }
}

TEST_F(VivDataTest, ResultListsFollowTheModel)
{
    VivData viv;
    SetStartingValues(viv);
    const std::vector<wxString> before = ResultLinesOf(&viv).top;
    viv.m_width = 900;
    const std::vector<wxString> after = ResultLinesOf(&viv).top;
    EXPECT_NE(after, before);
    // The third top line ends with the new width of 900 by the depth of 560.
    EXPECT_TRUE(after[2].EndsWith("900.00 x 560.00"));
}

// A model is a value: a copy holds every field, its bench included, and
// changing the copy leaves the original as it was.
TEST_F(VivDataTest, CopiesAreEqualAndIndependent)
{
    VivData viv;
    SetStartingValues(viv);
    viv.GetRack()->m_height = 700;
    VivData copy = viv;
    EXPECT_EQ(copy, viv);
    copy.GetRack()->m_boardthickness = 18;
    EXPECT_NE(copy, viv);
    // The original keeps its board thickness of 0, so the copy holds its own bench.
    EXPECT_EQ(viv.GetRack()->m_boardthickness, 0);
    copy = viv;
    copy.m_backgroundcolour = kvistborg::Colour(1, 2, 3);
    EXPECT_NE(copy, viv);
}

} // namespace
