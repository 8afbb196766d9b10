// The cutting plan page: its part lists, the ranked plans, the slider, the
// glass plan, the settings it keeps, the message about a part that does not
// fit, and the image export.
#include "gui/pages/boards/BoardDraw.h"
#include "gui/pages/boards/BoardPlanner.h"
#include "core/lists/Lists.h"
#include "gui/pages/boards/PageGuiTestSupport.h"
#include "support/Typing.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/slider.h>

#include <algorithm>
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

size_t PartCount(const CuttingPlan& plan)
{
    return std::accumulate(plan.boards.begin(), plan.boards.end(), size_t(0),
                           [](size_t n, const PlanBoard& b) { return n + b.parts.size(); });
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

    // Each of `expected` is a line of the page's list.
    void ExpectListed(const std::vector<const char*>& expected)
    {
        const std::vector<wxString> lines = m_page->GetListLines();
        wxString all;
        for (const wxString& line : lines)
            all << line << "\n";
        for (const char* line : expected)
            EXPECT_NE(std::find(lines.begin(), lines.end(), wxString::FromUTF8(line)), lines.end()) << line << "\n"
                                                                                                   << all;
    }

    template <class Control>
    Control* Find(const wxString& label)
    {
        return wxDynamicCast(wxWindow::FindWindowByLabel(label, m_page), Control);
    }

    void Click(wxCheckBox* box, bool value)
    {
        ASSERT_NE(box, nullptr);
        box->SetValue(value);
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(value);
        box->ProcessWindowEvent(event);
    }

    void Click(wxRadioButton* button)
    {
        ASSERT_NE(button, nullptr);
        button->SetValue(true);
        wxCommandEvent event(wxEVT_RADIOBUTTON, button->GetId());
        event.SetEventObject(button);
        event.SetInt(1);
        button->ProcessWindowEvent(event);
    }

    const CuttingPlan* Shown() { return m_page->GetBoardDraw()->GetPlan(); }
    const PlanResult& Boards() { return m_page->GetResult(false); }
};

