// The camera's fit and zoom without a display: a fitted box lies inside
// the view with its margin and touches it, whatever the turn and the
// shape of the view; zooming keeps the point under the pointer in place;
// solids are drawn nearest first.
#include "core/scene/Camera.h"
#include "core/scene/Solids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using scene::Bounds;
using scene::Camera;
using scene::Vec3;

// Adding two opposite corners to a default Bounds gives the box they span; a default Bounds with
// nothing added is the empty box that AnEmptyBoxChangesNothing passes to Fit.
Bounds Box(Vec3 min, Vec3 max)
{
    Bounds b;
    b.Add(min);
    b.Add(max);
    return b;
}

// The turn is given as xrot and yrot, as the Camera takes them; aspect is the view's width over
// its height, so 0.6 is a tall view.
struct FitCase {
    const char* name;
    Bounds box;
    double xrot, yrot, aspect;
};

class CameraFit : public testing::TestWithParam<FitCase> {};

TEST_P(CameraFit, EveryCornerIsInsideTheMarginAndOneTouchesIt)
{
    const FitCase& c = GetParam();
    Camera camera;
    camera.xrot = c.xrot;
    camera.yrot = c.yrot;
    camera.xalignment = 0.7;  // a move the fit takes back
    const double margin = 0.08;
    camera.Fit(c.box, c.aspect, margin);
    EXPECT_DOUBLE_EQ(camera.xrot, c.xrot) << "the turn is kept";
    EXPECT_DOUBLE_EQ(camera.yrot, c.yrot);
    // The largest projected |x| or |y| over the eight corners; with a margin of 0.08 it must come
    // to 0.92, so the box touches the margin on at least one side.
    double reach = 0;
    for (const Vec3& corner : c.box.Corners()) {
        const Vec3 p = camera.Project(corner, c.aspect);
        EXPECT_GT(p.z, Camera::NEAR_PLANE) << "in front of the near plane";
        EXPECT_LT(p.z, Camera::FAR_PLANE) << "before the far plane";
        // Projected x and y run from -1 to 1 across the view, so the margin leaves at most 1 -
        // 0.08 = 0.92; the 1e-9 absorbs rounding.
        EXPECT_LE(std::fabs(p.x), 1 - margin + 1e-9);
        EXPECT_LE(std::fabs(p.y), 1 - margin + 1e-9);
        reach = std::max({reach, std::fabs(p.x), std::fabs(p.y)});
    }
    EXPECT_NEAR(reach, 1 - margin, 1e-6) << "as large as it fits";
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, CameraFit,
    testing::Values(FitCase{"starting vivarium", Box({-0.5, -0.3, -0.35}, {0.5, 0.3, 0.35}), 70, 480, 1.5},
                    FitCase{"long aquarium in a tall view", Box({-0.5, -0.2, -0.2}, {0.5, 0.2, 0.2}), 70, 480, 0.6},
                    FitCase{"off centre", Box({0.1, -0.6, 0.2}, {0.9, 0.1, 0.5}), 30, 100, 1.6},
                    FitCase{"turned from below", Box({-0.3, -0.5, -0.3}, {0.3, 0.5, 0.3}), -120, 45, 1.0}),
    [](const testing::TestParamInfo<FitCase>& info) {
        // Parameter names may hold only letters, digits and underscores, so every other character
        // becomes '_': "off centre" becomes "off_centre".
        std::string name = info.param.name;
        std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return name;
    });

TEST(CameraFit, AnEmptyBoxChangesNothing)
{
    Camera camera;
    camera.scaled = 0.3;
    // A default Bounds holds no point, so there is nothing to frame and scaled must stay at 0.3.
    camera.Fit(Bounds(), 1.5, 0.1);
    EXPECT_DOUBLE_EQ(camera.scaled, 0.3);
}

