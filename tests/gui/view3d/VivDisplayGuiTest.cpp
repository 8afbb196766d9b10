// The vivarium view drawn for real under Xvfb/Mesa: background, material,
// result lines, wireframe aquarium, exploded and trusses-only views, empty
// models and the clipboard text.
#include "gui/view3d/ViewTestSupport.h"

#include "gui/Embedded.h"
#include "core/reports/VivUtils.h"
#include "gui/shell/ViewMenu.h"

#include <wx/clipbrd.h>
#include <wx/mstream.h>

// Each of these six lines brings in an embedded PNG as a byte array and its matching `_size`
// count; BoardsShowTheirMaterial decodes them as the reference texture for each surface.
KVISTBORG_EMBEDDED(osb_png_data)
KVISTBORG_EMBEDDED(pine_png_data)
KVISTBORG_EMBEDDED(oak_png_data)
KVISTBORG_EMBEDDED(marble_png_data)
KVISTBORG_EMBEDDED(chipboard_png_data)
KVISTBORG_EMBEDDED(mahogny_png_data)

namespace {

// Treats a pixel as dark ink only when all three channels are below 90. For example, (80, 80, 80)
// counts, but (80, 95, 80) does not.
bool Dark(const wxColour& c)
{
    return c.Red() < 90 && c.Green() < 90 && c.Blue() < 90;
}

// This is the mirror of Dark: every channel must be above 165, so (170, 170, 170) counts and (170,
// 160, 170) does not.
bool Light(const wxColour& c)
{
    return c.Red() > 165 && c.Green() > 165 && c.Blue() > 165;
}

// Decodes an embedded PNG from memory and averages it over its whole area. If decoding fails, the
// EXPECT records the failure instead of stopping the test.
wxColour TextureMean(const unsigned char* data, unsigned long size)
{
    wxMemoryInputStream in(data, size);
    wxImage img(in, wxBITMAP_TYPE_PNG);
    EXPECT_TRUE(img.IsOk());
    return MeanColour(img, wxRect(0, 0, img.GetWidth(), img.GetHeight()));
}

using VivDisplayTest = VivViewTest;

// Each background colour is checked only at the four extreme pixels of the 600 x 400 frame. These
// must match within the default tolerance of 3 per channel.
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
    }
}

// For each surface, both baffle patches must average within 45 per channel of their texture's
// mean. This leaves room for the drawn board to differ from the flat texture.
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
        for (const wxRect& patch : {LowerBaffle(), UpperBaffle()}) {
            const wxColour got = MeanColour(img, patch);
            EXPECT_TRUE(Near(got, want, 45))
                << c.name << ": patch " << got.GetAsString(wxC2S_HTML_SYNTAX) << ", texture "
                << want.GetAsString(wxC2S_HTML_SYNTAX);
            // SetUp leaves the background white, so a near-white pixel inside a patch means the
            // patch missed the board.
            EXPECT_EQ(CountPixels(img, [](const wxColour& p) { return Near(p, *wxWHITE); }, patch), 0)
                << c.name << ": background inside the board";
        }
    }
}

// The text inside a card, clear of its padding.
wxRect Inside(const wxRect& card)
{
    // Removes 6 px of padding from each side. For example, a 100 x 40 card at (10, 10) becomes 88
    // x 28 at (16, 16).
    return wxRect(card.GetLeft() + 6, card.GetTop() + 6, card.GetWidth() - 12, card.GetHeight() - 12);
}

// A card's colour over `background`: a light card, nearly white, on a light
// background, a dark one on a dark background.
wxColour CardOver(const wxColour& background)
{
    // Uses the luma weights 0.299, 0.587 and 0.114. For (20, 120, 140) this gives 5.98 + 70.44 +
    // 15.96 = 92.38, which is not above 130, so the card is dark. For (200, 200, 200) the result
    // is 200, so the card is light.
    const bool light = 0.299 * background.Red() + 0.587 * background.Green() + 0.114 * background.Blue() > 130;
    const double alpha = light ? 0.82 : 0.78;
    // A light card is pure white. A dark card is (20.4, 20.4, 25.5), which it blends at 0.78
    // opacity instead of 0.82.
    const double card[3] = {light ? 255 : 0.08 * 255, light ? 255 : 0.08 * 255, light ? 255 : 0.1 * 255};
    const int bg[3] = {background.Red(), background.Green(), background.Blue()};
    unsigned char out[3];
    for (int i = 0; i < 3; ++i)
        out[i] = static_cast<unsigned char>(card[i] * alpha + bg[i] * (1 - alpha) + 0.5);
    return wxColour(out[0], out[1], out[2]);
}

