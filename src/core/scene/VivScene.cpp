/*
 * Builds the vivarium's mesh from VivData. VivBuilder::Points first turns the model's sizes into
 * scene units, dividing by its largest length, and fills the named points the other methods read.
 * BuildVivScene then adds the frame beams, the walls as boards or glass faces, and the front
 * panes. Each exploded part is shifted through Moved. Truss-only models stop after the beams, and
 * exploded ones skip the panes.
 */
#include "core/scene/VivScene.h"

#include "core/calc/Calculations.h"
#include "core/model/VivData.h"
#include "core/scene/BenchScene.h"
#include "core/scene/Frame.h"
#include "core/scene/Solids.h"

#include <initializer_list>

namespace scene {

namespace {

class VivBuilder {
public:
    VivBuilder(Mesh& mesh, const VivData* model) : mesh(mesh), m(model), frame(mesh, model) {}

    bool Points();
    void Box();
    void Corner();
    void Glass();
    void AllTrusses();
    void CornerTrusses();

private:
    // Runs `draw` with everything it adds moved by (x, y, z).
    template <typename F>
    void Moved(double x, double y, double z, F draw)
    {
        mesh.Push(x, y, z);
        draw();
        mesh.Pop();
    }
    void CenterTruss(double* left, double* right);
    void MiddleTruss(double* left, double* right);
    void TopAndBottomTruss(double c[8][3], double w, double h);
    void Pane(double* a1, double* a2, double* a3, double* a4);
    // A glass face of four or five corners, with its edges.
    void GlassFace(std::initializer_list<const double*> corners);

    Mesh& mesh;
    const VivData* m;
    Frame frame;

