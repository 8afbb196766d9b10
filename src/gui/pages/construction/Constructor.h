// The construction page: the input column on the left, the vivarium's 3D
// view on the right. It creates the one model that every page shares and is
// the page the model calls back when its values change.
#pragma once

#include "core/model/ModelObserver.h"

#include <wx/panel.h>

class ConstructionPanel;
class SafetyPanel;
class Habiwright;
class VivData;
class VivDisplay;

class Constructor : public wxPanel, public ModelObserver {
public:
    Constructor(wxWindow* parent, int id, Habiwright* frame);
    ~Constructor() override;

    VivData* GetVivData() { return m_model; }
    // The 3D view; null when the display gives no GL (a message stands in
    // its place).
    VivDisplay* GetImageView() { return m_imageview; }
    ConstructionPanel* GetConstructionPanel() { return m_constructionpanel; }
    SafetyPanel* GetSafetyPanel() { return m_safetypanel; }
    // The size of the 3D view (or of the message in its place), for
    // printing the page.
    wxSize GetPreferedSize();

    // Redraws the 3D view and lays the page out again.
    void ValuesChanged() override;
    // Re-reads every input from the model, then redraws.
    void ModelChanged() override;
    // Shows the inputs of the model's type.
    void TypeChange() override;

private:
    VivDisplay* m_imageview = nullptr;
    // The view, or the message in its place.
    wxWindow* m_viewplace = nullptr;
    ConstructionPanel* m_constructionpanel;
    SafetyPanel* m_safetypanel = nullptr;
    VivData* m_model;
    Habiwright* m_vb;

    wxDECLARE_CLASS(Constructor);
};
