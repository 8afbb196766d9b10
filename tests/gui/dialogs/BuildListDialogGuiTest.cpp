// The build list window: constructions chosen with counts, the batch
// planned on the worker thread while the window stays live, the combined
// plans shown, the list kept under a name, the PDF exported; and the
// command line's batch export.
#include "gui/dialogs/BuildListDialog.h"

#include "core/model/VivData.h"
#include "core/store/BuildListStore.h"
#include "core/store/DataBase.h"
#include "core/text/Translate.h"
#include "gui/printing/BatchDocument.h"
#include "gui/printing/ContentsDialog.h"
#include "support/Files.h"
#include "support/GuiTestSupport.h"
#include "support/ModalSteps.h"
#include "support/Spawn.h"
#include "support/StartingValues.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace {

template <typename T>
T* Find(wxWindow* parent, const std::function<bool(T*)>& match)
{
    for (wxWindow* child : parent->GetChildren()) {
        if (auto* t = dynamic_cast<T*>(child); t && match(t))
            return t;
        if (T* deeper = Find<T>(child, match))
            return deeper;
    }
    return nullptr;
}

class BuildListGuiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Translate::SetLanguage(EN);
        dbInit();
        VivData gecko;
        SetStartingValues(gecko);
        gecko.m_width = 900;
        gecko.m_height = 450;
        gecko.m_depth = 450;
        gecko.m_surface = OSB;
        gecko.m_thickness = 12;
        ASSERT_EQ(dbSave("Gecko", &gecko), 1);
        VivData frog = gecko;
        frog.m_width = 450;
        frog.m_height = 600;
        ASSERT_EQ(dbSave("Frog", &frog), 1);
        m_window = new BuildListDialog(nullptr);
        m_window->SetSearchTime(std::chrono::milliseconds(500));
        m_window->Show();
    }
    void TearDown() override
    {
        m_window->Destroy();
        FlushEvents();
    }
    void Click(const char* label)
    {
        wxButton* button =
            Find<wxButton>(m_window, [&](wxButton* b) { return b->GetLabel() == wxString::FromUTF8(label); });
        ASSERT_NE(button, nullptr) << label;
        SendClick(button);
    }
    // Chooses a saved construction in the list, sets the count, clicks Add.
    void Add(const char* name, int count)
    {
        wxListBox* saved = Find<wxListBox>(m_window, [](wxListBox* l) { return l->FindString("Gecko") != wxNOT_FOUND; });
        ASSERT_NE(saved, nullptr);
        saved->SetStringSelection(name);
        wxSpinCtrl* spin = Find<wxSpinCtrl>(m_window, [](wxSpinCtrl*) { return true; });
        ASSERT_NE(spin, nullptr);
        spin->SetValue(count);
        Click("Add");
    }

    TempHome home;
    BuildListDialog* m_window = nullptr;
};

TEST_F(BuildListGuiTest, TwoConstructionsWithCountsArePlannedTogetherAndExported)
{
    Add("Gecko", 6);
    Add("Frog", 2);
    EXPECT_EQ(m_window->GetList().entries, (std::vector<kvistborg::BuildEntry>{{"Gecko", 6}, {"Frog", 2}}));

    Click("Plan");
    EXPECT_TRUE(m_window->IsPlanning());
    ASSERT_TRUE(RunUntil([&] { return !m_window->IsPlanning(); }, 60));
    ASSERT_TRUE(m_window->GetPlan());
    const auto& plan = *m_window->GetPlan();
    const int boards = plan.Boards(kvistborg::batch::SheetKind::Board);
    const int alone = plan.BoardsOneByOne(kvistborg::batch::SheetKind::Board);
    EXPECT_LE(boards, alone);

    const wxString text = m_window->GetResultText();
    EXPECT_TRUE(text.Contains("Gecko 6/6")) << text;
    EXPECT_TRUE(text.Contains("Frog 2/2")) << text;
    EXPECT_TRUE(text.Contains(kvistborg::batch::SavingLine(plan))) << text;
    EXPECT_TRUE(text.Contains(wxString::Format("OSB 12 mm, 1200 x 2400: Boards %d (One by one %d)", boards, alone)))
        << text;

    const std::string pdf = home.Path() + "/batch.pdf";
    EXPECT_EQ(m_window->ExportTo(wxString::FromUTF8(pdf)), wxString());
    const std::string bytes = ReadFile(pdf);
    ASSERT_EQ(bytes.rfind("%PDF-", 0), 0u);
    // The pages: the summary, one per board and glass sheet, the lumber
    // and the shopping list.
    int sheets = 0;
    for (const auto& g : plan.groups)
        sheets += g.Sheets();
    EXPECT_GE(PdfPages(pdf), 1 + sheets + 1);
}

