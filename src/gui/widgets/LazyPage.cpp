/*
 * Builds the content on the first Get into the page's vertical sizer, then reuses that window.
 */
#include "gui/widgets/LazyPage.h"

#include <wx/sizer.h>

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
    // The builder is released after its one call.
    m_build = nullptr;
    GetSizer()->Add(m_content, 1, wxEXPAND);
    Layout();
    return m_content;
}
