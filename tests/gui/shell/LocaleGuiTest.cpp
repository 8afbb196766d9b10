// The locale comes from the environment: figures show the user's decimal
// separator, while the settings file is written alike in every locale and
// read whichever separator wrote it.
#include "gui/shell/CommonUtils.h"

#include "core/model/VivData.h"
#include "core/reports/VivUtils.h"
#include "core/store/DataBase.h"
#include "support/Files.h"
#include "support/StartingValues.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>

namespace {

// Each test starts from the process's current locale and leaves it as found, so a comma locale set
// here cannot leak into later tests.
class LocaleTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Querying with nullptr returns the current locale name; it is copied into a string
        // because a later setlocale call may overwrite the returned text.
        m_saved = std::setlocale(LC_ALL, nullptr);
        dbInit();
    }
    void TearDown() override
    {
        // LC_ALL is unset before the restore, so a later UseUserLocale does not pick up the test's
        // sv_SE.UTF-8 again.
        unsetenv("LC_ALL");
        std::setlocale(LC_ALL, m_saved.c_str());
    }

    // The result lines of the starting vivarium, joined.
    static std::string ResultText()
    {
        VivData viv;
        SetStartingValues(viv);
        std::string text;
        for (const wxString& line : ResultLinesOf(&viv).top)
            text += line.utf8_string() + "\n";
        return text;
    }

    TempHome m_home;
    std::string m_saved;
};

}  // namespace

TEST_F(LocaleTest, ACommaLocaleShowsCommasAndTheFileKeepsPoints)
{
    setenv("LC_ALL", "sv_SE.UTF-8", 1);
    // UseUserLocale reports false when the system lacks the locale, which ends the test here
    // instead of failing on every figure below.
    ASSERT_TRUE(UseUserLocale()) << "the sv_SE.UTF-8 locale is missing (scripts/deps.sh makes it)";
    const std::string shown = ResultText();
    EXPECT_TRUE(std::regex_search(shown, std::regex("796,00"))) << shown;
    // No digit-point-digit anywhere means every decimal in the report uses the comma.
    EXPECT_FALSE(std::regex_search(shown, std::regex("[0-9]\\.[0-9]"))) << shown;

    VivData viv;
    SetStartingValues(viv);
    viv.m_width = 650.5;
    ASSERT_EQ(dbSave("komma", &viv), 1);
    const std::string file = ReadFile(m_home.SettingsFile());
    // The file keeps a point and six decimals whatever the locale: 650.5 is stored as
    // "650.500000".
    EXPECT_NE(file.find("width=\"650.500000\""), std::string::npos) << file;

    VivData back;
    ASSERT_EQ(dbLoad("komma", &back), 1);
    EXPECT_DOUBLE_EQ(back.m_width, 650.5);
}

TEST_F(LocaleTest, AFileWrittenWithCommasLoadsInThePointLocale)
{
    // As an older copy would have written it under a comma locale.
    {
        setenv("LC_ALL", "sv_SE.UTF-8", 1);
        ASSERT_TRUE(UseUserLocale());
        VivData viv;
        SetStartingValues(viv);
        viv.m_depth = 300.25;
        ASSERT_EQ(dbSave("komma", &viv), 1);
    }
    std::string file = ReadFile(m_home.SettingsFile());
    const std::string point = "depth=\"300.250000\"";
    const size_t at = file.find(point);
    ASSERT_NE(at, std::string::npos);
    // Only this one attribute is turned to a comma, "300,250000", so a load of 300.25 proves the
    // comma is read.
    file.replace(at, point.size(), "depth=\"300,250000\"");
    std::ofstream(m_home.SettingsFile(), std::ios::binary | std::ios::trunc) << file;

    setenv("LC_ALL", "C", 1);
    UseUserLocale();
    // dbInit runs again on the rewritten file, now under the C locale, where the decimal separator
    // is a point.
    dbInit();
    VivData back;
    ASSERT_EQ(dbLoad("komma", &back), 1);
    EXPECT_DOUBLE_EQ(back.m_depth, 300.25);
    // The starting width of 796 now shows with a point, so the comma file did not switch the
    // displayed separator.
    EXPECT_TRUE(std::regex_search(ResultText(), std::regex("796\\.00")));
}
