// The number input of every page: a number typed into it counts when the
// user is done with it (Enter, leaving the input, opening a menu), as if it
// had been set with the arrows, and only once.
#include "gui/widgets/FocusedSpinCtrl.h"
#include "core/text/Translate.h"
#include "support/GuiTestSupport.h"
#include "support/Typing.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include <utility>
#include <vector>

namespace {

class FocusedSpinCtrlTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "spin", wxDefaultPosition, wxSize(300, 200));
        m_spin = new FocusedSpinCtrl(m_frame, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     wxDefaultSize, wxSP_ARROW_KEYS, 100, 5000, 796);
        m_other = new wxButton(m_frame, wxID_ANY, "other");
        wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_spin, 0, wxEXPAND | wxALL, 4);
        sizer->Add(m_other, 0, wxALL, 4);
        m_frame->SetSizer(sizer);
        wxMenuBar* bar = new wxMenuBar;
        wxMenu* file = new wxMenu;
        file->Append(wxID_SAVE, "Save");
        bar->Append(file, "File");
        m_frame->SetMenuBar(bar);
        // What a page's handler sees: the event's number and the control's.
        // With a limit it corrects a larger number, as the construction
        // page's rules do.
        m_frame->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent& event) {
            m_carried.push_back(event.GetPosition());
            m_read.push_back(m_spin->GetValue());
            if (m_limit && m_spin->GetValue() > m_limit)
                m_spin->SetValue(m_limit);
        });
        m_frame->Show();
        ASSERT_TRUE(RunUntil([&] { return m_frame->IsShownOnScreen(); }));
        FlushEvents();
        if (!MoveFocusTo(m_spin))
            GTEST_SKIP() << "no keyboard focus on this display";
    }

    void TearDown() override
    {
        m_frame->Destroy();
        FlushEvents();
    }

    void LeaveTheInput() { ASSERT_TRUE(MoveFocusTo(m_other)); }

    wxFrame* m_frame = nullptr;
    FocusedSpinCtrl* m_spin = nullptr;
    wxButton* m_other = nullptr;
    std::vector<int> m_carried;  // the number each update event carried
    std::vector<int> m_read;     // the control's value in the handler
    int m_limit = 0;             // none when 0
};

struct TypedCase {
    const char* name;
    const char* text;
    std::vector<int> announced;  // the update events the typing raises
    int value;                   // the value afterwards
    const char* shown;           // the text afterwards
};

class TypedNumber : public FocusedSpinCtrlTest,
                    public testing::WithParamInterface<TypedCase> {};

TEST_P(TypedNumber, CountsWhenTheInputIsLeft)
{
    const TypedCase& c = GetParam();
    TypeText(m_spin, c.text);
    EXPECT_TRUE(m_read.empty()) << "nothing counts while the user types";
    LeaveTheInput();
    EXPECT_EQ(m_carried, c.announced);
    EXPECT_EQ(m_read, c.announced);
    EXPECT_EQ(m_spin->GetValue(), c.value);
    EXPECT_EQ(m_spin->GetTextValue().ToStdString(), c.shown);
}

TEST_P(TypedNumber, CountsWhenAMenuOpens)
{
    const TypedCase& c = GetParam();
    TypeText(m_spin, c.text);
    OpenMenuOf(m_spin);
    EXPECT_EQ(wxWindow::FindFocus(), m_spin) << "the input keeps the focus";
    EXPECT_EQ(m_carried, c.announced);
    EXPECT_EQ(m_read, c.announced);
    EXPECT_EQ(m_spin->GetValue(), c.value);
    EXPECT_EQ(m_spin->GetTextValue().ToStdString(), c.shown);
    // Leaving the input afterwards announces nothing more.
    LeaveTheInput();
    EXPECT_EQ(m_read, c.announced);
}

