// The command line: --help, --version, and --export of the documents
// without the window, run as a separate process of the real program.
#include "gui/shell/CommandLine.h"

#include "core/rules/StartingConstruction.h"
#include "core/model/VivData.h"
#include "core/store/DataBase.h"
#include "gui/shell/Kvistborg.h"
#include "support/Files.h"
#include "support/GuiTestSupport.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What one run of the program left behind: the exit status, or -1 when it did not end by exiting,
// and the full text of its stdout and stderr.
struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Each test gets a fresh temporary home through TempHome and a fresh scratch directory that the
// program runs in. TearDown removes both.
class CommandLineTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_home = std::make_unique<TempHome>();
        // mkdtemp replaces the trailing XXXXXX in place, so the template must be a writable
        // buffer. The name it returns becomes m_dir.
        std::string templ = (fs::temp_directory_path() / "kvistborg-cli-XXXXXX").string();
        m_dir = mkdtemp(templ.data());
    }
    void TearDown() override
    {
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
        m_home.reset();
    }

    // Runs the program with `args` (shell words), without a display unless
    // `display` is set; HOME is the test's temporary home.
    Result Kvistborg(const std::string& args, bool display = false)
    {
        const fs::path out = m_dir / "stdout", err = m_dir / "stderr";
        // Unsetting both DISPLAY and WAYLAND_DISPLAY leaves the child with no display at all. With
        // `display` set, the test's own environment passes through unchanged.
        const std::string env = display ? "" : "env -u DISPLAY -u WAYLAND_DISPLAY ";
        // A window that opens by mistake ends with the time-out's status.
        const std::string command = "cd '" + m_dir.string() + "' && " + env + "timeout 60 '" KVISTBORG_BINARY "' " + args +
                                    " >'" + out.string() + "' 2>'" + err.string() + "'";
        // The command goes through the shell, so `args` is split into words there. The leading cd
        // makes relative export paths land in m_dir.
        const int rc = std::system(command.c_str());
        Result r;
        // std::system returns a wait status. Only a normal exit yields its code, and anything else
        // becomes -1. A run stopped by timeout still exits normally, with timeout's own nonzero
        // status.
        r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
        r.out = ReadFile(out.string());
        r.err = ReadFile(err.string());
        // The capture files are deleted after reading. Later checks that m_dir is empty, or holds
        // only expected entries, would fail if they stayed.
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
    // The help must equal CommandLineHelp() exactly, so the in-process text and the program's
    // output agree. The next check makes sure the help mentions the export option.
    EXPECT_EQ(help.out, CommandLineHelp());
    EXPECT_NE(help.out.find("--export FILE"), std::string::npos);
    // Neither needs a settings file nor writes one.
    EXPECT_FALSE(fs::exists(m_home->SettingsFile()));
}

TEST_F(CommandLineTest, CsvIsWrittenWithoutADisplay)
{
    // By default Kvistborg runs the child without a display, so this shows a CSV export needs no
    // window. Its stderr must stay empty as well.
    const Result r = Kvistborg("--export lists.csv");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string csv = ReadFile((m_dir / "lists.csv").string());
    // rfind(prefix, 0) returning 0 is a starts-with test. The file must open with the header
    // list,item,count,.
    EXPECT_EQ(csv.rfind("list,item,count,", 0), 0u);
    // The starting vivarium's bottom.
    EXPECT_NE(csv.find("\nparts,bottom,1,796,560,,11,,osb,,,,,,,,\n"), std::string::npos) << csv;
}

TEST_F(CommandLineTest, OnlyTheNamedListsAreWrittenToACsv)
{
    const Result r = Kvistborg("--export only.csv --only parts,shopping");
    EXPECT_EQ(r.status, 0) << r.err;
    // CsvRows splits the text into rows of fields at the given separator.
    const std::vector<std::vector<std::string>> rows = CsvRows(ReadFile((m_dir / "only.csv").string()), ',');
    // More than two rows means the header plus at least one row for each of the two lists asked
    // for.
    ASSERT_GT(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "list");
    std::set<std::string> lists;
    // Row 0 is the header. The first field of every later row names its list, and the set of those
    // names must be exactly the two requested.
    for (size_t i = 1; i < rows.size(); ++i)
        lists.insert(rows[i][0]);
    EXPECT_EQ(lists, (std::set<std::string>{"parts", "shopping"}));
}

