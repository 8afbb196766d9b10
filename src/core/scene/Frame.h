// The three kinds of beams of a frame, along x, y (legs) and z, with the
// section and faces the vivarium and the bench give them.
#pragma once

#include "core/scene/Mesh.h"

class VivData;

namespace scene {

class Frame {
public:
    Frame(Mesh& mesh, const VivData* model);

    // A beam along x: w across z, h across y.
    void AlongX(const double* start, const double* end, double w, double h, long faces);
    // A leg along y: w across x, h across z; legs have no end faces.
    void AlongY(const double* start, const double* end, double w, double h, long faces);
    // A beam along z: w across x, h across y; unless `straight`, its start
    // is cut by the slant of the front.
    void AlongZ(const double* start, const double* end, double w, double h, long faces,
                bool straight);
    // A box of eight corners.
    void Box(const double* const s[4], const double* const e[4], double w, double h, long faces);

    // How far a slanting front recedes over the height of one beam, in
    // scene units of the vivarium.
    double SlantPadding() const;

private:
    // Every face shows when the frame stands alone or apart.
    long Faces(long faces) const;

    Mesh& m_mesh;
    const VivData* m_model;
};

}  // namespace scene