// Export asks what to include before the file, as a construction's export
// does, and the batch's documents hold that: only the shopping list gives
// the summary and the shopping list, no board page.
TEST_F(BuildListGuiTest, ExportAsksWhatToIncludeAndTheDocumentHoldsIt)
{
    Add("Gecko", 2);
    Click("Plan");
    ASSERT_TRUE(RunUntil([&] { return !m_window->IsPlanning(); }, 60));
    ASSERT_TRUE(m_window->GetPlan());

    const DocumentChoice saved = SessionDocumentChoice();
    std::vector<wxString> titles;
    DialogAnswerer answer([&](wxDialog* d) {
        titles.push_back(d->GetTitle());
        if (auto* choice = dynamic_cast<ContentsDialog*>(d)) {
            // Only the lists a batch has are offered.
            for (kvistborg::DocumentPart part : kvistborg::AllDocumentParts()) {
                const bool offered = part == kvistborg::DocumentPart::Cuts || part == kvistborg::DocumentPart::Glass ||
                                     part == kvistborg::DocumentPart::Lumber ||
                                     part == kvistborg::DocumentPart::Shopping;
                EXPECT_EQ(choice->GetBox(part) != nullptr, offered) << kvistborg::DocumentPartName(part);
                if (wxCheckBox* box = choice->GetBox(part))
                    box->SetValue(part == kvistborg::DocumentPart::Shopping);
            }
            return int(wxID_OK);
        }
        return int(wxID_CANCEL);
    });
    Click("Export...");
    const DocumentChoice chosen = SessionDocumentChoice();
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0], "What to include");
    EXPECT_TRUE(chosen.contents.Has(kvistborg::DocumentPart::Shopping));
    EXPECT_FALSE(chosen.contents.Has(kvistborg::DocumentPart::Cuts));
    // The parts a batch does not offer keep the session's choice for a
    // construction's documents.
    EXPECT_EQ(chosen.contents.Has(kvistborg::DocumentPart::View), saved.contents.Has(kvistborg::DocumentPart::View));
    EXPECT_EQ(chosen.contents.Has(kvistborg::DocumentPart::Safety),
              saved.contents.Has(kvistborg::DocumentPart::Safety));

    const std::string pdf = home.Path() + "/shopping.pdf";
    const wxString error = m_window->ExportTo(wxString::FromUTF8(pdf));
    SessionDocumentChoice() = saved;
    EXPECT_EQ(error, wxString());
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Shopping list"), std::string::npos) << text;
    EXPECT_EQ(text.find(": board 1 of"), std::string::npos) << text;
    EXPECT_EQ(PdfPages(pdf), 2);
}

TEST_F(BuildListGuiTest, CancelKeepsTheBestPlanFoundSoFar)
{
    Add("Gecko", 40);
    Add("Frog", 30);
    m_window->SetSearchTime(std::chrono::milliseconds(60000));
    Click("Plan");
    ASSERT_TRUE(m_window->IsPlanning());
    Click("Cancel");
    ASSERT_TRUE(RunUntil([&] { return !m_window->IsPlanning(); }, 60));
    ASSERT_TRUE(m_window->GetPlan());
    for (const auto& g : m_window->GetPlan()->groups) {
        EXPECT_LE(g.Sheets(), g.oneByOne) << g.Title();
        size_t placed = 0;
        for (const auto& b : g.plan.boards)
            placed += b.parts.size();
        EXPECT_EQ(placed, g.parts.size()) << g.Title();
    }
}

TEST_F(BuildListGuiTest, AListIsSavedLoadedAndDeletedByName)
{
    Add("Gecko", 3);
    wxComboBox* name = Find<wxComboBox>(m_window, [](wxComboBox*) { return true; });
    ASSERT_NE(name, nullptr);
    name->SetValue("Breeder");
    Click("Save list");
    kvistborg::BuildList saved;
    ASSERT_TRUE(kvistborg::dbLoadBuildList("Breeder", &saved));
    EXPECT_EQ(saved.entries, (std::vector<kvistborg::BuildEntry>{{"Gecko", 3}}));

    Add("Frog", 1);
    Click("Load list");
    EXPECT_EQ(m_window->GetList().entries, saved.entries) << "loading brings back the saved list";

    Click("Delete list");
    EXPECT_FALSE(kvistborg::dbLoadBuildList("Breeder", nullptr));
}

