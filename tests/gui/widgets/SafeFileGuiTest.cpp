// Replacing a file through a temporary file beside it: the target is either
// the old file or the complete new one, and no temporary file stays behind.
#include "gui/widgets/SafeFile.h"

#include "core/text/Translate.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class SafeFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp fills in the XXXXXX in place, so the writable buffer of templ is passed; each
        // test gets its own empty folder.
        std::string templ = (fs::temp_directory_path() / "kvistborg-safefile-XXXXXX").string();
        m_dir = mkdtemp(templ.data());
        // English, so the error sentences compare against English texts unless a test sets another
        // language.
        Translate::SetLanguage(EN);
    }
    void TearDown() override
    {
        std::error_code ec;
        // The error_code overload keeps TearDown from throwing when the folder cannot be removed.
        fs::remove_all(m_dir, ec);
    }
    // Sorted, so comparisons do not depend on directory order; an extra name here would be a
    // temporary file left behind.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(m_dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path m_dir;
};

TEST_F(SafeFileTest, ReplacesTheWholeFileAndLeavesNothingElse)
{
    const fs::path target = m_dir / "picture.png";
    // The old content is longer, so the read-back proves the file is replaced whole rather than
    // overwritten at its start.
    ASSERT_EQ(0, ReplaceFileContents(target.string(), "a long old content", 18));
    const std::string fresh = "new";
    EXPECT_EQ(0, ReplaceFileContents(target.string(), fresh.data(), fresh.size()));
    EXPECT_EQ(ReadFile(target.string()), fresh);
    EXPECT_EQ(Names(), std::vector<std::string>{"picture.png"});
}

TEST_F(SafeFileTest, ANewFileGetsThePermissionsOfTheUmask)
{
    // umask returns the previous mask, which is restored before the asserts so a failure does not
    // change it for later tests; the expected mode is 0666 & ~027 = 0640.
    const mode_t mask = umask(027);
    const fs::path target = m_dir / "plan.png";
    const int error = ReplaceFileContents(target.string(), "x", 1);
    umask(mask);
    ASSERT_EQ(0, error);
    struct stat st {};
    ASSERT_EQ(0, stat(target.c_str(), &st));
    EXPECT_EQ(st.st_mode & 0777, 0666u & ~027u);
}

// A link to a file in another folder is written through: the target gets
// the new bytes and keeps its permissions, the link stays a link, and no
// temporary file is left in either folder.
TEST_F(SafeFileTest, ALinkIsWrittenThroughToItsTarget)
{
    const fs::path other = m_dir / "elsewhere";
    fs::create_directory(other);
    const fs::path target = other / "plan.png";
    ASSERT_EQ(0, ReplaceFileContents(target.string(), "old", 3));
    ASSERT_EQ(0, chmod(target.c_str(), 0640));
    const fs::path link = m_dir / "link.png";
    // The link target is relative and resolves against the folder of the link.
    fs::create_symlink("elsewhere/plan.png", link);

    ASSERT_EQ(0, ReplaceFileContents(link.string(), "fresh", 5));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "elsewhere/plan.png");
    EXPECT_EQ(ReadFile(target.string()), "fresh");
    struct stat st {};
    ASSERT_EQ(0, stat(target.c_str(), &st));
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"elsewhere", "link.png"}));
    std::vector<std::string> inOther;
    for (const auto& e : fs::directory_iterator(other))
        inOther.push_back(e.path().filename().string());
    EXPECT_EQ(inOther, std::vector<std::string>{"plan.png"});
}

TEST_F(SafeFileTest, AWriteCutShortKeepsTheOldFileAndRemovesThePartOne)
{
    const fs::path target = m_dir / "bench.png";
    const std::string old = "the old picture";
    ASSERT_EQ(0, ReplaceFileContents(target.string(), old.data(), old.size()));
    const std::string big(64 * 1024, 'p');
    int error = 0;
    {
        // The object lives only in this block, so whatever it sets is gone before the old file is
        // read back; 64 KiB is well over 1000 bytes.
        FileSizeLimit full(1000);
        error = ReplaceFileContents(target.string(), big.data(), big.size());
    }
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(ReadFile(target.string()), old);
    EXPECT_EQ(Names(), std::vector<std::string>{"bench.png"});
}

