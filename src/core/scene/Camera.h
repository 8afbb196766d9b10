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

// A rectangle of a view's pixels, from the view's top left corner, y down.
struct ViewRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool Empty() const { return width < 1 || height < 1; }
    // Width / height (1 when empty).
    double Aspect() const { return Empty() ? 1.0 : static_cast<double>(width) / height; }
    bool Contains(double x, double y) const
    {
        return x >= left && x <= left + width && y >= top && y <= top + height;
    }
    bool Intersects(const ViewRect& other) const
    {
        return !Empty() && !other.Empty() && left < other.left + other.width && other.left < left + width &&
               top < other.top + other.height && other.top < top + height;
    }
};

// Whether the figures beside a model stand open or are folded to a tab.
enum class Fold { Auto, Open, Folded };

// How a view is shared between the figures and the model: each has a part
// of its own, so that the figures never cover the model.
struct ViewSplit {
    ViewRect figures;  // the open figures' column or row, or the folded tab's row
    ViewRect model;    // the rest: where the model is drawn and framed
    bool open = false;
    bool row = false;  // open in a row across the top, not a column at the left
};

// The room the figures take in each of their places, in pixels (margins
// included); 0 where they cannot stand.
struct FiguresRoom {
    int column = 0;  // open, in a column at the left: its width
    int row = 0;     // open, in a row across the top: its height
    int tab = 0;     // folded to a one-line tab at the top: its height
};

// Shares a view of w x h pixels. Open, the figures take the column or the
// row, whichever leaves the model the part whose shorter side is longer;
// folded, the tab's row. Auto opens them when that part keeps at least
// half the view's area and MIN_MODEL_SIDE pixels each way, and folds them
// otherwise. Figures without room (all 0: nothing to show) leave the whole
// view to the model.
ViewSplit SplitView(int w, int h, const FiguresRoom& room, Fold fold);
// The shortest side of the model's part beside figures that open by
// themselves.
constexpr int MIN_MODEL_SIDE = 200;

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
    // Frames `bounds` in the part `area` of a view, drawn there with a
    // projection of the area's shape (see PixelIn).
    void FitInto(const Bounds& bounds, const ViewRect& area, double margin) { Fit(bounds, area.Aspect(), margin); }

    // Zooms by `factor` (below 1 closer) keeping the scene point under the
    // view position (nx, ny) where it is; nx and ny run from -1 to 1 from
    // the left and bottom edge to the right and top one.
    void ZoomAt(double factor, double nx, double ny, double aspect);

    // Where p lands in the view: x and y from -1 to 1, and its distance in
    // front of the eye.
    Vec3 Project(const Vec3& p, double aspect) const;
    // Where p lands in the pixels of the whole view when the camera draws
    // into its part `area`: x from the view's left, y from its top, and the
    // distance in front of the eye.
    Vec3 PixelIn(const Vec3& p, const ViewRect& area) const;
};

Matrix Multiply(const Matrix& a, const Matrix& b);
Vec3 Transform(const Matrix& m, const Vec3& p);

// A batch's parts, the one whose middle is nearest the eye first (parts
// equally near keep their order). Solids drawn in this order let the depth
// test turn away most hidden pixels before they are shaded.
std::vector<Part> NearestFirst(const Batch& batch, const Matrix& modelview);

}  // namespace scene
