// The 3D view of the construction page: the vivarium of the model with its
// boards, glass, optional frame of trusses, exploded and trusses-only views,
// and the result lines over the picture.
#pragma once

#include "gui/view3d/ImageView.h"

class VivDisplay : public ImageView {
public:
    VivDisplay(wxWindow* parent, int id, VivData* model);

    wxString CopyMeasurements() override;
    bool IsViv() override { return true; }

protected:
    void DoRender() override;
    void RefreshValues() override;
    void DrawTopResults() override;
    void DrawBottomResults() override;

private:
    void DrawBox();
    void DrawCorner();
    void DrawGlass();
    void DrawAllTrusses();
    void DrawCornerTrusses();
    void DrawCenterTruss(double* left, double* right);
    void DrawMiddleTruss(double* left, double* right);
    void DrawTopAndBottomTruss(double c[8][3], double w, double h);

    double boxv0[3], boxv1[3], boxv2[3], boxv3[3], boxv4[3], boxv5[3], boxv6[3], boxv7[3];
    double boxv0t[3], boxv1t[3], boxv2t[3], boxv3t[3], boxv4t[3], boxv5t[3], boxv6t[3],
        boxv7t[3];
    double ubleft[3], ubright[3], lbleft[3], lbright[3];
    double aqtop1[3], aqtop2[3];
    double lsicu[3], lsicl[3], rsicu[3], rsicl[3];
    double icu[3], icl[3], licu[3], licl[3], ricu[3], ricl[3];
    double lsicub[3], lsiclb[3], rsicub[3], rsiclb[3];
    double lcicu[3], lcicl[3], rcicu[3], rcicl[3];
    double clen = 0;
    double slant = 0;
    double m_trussw = 0;
    double m_trussh = 0;
    double thickness = 0;
    double mm = 0;
    // Largest outer length of the model, mm; 0 draws an empty scene.
    double m_largest = 0;
};
