/*
 * Builds solids out of Mesh faces. Each solid first calls Mesh::Solid with the mean of its points,
 * so Face turns every face outward whatever order its corners come in; Plane only attaches texture
 * coordinates to a quad or a pentagon. Board and CornerBoard thicken a flat outline by ±t/2 along
 * one axis. Beam derives its corners from a centre line and two section vectors, and Box takes
 * eight given corners. Beams and boxes count as closed only with all six face bits set.
 */
#include "core/scene/Solids.h"

namespace scene {

namespace {

void Centre(const double* const* p, int n, double* out)
{
    out[0] = out[1] = out[2] = 0;
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k)
            out[k] += p[i][k] / n;
}

}  // namespace

void Plane(Mesh& mesh, const double* a1, const double* a2, const double* a3, const double* a4,
           double h, double w)
{
    const double* p[4] = {a1, a2, a3, a4};
    const double tc[4][2] = {{0, h}, {0, 0}, {w, 0}, {w, h}};
    mesh.Face(p, tc, 4);
}

void Plane(Mesh& mesh, const double* a1, const double* a2, const double* a3, const double* a4,
           const double* a5, double h, double w)
{
    const double* p[5] = {a1, a2, a3, a4, a5};
    const double tc[5][2] = {{0, 1}, {0, 0}, {0.2, 0}, {w, h}, {1, 0.8}};
    mesh.Face(p, tc, 5);
}

void Board(Mesh& mesh, const double* a1, const double* a2, const double* a3, const double* a4,
           double h, double w, double t, int axis)
{
    const double* a[4] = {a1, a2, a3, a4};
    double M[4][3];
    double P[4][3];
    // M is the side at -t/2 and P the side at +t/2 along axis: with axis 2 and t = 0.02, a corner
    // at z = 0.5 gives 0.49 and 0.51.
    for (int i = 0; i < 4; ++i) {
        copy(M[i], a[i]);
        copy(P[i], a[i]);
        M[i][axis] -= t / 2;
        P[i][axis] += t / 2;
    }
    double centre[3];
    Centre(a, 4, centre);
    // The centre lies on the board's middle plane, so with t = 0 both big faces pass through it
    // and are drawn from both sides.
    mesh.Solid(centre);
    Plane(mesh, M[0], M[1], M[2], M[3], w, h);
    Plane(mesh, P[0], P[1], P[2], P[3], w, h);
    // The four edge faces join P to M; their texture spans a fifth along one direction.
    Plane(mesh, P[3], P[0], M[0], M[3], w, h / 5);
    Plane(mesh, P[1], M[1], M[2], P[2], w / 5, h);
    Plane(mesh, P[0], M[0], M[1], P[1], w / 5, h);
    Plane(mesh, M[2], P[2], P[3], M[3], w / 5, h);
}

void CornerBoard(Mesh& mesh, const double* a1, const double* a2, const double* a3,
                 const double* a4, const double* a5, double h, double w, double t)
{
    const double* a[5] = {a1, a2, a3, a4, a5};
    double M[5][3];
    double P[5][3];
    for (int i = 0; i < 5; ++i) {
        copy(M[i], a[i]);
        copy(P[i], a[i]);
        M[i][1] -= t / 2;
        P[i][1] += t / 2;
    }
    double centre[3];
    Centre(a, 5, centre);
    mesh.Solid(centre);
    Plane(mesh, M[0], M[1], M[2], M[3], M[4], w, h);
    Plane(mesh, P[0], P[1], P[2], P[3], P[4], w, h);
    for (int i = 0; i < 5; ++i) {
        // The index wraps round: i = 4 joins corner 4 to corner 0.
        const int j = (i + 1) % 5;
        Plane(mesh, M[i], M[j], P[j], P[i], w, h / 5);
    }
}