TEST_P(TypedNumber, CountsOnceWithEnter)
{
    const TypedCase& c = GetParam();
    TypeText(m_spin, c.text);
    PressEnter(m_spin);
    EXPECT_EQ(m_read, c.announced);
    OpenMenuOf(m_spin);
    LeaveTheInput();
    EXPECT_EQ(m_read, c.announced);
    EXPECT_EQ(m_spin->GetValue(), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TypedNumber,
    testing::Values(TypedCase{"New", "900", {900}, 900, "900"},
                    // Never another number: outside the range or no number
                    // at all is refused and the number stays.
                    TypedCase{"AboveTheRange", "90000", {}, 796, "796"},
                    TypedCase{"BelowTheRange", "50", {}, 796, "796"},
                    TypedCase{"NoNumber", "abc", {}, 796, "796"},
                    TypedCase{"DecimalComma", "900,4", {900}, 900, "900"},
                    TypedCase{"DecimalPoint", "900.5", {901}, 901, "901"},
                    TypedCase{"TheSameNumber", "796", {}, 796, "796"},
                    TypedCase{"TheSameNumberWrittenOtherwise", "0796", {}, 796, "796"}),
    [](const testing::TestParamInfo<TypedCase>& info) { return info.param.name; });

// What the parents are told about a typed text, and whether the input is
// marked for it.
TEST_F(FocusedSpinCtrlTest, RefusedOrRoundedTextIsToldOnceAndRefusalIsMarked)
{
    Translate::SetLanguage(EN);
    std::vector<std::pair<wxString, bool>> told;
    m_frame->Bind(EVT_NUMBER_NOTICE,
                  [&](wxCommandEvent& event) { told.emplace_back(event.GetString(), event.GetInt()); });
    TypeText(m_spin, "x1");
    LeaveTheInput();
    FlushEvents();
    EXPECT_TRUE(m_spin->IsMarked());
    ASSERT_TRUE(MoveFocusTo(m_spin));
    TypeText(m_spin, "1000,5");
    PressEnter(m_spin);
    LeaveTheInput();
    FlushEvents();
    EXPECT_FALSE(m_spin->IsMarked()) << "a number taken clears the mark";
    EXPECT_EQ(told, (std::vector<std::pair<wxString, bool>>{
                        {"\"x1\" is not a number; the value is kept.", true},
                        {"1000,5 rounded to 1001.", false}}));
    EXPECT_EQ(m_read, std::vector<int>{1001});
}

TEST_F(FocusedSpinCtrlTest, NumberSetInCodeIsNotAnnouncedWhenTheInputIsLeft)
{
    m_spin->SetValue(1000);
    OpenMenuOf(m_spin);
    LeaveTheInput();
    EXPECT_TRUE(m_read.empty());
    EXPECT_EQ(m_spin->GetValue(), 1000);
}

// A handler that corrects the number is not asked about its own correction,
// whichever way the number was confirmed.
TEST_F(FocusedSpinCtrlTest, CorrectedNumberIsNotAnnouncedAgain)
{
    m_limit = 2000;
    TypeText(m_spin, "3000");
    PressEnter(m_spin);
    EXPECT_EQ(m_spin->GetValue(), 2000);
    LeaveTheInput();
    EXPECT_EQ(m_read, std::vector<int>{3000});

    ASSERT_TRUE(MoveFocusTo(m_spin));
    TypeText(m_spin, "4000");
    LeaveTheInput();
    ASSERT_TRUE(MoveFocusTo(m_spin));
    TypeText(m_spin, "2500");
    OpenMenuOf(m_spin);
    LeaveTheInput();
    EXPECT_EQ(m_read, (std::vector<int>{3000, 4000, 2500}));
    EXPECT_EQ(m_spin->GetValue(), 2000);
}

TEST_F(FocusedSpinCtrlTest, EachTypedNumberCountsOnce)
{
    TypeText(m_spin, "900");
    LeaveTheInput();
    ASSERT_TRUE(MoveFocusTo(m_spin));
    TypeText(m_spin, "1000");
    OpenMenuOf(m_spin);
    TypeText(m_spin, "1100");
    LeaveTheInput();
    // Typing back the number from before the menu opened is a change, too.
    ASSERT_TRUE(MoveFocusTo(m_spin));
    TypeText(m_spin, "1000");
    PressEnter(m_spin);
    EXPECT_EQ(m_read, (std::vector<int>{900, 1000, 1100, 1000}));
}

// The real thing: the pointer opens the menu of the window's menu bar.
TEST_F(FocusedSpinCtrlTest, TypedNumberCountsWhenTheMenuBarIsClicked)
{
    TypeText(m_spin, "900");
    wxUIActionSimulator user;
    wxMenuBar* bar = m_frame->GetMenuBar();
    user.MouseMove(bar->ClientToScreen(wxPoint(12, bar->GetSize().y / 2)));
    user.MouseClick();
    EXPECT_TRUE(RunUntil([&] { return !m_read.empty(); }, 2));
    user.Char(WXK_ESCAPE);
    FlushEvents();
    EXPECT_EQ(m_read, std::vector<int>{900});
    EXPECT_EQ(wxWindow::FindFocus(), m_spin);
}

// A click that brings the focus selects the whole number, so that typing
// replaces it; a click in the focused input places the cursor.
TEST_F(FocusedSpinCtrlTest, ClickThatBringsTheFocusSelectsTheNumber)
{
    ASSERT_TRUE(MoveFocusTo(m_other));
    wxUIActionSimulator user;
    user.MouseMove(m_spin->ClientToScreen(wxPoint(12, m_spin->GetSize().y / 2)));
    user.MouseClick();
    EXPECT_TRUE(RunUntil([&] { return wxWindow::FindFocus() == m_spin; }, 2));
    EXPECT_TRUE(RunUntil([&] { return SelectionOf(m_spin) == std::make_pair(0, 3); }, 2));
    // Far enough from the first click not to make a double click.
    user.MouseMove(m_spin->ClientToScreen(wxPoint(30, m_spin->GetSize().y / 2)));
    user.MouseClick();
    EXPECT_TRUE(RunUntil([&] { return SelectionOf(m_spin) == std::make_pair(0, 0); }, 2));
}

}  // namespace

