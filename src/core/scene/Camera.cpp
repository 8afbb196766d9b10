#include "core/scene/Camera.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace scene {

namespace {

const double PI = 3.14159265358979323846;

Matrix Identity()
{
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

Matrix Translation(double x, double y, double z)
{
    Matrix m = Identity();
    m[12] = x;
    m[13] = y;
    m[14] = z;
    return m;
}

// A turn by `degrees` about the x (axis 0) or y (axis 1) axis.
Matrix Rotation(double degrees, int axis)
{
    const double r = degrees * PI / 180;
    const double c = std::cos(r);
    const double s = std::sin(r);
    Matrix m = Identity();
    if (axis == 0) {
        m[5] = c;
        m[6] = s;
        m[9] = -s;
        m[10] = c;
    } else {
        m[0] = c;
        m[2] = -s;
        m[8] = s;
        m[10] = c;
    }
    return m;
}

double FocalLength(double scaled)
{
    return 1 / std::tan(Camera::FIELD_OF_VIEW * scaled * PI / 180 / 2);
}

}  // namespace

Matrix Multiply(const Matrix& a, const Matrix& b)
{
    Matrix m{};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a[k * 4 + r] * b[c * 4 + k];
            m[c * 4 + r] = sum;
        }
    return m;
}

Vec3 Transform(const Matrix& m, const Vec3& p)
{
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Matrix Camera::Projection(double aspect) const
{
    const double f = FocalLength(scaled);
    Matrix m{};
    m[0] = f / aspect;
    m[5] = f;
    m[10] = (FAR_PLANE + NEAR_PLANE) / (NEAR_PLANE - FAR_PLANE);
    m[11] = -1;
    m[14] = 2 * FAR_PLANE * NEAR_PLANE / (NEAR_PLANE - FAR_PLANE);
    return m;
}

Matrix Camera::ModelView() const
{
    Matrix m = Translation(xalignment, yalignment, -DISTANCE);
    m = Multiply(m, Rotation(xrot / 3, 0));
    m = Multiply(m, Rotation(yrot / 3, 1));
    return Multiply(m, Translation(-pivot.x, -pivot.y, -pivot.z));
}

Vec3 Camera::Project(const Vec3& p, double aspect) const
{
    const Vec3 e = Transform(ModelView(), p);
    const double f = FocalLength(scaled);
    const double d = -e.z;
    return {f / aspect * e.x / d, f * e.y / d, d};
}

Vec3 Camera::PixelIn(const Vec3& p, const ViewRect& area) const
{
    const Vec3 n = Project(p, area.Aspect());
    return {area.left + (n.x + 1) / 2 * area.width, area.top + (1 - n.y) / 2 * area.height, n.z};
}

ViewSplit SplitView(int w, int h, const FiguresRoom& room, Fold fold)
{
    ViewSplit split;
    split.model = {0, 0, std::max(w, 0), std::max(h, 0)};
    if (w < 2 || h < 2 || (room.column < 1 && room.row < 1))
        return split;
    // The two places the open figures may take; the model keeps at least
    // a pixel each way.
    ViewSplit column, row;
    column.open = row.open = row.row = true;
    if (room.column > 0) {
        const int c = std::min(room.column, w - 1);
        column.figures = {0, 0, c, h};
        column.model = {c, 0, w - c, h};
    }
    if (room.row > 0) {
        const int r = std::min(room.row, h - 1);
        row.figures = {0, 0, w, r};
        row.model = {0, r, w, h - r};
    }
    auto shorter = [](const ViewSplit& s) { return s.model.Empty() || !s.open ? -1 : std::min(s.model.width, s.model.height); };
    const ViewSplit& best = room.row < 1 ? column : room.column < 1 ? row : shorter(row) > shorter(column) ? row : column;
    const long area = static_cast<long>(best.model.width) * best.model.height;
    const bool roomy = 2 * area >= static_cast<long>(w) * h && shorter(best) >= MIN_MODEL_SIDE;
    if (fold == Fold::Open || (fold == Fold::Auto && roomy))
        return best;
    if (room.tab > 0) {
        const int t = std::min(room.tab, h - 1);
        split.figures = {0, 0, w, t};
        split.model = {0, t, w, h - t};
    }
    return split;
}

void Camera::Fit(const Bounds& bounds, double aspect, double margin)
{
    if (bounds.empty || !(aspect > 0))
        return;
    pivot = bounds.Centre();
    xalignment = yalignment = 0;
    // The corners in front of the eye, before any sideways move.
    const Matrix turn = ModelView();
    std::array<Vec3, 8> eye;
    const auto corners = bounds.Corners();
    for (int i = 0; i < 8; ++i)
        eye[i] = Transform(turn, corners[i]);
    // A corner (x, d) is in sight with the move m when |x + m| <= k d; the
    // smallest k for which one m suits every corner is the largest
    // (x_i - x_j) / (d_i + d_j).
    auto spread = [&](auto coord) {
        double k = 0;
        for (const Vec3& a : eye)
            for (const Vec3& b : eye)
                k = std::max(k, (coord(a) - coord(b)) / (-a.z - b.z));
        return k;
    };
    const double kx = spread([](const Vec3& p) { return p.x; });
    const double ky = spread([](const Vec3& p) { return p.y; });
    const double room = 1 - margin;
    double f = 1e9;
    if (kx > 0)
        f = std::min(f, room * aspect / kx);
    if (ky > 0)
        f = std::min(f, room / ky);
    if (f >= 1e9)
        return;
    scaled = std::clamp(2 * std::atan(1 / f) * 180 / PI / FIELD_OF_VIEW, MIN_SCALED, MAX_SCALED);
    const double fit = FocalLength(scaled);
    // The middle of each corner's range of moves, averaged over the
    // tightest pair: the centre of the interval all corners allow.
    auto centre = [&](auto coord, double k) {
        double lo = -1e9, hi = 1e9;
        for (const Vec3& p : eye) {
            lo = std::max(lo, -k * -p.z - coord(p));
            hi = std::min(hi, k * -p.z - coord(p));
        }
        return (lo + hi) / 2;
    };
    xalignment = centre([](const Vec3& p) { return p.x; }, room * aspect / fit);
    yalignment = centre([](const Vec3& p) { return p.y; }, room / fit);
}

void Camera::ZoomAt(double factor, double nx, double ny, double aspect)
{
    const double before = FocalLength(scaled);
    scaled = std::clamp(scaled * factor, MIN_SCALED, MAX_SCALED);
    const double after = FocalLength(scaled);
    // The point under (nx, ny) at the pivot's distance stays there: at
    // distance d it lies at x = nx * aspect * d / f in front of the eye.
    const double d = -Transform(ModelView(), pivot).z;
    xalignment += nx * aspect * d * (1 / after - 1 / before);
    yalignment += ny * d * (1 / after - 1 / before);
}

std::vector<Part> NearestFirst(const Batch& batch, const Matrix& modelview)
{
    std::vector<std::pair<double, Part>> parts;
    parts.reserve(batch.parts.size());
    for (const Part& p : batch.parts)
        parts.emplace_back(-Transform(modelview, p.centre).z, p);
    std::stable_sort(parts.begin(), parts.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Part> order;
    order.reserve(parts.size());
    for (const auto& p : parts)
        order.push_back(p.second);
    return order;
}

}  // namespace scene
