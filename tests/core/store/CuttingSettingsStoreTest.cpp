// The cutting plan settings in the settings file: with a construction, and
// between runs.
#include "core/store/DataBase.h"

#include "core/model/VivData.h"
#include "support/Files.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Sets each cutting setting the tests check, plus the batten length, to fixed values. Both the
// save and the settings paths are exercised with these.
void SetCutting(VivData& m)
{
    m.m_boardwidth = 1250;
    m.m_boardheight = 2500;
    m.m_blade = 4;
    m.m_boardprice = 35;
    m.m_edgetoedge = false;
    m.m_glasswidth = 3210;
    m.m_glassheight = 2250;
    m.m_battenlength = 3000;
}

// Expected values come first, in the order of the parameters. The batten length is checked apart
// from these.
void ExpectCutting(const VivData& m, int width, int height, int blade, int price, bool edge, int gw, int gh)
{
    EXPECT_EQ(width, m.m_boardwidth);
    EXPECT_EQ(height, m.m_boardheight);
    EXPECT_EQ(blade, m.m_blade);
    EXPECT_EQ(price, m.m_boardprice);
    EXPECT_EQ(edge, m.m_edgetoedge);
    EXPECT_EQ(gw, m.m_glasswidth);
    EXPECT_EQ(gh, m.m_glassheight);
}

class CuttingSettingsStoreTest : public testing::Test {
protected:
    // Each test starts from a base settings file in its own temporary home. `home` is a member, so
    // it is constructed before this runs.
    void SetUp() override { dbInit(); }

    TempHome home;
};

}  // namespace

TEST_F(CuttingSettingsStoreTest, KeptWithAConstructionAndRestoredWithIt)
{
    VivData saved;
    SetCutting(saved);
    ASSERT_EQ(1, dbSave("Cut", &saved));
    VivData loaded;
    ASSERT_EQ(1, dbLoad("Cut", &loaded));
    ExpectCutting(loaded, 1250, 2500, 4, 35, false, 3210, 2250);
    EXPECT_EQ(loaded.m_battenlength, 3000);
}

TEST_F(CuttingSettingsStoreTest, ConstructionWithTheDefaultsIsWrittenAsBeforeAndReadsAsTheDefaults)
{
    const VivData defaults;
    VivData plain;
    ASSERT_EQ(1, dbSave("Plain", &plain));
    // A construction saved with default cutting settings writes no cutting element, so its text
    // matches what files from before these settings held.
    EXPECT_EQ(std::string::npos, ReadFile(home.SettingsFile()).find("<cutting"));
    // Loading it into a model with other settings brings back the defaults.
    VivData other;
    SetCutting(other);
    // `other` holds non-default values from SetCutting. Loading "Plain" must replace them with the
    // defaults rather than leave them.
    ASSERT_EQ(1, dbLoad("Plain", &other));
    ExpectCutting(other, defaults.m_boardwidth, defaults.m_boardheight, defaults.m_blade, defaults.m_boardprice,
                  defaults.m_edgetoedge, defaults.m_glasswidth, defaults.m_glassheight);
}

TEST_F(CuttingSettingsStoreTest, RememberedBetweenRunsAndAFileWithoutThemLeavesTheModel)
{
    VivData first;
    dbLoadDisplaySettings(&first);  // no file yet
    const VivData defaults;
    EXPECT_EQ(defaults.m_boardwidth, first.m_boardwidth);

    SetCutting(first);
    // Stores the settings apart from any construction, so a later display-settings load in the
    // same home gets them back.
    ASSERT_TRUE(dbSetCuttingSettings(&first));
    VivData next;
    dbLoadDisplaySettings(&next);
    ExpectCutting(next, 1250, 2500, 4, 35, false, 3210, 2250);
}

TEST_F(CuttingSettingsStoreTest, ValuesOutOfRangeAreBroughtWithinIt)
{
    // Replaces the file SetUp wrote with a hand-written one whose cutting element sits inside
    // display. It gives a width too large, a negative blade, and no height.
    std::ofstream(home.SettingsFile())
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvistborg version=\"4.0\">\n"
           " <display sizex=\"-1\" sizey=\"-1\" positionx=\"0\" positiony=\"0\" red=\"255\" green=\"255\" blue=\"255\">\n"
           "  <cutting boardwidth=\"99999\" blade=\"-5\" edgetoedge=\"0\"/>\n </display>\n"
           " <constructions/>\n <language/>\n</kvistborg>\n";
    dbInit();
    VivData m;
    dbLoadDisplaySettings(&m);
    // 99999 is held to 10000 and -5 is raised to 0. The missing boardheight leaves the model's
    // default.
    EXPECT_EQ(10000, m.m_boardwidth);
    EXPECT_EQ(0, m.m_blade);
    EXPECT_FALSE(m.m_edgetoedge);
    EXPECT_EQ(VivData().m_boardheight, m.m_boardheight);
}

// Turning grained parts across the grain is off unless the user allowed it:
// allowed, it comes back with the construction and between runs; a
// construction or settings file written without it reads as off.
TEST_F(CuttingSettingsStoreTest, TurningAcrossTheGrainIsKeptAndOffWhereNotWritten)
{
    EXPECT_FALSE(VivData().m_turngrain);
    VivData saved;
    saved.m_turngrain = true;
    ASSERT_EQ(1, dbSave("Turn", &saved));
    // Saved both with a construction and as the remembered settings, so each path is checked for
    // turngrain.
    ASSERT_TRUE(dbSetCuttingSettings(&saved));
    VivData loaded;
    ASSERT_EQ(1, dbLoad("Turn", &loaded));
    EXPECT_TRUE(loaded.m_turngrain);
    VivData next;
    dbLoadDisplaySettings(&next);
    EXPECT_TRUE(next.m_turngrain);

    VivData plain;
    ASSERT_EQ(1, dbSave("Plain", &plain));
    ASSERT_EQ(1, dbLoad("Plain", &loaded));
    EXPECT_FALSE(loaded.m_turngrain);

    // A cutting element with a width but no turngrain attribute, as an older writer would leave
    // it.
    std::ofstream(home.SettingsFile())
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvistborg version=\"4.0\">\n"
           " <display sizex=\"-1\" sizey=\"-1\" positionx=\"0\" positiony=\"0\" red=\"255\" green=\"255\" blue=\"255\">\n"
           "  <cutting boardwidth=\"1250\" edgetoedge=\"0\"/>\n </display>\n"
           " <constructions/>\n <language/>\n</kvistborg>\n";
    dbInit();
    VivData old;
    dbLoadDisplaySettings(&old);
    EXPECT_EQ(1250, old.m_boardwidth);
    // The width is read from the file, while the absent turngrain reads as off.
    EXPECT_FALSE(old.m_turngrain);
}
