// The palette popped up by the colour button: 40 named colours in five rows
// of eight, and a "More colours" field that opens the system colour dialog.
#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/image.h>
#include <wx/popupwin.h>

namespace kvistborg {

class wxColourPicker;

struct wxColourElement {
    wxColour m_colour;
    wxString m_name;
};

class wxColourPanel : public wxPopupTransientWindow {
public:
    enum { ROWS = 5, COLUMNS = 8 };
    static const wxColourElement ms_colorTable[ROWS][COLUMNS];

    explicit wxColourPanel(wxWindow* parent);

    void SetColour(const wxColour& colour) { m_selectedColour = colour; }
    wxColour GetColour() const { return m_selectedColour; }

    void Dismiss() override;
    using wxPopupTransientWindow::Popup;
    virtual void Popup(wxWindow* focus, wxColourPicker* picker);

    // What lies at client point (x, y): a palette colour with its name, or
    // "More colours" (`more` true); the null colour and no name elsewhere.
    void GetColourFromPoint(int x, int y, wxColour& colour, bool& more, wxString& name);

    // A 12 x 12 square at (x, y): shadow-coloured edge, `colour` inside,
    // opaque in `maskImage`.
    static void PaintSquare(wxImage& image, wxImage& maskImage, int x, int y, wxColour colour);

    // Draws the palette as it looks now onto `dc` for a client area of
    // `size`; the paint handler draws it through a buffer.
    void Draw(wxDC& dc, const wxSize& size);

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouseMotion(wxMouseEvent& event);
    void OnMouseLeave(wxMouseEvent& event);
    void OnMouseDown(wxMouseEvent& event);

    wxBitmap m_back;
    wxColour m_selectedColour;
    wxColour m_overColour;
    wxColourPicker* m_picker = nullptr;
    bool m_overMore = false;
    bool m_isFlat = false;
    bool m_osHasDropShadow = false;

    wxDECLARE_EVENT_TABLE();
};

}  // namespace kvistborg