TEST_F(BoardPlannerTest, ControlsStartAtTheirDefaults)
{
    EXPECT_EQ(Spin("x", -1)->GetValue(), 1200);
    EXPECT_EQ(Spin("x", +1)->GetValue(), 2400);
    EXPECT_EQ(Spin("x", -1)->GetMax(), 10000);
    EXPECT_EQ(Spin("Blade thickness")->GetValue(), 3);
    EXPECT_EQ(Spin("Blade thickness")->GetMax(), 100);
    EXPECT_EQ(Spin("Price of a whole board")->GetValue(), 0);
    ASSERT_NE(Find<wxCheckBox>("Edge-to-edge cuts"), nullptr);
    EXPECT_TRUE(Find<wxCheckBox>("Edge-to-edge cuts")->GetValue());
    EXPECT_EQ(Slider()->GetValue(), 1);
    // Nothing is computed before the page is first shown.
    EXPECT_TRUE(m_page->GetParts().boards.empty());
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(BoardPlannerTest, BestPlanFirstAndTheSliderAndDrawingAgree)
{
    MessageCatcher catcher;
    m_page->UpdateValues();
    EXPECT_TRUE(catcher.Messages().empty());
    // Bottom, top, back, two sides and two baffles.
    ASSERT_EQ(m_page->GetParts().boards.size(), 7u);
    const std::vector<CuttingPlan>& plans = Boards().plans;
    ASSERT_FALSE(plans.empty());
    EXPECT_EQ(Slider()->GetMax(), std::max<int>(2, plans.size()));
    for (const CuttingPlan& plan : plans) {
        EXPECT_EQ(PartCount(plan), 7u);
        EXPECT_LE(plans[0].boards.size(), plan.boards.size());
    }
    EXPECT_EQ(Shown(), &plans[0]);
    if (plans.size() > 1) {
        MoveSlider(2);
        EXPECT_EQ(Shown(), &Boards().plans[1]);
        EXPECT_EQ(m_page->GetChosenPlan(), 1);
    }
    // A recalculation starts again at the best plan, on the slider too.
    Change(Spin("Blade thickness"), 4);
    EXPECT_EQ(Slider()->GetValue(), 1);
    EXPECT_EQ(Shown(), &Boards().plans[0]);
}

TEST_F(BoardPlannerTest, UnchangedConstructionKeepsTheChosenPlan)
{
    Edit([](VivData& v) { v.m_width = 1100; });  // plans of more than one board: alternatives differ
    m_page->UpdateValues();
    ASSERT_GT(Boards().plans.size(), 1u);
    MoveSlider(2);
    m_page->UpdateValues();
    EXPECT_EQ(Slider()->GetValue(), 2);
    EXPECT_EQ(Shown(), &Boards().plans[1]);
    // A changed construction is planned anew.
    Edit([](VivData& v) { v.m_depth = 500; });
    m_page->UpdateValues();
    EXPECT_EQ(Slider()->GetValue(), 1);
    EXPECT_EQ(Shown(), &Boards().plans[0]);
}

TEST_F(BoardPlannerTest, WideVivariumGivesOneMessageNamingThePanel)
{
    m_page->UpdateValues();
    MessageCatcher catcher;
    Edit([](VivData& v) { v.m_width = 3000; });
    m_page->UpdateValues();
    ASSERT_EQ(catcher.Messages().size(), 1u);
    EXPECT_TRUE(catcher.Messages()[0].StartsWith("One or more parts did not fit on a board.\nPlease check the sizes.\nBottom 3000 x 560"));
    EXPECT_TRUE(catcher.Messages()[0].EndsWith("|Information"));
    EXPECT_FALSE(Slider()->IsEnabled());
    EXPECT_EQ(Slider()->GetValue(), 1);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_FALSE(m_page->SanityCheck());
    // Shown again unchanged: not told again.
    m_page->UpdateValues();
    EXPECT_EQ(catcher.Messages().size(), 1u);

    // A board that takes it makes the page usable again.
    Change(Spin("x", -1), 3100);
    Change(Spin("x", +1), 3100);
    EXPECT_EQ(catcher.Messages().size(), 1u);
    EXPECT_TRUE(m_page->SanityCheck());
    EXPECT_EQ(Shown(), &Boards().plans[0]);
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
    EXPECT_EQ(Shown(), &Boards().plans[0]);
}

TEST_F(BoardPlannerTest, EdgeToEdgeModeGivesOnlyBoardsCutEdgeToEdge)
{
    m_page->UpdateValues();
    for (const CuttingPlan& plan : Boards().plans)
        for (const PlanBoard& board : plan.boards)
            EXPECT_TRUE(board.edgeToEdge);
    const size_t fewest = Boards().plans[0].boards.size();
    Click(Find<wxCheckBox>("Edge-to-edge cuts"), false);
    EXPECT_FALSE(viv().m_edgetoedge);
    EXPECT_FALSE(m_page->GetBoardSettings().edgeToEdge);
    // Free layouts never need more boards than edge-to-edge ones.
    EXPECT_LE(Boards().plans[0].boards.size(), fewest);
}

TEST_F(BoardPlannerTest, SettingsAreKeptInTheModelAndReadBackFromIt)
{
    m_page->UpdateValues();
    Change(Spin("x", -1), 1250);
    Change(Spin("Blade thickness"), 4);
    Change(Spin("Price of a whole board"), 30);
    Change(Spin("Batten length"), 3000);
    EXPECT_EQ(viv().m_boardwidth, 1250);
    EXPECT_EQ(viv().m_blade, 4);
    EXPECT_EQ(viv().m_boardprice, 30);
    EXPECT_EQ(viv().m_battenlength, 3000);
    EXPECT_EQ(GetListSettings(viv()).battenLength, 3000) << "the documents' lumber list";
    // Another construction's settings come in with it.
    editor().Apply(kvistborg::Change::Open(
        [&] {
            VivData other = viv();
            other.m_boardwidth = 1000;
            other.m_boardheight = 2000;
            other.m_glasswidth = 2000;
            other.m_battenlength = 1800;
            return other;
        }(),
        "Other"));
    m_page->UpdateValues();
    EXPECT_EQ(Spin("Batten length")->GetValue(), 1800);
    EXPECT_EQ(Spin("x", -1)->GetValue(), 1000);
    EXPECT_EQ(m_page->GetBoardSettings().height, 2000);
    EXPECT_EQ(m_page->GetGlassSettings().width, 2000);
    EXPECT_EQ(m_page->GetBoardDraw()->GetBoardSize(), wxSize(1000, 2000));
}

TEST_F(BoardPlannerTest, GlassPlanWithItsOrderList)
{
    Edit([](VivData& v) {
        v.m_glass_price = 100;
        v.m_front_glass = 4;
    });
    m_page->UpdateValues();
    Click(Find<wxRadioButton>("Glass"));
    EXPECT_TRUE(m_page->ShowsGlass());
    const PlanResult& glass = m_page->GetResult(true);
    ASSERT_FALSE(glass.plans.empty());
    EXPECT_EQ(Shown(), &glass.plans[0]);
    EXPECT_EQ(m_page->GetBoardDraw()->GetBoardSize(), wxSize(2550, 1605));
    // The two front panes are one line of the order, priced by their area.
    const PlanPart& pane = m_page->GetParts().glass.at(0);
    const double area = 2.0 * pane.width * pane.height / 1e6;
    // The thickness, the longer side first, and the price in the currency
    // chosen.
    const wxString line = wxString::Format(wxString::FromUTF8("Front, 4 mm: %d x %d mm, 2 pcs, %.2f m², %.2f \u20AC"),
                                           std::max(pane.width, pane.height), std::min(pane.width, pane.height),
                                           area, area * 100);
    const std::vector<wxString> lines = m_page->GetListLines();
    EXPECT_NE(std::find_if(lines.begin(), lines.end(), [&](const wxString& l) { return l.StartsWith(line); }),
              lines.end());
    // All of it 4 mm glass: a total for that thickness, and the sheets say it.
    const wxString total = wxString::Format(wxString::FromUTF8("4 mm glass: 2 pcs, %.2f m², %.2f \u20AC"), area, area * 100);
    EXPECT_NE(std::find(lines.begin(), lines.end(), total), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Sheet 1, 4 mm glass"), lines.end());
    Click(Find<wxRadioButton>("Boards"));
    EXPECT_EQ(Shown(), &Boards().plans[0]);
}

TEST_F(BoardPlannerTest, GlassBoardsLeaveTheBoardPlanEmptyAndSaySo)
{
    MessageCatcher catcher;
    Edit([](VivData& v) { v.m_surface = GLASS; });
    m_page->UpdateValues();
    EXPECT_TRUE(catcher.Messages().empty());
    EXPECT_TRUE(m_page->GetParts().boards.empty());
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(m_page->GetBoardDraw()->GetPicture().note, "All panels are glass: see the glass plan");
    // Bottom, top, back, sides, baffles and the two front panes.
    EXPECT_EQ(m_page->GetParts().glass.size(), 9u);
}

TEST_F(BoardPlannerTest, CutListLinesFollowTheShownPlan)
{
    m_page->UpdateValues();
    const CuttingPlan& plan = Boards().plans[0];
    const std::vector<wxString> lines = m_page->GetListLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], wxString::Format("Plan 1 of %d, boards: %d", int(Boards().plans.size()),
                                         int(plan.boards.size())));
    EXPECT_EQ(lines[2], "Fewest possible (proven)");
    // A line per cut: the piece it takes off, then the fence setting.
    size_t cutLines = 0;
    for (const wxString& l : lines)
        if ((l.Contains(" rip a ") || l.Contains(" cross-cut ")) && l.Contains(", fence at "))
            ++cutLines;
    EXPECT_EQ(cutLines, size_t(plan.cutCount));
    EXPECT_EQ(m_page->GetBoardDraw()->GetPicture().list, lines);
}