TEST_F(CommandLineTest, OnlyTheNamedListsAreWrittenToAPdf)
{
    // Without the 3D page no window is needed: nothing is said about a
    // display.
    const Result r = Kvistborg("--export only.pdf --only parts,shopping");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // PdfText reads the text out of the written PDF, so the page titles can be searched.
    const std::string text = PdfText(m_dir / "only.pdf");
    EXPECT_NE(text.find("Parts list"), std::string::npos) << text;
    EXPECT_NE(text.find("Shopping list"), std::string::npos) << text;
    // Every list left out must be absent. That includes the 3D view page, which is why no remark
    // about a display is expected on stderr.
    for (const char* absent : {"The vivarium in 3D", "Measurements and costs", "Safety", "Cutting plan", "Glass panes",
                               "Lumber list"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
}

TEST_F(CommandLineTest, CsvLocaleWritesTheSpreadsheetForm)
{
    // `stored` is the interface language saved before the run. `separator` and `decimal` are the
    // spreadsheet form the CSV must use.
    struct Case {
        const char* name;
        const char* args;
        language_t stored;
        char separator;
        char decimal;
    };
    // Example: --csv-locale=sv overrides a stored English and gives ';' between fields and ',' as
    // the decimal sign. A bare --csv-locale follows the stored language. Without the option the
    // file uses ',' and '.' whatever language is stored.
    const Case cases[] = {
        {"Swedish by name", "--csv-locale=sv", EN, ';', ','},
        {"the interface language, Swedish", "--csv-locale", SV, ';', ','},
        {"the interface language, English", "--csv-locale", EN, ',', '.'},
        {"English by name", "--csv-locale=en", SV, ',', '.'},
        {"plain without the option", "", SV, ',', '.'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dbInit();
        // The language is stored in the temporary home before the child starts, and the expected
        // forms rely on the child reading it there.
        ASSERT_TRUE(dbSetLanguage(c.stored));
        const Result r = Kvistborg(std::string("--export form.csv --only shopping ") + c.args);
        EXPECT_EQ(r.status, 0) << r.err;
        const std::string text = ReadFile((m_dir / "form.csv").string());
        // The header is built with the case's separator, so a wrong separator fails the
        // starts-with test.
        EXPECT_EQ(text.rfind(std::string("list") + c.separator + "item" + c.separator + "count" + c.separator, 0), 0u)
            << text;
        const std::vector<std::vector<std::string>> rows = CsvRows(text, c.separator);
        ASSERT_GT(rows.size(), 1u);
        // Every row has all the columns, and the square metres of glass to
        // buy (the count of the row "glass", a fraction of a square metre
        // for the starting vivarium's front panes) are written with the
        // form's decimal sign.
        std::string glass;
        for (const std::vector<std::string>& row : rows) {
            EXPECT_EQ(row.size(), rows[0].size()) << text;
            if (row.size() > 2 && row[1] == "glass")
                glass = row[2];
        }
        // `other` is the decimal sign that must not appear. Expecting ',' forbids '.', and the
        // reverse, so a glass count such as 0,4 passes only in the Swedish form.
        const char other = c.decimal == ',' ? '.' : ',';
        EXPECT_EQ(glass.rfind(std::string("0") + c.decimal, 0), 0u) << text;
        EXPECT_EQ(glass.find(other), std::string::npos) << text;
        // Removed so that the next case cannot read this case's file if its own export fails to
        // write one.
        fs::remove(m_dir / "form.csv");
    }
}

// A link to a file elsewhere is written through: the link stays, its
// target holds the lists, and nothing is left beside either.
TEST_F(CommandLineTest, ExportToALinkWritesTheLinksTarget)
{
    const fs::path other = m_dir / "documents";
    fs::create_directory(other);
    // The target exists, empty, before the export, so the link is not dangling.
    std::fclose(std::fopen((other / "real.csv").c_str(), "w"));
    // The link's target is relative and resolves against the link's own directory, m_dir.
    fs::create_symlink("documents/real.csv", m_dir / "link.csv");
    const Result r = Kvistborg("--export link.csv");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(m_dir / "link.csv"));
    EXPECT_EQ(fs::read_symlink(m_dir / "link.csv"), "documents/real.csv");
    // The header in the target shows that the lists were written through the link.
    EXPECT_EQ(ReadFile((other / "real.csv").string()).rfind("list,item,count,", 0), 0u);
    // This counts every unexpected entry in both directories. A file left over from writing,
    // beside either the target or the link, makes the count nonzero.
    size_t files = 0;
    for (const auto& e : fs::directory_iterator(other))
        files += e.path().filename() != "real.csv";
    for (const auto& e : fs::directory_iterator(m_dir))
        files += e.path().filename() != "link.csv" && e.path().filename() != "documents";
    EXPECT_EQ(files, 0u);
}

TEST_F(CommandLineTest, ANamedConstructionIsExported)
{
    dbInit();
    VivData model;
    SetStartingConstruction(&model);
    // An aquarium with a glass surface differs from the starting construction, so the output shows
    // whether the named one was used.
    model.m_type = AQUARIUM;
    model.m_surface = GLASS;
    // The construction is saved under the name Reef in the temporary home's database, and the test
    // expects dbSave to return 1.
    ASSERT_EQ(dbSave("Reef", &model), 1);
    const Result r = Kvistborg("--export reef.csv --construction Reef");
    EXPECT_EQ(r.status, 0) << r.err;
    // A top counted 2 at 398 wide, half of the 796-wide bottom seen in the starting construction,
    // can only come from the aquarium.
    const std::string csv = ReadFile((m_dir / "reef.csv").string());
    // An aquarium's top is two halves.
    EXPECT_NE(csv.find("\nparts,top,2,398,560,"), std::string::npos) << csv;
}

TEST_F(CommandLineTest, PdfWithoutADisplaySaysSoAndWritesTheOtherPages)
{
    const Result r = Kvistborg("--export doc.pdf");
    // Without a display the PDF export still exits 0. stderr names the missing display, the 3D
    // page carries a sentence in place of the picture, and the other pages are still written.
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    const std::string text = PdfText(m_dir / "doc.pdf");
    EXPECT_NE(text.find("The 3D view could not be drawn here (no display)."), std::string::npos);
    EXPECT_NE(text.find("Shopping list"), std::string::npos);
}

TEST_F(CommandLineTest, PdfWithADisplayHasThePictureOfTheView)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs the test display";
    // This runs only when the test runner has a display, and `true` passes that display on to the
    // child.
    const Result r = Kvistborg("--export doc.pdf", true);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("no display"), std::string::npos) << r.err;
    const std::string pdf = ReadFile((m_dir / "doc.pdf").string());
    // An image object in the raw PDF is taken as the drawn 3D view.
    EXPECT_NE(pdf.find("/Subtype /Image"), std::string::npos);
}

