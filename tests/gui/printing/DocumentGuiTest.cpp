// The builder's documents as a reader sees them: the PDF opened by poppler's
// tools, the SVG drawn by librsvg, the CSV read by Python's csv module, the
// print of the document, and a write that fails leaving no file behind.
#include "gui/printing/ContentsDialog.h"
#include "gui/printing/Document.h"
#include "gui/printing/DocumentWriter.h"
#include "gui/printing/BatchDocument.h"
#include "gui/printing/ExportPlot.h"

#include "core/lists/Lists.h"
#include "core/model/VivData.h"
#include "core/store/DataBase.h"
#include "core/text/Format.h"
#include "core/text/Translate.h"
#include "gui/shell/Habiwright.h"
#include "gui/shell/Kvistborg.h"
#include "gui/pages/boards/BoardPlanner.h"
#include "core/batch/Batch.h"
#include "core/safety/TankSupport.h"
#include "core/reports/SafetySection.h"
#include "support/EditModel.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/GuiTestSupport.h"
#include "support/TempHome.h"

#include <cairo-pdf.h>
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/generic/prntdlgg.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

Kvistborg& App()
{
    return *static_cast<Kvistborg*>(wxTheApp);
}

std::string Quote(const fs::path& path)
{
    return "'" + path.string() + "'";
}

// The text of page `page` (1-based) as pdftotext reads it.
std::string PdfText(const fs::path& pdf, int page)
{
    return Shell("pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) + " " + Quote(pdf) +
               " - 2>/dev/null");
}

class DocumentTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_home = std::make_unique<TempHome>();
        dbInit();
        dbSetLanguage(EN);
        Translate::SetLanguage(EN);
        std::string templ = (fs::temp_directory_path() / "kvistborg-document-XXXXXX").string();
        m_dir = mkdtemp(templ.data());
        App().CreateMainWindow();
        m_frame = App().GetMainWindow();
        EXPECT_TRUE(RunUntil([&] { return m_frame->IsShownOnScreen(); }));
        FlushEvents();
    }
    void TearDown() override
    {
        for (wxWindow* w : wxTopLevelWindows)
            w->Destroy();
        FlushEvents();
        std::error_code ec;
        fs::permissions(m_dir, fs::perms::owner_all, ec);
        fs::remove_all(m_dir, ec);
        m_home.reset();
    }

    std::vector<fs::path> Files() const
    {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(m_dir))
            files.push_back(e.path());
        return files;
    }

    // The pages the document of the starting vivarium should have: the
    // view, the measurements, the safety section, one per board, the glass
    // order, one per glass sheet, lumber, parts, shopping.
    int ExpectedPages()
    {
        const DocumentSource source = m_frame->MakeDocumentSource();
        const Document document(source, GetPaperPoints(wxPAPER_A4, false));
        EXPECT_GT(document.GetBoardCount(), 0);
        // The two sliding front panes fit one sheet.
        EXPECT_EQ(document.GetGlassSheetCount(), 1);
        return 3 + document.GetBoardCount() + 1 + document.GetGlassSheetCount() + 3;
    }

    std::unique_ptr<TempHome> m_home;
    fs::path m_dir;
    Habiwright* m_frame = nullptr;
};

TEST_F(DocumentTest, PdfOfTheStartingVivariumHasEveryPageWithItsTitleBlock)
{
    const fs::path pdf = m_dir / "vivarium.pdf";
    ASSERT_EQ(m_frame->ExportDocument(pdf.string(), GetPaperPoints(wxPAPER_A4, false)), "");
    const int pages = PdfPages(pdf);
    ASSERT_EQ(pages, ExpectedPages());
    EXPECT_NE(Shell("pdfinfo " + Quote(pdf)).find("595.276 x 841.89 pts (A4)"), std::string::npos);

    // Every page carries the title block.
    for (int page = 1; page <= pages; ++page) {
        const std::string text = PdfText(pdf, page);
        EXPECT_NE(text.find("Page " + std::to_string(page) + " of " + std::to_string(pages)), std::string::npos)
            << "page " << page;
        EXPECT_NE(text.find("Kvistborg 4.0.0"), std::string::npos) << "page " << page;
        EXPECT_NE(text.find("Unsaved construction"), std::string::npos) << "page " << page;
    }
    EXPECT_NE(PdfText(pdf, 1).find("The vivarium in 3D"), std::string::npos);
    EXPECT_NE(PdfText(pdf, 2).find("796.00 x 560.00"), std::string::npos);
    EXPECT_NE(PdfText(pdf, 3).find("Safety (guidance, not a certificate)"), std::string::npos);
    EXPECT_NE(PdfText(pdf, 4).find("Cutting plan, board 1 of"), std::string::npos);
    EXPECT_NE(PdfText(pdf, pages - 4).find("Glass panes"), std::string::npos);
    EXPECT_NE(PdfText(pdf, pages - 3).find("Glass sheet 1 of 1, 4 mm glass"), std::string::npos);
    EXPECT_NE(PdfText(pdf, pages - 2).find("Lumber list"), std::string::npos);
    const std::string parts = PdfText(pdf, pages - 1);
    EXPECT_NE(parts.find("Parts list"), std::string::npos);
    EXPECT_NE(parts.find("Left side"), std::string::npos);
    EXPECT_NE(parts.find("Bench leg"), std::string::npos);
    const std::string shopping = PdfText(pdf, pages);
    EXPECT_NE(shopping.find("Shopping list"), std::string::npos);
    EXPECT_NE(shopping.find("Total to buy"), std::string::npos);
    EXPECT_NE(shopping.find("Cost of the material used"), std::string::npos);
}

TEST_F(DocumentTest, SwedishDocumentInKronorHasDecimalCommasAndLengthFirst)
{
    Translate::SetLanguage(SV);
    kvistborg::SetCurrentCurrency(kvistborg::Currency::SEK);
    EditModel(*m_frame->GetEditor(), [](VivData& v) { v.m_material_price = 100; });
    const fs::path pdf = m_dir / "terrarie.pdf";
    const wxString written = m_frame->ExportDocument(pdf.string(), GetPaperPoints(wxPAPER_A4, false));
    const int pages = PdfPages(pdf);
    const std::string measurements = PdfText(pdf, 2);
    const std::string parts = PdfText(pdf, pages - 1);
    const std::string shopping = PdfText(pdf, pages);
    Translate::SetLanguage(EN);
    kvistborg::SetCurrentCurrency(kvistborg::Currency::EUR);

    ASSERT_EQ(written, "");
    EXPECT_NE(measurements.find("796,00 x 560,00"), std::string::npos) << measurements;
    // The baffles of the starting vivarium are 774 long and 89 high.
    EXPECT_NE(measurements.find("774,00 x 89,00"), std::string::npos) << measurements;
    EXPECT_EQ(measurements.find("89,00 x 774,00"), std::string::npos) << measurements;
    EXPECT_EQ(measurements.find("796.00"), std::string::npos) << measurements;
    EXPECT_NE(parts.find("774 x 89"), std::string::npos) << parts;
    EXPECT_EQ(parts.find("89 x 774"), std::string::npos) << parts;
    EXPECT_NE(shopping.find(" SEK"), std::string::npos) << shopping;
    EXPECT_EQ(shopping.find("\u20AC"), std::string::npos) << shopping;
    EXPECT_NE(shopping.find(",00 SEK"), std::string::npos) << shopping;
}