// --- The command line --------------------------------------------------------

// What a written batch file holds.
typedef void (*BatchCheck)(const std::string& path);

// Every list in the plain form, each row ending in its construction.
void PlainCsvOfBoth(const std::string& path)
{
    const std::string text = ReadFile(path);
    EXPECT_EQ(text.substr(0, text.find('\n')).substr(text.find('\n') - 13), ",construction");
    EXPECT_NE(text.find(",Gecko\n"), std::string::npos);
    EXPECT_NE(text.find(",Frog"), std::string::npos);
}

// The lists of the rows after the header.
std::set<std::string> Lists(const std::vector<std::vector<std::string>>& rows)
{
    std::set<std::string> lists;
    for (size_t i = 1; i < rows.size(); ++i)
        lists.insert(rows[i][0]);
    return lists;
}

// --only glass: the panes of each construction and the batch's glass
// sheets, no board, cut, lumber or shopping row.
void OnlyGlassRows(const std::string& path)
{
    const std::vector<std::vector<std::string>> rows = CsvRows(ReadFile(path), ',');
    ASSERT_GT(rows.size(), 1u);
    EXPECT_EQ(rows[0].back(), "construction");
    EXPECT_EQ(Lists(rows).count("glass"), 1u);
    for (size_t i = 1; i < rows.size(); ++i) {
        const bool glassSheet = rows[i][0] == "plan" && rows[i][1].rfind("sheet ", 0) == 0;
        EXPECT_TRUE(rows[i][0] == "glass" || glassSheet) << rows[i][0] << " " << rows[i][1];
    }
}

// --only cuts: the batch's boards (and each construction's cuts), no glass.
void OnlyBoardRows(const std::string& path)
{
    const std::vector<std::vector<std::string>> rows = CsvRows(ReadFile(path), ',');
    EXPECT_EQ(Lists(rows), (std::set<std::string>{"cuts", "plan"}));
    for (size_t i = 1; i < rows.size(); ++i) {
        if (rows[i][0] == "plan") {
            EXPECT_EQ(rows[i][1].rfind("board ", 0), 0u) << rows[i][1];
        }
    }
}

// --csv-locale=sv: semicolons, decimal commas, the construction last.
void SwedishSpreadsheet(const std::string& path)
{
    const std::string text = ReadFile(path);
    EXPECT_EQ(text.rfind("list;item;count;", 0), 0u) << text.substr(0, 80);
    EXPECT_NE(text.find(";construction\n"), std::string::npos);
    const std::vector<std::vector<std::string>> rows = CsvRows(text, ';');
    ASSERT_GT(rows.size(), 1u);
    bool gecko = false;
    for (const std::vector<std::string>& row : rows) {
        EXPECT_EQ(row.size(), rows[0].size()) << row[0];
        gecko = gecko || row.back() == "Gecko";
    }
    EXPECT_TRUE(gecko);
    // The shopping list's glass: a part of a square metre, with a comma.
    const std::vector<std::string>* glass = nullptr;
    for (const std::vector<std::string>& row : rows)
        if (row[0] == "shopping" && row[1] == "glass")
            glass = &row;
    ASSERT_NE(glass, nullptr);
    EXPECT_EQ((*glass)[2].find('.'), std::string::npos) << (*glass)[2];
    EXPECT_NE((*glass)[2].find(','), std::string::npos) << (*glass)[2];
}

// The titles of the batch PDF's pages that are there and those that are not.
void PdfHolds(const std::string& path, const std::vector<const char*>& present,
              const std::vector<const char*>& absent)
{
    const std::string text = PdfText(path);
    for (const char* title : present)
        EXPECT_NE(text.find(title), std::string::npos) << title << "\n" << text;
    for (const char* title : absent)
        EXPECT_EQ(text.find(title), std::string::npos) << title << "\n" << text;
}

// Without --only: the summary, the boards and the glass sheet, the lumber
// and the shopping list.
void EveryPage(const std::string& path)
{
    PdfHolds(path,
             {"Build list", "OSB 12 mm, 1200 x 2400: board 1 of", "Glass 4 mm, 2550 x 1605: board 1 of",
              "Shopping list"},
             {});
}

