/*
 * Builds the bench's mesh from the rack's sizes, scaled so that its largest length spans 2 units
 * and centred on the origin. Beams, struts and legs go through a Frame with the pine texture. The
 * top board follows as a separate solid only when it is thick enough.
 */
#include "core/scene/BenchScene.h"

#include "core/model/Rack.h"
#include "core/model/VivData.h"
#include "core/scene/Frame.h"
#include "core/scene/Solids.h"

#include <algorithm>

namespace scene {

Mesh BuildBenchScene(const VivData* model)
{
    Mesh mesh;
    const Rack* rack = model->GetRack();
    const double M = std::max({rack->m_width, rack->m_height, rack->m_depth});
    // A rack of no size, or a NaN one, leaves the mesh empty and also avoids dividing by zero
    // below.
    if (!(M > 0))
        return mesh;
    const double W = rack->m_width / M / 2;
    const double H = rack->m_height / M / 2;
    const double D = rack->m_depth / M / 2;
    const double tw = rack->m_trussw / M;
    const double th = rack->m_trussh / M;
    const double bt = rack->m_boardthickness / M;

    Frame frame(mesh, model);
    mesh.Use(BEAM_TEXTURE);
    // Depth-wise beams stand on edge: the width is vertical.
    auto depthwise = [&](double x, double y) {
        // The ends are inset by half a beam so that the beam stays within the depth D.
        const double start[3] = {x, y, th / 2 - D};
        const double end[3] = {x, y, D - th / 2};
        frame.AlongZ(start, end, th, tw, BEAM_ALL, false);
    };
    auto lengthwise = [&](double y, double z) {
        const double start[3] = {-W, y, z};
        const double end[3] = {W, y, z};
        frame.AlongX(start, end, th, tw, BEAM_ALL);
    };
    // These are the centres of the top and bottom beams, each a beam's width inside the bench's
    // height.
    const double top = H - tw / 2;
    const double bottom = tw / 2 - H;
    depthwise(th / 2 - W, top);
    depthwise(th / 2 - W, bottom);
    depthwise(W - th / 2, top);
    depthwise(W - th / 2, bottom);
    const int n = rack->GetStrutCount();
    for (int i = 1; i <= n; ++i)
        depthwise(i * 2 * W / (n + 1) - W, top);
    lengthwise(top, D);
    lengthwise(bottom, D);
    lengthwise(top, -D);
    lengthwise(bottom, -D);
    // Three legs on each side: both ends and the middle.
    const double legx[3] = {tw / 2 - W, 0, W - tw / 2};
    for (double z : {D, -D}) {
        for (double x : legx) {
            // Each leg runs between the inner faces of the top and bottom beams.
            const double start[3] = {x, H - tw, z};
            const double end[3] = {x, tw - H, z};
            frame.AlongY(start, end, tw, th, BEAM_ALL);
        }
    }

    // A board thinner than 1 before scaling is left out.
    if (rack->m_boardthickness < 1)
        return mesh;
    mesh.Use(BENCH_TOP_TEXTURE);
    const double y0 = H, y1 = H + bt;
    const double x0 = -W, x1 = W;
    // The board reaches half a beam past D on each side to cover the lengthwise beams.
    const double z0 = -D - th / 2, z1 = D + th / 2;
    const double a[3] = {x0, y0, z0}, b[3] = {x1, y0, z0}, c[3] = {x1, y0, z1}, e[3] = {x0, y0, z1};
    const double a2[3] = {x0, y1, z0}, b2[3] = {x1, y1, z0}, c2[3] = {x1, y1, z1},
                 e2[3] = {x0, y1, z1};
    const double centre[3] = {0, (y0 + y1) / 2, 0};
    mesh.Solid(centre);
    // The six faces follow: bottom at y0, top at y1, the ends at x0 and x1, then the sides at z0
    // and z1.
    Plane(mesh, a, b, c, e, 1, 1);
    Plane(mesh, a2, b2, c2, e2, 1, 1);
    Plane(mesh, e2, a2, a, e, 1, 1);
    Plane(mesh, b2, b, c, c2, 1, 1);
    Plane(mesh, a2, a, b, b2, 1, 1);
    Plane(mesh, c, c2, e2, e, 1, 1);
    return mesh;
}

}  // namespace scene
