// The material table: density and stiffness of every board material, of the
// battens (trusses) and of float glass. One place for the figures that the
// weight and the bench checks use.
#pragma once

#include "core/model/VivData.h"

namespace safety {

struct Material {
    const char* key;   // fixed English name
    double density;    // kg/m3
    double modulus;    // Young's modulus, N/mm2
};

// Typical values for dry timber, wood-based boards, stone and glass:
//
//   material    density  modulus
//   OSB             620    4,000
//   pine            500   11,000
//   oak             700   12,000
//   marble        2,700   50,000
//   glass         2,500   69,000
//   chipboard       650    2,500
//   mahogany        600   10,000
//   "From file"  the model's m_own_density / m_own_modulus (default pine)
//
// Frame trusses and bench struts are pine battens; the bench's top board is
// chipboard (as drawn in the bench view).
Material BoardMaterial(const VivData& viv);
Material MaterialOf(surface_t surface);
Material BattenMaterial();
Material BenchTopMaterial();
Material GlassMaterial();

// Float glass: 2.5 kg per m2 and mm of thickness.
constexpr double kGlassKgPerSquareMetreMillimetre = 2.5;
// Bending strength of float glass before the safety factor, N/mm2.
constexpr double kGlassStrength = 19.2;
constexpr double kGlassModulus = 69000;

}  // namespace safety
