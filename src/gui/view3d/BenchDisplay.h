// The 3D view of the bench page: the bench (rack) the vivarium stands on,
// a frame of beams with six legs and struts along its length, an optional
// top board, and the bench report over the picture.
#pragma once

#include "gui/view3d/ImageView.h"

class BenchDisplay : public ImageView {
public:
    BenchDisplay(wxWindow* parent, int id, VivData* model);

    wxString CopyMeasurements() override;
    virtual wxString GetLegend() { return wxString(); }

protected:
    void DoRender() override;
    void RefreshValues() override {}
    void DrawTopResults() override {}
    void DrawBottomResults() override;
    // The top board; nothing when it is thinner than 1 mm.
    void DrawTop();

private:
    // Half sizes and sections of the rack in scene units (mm / largest
    // side). False when the rack has no size to draw.
    struct Dims {
        double W, H, D, tw, th, bt;
    };
    bool GetDims(Dims& d) const;
};