TEST(CameraZoom, ThePointUnderThePointerStays)
{
    const double aspect = 1.5;
    Camera camera;
    camera.Fit(Box({-0.5, -0.3, -0.35}, {0.5, 0.3, 0.35}), aspect, 0.08);
    // Entries 0, 4, 8 and 1, 5, 9 are read as the first two rows of a column-major matrix: the
    // view's right and up in world coordinates.
    const scene::Matrix m = camera.ModelView();
    // A point as far from the eye as the pivot, off to the upper right.
    const Vec3 right{m[0], m[4], m[8]};
    const Vec3 up{m[1], m[5], m[9]};
    const Vec3 p{camera.pivot.x + 0.2 * right.x + 0.1 * up.x, camera.pivot.y + 0.2 * right.y + 0.1 * up.y,
                 camera.pivot.z + 0.2 * right.z + 0.1 * up.z};
    const Vec3 before = camera.Project(p, aspect);
    const double scaled = camera.scaled;
    // Two steps in by 0.85 and one out by 1/0.85 leave scaled at 0.85 of its start, checked after
    // the loop; after each step p must still project to the same x and y.
    for (double factor : {0.85, 0.85, 1 / 0.85}) {
        camera.ZoomAt(factor, before.x, before.y, aspect);
        const Vec3 after = camera.Project(p, aspect);
        EXPECT_NEAR(after.x, before.x, 1e-9);
        EXPECT_NEAR(after.y, before.y, 1e-9);
    }
    EXPECT_NEAR(camera.scaled, scaled * 0.85, 1e-12);
}

TEST(CameraZoom, StaysWithinItsLimits)
{
    Camera camera;
    // A hundred halvings go far past any lower limit, so scaled must stop at MIN_SCALED; a hundred
    // doublings likewise stop at MAX_SCALED.
    for (int i = 0; i < 100; ++i)
        camera.ZoomAt(0.5, 0, 0, 1);
    EXPECT_DOUBLE_EQ(camera.scaled, Camera::MIN_SCALED);
    for (int i = 0; i < 100; ++i)
        camera.ZoomAt(2, 0, 0, 1);
    EXPECT_DOUBLE_EQ(camera.scaled, Camera::MAX_SCALED);
}

}  // namespace

// Solids are drawn nearest the eye first, so the order follows the turn;
// faces outside any solid are parts of their own, and together the parts
// hold every triangle once.
TEST(CameraOrder, SolidsComeNearestFirstWhateverTheTurn)
{
    scene::Mesh mesh;
    // Three 0.4 square boards, 0.05 thick, at z 0, -0.5 and 0.5; they share one batch, and each
    // board is one part of it.
    for (double z : {0.0, -0.5, 0.5}) {
        const double a[3] = {-0.2, -0.2, z}, b[3] = {0.2, -0.2, z}, c[3] = {0.2, 0.2, z},
                     d[3] = {-0.2, 0.2, z};
        scene::Board(mesh, a, b, c, d, 1, 1, 0.05, 2);
    }
    ASSERT_EQ(mesh.Batches().size(), 1u);
    const scene::Batch& batch = mesh.Batches()[0];
    ASSERT_EQ(batch.parts.size(), 3u);
    // The parts must tile the batch's vertices in order: each starts where the one before ended,
    // and together their counts reach VertexCount.
    std::size_t next = 0;
    for (const scene::Part& p : batch.parts) {
        EXPECT_EQ(p.first, next);
        next += p.count;
    }
    EXPECT_EQ(next, batch.VertexCount());

    const struct {
        const char* name;
        double yrot;
        double nearest, farthest;
    } cases[] = {{"facing", 0, 0.5, -0.5}, {"turned round", 540, -0.5, 0.5}};
    for (const auto& c : cases) {
        Camera camera;
        camera.xrot = 0;
        camera.yrot = c.yrot;
        const std::vector<scene::Part> order = scene::NearestFirst(batch, camera.ModelView());
        ASSERT_EQ(order.size(), 3u) << c.name;
        EXPECT_NEAR(order.front().centre.z, c.nearest, 1e-9) << c.name;
        EXPECT_NEAR(order[1].centre.z, 0, 1e-9) << c.name;
        EXPECT_NEAR(order.back().centre.z, c.farthest, 1e-9) << c.name;
    }

    scene::Mesh loose;
    const double p[3] = {0, 0, 0}, q[3] = {1, 0, 0}, r[3] = {1, 1, 0};
    const double* corners[3] = {p, q, r};
    const double tc[3][2] = {{0, 0}, {1, 0}, {1, 1}};
    // The same triangle added twice with Face and outside any Board still makes two parts, one for
    // each face.
    loose.Face(corners, tc, 3);
    loose.Face(corners, tc, 3);
    EXPECT_EQ(loose.Batches().at(0).parts.size(), 2u) << "faces outside a solid";
}
