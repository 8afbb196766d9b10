// The cutting plan page: its part list, the ten plans, the slider, the
// message about a part that does not fit, and the image export.
#include "gui/pages/boards/BoardDraw.h"
#include "gui/pages/boards/BoardPlanner.h"
#include "gui/pages/boards/PageGuiTestSupport.h"
#include "support/Typing.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/slider.h>

#include <numeric>

namespace {

// Answers every message box with OK and keeps "message|title" of each.
class MessageCatcher {
public:
    std::vector<wxString> Messages() const
    {
        std::vector<wxString> texts;
        for (const DialogAnswerer::Seen& seen : m_answerer.GetSeen())
            texts.push_back(seen.message + "|" + seen.title);
        return texts;
    }

private:
    DialogAnswerer m_answerer{[](wxDialog*) { return wxID_OK; }};
};

size_t PartCount(const BoardPlan& plan)
{
    return std::accumulate(plan.begin(), plan.end(), size_t(0),
                           [](size_t n, const Board& b) { return n + b.size(); });
}

class BoardPlannerTest : public PageTest<BoardPlanner> {
protected:
    wxSlider* Slider()
    {
        wxWindow* parent = wxWindow::FindWindowByLabel("Blade thickness", m_page)->GetParent();
        for (wxWindow* child : parent->GetChildren())
            if (auto* slider = dynamic_cast<wxSlider*>(child))
                return slider;
        return nullptr;
    }

    void MoveSlider(int position)
    {
        wxSlider* slider = Slider();
        slider->SetValue(position);
        wxScrollEvent event(wxEVT_SCROLL_THUMBRELEASE, slider->GetId(), position);
        event.SetEventObject(slider);
        slider->ProcessWindowEvent(event);
    }

