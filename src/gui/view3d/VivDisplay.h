// The 3D view of the construction page: the vivarium of the model with its
// boards, glass, optional frame of trusses, exploded and trusses-only views,
// and the result lines over the picture.
#pragma once

#include "gui/view3d/ImageView.h"

class VivDisplay : public ImageView {
public:
    VivDisplay(wxWindow* parent, int id, VivData* model);

    wxString CopyMeasurements() override;

protected:
    scene::Mesh BuildScene() override;
    std::vector<wxString> TopResults() override;
    std::vector<wxString> BottomResults() override;
};
