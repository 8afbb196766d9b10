/*
 * A popup palette: the constructor paints the 40 swatches once into a masked bitmap, and Draw lays
 * down the menu-coloured background, the tint behind the selected cell, the highlight under the
 * hovered cell and the More colours field, with the bitmap on top. Mouse motion and leave keep
 * m_overColour and m_overMore current through GetColourFromPoint and repaint when they change.
 * Releasing the left button dismisses the popup, takes the clicked colour or one from the system
 * dialog and hands it to the picker passed to Popup, which must be set for the choice to reach a
 * button.
 */
#include "gui/dialogs/ColourPanel.h"

#include "gui/dialogs/ColourPicker.h"
#include "core/text/Translate.h"

#include <wx/colordlg.h>
#include <wx/dcbuffer.h>
#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/toplevel.h>

namespace kvistborg {

namespace {
// Each name is looked up in the wxWidgets translation catalogue when the table is built, and that
// text becomes the cell's tooltip.
wxColourElement Entry(unsigned char r, unsigned char g, unsigned char b, const char* name)
{
    return {wxColour(r, g, b), wxGetTranslation(name)};
}

// Cell (column, row) of the palette starts at (3 + 18 column, 3 + 18 row).
const int kCell = 18;
const int kOrigin = 3;
// The "More colours" field begins this far down and stays this far inside.
const int kMoreTop = 96;
// With the 150 x 125 client size the picker gives, the field spans x 6 to 143 and y 96 to 118,
// just below the last palette row, which ends at 3 + 18 * 5 = 93.
const int kMoreInset = 6;
}  // namespace

// Indexed [row][column]; the constructor walks it column by column and Draw row by row, but both
// put entry [r][c] at column c, row r.
const wxColourElement wxColourPanel::ms_colorTable[ROWS][COLUMNS] = {
    {Entry(0, 0, 0, "Black"), Entry(153, 51, 0, "Brown"), Entry(51, 51, 0, "Olive drab"),
     Entry(0, 51, 0, "Dark green"), Entry(0, 51, 102, "Dark teal"), Entry(0, 0, 128, "Dark blue"),
     Entry(51, 51, 153, "Indigo"), Entry(51, 51, 51, "Grey 80%")},
    {Entry(128, 0, 0, "Dark red"), Entry(255, 102, 0, "Orange"), Entry(128, 128, 0, "Dark yellow"),
     Entry(0, 128, 0, "Green"), Entry(0, 128, 128, "Teal"), Entry(0, 0, 255, "Blue"),
     Entry(102, 102, 153, "Blue-gray"), Entry(128, 128, 128, "Grey 50%")},
    {Entry(255, 0, 0, "Red"), Entry(255, 153, 0, "Light orange"), Entry(153, 204, 0, "Lime green"),
     Entry(51, 153, 102, "Sea green"), Entry(51, 204, 204, "Aqua"), Entry(51, 102, 255, "Light blue"),
     Entry(128, 0, 128, "Violet"), Entry(152, 153, 153, "Grey 40%")},
    {Entry(255, 0, 255, "Magenta"), Entry(255, 204, 0, "Gold"), Entry(255, 255, 0, "Yellow"),
     Entry(0, 255, 0, "Bright green"), Entry(0, 255, 255, "Turquoise"), Entry(0, 204, 255, "Sky blue"),
     Entry(153, 51, 102, "Plum"), Entry(192, 192, 192, "Grey 25%")},
    {Entry(255, 153, 204, "Light pink"), Entry(255, 205, 153, "Sand"), Entry(255, 255, 153, "Light yellow"),
     Entry(204, 255, 204, "Light green"), Entry(204, 255, 255, "Light turquoise"),
     Entry(153, 204, 255, "Powder blue"), Entry(204, 153, 255, "Lavender"), Entry(255, 255, 255, "White")},
};

wxBEGIN_EVENT_TABLE(wxColourPanel, wxPopupTransientWindow)
    EVT_PAINT(wxColourPanel::OnPaint)
    EVT_MOTION(wxColourPanel::OnMouseMotion)
    EVT_LEAVE_WINDOW(wxColourPanel::OnMouseLeave)
    EVT_LEFT_UP(wxColourPanel::OnMouseDown)
wxEND_EVENT_TABLE()

wxColourPanel::wxColourPanel(wxWindow* parent) : wxPopupTransientWindow(parent, wxBORDER_NONE)
{
    // wxAutoBufferedPaintDC expects this style, and Draw clears and fills the whole client area
    // itself, so the toolkit need not erase first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // 138 x 84 holds exactly eight 12-pixel squares 18 apart (18 * 7 + 12 = 138) and five rows (18
    // * 4 + 12 = 84).
    wxImage picture(138, 84);
    picture.SetRGB(wxRect(0, 0, 138, 84), 255, 255, 255);
    // PaintSquare whitens the mask under each square, so only the squares stay opaque and the
    // 6-pixel gaps between them let the cell highlights show through.
    wxImage mask(138, 84, true);  // all black: transparent
    for (int c = 0; c < COLUMNS; ++c)
        for (int r = 0; r < ROWS; ++r)
            PaintSquare(picture, mask, kCell * c, kCell * r, ms_colorTable[r][c].m_colour);
    picture.SetMaskFromImage(mask, 0, 0, 0);
    m_back = wxBitmap(picture);
    // A panel that is not flat swaps whatever border it has for a double border.
    if (!m_isFlat)
        SetWindowStyle((GetWindowStyle() & ~wxBORDER_MASK) | wxBORDER_DOUBLE);
}

void wxColourPanel::PaintSquare(wxImage& image, wxImage& maskImage, int x, int y, wxColour colour)
{
    const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) {
            // The outermost ring of the 12 x 12 square is the edge, leaving a 10 x 10 fill of the
            // colour.
            const bool edge = i == 0 || i == 11 || j == 0 || j == 11;
            const wxColour& c = edge ? shadow : colour;
            image.SetRGB(x + i, y + j, c.Red(), c.Green(), c.Blue());
            maskImage.SetRGB(x + i, y + j, 255, 255, 255);
        }
}

