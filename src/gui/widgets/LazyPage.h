// A notebook page whose content is built the first time it is needed: a
// window with several pages builds at start only the page it shows, and
// the others when they are selected or when a command needs them.
#pragma once

#include <wx/panel.h>

#include <functional>

class LazyPage : public wxPanel {
public:
    // `build` makes the content as a child of the page it is given.
    using Builder = std::function<wxWindow*(wxWindow* page)>;

    LazyPage(wxWindow* parent, Builder build);

    // The content, built now unless it was before. It fills the page.
    wxWindow* Get();
    bool IsBuilt() const { return m_content != nullptr; }

private:
    Builder m_build;
    wxWindow* m_content = nullptr;
};