// Each case pairs a background with the ink predicate its text must satisfy: Dark on a light card
// and Light on a dark one.
TEST_F(VivDisplayTest, ResultLinesStandOnACardThatFollowsTheBackground)
{
    const struct {
        const char* name;
        wxColour background;
        bool (*ink)(const wxColour&);
    } cases[] = {{"black on a light card", wxColour(200, 200, 200), Dark},
                 {"white on a dark card", wxColour(20, 120, 140), Light},
                 {"black on white", *wxWHITE, Dark},
                 {"white on black", *wxBLACK, Light}};
    // The fold is set once. The loop below changes only the background and m_showresults.
    view()->SetFiguresFold(scene::Fold::Open);
    for (const auto& c : cases) {
        SetBackground(c.background);
        viv().m_showresults = true;
        const wxImage shown = Grab();
        const wxRect card = view()->GetTopCard();
        ASSERT_FALSE(card.IsEmpty()) << c.name;
        // More than 150 ink pixels in the card's text area shows that the result lines were drawn.
        EXPECT_GT(CountPixels(shown, c.ink, Inside(card)), 150) << c.name;
        // The card's own colour shows in its padding, left of the vivarium.
        const wxColour want = CardOver(c.background);
        auto isCard = [&](const wxColour& p) { return Near(p, want, 4); };
        // This strip is 3 px wide, one pixel in from the card's left edge, with 2 px trimmed top
        // and bottom. It lies inside the 6 px that Inside strips. Every pixel must match the
        // blended card colour within 4.
        const wxRect padding(card.GetLeft() + 1, card.GetTop() + 2, 3, card.GetHeight() - 4);
        const int all = padding.GetWidth() * padding.GetHeight();
        EXPECT_EQ(CountPixels(shown, isCard, padding), all) << c.name;
        viv().m_showresults = false;
        const wxImage hidden = Grab();
        EXPECT_TRUE(view()->GetTopCard().IsEmpty()) << c.name;
        // On white, the light card blends to 255, which equals the background, so the check is
        // skipped. On black, the dark card gives red 16, so no padding pixel may keep that colour
        // once the card is hidden.
        if (!Near(want, c.background, 4)) {
            EXPECT_EQ(CountPixels(hidden, isCard, padding), 0) << c.name << ": no card";
        }
    }
}

// Turning on m_truss makes the bottom card appear as well. Both cards must lie within columns 0 to
// 599 and rows 0 to 399.
TEST_F(VivDisplayTest, ResultCardsStayInsideTheView)
{
    view()->SetFiguresFold(scene::Fold::Open);
    viv().m_showresults = true;
    viv().m_truss = true;
    Grab();
    for (const wxRect& card : {view()->GetTopCard(), view()->GetBottomCard()}) {
        ASSERT_FALSE(card.IsEmpty());
        EXPECT_GE(card.GetLeft(), 0);
        EXPECT_GE(card.GetTop(), 0);
        EXPECT_LE(card.GetRight(), 599);
        EXPECT_LE(card.GetBottom(), 399);
    }
}

// Without a frame the bottom card stays empty even when results are shown. With one, it ends 8 px
// above the last row, at 391, and holds more than 100 dark pixels.
TEST_F(VivDisplayTest, TrussLinesStandAtTheBottomOnlyWithAFrame)
{
    view()->SetFiguresFold(scene::Fold::Open);
    viv().m_showresults = true;
    Grab();
    EXPECT_TRUE(view()->GetBottomCard().IsEmpty());
    viv().m_truss = true;
    const wxImage img = Grab();
    const wxRect card = view()->GetBottomCard();
    ASSERT_FALSE(card.IsEmpty());
    EXPECT_EQ(card.GetBottom(), 399 - 8) << "at the bottom";
    EXPECT_GT(CountPixels(img, Dark, Inside(card)), 100);
}

