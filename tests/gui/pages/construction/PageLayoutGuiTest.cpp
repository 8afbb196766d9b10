// The main window at the screens it is made for (1280 x 1024 and the
// 1366 x 768 laptop) and at 800 x 600: the default window fits the screen,
// the 3D view takes at least half of its width, the figures stand beside
// the model and never over it, and after Fit every kind of vivarium and the
// bench are wholly in sight.
#include "core/model/VivData.h"
#include "core/store/DataBase.h"
#include "core/text/Translate.h"
#include "gui/pages/bench/BenchCreator.h"
#include "gui/pages/construction/ConstructionPanel.h"
#include "gui/pages/construction/Constructor.h"
#include "gui/shell/Habiwright.h"
#include "gui/view3d/BenchDisplay.h"
#include "gui/view3d/VivDisplay.h"
#include "gui/widgets/WxTypes.h"
#include "support/EditModel.h"
#include "support/GuiTestSupport.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <wx/notebook.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace {

struct Screen {
    const char* name;
    wxRect area;  // the display's client area
};

// Without a panel: the client area is the whole screen.
const Screen kScreens[] = {{"1280x1024", wxRect(0, 0, 1280, 1024)}, {"1366x768", wxRect(0, 0, 1366, 768)}};

bool Near(const wxColour& a, const wxColour& b, int tolerance = 3)
{
    return std::abs(a.Red() - b.Red()) <= tolerance && std::abs(a.Green() - b.Green()) <= tolerance &&
           std::abs(a.Blue() - b.Blue()) <= tolerance;
}

wxColour PixelAt(const wxImage& img, int x, int y)
{
    return wxColour(img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y));
}

wxRect ToRect(const scene::ViewRect& r)
{
    return wxRect(r.left, r.top, r.width, r.height);
}

// The pixels of `rect` that differ from `background`.
int DrawnIn(const wxImage& img, const wxRect& rect, const wxColour& background)
{
    int n = 0;
    for (int y = rect.GetTop(); y <= rect.GetBottom(); ++y)
        for (int x = rect.GetLeft(); x <= rect.GetRight(); ++x)
            n += Near(PixelAt(img, x, y), background) ? 0 : 1;
    return n;
}

// The outermost rows and columns of `rect` that differ from `background`:
// a model cut off at an edge of its part shows there.
int DrawnOnTheEdges(const wxImage& img, const wxRect& rect, const wxColour& background)
{
    return DrawnIn(img, wxRect(rect.GetLeft(), rect.GetTop(), rect.GetWidth(), 1), background) +
           DrawnIn(img, wxRect(rect.GetLeft(), rect.GetBottom(), rect.GetWidth(), 1), background) +
           DrawnIn(img, wxRect(rect.GetLeft(), rect.GetTop(), 1, rect.GetHeight()), background) +
           DrawnIn(img, wxRect(rect.GetRight(), rect.GetTop(), 1, rect.GetHeight()), background);
}

class PageLayoutTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_home = std::make_unique<TempHome>();
        dbInit();
        dbSetLanguage(EN);
        Translate::SetLanguage(EN);
        m_frame = new Habiwright(nullptr, -1);
        m_frame->Show();
        ASSERT_TRUE(RunUntil([&] { return m_frame->IsShownOnScreen(); }));
        ASSERT_NE(View(), nullptr) << "the display offers no GL";
        // The figures shown, as they are at the start.
        Edit([](VivData& v) { v.m_showresults = true; });
    }

    void TearDown() override
    {
        m_frame->Destroy();
        FlushEvents();
        m_home.reset();
    }

    VivDisplay* View() { return m_frame->GetConstructor()->GetImageView(); }
    const VivData& Model() { return *m_frame->GetModel(); }
    wxColour Background() { return ToWx(Model().m_backgroundcolour); }

    void Edit(const std::function<void(VivData&)>& edit)
    {
        const kvistborg::ChangeOutcome outcome = EditModel(*m_frame->GetEditor(), edit);
        ASSERT_NE(outcome.verdict, kvistborg::Verdict::Refused) << outcome.reason;
    }

    // Sizes the window and waits until `view` has been laid out in it: it
    // reaches to the right of the page, a few pixels of border from it.
    void Resize(const wxSize& size, wxWindow* view)
    {
        m_frame->SetSize(size);
        ASSERT_TRUE(RunUntil([&] {
            if (m_frame->GetSize() != size || !view->IsShownOnScreen())
                return false;
            const int right = view->GetScreenRect().GetRight();
            const int page = m_frame->GetScreenPosition().x + m_frame->GetClientSize().x;
            return view->GetClientSize().y > 0 && page - right < 24;
        })) << size.x << " x " << size.y;
    }

    // After Fit the model lies wholly in its part of the view: some of it
    // drawn, nothing on the part's outermost rows and columns.
    void ExpectWhollyInSight(ImageView* view, const std::string& what)
    {
        view->Fit();
        const wxImage img = view->GrabModelOnly();
        ASSERT_TRUE(img.IsOk()) << what;
        const wxRect part = ToRect(view->GetSplit().model);
        ASSERT_FALSE(part.IsEmpty()) << what;
        ASSERT_TRUE(wxRect(img.GetSize()).Contains(part)) << what;
        EXPECT_GT(DrawnIn(img, part, Background()), part.GetWidth() * part.GetHeight() / 50)
            << what << ": the model is drawn";
        EXPECT_EQ(DrawnOnTheEdges(img, part, Background()), 0) << what << ": cut off at an edge";
    }

    std::unique_ptr<TempHome> m_home;
    Habiwright* m_frame = nullptr;
};

TEST_F(PageLayoutTest, TheDefaultWindowFitsTheScreenAndTheViewTakesHalfOfIt)
{
    for (const Screen& screen : kScreens) {
        // As tall as the whole input column would like, within the screen.
        const int column = m_frame->GetConstructor()->GetConstructionPanel()->GetFullHeight();
        const wxSize size = DefaultWindowSize(screen.area, column + 110);
        EXPECT_TRUE(screen.area.Contains(wxRect(screen.area.GetTopLeft(), size)))
            << screen.name << ": " << size.x << " x " << size.y;
        Resize(size, View());
        EXPECT_GE(View()->GetSize().x * 2, m_frame->GetSize().x)
            << screen.name << ": view " << View()->GetSize().x << " of " << m_frame->GetSize().x;
    }
}

TEST_F(PageLayoutTest, TheFiguresStandBesideTheModelNeverOverIt)
{
    for (const Screen& screen : kScreens) {
        Resize(DefaultWindowSize(screen.area), View());
        View()->Fit();
        const wxImage shown = View()->GrabImage();
        ASSERT_TRUE(shown.IsOk()) << screen.name;
        const scene::ViewSplit split = View()->GetSplit();
        EXPECT_TRUE(split.open) << screen.name << ": there is room beside the model";
        const wxRect top = View()->GetTopCard();
        ASSERT_FALSE(top.IsEmpty()) << screen.name;
        EXPECT_GT(DrawnIn(shown, top, Background()), 100) << screen.name << ": the figures are drawn";

        // The model alone, in the same split.
        const wxImage model = View()->GrabModelOnly();
        const wxRect drawn = [&] {
            wxRect area;
            for (int y = 0; y < model.GetHeight(); ++y)
                for (int x = 0; x < model.GetWidth(); ++x)
                    if (!Near(PixelAt(model, x, y), Background()))
                        area.Union(wxRect(x, y, 1, 1));
            return area;
        }();
        ASSERT_FALSE(drawn.IsEmpty()) << screen.name;
        for (const wxRect& card : {top, View()->GetBottomCard()}) {
            if (card.IsEmpty())
                continue;
            EXPECT_EQ(DrawnIn(model, card, Background()), 0) << screen.name << ": model pixels under a card";
            EXPECT_TRUE(ToRect(split.figures).Contains(card)) << screen.name;
        }
        EXPECT_TRUE(ToRect(split.model).Contains(drawn)) << screen.name;
        EXPECT_FALSE(split.figures.Intersects(split.model)) << screen.name;
    }
}

