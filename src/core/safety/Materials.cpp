/*
 * Looks up a board material's key, density and modulus by surface type, with fixed choices for
 * battens, the bench top and glass. Only a vivarium of its own material takes its density and
 * modulus from the model.
 */
#include "core/safety/Materials.h"

namespace safety {

namespace {

struct Row {
    surface_t surface;
    Material material;
};

const Row kTable[] = {
    {OSB, {"osb", 620, 4000}},
    {LIGHT_WOOD, {"pine", 500, 11000}},
    {OAK_WOOD, {"oak", 700, 12000}},
    {MARBLE, {"marble", 2700, 50000}},
    {GLASS, {"glass", 2500, kGlassModulus}},
    {CHIPBOARD, {"chipboard", 650, 2500}},
    {DARK_WOOD, {"mahogany", 600, 10000}},
    {MYOWN, {"own", 500, 11000}},
};

}  // namespace

// A surface missing from the table gets the first row, OSB.
Material MaterialOf(surface_t surface)
{
    for (const Row& r : kTable)
        if (r.surface == surface)
            return r.material;
    return kTable[0].material;
}

Material BoardMaterial(const VivData& viv)
{
    Material m = MaterialOf(viv.m_surface);
    if (viv.m_surface == MYOWN) {
        m.density = viv.m_own_density;
        m.modulus = viv.m_own_modulus;
    }
    return m;
}

Material BattenMaterial()
{
    return MaterialOf(LIGHT_WOOD);
}

Material BenchTopMaterial()
{
    return MaterialOf(CHIPBOARD);
}

Material GlassMaterial()
{
    return MaterialOf(GLASS);
}

}  // namespace safety
