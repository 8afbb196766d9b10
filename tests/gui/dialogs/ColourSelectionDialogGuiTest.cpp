// The colour dialog, its colour button and the palette: results, events,
// the swatch, the hit test, the popup's mouse handling and its painting.
#include "gui/dialogs/ColourSelectionDialog.h"

#include "gui/dialogs/ColourPanel.h"
#include "gui/dialogs/ColourPicker.h"
#include "core/text/Translate.h"
#include "support/ModalSteps.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>
#include <wx/tooltip.h>

#include <functional>
#include <vector>

using kvistborg::wxColourPanel;
using kvistborg::wxColourPicker;
using kvistborg::wxColourPickerEvent;

namespace {

// Three colours shared by the tests. kMagenta and a light grey are the colours the swatch test
// treats as mask colours, and kGold is the palette cell that row 3, column 1 holds.
const wxColour kMagenta(255, 0, 255);
const wxColour kGold(255, 204, 0);
const wxColour kSand(255, 205, 153);

// Colours compare and print as "#RRGGBB".
std::string Hex(const wxColour& c)
{
    // Comparing "#RRGGBB" strings rather than wxColour objects makes a failure print readable
    // values. An invalid colour becomes "(null)", so a missing palette hit shows up plainly.
    return c.IsOk() ? c.GetAsString(wxC2S_HTML_SYNTAX).ToStdString() : "(null)";
}

void ClickButton(wxWindow* dialog, wxWindowID id)
{
    // FindWindow searches the dialog's descendants by id. A missing button stops this helper at
    // the ASSERT before SendClick gets a null pointer.
    wxWindow* button = dialog->FindWindow(id);
    ASSERT_NE(nullptr, button);
    SendClick(button);
}

class ColourDialogGuiTest : public ::testing::Test {
protected:
    // Each test starts with a shown dialog whose colour is white, as
    // SettingTheSameColourEmitsNoEvent asserts. Every colour-changed event is recorded in
    // m_events, so tests can count exactly how many a step emitted.
    ColourDialogGuiTest() : m_dialog(nullptr, wxID_ANY, "Choose colour")
    {
        m_dialog.Bind(kvistborg::wxEVT_COMMAND_COLOUR_CHANGED,
                      [this](wxColourPickerEvent& e) { m_events.push_back(e.GetColour()); });
        m_dialog.Show();
        // Flushing lets the show and layout settle before the picker or panel sizes are read.
        FlushEvents();
    }
    ~ColourDialogGuiTest() override
    {
        m_dialog.Hide();
        FlushEvents();
    }

    wxColourPicker* Picker() { return m_dialog.GetPicker(); }
    wxColourPanel* Panel() { return Picker()->GetPanel(); }

    void OpenPalette()
    {
        // Clicking the picker opens the palette popup. The flush lets it appear before
        // Panel()->IsShown() is checked.
        SendClick(Picker());
        FlushEvents();
    }

    void Mouse(wxEventType type, int x, int y)
    {
        // The event goes straight to the panel's handler in panel client coordinates and is
        // handled synchronously. No real pointer or window manager is involved.
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(x, y));
        event.SetEventObject(Panel());
        Panel()->GetEventHandler()->ProcessEvent(event);
    }

    ColourSelectionDialog m_dialog;
    std::vector<wxColour> m_events;
};

TEST_F(ColourDialogGuiTest, OkReturnsFourAndCancelSixteen)
{
    EXPECT_EQ(4, ShowModalWith(m_dialog, [&] { ClickButton(&m_dialog, wxID_OK); }));
    EXPECT_EQ(16, ShowModalWith(m_dialog, [&] { ClickButton(&m_dialog, wxID_CANCEL); }));
}

TEST_F(ColourDialogGuiTest, HasTheTextsOfTheCurrentLanguageAndItsSize)
{
    EXPECT_EQ("Choose colour", m_dialog.GetTitle());
    EXPECT_EQ(Translate::String(T_OK), m_dialog.FindWindow(wxID_OK)->GetLabel());
    EXPECT_EQ(Translate::String(T_CANCEL), m_dialog.FindWindow(wxID_CANCEL)->GetLabel());
    EXPECT_EQ(wxSize(600, 480), m_dialog.GetSize());
}

