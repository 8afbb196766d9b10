// What stands where a 3D view would be when the display gives no OpenGL:
// a plain panel with a short message, in the interface language.
#pragma once

#include <wx/panel.h>

class GLRefusal : public wxPanel {
public:
    explicit GLRefusal(wxWindow* parent);
    // The message shown.
    wxString GetMessage() const;
};