// The starting corner fits one board (proven by the area); later plans that
// use two boards must not be labelled the fewest possible.
TEST_F(BoardPlannerTest, ProvenLabelBelongsToThePlanShown)
{
    Edit([](VivData& v) { v.m_type = CORNER; });
    m_page->UpdateValues();
    const std::vector<CuttingPlan>& plans = Boards().plans;
    ASSERT_FALSE(plans.empty());
    ASSERT_EQ(plans[0].boards.size(), 1u);
    ASSERT_TRUE(Boards().provenMinimal);
    auto more = std::find_if(plans.begin(), plans.end(), [](const CuttingPlan& p) { return p.boards.size() > 1; });
    ASSERT_NE(more, plans.end()) << "no plan with two boards to look at";
    const int index = static_cast<int>(more - plans.begin());
    MoveSlider(index + 1);
    ASSERT_EQ(m_page->GetChosenPlan(), index);
    EXPECT_EQ(m_page->GetListLines()[2], "More than the fewest found (1)");
    MoveSlider(1);
    EXPECT_EQ(m_page->GetListLines()[2], "Fewest possible (proven)");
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageCatcher catcher;
        Edit([&](VivData& v) {
            v.m_type = c.type;
            v.m_slant = c.type == SLANT ? 100 : 0;
        });
        m_page->UpdateValues();
        EXPECT_TRUE(catcher.Messages().empty());
        ASSERT_EQ(m_page->GetParts().boards.size(), c.parts);
        for (const CuttingPlan& plan : Boards().plans)
            EXPECT_EQ(PartCount(plan), c.parts);
    }
}