TEST_F(ColourDialogGuiTest, SettingTheSameColourEmitsNoEvent)
{
    EXPECT_EQ(Hex(*wxWHITE), Hex(m_dialog.GetColour()));
    // Setting the current colour again must emit nothing. Of the two gold calls, only the first
    // changes the colour, so exactly one event is expected.
    m_dialog.SetColour(*wxWHITE);
    EXPECT_TRUE(m_events.empty());
    m_dialog.SetColour(kGold);
    m_dialog.SetColour(kGold);
    ASSERT_EQ(1u, m_events.size());
    EXPECT_EQ(Hex(kGold), Hex(m_events[0]));
    EXPECT_EQ(Hex(kGold), Hex(m_dialog.GetColour()));
}

TEST_F(ColourDialogGuiTest, ThePickerShowsAMagentaSwatch)
{
    m_dialog.SetColour(kMagenta);
    wxImage face = Picker()->GetBitmapLabel().ConvertToImage();
    const wxSize size = Picker()->GetSize();
    // The label bitmap is 10 pixels narrower than the button. For a 40-wide button, size.x - 21 is
    // x 19: the transparent gap between the swatch and the separator.
    ASSERT_EQ(size.x - 10, face.GetWidth());
    const int mid = face.GetHeight() / 2;
    EXPECT_EQ(Hex(kMagenta), Hex(wxColour(face.GetRed(5, mid), face.GetGreen(5, mid), face.GetBlue(5, mid))));
    EXPECT_FALSE(face.IsTransparent(5, mid));
    EXPECT_TRUE(face.IsTransparent(size.x - 21, mid));
}

TEST_F(ColourDialogGuiTest, ChooseReturnsTheColourOnlyOnOk)
{
    wxColour colour = kSand;
    {
        // Other dialogs get wxID_CANCEL. The colour dialog's answer is left to the queued steps,
        // which change the colour and press OK once the modal loop is running.
        DialogAnswerer answerer([&](wxDialog* d) {
            auto* dialog = dynamic_cast<ColourSelectionDialog*>(d);
            if (!dialog)
                return wxID_CANCEL;
            EXPECT_EQ(Translate::String(T_COLOURDIALOG), dialog->GetTitle());
            EXPECT_EQ(Hex(kSand), Hex(dialog->GetColour()));
            dialog->CallAfter([dialog] {
                dialog->SetColour(kGold);
                ClickButton(dialog, wxID_OK);
            });
            return wxID_NONE;
        });
        EXPECT_TRUE(ColourSelectionDialog::Choose(nullptr, colour));
    }
    EXPECT_EQ(Hex(kGold), Hex(colour));
    {
        // The colour is set to magenta and then Cancel is pressed. Choose must return false and
        // leave the caller's gold untouched.
        DialogAnswerer answerer([&](wxDialog* d) {
            d->CallAfter([d] {
                static_cast<ColourSelectionDialog*>(d)->SetColour(kMagenta);
                ClickButton(d, wxID_CANCEL);
            });
            return wxID_NONE;
        });
        EXPECT_FALSE(ColourSelectionDialog::Choose(nullptr, colour));
    }
    EXPECT_EQ(Hex(kGold), Hex(colour));
}

struct Swatch {
    const char* name;
    wxColour colour;
    bool enabled;
};

class SwatchBitmap : public ::testing::TestWithParam<Swatch> {};

