// The colour button of the colour dialog: shows the current colour as a
// swatch with a drop-down arrow and opens the palette (wxColourPanel) when
// pressed. A colour change emits wxEVT_COMMAND_COLOUR_CHANGED.
//
// These classes live in namespace kvistborg because wxWidgets 3 has a
// wxColourPickerEvent of its own.
#pragma once

#include <wx/bmpbuttn.h>
#include <wx/colour.h>
#include <wx/event.h>

namespace kvistborg {

class wxColourPanel;

class wxColourPickerEvent : public wxCommandEvent {
public:
    wxColourPickerEvent(int id, const wxColour& colour);
    wxEvent* Clone() const override { return new wxColourPickerEvent(*this); }
    wxColour GetColour() const { return m_colour; }

private:
    wxColour m_colour;
};

wxDECLARE_EVENT(wxEVT_COMMAND_COLOUR_CHANGED, wxColourPickerEvent);

class wxColourPicker : public wxBitmapButton {
public:
    wxColourPicker(wxWindow* parent, int id);

    // Emits wxEVT_COMMAND_COLOUR_CHANGED only when the colour changes.
    void SetColour(const wxColour& colour);
    wxColour GetColour() const { return m_colour; }

    // The button face for a button of `size`: the swatch (when enabled), a
    // separator and a down arrow, on a transparent background.
    static wxBitmap CreateColourBitmap(const wxColour& colour, const wxSize& size, bool enabled);

    // The palette this button opens.
    wxColourPanel* GetPanel() const { return m_cp; }

protected:
    void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;

private:
    void OnPopup(wxCommandEvent& event);

    wxColourPanel* m_cp;
    wxColour m_colour;

    wxDECLARE_EVENT_TABLE();
};

}  // namespace kvistborg