// An unreadable settings file met by exports: one without the window leaves
// it and says its contents were not used; one with the window keeps it
// aside and says where. The next start of the window tells the user once.
TEST_F(CommandLineTest, UnreadableSettingsAreSaidByTheExportAndOnceByTheNextStart)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs the test display";
    // A truncated document, so the settings file cannot be read.
    const std::string broken = "<kvistborg><constructions><construction name=\"mine\"";
    fs::create_directories(m_home->SettingsDir());
    std::ofstream(m_home->SettingsFile()) << broken;
    // The window-using export is expected to move the broken file here: the settings path plus
    // .broken.
    const std::string kept = m_home->SettingsFile() + ".broken";

    const Result csv = Kvistborg("--export d.csv");
    EXPECT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.err, "kvistborg: the settings file " + m_home->SettingsFile() +
                           " could not be read; its settings and constructions were not used\n");
    // The export without a window leaves the broken file exactly as it was and makes no copy of
    // it.
    EXPECT_EQ(ReadFile(m_home->SettingsFile()), broken);
    EXPECT_FALSE(fs::exists(kept));

    const Result pdf = Kvistborg("--export d.pdf", true);
    EXPECT_EQ(pdf.status, 0) << pdf.err;
    EXPECT_EQ(pdf.err, "kvistborg: The settings file could not be read. It has been kept as " + kept +
                           " and a new settings file has been started.\n");
    EXPECT_EQ(ReadFile(kept), broken);

    // The rest runs in this test process's own application object, against the settings the child
    // has just rewritten.
    auto& app = *static_cast<::Kvistborg*>(wxTheApp);
    // Every dialog is answered with OK, and each one shown is recorded for the checks below.
    DialogAnswerer answer([](wxDialog*) { return wxID_OK; });
    app.CreateMainWindow();
    // The first start of the window must show exactly one dialog, naming the kept file.
    ASSERT_EQ(answer.GetSeen().size(), 1u);
    EXPECT_NE(answer.GetSeen()[0].message.Find(wxString::FromUTF8(kept)), wxNOT_FOUND)
        << answer.GetSeen()[0].message;
    EXPECT_NE(answer.GetSeen()[0].message.Find("could not be read"), wxNOT_FOUND);
    // Told: the record left the file, and a later start says nothing.
    EXPECT_EQ(ReadFile(m_home->SettingsFile()).find("keptfile"), std::string::npos);
    // A second start must add no dialog, because the notice is given only once.
    app.CreateMainWindow();
    EXPECT_EQ(answer.GetSeen().size(), 1u);
    // All top-level windows are destroyed and pending events flushed, so later tests start with no
    // window open.
    for (wxWindow* w : wxTopLevelWindows)
        w->Destroy();
    FlushEvents();
}