// A vivarium of no size: the rules keep the program from making one; the
// page still copes with it.
class EmptyBoardPlannerTest : public BoardPlannerTest {
protected:
    void Prepare(VivData& v) override { v.m_width = v.m_height = v.m_depth = 0; }
};

TEST_F(EmptyBoardPlannerTest, NoPanelsGiveNoPlanWithoutMessageOrPrice)
{
    Change(Spin("Price of a whole board"), 25);
    MessageCatcher catcher;
    m_page->UpdateValues();
    EXPECT_TRUE(catcher.Messages().empty());
    EXPECT_TRUE(m_page->GetParts().boards.empty());
    EXPECT_TRUE(Boards().plans.empty());
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(m_page->GetBoardDraw()->GetPriceLine(0).empty());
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
    Change(Spin("Price of a whole board"), 25);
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
        int darkest = 255;
        for (int x = 4; x < 16; ++x)
            darkest = std::min<int>(darkest, img.GetRed(x, size.y / 3));
        EXPECT_LT(darkest, 60) << "the board's left edge";
        wxString keep;
        if (c.type == wxBITMAP_TYPE_PNG && wxGetEnv("KVISTBORG_TEST_PICTURES", &keep))
            img.SaveFile(keep + "/plan-export.png", wxBITMAP_TYPE_PNG);
        wxRemoveFile(name);
        wxRemoveFile(name.BeforeLast('.'));
    }
}

// The cut list beside the plan is long ("cross-cut 458 mm (1200 × 458),
// fence at 458 mm from the …"): in a narrow window its lines go on below
// instead of running out of the window, so nothing is lost at the right
// edge.
TEST_F(BoardPlannerTest, CutListLinesWrapInsideTheWindow)
{
    m_page->UpdateValues();
    ASSERT_NE(Shown(), nullptr);
    for (const wxSize size : {wxSize(900, 700), wxSize(1200, 900)}) {
        SCOPED_TRACE(size.x);
        const int listWidth = m_page->GetBoardDraw()->GetListWidth(size.x);
        ASSERT_GT(listWidth, 100);
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.x, size.y);
        cairo_t* cr = cairo_create(surface);
        m_page->GetBoardDraw()->PrintBoardsToCairo(cr, size, nullptr);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        // Dark pixels (the text) in a band of columns of the list.
        auto inked = [&](int from, int to) {
            int n = 0;
            for (int y = 0; y < size.y; ++y)
                for (int x = from; x < to; ++x)
                    n += data[y * stride + 4 * x + 1] < 100;
            return n;
        };
        EXPECT_GT(inked(size.x - listWidth, size.x - listWidth / 2), 200) << "the list is drawn";
        EXPECT_EQ(inked(size.x - 4, size.x), 0) << "no text reaches the window's edge";
        cairo_surface_destroy(surface);
    }
}

}  // namespace