TEST_F(VivDisplayTest, AquariumIsDrawnAsGlass)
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
        // Its edges stand out against the background...
        EXPECT_GT(CountPixels(img, c.ink), 500) << c.name;
        // ...and the panes tint what is behind them without hiding it.
        const wxColour middle = MeanColour(img, wxRect(280, 180, 40, 40));
        // The 40 x 40 patch at (280, 180) is centred on the view's middle, (300, 200). It must
        // differ from the background by more than 3 but stay within 110 per channel.
        EXPECT_FALSE(Near(middle, c.background, 3)) << c.name << ": tinted";
        EXPECT_TRUE(Near(middle, c.background, 110))
            << c.name << ": see-through " << middle.GetAsString(wxC2S_HTML_SYNTAX);
    }
}

TEST_F(VivDisplayTest, GlassLetsThroughSomeOfWhatIsBehindIt)
{
    // The left front pane with no pane, the usual pane and an opaque one:
    // all three differ.
    Grab();
    const wxRect pane = LeftPane();
    std::vector<wxColour> seen;
    // The three opacities give three mean colours. Each pair must differ by more than 6 in some
    // channel.
    for (double opacity : {0.0, 0.28, 1.0}) {
        view()->SetGlassOpacity(opacity);
        seen.push_back(MeanColour(Grab(), pane));
    }
    EXPECT_FALSE(Near(seen[1], seen[0], 6)) << "the pane shows";
    EXPECT_FALSE(Near(seen[1], seen[2], 6)) << "the back wall shows through it";
    EXPECT_FALSE(Near(seen[0], seen[2], 6));
}

TEST_F(VivDisplayTest, NeighbouringBoardsShowTheirEdges)
{
    // Where the upper baffle meets the top board a line is darker than the
    // faces on both sides of it.
    const wxImage img = Grab();
    // The y value 240/796 is the top of the upper baffle, on the same scale as the header's
    // patches. Seven pixels of its column, centred there, are scanned for the darkest channel sum.
    const wxPoint edge = PixelOf(0, 240 / 796.0, -280 / 796.0);
    int darkest = 255 * 3;
    for (int y = edge.y - 3; y <= edge.y + 3; ++y) {
        const wxColour p = PixelAt(img, edge.x, y);
        darkest = std::min(darkest, p.Red() + p.Green() + p.Blue());
    }
    const wxColour below = MeanColour(img, UpperBaffle());
    // The line must be at least 30 below the baffle's mean channel sum.
    EXPECT_LT(darkest, below.Red() + below.Green() + below.Blue() - 30);
}

TEST_F(VivDisplayTest, EveryTypeAndViewFitsWithBackgroundOnEverySide)
{
    const struct {
        const char* name;
        type_t type;
        double width, height, depth;
        bool truss, trussonly;
        double explode;
        surface_t surface;
    } cases[] = {
        {"rectangular", NORMAL, 796, 480, 560, false, false, 0, OSB},
        {"slanting", SLANT, 796, 480, 560, true, false, 0, OSB},
        {"corner", CORNER, 700, 480, 700, false, false, 0, DARK_WOOD},
        {"corner with frame exploded", CORNER, 700, 480, 700, true, false, 0.075, DARK_WOOD},
        {"exploded", NORMAL, 796, 480, 560, false, false, 0.075, OSB},
        {"trusses only", NORMAL, 796, 480, 560, true, true, 0, OSB},
        {"aquarium 1200 x 500 x 500", AQUARIUM, 1200, 500, 500, false, false, 0, GLASS},
        {"narrow and tall", NORMAL, 300, 1200, 400, false, false, 0, OAK_WOOD},
    };
    // Every field is set in every case, so nothing carries over from the previous one. The slant
    // is 100 only for SLANT.
    for (const auto& c : cases) {
        viv().m_type = c.type;
        viv().m_width = c.width;
        viv().m_height = c.height;
        viv().m_depth = c.depth;
        viv().m_slant = c.type == SLANT ? 100 : 0;
        viv().m_truss = c.truss;
        viv().m_trussonly = c.trussonly;
        viv().m_explode = c.explode;
        viv().m_surface = c.surface;
        const wxRect drawn = DrawnArea(Grab(), *wxWHITE);
        ASSERT_FALSE(drawn.IsEmpty()) << c.name;
        // The drawing must leave more than 5 px of background on each side. It must also be wider
        // than 300 or taller than 200.
        EXPECT_GT(drawn.GetLeft(), 5) << c.name;
        EXPECT_GT(drawn.GetTop(), 5) << c.name;
        EXPECT_LT(drawn.GetRight(), 600 - 5) << c.name;
        EXPECT_LT(drawn.GetBottom(), 400 - 5) << c.name;
        EXPECT_TRUE(drawn.GetWidth() > 600 / 2 || drawn.GetHeight() > 400 / 2) << c.name << ": and fills it";
    }
}

