#include "gui/view3d/GLRefusal.h"

#include "core/text/Translate.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

GLRefusal::GLRefusal(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
    auto* text = new wxStaticText(this, wxID_ANY, Translate::String(T_GL_UNAVAILABLE), wxDefaultPosition,
                                  wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->AddStretchSpacer();
    sizer->Add(text, 0, wxALIGN_CENTRE | wxALL, 12);
    sizer->AddStretchSpacer();
    SetSizer(sizer);
}

wxString GLRefusal::GetMessage() const
{
    return Translate::String(T_GL_UNAVAILABLE);
}
