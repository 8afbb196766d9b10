/*
 * Tests of the main window, each built directly with new on a fresh temporary home whose stored
 * language is English. The fixture keeps the one frame it made and destroys it in TearDown, then
 * flushes events so the deletion finishes before the home goes away. Menus are checked as text:
 * Describe flattens a menu into one string, and settings stored before the frame is built are
 * expected in the check and radio items. The other tests reach into the pages through the frame's
 * getters to check the shared model, the tab order, the sizing, the result lines and the view
 * backgrounds, and check that nothing is written to stderr.
 */
#include "core/edit/Editor.h"
#include "core/reports/VivUtils.h"
#include "gui/view3d/VivDisplay.h"
// The main window: its menu bar, pages, icon, the page change and the Show
// results command.
#include "gui/pages/bench/BenchCreator.h"
#include "gui/pages/construction/ConstructionPanel.h"
#include "gui/widgets/FocusedSpinCtrl.h"
#include "gui/pages/construction/Constructor.h"
#include "gui/pages/construction/SafetyPanel.h"
#include "core/model/Rack.h"
#include "gui/view3d/BenchDisplay.h"
#include "gui/view3d/VivDisplay.h"
#include "gui/widgets/WxTypes.h"
#include "core/model/VivData.h"
#include "core/reports/VivUtils.h"
#include "gui/shell/Habiwright.h"
#include "core/text/Translate.h"
#include "core/store/DataBase.h"
#include "support/GuiTestSupport.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/stattext.h>
#include <wx/scrolwin.h>
#include <wx/menu.h>
#include <wx/notebook.h>

#include <memory>
#include <vector>

namespace {

class HabiwrightTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_home = std::make_unique<TempHome>();
        dbInit();
        dbSetLanguage(EN);
        // The translations follow the stored language, so labels come out in English; the frame is
        // made directly, not through the application.
        Translate::SetLanguage(dbGetLanguage());
    }
    void TearDown() override
    {
        if (m_frame)
            m_frame->Destroy();
        FlushEvents();
        m_home.reset();
    }

    Habiwright* Frame()
    {
        // A top-level window with no parent; wxWidgets owns it, and TearDown destroys it.
        m_frame = new Habiwright(nullptr, -1);
        m_frame->Show();
        RunUntil([&] { return m_frame->IsShownOnScreen(); });
        return m_frame;
    }

    // "label" for a plain item, "label>" for a submenu, "(label)" for a
    // check item, "<label>" for a radio item; items separated by "|".
    static wxString Describe(wxMenu* menu)
    {
        // Recurses into submenus. Every item is followed by "|", so a submenu's text ends in "|]",
        // and a separator, whose label is empty, shows as "||", as after Redo.
        wxString text;
        for (wxMenuItem* item : menu->GetMenuItems()) {
            const wxString label = item->GetItemLabelText();
            if (item->IsSubMenu())
                text << label << ">[" << Describe(item->GetSubMenu()) << "]";
            else if (item->GetKind() == wxITEM_CHECK)
                text << "(" << label << ")";
            else if (item->GetKind() == wxITEM_RADIO)
                text << "<" << label << ">";
            else
                text << label;
            text << "|";
        }
        return text;
    }

    std::unique_ptr<TempHome> m_home;
    Habiwright* m_frame = nullptr;
};

TEST_F(HabiwrightTest, MenuBarHoldsEveryCommand)
{
    wxMenuBar* bar = Frame()->GetMenuBar();
    // File, Edit and Help, in that order.
    ASSERT_EQ(bar->GetMenuCount(), 3u);
    EXPECT_EQ(Describe(bar->GetMenu(0)),
              "New|Open|Save|Save as...|Export image>[Vivarium|Boards|Bench|]|Export document...|Build list...|"
              "Print>[Document|Vivarium|Boards|Bench|]|Quit|");
    EXPECT_EQ(Describe(bar->GetMenu(1)),
              "Undo|Redo||Language>[<Swedish>|<English>|]|" +
                  wxString::FromUTF8("Currency>[<EUR (\u20AC)>|<SEK>|<NOK>|<DKK>|<GBP (\u00A3)>|<USD ($)>|]|") +
              "Display>[(Show results)|Background colour>[White|Black|Choose other|]|]|"
              "Clear database>[Clear all saved data|Clear settings|Clear all vivariums|]|");
    EXPECT_EQ(Describe(bar->GetMenu(2)), "Help|About|");
    EXPECT_NE(bar->FindItem(wxID_EXIT), nullptr);
    // FindItem on the bar also searches submenus, so each command id is found wherever it sits.
    for (int id : {ID_NEW, ID_OPEN, ID_SAVE, ID_SAVE_AS, int(wxID_UNDO), int(wxID_REDO), ID_EXPORT_IMAGE, ID_EXPORT_BOARD, ID_EXPORT_BENCH, ID_EXPORT_DOCUMENT,
                   ID_PRINT_DOCUMENT, ID_PRINT_IMAGE, ID_PRINT_BOARD, ID_PRINT_BENCH, ID_LANG_SV, ID_LANG_EN,
                   ID_SHOWRESULTS, ID_WHITE, ID_BLACK, ID_OWN, ID_CLEAR_ALL, ID_CLEAR_SETTINGS,
                   ID_CLEAR_VIVS, ID_HELP, ID_ABOUT, ID_BUILD_LIST})
        EXPECT_NE(bar->FindItem(id), nullptr) << id;
}

