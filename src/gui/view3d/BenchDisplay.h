// The 3D view of the bench page: the bench (rack) the vivarium stands on,
// a frame of beams with six legs and struts along its length, an optional
// top board, and the bench report over the picture.
#pragma once

#include "gui/view3d/ImageView.h"

class BenchDisplay : public ImageView {
public:
    BenchDisplay(wxWindow* parent, int id, const VivData* model);

    wxString CopyMeasurements() override;
    virtual wxString GetLegend() { return wxString(); }

protected:
    scene::Mesh BuildScene() override;
    std::vector<wxString> BottomResults() override;
};
