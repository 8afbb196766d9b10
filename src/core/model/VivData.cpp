/*
 * Sets up an empty model, compares two models field by field and rates the background colour's
 * brightness. Equality runs through one tuple of every field, including the bench's.
 */
#include "core/model/VivData.h"

#include <cmath>
#include <tuple>

// Sizes start at 0, and the bench starts 0 x 0. The background colour is not listed, so it takes
// Colour's default of white.
VivData::VivData()
    : m_width(0),
      m_height(0),
      m_depth(0),
      m_lower_baffle(0),
      m_upper_baffle(0),
      m_slant(0),
      m_old_slant(0),
      m_side_baffle(0),
      m_type(NORMAL),
      m_surface(OSB),
      m_thickness(0),
      m_material_price(0),
      m_glass_price(0),
      m_glass_list_price(0),
      m_truss(false),
      m_explode(0),
      m_trussw(45),
      m_trussh(45),
      m_trussprice(0),
      m_trussonly(false),
      m_boardwidth(1200),
      m_boardheight(2400),
      m_blade(3),
      m_boardprice(0),
      m_edgetoedge(true),
      m_turngrain(false),
      m_glasswidth(2550),
      m_glassheight(1605),
      m_battenlength(2400),
      m_front_glass(4),
      m_holds_water(false),
      m_water_depth(100),
      m_fill_below_top(20),
      m_sea_water(false),
      m_safety_factor(3.8),
      m_bottom_on_mat(false),
      m_own_density(500),
      m_own_modulus(11000),
      m_top_braced(false),
      m_strength_class(kvistborg::StrengthClass::C24),
      m_substrate_kg(0),
      m_substrate_depth(0),
      m_substrate_density(1600),
      m_language(UNKNOWN),
      m_showresults(false),
      m_rack(0, 0)
{
}

namespace {

// Every field of a model, for comparing two.
auto Fields(const VivData& v)
{
    // The bench's fields join the tuple, so a change to the bench alone makes two models unequal.
    // A field added to VivData or Rack must also be added here, or operator== ignores it.
    const Rack& r = *v.GetRack();
    const kvistborg::Colour& c = v.m_backgroundcolour;
    return std::make_tuple(
        v.m_width, v.m_height, v.m_depth, v.m_lower_baffle, v.m_upper_baffle, v.m_slant, v.m_old_slant,
        v.m_side_baffle, v.m_type, v.m_surface, v.m_thickness, v.m_material_price, v.m_glass_price,
        v.m_glass_list_price, v.m_truss, v.m_explode, v.m_trussw, v.m_trussh, v.m_trussprice, v.m_trussonly,
        v.m_boardwidth, v.m_boardheight, v.m_blade, v.m_boardprice, v.m_edgetoedge, v.m_turngrain, v.m_glasswidth,
        v.m_glassheight, v.m_battenlength, v.m_front_glass, v.m_holds_water, v.m_water_depth,
        v.m_fill_below_top, v.m_sea_water, v.m_safety_factor, v.m_bottom_on_mat, v.m_own_density,
        v.m_own_modulus, v.m_top_braced, v.m_strength_class, v.m_substrate_kg, v.m_substrate_depth,
        v.m_substrate_density, v.m_language, v.m_showresults, c.Red(), c.Green(), c.Blue(), r.m_depth, r.m_height,
        r.m_width, r.m_trussw, r.m_trussh, r.m_boardthickness, r.m_boardprice, r.m_trussprice);
}

}  // namespace

bool VivData::operator==(const VivData& other) const
{
    // The tuples compare member by member in order and stop at the first unequal pair.
    return Fields(*this) == Fields(other);
}

int VivData::GetDarkness() const
{
    // For pure red (255, 0, 0) the sum is 0.241 x 65025 = 15671.025, whose root 125.18 truncates
    // to 125.
    const int r = m_backgroundcolour.Red();
    const int g = m_backgroundcolour.Green();
    const int b = m_backgroundcolour.Blue();
    // Each channel is squared in integers first, so white comes out as
    // exactly 255 rather than a hair below it.
    const double sum = 0.241 * (r * r) + 0.691 * (g * g) + 0.068 * (b * b);
    return static_cast<int>(std::sqrt(sum));
}
