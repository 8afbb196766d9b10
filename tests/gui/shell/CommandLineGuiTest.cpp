// The command line: --help, --version, and --export of the documents
// without the window, run as a separate process of the real program.
#include "gui/shell/CommandLine.h"

#include "core/rules/StartingConstruction.h"
#include "core/model/VivData.h"
#include "core/store/DataBase.h"
#include "support/Files.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

class CommandLineTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_home = std::make_unique<TempHome>();
        std::string templ = (fs::temp_directory_path() / "kvistborg-cli-XXXXXX").string();
        m_dir = mkdtemp(templ.data());
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
        m_home.reset();
    }

    // Runs the program with `args` (shell words), without a display unless
    // `display` is set; HOME is the test's temporary home.
    Result Kvistborg(const std::string& args, bool display = false)
    {
        const fs::path out = m_dir / "stdout", err = m_dir / "stderr";
        const std::string env = display ? "" : "env -u DISPLAY -u WAYLAND_DISPLAY ";
        const std::string command = "cd '" + m_dir.string() + "' && " + env + "'" KVISTBORG_BINARY "' " + args +
                                    " >'" + out.string() + "' 2>'" + err.string() + "'";
        const int rc = std::system(command.c_str());
        Result r;
        r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
        r.out = ReadFile(out.string());
        r.err = ReadFile(err.string());
        fs::remove(out);
        fs::remove(err);
        return r;
    }

    std::unique_ptr<TempHome> m_home;
    fs::path m_dir;
};

TEST_F(CommandLineTest, VersionAndHelpAnswerOnTheCommandLine)
{
    const Result version = Kvistborg("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "Kvistborg 4.0.0\n");
    const Result help = Kvistborg("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, CommandLineHelp());
    EXPECT_NE(help.out.find("--export FILE"), std::string::npos);
    // Neither needs a settings file nor writes one.
    EXPECT_FALSE(fs::exists(m_home->SettingsFile()));
}

TEST_F(CommandLineTest, CsvIsWrittenWithoutADisplay)
{
    const Result r = Kvistborg("--export lists.csv");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string csv = ReadFile((m_dir / "lists.csv").string());
    EXPECT_EQ(csv.rfind("list,item,count,", 0), 0u);
    // The starting vivarium's bottom.
    EXPECT_NE(csv.find("\nparts,bottom,1,796,560,,11,,osb,,,\n"), std::string::npos) << csv;
}

TEST_F(CommandLineTest, ANamedConstructionIsExported)
{
    dbInit();
    VivData model;
    SetStartingConstruction(&model);
    model.m_type = AQUARIUM;
    model.m_surface = GLASS;
    ASSERT_EQ(dbSave("Reef", &model), 1);
    const Result r = Kvistborg("--export reef.csv --construction Reef");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string csv = ReadFile((m_dir / "reef.csv").string());
    // An aquarium's top is two halves.
    EXPECT_NE(csv.find("\nparts,top,2,398,560,"), std::string::npos) << csv;
}

TEST_F(CommandLineTest, PdfWithoutADisplaySaysSoAndWritesTheOtherPages)
{
    const Result r = Kvistborg("--export doc.pdf");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    std::FILE* pipe = popen(("pdftotext '" + (m_dir / "doc.pdf").string() + "' - 2>/dev/null").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0)
        text.append(buf, n);
    pclose(pipe);
    EXPECT_NE(text.find("The 3D view could not be drawn here (no display)."), std::string::npos);
    EXPECT_NE(text.find("Shopping list"), std::string::npos);
}

TEST_F(CommandLineTest, PdfWithADisplayHasThePictureOfTheView)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs the test display";
    const Result r = Kvistborg("--export doc.pdf", true);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("no display"), std::string::npos) << r.err;
    const std::string pdf = ReadFile((m_dir / "doc.pdf").string());
    EXPECT_NE(pdf.find("/Subtype /Image"), std::string::npos);
}

struct Failure {
    const char* name;
    const char* args;
    int status;
    const char* message;
};

class CommandLineFailure : public CommandLineTest, public testing::WithParamInterface<Failure> {};

TEST_P(CommandLineFailure, EndsWithAOneLineMessageAndWritesNothing)
{
    std::fclose(std::fopen((m_dir / "a-file").c_str(), "w"));
    const Result r = Kvistborg(GetParam().args);
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("kvistborg: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
    size_t files = 0;
    for (const auto& e : fs::directory_iterator(m_dir))
        files += e.path().filename() != "a-file";
    EXPECT_EQ(files, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineFailure,
    testing::Values(Failure{"UnknownExtension", "--export notes.txt", 2, "unknown file type"},
                    Failure{"NoFile", "--export", 2, "--export needs a value"},
                    Failure{"NameWithoutExport", "--construction Reef", 2, "goes with --export"},
                    Failure{"UnknownName", "--export doc.csv --construction Nowhere", 1,
                            "no saved construction named Nowhere"},
                    Failure{"UnwritableFolder", "--export a-file/doc.csv", 1, "Not a directory"}),
    [](const testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

TEST(CommandLineParse, ReadsBothSpellingsAndLeavesTheRestToTheToolkit)
{
    CommandLine cl = ParseCommandLine({"--export=x.pdf", "--construction", "My viv"});
    EXPECT_EQ(cl.action, CommandLine::EXPORT);
    EXPECT_EQ(cl.file, "x.pdf");
    EXPECT_EQ(cl.construction, "My viv");
    EXPECT_EQ(ParseCommandLine({}).action, CommandLine::START);
    EXPECT_EQ(ParseCommandLine({"--display=:1"}).action, CommandLine::START);
    EXPECT_EQ(ParseCommandLine({"--export", "x.csv", "--bogus"}).action, CommandLine::ERROR);
    EXPECT_EQ(ParseCommandLine({"--version", "--export"}).action, CommandLine::VERSION);
}

}  // namespace