void Beam(Mesh& mesh, const double* start, const double* end, const Vec3& u, const Vec3& v,
          double hu, double hv, long faces, const Vec3& slant)
{
    // Corner (su, sv) of the section at the start (0) or the end (1).
    auto corner = [&](int at, int su, int sv, double* out) {
        const double* base = at == 0 ? start : end;
        for (int k = 0; k < 3; ++k) {
            const double uk = k == 0 ? u.x : k == 1 ? u.y : u.z;
            const double vk = k == 0 ? v.x : k == 1 ? v.y : v.z;
            // For an x beam (u = (0,0,1), v = (0,1,0)), corner(0, -1, 1) is start + (0, hv, -hu).
            out[k] = base[k] + su * hu * uk + sv * hv * vk;
        }
        // Only the start's low-v corners take the slant, which turns the start face into a slanted
        // cut.
        if (at == 0 && sv < 0) {
            out[0] += slant.x;
            out[1] += slant.y;
            out[2] += slant.z;
        }
    };
    double centre[3];
    middle(start, end, centre);
    // A beam missing any face is not closed, so its faces go to the batch whose turned-away faces
    // must still be drawn.
    mesh.Solid(centre, faces == BEAM_ALL);

    double c[4][3];
    // p points into c, so refilling c hands Face the next quad without rebuilding p.
    const double* p[4] = {c[0], c[1], c[2], c[3]};
    // The four long sides: which corner sign is fixed, and where the
    // texture strip of each side starts.
    const struct {
        long bit;
        bool acrossU;
        int sign;
        double s;
    } sides[] = {{BEAM_LOW_U, true, -1, 0.05},
                 {BEAM_HIGH_U, true, 1, 0.35},
                 {BEAM_HIGH_V, false, 1, 0.0},
                 {BEAM_LOW_V, false, -1, 0.55}};
    for (const auto& side : sides) {
        if (!(faces & side.bit))
            continue;
        // For BEAM_LOW_U, the start corners in (su, sv) are (-1,-1),(-1,1) and the end ones
        // (-1,1),(-1,-1), so the four go round the side; Face fixes the winding.
        const int a[2] = {-1, 1};
        for (int i = 0; i < 2; ++i) {
            const int su = side.acrossU ? side.sign : a[i];
            const int sv = side.acrossU ? a[i] : side.sign;
            corner(0, su, sv, c[i]);
        }
        for (int i = 0; i < 2; ++i) {
            const int su = side.acrossU ? side.sign : a[1 - i];
            const int sv = side.acrossU ? a[1 - i] : side.sign;
            corner(1, su, sv, c[2 + i]);
        }
        // Each side takes a 0.25-wide strip of the texture, starting at its own s.
        const double tc[4][2] = {{side.s, 0}, {side.s, 1}, {side.s + 0.25, 1}, {side.s + 0.25, 0}};
        mesh.Face(p, tc, 4);
    }
    for (int at = 0; at < 2; ++at) {
        if (!(faces & (at == 0 ? BEAM_START : BEAM_END)))
            continue;
        corner(at, -1, -1, c[0]);
        corner(at, -1, 1, c[1]);
        corner(at, 1, 1, c[2]);
        corner(at, 1, -1, c[3]);
        const double tc[4][2] = {{0, 0}, {0, 0.2}, {0.2, 0.2}, {0.2, 0}};
        mesh.Face(p, tc, 4);
    }
}

void Box(Mesh& mesh, const double* const s[4], const double* const e[4], double w, double h,
         long faces)
{
    // The centre is the mean of all eight corners. s[i] and e[i] must match, so that each side
    // quad, such as s[0], s[3], e[3], e[0], joins matching edges.
    const double* all[8] = {s[0], s[1], s[2], s[3], e[0], e[1], e[2], e[3]};
    double centre[3];
    Centre(all, 8, centre);
    mesh.Solid(centre, faces == BEAM_ALL);
    if (faces & BEAM_START)
        Plane(mesh, s[0], s[1], s[2], s[3], w, 2 * h);
    if (faces & BEAM_END)
        Plane(mesh, e[0], e[1], e[2], e[3], w, 2 * h);
    if (faces & BEAM_LOW_U)
        Plane(mesh, s[0], s[3], e[3], e[0], w, 2 * h);
    if (faces & BEAM_HIGH_U)
        Plane(mesh, s[2], s[1], e[1], e[2], w, 2 * h);
    if (faces & BEAM_HIGH_V)
        Plane(mesh, s[3], s[2], e[2], e[3], w, 2 * h);
    if (faces & BEAM_LOW_V)
        Plane(mesh, s[0], s[1], e[1], e[0], w, 2 * h);
}

}  // namespace scene
