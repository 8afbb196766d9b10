// The one settings object: the file is parsed once and again only when it
// changed on disk, and a change is made on what is on disk at that moment.
#include "core/store/DataBase.h"
#include "core/store/SettingsStore.h"

#include "core/model/VivData.h"
#include "support/Files.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using kvistborg::SettingsStore;

namespace {

// XML declaration put in front of every hand-written document.
const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// A minimal settings document with the given language value and, optionally, construction markup
// placed inside constructions.
std::string SettingsWith(const std::string& language, const std::string& constructions = "")
{
    return kDecl + "<kvistborg version=\"4.0\">\n <display/>\n <constructions>" + constructions +
           "</constructions>\n <language value=\"" + language + "\"/>\n</kvistborg>\n";
}

// Writes in place, as an editor or an older copy of the program would: same
// file, new bytes.
void Overwrite(const std::string& path, const std::string& text)
{
    // Truncating the same file keeps its inode, so only its size, time or bytes show the change.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Construction names as UTF-8, in the order dbGetNames returns them.
std::vector<std::string> Names()
{
    std::vector<std::string> names;
    for (const wxString& n : dbGetNames())
        names.push_back(n.utf8_string());
    return names;
}

// How many times the store has parsed the settings file so far; tests compare counts taken before
// and after.
unsigned long Parses()
{
    return SettingsStore::Instance().Parses();
}

// Empties notices left by earlier tests, as the hostile-file fixture does.
class SettingsStoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        dbTakeBrokenFileNotice();
        dbTakeWriteFailure();
    }
    TempHome home;
};

TEST_F(SettingsStoreTest, ReadingAnUnchangedFileDoesNotParseIt)
{
    dbInit();
    ASSERT_TRUE(dbSetLanguage(SV));
    VivData model;
    ASSERT_EQ(dbSave("kept", &model), 1);
    // Counted after the writes, so any parse later comes from the 50 rounds of reads.
    const unsigned long before = Parses();
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(dbGetLanguage(), SV);
        EXPECT_EQ(dbGetNames().size(), 1u);
        EXPECT_TRUE(dbNameExists("kept"));
    }
    EXPECT_EQ(Parses(), before) << "neither the writes nor the reads since parsed the file";
}

TEST_F(SettingsStoreTest, AChangeThatChangesNothingLeavesTheFileAlone)
{
    dbInit();
    ASSERT_TRUE(dbSetLanguage(SV));
    const std::string path = home.SettingsFile();
    // The inode is kept so a replacement through a new file, which changes it, can be told from an
    // in-place write.
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    const std::string text = ReadFile(path);

    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {{"a second start", [] { dbInit(); }},
                 {"the language it has", [] { ASSERT_TRUE(dbSetLanguage(SV)); }}};
    for (const auto& c : cases) {
        c.change();
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0) << c.name;
        // Same inode means no new file was renamed over the old one.
        EXPECT_EQ(after.st_ino, before.st_ino) << c.name << ": the file was not replaced";
        EXPECT_EQ(ReadFile(path), text) << c.name;
    }
    // A real change is still written.
    ASSERT_TRUE(dbSetLanguage(EN));
    EXPECT_NE(ReadFile(path), text);
}

struct OutsideChange {
    const char* name;
    // Replaced through a new file (as another copy of the program writes),
    // or rewritten in place within the same moment and at the same size.
    bool inPlace;
};

class OutsideChangeTest : public SettingsStoreTest, public testing::WithParamInterface<OutsideChange> {};

TEST_P(OutsideChangeTest, IsNoticedBeforeTheNextRead)
{
    dbInit();
    ASSERT_TRUE(dbSetLanguage(EN));
    const std::string other = SettingsWith("sv");
    // Rewriting in place keeps the inode and the size, and likely the same time stamp, so the
    // store must see the change by its content; the replacement changes the inode.
    if (GetParam().inPlace) {
        // Same size as what the store wrote, so only the bytes differ.
        std::string same = ReadFile(home.SettingsFile());
        // `value="en"` and `value="sv"` are both 10 characters, so replacing one with the other
        // keeps the file size the same.
        const size_t at = same.find("value=\"en\"");
        ASSERT_NE(at, std::string::npos);
        same.replace(at, 10, "value=\"sv\"");
        Overwrite(home.SettingsFile(), same);
    } else {
        const std::string temp = home.SettingsFile() + ".other";
        Overwrite(temp, other);
        fs::rename(temp, home.SettingsFile());
    }
    EXPECT_EQ(dbGetLanguage(), SV);
}

