/*
 * A panel that centres the translated no-OpenGL sentence between two stretch spacers and rewraps
 * it whenever its width changes.
 */
#include "gui/view3d/GLRefusal.h"

#include "core/text/Translate.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

GLRefusal::GLRefusal(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
    auto* text = new wxStaticText(this, wxID_ANY, Translate::String(T_GL_UNAVAILABLE), wxDefaultPosition,
                                  wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->AddStretchSpacer();
    sizer->Add(text, 0, wxALIGN_CENTRE | wxALL, 12);
    sizer->AddStretchSpacer();
    SetSizer(sizer);
    // The view's place may be narrower than the sentence: it wraps to the
    // width there is.
    Bind(wxEVT_SIZE, [this, text](wxSizeEvent& event) {
        // The label is set afresh before Wrap, which puts line breaks into the label, so a panel
        // that grows unwraps again; the width leaves the 12-pixel border on each side, and is
        // never under 40.
        text->SetLabel(Translate::String(T_GL_UNAVAILABLE));
        text->Wrap(std::max(event.GetSize().GetWidth() - 24, 40));
        Layout();
        event.Skip();
    });
}

wxString GLRefusal::GetMessage() const
{
    return Translate::String(T_GL_UNAVAILABLE);
}
