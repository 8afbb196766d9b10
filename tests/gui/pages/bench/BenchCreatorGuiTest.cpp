// The bench page: the rack it writes into the model, "Get values", the
// inputs' effect on the cost, and the bench view with and without a top
// board.
#include "gui/pages/bench/BenchCreator.h"
#include "gui/pages/boards/PageGuiTestSupport.h"
#include "core/model/Rack.h"
#include "core/safety/Safety.h"
#include "support/Typing.h"
#include "gui/view3d/BenchDisplay.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>

namespace {

class BenchCreatorTest : public PageTest<BenchCreator> {
protected:
    const Rack& rack() { return *viv().GetRack(); }

    void ClickGetValues()
    {
        wxButton* button = wxDynamicCast(wxWindow::FindWindowByLabel("Get values", m_page), wxButton);
        ASSERT_NE(button, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }

};

TEST_F(BenchCreatorTest, RackJustAfterStart)
{
    EXPECT_EQ(rack().m_depth, 560);
    EXPECT_EQ(rack().m_height, 600);
    EXPECT_EQ(rack().m_width, 796);
    EXPECT_EQ(rack().m_trussw, 45);
    EXPECT_EQ(rack().m_trussh, 45);
    EXPECT_EQ(rack().m_boardthickness, 0);
    EXPECT_EQ(rack().m_boardprice, 0);
    EXPECT_EQ(rack().m_trussprice, 0);
    EXPECT_EQ(rack().GetLegHeight(), 510);
    EXPECT_EQ(rack().GetDepthStrut(), 470);
    EXPECT_EQ(rack().GetStrutCount() + 4, 5);
    EXPECT_EQ(rack().GetLengthStrut(), 796);
    EXPECT_EQ(rack().GetTotalCost(), 0);
    // The inputs show the rack.
    EXPECT_EQ(Spin("Depth")->GetValue(), 560);
    EXPECT_EQ(Spin("Width")->GetValue(), 796);
    EXPECT_EQ(Spin("Height")->GetValue(), 600);
}

TEST_F(BenchCreatorTest, GetValuesTakesTheFootprint)
{
    struct Case {
        const char* name;
        type_t type;
        int depth;
    };
    for (const Case& c : {Case{"corner", CORNER, 900}, Case{"rectangular", NORMAL, 640}}) {
        SCOPED_TRACE(c.name);
        Edit([&](VivData& v) {
            v.m_type = c.type;
            v.m_width = 900.7;
            v.m_depth = 640;
        });
        ClickGetValues();
        EXPECT_EQ(rack().m_depth, c.depth);
        EXPECT_EQ(rack().m_width, 900);
        EXPECT_EQ(Spin("Depth")->GetValue(), c.depth);
    }
}

TEST_F(BenchCreatorTest, TrussPriceTenCosts8594)
{
    Change("Truss price / metre", 10);
    EXPECT_EQ(rack().m_trussprice, 10);
    EXPECT_NEAR(rack().GetTotalCost(), 85.94, 1e-9);
}

TEST_F(BenchCreatorTest, EveryInputWritesItsRackField)
{
    struct Case {
        const char* label;
        double Rack::*field;
        int value;
    };
    // Values that keep every leg and strut a length (a bench that can be built).
    const Case cases[] = {
        {"Height", &Rack::m_height, 711},
        {"Depth", &Rack::m_depth, 512},
        {"Width", &Rack::m_width, 913},
        {"Truss width", &Rack::m_trussw, 34},
        {"Truss thickness", &Rack::m_trussh, 35},
        {"Board thickness", &Rack::m_boardthickness, 16},
        {"Board price / m\u00B2", &Rack::m_boardprice, 17},
        {"Truss price / metre", &Rack::m_trussprice, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Change(wxString::FromUTF8(c.label), c.value);
        EXPECT_EQ(rack().*c.field, c.value);
        EXPECT_TRUE(m_page->GetReason().empty()) << m_page->GetReason();
    }
}

TEST_F(BenchCreatorTest, LoadedRackShowsInTheInputs)
{
    Edit([](VivData& v) {
        v.GetRack()->m_height = 750;
        v.GetRack()->m_trussprice = 12.9;
    });
    EXPECT_EQ(Spin("Height")->GetValue(), 750);
    EXPECT_EQ(Spin("Truss price / metre")->GetValue(), 12);
}

TEST_F(BenchCreatorTest, TypedInputCountsWhenLeftOrWhenAMenuOpens)
{
    if (!MoveFocusTo(Spin("Height")))
        GTEST_SKIP() << "no keyboard focus on this display";
    TypeText(Spin("Height"), "750");
    EXPECT_EQ(rack().m_height, 600);
    ASSERT_TRUE(MoveFocusTo(Spin("Truss price / metre")));
    EXPECT_EQ(rack().m_height, 750);
    TypeText(Spin("Truss price / metre"), "12");
    OpenMenuOf(m_page);
    EXPECT_EQ(rack().m_trussprice, 12);
}

TEST_F(BenchCreatorTest, ClipboardTextIsTheBenchReport)
{
    Change("Truss price / metre", 10);
    const wxString expected = wxString::FromUTF8(
        "Trusses (45 x 45):\n"
        "Lengthwise (4):        796 mm\n"
        "Depthwise (5):         470 mm\n"
        "Vertical (6):          510 mm\n"
        "Total cost:            85.94 \u20AC\n");
    const wxString text = m_page->GetImageView()->CopyMeasurements();
    EXPECT_TRUE(text.StartsWith(expected)) << text;
    // Then the checks under the vivarium's weight; the bench has no top
    // board, which under a vivarium without water is a note, and last the
    // governing check.
    EXPECT_TRUE(text.Contains("\nLoad:                 ")) << text;
    EXPECT_TRUE(text.Contains("\nTop board sags:       no top board: the vivarium stands on the struts\n")) << text;
    EXPECT_TRUE(text.Contains("\nBench:                OK (Struts: ")) << text;
    EXPECT_FALSE(text.Contains("WARNING")) << text;
    EXPECT_EQ(m_page->GetImageView()->GetLegend(), wxString());

    // A bench of 2000 mm gets three struts along its length.
    Change("Width", 2000);
    EXPECT_NE(m_page->GetImageView()->CopyMeasurements().Find("Depthwise (7):"), wxNOT_FOUND);
}

TEST_F(BenchCreatorTest, ImpossibleBenchIsRefusedWithItsReason)
{
    struct Case {
        const char* name;
        const char* label;
        int value;
        const char* reasonHas;  // empty: taken
    };
    // Height 600, depth 560, trusses 45 x 45, no board: legs need more than
    // 90 mm of height, depthwise struts more than 90 mm of depth.
    const Case cases[] = {
        {"height 50", "Height", 50, "\"50\": The legs would have no length: the height must be more than 90 mm"},
        {"height 90", "Height", 90, "more than 90 mm"},
        {"depth 80", "Depth", 80, "\"80\": The depthwise struts would have no length"},
        {"no truss width", "Truss width", 0, "need a width and a thickness"},
        {"no length", "Width", 0, "needs a length"},
        {"height 91", "Height", 91, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Rack before = rack();
        Change(c.label, c.value);
        if (*c.reasonHas) {
            EXPECT_TRUE(m_page->GetReason().Contains(c.reasonHas)) << m_page->GetReason();
            // Nothing changed behind the refusal: the rack and the inputs as before.
            EXPECT_EQ(rack().m_height, before.m_height);
            EXPECT_EQ(rack().m_depth, before.m_depth);
            EXPECT_EQ(rack().m_trussw, before.m_trussw);
            EXPECT_EQ(rack().m_width, before.m_width);
            EXPECT_TRUE(rack().IsBuildable());
        } else {
            EXPECT_TRUE(m_page->GetReason().empty()) << m_page->GetReason();
            EXPECT_EQ(rack().m_height, c.value);
        }
    }
}

TEST_F(BenchCreatorTest, RefusedInputShowsTheRacksValue)
{
    Change("Height", 50);
    EXPECT_EQ(Spin("Height")->GetValue(), 600);
    Change("Depth", 10);
    EXPECT_EQ(Spin("Depth")->GetValue(), 560);
}

TEST_F(BenchCreatorTest, GetValuesOfATooShallowVivariumIsRefused)
{
    // Struts 60 thick: a vivarium 100 deep leaves less than two of them.
    Edit([](VivData& v) {
        v.GetRack()->m_trussh = 60;
        v.m_depth = 100;
    });
    ASSERT_EQ(rack().m_trussh, 60);
    ClickGetValues();
    EXPECT_EQ(rack().m_depth, 560);
    EXPECT_TRUE(m_page->GetReason().StartsWith("Get values: The depthwise struts")) << m_page->GetReason();
}

TEST_F(BenchCreatorTest, VerdictFollowsTheBench)
{
    // No top board at the start: the vivarium (no water) stands on the
    // struts, which hold it; the verdict names the governing check.
    EXPECT_TRUE(m_page->GetVerdict().StartsWith("Bench: OK (Struts: ")) << m_page->GetVerdict();
    Change("Board thickness", 20);
    EXPECT_TRUE(m_page->GetVerdict().StartsWith("Bench: OK (")) << m_page->GetVerdict();
    // A bench shorter than the vivarium's 796 mm.
    Change("Width", 700);
    EXPECT_TRUE(m_page->GetVerdict().StartsWith("Bench: WARNING: Top size: the vivarium overhangs by 96 mm"))
        << m_page->GetVerdict();
    // Struts of 2 x 2 mm sag metres and break under it: an error, not a
    // warning (the sag, far the worst, governs).
    Change("Width", 796);
    Change("Truss width", 2);
    Change("Truss thickness", 2);
    EXPECT_TRUE(m_page->GetVerdict().StartsWith("Bench: ERROR: Struts sag: ")) << m_page->GetVerdict();
    EXPECT_TRUE(m_page->GetVerdict().EndsWith("% of the limit: fails")) << m_page->GetVerdict();
}

TEST_F(BenchCreatorTest, StrengthClassIsWrittenAndWeakensTheStruts)
{
    wxChoice* choice = m_page->GetStrengthClass();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetStringSelection(), "C24");
    EXPECT_EQ(viv().m_strength_class, kvistborg::StrengthClass::C24);
    const double c24 = safety::CheckBench(&viv()).Find("strut_bending").utilisation;
    choice->SetSelection(1);
    wxCommandEvent pick(wxEVT_CHOICE, choice->GetId());
    pick.SetEventObject(choice);
    pick.SetInt(1);
    choice->ProcessWindowEvent(pick);
    EXPECT_EQ(viv().m_strength_class, kvistborg::StrengthClass::C16);
    // Through the editor: one step of the history, named for the Edit menu.
    EXPECT_EQ(editor().UndoName(), wxString::FromUTF8("Strength class of the timber C24 \u2192 C16"));
    // f_m,k 16 instead of 24: 1.5 times the utilisation.
    EXPECT_NEAR(safety::CheckBench(&viv()).Find("strut_bending").utilisation, 1.5 * c24, 1e-12);
    // A construction opened with C24 shows C24 again.
    Edit([](VivData& v) { v.m_strength_class = kvistborg::StrengthClass::C24; });
    EXPECT_EQ(choice->GetStringSelection(), "C24");
}

// The bench view with white background, without result text.
class BenchViewTest : public BenchCreatorTest {
protected:
    wxImage Grab()
    {
        BenchDisplay* view = m_page->GetImageView();
        EXPECT_TRUE(RunUntil(
            [&] { return view->IsShownOnScreen() && view->GetClientSize().x > 100; }));
        return view->GrabImage();
    }
};

bool IsBackground(const wxImage& img, int x, int y)
{
    return img.GetRed(x, y) > 245 && img.GetGreen(x, y) > 245 && img.GetBlue(x, y) > 245;
}

int Drawn(const wxImage& img, const wxRect& area)
{
    int n = 0;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
            n += !IsBackground(img, x, y);
    return n;
}

void KeepPicture(const wxImage& img, const char* name)
{
    wxString dir;
    if (wxGetEnv("KVISTBORG_TEST_PICTURES", &dir))
        img.SaveFile(dir + "/" + name + ".png", wxBITMAP_TYPE_PNG);
}

TEST_F(BenchViewTest, FrameWithAndWithoutTopBoard)
{
    const wxImage frame = Grab();
    ASSERT_TRUE(frame.IsOk());
    KeepPicture(frame, "bench-frame");
    const wxRect all(wxPoint(0, 0), frame.GetSize());
    // The frame stands in the middle of the view, the corners stay empty.
    EXPECT_GT(Drawn(frame, all), frame.GetWidth() * frame.GetHeight() / 50);
    EXPECT_TRUE(IsBackground(frame, 2, 2));
    EXPECT_TRUE(IsBackground(frame, frame.GetWidth() - 3, frame.GetHeight() - 3));

    Change("Board thickness", 20);
    const wxImage board = Grab();
    ASSERT_TRUE(board.IsOk());
    KeepPicture(board, "bench-board");
    // The board covers the open top: clearly more is drawn.
    EXPECT_GT(Drawn(board, all), Drawn(frame, all) * 11 / 10);
    EXPECT_EQ(board.GetSize(), frame.GetSize());

    Change("Board thickness", 0);
    const wxImage again = Grab();
    EXPECT_EQ(Drawn(again, all), Drawn(frame, all));
}

}  // namespace
