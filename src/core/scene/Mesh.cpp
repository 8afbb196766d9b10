/*
 * Collects faces and lines into batches keyed by texture, layer and whether they belong to a
 * closed solid. Use picks the texture and layer. Solid starts a new numbered solid, and later
 * faces are turned away from its centre. Push and Pop keep a stack of offsets that Moved adds to
 * every point. Face fans each polygon into triangles, computes and orients its normal, and appends
 * vertices, a Part entry and outline segments; Line adds only an outline. GetBounds reads the
 * stored floats back.
 */
#include "core/scene/Mesh.h"

#include <algorithm>
#include <cmath>

namespace scene {

void Bounds::Add(const Vec3& p)
{
    // The first point sets both corners; otherwise the default (0,0,0) min and max would stay in
    // the box.
    if (empty) {
        min = max = p;
        empty = false;
        return;
    }
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

Vec3 Bounds::Centre() const
{
    return {(min.x + max.x) / 2, (min.y + max.y) / 2, (min.z + max.z) / 2};
}

std::array<Vec3, 8> Bounds::Corners() const
{
    std::array<Vec3, 8> c;
    for (int i = 0; i < 8; ++i)
        c[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    return c;
}

void Mesh::Use(int texture, Layer layer)
{
    m_texture = texture;
    m_layer = layer;
    // Only the closed flag is reset. Faces after Use and before the next Solid go to an unclosed
    // batch but are still oriented against the last solid's centre.
    m_closed = false;
}

void Mesh::Solid(const double* centre, bool closed)
{
    m_solid = Moved(centre);
    m_hassolid = true;
    // Numbers start at 1, so 0 can mark faces of no solid in Part.
    ++m_solidnumber;
    m_closed = closed;
}

void Mesh::Push(double dx, double dy, double dz)
{
    // m_moves starts with one zero offset that Pop keeps, so back() always exists. Offsets add up:
    // Push(1,0,0) then Push(0,2,0) moves points by (1,2,0).
    const Vec3& top = m_moves.back();
    m_moves.push_back({top.x + dx, top.y + dy, top.z + dz});
}

void Mesh::Pop()
{
    if (m_moves.size() > 1)
        m_moves.pop_back();
}

Vec3 Mesh::Moved(const double* p) const
{
    const Vec3& m = m_moves.back();
    return {p[0] + m.x, p[1] + m.y, p[2] + m.z};
}

Batch& Mesh::Current(bool closed)
{
    // A scene has a handful of batches.
    for (Batch& b : m_batches)
        if (b.texture == m_texture && b.layer == m_layer && b.closed == closed)
            return b;
    // Adding a batch can move the vector's storage, so a reference returned earlier is good only
    // until the next new batch.
    Batch& b = m_batches.emplace_back();
    b.texture = m_texture;
    b.layer = m_layer;
    b.closed = closed;
    return b;
}

namespace {

void Put(std::vector<float>& out, const Vec3& p)
{
    out.push_back(static_cast<float>(p.x));
    out.push_back(static_cast<float>(p.y));
    out.push_back(static_cast<float>(p.z));
}

}  // namespace

void Mesh::Face(const double* const* corners, const double (*tc)[2], int n)
{
    if (n < 3)
        return;
    std::vector<Vec3> p(n);
    for (int i = 0; i < n; ++i)
        p[i] = Moved(corners[i]);
    // Newell's normal, which holds for any planar polygon.
    Vec3 normal;
    Vec3 centre;
    // Newell's sums for the square (0,0,0),(1,0,0),(1,1,0),(0,1,0): only the third edge adds to
    // normal.z, (1-0)*(1+1) = 2, so the unit normal is (0,0,1), counter-clockwise seen from +z.
    // The centre gathers the corners' mean.
    for (int i = 0; i < n; ++i) {
        const Vec3& a = p[i];
        const Vec3& b = p[(i + 1) % n];
        normal.x += (a.y - b.y) * (a.z + b.z);
        normal.y += (a.z - b.z) * (a.x + b.x);
        normal.z += (a.x - b.x) * (a.y + b.y);
        centre = {centre.x + a.x / n, centre.y + a.y / n, centre.z + a.z / n};
    }
    const double len = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
    if (len > 0)
        normal = {normal.x / len, normal.y / len, normal.z / len};
    else
        normal = {0, 0, 1};
    // Corners that wind clockwise around the outward normal are taken in
    // the other order. A face through the solid's middle (a board of no
    // thickness) or of no area has no outside: it is drawn from both sides.
    bool reversed = false;
    bool flat = !(len > 0);
    if (m_hassolid && !flat) {
        // The sign of the face middle's offset from the solid's centre, taken along the normal,
        // tells whether the normal points outward; within 1e-9 the face counts as flat.
        const Vec3 out{centre.x - m_solid.x, centre.y - m_solid.y, centre.z - m_solid.z};
        const double away = out.x * normal.x + out.y * normal.y + out.z * normal.z;
        flat = std::abs(away) < 1e-9;
        if (away < 0 && !flat) {
            normal = {-normal.x, -normal.y, -normal.z};
            reversed = true;
        }
    }

    // Flat faces go to an unclosed batch even inside a closed solid, since culling would hide one
    // of their sides.
    Batch& b = Current(m_closed && !flat);
    // Faces outside any solid are parts of their own.
    const int solid = m_hassolid ? m_solidnumber : 0;
    // Consecutive faces of one solid share a Part. A solid whose faces follow another solid's
    // starts a new Part, and each face of no solid gets its own Part, centred on its own middle.
    if (b.parts.empty() || solid == 0 || solid != b.parts.back().solid)
        b.parts.push_back(Part{b.VertexCount(), 0, m_hassolid ? m_solid : centre, solid});
    b.parts.back().count += 3 * static_cast<std::size_t>(n - 2);
    for (int i = 1; i + 1 < n; ++i) {
        // Fan from corner 0: a pentagon gives (0,1,2), (0,2,3), (0,3,4), each taken as (0,i+1,i)
        // when reversed, which is 3*(5-2) = 9 vertices as counted above.
        for (int k : {0, reversed ? i + 1 : i, reversed ? i : i + 1}) {
            Put(b.positions, p[k]);
            Put(b.normals, normal);
            b.texcoords.push_back(static_cast<float>(tc[k][0]));
            b.texcoords.push_back(static_cast<float>(tc[k][1]));
        }
    }
    // n segments, the last one closing from corner n-1 back to corner 0. Outlines are not counted
    // in any Part.
    for (int i = 0; i < n; ++i) {
        Put(b.edges, p[i]);
        Put(b.edges, p[(i + 1) % n]);
    }
}

void Mesh::Line(const double* a, const double* b)
{
    Batch& batch = Current(m_closed);
    Put(batch.edges, Moved(a));
    Put(batch.edges, Moved(b));
}

Bounds Mesh::GetBounds() const
{
    Bounds bounds;
    for (const Batch& b : m_batches) {
        for (const std::vector<float>* v : {&b.positions, &b.edges})
            for (size_t i = 0; i + 2 < v->size(); i += 3)
                bounds.Add({(*v)[i], (*v)[i + 1], (*v)[i + 2]});
    }
    return bounds;
}

void copy(double* to, const double* from)
{
    to[0] = from[0];
    to[1] = from[1];
    to[2] = from[2];
}

void middle(const double* a, const double* b, double* to)
{
    for (int i = 0; i < 3; ++i)
        to[i] = (a[i] + b[i]) / 2;
}

void offset(double* to, const double* from, double dx, double dy, double dz)
{
    to[0] = from[0] + dx;
    to[1] = from[1] + dy;
    to[2] = from[2] + dz;
}

}  // namespace scene