TEST_F(HabiwrightTest, CheckItemsFollowTheSettings)
{
    // Stored before the window is built, so the menu has to take them from the settings.
    dbSetShowResults(false);
    dbSetLanguage(SV);
    wxMenuBar* bar = Frame()->GetMenuBar();
    EXPECT_FALSE(bar->IsChecked(ID_SHOWRESULTS));
    EXPECT_TRUE(bar->IsChecked(ID_LANG_SV));
}

TEST_F(HabiwrightTest, ShowResultsIsStoredAndGivenToTheModel)
{
    Habiwright* frame = Frame();
    EXPECT_TRUE(frame->GetMenuBar()->IsChecked(ID_SHOWRESULTS));
    // Unchecked first and then sent with 0, as a click would; both the model's flag and the stored
    // setting must follow.
    frame->GetMenuBar()->Check(ID_SHOWRESULTS, false);
    wxCommandEvent event(wxEVT_MENU, ID_SHOWRESULTS);
    event.SetInt(0);
    frame->ProcessWindowEvent(event);
    EXPECT_FALSE(frame->GetModel()->m_showresults);
    EXPECT_FALSE(dbGetShowResults());
}

TEST_F(HabiwrightTest, PagesShareTheConstructionPagesModel)
{
    Habiwright* frame = Frame();
    wxNotebook* notebook = frame->GetNotebook();
    ASSERT_EQ(notebook->GetPageCount(), 3u);
    EXPECT_EQ(notebook->GetSelection(), 0);
    EXPECT_EQ(notebook->GetPage(0), frame->GetConstructor());
    // The window's model is the very object the construction page edits, not a copy.
    EXPECT_EQ(frame->GetModel(), frame->GetConstructor()->GetVivData());
    EXPECT_EQ(frame->GetModel()->m_width, 796);
}

TEST_F(HabiwrightTest, TheInputsComeBeforeTheViewInTheTabOrder)
{
    // One column of inputs, the safety group last in it, then the view:
    // Tab goes from the construction inputs to the safety ones and on to
    // the view.
    Constructor* page = Frame()->GetConstructor();
    ConstructionPanel* inputs = page->GetConstructionPanel();
    // wxWidgets' default tab order follows the order of the children, so the input panel must come
    // before the view.
    const wxWindowList& order = inputs->GetParent()->GetChildren();
    const std::vector<wxWindow*> children(order.begin(), order.end());
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], inputs);
    EXPECT_EQ(children[1], page->GetImageView());
    wxWindow* column = inputs->GetColumn();
    EXPECT_EQ(page->GetSafetyPanel()->GetParent(), column);
    // Last child of the column, so last in Tab order among the inputs.
    EXPECT_EQ(column->GetChildren().GetLast()->GetData(), page->GetSafetyPanel());
    EXPECT_EQ(inputs->m_width->GetParent(), column);
}