TEST_F(PageLayoutTest, ANarrowViewFoldsTheFiguresAndAClickOpensThem)
{
    Resize(wxSize(800, 600), View());
    ASSERT_TRUE(View()->GrabImage().IsOk());
    EXPECT_FALSE(View()->GetSplit().open) << "folded in a narrow view";
    const wxRect tab = View()->GetTopCard();
    ASSERT_FALSE(tab.IsEmpty());
    EXPECT_LE(tab.GetHeight(), 40) << "one line";

    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.m_x = tab.GetX() + tab.GetWidth() / 2;
    click.m_y = tab.GetY() + tab.GetHeight() / 2;
    click.SetEventObject(View());
    View()->GetEventHandler()->ProcessEvent(click);
    ASSERT_TRUE(View()->GrabImage().IsOk());
    EXPECT_TRUE(View()->GetSplit().open) << "opened by the click";
    EXPECT_GT(View()->GetTopCard().GetHeight(), tab.GetHeight());
    EXPECT_FALSE(View()->GetSplit().figures.Intersects(View()->GetSplit().model));
}

struct Construction {
    const char* name;
    std::function<void(VivData&)> edit;
};

const Construction kConstructions[] = {
    {"rectangular", [](VivData&) {}},
    {"slanting", [](VivData& v) { v.m_type = SLANT; }},
    {"corner", [](VivData& v) { v.m_type = CORNER; }},
    {"corner 1200 mm",
     [](VivData& v) {
         v.m_type = CORNER;
         v.m_width = 1200;
     }},
    {"aquarium",
     [](VivData& v) {
         v.m_type = AQUARIUM;
         v.m_surface = GLASS;
     }},
    {"trusses",
     [](VivData& v) {
         v.m_truss = true;
         v.m_trussonly = true;
     }},
    {"exploded", [](VivData& v) { v.m_explode = 0.075; }},
};

TEST_F(PageLayoutTest, EveryVivariumIsWhollyInSightAfterFit)
{
    const struct {
        const char* name;
        wxSize size;
    } sizes[] = {{"800x600", wxSize(800, 600)},
                 {"default on 1280x1024", DefaultWindowSize(kScreens[0].area)},
                 {"default on 1366x768", DefaultWindowSize(kScreens[1].area)}};
    for (const auto& size : sizes) {
        Resize(size.size, View());
        for (const Construction& c : kConstructions) {
            VivData start = Model();
            Edit(c.edit);
            ExpectWhollyInSight(View(), std::string(size.name) + ", " + c.name);
            // Back to the starting vivarium for the next one.
            Edit([&](VivData& v) {
                const bool shown = v.m_showresults;
                v = start;
                v.m_showresults = shown;
            });
        }
    }
}

TEST_F(PageLayoutTest, TheBenchIsWhollyInSightAfterFitWithItsFiguresBeside)
{
    m_frame->GetNotebook()->SetSelection(2);
    BenchCreator* page = m_frame->GetBenchCreator();
    ASSERT_NE(page, nullptr);
    BenchDisplay* bench = page->GetImageView();
    ASSERT_NE(bench, nullptr);
    for (const wxSize& size : {wxSize(800, 600), DefaultWindowSize(kScreens[0].area),
                               DefaultWindowSize(kScreens[1].area)}) {
        const std::string name = std::to_string(size.x) + "x" + std::to_string(size.y);
        Resize(size, bench);
        ExpectWhollyInSight(bench, name);
        // The bench's report never covers the bench (its lower rails).
        const wxImage model = bench->GrabModelOnly();
        for (const wxRect& card : {bench->GetTopCard(), bench->GetBottomCard()}) {
            if (!card.IsEmpty()) {
                EXPECT_EQ(DrawnIn(model, card, Background()), 0) << name << ": the bench under a card";
            }
        }
    }
}

}  // namespace
