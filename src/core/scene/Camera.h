// The camera of the 3D views: a perspective view from 2 scene units in
// front of the origin, the scene turned about its pivot, zoomed by the
// field of view and moved sideways. Turns are in thirds of a degree, as a
// pointer drag gives them (one pixel, a third of a degree).
#pragma once

#include "core/scene/Mesh.h"

#include <array>
#include <vector>

namespace scene {

// A 4 x 4 matrix in column order, as GL takes it.
using Matrix = std::array<double, 16>;

class Camera {
public:
    // The vertical field of view is 60 degrees times `scaled`.
    static constexpr double FIELD_OF_VIEW = 60;
    static constexpr double DISTANCE = 2;
    static constexpr double NEAR_PLANE = 1;
    static constexpr double FAR_PLANE = 5;
    // The narrowest and widest zoom.
    static constexpr double MIN_SCALED = 0.01;
    static constexpr double MAX_SCALED = 2.5;

    double xrot = 70;   // about the horizontal axis, thirds of a degree
    double yrot = 480;  // about the vertical axis, thirds of a degree
    double scaled = 0.55;
    double xalignment = 0;  // sideways move, scene units
    double yalignment = 0;
    Vec3 pivot;             // the point the scene turns about

    Matrix Projection(double aspect) const;
    Matrix ModelView() const;

    // Frames `bounds` at the current turn: sets the zoom and the sideways
    // move so that every corner of the box lies inside the view, `margin`
    // (a fraction of the half width and height) from its edges, with the
    // box's middle as the pivot. `aspect` is width / height.
    void Fit(const Bounds& bounds, double aspect, double margin);

    // Zooms by `factor` (below 1 closer) keeping the scene point under the
    // view position (nx, ny) where it is; nx and ny run from -1 to 1 from
    // the left and bottom edge to the right and top one.
    void ZoomAt(double factor, double nx, double ny, double aspect);

    // Where p lands in the view: x and y from -1 to 1, and its distance in
    // front of the eye.
    Vec3 Project(const Vec3& p, double aspect) const;
};

Matrix Multiply(const Matrix& a, const Matrix& b);
Vec3 Transform(const Matrix& m, const Vec3& p);

// A batch's parts, the one whose middle is nearest the eye first (parts
// equally near keep their order). Solids drawn in this order let the depth
// test turn away most hidden pixels before they are shaded.
std::vector<Part> NearestFirst(const Batch& batch, const Matrix& modelview);

}  // namespace scene