TEST_F(HabiwrightTest, TheDefaultWindowShowsTheWholeInputColumn)
{
    // No stored size: the window's own. With the frame's rows shown, every
    // row fits the column's height where the screen allows (else the
    // column scrolls to it), and every label and unit its width.
    Habiwright* frame = Frame();
    ConstructionPanel* panel = frame->GetConstructor()->GetConstructionPanel();
    // Ticking truss as the user does, by the box and its event, shows the frame's rows, which
    // makes the column as tall as it gets.
    wxCommandEvent check(wxEVT_CHECKBOX, panel->m_truss->GetId());
    check.SetEventObject(panel->m_truss);
    check.SetInt(1);
    panel->m_truss->SetValue(true);
    panel->m_truss->ProcessWindowEvent(check);
    FlushEvents();
    ASSERT_TRUE(frame->GetModel()->m_truss);
    // The scrolled column is found among the panel's children; if there were more than one, the
    // last would be taken.
    wxScrolledWindow* column = nullptr;
    for (wxWindow* child : panel->GetChildren())
        if (auto* scrolled = dynamic_cast<wxScrolledWindow*>(child))
            column = scrolled;
    ASSERT_NE(column, nullptr);
    if (column->GetVirtualSize().y > column->GetClientSize().y) {
        // Taller than the screen allows: the window takes the screen's
        // whole height, and the column scrolls as far as its last row.
        EXPECT_EQ(frame->GetSize().y, wxDisplay(0u).GetClientArea().GetHeight());
        column->Scroll(0, column->GetVirtualSize().y);
        wxWindow* last = column->GetChildren().GetLast()->GetData();
        EXPECT_LE(last->GetRect().GetBottom(), column->GetClientSize().y) << "the last row in sight";
    }
    // Only shown static texts are checked, each needing its right edge within the column's width.
    for (wxWindow* child : column->GetChildren()) {
        if (!child->IsShown() || !dynamic_cast<wxStaticText*>(child))
            continue;
        const wxRect r = child->GetRect();
        EXPECT_LE(r.GetRight(), column->GetClientSize().x) << child->GetLabel();
    }
}

TEST_F(HabiwrightTest, StartingResultLinesAreComputedFromTheWholeModel)
{
    // The bench page takes the vivarium's footprint after the construction
    // page was built: the lines shown at start must already count with it.
    Habiwright* frame = Frame();
    const VivData* model = frame->GetModel();
    ASSERT_GT(model->GetRack()->m_width, 0);
    // Compares the top result line shown at start with one computed from the whole model after the
    // window was built.
    EXPECT_EQ(frame->GetConstructor()->GetImageView()->Results().top, ResultLinesOf(model).top);
}

TEST_F(HabiwrightTest, EveryPagesViewShowsTheModelsBackground)
{
    Habiwright* frame = Frame();
    const wxColour teal(20, 120, 140);
    // The colour goes through the editor, as any change does, packed into the model's field.
    frame->GetEditor()->Apply(kvistborg::Change::Set(kvistborg::Field::Background, kvistborg::PackColour(FromWx(teal))));
    const struct {
        int page;
        ImageView* view;
    } cases[] = {{2, frame->GetBenchCreator()->GetImageView()},
                 {0, frame->GetConstructor()->GetImageView()}};
    // The bench page is selected first, then the construction page, so each view is checked after
    // the notebook shows it.
    for (const auto& c : cases) {
        frame->GetNotebook()->SetSelection(c.page);
        ASSERT_TRUE(RunUntil([&] { return c.view->IsShownOnScreen(); })) << c.page;
        const wxImage img = c.view->GrabImage();
        ASSERT_TRUE(img.IsOk()) << c.page;
        // The top-left pixel of each grabbed image must be the model's background.
        EXPECT_EQ(wxColour(img.GetRed(0, 0), img.GetGreen(0, 0), img.GetBlue(0, 0)), teal) << c.page;
        FlushEvents();
    }
}

TEST_F(HabiwrightTest, WindowHasItsIcon)
{
    // FALLBACK_NONE makes the bundle give a 128 by 128 icon only if it has one of exactly that
    // size.
    const wxIcon icon = Frame()->GetIcons().GetIcon(wxSize(128, 128), wxIconBundle::FALLBACK_NONE);
    ASSERT_TRUE(icon.IsOk());
    EXPECT_EQ(icon.GetWidth(), 128);
    EXPECT_EQ(icon.GetHeight(), 128);
}

TEST_F(HabiwrightTest, BuildingTheWindowWarnsNothing)
{
    std::string text;
    {
        // Everything written to stderr while the window is built and each page is shown goes into
        // `text`, which must stay empty.
        StderrCapture capture;
        Habiwright* frame = Frame();
        for (int page : {1, 2, 0})
            frame->GetNotebook()->SetSelection(page);
        FlushEvents();
        text = capture.Text();
    }
    EXPECT_EQ(text, "");
}

}  // namespace
