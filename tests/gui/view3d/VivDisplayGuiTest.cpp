// The vivarium view drawn for real under Xvfb/Mesa: background, material,
// result lines, wireframe aquarium, exploded and trusses-only views, empty
// models and the clipboard text.
#include "gui/view3d/ViewTestSupport.h"

#include "gui/Embedded.h"
#include "core/reports/VivUtils.h"

#include <wx/clipbrd.h>
#include <wx/mstream.h>

KVISTBORG_EMBEDDED(osb_png_data)
KVISTBORG_EMBEDDED(pine_png_data)
KVISTBORG_EMBEDDED(oak_png_data)
KVISTBORG_EMBEDDED(marble_png_data)
KVISTBORG_EMBEDDED(chipboard_png_data)
KVISTBORG_EMBEDDED(mahogny_png_data)

namespace {

// In a 600 x 400 view of the starting vivarium at the starting camera: a
// patch of the lower baffle (below the glass) and of the upper baffle.
const wxRect LOWER_BAFFLE(230, 318, 120, 12);
const wxRect UPPER_BAFFLE(230, 132, 120, 10);
// The left end of the result lines, clear of the vivarium.
const wxRect RESULT_LABELS(8, 8, 50, 180);

bool Dark(const wxColour& c)
{
    return c.Red() < 90 && c.Green() < 90 && c.Blue() < 90;
}

bool Light(const wxColour& c)
{
    return c.Red() > 165 && c.Green() > 165 && c.Blue() > 165;
}

bool Grey(const wxColour& c)
{
    return std::abs(c.Red() - c.Green()) <= 6 && std::abs(c.Green() - c.Blue()) <= 6;
}

wxColour TextureMean(const unsigned char* data, unsigned long size)
{
    wxMemoryInputStream in(data, size);
    wxImage img(in, wxBITMAP_TYPE_PNG);
    EXPECT_TRUE(img.IsOk());
    return MeanColour(img, wxRect(0, 0, img.GetWidth(), img.GetHeight()));
}

using VivDisplayTest = VivViewTest;

TEST_F(VivDisplayTest, CornersShowTheBackgroundColour)
{
    const struct {
        const char* name;
        wxColour colour;
    } cases[] = {{"white", *wxWHITE}, {"black", *wxBLACK}, {"teal", wxColour(20, 120, 140)}};
    for (const auto& c : cases) {
        SetBackground(c.colour);
        const wxImage img = Grab();
        ASSERT_EQ(img.GetSize(), wxSize(600, 400));
        for (const wxPoint& p : {wxPoint(0, 0), wxPoint(599, 0), wxPoint(0, 399), wxPoint(599, 399)})
            EXPECT_TRUE(Near(PixelAt(img, p.x, p.y), c.colour))
                << c.name << " at " << p.x << "," << p.y;
        EXPECT_FALSE(viv().m_colourchange) << "the view applied the colour";
    }
}

TEST_F(VivDisplayTest, BoardsShowTheirMaterial)
{
    const struct {
        surface_t surface;
        const char* name;
        const unsigned char* png;
        unsigned long size;
    } cases[] = {
        {OSB, "OSB", osb_png_data, osb_png_data_size},
        {LIGHT_WOOD, "pine", pine_png_data, pine_png_data_size},
        {OAK_WOOD, "oak", oak_png_data, oak_png_data_size},
        {MARBLE, "marble", marble_png_data, marble_png_data_size},
        {CHIPBOARD, "chipboard", chipboard_png_data, chipboard_png_data_size},
        {DARK_WOOD, "mahogany", mahogny_png_data, mahogny_png_data_size},
    };
    for (const auto& c : cases) {
        viv().m_surface = c.surface;
        const wxImage img = Grab();
        const wxColour want = TextureMean(c.png, c.size);
        for (const wxRect& patch : {LOWER_BAFFLE, UPPER_BAFFLE}) {
            const wxColour got = MeanColour(img, patch);
            EXPECT_TRUE(Near(got, want, 45))
                << c.name << ": patch " << got.GetAsString(wxC2S_HTML_SYNTAX) << ", texture "
                << want.GetAsString(wxC2S_HTML_SYNTAX);
            EXPECT_EQ(CountPixels(img, [](const wxColour& p) { return Near(p, *wxWHITE); }, patch), 0)
                << c.name << ": background inside the board";
        }
    }
}

TEST_F(VivDisplayTest, ResultLinesFollowTheSettingAndTheBackground)
{
    const struct {
        const char* name;
        wxColour background;
        bool (*ink)(const wxColour&);
    } cases[] = {{"black on white", *wxWHITE, Dark}, {"white on black", *wxBLACK, Light}};
    for (const auto& c : cases) {
        SetBackground(c.background);
        viv().m_showresults = true;
        const int shown = CountPixels(Grab(), c.ink, RESULT_LABELS);
        viv().m_showresults = false;
        const wxImage hidden = Grab();
        EXPECT_GT(shown, 150) << c.name;
        EXPECT_EQ(CountPixels(hidden, [&](const wxColour& p) { return !Near(p, c.background); },
                              RESULT_LABELS),
                  0)
            << c.name;
    }
}

TEST_F(VivDisplayTest, TrussLinesStandAtTheBottomOnlyWithAFrame)
{
    viv().m_showresults = true;
    const wxRect bottom(8, 320, 50, 74);
    EXPECT_EQ(CountPixels(Grab(), Dark, bottom), 0);
    viv().m_truss = true;
    EXPECT_GT(CountPixels(Grab(), Dark, bottom), 100);
}

TEST_F(VivDisplayTest, AquariumIsDrawnInOutlinesOnly)
{
    viv().m_type = AQUARIUM;
    viv().m_surface = GLASS;
    const struct {
        const char* name;
        wxColour background;
        bool (*ink)(const wxColour&);
    } cases[] = {{"white", *wxWHITE, Dark}, {"black", *wxBLACK, Light}};
    for (const auto& c : cases) {
        SetBackground(c.background);
        const wxImage img = Grab();
        const int total = img.GetWidth() * img.GetHeight();
        const int drawn = CountPixels(img, [&](const wxColour& p) { return !Near(p, c.background); });
        EXPECT_EQ(CountPixels(img, [](const wxColour& p) { return !Grey(p); }), 0) << c.name;
        EXPECT_GT(CountPixels(img, c.ink), 500) << c.name;
        EXPECT_LT(drawn, total / 20) << c.name << ": only lines";
        // The middle of the box is empty: no panes, no boards.
        EXPECT_EQ(CountPixels(img, [&](const wxColour& p) { return !Near(p, c.background); },
                              wxRect(250, 165, 60, 40)),
                  0)
            << c.name;
    }
}

TEST_F(VivDisplayTest, ExplodedViewDiffersFromAssembledOne)
{
    for (bool truss : {false, true}) {
        viv().m_truss = truss;
        viv().m_explode = 0;
        const wxImage assembled = Grab();
        viv().m_explode = 0.075;
        const wxImage exploded = Grab();
        const int total = assembled.GetWidth() * assembled.GetHeight();
        int differ = 0;
        for (int y = 0; y < assembled.GetHeight(); ++y)
            for (int x = 0; x < assembled.GetWidth(); ++x)
                if (!Near(PixelAt(assembled, x, y), PixelAt(exploded, x, y), 10))
                    ++differ;
        EXPECT_GT(differ, total / 50) << "truss " << truss;
    }
}

TEST_F(VivDisplayTest, TrussesOnlyWithoutAFrameIsEmpty)
{
    viv().m_trussonly = true;
    const wxImage img = Grab();
    EXPECT_EQ(CountPixels(img, [](const wxColour& p) { return !Near(p, *wxWHITE); }), 0);
    viv().m_truss = true;
    EXPECT_GT(CountPixels(Grab(), [](const wxColour& p) { return !Near(p, *wxWHITE); }), 5000);
}

TEST_F(VivDisplayTest, EveryTypeDrawsItsBoards)
{
    const struct {
        type_t type;
        const char* name;
    } cases[] = {{NORMAL, "rectangular"}, {SLANT, "slanting"}, {CORNER, "corner"}};
    for (const auto& c : cases) {
        for (bool truss : {false, true}) {
            viv().m_type = c.type;
            viv().m_slant = c.type == SLANT ? 100 : 0;
            viv().m_truss = truss;
            const wxImage img = Grab();
            const int drawn = CountPixels(img, [](const wxColour& p) { return !Near(p, *wxWHITE); });
            EXPECT_GT(drawn, 600 * 400 / 5) << c.name << " truss " << truss;
        }
    }
}

TEST_F(VivDisplayTest, ModelWithoutSizeDrawsAnEmptyScene)
{
    viv().m_width = viv().m_height = viv().m_depth = 0;
    for (type_t type : {NORMAL, SLANT, CORNER, AQUARIUM}) {
        viv().m_type = type;
        viv().m_truss = type != AQUARIUM;
        const wxImage img = Grab();
        EXPECT_EQ(CountPixels(img, [](const wxColour& p) { return !Near(p, *wxWHITE); }), 0)
            << "type " << type;
    }
}

// The measurement report of the starting vivarium, one line each, starting
// with the report's empty first line.
const char* const STARTING_REPORT =
    "\n"
    "Material usage\n"
    "Bottom:               796.00 x 560.00\n"
    "Top:                  796.00 x 560.00\n"
    "Front (2 x):          423.00 x 258.00\n"
    "Back:                 774.00 x 458.00\n"
    "Upper baffle:         89.00 x 774.00\n"
    "Lower baffle:         89.00 x 774.00\n"
    "Left side:            560.00 x 458.00\n"
    "Right side:           560.00 x 458.00\n"
    "Bottom area (m\u00B2):     0.42\n"
    "Volume (liters):      190.72\n"
    "Total cost:           0.00 \u20AC\n";

wxString ClipboardText()
{
    wxString text;
    if (wxTheClipboard->Open()) {
        wxTextDataObject data;
        if (wxTheClipboard->GetData(data))
            text = data.GetText();
        wxTheClipboard->Close();
    }
    return text;
}

void SendMenu(wxWindow* view, int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(view);
    view->ProcessWindowEvent(event);
}

TEST_F(VivDisplayTest, CopyPutsTheStartingReportOnTheClipboard)
{
    // The measurements, then the safety block, a line each.
    wxString expected = wxString::FromUTF8(STARTING_REPORT);
    for (const wxString& line : GetSafetyAsString(&viv()))
        expected += line + "\n";
    EXPECT_TRUE(expected.Contains("Total weight:")) << expected;
    EXPECT_EQ(view()->CopyMeasurements(), expected);
    SendMenu(view(), ImageView::ID_COPY);
    EXPECT_EQ(ClipboardText(), expected);
}

TEST_F(VivDisplayTest, CopyWithAFrameAppendsTheTrussReport)
{
    viv().m_truss = true;
    const wxString text = view()->CopyMeasurements();
    const wxString trusses = wxString::FromUTF8(
        "\n\n"
        "Trusses  (45 x 45)\n"
        "Lengthwise (4):        684 mm\n"
        "Dephtwise long (4):    538 mm\n"
        "Dephtwise short  (2):  448 mm\n"
        "Total cost:            0.00 \u20AC\n"
        "\n");
    EXPECT_TRUE(text.EndsWith(trusses)) << text;
}

}  // namespace