INSTANTIATE_TEST_SUITE_P(Ways, OutsideChangeTest,
                         testing::Values(OutsideChange{"Replaced", false}, OutsideChange{"InPlaceSameSize", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, ChangeIsMadeOnWhatAnotherCopySaved)
{
    VivData model;
    ASSERT_EQ(dbSave("mine", &model), 1);
    // Another copy of the program saves a construction meanwhile.
    const std::string theirs = ReadFile(home.SettingsFile());
    std::string changed = theirs;
    // A construction is inserted before the closing tag and the file renamed in, as another copy
    // of the program would save it.
    changed.insert(changed.find("</constructions>"), "<construction name=\"theirs\"/>");
    const std::string temp = home.SettingsFile() + ".other";
    Overwrite(temp, changed);
    fs::rename(temp, home.SettingsFile());

    ASSERT_EQ(dbSave("mine too", &model), 1);
    // The second save was made on the file as found on disk, so "theirs" survives, and the new
    // name follows those already there.
    EXPECT_EQ(Names(), (std::vector<std::string>{"mine", "theirs", "mine too"}));
}

TEST_F(SettingsStoreTest, AnotherHomeIsAnotherFile)
{
    dbInit();
    ASSERT_TRUE(dbSetLanguage(SV));
    {
        // While the inner home exists, the store reads and writes that home's file; once it is
        // gone, the first home's settings are read again.
        TempHome other;
        EXPECT_EQ(dbGetLanguage(), EN) << "a new home has no settings yet";
        dbInit();
        ASSERT_TRUE(dbSetLanguage(EN));
    }
    EXPECT_EQ(dbGetLanguage(), SV);
}

TEST_F(SettingsStoreTest, ALostFileReadsAsDefaultsAgain)
{
    dbInit();
    ASSERT_TRUE(dbSetLanguage(SV));
    // Once the file is gone, reads fall back to defaults and the store no longer counts as
    // initiated.
    fs::remove(home.SettingsFile());
    EXPECT_EQ(dbGetLanguage(), EN);
    EXPECT_FALSE(dbIsInitiated());
}

// Two processes each saving constructions in a tight loop: every save of
// both is in the file at the end.
TEST_F(SettingsStoreTest, TwoProcessesSavingLoseNothing)
{
    // Made before forking, so both children start from an existing file.
    dbInit();
    constexpr int kEach = 60;
    pid_t children[2];
    for (int p = 0; p < 2; ++p) {
        children[p] = fork();
        ASSERT_GE(children[p], 0);
        if (children[p] == 0) {
            VivData model;
            int failed = 0;
            for (int i = 0; i < kEach; ++i)
                failed += dbSave(wxString::Format("p%d-%d", p, i), &model) == 1 ? 0 : 1;
            // _exit ends the child without running destructors or exit handlers, so the child does
            // not run the parent's test teardown; the status is 1 if any save failed.
            _exit(failed == 0 ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed in process " << child;
    }
    const wxArrayString names = dbGetNames();
    // A set of the names is smaller than the list only if some name was saved twice.
    std::set<wxString> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size()) << "nothing saved twice";
    for (int p = 0; p < 2; ++p)
        for (int i = 0; i < kEach; ++i)
            EXPECT_EQ(unique.count(wxString::Format("p%d-%d", p, i)), 1u) << "lost p" << p << "-" << i;
    // Only the settings file may remain in the folder after both processes are done.
    EXPECT_EQ(std::set<std::string>({"kvistborg.xml"}),
              [&] {
                  std::set<std::string> files;
                  for (const auto& e : fs::directory_iterator(home.SettingsDir()))
                      files.insert(e.path().filename().string());
                  return files;
              }())
        << "no lock or temporary file is left behind";
}

}  // namespace
