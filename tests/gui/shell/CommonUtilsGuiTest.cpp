// The desktop opener and the manual's address: xdg-open found through PATH
// and started with the address as its one argument, never through a shell.
#include "gui/shell/CommonUtils.h"

#include "support/GuiTestSupport.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A stand-in xdg-open: writes its argument count and arguments, one per
// line, to a file beside itself (written under a new name and moved into
// place, so that the file appears complete).
const char* const kFakeOpener =
    "#!/bin/sh\n"
    "dir=$(dirname \"$0\")\n"
    "{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$dir/args.tmp\"\n"
    "mv \"$dir/args.tmp\" \"$dir/args.txt\"\n";

// Each test gets a scratch directory, and PATH is saved first. Tests change PATH, and TearDown
// puts it back or unsets it when it had no value.
class CommonUtilsGuiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string templ = (fs::temp_directory_path() / "kvistborg-opener-XXXXXX").string();
        m_dir = mkdtemp(templ.data());
        if (const char* path = std::getenv("PATH"))
            m_oldPath = path;
    }
    void TearDown() override
    {
        if (m_oldPath)
            setenv("PATH", m_oldPath->c_str(), 1);
        else
            unsetenv("PATH");
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    void InstallOpener()
    {
        const fs::path script = m_dir / "xdg-open";
        std::ofstream(script) << kFakeOpener;
        // owner_all makes the script executable.
        fs::permissions(script, fs::perms::owner_all);
        // PATH begins with a directory that does not exist, then the scratch directory, then the
        // old PATH or /usr/bin:/bin. The lookup must skip the missing entry and finds this script
        // before any installed xdg-open.
        setenv("PATH", ("/nonexistent:" + m_dir.string() + ":" + m_oldPath.value_or("/usr/bin:/bin")).c_str(), 1);
    }

    // The arguments the stand-in received: count, then each.
    std::optional<std::string> Received()
    {
        const fs::path file = m_dir / "args.txt";
        // The opener runs as a separate process, so RunUntil waits for its file to appear. The
        // result is nullopt when the file never comes.
        if (!RunUntil([&] { return fs::exists(file); }))
            return std::nullopt;
        std::ifstream in(file);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path m_dir;
    std::optional<std::string> m_oldPath;
};

struct ManualCase {
    const char* name;
    language_t language;
    const char* suffix;
};

class ManualAddress : public CommonUtilsGuiTest, public ::testing::WithParamInterface<ManualCase> {};

TEST_P(ManualAddress, ReachesTheOpenerEndingInTheLanguageCode)
{
    InstallOpener();
    const wxString address = GetManualAddress(GetParam().language);
    EXPECT_TRUE(address.EndsWith(GetParam().suffix)) << address;
    EXPECT_TRUE(address.StartsWith(GetManualBaseAddress()));
    ASSERT_TRUE(LaunchDefaultApplication(address));
    std::optional<std::string> got = Received();
    ASSERT_TRUE(got);
    // A count of 1 followed by the address shows the whole address arrived as a single argument.
    EXPECT_EQ("1\n" + address.ToStdString() + "\n", *got);
}

// With no language chosen, the address ends in the English suffix.
INSTANTIATE_TEST_SUITE_P(Languages, ManualAddress,
                         ::testing::Values(ManualCase{"Swedish", SV, "?page=manual&lang=sv"},
                                           ManualCase{"English", EN, "?page=manual&lang=en"},
                                           ManualCase{"NoneChosen", UNKNOWN, "?page=manual&lang=en"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommonUtilsGuiTest, TheManualsBaseAddressNamesAnExistingPage)
{
    const wxString base = GetManualBaseAddress();
    ASSERT_TRUE(base.StartsWith("file://")) << base;
    // The base address must be a file URL naming an existing index.html.
    const wxFileName file = wxFileName::URLToFileName(base);
    EXPECT_TRUE(file.FileExists()) << file.GetFullPath();
    EXPECT_EQ("index.html", file.GetFullName());
}

// An installed tree under any prefix: <prefix>/bin/kvistborg and
// <prefix>/share/kvistborg/manual/index.html.
TEST_F(CommonUtilsGuiTest, AnInstalledProgramFindsTheManualInstalledBesideIt)
{
    // Two prefixes of different depths show the manual is found relative to the program's own
    // path.
    for (const char* prefix : {"usr", "opt/elsewhere"}) {
        SCOPED_TRACE(prefix);
        const fs::path root = m_dir / prefix;
        fs::create_directories(root / "bin");
        fs::create_directories(root / "share/kvistborg/manual");
        std::ofstream(root / "share/kvistborg/manual/index.html") << "<html></html>";
        const wxString exe = (root / "bin/kvistborg").string();

        const wxFileName found = wxFileName::URLToFileName(GetManualBaseAddress(exe));
        // weakly_canonical normalises the expected path so that it can be compared as text with
        // the one found.
        EXPECT_EQ(fs::weakly_canonical(root / "share/kvistborg/manual/index.html").string(),
                  found.GetFullPath().ToStdString());
    }
}

TEST_F(CommonUtilsGuiTest, WithoutAnInstalledManualTheSourceTreesCopyIsUsed)
{
    fs::create_directories(m_dir / "bin");
    const wxString exe = (m_dir / "bin/kvistborg").string();
    const wxFileName found = wxFileName::URLToFileName(GetManualBaseAddress(exe));
    EXPECT_TRUE(found.FileExists()) << found.GetFullPath();
    // bin exists but has no manual beside it, so the page found must lie outside the scratch
    // directory.
    EXPECT_FALSE(found.GetFullPath().StartsWith(wxString(m_dir.string()))) << found.GetFullPath();
}

TEST_F(CommonUtilsGuiTest, TheDocumentIsOneArgumentThatNoShellReads)
{
    InstallOpener();
    // Spaces, quotes, $(...), ';' and '&' would split the string or run commands if a shell read
    // it. It must arrive unchanged as one argument, and neither file may appear in the working
    // directory.
    const wxString document = "file:///tmp/a b.html?x=1&y=$(touch pwned);touch pwned2 'q' \"z\"";
    ASSERT_TRUE(LaunchDefaultApplication(document));
    std::optional<std::string> got = Received();
    ASSERT_TRUE(got);
    EXPECT_EQ("1\n" + document.ToStdString() + "\n", *got);
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists("pwned2"));
}

TEST_F(CommonUtilsGuiTest, WithoutPathOrWithoutXdgOpenNothingStarts)
{
    // First PATH holds only the scratch directory with no opener, then PATH is unset. In both
    // cases the call must return false.
    setenv("PATH", m_dir.string().c_str(), 1);  // no xdg-open in it
    EXPECT_FALSE(LaunchDefaultApplication("file:///tmp/x.html"));
    unsetenv("PATH");
    EXPECT_FALSE(LaunchDefaultApplication("file:///tmp/x.html"));
}

}  // namespace