void wxColourPanel::Popup(wxWindow* focus, wxColourPicker* picker)
{
    // Remembered so OnMouseDown can hand the choice back; the inherited Popup overload leaves any
    // earlier picker in place.
    m_picker = picker;
    wxPopupTransientWindow::Popup(focus);
}

void wxColourPanel::Dismiss()
{
    // The hover tooltip is removed along with the popup.
    UnsetToolTip();
    wxPopupTransientWindow::Dismiss();
}

void wxColourPanel::GetColourFromPoint(int x, int y, wxColour& colour, bool& more, wxString& name)
{
    // Reset first, so every miss reports the null colour, more false and an empty name.
    colour = wxNullColour;
    more = false;
    name.clear();
    // Integer division truncating toward zero: a cell reaches a little
    // beyond its square on every side.
    const int column = (x - kOrigin) / kCell;
    // Example: x = 40 gives (40 - 3) / 18 = 2, the third column; x = 0 gives -3 / 18 = 0, still
    // the first.
    const int row = (y - kOrigin) / kCell;
    const wxSize client = GetClientSize();
    // A hit needs the column in range, y not negative and the row below ROWS; anything else falls
    // through to the More field test.
    if (column >= 0 && column < COLUMNS && y >= 0 && row < ROWS) {
        colour = ms_colorTable[row][column].m_colour;
        name = ms_colorTable[row][column].m_name;
    } else if (x >= kMoreInset && x < client.x - kMoreInset && y >= kMoreTop && y < client.y - kMoreInset) {
        more = true;
        name = Translate::String(T_MORECOLOURS);
    }
}

void wxColourPanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Draw(dc, GetClientSize());
}

