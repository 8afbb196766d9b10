// Scene geometry without a display: the vivarium's and the bench's extent
// in scene units, exploded and trusses-only, glass in its own layer, the
// beam, the outward normals and the closed solids.
#include "core/model/Rack.h"
#include "core/model/VivData.h"
#include "core/scene/BenchScene.h"
#include "core/scene/Solids.h"
#include "core/scene/VivScene.h"
#include "support/StartingValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>

namespace {

using scene::Bounds;
using scene::Layer;
using scene::Mesh;

class SceneTest : public testing::Test {
protected:
    SceneTest() { SetStartingValues(viv); }
    // A bench of 1000 x 600 x 400 of 45 x 70 beams.
    Rack* SetBench(double board)
    {
        Rack* rack = viv.GetRack();
        rack->m_width = 1000;
        rack->m_height = 600;
        rack->m_depth = 400;
        rack->m_trussw = 45;
        rack->m_trussh = 70;
        rack->m_boardthickness = board;
        return rack;
    }
    VivData viv;
};

// The outer box of the vivarium, half sizes in scene units (the largest
// outer length is 1).
struct Half {
    double w, h, d;
};

Half HalfSizes(const VivData& v)
{
    const double L = std::max({v.m_width, v.m_height, v.m_depth});
    return {v.m_width / L / 2, v.m_height / L / 2, v.m_depth / L / 2};
}

void ExpectBox(const Bounds& b, double x0, double x1, double y0, double y1, double z0, double z1,
               const char* name)
{
    ASSERT_FALSE(b.empty) << name;
    EXPECT_NEAR(b.min.x, x0, 1e-6) << name;
    EXPECT_NEAR(b.max.x, x1, 1e-6) << name;
    EXPECT_NEAR(b.min.y, y0, 1e-6) << name;
    EXPECT_NEAR(b.max.y, y1, 1e-6) << name;
    EXPECT_NEAR(b.min.z, z0, 1e-6) << name;
    EXPECT_NEAR(b.max.z, z1, 1e-6) << name;
}

TEST_F(SceneTest, TheBoxedTypesFillTheirOuterBox)
{
    const struct {
        const char* name;
        type_t type;
        double width, height, depth;
        surface_t surface;
    } cases[] = {
        {"starting vivarium", NORMAL, 796, 480, 560, OSB},
        {"tall one", NORMAL, 400, 900, 300, OAK_WOOD},
        {"aquarium 1200 x 500 x 500", AQUARIUM, 1200, 500, 500, GLASS},
        {"glass vivarium", NORMAL, 600, 400, 400, GLASS},
    };
    for (const auto& c : cases) {
        viv.m_type = c.type;
        viv.m_width = c.width;
        viv.m_height = c.height;
        viv.m_depth = c.depth;
        viv.m_surface = c.surface;
        const Half half = HalfSizes(viv);
        ExpectBox(scene::BuildVivScene(&viv).GetBounds(), -half.w, half.w, -half.h, half.h, -half.d,
                  half.d, c.name);
    }
}

TEST_F(SceneTest, ExplodedPartsWidenTheBounds)
{
    const Half half = HalfSizes(viv);
    viv.m_explode = 0.075;
    // The top and bottom move up and down by the whole step, the sides out
    // by half of it.
    const double e = viv.m_explode;
    ExpectBox(scene::BuildVivScene(&viv).GetBounds(), -half.w - e / 2, half.w + e / 2,
              -half.h - e, half.h + e, -half.d - e, half.d, "exploded");
}

TEST_F(SceneTest, TrussesOnlyIsTheFrameOrNothing)
{
    viv.m_trussonly = true;
    EXPECT_TRUE(scene::BuildVivScene(&viv).GetBounds().empty) << "no frame";
    viv.m_truss = true;
    const Mesh frame = scene::BuildVivScene(&viv);
    ASSERT_FALSE(frame.GetBounds().empty);
    for (const scene::Batch& b : frame.Batches())
        EXPECT_EQ(b.texture, scene::BEAM_TEXTURE) << "only beams";
    const Half half = HalfSizes(viv);
    const Bounds bounds = frame.GetBounds();
    EXPECT_LE(bounds.max.x, half.w + 1e-9);
    EXPECT_LE(bounds.max.y, half.h + 1e-9);
    EXPECT_GE(bounds.min.y, -half.h - 1e-9);
}

TEST_F(SceneTest, ModelWithoutSizeHasNoScene)
{
    viv.m_width = viv.m_height = viv.m_depth = 0;
    for (type_t type : {NORMAL, SLANT, CORNER, AQUARIUM}) {
        viv.m_type = type;
        EXPECT_TRUE(scene::BuildVivScene(&viv).Batches().empty()) << type;
    }
}

// Glass is its own layer: front panes before boards, every wall of a glass
// vivarium.
TEST_F(SceneTest, GlassIsDrawnInItsOwnLayer)
{
    const struct {
        const char* name;
        type_t type;
        surface_t surface;
        bool solid;
    } cases[] = {{"boards with front panes", NORMAL, OSB, true},
                 {"corner with front panes", CORNER, DARK_WOOD, true},
                 {"aquarium", AQUARIUM, GLASS, false},
                 {"glass corner", CORNER, GLASS, false}};
    for (const auto& c : cases) {
        viv.m_type = c.type;
        viv.m_surface = c.surface;
        if (c.type == CORNER)
            viv.m_depth = viv.m_width;
        bool glass = false, solid = false;
        const Mesh mesh = scene::BuildVivScene(&viv);
        for (const scene::Batch& b : mesh.Batches()) {
            if (b.layer == Layer::Glass) {
                glass = glass || !b.positions.empty();
                EXPECT_EQ(b.texture, scene::NO_TEXTURE) << c.name;
            } else {
                solid = solid || !b.positions.empty();
            }
        }
        EXPECT_TRUE(glass) << c.name;
        EXPECT_EQ(solid, c.solid) << c.name;
    }
}

// In a batch of closed solids every edge of a triangle is met, the other
// way round, by a triangle of the same solid: no face is missing, and all
// wind the same way seen from outside. Otherwise leaving out the faces
// turned away from the eye would open a hole.
void ExpectClosedBatchesAreClosed(const Mesh& mesh, const std::string& name)
{
    using Point = std::array<float, 3>;
    bool any = false;
    for (const scene::Batch& b : mesh.Batches()) {
        if (!b.closed)
            continue;
        any = true;
        std::map<std::pair<Point, Point>, int> edges;
        const auto at = [&](size_t v) {
            return Point{b.positions[v * 3], b.positions[v * 3 + 1], b.positions[v * 3 + 2]};
        };
        for (size_t t = 0; t + 2 < b.VertexCount(); t += 3)
            for (size_t k = 0; k < 3; ++k)
                ++edges[{at(t + k), at(t + (k + 1) % 3)}];
        int unmatched = 0;
        for (const auto& [edge, count] : edges) {
            const auto back = edges.find({edge.second, edge.first});
            if (back == edges.end() || back->second != count)
                ++unmatched;
        }
        EXPECT_EQ(unmatched, 0) << name << ", texture " << b.texture;
    }
    EXPECT_TRUE(any) << name << " has no closed solid";
}

TEST_F(SceneTest, ClosedSolidsHaveNoHoles)
{
    const struct {
        const char* name;
        type_t type;
        bool truss, trussonly;
        double explode;
    } cases[] = {{"rectangular", NORMAL, false, false, 0},
                 {"rectangular with trusses", NORMAL, true, false, 0},
                 {"rectangular exploded with trusses", NORMAL, true, false, 0.075},
                 {"trusses only", NORMAL, true, true, 0},
                 {"slanted with trusses", SLANT, true, false, 0},
                 {"corner with trusses", CORNER, true, false, 0},
                 {"corner exploded", CORNER, true, false, 0.075}};
    for (const auto& c : cases) {
        viv.m_type = c.type;
        viv.m_truss = c.truss;
        viv.m_trussonly = c.trussonly;
        viv.m_explode = c.explode;
        if (c.type == SLANT)
            viv.m_slant = 100;
        if (c.type == CORNER)
            viv.m_depth = viv.m_width;
        ExpectClosedBatchesAreClosed(scene::BuildVivScene(&viv), c.name);
    }
    SetBench(22);
    ExpectClosedBatchesAreClosed(scene::BuildBenchScene(&viv), "bench with a top");
}

TEST_F(SceneTest, BenchFillsItsOwnBoxWithItsTopAbove)
{
    Rack* rack = SetBench(0);
    const double M = 1000;
    const double W = 0.5, H = 0.3, D = 0.2, th = rack->m_trussh / M;
    const struct {
        const char* name;
        double board;
    } cases[] = {{"no top", 0}, {"top of 22 mm", 22}};
    for (const auto& c : cases) {
        rack->m_boardthickness = c.board;
        const Bounds b = scene::BuildBenchScene(&viv).GetBounds();
        // The length-wise beams stand centred on the front and back; the
        // top reaches over them.
        ExpectBox(b, -W, W, -H, H + c.board / M, -D - th / 2, D + th / 2, c.name);
    }
}

TEST(SceneBeam, AllFacesMakeABoxAroundTheCentreLine)
{
    Mesh mesh;
    const double start[3] = {0, 0, 0};
    const double end[3] = {0, 0, 2};
    scene::Beam(mesh, start, end, {1, 0, 0}, {0, 1, 0}, 0.1, 0.2, scene::BEAM_ALL);
    ASSERT_EQ(mesh.Batches().size(), 1u);
    EXPECT_EQ(mesh.Batches()[0].VertexCount(), 6u * 2 * 3) << "six faces of two triangles";
    EXPECT_EQ(mesh.Batches()[0].EdgeVertexCount(), 6u * 4 * 2) << "four edges a face";
    ExpectBox(mesh.GetBounds(), -0.1, 0.1, -0.2, 0.2, 0, 2, "beam");

    // A slant cut moves only the lower corners of the start.
    Mesh cut;
    scene::Beam(cut, start, end, {1, 0, 0}, {0, 1, 0}, 0.1, 0.2, scene::BEAM_ALL, {0, 0, -0.05});
    ExpectBox(cut.GetBounds(), -0.1, 0.1, -0.2, 0.2, -0.05, 2, "cut beam");
}

TEST(SceneBeam, FacesAreChosenByTheirBits)
{
    const struct {
        const char* name;
        long faces;
        size_t count;
    } cases[] = {{"none", 0, 0}, {"sides", scene::BEAM_LOW_U | scene::BEAM_HIGH_U, 2},
                 {"ends", scene::BEAM_START | scene::BEAM_END, 2}, {"all but one", 31, 5}};
    for (const auto& c : cases) {
        Mesh mesh;
        const double start[3] = {0, 0, 0};
        const double end[3] = {1, 0, 0};
        scene::Beam(mesh, start, end, {0, 0, 1}, {0, 1, 0}, 0.1, 0.1, c.faces);
        const size_t vertices = mesh.Batches().empty() ? 0 : mesh.Batches()[0].VertexCount();
        EXPECT_EQ(vertices, c.count * 6) << c.name;
    }
}

// Whatever order a face's corners come in, its normal points out of the
// solid it belongs to, so that the light falls on the outside, and its
// triangles wind counter-clockwise seen from outside, so that the faces a
// closed solid turns away from the eye can be left undrawn.
TEST(SceneBoard, NormalsPointOutOfTheBoardAndFacesWindAroundThem)
{
    const double a[3] = {-1, 0, -1}, b[3] = {1, 0, -1}, c[3] = {1, 0, 1}, d[3] = {-1, 0, 1};
    for (int order = 0; order < 2; ++order) {
        Mesh mesh;
        if (order == 0)
            scene::Board(mesh, a, b, c, d, 1, 1, 0.2, 1);
        else
            scene::Board(mesh, d, c, b, a, 1, 1, 0.2, 1);
        const scene::Batch& batch = mesh.Batches().at(0);
        for (size_t i = 0; i < batch.VertexCount(); i += 3) {
            // The triangle's middle, seen from the board's centre (the origin).
            double mid[3] = {0, 0, 0};
            for (size_t k = 0; k < 3; ++k)
                for (int j = 0; j < 3; ++j)
                    mid[j] += batch.positions[(i + k) * 3 + j] / 3;
            const float* n = &batch.normals[i * 3];
            EXPECT_GT(mid[0] * n[0] + mid[1] * n[1] + mid[2] * n[2], 0) << "order " << order << " triangle " << i / 3;
            const float* p = &batch.positions[i * 3];
            const double u[3] = {p[3] - p[0], p[4] - p[1], p[5] - p[2]};
            const double v[3] = {p[6] - p[0], p[7] - p[1], p[8] - p[2]};
            const double cross[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                                     u[0] * v[1] - u[1] * v[0]};
            EXPECT_GT(cross[0] * n[0] + cross[1] * n[1] + cross[2] * n[2], 0)
                << "order " << order << " triangle " << i / 3 << " winds clockwise";
        }
        EXPECT_TRUE(batch.closed) << "a board has all its faces";
    }
}

// A board of no thickness has no inside to hide its far side: it is drawn
// from both sides. A thin one is a closed solid.
TEST(SceneBoard, ABoardOfNoThicknessIsSeenFromBothSides)
{
    const double a[3] = {-1, 0, -1}, b[3] = {1, 0, -1}, c[3] = {1, 0, 1}, d[3] = {-1, 0, 1};
    const struct {
        const char* name;
        double thickness;
        bool closed;
    } cases[] = {{"no thickness", 0, false}, {"a thousandth", 0.001, true}};
    for (const auto& k : cases) {
        Mesh mesh;
        scene::Board(mesh, a, b, c, d, 1, 1, k.thickness, 1);
        size_t vertices = 0;
        for (const scene::Batch& batch : mesh.Batches()) {
            if (batch.positions.empty())
                continue;
            EXPECT_EQ(batch.closed, k.closed) << k.name;
            vertices += batch.VertexCount();
        }
        EXPECT_EQ(vertices, 6u * 6) << k.name;
    }
}

// Only a solid with all its faces may have the faces it turns away left
// undrawn: through a missing face they can be seen.
TEST(SceneBeam, OnlyABeamWithAllItsFacesIsClosed)
{
    const double start[3] = {0, 0, 0};
    const double end[3] = {1, 0, 0};
    Mesh mesh;
    scene::Beam(mesh, start, end, {0, 0, 1}, {0, 1, 0}, 0.1, 0.1, scene::BEAM_ALL);
    scene::Beam(mesh, start, end, {0, 0, 1}, {0, 1, 0}, 0.1, 0.1, scene::BEAM_ALL & ~scene::BEAM_END);
    scene::Beam(mesh, start, end, {0, 0, 1}, {0, 1, 0}, 0.1, 0.1, scene::BEAM_ALL);
    ASSERT_EQ(mesh.Batches().size(), 2u);
    EXPECT_TRUE(mesh.Batches()[0].closed);
    EXPECT_EQ(mesh.Batches()[0].VertexCount(), 2 * 6u * 6) << "both whole beams";
    EXPECT_FALSE(mesh.Batches()[1].closed);
    EXPECT_EQ(mesh.Batches()[1].VertexCount(), 5u * 6) << "the open one";
}

TEST(SceneMesh, MovesAddUpAndComeOffAgain)
{
    Mesh mesh;
    const double p[3] = {1, 2, 3};
    const double q[3] = {1, 2, 3};
    mesh.Push(1, 0, 0);
    mesh.Push(0, 0, -1);
    mesh.Line(p, q);
    mesh.Pop();
    mesh.Pop();
    mesh.Pop();  // one too many changes nothing
    mesh.Line(p, q);
    const std::vector<float>& e = mesh.Batches().at(0).edges;
    ASSERT_EQ(e.size(), 12u);
    EXPECT_FLOAT_EQ(e[0], 2);
    EXPECT_FLOAT_EQ(e[2], 2);
    EXPECT_FLOAT_EQ(e[6], 1);
    EXPECT_FLOAT_EQ(e[8], 3);
}

}  // namespace
