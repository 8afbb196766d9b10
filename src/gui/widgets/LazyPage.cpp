#include "gui/widgets/LazyPage.h"

#include <wx/evtloop.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

#include <utility>

LazyPage::LazyPage(wxWindow* parent, Builder build)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER),
      m_build(std::move(build))
{
    SetSizer(new wxBoxSizer(wxVERTICAL));
}

wxWindow* LazyPage::Get()
{
    if (m_content)
        return m_content;
    m_content = m_build(this);
    m_build = nullptr;
    GetSizer()->Add(m_content, 1, wxEXPAND);
    Layout();
    // The toolkit gives a new window its size on its next pass over the
    // windows on screen. A page built while the window is shown gets that
    // pass now (nothing the user does is handled in it), so that a caller
    // can draw the page at once, as Export and Print do.
    const wxWindow* top = wxGetTopLevelParent(this);
    if (top && top->IsShown()) {
        wxEventLoopGuarantor loop;
        wxEventLoopBase::GetActive()->YieldFor(wxEVT_CATEGORY_UI);
    }
    return m_content;
}
