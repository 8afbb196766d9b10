// The cairo canvas: one DoPaint per dirty rectangle, in canvas coordinates;
// nothing for a hidden canvas; and the conversion of image surfaces.
#include "gui/widgets/CairoCanvas.h"
#include "support/GuiTestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Records every DoPaint call and paints its area red.
class RecordingCanvas : public CairoCanvas {
public:
    explicit RecordingCanvas(wxWindow* parent)
        : CairoCanvas(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "canvas")
    {
        Bind(wxEVT_PAINT, [this](wxPaintEvent& e) {
            ++paints;
            e.Skip();
        });
    }
    void DoPaint(cairo_t* cr, const wxSize& size, double x1, double y1, double x2,
                 double y2) override
    {
        events.push_back(paints);
        calls.push_back(wxRect(wxPoint(static_cast<int>(x1), static_cast<int>(y1)),
                               wxSize(static_cast<int>(x2 - x1), static_cast<int>(y2 - y1))));
        sizes.push_back(size);
        cairo_set_source_rgb(cr, 1, 0, 0);
        cairo_paint(cr);
    }
    // Paint events seen, and the paint event of every DoPaint call.
    int paints = 0;
    std::vector<int> events;
    std::vector<wxRect> calls;
    std::vector<wxSize> sizes;
};

// Lets the paints that are due happen.
void Settle()
{
    RunUntil([] { return false; }, 0.15);
}

class CairoCanvasTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "canvas", wxDefaultPosition, wxSize(400, 300));
        m_canvas = new RecordingCanvas(m_frame);
        m_frame->Show();
        ASSERT_TRUE(RunUntil([&] { return !m_canvas->calls.empty(); }));
        Settle();
        Clear();
    }
    void Clear()
    {
        m_canvas->calls.clear();
        m_canvas->sizes.clear();
        m_canvas->events.clear();
    }
    void TearDown() override
    {
        m_frame->Destroy();
        FlushEvents();
    }

    wxFrame* m_frame = nullptr;
    RecordingCanvas* m_canvas = nullptr;
};

TEST_F(CairoCanvasTest, OnePaintCallPerDirtyRectangleInCanvasCoordinates)
{
    // Scrolled, without scroll bars that would be repainted as well.
    m_canvas->ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_NEVER);
    m_canvas->SetScrollbars(1, 1, 1000, 1000);
    m_canvas->Scroll(0, 40);
    Settle();
    Clear();

    const wxRect a(10, 10, 20, 20), b(100, 80, 30, 10);
    m_canvas->RefreshRect(a, false);
    m_canvas->RefreshRect(b, false);
    const wxRect ca(10, 50, 20, 20), cb(100, 120, 30, 10);
    auto painted = [&](const wxRect& r) {
        return std::count(m_canvas->calls.begin(), m_canvas->calls.end(), r) > 0;
    };
    ASSERT_TRUE(RunUntil([&] { return painted(cb); }));
    // The paint that holds the first rectangle holds exactly the two, in
    // canvas coordinates: the view starts 40 pixels down the canvas. (The
    // toolkit may add paints of its own later.)
    std::vector<wxRect> paint;
    for (size_t i = 0; i < m_canvas->calls.size(); ++i)
        if (m_canvas->calls[i] == ca)
            for (size_t j = 0; j < m_canvas->calls.size(); ++j)
                if (m_canvas->events[j] == m_canvas->events[i])
                    paint.push_back(m_canvas->calls[j]);
    EXPECT_EQ(paint, (std::vector<wxRect>{ca, cb}));
    // Without a canvas size of its own, the virtual size is handed on.
    EXPECT_EQ(m_canvas->sizes[0], m_canvas->GetVirtualSize());

    m_canvas->SetCanvasSize(wxSize(640, 480));
    Clear();
    m_canvas->RefreshRect(a, false);
    m_canvas->Update();
    ASSERT_TRUE(RunUntil([&] { return !m_canvas->sizes.empty(); }));
    EXPECT_EQ(m_canvas->sizes[0], wxSize(640, 480));
}

TEST_F(CairoCanvasTest, HiddenCanvasPaintsNothing)
{
    // Keep a copy of a real paint event (only windows can make them).
    std::unique_ptr<wxEvent> paint;
    m_canvas->Bind(wxEVT_PAINT, [&](wxPaintEvent& e) {
        if (!paint)
            paint.reset(e.Clone());
        e.Skip();
    });
    m_canvas->Refresh();
    ASSERT_TRUE(RunUntil([&] { return paint != nullptr; }));
    for (int i = 0; i < 10; ++i)
        wxYield();
    m_canvas->calls.clear();

    m_canvas->Hide();
    m_canvas->ProcessWindowEvent(*paint);
    m_canvas->Refresh();
    for (int i = 0; i < 10; ++i)
        wxYield();
    EXPECT_TRUE(m_canvas->calls.empty());
}

TEST_F(CairoCanvasTest, ClientContextDrawsWithoutError)
{
    wxWindow hidden(m_frame, wxID_ANY);
    hidden.Hide();
    for (wxWindow* window : {static_cast<wxWindow*>(m_canvas), &hidden}) {
        CairoClientContext context(window);
        cairo_t* cr = context;
        ASSERT_NE(cr, nullptr);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 10, 10);
        cairo_stroke(cr);
        EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    }
}

TEST(ConvertCairoToImg, OpaqueRedGivesRedPixels)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3, 2);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, 1, 0, 0, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    const wxImage img = ConvertCairoToImg(surface);
    cairo_surface_destroy(surface);
    ASSERT_TRUE(img.IsOk());
    EXPECT_EQ(img.GetSize(), wxSize(3, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(img.GetRed(x, y), 255);
            EXPECT_EQ(img.GetGreen(x, y), 0);
            EXPECT_EQ(img.GetBlue(x, y), 0);
        }
}

TEST(ConvertCairoToImg, SurfaceWithoutDataGivesAnInvalidImage)
{
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR, nullptr);
    const wxImage img = ConvertCairoToImg(surface, 3, 2);
    cairo_surface_destroy(surface);
    EXPECT_FALSE(img.IsOk());
}

}  // namespace