TEST_F(DocumentTest, LandscapeLetterPagesUseTheTurnedSheet)
{
    const fs::path pdf = m_dir / "wide.pdf";
    ASSERT_EQ(m_frame->ExportDocument(pdf.string(), GetPaperPoints(wxPAPER_LETTER, true)), "");
    EXPECT_NE(Shell("pdfinfo " + Quote(pdf)).find("792 x 612 pts"), std::string::npos);
}

TEST_F(DocumentTest, TheNameOfTheOpenedConstructionIsOnEveryPage)
{
    dbSave("Gecko house", m_frame->GetModel());
    ASSERT_TRUE(m_frame->LoadConstruction("Gecko house"));
    EXPECT_FALSE(m_frame->LoadConstruction("No such house"));
    const fs::path pdf = m_dir / "named.pdf";
    ASSERT_EQ(m_frame->ExportDocument(pdf.string(), GetPaperPoints(wxPAPER_A4, false)), "");
    const int pages = PdfPages(pdf);
    ASSERT_GT(pages, 0);
    EXPECT_NE(PdfText(pdf, pages).find("Gecko house"), std::string::npos);
}

TEST_F(DocumentTest, SvgHoldsTheCuttingPlansAndDrawsWithLibrsvg)
{
    const fs::path svg = m_dir / "plans.svg";
    ASSERT_EQ(m_frame->ExportDocument(svg.string(), GetPaperPoints(wxPAPER_A4, false)), "");
    const std::string text = ReadFile(svg.string());
    EXPECT_NE(text.find("<svg"), std::string::npos);
    int status = -1;
    Shell("rsvg-convert -o " + Quote(m_dir / "plans.png") + " " + Quote(svg) + " 2>&1", &status);
    EXPECT_EQ(status, 0);
    wxImage png;
    ASSERT_TRUE(png.LoadFile((m_dir / "plans.png").string()));
    // The sheet's size in points, drawn at librsvg's 96 pixels an inch.
    const PaperSize a4 = GetPaperPoints(wxPAPER_A4, false);
    EXPECT_NEAR(png.GetWidth(), a4.width * 96 / 72, 1.5);
    EXPECT_NEAR(png.GetHeight(), a4.height * 96 / 72, 1.5);
}

TEST_F(DocumentTest, CsvReadsWithPythonsCsvModule)
{
    const fs::path csv = m_dir / "lists.csv";
    ASSERT_EQ(m_frame->ExportDocument(csv.string(), GetPaperPoints(wxPAPER_A4, false)), "");
    const std::string script =
        "import csv,sys\n"
        "rows=list(csv.DictReader(open(sys.argv[1],encoding='utf-8',newline='')))\n"
        "print(sorted(set(r['list'] for r in rows)))\n"
        "print([(r['count'],r['width_mm'],r['height_mm']) for r in rows if r['list']=='parts' and r['item']=='bottom'])\n"
        "print(all(len(r)==17 for r in rows))\n";
    const fs::path program = m_dir / "read.py";
    std::FILE* f = std::fopen(program.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(script.c_str(), f);
    std::fclose(f);
    int status = -1;
    const std::string out = Shell("python3 " + Quote(program) + " " + Quote(csv), &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "['bench', 'cuts', 'glass', 'lumber', 'parts', 'shopping', 'weight']\n[('1', '796', '560')]\nTrue\n");
    fs::remove(program);
}

TEST_F(DocumentTest, AFolderThatIsAFileIsReportedAndNothingIsWritten)
{
    const fs::path file = m_dir / "not-a-folder";
    std::FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    const wxString error = m_frame->ExportDocument((file / "doc.pdf").string(), GetPaperPoints(wxPAPER_A4, false));
    EXPECT_NE(error.Find("doc.pdf"), wxNOT_FOUND);
    EXPECT_NE(error.Find("Not a directory"), wxNOT_FOUND) << error;
    EXPECT_EQ(Files(), std::vector<fs::path>{file});
}

TEST_F(DocumentTest, AReadOnlyFolderIsReportedAndNothingIsWritten)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders; the full-disk test covers the failed write";
    fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exec);
    const wxString error = m_frame->ExportDocument((m_dir / "doc.pdf").string(), GetPaperPoints(wxPAPER_A4, false));
    fs::permissions(m_dir, fs::perms::owner_all);
    EXPECT_NE(error.Find("Permission denied"), wxNOT_FOUND) << error;
    EXPECT_TRUE(Files().empty());
}

