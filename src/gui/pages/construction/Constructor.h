// The construction page: the input column on the left, the vivarium's 3D
// view on the right. It creates the one model that every page shares and is
// the page the model calls back when its values change.
#pragma once

#include "core/model/ModelObserver.h"

#include <wx/panel.h>

#include <functional>

class ConstructionPanel;
class SafetyPanel;
class Habiwright;
class VivData;
class VivDisplay;

class Constructor : public wxPanel, public ModelObserver {
public:
    // `beforeview`, if given, is called once the inputs that the view's GL
    // work does not run alongside are built, just before the view starts.
    Constructor(wxWindow* parent, int id, Habiwright* frame,
                const std::function<void()>& beforeview = {});
    ~Constructor() override;

    VivData* GetVivData() { return m_model; }
    VivDisplay* GetImageView() { return m_imageview; }
    ConstructionPanel* GetConstructionPanel() { return m_constructionpanel; }
    SafetyPanel* GetSafetyPanel() { return m_safetypanel; }
    // The size of the 3D view, for printing the page.
    wxSize GetPreferedSize();

    // Redraws the 3D view and lays the page out again.
    void ValuesChanged() override;
    // Re-reads every input from the model, then redraws.
    void ModelChanged() override;
    // Shows the inputs of the model's type.
    void TypeChange() override;

private:
    VivDisplay* m_imageview;
    ConstructionPanel* m_constructionpanel;
    SafetyPanel* m_safetypanel = nullptr;
    VivData* m_model;
    Habiwright* m_vb;

    wxDECLARE_CLASS(Constructor);
};