    const BoardPlan* Shown() { return m_page->GetBoardDraw()->GetBoards(); }
};

TEST_F(BoardPlannerTest, ControlsStartAtTheirDefaults)
{
    EXPECT_EQ(Spin("x", -1)->GetValue(), 1200);
    EXPECT_EQ(Spin("x", +1)->GetValue(), 2400);
    EXPECT_EQ(Spin("x", -1)->GetMax(), 10000);
    EXPECT_EQ(Spin("Blade thickness")->GetValue(), 3);
    EXPECT_EQ(Spin("Blade thickness")->GetMax(), 100);
    EXPECT_EQ(Spin("Price entire board")->GetValue(), 0);
    EXPECT_EQ(Slider()->GetValue(), 1);
    EXPECT_EQ(Slider()->GetMax(), 10);
    // Nothing is computed before the page is first shown.
    EXPECT_TRUE(m_page->GetParts().empty());
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(BoardPlannerTest, DefaultBoardAndBladeGiveTenPlans)
{
    MessageCatcher catcher;
    m_page->UpdateValues();
    EXPECT_TRUE(catcher.Messages().empty());
    // Bottom, top, back, two sides and two baffles.
    const std::vector<RectSize>& parts = m_page->GetParts();
    ASSERT_EQ(parts.size(), 7u);
    for (int a = 0; a < PLAN_COUNT; ++a) {
        SCOPED_TRACE(a);
        EXPECT_FALSE(m_page->GetPlan(a).empty());
        EXPECT_EQ(PartCount(m_page->GetPlan(a)), 7u);
    }
    // Position 1: best short side fit on the list in table order (the list
    // is reversed once the plans are made).
    std::vector<RectSize> tableorder(parts.rbegin(), parts.rend());
    EXPECT_EQ(tableorder.front().width, 796);
    EXPECT_EQ(tableorder.front().height, 560);
    EXPECT_EQ(m_page->GetPlan(0),
              PackBoards(tableorder, 1200, 2400, 3, RectBestShortSideFit));
    EXPECT_EQ(Shown(), &m_page->GetPlan(0));
    EXPECT_TRUE(Slider()->IsEnabled());
}

TEST_F(BoardPlannerTest, SliderShowsTheChosenPlan)
{
    m_page->UpdateValues();
    MoveSlider(7);
    EXPECT_EQ(Shown(), &m_page->GetPlan(6));
    MoveSlider(1);
    EXPECT_EQ(Shown(), &m_page->GetPlan(0));
}

TEST_F(BoardPlannerTest, WideVivariumGivesTheMessageAndAnEmptyBoard)
{
    m_page->UpdateValues();
    MoveSlider(4);
    viv().m_width = 3000;
    MessageCatcher catcher;
    m_page->UpdateValues();
    ASSERT_EQ(catcher.Messages().size(), 1u);
    EXPECT_EQ(catcher.Messages()[0],
              "One or more boards didn't fit\nplease check the sizes|Information");
    EXPECT_FALSE(Slider()->IsEnabled());
    EXPECT_EQ(Slider()->GetValue(), 1);
    EXPECT_EQ(Shown(), nullptr);

    // A board that takes it makes the page usable again.
    Change(Spin("x", -1), 3100);
    EXPECT_EQ(catcher.Messages().size(), 1u);
    EXPECT_TRUE(Slider()->IsEnabled());
    EXPECT_EQ(Shown(), &m_page->GetPlan(0));
}

TEST_F(BoardPlannerTest, BoardWithoutSizeGivesTheMessage)
{
    m_page->UpdateValues();
    MessageCatcher catcher;
    Change(Spin("x", -1), 0);
    Change(Spin("x", +1), 0);
    EXPECT_EQ(catcher.Messages().size(), 2u);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(m_page->GetBoardDraw()->GetBoardSize(), wxSize(0, 0));
}

TEST_F(BoardPlannerTest, TypedBoardSizeCountsWhenTheInputIsLeftOrAMenuOpens)
{
    m_page->UpdateValues();
    MessageCatcher catcher;
    wxSpinCtrl* width = Spin("x", -1);
    wxSpinCtrl* height = Spin("x", +1);
    if (!MoveFocusTo(width))
        GTEST_SKIP() << "no keyboard focus on this display";
    TypeText(width, "1000");
    EXPECT_EQ(m_page->GetBoardDraw()->GetBoardSize(), wxSize(1200, 2400));
    ASSERT_TRUE(MoveFocusTo(height));
    EXPECT_EQ(m_page->GetBoardDraw()->GetBoardSize(), wxSize(1000, 2400));
    TypeText(height, "2000");
    OpenMenuOf(m_page);
    EXPECT_EQ(m_page->GetBoardDraw()->GetBoardSize(), wxSize(1000, 2000));
    EXPECT_TRUE(catcher.Messages().empty());
    EXPECT_EQ(Shown(), &m_page->GetPlan(0));
}

TEST_F(BoardPlannerTest, PriceChangeSwapsTheTwoHalvesOfTheSlider)
{
    m_page->UpdateValues();
    BoardPlans before;
    for (int a = 0; a < PLAN_COUNT; ++a)
        before[a] = m_page->GetPlan(a);
    // The two part orders must give different plans somewhere for the swap
    // to show.
    bool differ = false;
    for (int a = 0; a < 5; ++a)
        differ = differ || before[a] != before[a + 5];
    ASSERT_TRUE(differ);

    Change(Spin("Price entire board"), 25);
    for (int a = 0; a < PLAN_COUNT; ++a)
        EXPECT_EQ(m_page->GetPlan(a), before[(a + 5) % PLAN_COUNT]) << a;
    EXPECT_EQ(Shown(), &m_page->GetPlan(0));

    Change(Spin("Price entire board"), 30);
    for (int a = 0; a < PLAN_COUNT; ++a)
        EXPECT_EQ(m_page->GetPlan(a), before[a]) << a;
}

TEST_F(BoardPlannerTest, EveryTypeGetsAPlanOfAllItsBoards)
{
    struct Case {
        const char* name;
        type_t type;
        size_t parts;
    };
    const Case cases[] = {
        {"rectangular", NORMAL, 7},
        {"slanting", SLANT, 7},
        {"corner", CORNER, 8},
        {"aquarium", AQUARIUM, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        viv().m_type = c.type;
        viv().m_slant = c.type == SLANT ? 100 : 0;
        viv().m_surface = c.type == AQUARIUM ? GLASS : OSB;
        MessageCatcher catcher;
        m_page->UpdateValues();
        EXPECT_TRUE(catcher.Messages().empty());
        ASSERT_EQ(m_page->GetParts().size(), c.parts);
        for (int a = 0; a < PLAN_COUNT; ++a)
            EXPECT_EQ(PartCount(m_page->GetPlan(a)), c.parts);
    }
}

TEST_F(BoardPlannerTest, NoPanelsGiveEmptyPlansWithoutMessageOrPrice)
{
    viv().m_width = 0;
    viv().m_height = 0;
    viv().m_depth = 0;
    Change(Spin("Price entire board"), 25);
    MessageCatcher catcher;
    m_page->UpdateValues();
    EXPECT_TRUE(catcher.Messages().empty());
    EXPECT_TRUE(m_page->GetParts().empty());
    for (int a = 0; a < PLAN_COUNT; ++a)
        EXPECT_TRUE(m_page->GetPlan(a).empty());
    ASSERT_NE(Shown(), nullptr);
    EXPECT_TRUE(Shown()->empty());
    EXPECT_TRUE(m_page->GetBoardDraw()->GetPriceLine(static_cast<int>(Shown()->size())).empty());
}

TEST_F(BoardPlannerTest, DoubleClickTogglesFullScreen)
{
    wxTheApp->SetTopWindow(m_frame);
    BoardDraw* draw = m_page->GetBoardDraw();
    auto doubleclick = [&] {
        wxMouseEvent click(wxEVT_LEFT_DCLICK);
        click.SetEventObject(draw);
        draw->ProcessWindowEvent(click);
    };
    doubleclick();
    EXPECT_TRUE(m_frame->IsFullScreen());
    doubleclick();
    EXPECT_FALSE(m_frame->IsFullScreen());
}

TEST_F(BoardPlannerTest, ExportedPlanOpensAsAnImage)
{
    m_page->UpdateValues();
    Change(Spin("Price entire board"), 25);
    const wxSize size = m_page->GetBoardDraw()->GetClientSize();
    ASSERT_GT(size.x, 100);
    struct Case {
        const char* ext;
        wxBitmapType type;
    };
    for (const Case& c : {Case{"png", wxBITMAP_TYPE_PNG}, Case{"jpg", wxBITMAP_TYPE_JPEG},
                          Case{"bmp", wxBITMAP_TYPE_BMP}}) {
        SCOPED_TRACE(c.ext);
        const wxString name = wxFileName::CreateTempFileName("kvistborg-plan") + "." + c.ext;
        m_page->SaveCanvasAsImage(name, c.type);
        wxImage img;
        ASSERT_TRUE(img.LoadFile(name, wxBITMAP_TYPE_ANY));
        EXPECT_EQ(img.GetSize(), size);
        // The white background and the black board outline are both there.
        EXPECT_GT(img.GetRed(size.x - 3, 3), 200);
        EXPECT_LT(img.GetRed(10, size.y / 3), 60);
        wxString keep;
        if (c.type == wxBITMAP_TYPE_PNG && wxGetEnv("KVISTBORG_TEST_PICTURES", &keep))
            img.SaveFile(keep + "/plan-export.png", wxBITMAP_TYPE_PNG);
        wxRemoveFile(name);
        wxRemoveFile(name.BeforeLast('.'));
    }
}

}  // namespace