// A 40 x 30 button: image 30 x 20, swatch x 0..17 and y 0..19 with a black
// frame, separator at x 21 and 22, arrow rows from (24, 8). The swatch stays
// opaque also for the colours used as the mask (magenta, light grey).
TEST_P(SwatchBitmap, DrawsSwatchSeparatorAndArrowOnTheMaskColour)
{
    const Swatch& s = GetParam();
    wxImage image = wxColourPicker::CreateColourBitmap(s.colour, wxSize(40, 30), s.enabled).ConvertToImage();
    ASSERT_EQ(30, image.GetWidth());
    ASSERT_EQ(20, image.GetHeight());
    ASSERT_TRUE(image.HasMask());
    auto at = [&](int x, int y) { return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)); };

    // The expected coordinates are those of a 40 x 30 button. Pixels outside the swatch, separator
    // and arrow are masked. The arrow is a triangle that narrows from 5 pixels at row 8 to 1 at
    // row 10, black when enabled and grey text colour when disabled.
    EXPECT_TRUE(image.IsTransparent(19, 5)) << "between swatch and separator";
    EXPECT_EQ(Hex(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)), Hex(at(21, 5)));
    EXPECT_FALSE(image.IsTransparent(21, 5));
    const wxColour arrow = s.enabled ? *wxBLACK : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    for (wxPoint p : {wxPoint(24, 8), wxPoint(28, 8), wxPoint(25, 9), wxPoint(27, 9), wxPoint(26, 10)})
        EXPECT_EQ(Hex(arrow), Hex(at(p.x, p.y))) << p.x << "," << p.y;
    EXPECT_TRUE(image.IsTransparent(24, 9)) << "the arrow narrows";
    if (s.enabled) {
        EXPECT_EQ(Hex(s.colour), Hex(at(5, 5)));
        EXPECT_FALSE(image.IsTransparent(5, 5));
        EXPECT_EQ(Hex(*wxBLACK), Hex(at(0, 5)));
        EXPECT_EQ(Hex(*wxBLACK), Hex(at(17, 5)));
        EXPECT_EQ(Hex(*wxBLACK), Hex(at(5, 19)));
        EXPECT_EQ(Hex(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT)), Hex(at(22, 5)));
    } else {
        EXPECT_TRUE(image.IsTransparent(5, 5)) << "no swatch when disabled";
        EXPECT_TRUE(image.IsTransparent(22, 5)) << "no highlight when disabled";
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, SwatchBitmap,
                         ::testing::Values(Swatch{"Magenta", kMagenta, true}, Swatch{"Gold", kGold, true},
                                           Swatch{"LightGrey", wxColour(192, 192, 192), true},
                                           Swatch{"GoldDisabled", kGold, false},
                                           Swatch{"MagentaDisabled", kMagenta, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// more is true when the point lies on the "More colours" target. The point is given in panel
// client coordinates.
struct Hit {
    const char* name;
    int x, y;
    const char* colourName;  // empty: no palette colour
    bool more;
};

// Cells are 18 pixels from (3, 3), and the division truncates toward zero;
// "More colours" spans x 6..143, y 96..118 of the 150 x 125 panel.
const Hit kHits[] = {
    {"FirstCell", 3, 3, "Black", false},
    {"LeftOfFirstCellTruncatesIntoIt", 0, 0, "Black", false},
    {"LastPixelOfFirstCell", 20, 20, "Black", false},
    {"SecondColumn", 21, 3, "Brown", false},
    {"LastColumn", 146, 3, "Grey 80%", false},
    {"RightOfLastColumn", 147, 50, "", false},
    {"SecondRowSecondColumn", 21, 21, "Orange", false},
    {"Gold", 26, 62, "Gold", false},
    {"LastRow", 3, 92, "Light pink", false},
    {"LastCell", 146, 92, "White", false},
    {"BelowPaletteAboveMore", 50, 93, "", false},
    {"More", 10, 100, "", true},
    {"MoreLeftEdge", 6, 110, "", true},
    {"LeftOfMore", 5, 110, "", false},
    {"MoreRightEdge", 143, 110, "", true},
    {"RightOfMore", 144, 110, "", false},
    {"MoreBottomEdge", 50, 118, "", true},
    {"BelowMore", 50, 119, "", false},
};

class HitTest : public ColourDialogGuiTest, public ::testing::WithParamInterface<Hit> {};

TEST_P(HitTest, FindsCellOrMoreOrNothing)
{
    const Hit& h = GetParam();
    ASSERT_EQ(wxSize(150, 125), Panel()->GetClientSize());
    wxColour colour = *wxRED;
    // All three outputs are preset to values opposite to the expected ones, so the test proves
    // GetColourFromPoint writes each of them on every path.
    bool more = !h.more;
    wxString name = "stale";
    // Worked case for "Gold" (26, 62): column (26 - 3) / 18 = 1 and row (62 - 3) / 18 = 3. For
    // "RightOfLastColumn", x 147 gives 144 / 18 = 8, past the last column 7, so there is no cell.
    Panel()->GetColourFromPoint(h.x, h.y, colour, more, name);
    EXPECT_EQ(h.more, more);
    if (*h.colourName) {
        EXPECT_EQ(h.colourName, name);
        bool found = false;
        // The name alone is not enough: the returned colour must be the one stored in the table
        // entry of that name.
        for (const auto& row : wxColourPanel::ms_colorTable)
            for (const auto& e : row)
                if (e.m_name == h.colourName)
                    found = e.m_colour == colour;
        EXPECT_TRUE(found);
    } else {
        // Outside every cell the colour comes back invalid. The name is the translated "More
        // colours" text on that target and empty elsewhere.
        EXPECT_FALSE(colour.IsOk());
        EXPECT_EQ(h.more ? Translate::String(T_MORECOLOURS) : wxString(), name);
    }
}

INSTANTIATE_TEST_SUITE_P(Points, HitTest, ::testing::ValuesIn(kHits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColourPalette, HoldsTheFortyColours)
{
    // The table is indexed [row][column] with 5 rows of 8. [4][7] is the last cell, which
    // HitTest's "LastCell" (146, 92) reaches.
    EXPECT_EQ(Hex(wxColour(152, 153, 153)), Hex(wxColourPanel::ms_colorTable[2][7].m_colour));
    EXPECT_EQ("Grey 40%", wxColourPanel::ms_colorTable[2][7].m_name);
    EXPECT_EQ(Hex(kSand), Hex(wxColourPanel::ms_colorTable[4][1].m_colour));
    EXPECT_EQ(Hex(wxColour(0, 0, 128)), Hex(wxColourPanel::ms_colorTable[0][5].m_colour));
    EXPECT_EQ("Dark blue", wxColourPanel::ms_colorTable[0][5].m_name);
    EXPECT_EQ(Hex(*wxWHITE), Hex(wxColourPanel::ms_colorTable[4][7].m_colour));
}

TEST_F(ColourDialogGuiTest, ReleasingOnACellChoosesItAndClosesThePalette)
{
    OpenPalette();
    ASSERT_TRUE(Panel()->IsShown());
    EXPECT_EQ(Hex(*wxWHITE), Hex(Panel()->GetColour()));
    // (26, 62) lands in the gold cell. Releasing there closes the popup, gives the dialog the
    // colour and emits exactly one event.
    Mouse(wxEVT_LEFT_UP, 26, 62);
    EXPECT_FALSE(Panel()->IsShown());
    EXPECT_EQ(Hex(kGold), Hex(m_dialog.GetColour()));
    ASSERT_EQ(1u, m_events.size());
    EXPECT_EQ(Hex(kGold), Hex(m_events[0]));
}

TEST_F(ColourDialogGuiTest, ReleasingOnTheBorderClosesThePaletteAndChangesNothing)
{
    m_dialog.SetColour(kSand);
    m_events.clear();
    OpenPalette();
    // x 147 is past the last column, so no cell is hit. The popup still closes, but the colour and
    // the event list stay as they were.
    Mouse(wxEVT_LEFT_UP, 147, 50);
    EXPECT_FALSE(Panel()->IsShown());
    EXPECT_EQ(Hex(kSand), Hex(m_dialog.GetColour()));
    EXPECT_TRUE(m_events.empty());
}

TEST_F(ColourDialogGuiTest, MoreColoursTakesTheSystemDialogsColourOnlyOnOk)
{
    std::vector<wxWindow*> parents;
    // Each call builds an answerer that records the parent of every system colour dialog shown and
    // answers it with the given result. The nested lambda captures result by value, so each
    // answerer keeps its own result.
    auto answer = [&](int result) {
        return [&, result](wxDialog* d) -> int {
            auto* dialog = dynamic_cast<wxColourDialog*>(d);
            if (!dialog)
                return wxID_CANCEL;
            parents.push_back(dialog->GetParent());
            return result;
        };
    };
    {
        DialogAnswerer answerer(answer(wxID_CANCEL));
        OpenPalette();
        // (60, 105) lies inside "More colours" (x 6..143, y 96..118). Releasing there opens the
        // system colour dialog.
        Mouse(wxEVT_LEFT_UP, 60, 105);
    }
    EXPECT_FALSE(Panel()->IsShown());
    EXPECT_EQ(Hex(*wxWHITE), Hex(m_dialog.GetColour()));
    EXPECT_TRUE(m_events.empty());
    {
        DialogAnswerer answerer(answer(wxID_OK));
        OpenPalette();
        Mouse(wxEVT_LEFT_UP, 60, 105);
    }
    EXPECT_EQ(Hex(*wxBLACK), Hex(m_dialog.GetColour())) << "the system dialog's colour: it starts without one";
    EXPECT_EQ(1u, m_events.size());
    // One system dialog opened for each of the two clicks, and the first was parented to the
    // colour selection dialog.
    ASSERT_EQ(2u, parents.size());
    EXPECT_EQ(&m_dialog, parents[0]);
}

TEST_F(ColourDialogGuiTest, MovingOverTargetsSetsTheTooltip)
{
    OpenPalette();
    // Motion over a cell sets the tooltip to that cell's name, and motion over "More colours" sets
    // the translated label. Closing the popup removes the tooltip entirely.
    Mouse(wxEVT_MOTION, 26, 62);
    ASSERT_NE(nullptr, Panel()->GetToolTip());
    EXPECT_EQ("Gold", Panel()->GetToolTip()->GetTip());
    Mouse(wxEVT_MOTION, 60, 105);
    EXPECT_EQ(Translate::String(T_MORECOLOURS), Panel()->GetToolTip()->GetTip());
    Mouse(wxEVT_LEFT_UP, 147, 50);
    EXPECT_EQ(nullptr, Panel()->GetToolTip()) << "closing clears the tooltip";
}

// Paints the palette into a bitmap and reads pixels back.
class PaletteDrawing : public ColourDialogGuiTest {
protected:
    wxImage Paint()
    {
        // The bitmap has the panel's 150 x 125 client size, so pixel coordinates match the
        // hit-test coordinates. The DC goes out of scope before ConvertToImage, which detaches the
        // bitmap from it.
        wxBitmap bitmap(150, 125, 24);
        {
            wxMemoryDC dc(bitmap);
            Panel()->Draw(dc, wxSize(150, 125));
        }
        return bitmap.ConvertToImage();
    }
    static wxColour At(const wxImage& image, int x, int y)
    {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
    static wxColour Tint()
    {
        const wxColour m = wxSystemSettings::GetColour(wxSYS_COLOUR_MENU);
        const wxColour h = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
        // This blends 207/256 of the menu colour with 48/256 of the highlight colour. For example,
        // menu 240 and highlight 48 give (49680 + 2304) / 256 = 203. The weights sum to 255, so
        // 255 and 255 give 254.
        auto ch = [](int a, int b) { return (unsigned char)((a * 207 + b * 48) / 256); };
        return wxColour(ch(m.Red(), h.Red()), ch(m.Green(), h.Green()), ch(m.Blue(), h.Blue()));
    }
};

TEST_F(PaletteDrawing, AColourOutsideThePaletteTintsMoreColoursAndMarksNoCell)
{
    const wxColour menu = wxSystemSettings::GetColour(wxSYS_COLOUR_MENU);
    // (10, 20, 30) matches no cell, so the "More colours" area at (8, 98) is tinted. Cell
    // interiors keep the menu colour, and the black of the first cell shows at (10, 10).
    Panel()->SetColour(wxColour(10, 20, 30));
    wxImage image = Paint();
    EXPECT_EQ(Hex(Tint()), Hex(At(image, 8, 98)));
    EXPECT_EQ(Hex(menu), Hex(At(image, 4, 4))) << "first cell unmarked";
    EXPECT_EQ(Hex(wxColour(0, 0, 0)), Hex(At(image, 10, 10))) << "the black square";
}

TEST_F(PaletteDrawing, APaletteColourMarksItsCellAndLeavesMoreColoursPlain)
{
    const wxColour menu = wxSystemSettings::GetColour(wxSYS_COLOUR_MENU);
    Panel()->SetColour(kGold);  // row 3, column 1: cell from (21, 57)
    wxImage image = Paint();
    // With a palette colour, "More colours" stays plain. The gold cell's inside is tinted and its
    // edge at (22, 57) and (21, 58) takes the highlight colour.
    EXPECT_EQ(Hex(menu), Hex(At(image, 8, 98)));
    EXPECT_EQ(Hex(Tint()), Hex(At(image, 23, 59)));
    EXPECT_EQ(Hex(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)), Hex(At(image, 22, 57))) << "outline";
    EXPECT_EQ(Hex(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)), Hex(At(image, 21, 58))) << "outline";
    EXPECT_EQ(Hex(menu), Hex(At(image, 4, 4)));
}

}  // namespace