// A run that fails after its arguments were accepted. The case holds the expected exit status and
// a part of the message.
struct Failure {
    const char* name;
    const char* args;
    int status;
    const char* message;
};

class CommandLineFailure : public CommandLineTest, public testing::WithParamInterface<Failure> {};

TEST_P(CommandLineFailure, EndsWithAOneLineMessageAndWritesNothing)
{
    // a-file is a plain file, so using it as a folder fails with Not a directory. It is also the
    // only entry allowed in m_dir afterwards.
    std::fclose(std::fopen((m_dir / "a-file").c_str(), "w"));
    const Result r = Kvistborg(GetParam().args);
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("kvistborg: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    // stderr must be exactly one line, beginning with the program's prefix.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
    size_t files = 0;
    for (const auto& e : fs::directory_iterator(m_dir))
        files += e.path().filename() != "a-file";
    EXPECT_EQ(files, 0u);
}

// An unknown file type exits with 2, like wrong arguments, while the other two failures exit with
// 1. The lambda names each case after its name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineFailure,
    testing::Values(Failure{"UnknownExtension", "--export notes.txt", 2, "unknown file type"},
                    Failure{"UnknownName", "--export doc.csv --construction Nowhere", 1,
                            "no saved construction named Nowhere"},
                    Failure{"UnwritableFolder", "--export a-file/doc.csv", 1, "Not a directory"}),
    [](const testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

// Wrong arguments: the message, then the usage, on stderr; status 2; the
// window does not open (it would keep the process alive, with the display
// the test gives it) and nothing is written.
struct WrongArguments {
    const char* name;
    const char* args;
    const char* message;
};

class CommandLineWrongArguments : public CommandLineTest, public testing::WithParamInterface<WrongArguments> {};

TEST_P(CommandLineWrongArguments, PrintTheUsageAndEndWithStatusTwo)
{
    // The child gets the display whenever the runner has one. A window opened by mistake would
    // then keep it alive until the time-out, and the status would not be 2.
    const Result r = Kvistborg(GetParam().args, std::getenv("DISPLAY") != nullptr);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    // stderr holds the message, a blank line, then the whole help text.
    EXPECT_EQ(r.err, std::string("kvistborg: ") + GetParam().message + "\n\n" + CommandLineHelp());
    EXPECT_NE(r.err.find("Usage: kvistborg"), std::string::npos);
    // Nothing is written: m_dir stays empty and no settings file is created.
    EXPECT_TRUE(fs::is_empty(m_dir));
    EXPECT_FALSE(fs::exists(m_home->SettingsFile()));
}

// --export= with nothing after the equals sign counts as a missing value. The known list names
// appear in a fixed order, so those messages must match exactly.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineWrongArguments,
    testing::Values(WrongArguments{"UnknownOption", "--bogus", "unknown option --bogus"},
                    WrongArguments{"UnknownShortOption", "-x", "unknown option -x"},
                    WrongArguments{"UnknownOptionAfterExport", "--export a.csv --bogus", "unknown option --bogus"},
                    WrongArguments{"StrayArgument", "notes.csv", "unexpected argument notes.csv"},
                    WrongArguments{"NoFile", "--export", "--export needs a value"},
                    WrongArguments{"EmptyFile", "--export=", "--export needs a value"},
                    WrongArguments{"NoName", "--export a.csv --construction", "--construction needs a value"},
                    WrongArguments{"NoDisplayName", "--display", "--display needs a value"},
                    WrongArguments{"NameWithoutExport", "--construction Reef",
                                   "--construction goes with --export FILE"},
                    WrongArguments{"UnknownList", "--export a.csv --only parts,wood",
                                   "--only: unknown list wood (known: view,measurements,safety,weight,bench,cuts,"
                                   "glass,lumber,parts,shopping)"},
                    WrongArguments{"EmptyList", "--export a.pdf --only=parts,,glass",
                                   "--only: an empty list name in \"parts,,glass\" (known: view,measurements,safety,"
                                   "weight,bench,cuts,glass,lumber,parts,shopping)"},
                    WrongArguments{"NoLists", "--export a.csv --only", "--only needs a value"},
                    WrongArguments{"ListsWithoutExport", "--only parts", "--only goes with --export FILE"},
                    WrongArguments{"UnknownCsvLocale", "--export a.csv --csv-locale=de",
                                   "--csv-locale takes sv or en, not \"de\""},
                    WrongArguments{"CsvLocaleOnAPdf", "--export a.pdf --csv-locale",
                                   "--csv-locale goes with --export FILE.csv"}),
    [](const testing::TestParamInfo<WrongArguments>& info) { return std::string(info.param.name); });

TEST(CommandLineParse, ReadsBothSpellingsAndLeavesTheRestToTheToolkit)
{
    // Both the --name=value and the --name value spellings are read.
    CommandLine cl = ParseCommandLine({"--export=x.pdf", "--construction", "My viv"});
    EXPECT_EQ(cl.action, CommandLine::EXPORT);
    EXPECT_EQ(cl.file, "x.pdf");
    EXPECT_EQ(cl.construction, "My viv");
    EXPECT_EQ(ParseCommandLine({}).action, CommandLine::START);
    EXPECT_EQ(ParseCommandLine({"--display=:1"}).action, CommandLine::START);
    // Toolkit options such as --display, --name and --g-fatal-warnings are passed over and leave a
    // plain start.
    EXPECT_EQ(ParseCommandLine({"--display", ":1", "--name", "viv", "--g-fatal-warnings"}).action, CommandLine::START);
    // A toolkit option placed before --export does not keep the export from being found.
    cl = ParseCommandLine({"--class", "Viv", "--export", "x.csv"});
    EXPECT_EQ(cl.action, CommandLine::EXPORT);
    EXPECT_EQ(cl.file, "x.csv");
    // An unknown option makes the whole line an error, even after a valid export.
    EXPECT_EQ(ParseCommandLine({"--export", "x.csv", "--bogus"}).action, CommandLine::ERROR);
    EXPECT_EQ(ParseCommandLine({"--bogus"}).action, CommandLine::ERROR);
    // --version decides the action even when it is followed by an --export that has no value.
    EXPECT_EQ(ParseCommandLine({"--version", "--export"}).action, CommandLine::VERSION);
}

TEST(CommandLineParse, FirstFrameExitOpensTheWindowAndGoesWithNoExport)
{
    const CommandLine start = ParseCommandLine({"--first-frame-exit"});
    EXPECT_EQ(start.action, CommandLine::START);
    EXPECT_TRUE(start.firstframeexit);
    EXPECT_FALSE(ParseCommandLine({}).firstframeexit);
    // Only the exact option sets the flag, and a longer word does not.
    EXPECT_FALSE(ParseCommandLine({"--first-frame-exitx"}).firstframeexit);
    // Opening the window and exporting exclude each other, and the error names the option.
    const CommandLine both = ParseCommandLine({"--export", "x.pdf", "--first-frame-exit"});
    EXPECT_EQ(both.action, CommandLine::ERROR);
    EXPECT_NE(both.error.find("--first-frame-exit"), std::string::npos);
}

}  // namespace
