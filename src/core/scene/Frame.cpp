/*
 * Builds the frame's beams on a Mesh through Beam and Box, choosing each direction's section axes
 * and reading the vivarium's settings to decide which faces show and how far the slanted front
 * cuts a z beam's start.
 */
#include "core/scene/Frame.h"

#include "core/calc/Calculations.h"
#include "core/model/VivData.h"
#include "core/scene/Solids.h"

namespace scene {

Frame::Frame(Mesh& mesh, const VivData* model) : m_mesh(mesh), m_model(model) {}

long Frame::Faces(long faces) const
{
    // When the model is truss-only or exploded past 0.01, the faces the caller left out are drawn
    // as well.
    if (m_model->m_trussonly || m_model->m_explode > 0.01)
        return BEAM_ALL;
    return faces;
}

double Frame::SlantPadding() const
{
    const double L = getLargestLength(m_model);
    if (L <= 0 || m_model->m_height <= 0)
        return 0;
    return getSmallLowerHorizontal(m_model->m_slant, m_model->m_height, m_model->m_trussh) / L;
}

void Frame::AlongX(const double* start, const double* end, double w, double h, long faces)
{
    Beam(m_mesh, start, end, {0, 0, 1}, {0, 1, 0}, w / 2, h / 2, Faces(faces));
}

void Frame::AlongY(const double* start, const double* end, double w, double h, long faces)
{
    // The end bits are cleared even after Faces gives BEAM_ALL, so a leg never passes BEAM_ALL and
    // always lands in an unclosed batch.
    Beam(m_mesh, start, end, {1, 0, 0}, {0, 0, -1}, w / 2, h / 2,
         Faces(faces) & ~(BEAM_START | BEAM_END));
}

void Frame::AlongZ(const double* start, const double* end, double w, double h, long faces,
                   bool straight)
{
    const double p = straight ? 0 : SlantPadding();
    Beam(m_mesh, start, end, {1, 0, 0}, {0, 1, 0}, w / 2, h / 2, Faces(faces), {0, 0, -p});
}

void Frame::Box(const double* const s[4], const double* const e[4], double w, double h, long faces)
{
    scene::Box(m_mesh, s, e, w, h, Faces(faces));
}

}  // namespace scene
