#include "core/model/VivData.h"

#include "core/model/ModelObserver.h"

#include <algorithm>
#include <cmath>

VivData::VivData(ModelObserver* tb)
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
      m_tb(tb),
      m_rack(new Rack(0, 0))
{
    if (tb)
        m_observers.push_back(tb);
}

VivData::~VivData()
{
    delete m_rack;
}

void VivData::AddObserver(ModelObserver* observer)
{
    if (observer && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void VivData::RemoveObserver(ModelObserver* observer)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer),
                      m_observers.end());
}

// Observers may add or remove others while being told: each call walks a copy.
void VivData::ValuesChanged()
{
    const std::vector<ModelObserver*> observers = m_observers;
    for (ModelObserver* o : observers)
        o->ValuesChanged();
}

void VivData::TypeChange()
{
    const std::vector<ModelObserver*> observers = m_observers;
    for (ModelObserver* o : observers)
        o->TypeChange();
}

void VivData::Replaced()
{
    TypeChange();
    const std::vector<ModelObserver*> observers = m_observers;
    for (ModelObserver* o : observers)
        o->ModelChanged();
    ValuesChanged();
}

int VivData::GetDarkness() const
{
    const int r = m_backgroundcolour.Red();
    const int g = m_backgroundcolour.Green();
    const int b = m_backgroundcolour.Blue();
    // Each channel is squared in integers first, so white comes out as
    // exactly 255 rather than a hair below it.
    const double sum = 0.241 * (r * r) + 0.691 * (g * g) + 0.068 * (b * b);
    return static_cast<int>(std::sqrt(sum));
}