void wxColourPanel::Draw(wxDC& dc, const wxSize& size)
{
    const wxColour menu = wxSystemSettings::GetColour(wxSYS_COLOUR_MENU);
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);

    dc.SetBackground(wxBrush(menu));
    // Flat panels outline themselves in the button shadow colour; the others outline in the
    // background colour, so only the window border shows.
    dc.SetPen(m_isFlat ? wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)) : wxPen(menu));
    dc.SetBrush(wxBrush(menu));
    dc.Clear();
    dc.DrawRectangle(0, 0, size.x, size.y);

    // Mixes 48/256 of the highlight into the menu colour: menu 240 and highlight 0 give (240 * 207
    // + 0) / 256 = 194.
    auto blend = [](unsigned char a, unsigned char b) { return (unsigned char)((a * (255 - 48) + b * 48) / 256); };
    const wxColour tint(blend(menu.Red(), highlight.Red()), blend(menu.Green(), highlight.Green()),
                        blend(menu.Blue(), highlight.Blue()));

    // Records whether the selected colour is one of the palette's; if not, the More field is
    // tinted instead.
    bool found = false;
    for (int r = 0; r < ROWS; ++r)
        for (int c = 0; c < COLUMNS; ++c) {
            const wxColour& cell = ms_colorTable[r][c].m_colour;
            const wxRect rect(kOrigin + kCell * c, kOrigin + kCell * r, kCell, kCell);
            // The selected cell gets a highlight-outlined tint; the hovered cell, drawn after it,
            // covers that with solid highlight.
            if (cell == m_selectedColour) {
                dc.SetPen(wxPen(highlight));
                dc.SetBrush(wxBrush(tint));
                dc.DrawRectangle(rect);
                found = true;
            }
            // IsOk skips the match while the pointer is off the palette and m_overColour is the
            // null colour.
            if (m_overColour.IsOk() && m_overColour == cell) {
                dc.SetPen(wxPen(highlight));
                dc.SetBrush(wxBrush(highlight));
                dc.DrawRectangle(rect);
            }
        }

    const wxRect more(kMoreInset, kMoreTop, size.x - 2 * kMoreInset, size.y - kMoreTop - kMoreInset);
    wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_MENUTEXT);
    // Hover wins; otherwise a selection outside the palette, such as one from the system dialog,
    // is marked by tinting the More field.
    if (m_overMore) {
        dc.SetPen(wxPen(highlight));
        dc.SetBrush(wxBrush(highlight));
        dc.DrawRectangle(more);
        text = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
    } else if (!found) {
        dc.SetPen(wxPen(highlight));
        dc.SetBrush(wxBrush(tint));
        dc.DrawRectangle(more);
    }

    const wxString label = Translate::String(T_MORECOLOURS);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc.SetTextForeground(text);
    const wxSize extent = dc.GetTextExtent(label);
    // Centred across the client area and down the More field: with height 125 and text 15 high the
    // top is 96 + (125 - 96 - 15 - 6) / 2 = 100.
    dc.DrawText(label, (size.x - extent.x) / 2, kMoreTop + (size.y - kMoreTop - extent.y - kMoreInset) / 2);

    // Drawn last, over the highlights, at 6 = 3 + 3, so each 12-pixel square sits 3 pixels inside
    // its 18-pixel cell; the mask leaves the gaps showing the highlights.
    dc.DrawBitmap(m_back, 6, 6, true);
}

void wxColourPanel::OnMouseMotion(wxMouseEvent& event)
{
    wxColour colour;
    bool more;
    wxString name;
    GetColourFromPoint(event.GetX(), event.GetY(), colour, more, name);
    // Only a change in what lies under the pointer updates the tooltip and repaints, not every
    // motion.
    if (colour != m_overColour || more != m_overMore) {
        m_overColour = colour;
        m_overMore = more;
        SetToolTip(name);
        Refresh();
    }
}

void wxColourPanel::OnMouseLeave(wxMouseEvent&)
{
    m_overMore = false;
    m_overColour = wxNullColour;
    Refresh();
}

void wxColourPanel::OnMouseDown(wxMouseEvent& event)
{
    wxColour colour;
    bool more;
    wxString name;
    GetColourFromPoint(event.GetX(), event.GetY(), colour, more, name);
    // Dismissed before the modal system dialog opens, so the popup is not left over it.
    Dismiss();
    if (more) {
        // Parented to the picker's top-level window rather than the popup being dismissed; Cancel
        // keeps the current selection.
        wxColourDialog dialog(wxGetTopLevelParent(m_picker));
        if (dialog.ShowModal() == wxID_OK)
            m_selectedColour = dialog.GetColourData().GetColour();
    } else if (colour.IsOk()) {
        m_selectedColour = colour;
    }
    // A click on neither the palette nor the field keeps the old selection; the picker's SetColour
    // then sees no change and emits nothing.
    if (m_picker)
        m_picker->SetColour(m_selectedColour);
}

}  // namespace kvistborg