TEST_F(SafeFileTest, AMissingFolderIsReportedAndNothingIsCreated)
{
    const fs::path target = m_dir / "missing" / "picture.png";
    // The error number comes back as the result, and the missing folder is not created.
    EXPECT_EQ(ENOENT, ReplaceFileContents(target.string(), "x", 1));
    EXPECT_TRUE(Names().empty());
}

TEST_F(SafeFileTest, AFolderInTheWayOfTheTargetIsNotReplaced)
{
    fs::create_directory(m_dir / "picture.png");
    // Any non-zero error is accepted; the check is that the folder is left as it was.
    EXPECT_NE(0, ReplaceFileContents((m_dir / "picture.png").string(), "x", 1));
    EXPECT_TRUE(fs::is_directory(m_dir / "picture.png"));
    EXPECT_EQ(Names(), std::vector<std::string>{"picture.png"});
}

// name becomes the test's name, error is the errno value, key is the text it should give.
struct ReasonCase {
    const char* name;
    int error;
    string_t key;
};

class FileErrorReasonTest : public SafeFileTest, public testing::WithParamInterface<ReasonCase> {};

TEST_P(FileErrorReasonTest, IsTheSentenceOfTheInterfaceLanguage)
{
    // Each error is checked in both languages, so the sentence must follow the language set at the
    // time of the call.
    for (language_t language : {EN, SV}) {
        Translate::SetLanguage(language);
        EXPECT_EQ(FileErrorReason(GetParam().error), Translate::String(GetParam().key)) << language;
    }
}

// A full disk and a full quota give the same sentence.
INSTANTIATE_TEST_SUITE_P(Errors, FileErrorReasonTest,
                         testing::Values(ReasonCase{"DiskFull", ENOSPC, T_FILE_DISK_FULL},
                                         ReasonCase{"QuotaFull", EDQUOT, T_FILE_DISK_FULL},
                                         ReasonCase{"NotAllowed", EACCES, T_FILE_NO_PERMISSION},
                                         ReasonCase{"ReadOnlyDisk", EROFS, T_FILE_READ_ONLY},
                                         ReasonCase{"NoFolder", ENOENT, T_FILE_NO_FOLDER},
                                         ReasonCase{"TooLarge", EFBIG, T_FILE_TOO_LARGE}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SafeFileTest, AnotherErrorGivesItsNumberAndTheSystemsText)
{
    Translate::SetLanguage(SV);
    // An error with no sentence of its own gives the Swedish prefix, the number, a colon and the
    // strerror text.
    EXPECT_EQ(FileErrorReason(EIO),
              wxString::FromUTF8("Systemfel ") << EIO << ": " << wxString(std::strerror(EIO)));
}

TEST_F(SafeFileTest, SaveImageFileWritesADecodablePicture)
{
    wxImage image(7, 3);
    image.SetRGB(wxRect(0, 0, 7, 3), 10, 200, 30);
    const fs::path target = m_dir / "p.png";
    // An empty result means the file was written.
    EXPECT_EQ(SaveImageFile(image, target.string(), wxBITMAP_TYPE_PNG), "");
    wxImage back;
    ASSERT_TRUE(back.LoadFile(target.string(), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(back.GetSize(), wxSize(7, 3));
    // One corner pixel's green value shows the pixel data, not only the size, came back.
    EXPECT_EQ(back.GetGreen(6, 2), 200);
}

TEST_F(SafeFileTest, SaveImageFileWithoutAPictureWritesNothing)
{
    // An invalid image gives the no-picture text and, as Names shows, leaves neither the target
    // nor a temporary file.
    EXPECT_EQ(SaveImageFile(wxImage(), (m_dir / "p.png").string(), wxBITMAP_TYPE_PNG),
              Translate::String(T_FILE_NO_PICTURE));
    EXPECT_TRUE(Names().empty());
}

}  // namespace
