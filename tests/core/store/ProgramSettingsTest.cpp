// The program's settings through their typed door: each one set is read
// back, written to the settings file, and cleared with the settings.
#include "core/store/ProgramSettings.h"

#include "core/store/DataBase.h"

#include "core/model/VivData.h"
#include "support/Files.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using kvistborg::Colour;
using kvistborg::Currency;
using kvistborg::Point;
using kvistborg::ProgramSettings;
using kvistborg::SettingsPart;
using kvistborg::Size;

namespace {

// One setting as a named pair: a setter and a check that the value reads back.
struct RoundTrip {
    const char* name;
    // Sets a value that differs from what a new settings file holds.
    std::function<bool(ProgramSettings&)> set;
    // True when the settings read back that value.
    std::function<bool(const ProgramSettings&)> holds;
};

// Lets the test framework print a case by its name in failure output.
std::ostream& operator<<(std::ostream& os, const RoundTrip& c) { return os << c.name; }

const RoundTrip kRoundTrips[] = {
    {"Background", [](ProgramSettings& s) { return s.SetBackground(Colour(12, 200, 34)); },
     [](const ProgramSettings& s) { return s.GetBackground() == Colour(12, 200, 34); }},
    // A new file reads as English.
    {"LanguageSwedish", [](ProgramSettings& s) { return s.SetLanguage(SV); },
     [](const ProgramSettings& s) { return s.GetLanguage() == SV; }},
    {"Currency", [](ProgramSettings& s) { return s.SetCurrency(Currency::NOK); },
     [](const ProgramSettings& s) { return s.GetCurrency() == Currency::NOK; }},
    // A new file shows the result texts.
    {"ShowResultsOff", [](ProgramSettings& s) { return s.SetShowResults(false); },
     [](const ProgramSettings& s) { return !s.GetShowResults(); }},
    {"WindowPlace", [](ProgramSettings& s) { return s.SetWindowPlace(Size(1111, 777), Point(40, 60)); },
     [](const ProgramSettings& s) {
         return s.GetWindowSize() == Size(1111, 777) && s.GetWindowPosition() == Point(40, 60);
     }},
    {"CuttingSettings",
     [](ProgramSettings& s) {
         // The cutting settings go in through ProgramSettings but are checked through
         // dbLoadDisplaySettings, so the check proves they reach the stored display settings.
         VivData m;
         m.m_boardwidth = 1250;
         m.m_blade = 4;
         return s.SetCuttingSettings(m);
     },
     [](const ProgramSettings&) {
         VivData m;
         dbLoadDisplaySettings(&m);
         return m.m_boardwidth == 1250 && m.m_blade == 4;
     }},
    {"BuildList",
     [](ProgramSettings& s) { return s.SaveBuildList(kvistborg::BuildList{"Breeder", {{"Gecko", 6}}}); },
     [](const ProgramSettings& s) {
         const wxArrayString names = s.GetBuildListNames();
         // Only the list names are checked: exactly one list, named "Breeder".
         return names.size() == 1 && names[0] == "Breeder";
     }},
};

// home is declared before settings, so it is constructed first and Init in SetUp writes into this
// test's home.
class ProgramSettingsRoundTrip : public testing::TestWithParam<RoundTrip> {
protected:
    void SetUp() override { settings.Init(); }

    TempHome home;
    ProgramSettings settings;
};

}  // namespace

TEST_P(ProgramSettingsRoundTrip, ReadsBackWhatWasSetAndWritesItToTheFile)
{
    const RoundTrip& c = GetParam();
    ASSERT_TRUE(settings.IsInitiated());
    // The value must differ before the set; otherwise the checks after it could pass with no
    // change at all.
    ASSERT_FALSE(c.holds(settings)) << "a new file must not already hold the value";
    const std::string before = ReadFile(home.SettingsFile());
    ASSERT_TRUE(c.set(settings));
    EXPECT_TRUE(c.holds(settings));
    // The file text must differ after the set, so the value was written and not only kept in
    // memory.
    EXPECT_NE(before, ReadFile(home.SettingsFile())) << "the change reaches the file";
}

INSTANTIATE_TEST_SUITE_P(EachSetting, ProgramSettingsRoundTrip, testing::ValuesIn(kRoundTrips),
                         [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

TEST(ProgramSettings, ClearingTheSettingsForgetsThemAndKeepsTheConstructions)
{
    TempHome home;
    ProgramSettings settings;
    settings.Init();
    VivData saved;
    ASSERT_EQ(1, dbSave("Kept", &saved));
    ASSERT_TRUE(settings.SetBackground(Colour(1, 2, 3)));
    // Clearing the settings part resets the background but keeps the saved construction.
    settings.Clear(SettingsPart::Settings);
    EXPECT_NE(Colour(1, 2, 3), settings.GetBackground());
    EXPECT_TRUE(dbNameExists("Kept"));
    // The background is set again because the first clear reset it; clearing the constructions
    // part must then leave it alone.
    ASSERT_TRUE(settings.SetBackground(Colour(1, 2, 3)));
    settings.Clear(SettingsPart::Constructions);
    EXPECT_FALSE(dbNameExists("Kept"));
    EXPECT_EQ(Colour(1, 2, 3), settings.GetBackground());
}

TEST(ProgramSettings, RemovedBuildListIsGone)
{
    TempHome home;
    ProgramSettings settings;
    settings.Init();
    ASSERT_TRUE(settings.SaveBuildList(kvistborg::BuildList{"Breeder", {{"Gecko", 6}}}));
    EXPECT_TRUE(settings.RemoveBuildList("Breeder"));
    EXPECT_TRUE(settings.GetBuildListNames().IsEmpty());
    // Removing a list that is not there returns false.
    EXPECT_FALSE(settings.RemoveBuildList("Breeder")) << "nothing left to remove";
}
