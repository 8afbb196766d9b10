// The construction page: one scrolled input column on the left (the safety
// group at its bottom), the vivarium's 3D view with its figures on the
// right. It creates the editor of the one construction every
// page shares (and reads through it), and is the first page the editor
// tells of a change.
#pragma once

#include "core/model/ModelObserver.h"

#include <wx/gdicmn.h>
#include <wx/panel.h>

#include <memory>

class ConstructionPanel;
class SafetyPanel;
class Habiwright;
class VivData;
class VivDisplay;
namespace kvistborg {
class Editor;
}

// The main window's default size on a display whose client area is
// `area`: nine tenths of it each way, so that the page's 3D view gets most
// of the width, and at least `tall` pixels high where the area allows.
wxSize DefaultWindowSize(const wxRect& area, int tall = 0);

class Constructor : public wxPanel, public ModelObserver {
public:
    Constructor(wxWindow* parent, int id, Habiwright* frame);
    ~Constructor() override;

    const VivData* GetVivData() const { return m_model; }
    kvistborg::Editor* GetEditor() { return m_editor.get(); }
    // The 3D view; null when the display gives no GL (a message stands in
    // its place).
    VivDisplay* GetImageView() { return m_imageview; }
    ConstructionPanel* GetConstructionPanel() { return m_constructionpanel; }
    SafetyPanel* GetSafetyPanel() { return m_safetypanel; }
    // The size of the 3D view (or of the message in its place), for
    // printing the page.
    wxSize GetPreferedSize();

    // Shows the inputs of the model's type, re-reads them, redraws the 3D
    // view and lays the page out again.
    void ValuesChanged() override;
    // Shows the inputs of the model's type.
    void TypeChange();

private:
    VivDisplay* m_imageview = nullptr;
    // The view, or the message in its place.
    wxWindow* m_viewplace = nullptr;
    ConstructionPanel* m_constructionpanel;
    SafetyPanel* m_safetypanel = nullptr;
    std::unique_ptr<kvistborg::Editor> m_editor;
    const VivData* m_model;
    Habiwright* m_vb;

    wxDECLARE_CLASS(Constructor);
};