    // Box corners: 0, 1, 5 and 6 are on top (y = H) and 2, 3, 4 and 7 at the bottom; 0–3 lie
    // toward -z and 4–7 at z = D. The t copies move each corner toward the middle by the truss
    // height.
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
};

bool VivBuilder::Points()
{
    const double L = getLargestLength(m);
    // !(L > 0) also rejects NaN; with no positive size the mesh stays empty.
    if (!(L > 0))
        return false;

    // Half sizes in scene units: width 600, height 400 and depth 300 with L = 600 give W = 0.5, H
    // ≈ 0.333 and D = 0.25.
    const double W = m->m_width / L / 2;
    const double H = m->m_height / L / 2;
    const double D = m->m_depth / L / 2;
    const double S = getSlantLength(m);
    // hs and ss split a distance along the slanted front into its drop and its step in z. Without
    // a slant length the baffles are measured straight down (hs 1, ss 0).
    const double hs = S > 0 ? m->m_height / S : 1;  // height per slant length
    const double ss = S > 0 ? m->m_slant / S : 0;   // slant per slant length
    const double ub = m->m_upper_baffle / L;
    const double lb = m->m_lower_baffle / L;
    const double sb = m->m_side_baffle / L;
    slant = m->m_slant / L;
    thickness = m->m_thickness / L;
    // These are zero without a truss, so the t points then equal the box corners.
    m_trussw = m->m_truss ? m->m_trussw / L : 0;
    m_trussh = m->m_truss ? m->m_trussh / L : 0;
    clen = m->m_side_baffle / L;
    // mm is 1/L, a length of 1 in the model's units, used for small offsets such as 3*mm.
    mm = 1 / L;
    const double s = slant;
    const double th = m_trussh;

    auto set = [](double* p, double x, double y, double z) {
        p[0] = x;
        p[1] = y;
        p[2] = z;
    };
    set(boxv0, W, H, s - D);
    set(boxv1, -W, H, s - D);
    set(boxv2, -W, -H, -D);
    set(boxv3, W, -H, -D);
    set(boxv4, W, -H, D);
    set(boxv5, W, H, D);
    set(boxv6, -W, H, D);
    set(boxv7, -W, -H, D);
    offset(boxv0t, boxv0, 0, -th, 0);
    offset(boxv1t, boxv1, 0, -th, 0);
    offset(boxv2t, boxv2, 0, th, 0);
    offset(boxv3t, boxv3, 0, th, 0);
    offset(boxv4t, boxv4, 0, th, 0);
    offset(boxv5t, boxv5, 0, -th, 0);
    offset(boxv6t, boxv6, 0, -th, 0);
    offset(boxv7t, boxv7, 0, th, 0);

    set(ubleft, -W, H - hs * ub, -(D - s + ss * ub));
    set(ubright, W, ubleft[1], ubleft[2]);
    set(lbleft, -W, hs * lb - H, -(D - ss * lb));
    set(lbright, W, lbleft[1], lbleft[2]);
    set(aqtop1, 0, H, -D);
    set(aqtop2, 0, H, D);

    set(lsicu, sb - W, -H, -W);
    set(lsicl, sb - W, H, -W);
    set(rsicu, W, -H, W - sb);
    set(rsicl, W, H, W - sb);
    set(icu, -W, -H, W);
    set(icl, -W, H, W);
    set(licu, -W, -H, -W);
    set(licl, -W, H, -W);
    set(ricu, W, -H, W);
    set(ricl, W, H, W);
    set(lsicub, sb - W, lb - H, -W);
    set(lsiclb, sb - W, H - ub, -W);
    set(rsicub, W, lb - H, W - sb);
    set(rsiclb, W, H - ub, W - sb);

    set(lcicu, mm, H - hs * ub, -D);
    set(lcicl, mm, hs * lb - H, -D);
    set(rcicu, -mm, lcicu[1], -D);
    set(rcicl, -mm, lcicl[1], -D);
    return true;
}

void VivBuilder::Box()
{
    const double T = thickness;
    const double e = m->m_explode;
    const bool truss = m->m_truss;

    // A glass vivarium gets five glass faces here: back, bottom, left, right and top. No front
    // face is added.
    if (m->m_surface == GLASS) {
        mesh.Use(NO_TEXTURE, Layer::Glass);
        GlassFace({boxv6, boxv5, boxv4, boxv7});
        GlassFace({boxv2t, boxv3t, boxv4t, boxv7t});
        GlassFace({boxv6, boxv7, boxv2, boxv1});
        GlassFace({boxv0, boxv3, boxv4, boxv5});
        if (m->m_type == AQUARIUM)
            mesh.Line(aqtop2, aqtop1);
        GlassFace({boxv5t, boxv6t, boxv1t, boxv0t});
        return;
    }

    mesh.Use(m->m_surface);
    // Point copies: index by corner number.
    double b[8][3];
    double* v[8] = {boxv0, boxv1, boxv2, boxv3, boxv4, boxv5, boxv6, boxv7};
    auto reset = [&]() {
        for (int i = 0; i < 8; ++i)
            copy(b[i], v[i]);
    };
    const int top[] = {0, 1, 5, 6};
    const int bottom[] = {2, 3, 4, 7};
    // Without a frame, walls stop T short of the top and the bottom, so they stand between the top
    // and bottom boards.
    auto inwardY = [&]() {
        if (truss)
            return;
        for (int i : top)
            b[i][1] -= T;
        for (int i : bottom)
            b[i][1] += T;
    };

    // Back wall.
    reset();
    // The back wall fits between the side walls. Its corners lie at z = D and Board spans ±T/2, so
    // the -T/2 shift puts it at D-T..D, inside the box.
    b[7][0] += T;
    b[6][0] += T;
    b[4][0] -= T;
    b[5][0] -= T;
    inwardY();
    Moved(0, 0, -T / 2, [&] { Board(mesh, b[7], b[4], b[5], b[6], 1, 1, T, 2); });

    // Bottom and top.
    if (!truss) {
        // The bottom board around y = -H spans -H-T/2..-H+T/2; the T/2 shift makes it -H..-H+T.
        // Explode e moves it down and the top board up.
        Moved(0, T / 2 - e, 0, [&] { Board(mesh, boxv2t, boxv3t, boxv4t, boxv7t, 1, 1, T, 1); });
        Moved(0, -T / 2 + e, 0, [&] { Board(mesh, boxv5t, boxv6t, boxv1t, boxv0t, 1, 1, T, 1); });
    } else {
        // With a frame the boards are inset T in x and at the back. The bottom's front edge moves
        // T + p toward +z and the top's T - p.
        const double p = frame.SlantPadding();
        double bt[8][3];
        double* vt[8] = {boxv0t, boxv1t, boxv2t, boxv3t, boxv4t, boxv5t, boxv6t, boxv7t};
        for (int i = 0; i < 8; ++i)
            copy(bt[i], vt[i]);
        for (int i : {1, 2, 6, 7})
            bt[i][0] += T;
        for (int i : {0, 3, 4, 5})
            bt[i][0] -= T;
        bt[2][2] += T + p;
        bt[3][2] += T + p;
        bt[4][2] -= T;
        bt[7][2] -= T;
        bt[5][2] -= T;
        bt[6][2] -= T;
        bt[1][2] += T - p;
        bt[0][2] += T - p;
        Moved(0, T / 2, 0, [&] { Board(mesh, bt[2], bt[3], bt[4], bt[7], 1, 1, T, 1); });
        Moved(0, -T / 2, 0, [&] { Board(mesh, bt[5], bt[6], bt[1], bt[0], 1, 1, T, 1); });
    }

    // Side walls.
    reset();
    inwardY();
    // Exploded side walls move apart by e with a frame and by e/2 without one.
    const double xe = truss ? e : e / 2;
    if (m->m_type == SLANT) {
        for (int i : {0, 1, 2, 3})
            b[i][2] += T;
    }
    // The left wall's corners are at x = -W, so the +T/2 shift puts it at -W..-W+T.
    Moved(T / 2 - xe, 0, 0, [&] { Board(mesh, b[6], b[7], b[2], b[1], 0.8, 0.7, T, 0); });
    Moved(-T / 2 + xe, 0, 0, [&] { Board(mesh, b[4], b[5], b[0], b[3], 0.9, 0.5, T, 0); });

    // Upper and lower baffle.
    double ul[3], ur[3], ll[3], lr[3];
    reset();
    copy(ul, ubleft);
    copy(ur, ubright);
    copy(ll, lbleft);
    copy(lr, lbright);
    if (m->m_type != SLANT) {
        for (double* pt : {ul, ll, b[1], b[2]})
            pt[0] += T;
        for (double* pt : {ur, lr, b[0], b[3]})
            pt[0] -= T;
    }
    if (!truss) {
        b[0][1] -= T;
        b[1][1] -= T;
        b[2][1] += T;
        b[3][1] += T;
    }
    // The baffles' corners lie on the front; the T/2 shift moves them inside, and explode moves
    // them toward -z.
    Moved(0, 0, T / 2 - e, [&] {
        Board(mesh, ul, ur, b[0], b[1], 0.25, 1.0, T, 2);
        Board(mesh, b[2], b[3], lr, ll, 0.1, 0.9, T, 2);
    });
}

void VivBuilder::Corner()
{
    const double T = thickness;
    const double e = m->m_explode;
    const bool truss = m->m_truss;
    const double th = m_trussh;

    // Glass corner vivarium: the two walls, the bottom and top pentagons, the two side baffles and
    // the two front baffles.
    if (m->m_surface == GLASS) {
        mesh.Use(NO_TEXTURE, Layer::Glass);
        GlassFace({icu, icl, licl, licu});
        GlassFace({icu, icl, ricl, ricu});
        GlassFace({icu, licu, lsicu, rsicu, ricu});
        GlassFace({ricu, ricl, rsicl, rsicu});
        GlassFace({licu, licl, lsicl, lsicu});
        GlassFace({icl, licl, lsicl, rsicl, ricl});
        GlassFace({lsiclb, rsiclb, rsicl, lsicl});
        GlassFace({lsicub, rsicub, rsicu, lsicu});
        return;
    }

    mesh.Use(m->m_surface);
    // Copies of a bottom and a top point moved inward in y (without frame).
    auto pair = [&](double* bottom, double* top, const double* b0, const double* t0) {
        copy(bottom, b0);
        copy(top, t0);
        if (!truss) {
            bottom[1] += T;
            top[1] -= T;
        }
    };
    double a[3], b[3], c[3], d[3];

    // Left wall.
    pair(a, b, icu, icl);
    pair(d, c, licu, licl);
    // The left wall moves T/2 inward from x = -W and stops T short of the inner corner and T/2
    // short of the front.
    for (double* pt : {a, b, c, d})
        pt[0] += T / 2;
    a[2] -= T;
    b[2] -= T;
    c[2] += T / 2;
    d[2] += T / 2;
    Moved(-e / 2, 0, 0, [&] { Board(mesh, a, b, c, d, 1, 1, T, 0); });

    // Back wall.
    pair(a, b, icu, icl);
    pair(d, c, ricu, ricl);
    // The back wall moves T/2 in from z = W, with its right end T/2 in from x = W; explode moves
    // it toward +z.
    for (double* pt : {a, b, c, d})
        pt[2] -= T / 2;
    c[0] -= T / 2;
    d[0] -= T / 2;
    Moved(0, 0, e / 2, [&] { Board(mesh, a, b, c, d, 1, 1, T, 2); });

    // Top and bottom.
    double top[5][3], bot[5][3];
    double* tp[5] = {icl, licl, lsicl, rsicl, ricl};
    double* bp[5] = {icu, licu, lsicu, rsicu, ricu};
    for (int i = 0; i < 5; ++i) {
        copy(top[i], tp[i]);
        copy(bot[i], bp[i]);
    }
    // Without a frame the corner boards sit T/2 inside the top and bottom; points 1–2 extend T/2
    // further to -z and points 3–4 T/2 further to +x.
    if (!truss) {
        for (int i = 0; i < 5; ++i) {
            top[i][1] -= T / 2;
            bot[i][1] += T / 2;
        }
        for (int i : {1, 2}) {
            top[i][2] -= T / 2;
            bot[i][2] -= T / 2;
        }
        for (int i : {3, 4}) {
            top[i][0] += T / 2;
            bot[i][0] += T / 2;
        }
        Moved(0, e / 2, 0,
              [&] { CornerBoard(mesh, top[0], top[1], top[2], top[3], top[4], 1, 1, T); });
        Moved(0, -e / 2, 0,
              [&] { CornerBoard(mesh, bot[0], bot[1], bot[2], bot[3], bot[4], 1, 1, T); });
    } else {
        // With a frame the boards are pulled in by th in y and by T at points 0, 1 and 4, and are
        // not shifted when exploded.
        for (int i = 0; i < 5; ++i) {
            top[i][1] -= th;
            bot[i][1] += th;
        }
        for (auto* pt : {top[0], bot[0]}) {
            pt[0] += T;
            pt[2] -= T;
        }
        top[1][0] += T;
        bot[1][0] += T;
        top[4][2] -= T;
        bot[4][2] -= T;
        CornerBoard(mesh, top[0], top[1], top[2], top[3], top[4], 1, 1, T);
        CornerBoard(mesh, bot[0], bot[1], bot[2], bot[3], bot[4], 1, 1, T);
    }

    // Right side baffle.
    pair(a, b, ricu, ricl);
    pair(d, c, rsicu, rsicl);
    // The side baffles lie in the planes x = W and z = -W; explode moves them outward.
    Moved(e / 2, 0, 0, [&] { Board(mesh, a, b, c, d, 0.2, 1.0, T, 0); });

    // Left side baffle.
    pair(a, b, licu, licl);
    pair(d, c, lsicu, lsicl);
    Moved(0, 0, -e / 2, [&] { Board(mesh, a, b, c, d, 0.1, 0.8, T, 2); });

    // A front baffle from its inner edge (p0, p1) to the top or bottom
    // (p2, p3), which moves by `inward` in y without a frame.
    auto frontBaffle = [&](const double* p0, const double* p1, const double* p2, const double* p3,
                           double inward, double h, double w) {
        copy(a, p0);
        copy(b, p1);
        copy(c, p2);
        copy(d, p3);
        for (double* pt : {b, c}) {
            pt[0] += T / 2 - mm;
            pt[2] += T / 2 - mm;
        }
        if (!truss) {
            c[1] += inward;
            d[1] += inward;
        }
        Board(mesh, a, b, c, d, h, w, T, 2);
    };
    // Without a frame, the upper baffle's top edge drops T and the lower baffle's bottom edge
    // rises T.
    frontBaffle(lsiclb, rsiclb, rsicl, lsicl, -T, 0.1, 0.9);
    frontBaffle(lsicub, rsicub, rsicu, lsicu, T, 0.2, 1.0);
}

void VivBuilder::GlassFace(std::initializer_list<const double*> corners)
{
    const double tc[5][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0.5, 0}};
    mesh.Face(corners.begin(), tc, static_cast<int>(corners.size()));
}

void VivBuilder::Pane(double* a1, double* a2, double* a3, double* a4)
{
    mesh.Use(NO_TEXTURE, Layer::Glass);
    // In a glass vivarium the pane is one of its walls; in front of boards
    // it stands before the baffles' middle plane.
    const double z = m->m_surface == GLASS ? 0 : thickness / 2;
    Moved(0, 0, z, [&] { GlassFace({a1, a2, a3, a4}); });
}

void VivBuilder::Glass()
{
    const bool glass = m->m_surface == GLASS;
    const double T = thickness;
    double a[3], b[3], c[3], d[3];
    switch (m->m_type) {
    // Two panes, each running from a side to 26*mm past the middle (mm + 25*mm), so they overlap
    // by 52*mm. Without glass walls they stand T in from the sides, and the left one sits 3*mm
    // further in z, so the overlap does not lie in one plane.
    case NORMAL: {
        const double t = glass ? 0 : T;
        const double z = glass ? 0 : 3 * mm;
        offset(a, ubleft, t, 0, z);
        offset(b, lbleft, t, 0, z);
        offset(c, lcicl, 25 * mm, 0, z);
        offset(d, lcicu, 25 * mm, 0, z);
        Pane(a, b, c, d);
        offset(a, lbright, -t, 0, 0);
        offset(b, ubright, -t, 0, 0);
        offset(c, rcicu, -25 * mm, 0, 0);
        offset(d, rcicl, -25 * mm, 0, 0);
        Pane(a, b, c, d);
        break;
    }
    case SLANT:
        Pane(ubleft, lbleft, lbright, ubright);
        break;
    // Two panes run from the side baffles to 20*mm past the middle in x and z; the right one sits
    // 3*mm further toward -z.
    case CORNER: {
        double mu[3], ml[3];
        middle(lsicub, rsicub, mu);
        middle(lsiclb, rsiclb, ml);
        offset(c, ml, 20 * mm, 0, 20 * mm);
        offset(d, mu, 20 * mm, 0, 20 * mm);
        Pane(lsicub, lsiclb, c, d);
        offset(a, mu, -20 * mm, 0, -20 * mm);
        offset(b, ml, -20 * mm, 0, -20 * mm);
        offset(c, rsiclb, 0, 0, -3 * mm);
        offset(d, rsicub, 0, 0, -3 * mm);
        Pane(a, b, c, d);
        break;
    }
    case AQUARIUM:
        break;
    }
}

void VivBuilder::AllTrusses()
{
    const double T = thickness;
    const double e = m->m_explode;
    const double tw = m_trussw;
    const double th = m_trussh;
    const double p = frame.SlantPadding();
    // Face bits: 6 and 5 show a top beam's top and one side, 10 and 9 a bottom beam's bottom and
    // one side, and 7 and 11 both sides with the top or the bottom. Ends show only when Faces
    // gives BEAM_ALL.
    mesh.Use(BEAM_TEXTURE);

    double s[3], f[3];
    auto beamZ = [&](double dy, const double* a, double ax, double ay, double az, const double* b,
                     double bx, double by, double bz, long pos, bool straight) {
        offset(s, a, ax, ay, az);
        offset(f, b, bx, by, bz);
        Moved(0, dy, 0, [&] { frame.AlongZ(s, f, tw, th, pos, straight); });
    };
    auto beamX = [&](double dy, const double* a, double ax, double ay, double az, const double* b,
                     double bx, double by, double bz, long pos) {
        offset(s, a, ax, ay, az);
        offset(f, b, bx, by, bz);
        Moved(0, dy, 0, [&] { frame.AlongX(s, f, tw, th, pos); });
    };
    // The top beams along z are inset tw/2 + T in x and th/2 down so they end flush with the top,
    // T in from the front and the back, with their fronts cut by the slant.
    beamZ(e, boxv1, tw / 2 + T, -th / 2, T, boxv6, tw / 2 + T, -th / 2, -T, 6, false);
    beamZ(e, boxv0, -tw / 2 - T, -th / 2, T, boxv5, -tw / 2 - T, -th / 2, -T, 5, false);
    beamX(e, boxv1, tw + T, -th / 2, tw / 2 + T, boxv0, -tw - T, -th / 2, tw / 2 + T, 6);
    beamX(e, boxv6, tw + T, -th / 2, -tw / 2 - T, boxv5, -tw - T, -th / 2, -tw / 2 - T, 5);
    // The bottom beams are raised th/2, their front ends sit a further p back, and explode shifts
    // them by -e.
    beamZ(-e, boxv2, tw / 2 + T, th / 2, T + p, boxv7, tw / 2 + T, th / 2, -T, 10, false);
    beamZ(-e, boxv3, -tw / 2 - T, th / 2, T + p, boxv4, -tw / 2 - T, th / 2, -T, 9, false);
    beamX(-e, boxv2, tw + T, th / 2, tw / 2 + T + p, boxv3, -tw - T, th / 2, tw / 2 + T + p, 10);
    beamX(-e, boxv7, tw + T, th / 2, -tw / 2 - T, boxv4, -tw - T, th / 2, -tw / 2 - T, 9);

    const int n = getTrussCount(m);
    for (int i = 1; i <= n; ++i) {
        // Cross beams sit at equal steps over 2W - th: n = 2 puts them at a third and at two
        // thirds. Being straight, they skip the slant cut.
        const double d = i * (boxv0[0] - boxv1[0] - th) / (n + 1);
        beamZ(e, boxv1, d + th / 2, -th / 2, tw + T, boxv6, d + th / 2, -th / 2, -tw - T, 7, true);
        beamZ(-e, boxv2, d + th / 2, th / 2, tw + T + p, boxv7, d + th / 2, th / 2, -tw - T, 11,
              true);
    }
}

void VivBuilder::CornerTrusses()
{
    const double T = thickness;
    const double e = m->m_explode;
    const double tw = m_trussw;
    const double th = m_trussh;
    const double b = clen;
    mesh.Use(BEAM_TEXTURE);

    double s[3], f[3];
    auto beamX = [&](double dy, long pos) {
        Moved(0, dy, 0, [&] { frame.AlongX(s, f, tw, th, pos); });
    };
    auto beamZ = [&](double dy, long pos) {
        Moved(0, dy, 0, [&] { frame.AlongZ(s, f, tw, th, pos, false); });
    };
    offset(s, ricl, -T / 2, -th / 2, -tw / 2 - T);
    offset(f, icl, T, -th / 2, -tw / 2 - T);
    beamX(e / 2, 7);
    offset(s, ricu, -T, th / 2, -tw / 2 - T);
    offset(f, icu, T, th / 2, -tw / 2 - T);
    beamX(-e / 2, 11);
    offset(s, icl, tw / 2 + T, -th / 2, -T - tw);
    offset(f, licl, tw / 2 + T, -th / 2, tw);
    beamZ(e / 2, 7);
    offset(s, icu, tw / 2 + T, th / 2, -T - tw);
    offset(f, licu, tw / 2 + T, th / 2, tw);
    beamZ(-e / 2, 11);

    double R[3], Q[3];
    // Short front beams of length clen run along both front edges; their ends R and Q anchor the
    // two diagonal trusses.
    offset(s, licl, T, -th / 2, tw / 2 + T / 2);
    offset(f, licl, b, -th / 2, tw / 2 + T / 2);
    copy(R, f);
    beamX(e / 2, 6);
    s[1] = f[1] = licu[1] + th / 2;
    beamX(-e / 2, 10);
    offset(s, ricl, -tw / 2 - T / 2, -th / 2, -T);
    offset(f, ricl, -tw / 2 - T / 2, -th / 2, -b);
    copy(Q, f);
    beamZ(e / 2, 5);
    s[1] = f[1] = ricu[1] + th / 2;
    beamZ(-e / 2, 9);

    CenterTruss(Q, R);
    MiddleTruss(Q, R);
}

// A top beam from eight corners and the same beam moved down into the
// bottom frame.
void VivBuilder::TopAndBottomTruss(double c[8][3], double w, double h)
{
    const double e = m->m_explode;
    // down moves a beam from the top frame to the bottom one: with H = 0.5 and th = 0.05 it is
    // -0.95, which takes y from H-th..H to -H..-H+th.
    const double down = m_trussh - (boxv0[1] - boxv3[1]);
    auto box = [&] {
        const double* s[4] = {c[0], c[1], c[2], c[3]};
        const double* f[4] = {c[4], c[5], c[6], c[7]};
        frame.Box(s, f, w, h, BEAM_ALL);
    };
    // box reads c through the pointer, so the second call draws the moved corners.
    Moved(0, e / 2, 0, box);
    for (int i = 0; i < 8; ++i)
        c[i][1] += down;
    Moved(0, -e / 2, 0, box);
}

void VivBuilder::CenterTruss(double* left, double* right)
{
    const double tw = m_trussw;
    const double th = m_trussh;
    double mid[3];
    middle(left, right, mid);
    double c[8][3];
    // The start section spans the (1,0,1) direction around the middle of Q..R; the end section
    // sits at the inner corner, shifted by k toward +x and -z.
    offset(c[0], mid, -tw / 2, -th / 2, -tw / 2);
    offset(c[1], mid, -tw / 2, th / 2, -tw / 2);
    offset(c[2], mid, tw / 2, th / 2, tw / 2);
    offset(c[3], mid, tw / 2, -th / 2, tw / 2);
    const double k = 1.1 * tw;
    offset(c[4], icl, -tw / 2 + k, -th + 0.0001, -tw / 2 - k);
    offset(c[5], icl, -tw / 2 + k, -0.0001, -tw / 2 - k);
    offset(c[6], icl, tw / 2 + k, -0.0001, tw / 2 - k);
    offset(c[7], icl, tw / 2 + k, -th + 0.0001, tw / 2 - k);
    TopAndBottomTruss(c, tw, th);
}

void VivBuilder::MiddleTruss(double* left, double* right)
{
    const double tw = m_trussw;
    const double th = m_trussh;
    double c[8][3];
    // The start section runs across x at Q and the end section across z at R, so the box joins the
    // two front beams' ends.
    offset(c[0], left, -tw / 2, -th / 2, 0);
    offset(c[1], left, -tw / 2, th / 2, 0);
    offset(c[2], left, tw / 2, th / 2, 0);
    offset(c[3], left, tw / 2, -th / 2, 0);
    offset(c[4], right, 0, -th / 2, tw / 2);
    offset(c[5], right, 0, th / 2, tw / 2);
    offset(c[6], right, 0, th / 2, -tw / 2);
    offset(c[7], right, 0, -th / 2, -tw / 2);
    TopAndBottomTruss(c, tw / 2, 2 * th);
}

}  // namespace

Mesh BuildVivScene(const VivData* model)
{
    Mesh mesh;
    VivBuilder b(mesh, model);
    if (!b.Points())
        return mesh;
    // Aquarium models get no beams, even with a truss.
    if (model->m_truss) {
        if (model->m_type == CORNER)
            b.CornerTrusses();
        else if (model->m_type == NORMAL || model->m_type == SLANT)
            b.AllTrusses();
    }
    if (model->m_trussonly)
        return mesh;
    if (model->m_type == CORNER)
        b.Corner();
    else
        b.Box();
    // Exploded past 0.001, the panes are left out; Frame's face rule uses 0.01 instead.
    if (model->m_explode > 0.001)
        return mesh;
    b.Glass();
    return mesh;
}

}  // namespace scene