TEST_F(VivDisplayTest, ExplodedViewDiffersFromAssembledOne)
{
    for (bool truss : {false, true}) {
        viv().m_truss = truss;
        // The explode value is reset on each pass, because the previous pass left it at 0.075.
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
        // More than total / 50 pixels, 4800 of 240000, must change by more than 10 in some
        // channel.
        EXPECT_GT(differ, total / 50) << "truss " << truss;
    }
}

TEST_F(VivDisplayTest, TrussesOnlyWithoutAFrameIsEmpty)
{
    // With m_truss still false, "trusses only" leaves nothing to draw. Once the frame is on, more
    // than 5000 pixels must be non-white.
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
            // The threshold is a fifth of the view, 48000 pixels, for each type both with and
            // without a frame.
            EXPECT_GT(drawn, 600 * 400 / 5) << c.name << " truss " << truss;
        }
    }
}

TEST_F(VivDisplayTest, ModelWithoutSizeDrawsAnEmptyScene)
{
    // The size is zeroed once for all four types. The frame is switched on for every type except
    // the aquarium.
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
    "Upper baffle:         774.00 x 89.00\n"
    "Lower baffle:         774.00 x 89.00\n"
    "Left side:            560.00 x 458.00\n"
    "Right side:           560.00 x 458.00\n"
    "Bottom area (m\u00B2):     0.42\n"
    "Volume (litres):      190.72\n"
    "Total cost:           0.00 \u20AC\n";

// Returns an empty string if the clipboard cannot be opened or holds no text. Close is called only
// after a successful Open.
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
    // Delivers a menu command straight to the view's handlers, as the popup would, without showing
    // any menu.
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(view);
    view->ProcessWindowEvent(event);
}

TEST_F(VivDisplayTest, CopyPutsTheStartingReportOnTheClipboard)
{
    // The measurements, then the safety block, a line each.
    wxString expected = wxString::FromUTF8(STARTING_REPORT);
    // The expected text is the fixed report followed by every safety line, each ending in a
    // newline.
    for (const wxString& line : GetSafetyAsString(&viv()))
        expected += line + "\n";
    // Checking for "Total weight:" makes sure the safety block is not empty before the comparison.
    EXPECT_TRUE(expected.Contains("Total weight:")) << expected;
    EXPECT_EQ(view()->CopyMeasurements(), expected);
    // The copy command is sent only after AttachMenu has given the view its menu. Its result must
    // reach the clipboard unchanged.
    AttachMenu();
    SendMenu(view(), ViewMenu::ID_COPY);
    EXPECT_EQ(ClipboardText(), expected);
}

TEST_F(VivDisplayTest, CopyWithAFrameAppendsTheTrussReport)
{
    viv().m_truss = true;
    const wxString text = view()->CopyMeasurements();
    const wxString trusses = wxString::FromUTF8(
        "\n\n"
        "Trusses (45 x 45)\n"
        "Lengthwise (4):        684 mm\n"
        "Depthwise long (4):    538 mm\n"
        "Depthwise short (2):   448 mm\n"
        "Total cost:            0.00 \u20AC\n"
        "\n");
    // The truss block follows the measurements after two newlines and ends with one of its own.
    EXPECT_TRUE(text.EndsWith(trusses)) << text;
}

TEST_F(VivDisplayTest, WarningLinesAreTheOnesThatSaySo)
{
    const wxString warning = Translate::String(T_SAFE_WARNING);
    const wxString error = Translate::String(T_SAFE_ERROR);
    const struct {
        wxString line;
        bool warns;
    } cases[] = {{"Front pane:           6 mm: " + warning, true},
                 {warning + ": the bench is too narrow", true},
                 {"Bench: " + error, true},
                 {"Total weight:         250 kg", false},
                 {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(ResultCard::IsWarning(c.line), c.warns) << c.line;
}

}  // namespace
