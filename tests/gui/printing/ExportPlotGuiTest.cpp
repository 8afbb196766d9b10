// Printing a page: the PostScript file, its paper in both orientations, the
// paper proposed from LANG, the print dialog's settings kept between prints
// and the printer command run once per copy on a private temporary file.
#include "gui/printing/ExportPlot.h"
#include "gui/printing/PrintApp.h"

#include "core/text/Translate.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/GuiTestSupport.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dcps.h>
#include <wx/filename.h>
#include <wx/generic/prntdlgg.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const int kWhat = 4711;

// Stands in for the main window: fills the whole area it is given, so that
// the page's bounding box shows where the drawing landed.
class FillingApp : public PrintApp {
public:
    struct Call {
        double width, height;
        int what;
    };
    wxSize GetSelectedPlotSize() override { return wxSize(640, 480); }
    void RenderToCairo(cairo_t* cr, double width, double height, int what) override
    {
        m_calls.push_back({width, height, what});
        cairo_rectangle(cr, 0, 0, width, height);
        cairo_set_source_rgb(cr, 0.2, 0.5, 0.3);
        cairo_fill(cr);
    }
    std::vector<Call> m_calls;
};

// Sets or unsets an environment variable for the life of the object.
class EnvVar {
public:
    EnvVar(const char* name, std::optional<std::string> value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        Set(value);
    }
    ~EnvVar() { Set(m_old); }

private:
    void Set(const std::optional<std::string>& v)
    {
        if (v)
            setenv(m_name, v->c_str(), 1);
        else
            unsetenv(m_name);
    }
    const char* m_name;
    std::optional<std::string> m_old;
};

class TempDir {
public:
    explicit TempDir(const std::string& name = "kvistborg-print-test-XXXXXX")
    {
        std::string templ = (fs::temp_directory_path() / name).string();
        m_path = mkdtemp(templ.data());
    }
    ~TempDir()
    {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

std::vector<fs::path> FilesIn(const fs::path& dir)
{
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir))
        files.push_back(e.path());
    return files;
}

struct PaperCase {
    const char* name;
    wxPaperSize paper;
    wxPrintOrientation orientation;
    const char* boundingBox;
    double drawWidth, drawHeight;
};

class PrintToFile : public ::testing::TestWithParam<PaperCase> {};

TEST_P(PrintToFile, WritesALevel2PostScriptPageOfThePaperSize)
{
    const PaperCase& c = GetParam();
    TempDir dir;
    const fs::path file = dir.Path() / "page.ps";

    wxPageSetupDialogData setup;
    setup.SetPaperId(c.paper);
    setup.GetPrintData().SetOrientation(c.orientation);
    wxPrintData data(setup.GetPrintData());
    data.SetPrintMode(wxPRINT_MODE_FILE);
    data.SetFilename(file.string());
    wxPostScriptDC dc(data);

    FillingApp app;
    ExportPlot plot(&app, setup, kWhat);
    plot.PrintOutOnPaper(&dc);

    const std::string ps = ReadFile(file);
    EXPECT_EQ(0u, ps.rfind("%!PS-Adobe-3.0", 0));
    EXPECT_EQ("2", DscValue(ps, "LanguageLevel"));
    EXPECT_EQ(c.boundingBox, DscValue(ps, "BoundingBox"));
    ASSERT_EQ(1u, app.m_calls.size());
    EXPECT_EQ(c.drawWidth, app.m_calls[0].width);
    EXPECT_EQ(c.drawHeight, app.m_calls[0].height);
    EXPECT_EQ(kWhat, app.m_calls[0].what);
}