TEST_F(DocumentTest, AWriteThatRunsOutOfSpaceLeavesNoPartialFileAndKeepsTheOldOne)
{
    const fs::path pdf = m_dir / "doc.pdf";
    std::FILE* f = std::fopen(pdf.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("the earlier document", f);
    std::fclose(f);
    wxString error;
    {
        FileSizeLimit limit(4096);
        error = m_frame->ExportDocument(pdf.string(), GetPaperPoints(wxPAPER_A4, false));
    }
    EXPECT_NE(error.Find("doc.pdf"), wxNOT_FOUND);
    EXPECT_NE(error.Find("File too large"), wxNOT_FOUND) << error;
    EXPECT_EQ(Files(), std::vector<fs::path>{pdf});
    EXPECT_EQ(ReadFile(pdf.string()), "the earlier document");
}

struct ChosenCase {
    const char* name;
    const char* chosen;
    int filter;
    const char* written;
    const char* start;  // the file's first bytes
};

class ExportAs : public DocumentTest, public testing::WithParamInterface<ChosenCase> {};

TEST_P(ExportAs, AddsTheExtensionOfTheChosenTypeUnlessThePathHasOne)
{
    const ChosenCase& c = GetParam();
    const wxString written = m_frame->ExportDocumentAs((m_dir / c.chosen).string(), c.filter);
    const fs::path expected = m_dir / c.written;
    EXPECT_EQ(written, expected.string());
    EXPECT_EQ(Files(), std::vector<fs::path>{expected});
    EXPECT_EQ(ReadFile(expected.string()).rfind(c.start, 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Types, ExportAs,
                         testing::Values(ChosenCase{"Pdf", "doc", 0, "doc.pdf", "%PDF-"},
                                         ChosenCase{"Svg", "plans", 1, "plans.svg", "<?xml"},
                                         ChosenCase{"Csv", "lists", 2, "lists.csv", "list,item,count,"},
                                         ChosenCase{"KeptExtension", "lists.CSV", 0, "lists.CSV", "list,item,"},
                                         ChosenCase{"OtherExtension", "v2.final", 2, "v2.final.csv", "list,"}),
                         [](const testing::TestParamInfo<ChosenCase>& info) { return std::string(info.param.name); });

TEST_F(DocumentTest, ExportAsReportsAFailedWriteInAMessageBox)
{
    const fs::path file = m_dir / "not-a-folder";
    std::fclose(std::fopen(file.c_str(), "w"));
    wxString message;
    DialogAnswerer answer([&](wxDialog* d) {
        if (auto* box = dynamic_cast<wxMessageDialog*>(d))
            message = box->GetMessage();
        return int(wxID_OK);
    });
    EXPECT_EQ(m_frame->ExportDocumentAs((file / "doc").string(), 0), "");
    EXPECT_NE(message.Find("The document could not be written"), wxNOT_FOUND) << message;
    EXPECT_NE(message.Find("doc.pdf"), wxNOT_FOUND) << message;
    EXPECT_EQ(Files(), std::vector<fs::path>{file});
}

TEST_F(DocumentTest, ExportMenuCancelledWritesNothing)
{
    DialogAnswerer answer([&](wxDialog*) { return int(wxID_CANCEL); });
    wxCommandEvent event(wxEVT_MENU, ID_EXPORT_DOCUMENT);
    event.SetEventObject(m_frame);
    m_frame->ProcessWindowEvent(event);
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(m_frame->GetMenuBar()->FindItem(ID_EXPORT_DOCUMENT) != nullptr);
    EXPECT_EQ(m_frame->GetMenuBar()->GetLabel(ID_EXPORT_DOCUMENT), "Export document...");
}

TEST_F(DocumentTest, PrintingTheDocumentGivesOneSheetPerPage)
{
    const wxPrintData saved = get_page_data().GetPrintData();
    const fs::path ps = m_dir / "document.ps";
    DialogAnswerer answer([&](wxDialog* d) {
        // Every part, as the choice starts.
        if (dynamic_cast<ContentsDialog*>(d))
            return int(wxID_OK);
        auto* dialog = dynamic_cast<wxGenericPrintDialog*>(d);
        if (!dialog)
            return int(wxID_CANCEL);
        wxPrintData& data = dialog->GetPrintDialogData().GetPrintData();
        data.SetPrintMode(wxPRINT_MODE_FILE);
        data.SetFilename(ps.string());
        data.SetPaperId(wxPAPER_A4);
        data.SetOrientation(wxPORTRAIT);
        return int(wxID_OK);
    });
    const int expected = ExpectedPages();
    wxCommandEvent event(wxEVT_MENU, ID_PRINT_DOCUMENT);
    event.SetEventObject(m_frame);
    m_frame->ProcessWindowEvent(event);
    get_page_data().SetPrintData(saved);
    const std::string text = ReadFile(ps.string());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(DscValue(text, "Pages"), std::to_string(expected));
    EXPECT_EQ(m_frame->GetNotebook()->GetSelection(), 0);
}

// A word of pdftotext's -bbox output: its box in points from the page's
// top-left corner.
struct Word {
    std::string text;
    double xMin, yMin, xMax, yMax;
};

std::vector<Word> PdfWords(const fs::path& pdf, int page)
{
    const std::string html = Shell("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) + " " +
                                   Quote(pdf) + " - 2>/dev/null");
    std::vector<Word> words;
    size_t at = 0;
    while ((at = html.find("<word ", at)) != std::string::npos) {
        Word w{};
        const auto number = [&](const char* name) {
            const size_t p = html.find(std::string(name) + "=\"", at) + std::string(name).size() + 2;
            return std::stod(html.substr(p));
        };
        w.xMin = number("xMin");
        w.yMin = number("yMin");
        w.xMax = number("xMax");
        w.yMax = number("yMax");
        const size_t start = html.find('>', at) + 1;
        w.text = html.substr(start, html.find("</word>", start) - start);
        words.push_back(w);
        at = start;
    }
    return words;
}

struct Area {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    bool Empty() const { return right < left; }
    void Add(double x0, double y0, double x1, double y1)
    {
        left = std::min(left, x0);
        top = std::min(top, y0);
        right = std::max(right, x1);
        bottom = std::max(bottom, y1);
    }
    bool Meets(const Area& o) const
    {
        return !(o.left > right || o.right < left || o.top > bottom || o.bottom < top);
    }
};

// The 3D page as a builder reads it: the model's picture large and alone,
// the figures in a table apart from it, no result card over the model.
TEST_F(DocumentTest, TheModelPageHasItsFiguresInATableBesideThePictureNotOverIt)
{
    // The result cards are on in the window.
    EditModel(*m_frame->GetEditor(), [](VivData& v) { v.m_showresults = true; });
    const fs::path pdf = m_dir / "model.pdf";
    ASSERT_EQ(m_frame->ExportDocument(pdf.string(), GetPaperPoints(wxPAPER_A4, false)), "");
    // 72 dots an inch: a pixel is a point.
    int status = -1;
    Shell("pdftoppm -r 72 -png -f 1 -l 1 -singlefile " + Quote(pdf) + " " + Quote(m_dir / "page1"), &status);
    ASSERT_EQ(status, 0);
    wxImage page;
    ASSERT_TRUE(page.LoadFile((m_dir / "page1.png").string()));

    // The table: the words of the figures' labels.
    Area table;
    const std::vector<Word> words = PdfWords(pdf, 1);
    for (const Word& w : words)
        if (w.text == "Outer" || w.text == "Volume" || w.text == "Total" || w.text == "weight" || w.text == "Bench" ||
            w.text == "Cost:")
            table.Add(w.xMin, w.yMin, w.xMax, w.yMax);
    ASSERT_FALSE(table.Empty());
    // No card text is in the picture, and none is typeset either: the
    // card's heading is not on the page.
    const std::string text = PdfText(pdf, 1);
    EXPECT_EQ(text.find("Material usage"), std::string::npos) << text;
    EXPECT_NE(text.find("3D view and key figures"), std::string::npos) << text;
    EXPECT_NE(text.find("Outer size (W x D x H)"), std::string::npos) << text;
    EXPECT_NE(text.find("Total weight"), std::string::npos) << text;

    // The model: the coloured pixels of the page (the boards are brown,
    // text is black or grey), between the heading and the title block.
    Area model;
    const double contentTop = MmToPoints(kPageMarginMm) + 30;
    const double contentBottom = page.GetHeight() - MmToPoints(kPageMarginMm) - MmToPoints(14) - 10;
    for (int y = int(contentTop); y < int(contentBottom); ++y)
        for (int x = 0; x < page.GetWidth(); ++x) {
            const int r = page.GetRed(x, y), g = page.GetGreen(x, y), b = page.GetBlue(x, y);
            if (std::max({r, g, b}) - std::min({r, g, b}) > 40)
                model.Add(x, y, x, y);
        }
    ASSERT_FALSE(model.Empty());
    EXPECT_FALSE(model.Meets(table)) << "model " << model.left << "," << model.top << " - " << model.right << ","
                                     << model.bottom << "; table " << table.left << "," << table.top << " - "
                                     << table.right << "," << table.bottom;
    // Large: the model spans more than half of the content's width.
    const double contentWidth = page.GetWidth() - 2 * MmToPoints(kPageMarginMm);
    EXPECT_GT(model.right - model.left, contentWidth / 2);
}

TEST_F(DocumentTest, AnUnsafeAquariumIsSaidOnTheFirstPageAndInTheSafetySection)
{
    // 1200 x 500 x 500 of 6 mm glass, filled to 20 mm under its braced top:
    // the front needs 8.6 mm (see the safety section's core tests).
    EditModel(*m_frame->GetEditor(), [](VivData& v) {
        SetWorkedTank(v);
        v.m_depth = 500;
        v.m_thickness = 6;
        v.m_front_glass = 6;
    });
    const fs::path pdf = m_dir / "unsafe.pdf";
    ASSERT_EQ(m_frame->ExportDocument(pdf.string(), GetPaperPoints(wxPAPER_A4, false)), "");
    EXPECT_NE(PdfText(pdf, 1).find("UNSAFE: Front glass needs 8.6 mm, has 6 mm"), std::string::npos)
        << PdfText(pdf, 1);
    const std::string safety = PdfText(pdf, 3);
    EXPECT_NE(safety.find("Safety (guidance, not a certificate)"), std::string::npos) << safety;
    EXPECT_NE(safety.find("Glass panes that hold water"), std::string::npos) << safety;
    EXPECT_NE(safety.find("UNSAFE: buy 10 mm"), std::string::npos) << safety;
    EXPECT_NE(safety.find("8.6"), std::string::npos) << safety;
    EXPECT_NE(safety.find("Mass of the water"), std::string::npos) << safety;
    EXPECT_NE(safety.find("Total weight"), std::string::npos) << safety;
    EXPECT_NE(safety.find("Governing check"), std::string::npos) << safety;
    // The unsafe line is red: some pixels of the safety page are.
    int status = -1;
    Shell("pdftoppm -r 72 -png -f 3 -l 3 -singlefile " + Quote(pdf) + " " + Quote(m_dir / "page3"), &status);
    wxImage page;
    ASSERT_TRUE(page.LoadFile((m_dir / "page3.png").string()));
    int red = 0;
    for (int y = 0; y < page.GetHeight(); ++y)
        for (int x = 0; x < page.GetWidth(); ++x)
            red += page.GetRed(x, y) > 150 && page.GetGreen(x, y) < 60 && page.GetBlue(x, y) < 60;
    EXPECT_GT(red, 50);
}

TEST_F(DocumentTest, ASafeVivariumSaysNothingAlarming)
{
    const fs::path pdf = m_dir / "safe.pdf";
    ASSERT_EQ(m_frame->ExportDocument(pdf.string(), GetPaperPoints(wxPAPER_A4, false)), "");
    const std::string all = Shell("pdftotext " + Quote(pdf) + " - 2>/dev/null");
    EXPECT_EQ(all.find("UNSAFE"), std::string::npos);
    EXPECT_NE(PdfText(pdf, 3).find("The vivarium holds no water: no glass pane is checked."), std::string::npos);
}

TEST_F(DocumentTest, OnlyTheChosenPartsAreExported)
{
    const DocumentChoice saved = SessionDocumentChoice();
    SessionDocumentChoice().contents = kvistborg::DocumentContents::None();
    SessionDocumentChoice().contents.Set(kvistborg::DocumentPart::Parts, true);
    SessionDocumentChoice().contents.Set(kvistborg::DocumentPart::Shopping, true);
    const fs::path pdf = m_dir / "two.pdf";
    const wxString written = m_frame->ExportDocument(pdf.string(), GetPaperPoints(wxPAPER_A4, false));
    const fs::path csv = m_dir / "two.csv";
    const wxString csvWritten = m_frame->ExportDocument(csv.string(), GetPaperPoints(wxPAPER_A4, false));
    SessionDocumentChoice() = saved;
    ASSERT_EQ(written, "");
    ASSERT_EQ(csvWritten, "");
    ASSERT_EQ(PdfPages(pdf), 2);
    EXPECT_NE(PdfText(pdf, 1).find("Parts list"), std::string::npos);
    EXPECT_NE(PdfText(pdf, 2).find("Shopping list"), std::string::npos);
    const std::string lists = ReadFile(csv.string());
    EXPECT_NE(lists.find("\nparts,"), std::string::npos);
    EXPECT_NE(lists.find("\nshopping,"), std::string::npos);
    EXPECT_EQ(lists.find("\nglass,"), std::string::npos);
    EXPECT_EQ(lists.find("\nweight,"), std::string::npos);
}

TEST_F(DocumentTest, ExportChoosesThePartsBeforeTheFile)
{
    const DocumentChoice saved = SessionDocumentChoice();
    std::vector<wxString> titles;
    DialogAnswerer answer([&](wxDialog* d) {
        titles.push_back(d->GetTitle());
        if (auto* choice = dynamic_cast<ContentsDialog*>(d)) {
            EXPECT_NE(choice->GetCsvBox(), nullptr);
            choice->GetBox(kvistborg::DocumentPart::View)->SetValue(false);
            choice->GetCsvBox()->SetValue(true);
            return int(wxID_OK);
        }
        return int(wxID_CANCEL);
    });
    wxCommandEvent event(wxEVT_MENU, ID_EXPORT_DOCUMENT);
    event.SetEventObject(m_frame);
    m_frame->ProcessWindowEvent(event);
    const DocumentChoice chosen = SessionDocumentChoice();
    SessionDocumentChoice() = saved;
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0], "What to include");
    EXPECT_FALSE(chosen.contents.Has(kvistborg::DocumentPart::View));
    EXPECT_TRUE(chosen.contents.Has(kvistborg::DocumentPart::Shopping));
    EXPECT_TRUE(chosen.spreadsheetCsv);
    EXPECT_TRUE(Files().empty());
}


// The pages whose text holds `title`, 1-based.
std::vector<int> PagesTitled(const fs::path& pdf, const std::string& title)
{
    std::vector<int> pages;
    const int count = PdfPages(pdf);
    for (int page = 1; page <= count; ++page)
        if (PdfText(pdf, page).find(title) != std::string::npos)
            pages.push_back(page);
    return pages;
}

// The pixels of `image` of the grain mark's brown (0.55, 0.45, 0.3), or of
// it over white: red well over green well over blue. Black over the light
// wood of a part keeps the wood's smaller steps, the red of a cut has
// green and blue alike.
int GrainPixels(const wxImage& image)
{
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
            count += r < 200 && r - b > 35 && g - b > 20 && r - g < 45;
        }
    return count;
}

