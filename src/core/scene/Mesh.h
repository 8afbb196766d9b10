// Scene geometry as plain data: faces split into triangles with texture
// coordinates and normals, their outlines as line segments, grouped by the
// material texture and the layer they are drawn in. The 3D views upload
// these arrays as they are; nothing here needs a display.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace scene {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

// How a batch is drawn: solid textured faces, or translucent glass after
// the solid parts.
enum class Layer { Solid, Glass };

// A texture that is not a material: the batch is drawn untextured.
constexpr int NO_TEXTURE = -1;

// The vertices of one solid within a batch (or of faces that belong to
// none), with the solid's middle.
struct Part {
    std::size_t first = 0;  // the first vertex
    std::size_t count = 0;
    Vec3 centre;
    int solid = 0;  // which solid, counted from 1 (0: faces of none)
};

struct Batch {
    int texture = NO_TEXTURE;
    Layer layer = Layer::Solid;
    // Every face belongs to a closed solid and winds counter-clockwise seen
    // from outside it: the faces turned away from the eye are hidden by the
    // solid itself and need not be drawn.
    bool closed = false;
    std::vector<float> positions;  // x, y, z per triangle vertex
    std::vector<float> texcoords;  // s, t per triangle vertex
    std::vector<float> normals;    // x, y, z per triangle vertex
    std::vector<float> edges;      // x, y, z per line end, two per segment
    std::vector<Part> parts;       // the triangles solid by solid, in order

    std::size_t VertexCount() const { return positions.size() / 3; }
    std::size_t EdgeVertexCount() const { return edges.size() / 3; }
};

// The axis-aligned box around a scene.
struct Bounds {
    Vec3 min, max;
    bool empty = true;

    void Add(const Vec3& p);
    Vec3 Centre() const;
    // The eight corners (min/max per axis, x fastest).
    std::array<Vec3, 8> Corners() const;
};

class Mesh {
public:
    // Faces and lines from now on go to the batch of this texture and layer.
    void Use(int texture, Layer layer = Layer::Solid);
    // Faces from now on belong to a solid around `centre`: their normals
    // point away from it and their corners wind counter-clockwise seen from
    // outside, whatever the order they are given in. A closed solid (one
    // that gets all its faces) has its faces in batches of their own.
    void Solid(const double* centre, bool closed = true);

    // Everything added from now on is moved by (dx, dy, dz), on top of the
    // moves already in force, until the matching Pop.
    void Push(double dx, double dy, double dz);
    void Pop();

    // A flat convex face from its corners in order, with a texture
    // coordinate per corner, and its outline.
    void Face(const double* const* corners, const double (*tc)[2], int n);
    // A line segment.
    void Line(const double* a, const double* b);

    const std::vector<Batch>& Batches() const { return m_batches; }
    // The box around every face and line.
    Bounds GetBounds() const;

private:
    Vec3 Moved(const double* p) const;
    // The batch of the current texture and layer, of closed solids or not.
    Batch& Current(bool closed);

    std::vector<Batch> m_batches;
    int m_texture = NO_TEXTURE;
    Layer m_layer = Layer::Solid;
    Vec3 m_solid;
    bool m_hassolid = false;
    bool m_closed = false;
    int m_solidnumber = 0;  // counts the solids begun
    std::vector<Vec3> m_moves{Vec3{}};
};

// Points as double[3], as the scene builders keep them.
void copy(double* to, const double* from);
void middle(const double* a, const double* b, double* to);
void offset(double* to, const double* from, double dx, double dy, double dz);

}  // namespace scene
