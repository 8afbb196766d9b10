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
#include "support/Files.h"
#include "support/GuiTestSupport.h"
#include "support/ModalSteps.h"
#include "support/Spawn.h"
#include "support/StartingValues.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>

#include <filesystem>
#include <functional>
#include <regex>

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
    std::smatch count;
    ASSERT_TRUE(std::regex_search(bytes, count, std::regex("/Type /Pages[^>]*/Count ([0-9]+)")));
    EXPECT_GE(std::stoi(count[1]), 1 + sheets + 1);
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

struct CommandCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* message;  // in stderr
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
};

class BatchCommandTest : public BuildListGuiTest, public testing::WithParamInterface<CommandCase> {};

TEST_P(BatchCommandTest, WritesTheBatchOrSaysWhichNameIsUnknown)
{
    const CommandCase& c = GetParam();
    ASSERT_TRUE(kvistborg::dbSaveBuildList({"Breeder", {{"Gecko", 6}, {"Frog", 2}}}));
    const std::string csv = home.Path() + "/batch.csv";
    std::vector<std::string> argv = {KVISTBORG_BINARY, "--export", csv};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const ChildRun run = RunChild(argv, {{"HOME", home.Path()}, {"DISPLAY", ""}}, home.Path());
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(fs::exists(csv), c.status == 0);
    if (c.status == 0) {
        const std::string text = ReadFile(csv);
        EXPECT_EQ(text.substr(0, text.find('\n')).substr(text.find('\n') - 13), ",construction");
        EXPECT_NE(text.find(",Gecko\n"), std::string::npos);
        EXPECT_NE(text.find(",Frog"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BatchCommandTest, testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