// The pixels of `image` of the glass panes' pale blue (0.84, 0.94, 0.95).
int GlassPixels(const wxImage& image)
{
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            count += image.GetRed(x, y) < 225 && image.GetGreen(x, y) > 230 && image.GetBlue(x, y) > 230;
    return count;
}

// Page `page` of `pdf` as an image at 72 dots an inch.
wxImage PdfPageImage(const fs::path& pdf, int page, const fs::path& dir)
{
    const fs::path stem = dir / ("page" + std::to_string(page));
    Shell("pdftoppm -r 72 -png -f " + std::to_string(page) + " -l " + std::to_string(page) + " -singlefile " +
          Quote(pdf) + " " + Quote(stem));
    wxImage image;
    image.LoadFile(stem.string() + ".png");
    return image;
}

wxImage SvgImage(const fs::path& svg, const fs::path& dir)
{
    const fs::path png = dir / (svg.stem().string() + ".png");
    Shell("rsvg-convert -o " + Quote(png) + " " + Quote(svg) + " 2>&1");
    wxImage image;
    image.LoadFile(png.string());
    return image;
}

struct GrainCase {
    const char* name;
    surface_t surface;
    bool grained;
};

class GrainOnThePlans : public DocumentTest, public testing::WithParamInterface<GrainCase> {};

