/*
 * A bitmap button that shows a colour: its face is rebuilt by CreateColourBitmap on every resize
 * and colour change, and a press opens its wxColourPanel just under it. The panel is created once
 * in the constructor and writes its choice back through SetColour, which emits
 * wxEVT_COMMAND_COLOUR_CHANGED only when the colour really changes.
 */
#include "gui/dialogs/ColourPicker.h"

#include "gui/dialogs/ColourPanel.h"

#include <wx/image.h>
#include <wx/settings.h>
#include <wx/toplevel.h>

namespace kvistborg {

wxDEFINE_EVENT(wxEVT_COMMAND_COLOUR_CHANGED, wxColourPickerEvent);

wxColourPickerEvent::wxColourPickerEvent(int id, const wxColour& colour)
    : wxCommandEvent(wxEVT_COMMAND_COLOUR_CHANGED, id), m_colour(colour)
{
}

wxBEGIN_EVENT_TABLE(wxColourPicker, wxBitmapButton)
    EVT_BUTTON(wxID_ANY, wxColourPicker::OnPopup)
wxEND_EVENT_TABLE()

wxColourPicker::wxColourPicker(wxWindow* parent, int id)
    : wxBitmapButton(parent, id, CreateColourBitmap(*wxBLACK, wxSize(20, 20), true), wxDefaultPosition,
                     wxDefaultSize, wxBU_AUTODRAW)
{
    // The white swatch is drawn by the next size change.
    m_colour = *wxWHITE;
    // Created on the button's parent and sized 150 x 125, the size against which
    // GetColourFromPoint and Draw lay out the More field.
    m_cp = new wxColourPanel(parent);
    m_cp->SetClientSize(150, 125);
}

namespace {
// Clipped, so the fixed offsets below stay inside small images.
void SetPixel(wxImage& image, int x, int y, const wxColour& c)
{
    if (x >= 0 && y >= 0 && x < image.GetWidth() && y < image.GetHeight())
        image.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
}
}  // namespace

wxBitmap wxColourPicker::CreateColourBitmap(const wxColour& colour, const wxSize& size, bool enabled)
{
    const int w = size.x, h = size.y;
    // The face is 10 pixels smaller each way than the button, at least 1 x 1: a 40 x 30 button
    // gives a 30 x 20 image.
    wxImage image(std::max(w - 10, 1), std::max(h - 10, 1));
    // This background colour becomes transparent through the mask; a magenta swatch gets silver
    // instead, so the swatch itself stays visible.
    const wxColour mask = colour == wxColour(255, 0, 255) ? wxColour(192, 192, 192) : wxColour(255, 0, 255);
    image.SetRGB(wxRect(0, 0, image.GetWidth(), image.GetHeight()), mask.Red(), mask.Green(), mask.Blue());

    if (enabled) {
        // Swatch with a black 1-pixel frame from x 0 to w - 23 and y 0 to h - 11: for 40 x 30 that
        // is 18 x 20, down to the image's bottom edge.
        for (int x = 0; x <= w - 23; ++x)
            for (int y = 0; y <= h - 11; ++y) {
                bool frame = x == 0 || x == w - 23 || y == 0 || y == h - 11;
                SetPixel(image, x, y, frame ? *wxBLACK : colour);
            }
    }
    // Separator: a shadow column at w - 19 (21 for width 40) and, when enabled, a light column
    // beside it.
    if (w >= 19) {
        const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
        const wxColour light = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
        for (int y = 0; y <= h - 11; ++y) {
            SetPixel(image, w - 19, y, shadow);
            if (enabled)
                SetPixel(image, w - 18, y, light);
        }
    }
    if (w >= 16) {
        const wxColour arrow = enabled ? *wxBLACK : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
        // Down arrow of rows 5, 3 and 1 pixels wide, each starting one further right; for 40 x 30
        // it covers x 24 to 28 from y = 8.
        const int top = (h - 14) / 2;
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 5 - 2 * row; ++i)
                SetPixel(image, w - 16 + row + i, top + row, arrow);
    }
    image.SetMaskColour(mask.Red(), mask.Green(), mask.Blue());
    return wxBitmap(image);
}

void wxColourPicker::DoSetSize(int x, int y, int width, int height, int sizeFlags)
{
    // The base resizes first, so GetSize returns the new size the faces are drawn for.
    wxBitmapButton::DoSetSize(x, y, width, height, sizeFlags);
    const wxSize size = GetSize();
    SetBitmapLabel(CreateColourBitmap(m_colour, size, true));
    SetBitmapDisabled(CreateColourBitmap(m_colour, size, false));
}

void wxColourPicker::SetColour(const wxColour& colour)
{
    // An equal colour returns early, with no redraw and no event.
    if (colour == m_colour)
        return;
    m_colour = colour;
    SetBitmapLabel(CreateColourBitmap(m_colour, GetSize(), true));
    wxColourPickerEvent event(GetId(), m_colour);
    event.SetEventObject(this);
    // Handled at once by the button's own handler; as a command event it then travels up to the
    // parents.
    GetEventHandler()->ProcessEvent(event);
}

void wxColourPicker::OnPopup(wxCommandEvent&)
{
    // GetPosition is in the parent's client coordinates, so the bottom-left corner is converted
    // there; the panel opens flush under the button.
    const wxPoint corner = GetParent()->ClientToScreen(GetPosition() + wxPoint(0, GetSize().y));
    // Preset, so the panel marks the current colour as selected.
    m_cp->SetColour(m_colour);
    m_cp->Move(corner);
    m_cp->Popup(wxGetTopLevelParent(this), this);
}

}  // namespace kvistborg