// --only cuts: the summary and the boards, not the glass sheet, lumber or
// shopping.
void OnlyBoardPages(const std::string& path)
{
    PdfHolds(path, {"Build list", "OSB 12 mm, 1200 x 2400: board 1 of"},
             {"Glass 4 mm, 2550 x 1605: board", "Lumber list", "Shopping list"});
}

// --only shopping as a PDF: the summary and the shopping list, no board,
// glass sheet or lumber page.
void OnlyShoppingPages(const std::string& path)
{
    PdfHolds(path, {"Build list", "Shopping list"}, {": board 1 of", "Lumber list"});
    EXPECT_EQ(PdfPages(path), 2);
}

struct CommandCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* message;  // in stderr
    bool usage = false;   // wrong arguments: the usage follows the message
    const char* file = "batch.csv";
    BatchCheck check = PlainCsvOfBoth;  // when written
};

const CommandCase kCommands[] = {
    {"BuildList", {"--build-list", "Breeder"}, 0, "fewer than planned one by one"},
    {"Counts", {"--construction", "Gecko:6", "--construction", "Frog:2"}, 0, "fewer than planned one by one"},
    {"RepeatedWithoutCounts", {"--construction", "Gecko", "--construction", "Frog"}, 0, "planned one by one"},
    {"UnknownConstruction", {"--construction", "Gecko:2", "--construction", "Lizard:3"}, 2,
     "no saved construction named Lizard"},
    {"UnknownList", {"--build-list", "Nobody"}, 2, "no build list named Nobody"},
    {"CountTooLarge", {"--construction", "Gecko:101", "--construction", "Frog"}, 2, "whole number from 1 to 100"},
    {"CountZero", {"--construction", "Gecko:0"}, 2, "whole number from 1 to 100"},
    {"OnlyGlass", {"--build-list", "Breeder", "--only", "glass"}, 0, "planned one by one", false, "batch.csv", OnlyGlassRows},
    {"OnlyCuts", {"--construction", "Gecko:2", "--construction", "Frog", "--only=cuts"}, 0, "planned one by one",
     false, "batch.csv", OnlyBoardRows},
    {"SwedishSpreadsheet", {"--build-list", "Breeder", "--csv-locale=sv"}, 0, "planned one by one", false, "batch.csv",
     SwedishSpreadsheet},
    {"EveryPagePdf", {"--build-list", "Breeder"}, 0, "planned one by one", false, "batch.pdf", EveryPage},
    {"OnlyCutsPdf", {"--build-list", "Breeder", "--only", "cuts"}, 0, "planned one by one", false, "batch.pdf",
     OnlyBoardPages},
    {"OnlyShoppingPdf", {"--build-list", "Breeder", "--only", "shopping"}, 0, "planned one by one", false, "batch.pdf",
     OnlyShoppingPages},
    {"OnlyUnknownName", {"--build-list", "Breeder", "--only", "glass,wood"}, 2, "--only: unknown list wood (known: ", true},
    {"OnlyEmptyName", {"--construction", "Gecko:2", "--only=glass,"}, 2, "--only: an empty list name", true},
    {"CsvLocaleOnAPdf", {"--build-list", "Breeder", "--csv-locale=sv"}, 2, "--csv-locale goes with --export FILE.csv",
     true, "batch.pdf"},
};

class BatchCommandTest : public BuildListGuiTest, public testing::WithParamInterface<CommandCase> {};

TEST_P(BatchCommandTest, WritesTheBatchOrSaysWhichNameIsUnknown)
{
    const CommandCase& c = GetParam();
    ASSERT_TRUE(kvistborg::dbSaveBuildList({"Breeder", {{"Gecko", 6}, {"Frog", 2}}}));
    const std::string file = home.Path() + "/" + c.file;
    std::vector<std::string> argv = {KVISTBORG_BINARY, "--export", file};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const ChildRun run = RunChild(argv, {{"HOME", home.Path()}, {"DISPLAY", ""}}, home.Path());
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(fs::exists(file), c.status == 0);
    // Wrong arguments are told with the usage.
    EXPECT_EQ(run.err.find("Usage: kvistborg") != std::string::npos, c.usage) << run.err;
    if (c.status == 0)
        c.check(file);
}

INSTANTIATE_TEST_SUITE_P(Cases, BatchCommandTest, testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