INSTANTIATE_TEST_SUITE_P(
    Papers, PrintToFile,
    ::testing::Values(PaperCase{"A4Portrait", wxPAPER_A4, wxPORTRAIT, "0 0 595 841", 595, 841},
                      PaperCase{"A4Landscape", wxPAPER_A4, wxLANDSCAPE, "0 0 595 841", 841, 595},
                      PaperCase{"LetterPortrait", wxPAPER_LETTER, wxPORTRAIT, "0 0 612 792", 612, 792},
                      PaperCase{"LetterLandscape", wxPAPER_LETTER, wxLANDSCAPE, "0 0 612 792", 792, 612}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExportPlotGuiTest, PrintToFileWithoutANameWritesTmpfileInTheWorkingDirectory)
{
    TempDir dir;
    const fs::path old = fs::current_path();
    fs::current_path(dir.Path());
    wxPageSetupDialogData setup;
    setup.SetPaperId(wxPAPER_A4);
    wxPrintData data(setup.GetPrintData());
    data.SetPrintMode(wxPRINT_MODE_FILE);
    data.SetFilename("");
    wxPostScriptDC dc(data);
    FillingApp app;
    ExportPlot(&app, setup, kWhat).PrintOutOnPaper(&dc);
    fs::current_path(old);
    EXPECT_EQ("0 0 595 841", DscValue(ReadFile(dir.Path() / "_tmpfile.ps"), "BoundingBox"));
}

TEST(ExportPlotGuiTest, ADeviceContextThatIsNotPostScriptPrintsNothing)
{
    wxBitmap bitmap(10, 10);
    wxMemoryDC dc(bitmap);
    wxPageSetupDialogData setup;
    setup.SetPaperId(wxPAPER_A4);
    FillingApp app;
    ExportPlot(&app, setup, kWhat).PrintOutOnPaper(&dc);
    EXPECT_TRUE(app.m_calls.empty());
}

// A stand-in printer command: records its arguments, one run per line,
// and whether the last one was a readable PostScript file at that moment.
const char* const kFakeLpr =
    "#!/bin/sh\n"
    "log=\"$(dirname \"$0\")/runs.log\"\n"
    "for a in \"$@\"; do printf '[%s]' \"$a\" >> \"$log\"; last=$a; done\n"
    "if head -c 4 \"$last\" | grep -q '%!PS'; then echo ' ps' >> \"$log\"; else echo ' no-ps' >> \"$log\"; fi\n";

class PrinterMode : public ::testing::Test {
protected:
    void SetUp() override
    {
        UsePostScriptPrinting();
        const fs::path script = m_bin.Path() / "fake-lpr";
        std::ofstream(script) << kFakeLpr;
        fs::permissions(script, fs::perms::owner_all);
        const fs::path failing = m_bin.Path() / "failing-lpr";
        std::ofstream(failing) << kFakeLpr << "exit 3\n";
        fs::permissions(failing, fs::perms::owner_all);
        m_path.emplace("PATH", m_bin.Path().string() + ":" + std::getenv("PATH"));
        m_tmpdir.emplace("TMPDIR", m_tmp.Path().string());
    }

    // Prints `copies` copies to the printer with the print data naming
    // `earlierFile` (empty: none) and the printer command `command`.
    // Returns what PrintOutOnPaper reports.
    wxString Print(int copies, const std::string& earlierFile, const char* command = "fake-lpr")
    {
        wxPageSetupDialogData setup;
        setup.SetPaperId(wxPAPER_A4);
        setup.GetPrintData().SetNoCopies(copies);
        wxPrintData data(setup.GetPrintData());
        data.SetPrintMode(wxPRINT_MODE_PRINTER);
        data.SetFilename(earlierFile);
        auto* native = static_cast<wxPostScriptPrintNativeData*>(data.GetNativeData());
        native->SetPrinterCommand(command);
        native->SetPrinterOptions("-P office");
        wxPostScriptDC dc(data);
        FillingApp app;
        const wxString failure = ExportPlot(&app, setup, kWhat).PrintOutOnPaper(&dc);
        EXPECT_EQ(1u, app.m_calls.size());
        return failure;
    }

    std::vector<std::string> Runs() const
    {
        std::vector<std::string> lines;
        std::istringstream in(ReadFile(m_bin.Path() / "runs.log"));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    TempDir m_bin;
    TempDir m_user;  // made before TMPDIR is changed
    // A temporary directory whose name a shell would split and run.
    TempDir m_tmp{"kvistborg print; touch pwned XXXXXX"};
    std::optional<EnvVar> m_path, m_tmpdir;
};

TEST_F(PrinterMode, ThreeCopiesRunTheCommandThreeTimesOnOnePrivateFileThenRemoveIt)
{
    EXPECT_EQ(Print(3, ""), "");
    const std::vector<std::string> runs = Runs();
    ASSERT_EQ(3u, runs.size());
    const std::string prefix = "[-P][office][" + m_tmp.Path().string() + "/";
    for (const std::string& run : runs) {
        EXPECT_EQ(runs[0], run);
        EXPECT_EQ(0u, run.rfind(prefix, 0)) << run;
        EXPECT_EQ("] ps", run.substr(run.size() - 4)) << run;
    }
    EXPECT_TRUE(FilesIn(m_tmp.Path()).empty()) << "the temporary file is gone";
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
    EXPECT_FALSE(fs::exists(fs::current_path() / "_tmpfile.ps"));
}

TEST_F(PrinterMode, NeverTouchesTheFileOfAnEarlierPrintToFile)
{
    const fs::path earlier = m_user.Path() / "my page.ps";
    std::ofstream(earlier) << "the user's own printout";
    Print(1, earlier.string());
    const std::vector<std::string> runs = Runs();
    ASSERT_EQ(1u, runs.size());
    EXPECT_EQ(std::string::npos, runs[0].find("my page.ps"));
    EXPECT_EQ("the user's own printout", ReadFile(earlier));
    EXPECT_TRUE(FilesIn(m_tmp.Path()).empty());
}

struct LangCase {
    const char* name;
    std::optional<std::string> lang;
    wxPaperSize paper;
};

class DefaultPaper : public ::testing::TestWithParam<LangCase> {};

TEST_P(DefaultPaper, FollowsLang)
{
    EnvVar lang("LANG", GetParam().lang);
    EXPECT_EQ(GetParam().paper, GetDefaultPaper());
}

INSTANTIATE_TEST_SUITE_P(
    Langs, DefaultPaper,
    ::testing::Values(LangCase{"Unset", std::nullopt, wxPAPER_LETTER}, LangCase{"C", "C", wxPAPER_LETTER},
                      LangCase{"posix", "posix", wxPAPER_LETTER}, LangCase{"en_US", "en_US", wxPAPER_LETTER},
                      LangCase{"en_US_UTF8", "en_US.UTF-8", wxPAPER_A4}, LangCase{"POSIX", "POSIX", wxPAPER_A4},
                      LangCase{"sv_SE_UTF8", "sv_SE.UTF-8", wxPAPER_A4}, LangCase{"Empty", "", wxPAPER_A4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExportPlotGuiTest, ThePrintDialogStartsFromAndKeepsTheLastSettings)
{
    wxPageSetupDialogData& pageData = get_page_data();
    const wxPrintData saved = pageData.GetPrintData();

    int copiesShown = 0;
    {
        DialogAnswerer answer([&](wxDialog* d) {
            auto* dialog = dynamic_cast<wxGenericPrintDialog*>(d);
            if (!dialog)
                return wxID_CANCEL;
            dialog->GetPrintDialogData().SetNoCopies(3);
            dialog->GetPrintDialogData().GetPrintData().SetOrientation(wxLANDSCAPE);
            return wxID_OK;
        });
        wxDC* dc = ShowPrintDialog(nullptr);
        ASSERT_NE(nullptr, dc);
        EXPECT_NE(nullptr, dynamic_cast<wxPostScriptDCImpl*>(dc->GetImpl()));
        delete dc;
    }
    EXPECT_EQ(3, pageData.GetPrintData().GetNoCopies());
    EXPECT_EQ(wxLANDSCAPE, pageData.GetPrintData().GetOrientation());
    {
        DialogAnswerer answer([&](wxDialog* d) {
            if (auto* dialog = dynamic_cast<wxGenericPrintDialog*>(d))
                copiesShown = dialog->GetPrintDialogData().GetNoCopies();
            return wxID_CANCEL;
        });
        EXPECT_EQ(nullptr, ShowPrintDialog(nullptr));
    }
    EXPECT_EQ(3, copiesShown);
    EXPECT_EQ(3, pageData.GetPrintData().GetNoCopies()) << "cancel keeps the settings";
    pageData.SetPrintData(saved);
}

// A printout is one page: the dialog offers all pages, from 1 to 1, and the
// range it shows says so, for the first print command and after an earlier
// one.
TEST(ExportPlotGuiTest, ThePrintDialogOffersTheOnePage)
{
    wxPageSetupDialogData& pageData = get_page_data();
    const wxPrintData saved = pageData.GetPrintData();
    for (int command = 0; command < 2; ++command) {
        SCOPED_TRACE(command);
        bool seen = false;
        DialogAnswerer answer([&](wxDialog* d) {
            auto* dialog = dynamic_cast<wxGenericPrintDialog*>(d);
            if (!dialog)
                return wxID_CANCEL;
            seen = true;
            const wxPrintDialogData& data = dialog->GetPrintDialogData();
            EXPECT_TRUE(data.GetAllPages());
            EXPECT_EQ(1, data.GetMinPage());
            EXPECT_EQ(1, data.GetMaxPage());
            EXPECT_EQ(1, data.GetFromPage());
            EXPECT_EQ(1, data.GetToPage());
            // What the shown dialog fills in.
            dialog->TransferDataToWindow();
            EXPECT_EQ(0, dialog->m_rangeRadioBox->GetSelection());  // "All"
            EXPECT_EQ("1", dialog->m_fromText->GetValue().ToStdString());
            EXPECT_EQ("1", dialog->m_toText->GetValue().ToStdString());
            return wxID_OK;
        });
        wxDC* dc = ShowPrintDialog(nullptr);
        EXPECT_TRUE(seen);
        delete dc;
    }
    pageData.SetPrintData(saved);
}

// ---- Failures -------------------------------------------------------------

struct PrinterFailureCase {
    const char* name;
    language_t language;
    const char* command;
    rlim_t sizeLimit;  // 0: none
    int runs;          // of the command, one copy each
    const char* failure;
};

class PrinterFailure : public PrinterMode, public ::testing::WithParamInterface<PrinterFailureCase> {};

TEST_P(PrinterFailure, IsReportedAndTheTemporaryFileRemoved)
{
    const PrinterFailureCase& c = GetParam();
    Translate::SetLanguage(c.language);
    wxString failure;
    {
        std::optional<FileSizeLimit> full;
        if (c.sizeLimit)
            full.emplace(c.sizeLimit);
        failure = Print(2, "", c.command);
    }
    Translate::SetLanguage(EN);
    EXPECT_EQ(failure, wxString::FromUTF8(c.failure));
    EXPECT_EQ(Runs().size(), size_t(c.runs));
    EXPECT_TRUE(FilesIn(m_tmp.Path()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Fault, PrinterFailure,
    ::testing::Values(
        PrinterFailureCase{"CommandExitsNonZero", EN, "failing-lpr", 0, 1,
                           "The print command \"failing-lpr\" ended with status 3."},
        PrinterFailureCase{"CommandMissing", EN, "no-such-lpr -o x", 0, 0,
                           "The print command \"no-such-lpr\" was not found."},
        PrinterFailureCase{"CommandMissingInSwedish", SV, "/nowhere/lpr", 0, 0,
                           "Utskriftskommandot \"/nowhere/lpr\" hittades inte."},
        PrinterFailureCase{"PostScriptCutShortSendsNothing", EN, "fake-lpr", 200, 0,
                           "The PostScript file could not be written completely (The file is larger "
                           "than is allowed here.); nothing was sent to the printer."}),
    [](const auto& info) { return std::string(info.param.name); });

struct FileFailureCase {
    const char* name;
    const char* file;  // below a fresh folder
    bool existing;
    rlim_t sizeLimit;
    string_t reason;
};

class PrintToFileFailure : public ::testing::TestWithParam<FileFailureCase> {};

TEST_P(PrintToFileFailure, IsReportedAndLeavesNoPartialFile)
{
    const FileFailureCase& c = GetParam();
    Translate::SetLanguage(EN);
    TempDir dir;
    const fs::path file = dir.Path() / c.file;
    if (c.existing)
        std::ofstream(file) << "an older printout";
    wxPageSetupDialogData setup;
    setup.SetPaperId(wxPAPER_A4);
    wxPrintData data(setup.GetPrintData());
    data.SetPrintMode(wxPRINT_MODE_FILE);
    data.SetFilename(file.string());
    wxPostScriptDC dc(data);
    FillingApp app;
    wxString failure;
    {
        std::optional<FileSizeLimit> full;
        if (c.sizeLimit)
            full.emplace(c.sizeLimit);
        failure = ExportPlot(&app, setup, kWhat).PrintOutOnPaper(&dc);
    }
    EXPECT_EQ(failure, Translate::String(c.reason));
    if (c.existing) {
        EXPECT_EQ(ReadFile(file), "an older printout");
        EXPECT_EQ(FilesIn(dir.Path()), std::vector<fs::path>{file});
    } else {
        EXPECT_TRUE(FilesIn(dir.Path()).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fault, PrintToFileFailure,
    ::testing::Values(FileFailureCase{"FullDiskKeepsTheOlderFile", "page.ps", true, 200, T_FILE_TOO_LARGE},
                      FileFailureCase{"MissingFolder", "gone/page.ps", false, 0, T_FILE_NO_FOLDER}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