// The starting vivarium with a slanting front of 100: its sides are
// 560 - 11 = 549 deep and 480 - 2 x 11 = 458 high, and their front edge goes
// back 458 x 100 / 480 = 95.42 over that height, so the angle at the bottom
// front is 90 - atan(100 / 480) = 90 - 11.77 = 78.2°, at the top front
// 101.8°; the edges are 549, sqrt(458² + 95.42²) = 467.8, 549 - 95.42 =
// 453.6 and 458. The baffles lean with the front by atan(100 / 480) =
// 11.77°, 11.8°. The page lists them under the cuts.
TEST_F(BoardPlannerTest, ASlantingSideIsListedWithItsAnglesAndEdges)
{
    // The slant is only kept once the vivarium is a slanting one.
    Edit([](VivData& v) { v.m_type = SLANT; });
    Edit([](VivData& v) { v.m_slant = 100; });
    ASSERT_EQ(100, m_page->GetModel()->m_slant);
    m_page->UpdateValues();
    ExpectListed({"Left side: angles 90°, 78.2°, 101.8°, 90°; edges 549, 467.8, 453.6, 458 mm",
                  "Upper baffle: leans 11.8° from upright", "Lower baffle: leans 11.8° from upright"});
}

// The starting size as a corner vivarium (796 wide, side baffles 100,
// 11 mm): the front baffles run the diagonal, ceil(696 x sqrt(2)) = 985
// long on the outer face, their ends bevelled 45° to meet the side
// baffles' square ends, so the inner face is 985 - 2 x 11 = 963.
TEST_F(BoardPlannerTest, ACornersFrontBafflesAreListedWithTheirBevelledEnds)
{
    Edit([](VivData& v) { v.m_type = CORNER; });
    ASSERT_EQ(796, m_page->GetModel()->m_width);
    ASSERT_EQ(100, m_page->GetModel()->m_side_baffle);
    ASSERT_EQ(11, m_page->GetModel()->m_thickness);
    m_page->UpdateValues();
    ExpectListed({"Upper baffle: ends bevelled 45° through the thickness; outer face 985, inner face 963 mm",
                  "Lower baffle: ends bevelled 45° through the thickness; outer face 985, inner face 963 mm"});
}

// The box that lets grained parts turn: disabled for a board without grain,
// enabled and off for pine; ticking it is one step of the editor's history
// that frees the parts to turn, and undoing it takes the freedom back.
TEST_F(BoardPlannerTest, TurningAcrossTheGrainIsAStepOfTheEditorOnlyForGrainedWood)
{
    Edit([](VivData& m) { m.m_surface = OSB; });
    m_page->UpdateValues();
    wxCheckBox* box = Find<wxCheckBox>("Allow turning parts across the grain");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->IsEnabled());
    EXPECT_FALSE(box->GetValue());
    EXPECT_FALSE(m_page->GetBoardDraw()->GetPicture().grain);

    Edit([](VivData& m) { m.m_surface = LIGHT_WOOD; });
    m_page->UpdateValues();
    EXPECT_TRUE(box->IsEnabled());
    EXPECT_FALSE(box->GetValue());
    EXPECT_TRUE(m_page->GetBoardDraw()->GetPicture().grain);
    ASSERT_FALSE(m_page->GetParts().boards.empty());
    for (const PlanPart& part : m_page->GetParts().boards)
        EXPECT_FALSE(part.mayTurn);

    Click(box, true);
    EXPECT_TRUE(viv().m_turngrain);
    EXPECT_NE(editor().UndoName().Find("Allow turning parts across the grain"), wxNOT_FOUND);
    for (const PlanPart& part : m_page->GetParts().boards)
        EXPECT_TRUE(part.mayTurn);
    for (const CuttingPlan& plan : Boards().plans)
        EXPECT_EQ(PartCount(plan), m_page->GetParts().boards.size());

    editor().Apply(kvistborg::Change::Undo());
    m_page->UpdateValues();
    EXPECT_FALSE(viv().m_turngrain);
    EXPECT_FALSE(box->GetValue());
    for (const PlanPart& part : m_page->GetParts().boards)
        EXPECT_FALSE(part.mayTurn);
}
