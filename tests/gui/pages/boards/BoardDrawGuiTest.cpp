// The cutting plan drawing, drawn into an image surface of a chosen size.
#include "gui/widgets/WxTypes.h"
#include "gui/pages/boards/BoardDraw.h"
#include "gui/pages/boards/BoardPlanner.h"
#include "gui/widgets/CairoCanvas.h"
#include "gui/pages/boards/PageGuiTestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/spinctrl.h>

#include <cmath>

namespace {

const wxColour kInkBlack(0, 0, 0);
const wxColour kInkWhite(255, 255, 255);

wxColour Pixel(const wxImage& img, int x, int y)
{
    return wxColour(img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y));
}

// Bounding box of the pixels darker than half grey inside `area`.
wxRect DarkBox(const wxImage& img, const wxRect& area)
{
    int left = area.GetRight() + 1, top = area.GetBottom() + 1, right = -1, bottom = -1;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
            if (img.GetRed(x, y) < 100) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

// With KVISTBORG_TEST_PICTURES set to a directory, the pictures of the tests
// are kept there as PNG files to be looked at.
void KeepPicture(const wxImage& img, const char* name)
{
    wxString dir;
    if (wxGetEnv("KVISTBORG_TEST_PICTURES", &dir))
        img.SaveFile(dir + "/" + name + ".png", wxBITMAP_TYPE_PNG);
}

// A plan of boards holding the given rectangles, without a part list: the
// parts are labelled by their size alone.
CuttingPlan PlanOf(const std::vector<std::vector<Rect>>& boards)
{
    CuttingPlan plan = {{}, 0, 0, 0, 0};
    for (const std::vector<Rect>& rects : boards) {
        PlanBoard board = {{}, {}, true, {}};
        for (const Rect& r : rects)
            board.parts.push_back({-1, r, false});
        plan.boards.push_back(board);
    }
    return plan;
}

class BoardDrawTest : public PageTest<BoardPlanner> {
protected:
    void TearDown() override
    {
        // The plans of these tests die with them: the drawing must not
        // paint them later.
        draw()->SetPicture(PlanPicture());
        PageTest<BoardPlanner>::TearDown();
    }

    BoardDraw* draw() { return m_page->GetBoardDraw(); }

    // The plan drawn into a w x h image surface, as an image.
    wxImage Draw(const CuttingPlan* plan, int w, int h)
    {
        PlanPicture picture;
        picture.plan = plan;
        draw()->SetPicture(picture);
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(surface);
        draw()->PrintBoardsToCairo(cr, wxSize(w, h), nullptr);
        cairo_destroy(cr);
        wxImage img = ConvertCairoToImg(surface);
        cairo_surface_destroy(surface);
        return img;
    }

    void SetPrice(int price)
    {
        Spin("Price of a whole board")->SetValue(price);
        ASSERT_EQ(m_page->GetPrice(), price);
    }
};

TEST_F(BoardDrawTest, OneBoardOn800x600UsesTheHeightScaleAndStartsAt10x5)
{
    const CuttingPlan plan = PlanOf({{Rect{0, 0, 796, 560, 0}}});
    const wxImage img = Draw(&plan, 800, 600);
    EXPECT_DOUBLE_EQ(draw()->GetScale(), 575.0 / 2400.0);
    EXPECT_LT(575.0 / 2400.0, 775.0 / 1200.0);
    // Outline of width 2 on the line x = 10 (pixels 9 and 10) from y = 5
    // down to 5 + 575 and across to 10 + ceil(1200 s) = 298.
    EXPECT_EQ(Pixel(img, 9, 300), kInkBlack);
    EXPECT_EQ(Pixel(img, 10, 300), kInkBlack);
    EXPECT_NE(Pixel(img, 7, 300), kInkBlack);
    EXPECT_NE(Pixel(img, 12, 300), kInkBlack);
    EXPECT_EQ(Pixel(img, 150, 4), kInkBlack);
    EXPECT_NE(Pixel(img, 150, 2), kInkBlack);
    EXPECT_EQ(Pixel(img, 297, 300), kInkBlack);
    EXPECT_NE(Pixel(img, 301, 300), kInkBlack);
    EXPECT_EQ(Pixel(img, 150, 579), kInkBlack);
    EXPECT_NE(Pixel(img, 150, 583), kInkBlack);
    KeepPicture(img, "plan-one");
}

TEST_F(BoardDrawTest, FiveBoardsStandThreeAndTwo)
{
    const CuttingPlan plan = PlanOf(std::vector<std::vector<Rect>>(5, {Rect{0, 0, 500, 500, 0}}));
    const wxImage img = Draw(&plan, 800, 600);
    // c = 3, r = 2: s = (575 / 2) / 2400, a board is 143.75 px wide and
    // 287.5 px high, boards 5 px apart.
    const double s = (575.0 / 2) / 2400;
    EXPECT_DOUBLE_EQ(draw()->GetScale(), s);
    const double step_x = 1200 * s + 5, step_y = 2400 * s + 5;
    for (int k = 0; k < 6; ++k) {
        const int left = static_cast<int>(5 + (k % 3) * step_x + 5);
        const int middle = static_cast<int>((k / 3) * step_y + 5 + 2400 * s * 0.75);
        SCOPED_TRACE(k);
        if (k < 5)
            EXPECT_EQ(Pixel(img, left, middle), kInkBlack);
        else
            EXPECT_EQ(Pixel(img, left, middle), *wxWHITE);  // no sixth board
    }
    KeepPicture(img, "plan-five");
}

TEST_F(BoardDrawTest, TallNarrowPartGetsATurnedLabelWidePartDoesNot)
{
    const Rect tall{100, 100, 100, 600, 0};
    const Rect wide{400, 1000, 600, 100, 0};
    const CuttingPlan plan = PlanOf({{tall, wide}});
    const wxImage img = Draw(&plan, 800, 600);
    const double s = draw()->GetScale();
    // Inside the part's outline (2 px in), in image coordinates.
    auto inside = [&](const Rect& p) {
        return wxRect(wxPoint(static_cast<int>(std::ceil(p.x * s + 10)) + 2,
                              static_cast<int>(std::ceil(p.y * s + 5)) + 2),
                      wxPoint(static_cast<int>(std::ceil(p.x * s + 10 + p.width * s)) - 2,
                              static_cast<int>(std::ceil(p.y * s + 5 + p.height * s)) - 2));
    };
    const wxRect tallText = DarkBox(img, inside(tall));
    const wxRect wideText = DarkBox(img, inside(wide));
    ASSERT_FALSE(tallText.IsEmpty());
    ASSERT_FALSE(wideText.IsEmpty());
    // "600 x 100" is wider than the 24 px of the part: it reads upward.
    EXPECT_GT(tallText.height, 2 * tallText.width);
    EXPECT_GT(wideText.width, 2 * wideText.height);
    KeepPicture(img, "plan-labels");
}

TEST_F(BoardDrawTest, PriceLineOnlyWhenTheBoardsCostSomething)
{
    const CuttingPlan plan = PlanOf(std::vector<std::vector<Rect>>(3, {Rect{0, 0, 500, 500, 0}}));
    // Below the second row of boards, which ends at y = 586.
    const wxRect bottomStrip(0, 588, 800, 12);

    SetPrice(0);
    EXPECT_TRUE(draw()->GetPriceLine(3).empty());
    EXPECT_TRUE(DarkBox(Draw(&plan, 800, 600), bottomStrip).IsEmpty());

    SetPrice(25);
    EXPECT_EQ(draw()->GetPriceLine(3), wxString::FromUTF8("The price for the boards only is: 75.00 \u20AC"));
    const wxImage img = Draw(&plan, 800, 600);
    const wxRect text = DarkBox(img, bottomStrip);
    ASSERT_FALSE(text.IsEmpty());
    EXPECT_GE(text.x, 9);  // starts at twice the margin
    EXPECT_LE(text.x, 20);
    EXPECT_GT(text.width, 150);
    KeepPicture(img, "plan-price");
}

TEST_F(BoardDrawTest, InkColourFollowsTheBackgroundBrightness)
{
    // The greys of brightness 130 and 131.
    auto grey = [&](int darkness) {
        VivData probe;
        for (int g = 0; g < 256; ++g) {
            probe.m_backgroundcolour = FromWx(wxColour(g, g, g));
            if (probe.GetDarkness() == darkness)
                return ToWx(probe.m_backgroundcolour);
        }
        return wxColour();
    };
    struct Case {
        const char* name;
        wxColour background;
        wxColour ink;
    };
    const Case cases[] = {
        {"white", *wxWHITE, kInkBlack},
        {"black", *wxBLACK, kInkWhite},
        {"brightness 130", grey(130), kInkWhite},
        {"brightness 131", grey(131), kInkBlack},
    };
    const CuttingPlan plan = PlanOf({{Rect{0, 0, 500, 500, 0}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.background.IsOk());
        Edit([&](VivData& v) { v.m_backgroundcolour = FromWx(c.background); });
        const wxImage img = Draw(&plan, 800, 600);
        EXPECT_EQ(Pixel(img, 400, 300), c.background);
        EXPECT_EQ(Pixel(img, 10, 300), c.ink);  // board outline
    }
}

TEST_F(BoardDrawTest, NoPlanDrawsOneEmptyBoardAtTheMargin)
{
    const CuttingPlan empty = PlanOf({});
    for (const CuttingPlan* plan : {static_cast<const CuttingPlan*>(nullptr), &empty}) {
        const wxImage img = Draw(plan, 800, 600);
        EXPECT_DOUBLE_EQ(draw()->GetScale(), 575.0 / 2400.0);
        EXPECT_EQ(Pixel(img, 5, 300), kInkBlack);
        EXPECT_NE(Pixel(img, 10, 300), kInkBlack);
        EXPECT_TRUE(DarkBox(img, wxRect(0, 585, 800, 15)).IsEmpty());
    }
}

TEST_F(BoardDrawTest, NarrowBoardGetsOneVerticalGridLine)
{
    draw()->SetBoardSize(wxSize(80, 2400));
    const CuttingPlan plan = PlanOf({{Rect{0, 0, 50, 50, 0}}});
    const wxImage img = Draw(&plan, 800, 600);
    // The board is 80 mm = about 19 px wide; no grid line stands inside it.
    const double s = draw()->GetScale();
    for (int x = 13; x < static_cast<int>(10 + 80 * s) - 2; ++x)
        EXPECT_EQ(Pixel(img, x, 400), *wxWHITE) << x;
}

}  // namespace
