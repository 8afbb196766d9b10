// The solids both scenes are made of: textured faces, boards of a
// thickness, the five-sided corner boards, beams and boxes of eight
// corners. Points are double[3] in scene units.
#pragma once

#include "core/scene/Mesh.h"

namespace scene {

// Faces of a beam, as bits: its two sides across the first axis, its two
// sides across the second, and its two ends.
enum BeamFace : long {
    BEAM_LOW_U = 1,
    BEAM_HIGH_U = 2,
    BEAM_HIGH_V = 4,
    BEAM_LOW_V = 8,
    BEAM_START = 16,
    BEAM_END = 32,
    BEAM_ALL = 63
};

// A textured quad a1..a4 whose texture runs h by w across it.
void Plane(Mesh& mesh, const double* a1, const double* a2, const double* a3, const double* a4,
           double h, double w);
// A textured five-sided face.
void Plane(Mesh& mesh, const double* a1, const double* a2, const double* a3, const double* a4,
           const double* a5, double h, double w);

// A board of thickness t across `axis` (0 x, 1 y, 2 z) around the quad a1..a4.
void Board(Mesh& mesh, const double* a1, const double* a2, const double* a3, const double* a4,
           double h, double w, double t, int axis);
// A horizontal five-sided board of thickness t around a1..a5.
void CornerBoard(Mesh& mesh, const double* a1, const double* a2, const double* a3,
                 const double* a4, const double* a5, double h, double w, double t);

// A beam along the centre line start..end with its section spanned by the
// unit vectors u and v, hu and hv its half sizes along them. `faces` are
// BeamFace bits. `slant` moves the start's corners on the low-v side (a
// slant cut of the beam's end).
void Beam(Mesh& mesh, const double* start, const double* end, const Vec3& u, const Vec3& v,
          double hu, double hv, long faces, const Vec3& slant = Vec3{});

// A box from the four corners of its start face and the four of its end
// face, in matching order; `faces` are BeamFace bits.
void Box(Mesh& mesh, const double* const s[4], const double* const e[4], double w, double h,
         long faces);

}  // namespace scene