// A grained wood's boards carry the grain mark on the PDF's plan pages and
// the SVG's plans; a board without a grain carries none.
TEST_P(GrainOnThePlans, OnlyGrainedBoardsAreMarked)
{
    const GrainCase& c = GetParam();
    EditModel(*m_frame->GetEditor(), [&](VivData& v) { v.m_surface = c.surface; });
    const fs::path pdf = m_dir / "plans.pdf";
    const fs::path svg = m_dir / "plans.svg";
    ASSERT_EQ(m_frame->ExportDocument(pdf.string(), GetPaperPoints(wxPAPER_A4, false)), "");
    ASSERT_EQ(m_frame->ExportDocument(svg.string(), GetPaperPoints(wxPAPER_A4, false)), "");
    const std::vector<int> plans = PagesTitled(pdf, "Cutting plan, board");
    ASSERT_FALSE(plans.empty());
    int words = 0, pixels = 0;
    for (int page : plans) {
        for (const Word& w : PdfWords(pdf, page))
            words += w.text == "grain";
        pixels += GrainPixels(PdfPageImage(pdf, page, m_dir));
    }
    const int svgPixels = GrainPixels(SvgImage(svg, m_dir));
    if (c.grained) {
        // The mark's word on every board, its lines to be seen.
        EXPECT_EQ(words, int(plans.size()));
        EXPECT_GT(pixels, 50);
        EXPECT_GT(svgPixels, 50);
    } else {
        EXPECT_EQ(words, 0);
        EXPECT_EQ(pixels, 0);
        EXPECT_EQ(svgPixels, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Materials, GrainOnThePlans,
                         testing::Values(GrainCase{"Pine", LIGHT_WOOD, true}, GrainCase{"Mahogany", DARK_WOOD, true},
                                         GrainCase{"Osb", OSB, false}, GrainCase{"Marble", MARBLE, false}),
                         [](const testing::TestParamInfo<GrainCase>& info) { return std::string(info.param.name); });

// The build list's boards: the pine construction's board is marked, the
// OSB one's is not.
TEST_F(DocumentTest, TheBuildListMarksTheGrainOfItsGrainedBoardsOnly)
{
    using namespace kvistborg::batch;
    BatchItem pine{"Pine house", *m_frame->GetModel(), 1};
    pine.model.m_surface = LIGHT_WOOD;
    BatchItem osb{"Osb house", *m_frame->GetModel(), 1};
    osb.model.m_surface = OSB;
    const std::vector<BatchItem> items = {pine, osb};
    const BatchPlan plan = PlanBatch(items);
    const fs::path pdf = m_dir / "batch.pdf";
    ASSERT_EQ(WriteBatchDocument("Two houses", items, plan, GetPaperPoints(wxPAPER_A4, false), pdf.string()), "");
    int pineBoards = 0, osbBoards = 0;
    for (int page = 1; page <= PdfPages(pdf); ++page) {
        const std::string text = PdfText(pdf, page);
        int marks = 0;
        for (const Word& w : PdfWords(pdf, page))
            marks += w.text == "grain";
        const bool board = text.find(" mm, 1200 x 2400: board ") != std::string::npos;
        if (board && text.find("Pine ") != std::string::npos) {
            ++pineBoards;
            EXPECT_EQ(marks, 1) << text;
        } else if (board && text.find("OSB ") != std::string::npos) {
            ++osbBoards;
            EXPECT_EQ(marks, 0) << text;
        }
    }
    EXPECT_GT(pineBoards, 0);
    EXPECT_GT(osbBoards, 0);
    // The plans sheet: marked with the pine house, not with the OSB one
    // alone.
    const fs::path both = m_dir / "both.svg", osbOnly = m_dir / "osb.svg";
    const PaperSize a4 = GetPaperPoints(wxPAPER_A4, false);
    ASSERT_EQ(WriteBatchDocument("Two houses", items, plan, a4, both.string()), "");
    const std::vector<BatchItem> osbItems = {osb};
    ASSERT_EQ(WriteBatchDocument("One house", osbItems, PlanBatch(osbItems), a4, osbOnly.string()), "");
    EXPECT_GT(GrainPixels(SvgImage(both, m_dir)), 50);
    EXPECT_EQ(GrainPixels(SvgImage(osbOnly, m_dir)), 0);
}


// An aquarium of 10 mm walls and bottom and a 6 mm front: the glass order
// is followed by a drawn sheet of each thickness, its panes named on it
// and listed beside it with its cuts.
TEST_F(DocumentTest, GlassSheetsOfEachThicknessAreDrawnAfterTheGlassOrder)
{
    EditModel(*m_frame->GetEditor(), [](VivData& v) {
        SetWorkedTank(v);
        v.m_thickness = 10;
        v.m_front_glass = 6;
    });
    const fs::path pdf = m_dir / "aquarium.pdf";
    ASSERT_EQ(m_frame->ExportDocument(pdf.string(), GetPaperPoints(wxPAPER_A4, false)), "");
    const std::vector<int> order = PagesTitled(pdf, "Glass panes");
    const std::vector<int> thin = PagesTitled(pdf, "Glass sheet 1 of 1, 6 mm glass");
    const std::vector<int> thick = PagesTitled(pdf, "Glass sheet 1 of 1, 10 mm glass");
    const std::vector<int> lumber = PagesTitled(pdf, "Lumber list");
    ASSERT_EQ(thin.size(), 1u);
    ASSERT_EQ(thick.size(), 1u);
    ASSERT_FALSE(order.empty());
    ASSERT_FALSE(lumber.empty());
    // Thinnest first, between the order and the lumber list.
    EXPECT_LT(order.back(), thin[0]);
    EXPECT_EQ(thin[0] + 1, thick[0]);
    EXPECT_LT(thick[0], lumber[0]);

    const std::string front = PdfText(pdf, thin[0]);
    EXPECT_NE(front.find("Front"), std::string::npos) << front;
    EXPECT_NE(front.find("Panes on this sheet: 1"), std::string::npos) << front;
    EXPECT_EQ(front.find("Back"), std::string::npos) << front;
    const std::string walls = PdfText(pdf, thick[0]);
    for (const char* pane : {"Bottom", "Back", "Left side", "Right side", "Cuts"})
        EXPECT_NE(walls.find(pane), std::string::npos) << pane << "\n" << walls;
    EXPECT_EQ(walls.find("Front"), std::string::npos) << walls;
    EXPECT_NE(walls.find("Sheets 2550 x 1605 mm of 10 mm glass"), std::string::npos) << walls;
    // The panes are drawn in glass blue.
    EXPECT_GT(GlassPixels(PdfPageImage(pdf, thick[0], m_dir)), 2000);
}

// The text of the pages titled `title`, every run of blanks and line ends
// made one space, so that a wrapped line reads as one.
std::string PagesText(const fs::path& pdf, const std::string& title)
{
    std::string text;
    for (int page : PagesTitled(pdf, title))
        for (char c : PdfText(pdf, page)) {
            const bool blank = c == ' ' || c == '\n' || c == '\f';
            if (!blank)
                text += c;
            else if (!text.empty() && text.back() != ' ')
                text += ' ';
        }
    return text;
}

// The starting corner with a frame of 45 x 45 battens (796 wide, side
// baffles 100, 11 mm boards): the lumber list's pieces and the parts list
// say how the front and middle battens are cut, the front battens
// 796 - 90 - 22 = 684 long with both ends mitred 45°, 684 - 2 x 45 = 594
// on the short edge, the middle ones ceil(796 sqrt 2 - 696 sqrt 2 / 2) - 90
// = 544 at the point of their pointed back end, 544 - 45 / 2 = 521.5 on
// the edges.
TEST_F(DocumentTest, ACornerFramesAngledBattensAreListedWithTheirCuts)
{
    EditModel(*m_frame->GetEditor(), [](VivData& v) {
        v.m_type = CORNER;
        v.m_truss = true;
        v.m_width = 796;
        v.m_side_baffle = 100;
        v.m_thickness = 11;
        v.m_trussw = v.m_trussh = 45;
    });
    const fs::path pdf = m_dir / "corner.pdf";
    ASSERT_EQ(m_frame->ExportDocument(pdf.string(), GetPaperPoints(wxPAPER_A4, false)), "");
    const std::string lumber = PagesText(pdf, "Lumber list");
    for (const char* piece :
         {"Frame, front 684 mm (ends mitred 45°; long edge 684, short edge 594 mm)",
          "Frame, middle 544 mm (back end pointed, two 45° cuts; point 544, edges 521.5 mm)"})
        EXPECT_NE(lumber.find(piece), std::string::npos) << piece << "\n" << lumber;
    EXPECT_NE(lumber.find("Frame, left side 729 mm;"), std::string::npos) << "square: nothing said\n" << lumber;
    const std::string parts = PagesText(pdf, "Parts list");
    for (const char* note : {"Frame, front: ends mitred 45°; long edge 684, short edge 594 mm",
                             "Frame, middle: back end pointed, two 45° cuts; point 544, edges 521.5 mm"})
        EXPECT_NE(parts.find(note), std::string::npos) << note << "\n" << parts;
    EXPECT_EQ(parts.find("Frame, left side:"), std::string::npos) << parts;
}

// The glass belongs to the glass list: without it, neither the PDF's
// sheets nor the SVG's are drawn.
TEST_F(DocumentTest, GlassSheetsFollowTheChoiceOfTheGlassList)
{
    EditModel(*m_frame->GetEditor(), [](VivData& v) {
        SetWorkedTank(v);
        v.m_front_glass = 6;
    });
    const DocumentChoice saved = SessionDocumentChoice();
    const fs::path withPdf = m_dir / "with.pdf", withSvg = m_dir / "with.svg";
    const fs::path withoutPdf = m_dir / "without.pdf", withoutSvg = m_dir / "without.svg";
    const PaperSize a4 = GetPaperPoints(wxPAPER_A4, false);
    EXPECT_EQ(m_frame->ExportDocument(withPdf.string(), a4), "");
    EXPECT_EQ(m_frame->ExportDocument(withSvg.string(), a4), "");
    SessionDocumentChoice().contents.Set(kvistborg::DocumentPart::Glass, false);
    EXPECT_EQ(m_frame->ExportDocument(withoutPdf.string(), a4), "");
    EXPECT_EQ(m_frame->ExportDocument(withoutSvg.string(), a4), "");
    SessionDocumentChoice() = saved;
    EXPECT_EQ(PagesTitled(withPdf, "Glass sheet 1 of 1, 6 mm glass").size(), 1u);
    EXPECT_EQ(PagesTitled(withPdf, "Glass sheet 1 of 1, 10 mm glass").size(), 1u);
    EXPECT_TRUE(PagesTitled(withoutPdf, "Glass sheet").empty());
    EXPECT_GT(GlassPixels(SvgImage(withSvg, m_dir)), 2000);
    EXPECT_EQ(GlassPixels(SvgImage(withoutSvg, m_dir)), 0);
}

struct SheetCase {
    const char* name;
    wxPaperSize paper;
    bool landscape;
};

class ReadableCutList : public DocumentTest, public testing::WithParamInterface<SheetCase> {};

// Where to set the fence is set as large as the piece it takes, never
// shrunk to fit its column.
TEST_P(ReadableCutList, FenceLinesAreAsLargeAsThePieceLines)
{
    const SheetCase& c = GetParam();
    const fs::path pdf = m_dir / "cuts.pdf";
    ASSERT_EQ(m_frame->ExportDocument(pdf.string(), GetPaperPoints(c.paper, c.landscape)), "");
    const std::vector<int> plans = PagesTitled(pdf, "Cutting plan, board");
    ASSERT_FALSE(plans.empty());
    int fences = 0, pieces = 0;
    double smallestPiece = 1e9;
    std::vector<double> fenceHeights;
    for (int page : plans)
        for (const Word& w : PdfWords(pdf, page)) {
            if (w.text == "rip" || w.text == "cross-cut") {
                ++pieces;
                smallestPiece = std::min(smallestPiece, w.yMax - w.yMin);
            }
            if (w.text == "fence") {
                ++fences;
                fenceHeights.push_back(w.yMax - w.yMin);
            }
        }
    ASSERT_GT(pieces, 0);
    EXPECT_EQ(fences, pieces);
    for (double h : fenceHeights) {
        EXPECT_GE(h, smallestPiece - 0.05);
        // A word's box is taller than its font's size: 7 pt at least.
        EXPECT_GE(h, 7.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, ReadableCutList,
                         testing::Values(SheetCase{"A4Portrait", wxPAPER_A4, false},
                                         SheetCase{"LetterLandscape", wxPAPER_LETTER, true}),
                         [](const testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

// The last of `words` that is `text`; null when there is none.
const Word* LastWord(const std::vector<Word>& words, const std::string& text)
{
    const Word* last = nullptr;
    for (const Word& w : words)
        if (w.text == text)
            last = &w;
    return last;
}

// The words of `text` among `words` below `top`, found in order, each
// checked to be as tall as `rowHeight` (the other rows' text: not shrunk);
// `lines` counts the lines they are set over.
struct WrappedText {
    std::vector<const Word*> words;
    int lines = 0;
};

WrappedText FindWrapped(const std::vector<Word>& words, const wxString& text, double top, double rowHeight)
{
    WrappedText found;
    const wxArrayString wanted = wxSplit(text, ' ', '\0');
    double lastLine = -1;
    for (const Word& w : words) {
        if (w.yMin > top && found.words.size() < wanted.size() &&
            w.text == wanted[found.words.size()].utf8_string()) {
            EXPECT_NEAR(w.yMax - w.yMin, rowHeight, rowHeight * 0.05) << w.text;
            if (w.yMin > lastLine + 1) {
                ++found.lines;
                lastLine = w.yMin;
            }
            found.words.push_back(&w);
        }
    }
    EXPECT_EQ(found.words.size(), wanted.size()) << text;
    return found;
}

// A long verdict in the key-figure table goes on over more lines at the
// table's size; the rows under it move down.
TEST_F(DocumentTest, ALongGlassVerdictWrapsInTheKeyFigureTable)
{
    // 1200 x 500 x 500 of 6 mm glass: the front and the back need thicker
    // glass (see the safety section's core tests).
    EditModel(*m_frame->GetEditor(), [](VivData& v) {
        SetWorkedTank(v);
        v.m_depth = 500;
        v.m_thickness = 6;
        v.m_front_glass = 6;
    });
    wxString verdict;
    for (const kvistborg::FigureLine& f : kvistborg::KeyFigures(m_frame->GetModel()))
        if (f.label == "Glass")
            verdict = kvistborg::MarkedValue(f);
    ASSERT_GT(verdict.length(), 60u) << verdict;
    const fs::path pdf = m_dir / "verdict.pdf";
    ASSERT_EQ(m_frame->ExportDocument(pdf.string(), GetPaperPoints(wxPAPER_A4, false)), "");
    const std::vector<Word> words = PdfWords(pdf, 1);
    // The table starts at its volume row; the warning at the top of the
    // page says the verdict too, larger.
    const Word* reference = LastWord(words, "Volume");
    ASSERT_NE(reference, nullptr);
    const double rowHeight = reference->yMax - reference->yMin, tableTop = reference->yMin - 1;
    // Every word of the verdict, in order, at the size of the table.
    EXPECT_GT(FindWrapped(words, verdict, tableTop, rowHeight).lines, 1);
}

// A long verdict on the safety page goes on over more lines of its cell at
// the size of the other rows' text, never shrunk; the rows under it move
// down rather than run into it.
TEST_F(DocumentTest, ALongBenchVerdictWrapsOnTheSafetyPage)
{
    // A bench 50 mm high: its legs, between two lengthwise struts of the
    // truss width, would have no length. The editor refuses such a bench,
    // so the document is given the model as it could come from an old file.
    DocumentSource source = m_frame->MakeDocumentSource();
    VivData low = *m_frame->GetModel();
    low.GetRack()->m_height = 50;
    source.model = &low;
    wxString verdict;
    for (const kvistborg::FigureLine& f : kvistborg::MakeSafetySection(&low).bench)
        if (kvistborg::MarkedValue(f).Contains("legs would have no length"))
            verdict = kvistborg::MarkedValue(f);
    ASSERT_GT(verdict.length(), 80u) << verdict;
    const fs::path pdf = m_dir / "bench.pdf";
    ASSERT_EQ(WriteDocument(source, GetPaperPoints(wxPAPER_A4, false), pdf.string()), "");
    const std::vector<int> safety = PagesTitled(pdf, "Safety (guidance, not a certificate)");
    ASSERT_FALSE(safety.empty());
    const std::vector<Word> words = PdfWords(pdf, safety[0]);
    // The other rows' text: the labels of the weight rows, set at 9 pt.
    const Word* reference = LastWord(words, "weight");
    ASSERT_NE(reference, nullptr);
    const double rowHeight = reference->yMax - reference->yMin, tableTop = reference->yMin - 1;
    // Every word of the verdict, in order, at that size, over more than one
    // line.
    const WrappedText wrapped = FindWrapped(words, verdict, tableTop, rowHeight);
    EXPECT_GT(wrapped.lines, 1);
    Area found;
    for (const Word* w : wrapped.words)
        found.Add(w->xMin, w->yMin, w->xMax, w->yMax);
    // No other word is written over the verdict.
    for (const Word& w : words) {
        if (std::find(wrapped.words.begin(), wrapped.words.end(), &w) != wrapped.words.end())
            continue;
        Area other;
        other.Add(w.xMin + 0.5, w.yMin + 0.5, w.xMax - 0.5, w.yMax - 0.5);
        EXPECT_FALSE(other.Meets(found) && w.xMin >= found.left) << w.text;
    }
}

struct PlansHeadingCase {
    const char* name;
    std::function<void(VivData&)> edit;
    language_t language;
    bool allGlass;
    const char* heading;      // the plans sheet's heading, before the name
    const char* sizeFormat;   // its second line, of the sheet's or the board's size
};

class PlansHeading : public DocumentTest, public testing::WithParamInterface<PlansHeadingCase> {};

// The plans sheet of the SVG (drawn here into a PDF to be read) says what
// follows: a construction of glass only has no boards, so its heading
// names the glass sheets and their size, and the PDF has no page of boards.
TEST_P(PlansHeading, SaysWhatIsPlanned)
{
    const PlansHeadingCase& c = GetParam();
    EditModel(*m_frame->GetEditor(), c.edit);
    Translate::SetLanguage(c.language);
    const Document document(m_frame->MakeDocumentSource(), GetPaperPoints(wxPAPER_A4, false));
    const fs::path sheet = m_dir / "sheet.pdf";
    cairo_surface_t* surface =
        cairo_pdf_surface_create(sheet.c_str(), document.GetPaper().width, document.GetPaper().height);
    cairo_t* cr = cairo_create(surface);
    document.DrawCuttingPlansSheet(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    const fs::path pdf = m_dir / "all.pdf";
    const wxString written = m_frame->ExportDocument(pdf.string(), GetPaperPoints(wxPAPER_A4, false));
    Translate::SetLanguage(EN);
    ASSERT_EQ(written, "");

    const VivData& v = *m_frame->GetModel();
    const std::string text = PdfText(sheet, 1);
    const std::string size = c.allGlass ? wxString::Format(c.sizeFormat, v.m_glasswidth, v.m_glassheight).utf8_string()
                                        : wxString::Format(c.sizeFormat, v.m_boardwidth, v.m_boardheight, v.m_blade)
                                              .utf8_string();
    EXPECT_NE(text.find(std::string(c.heading) + ": "), std::string::npos) << text;
    EXPECT_NE(text.find(size), std::string::npos) << size << "\n" << text;
    if (c.allGlass) {
        EXPECT_GT(document.GetGlassSheetCount(), 0);
        EXPECT_EQ(document.GetBoardCount(), 0);
        // Said in the heading and its size line, not again over each sheet.
        int said = 0;
        for (size_t at = text.find(c.heading); at != std::string::npos; at = text.find(c.heading, at + 1))
            ++said;
        EXPECT_EQ(said, 2) << text;
        for (const char* boards : {"Boards ", "Skivor ", "Cutting plan", "Skärplan"})
            EXPECT_EQ(text.find(boards), std::string::npos) << boards << "\n" << text;
        // Nor a page of boards in the PDF, nor one saying there are none.
        EXPECT_TRUE(PagesTitled(pdf, "Cutting plan").empty());
        EXPECT_TRUE(PagesTitled(pdf, "Skärplan").empty());
        EXPECT_TRUE(PagesTitled(pdf, "No boards to cut").empty());
        EXPECT_TRUE(PagesTitled(pdf, "Inga skivor att såga").empty());
    } else {
        EXPECT_GT(document.GetBoardCount(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Constructions, PlansHeading,
    testing::Values(
        PlansHeadingCase{"WoodenVivarium", [](VivData&) {}, EN, false, "Cutting plan", "Boards %d x %d mm, blade %d mm"},
        PlansHeadingCase{"GlassVivarium", [](VivData& v) { v.m_surface = GLASS; }, EN, true, "Glass sheets",
                         "Glass sheets %d x %d mm"},
        PlansHeadingCase{"Aquarium", SetWorkedTank, EN, true, "Glass sheets", "Glass sheets %d x %d mm"},
        PlansHeadingCase{"AquariumInSwedish", SetWorkedTank, SV, true, "Glasskivor", "Glasskivor %d x %d mm"}),
    [](const testing::TestParamInfo<PlansHeadingCase>& info) { return std::string(info.param.name); });

// The lines listing the panes of each sheet of `sheets`, as a glass sheet's
// page lists them: equal panes counted, in the order they are placed, the
// longer side first.
std::vector<std::vector<std::string>> PaneLists(const std::vector<PlanBoard>& sheets, const std::vector<PlanPart>& panes)
{
    std::vector<std::vector<std::string>> lists;
    for (const PlanBoard& sheet : sheets) {
        std::vector<std::pair<const PlanPart*, int>> counted;
        for (const PlacedPart& placed : sheet.parts) {
            const PlanPart& pane = panes.at(size_t(placed.part));
            auto same = std::find_if(counted.begin(), counted.end(), [&](const auto& c) {
                return c.first->kind == pane.kind && c.first->width == pane.width && c.first->height == pane.height;
            });
            if (same == counted.end())
                counted.emplace_back(&pane, 1);
            else
                ++same->second;
        }
        std::vector<std::string> lines;
        for (const auto& [pane, count] : counted)
            lines.push_back(std::to_string(count) + " x " + GetPartName(pane->kind).utf8_string() + " " +
                            std::to_string(std::max(pane->width, pane->height)) + " x " +
                            std::to_string(std::min(pane->width, pane->height)));
        lists.push_back(lines);
    }
    return lists;
}

// The glass sheets printed are those of the glass plan chosen on the
// Boards page, not a plan the document makes anew.
TEST_F(DocumentTest, TheGlassPlanChosenOnTheBoardsPageIsPrinted)
{
    // A glass terrarium: its walls and its two front panes are glass.
    EditModel(*m_frame->GetEditor(), [](VivData& v) { v.m_surface = GLASS; });
    m_frame->GetNotebook()->SetSelection(1);
    FlushEvents();
    BoardPlanner* page = m_frame->GetBoardPlanner();
    page->ShowGlass(true);
    const std::vector<PlanPart> panes = page->GetParts().glass;
    const std::vector<CuttingPlan> plans = page->GetResult(true).plans;
    // A plan whose sheets list their panes otherwise than the best one's.
    size_t chosen = 0;
    for (size_t i = 1; i < plans.size() && chosen == 0; ++i)
        if (PaneLists(plans[i].boards, panes) != PaneLists(plans[0].boards, panes))
            chosen = i;
    ASSERT_GT(chosen, 0u);
    page->ChoosePlan(int(chosen));

    const fs::path pdf = m_dir / "glass.pdf";
    ASSERT_EQ(m_frame->ExportDocument(pdf.string(), GetPaperPoints(wxPAPER_A4, false)), "");
    EXPECT_EQ(page->GetChosenPlan(), int(chosen));
    const std::vector<int> sheets = PagesTitled(pdf, "Glass sheet ");
    const std::vector<std::vector<std::string>> lists = PaneLists(plans[chosen].boards, panes);
    ASSERT_EQ(sheets.size(), lists.size());
    for (size_t i = 0; i < sheets.size(); ++i) {
        // Every pane line of the chosen plan's sheet, in its order.
        const std::string text = PdfText(pdf, sheets[i]);
        size_t at = 0;
        for (const std::string& line : lists[i]) {
            const size_t found = text.find(line, at);
            EXPECT_NE(found, std::string::npos) << line << "\n" << text;
            if (found != std::string::npos)
                at = found + line.size();
        }
    }
}

TEST(DocumentFormat, FollowsTheExtensionInAnyCase)
{
    EXPECT_EQ(GetDocumentFormat("a/b.pdf"), DOCUMENT_PDF);
    EXPECT_EQ(GetDocumentFormat("B.SVG"), DOCUMENT_SVG);
    EXPECT_EQ(GetDocumentFormat("lists.Csv"), DOCUMENT_CSV);
    EXPECT_EQ(GetDocumentFormat("notes.txt"), DOCUMENT_UNKNOWN);
    EXPECT_EQ(GetDocumentFormat("pdf"), DOCUMENT_UNKNOWN);
}

TEST(PaperPoints, A4AndLetterInBothOrientations)
{
    const PaperSize a4 = GetPaperPoints(wxPAPER_A4, false);
    EXPECT_NEAR(a4.width, 210 / 25.4 * 72, 1e-9);
    EXPECT_NEAR(a4.height, 297 / 25.4 * 72, 1e-9);
    const PaperSize letter = GetPaperPoints(wxPAPER_LETTER, true);
    EXPECT_EQ(letter.width, 792);
    EXPECT_EQ(letter.height, 612);
}

}  // namespace
