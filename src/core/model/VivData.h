// The values of a construction: everything the user has entered about the
// vivarium and its bench, and three display settings. A plain value that is
// copied freely (a step of the undo history holds two). Every size and cost
// is computed on demand from these fields (Calculations.h, VivUtils.h).
//
// The construction the windows show is one such value held privately by
// kvistborg::Editor (core/edit): windows read it through a const reference
// and change it only by handing the editor a Change.
#pragma once

#include "core/model/Rack.h"
#include "core/model/Types.h"
#include "core/text/Language.h"


enum type_t : int { NORMAL = 0, SLANT = 1, CORNER = 2, AQUARIUM = 3 };

enum surface_t : int {
    OSB = 0,
    LIGHT_WOOD = 1,
    OAK_WOOD = 2,
    MARBLE = 3,
    GLASS = 4,
    CHIPBOARD = 5,
    DARK_WOOD = 6,
    MYOWN = 7
};

class VivData {
public:
    VivData();

    Rack* GetRack() { return &m_rack; }
    const Rack* GetRack() const { return &m_rack; }

    // Perceived brightness of the background colour, 0 (black) to 255 (white).
    int GetDarkness() const;

    // Every field equal (NaN is unequal to itself, so a model holding one is
    // unequal to its copy).
    bool operator==(const VivData& other) const;
    bool operator!=(const VivData& other) const { return !(*this == other); }

    double m_width;
    double m_height;
    double m_depth;
    double m_lower_baffle;
    double m_upper_baffle;
    double m_slant;
    double m_old_slant;
    double m_side_baffle;
    type_t m_type;
    surface_t m_surface;
    double m_thickness;
    double m_material_price;
    double m_glass_price;
    double m_glass_list_price;
    bool m_truss;
    double m_explode;
    double m_trussw;
    double m_trussh;
    double m_trussprice;
    bool m_trussonly;
    // The cutting plans: board size, saw blade and price of a full board,
    // edge-to-edge cuts only, grained parts allowed to turn across the grain,
    // and the glass sheet size; whole millimetres.
    int m_boardwidth;
    int m_boardheight;
    int m_blade;
    int m_boardprice;
    bool m_edgetoedge;
    bool m_turngrain;
    int m_glasswidth;
    int m_glassheight;
    // The stock length of the battens the frame and the bench are cut from.
    int m_battenlength;
    // Glass safety and weight (core/safety). Lengths in mm.
    double m_front_glass;       // thickness of the front glass
    bool m_holds_water;         // a vivarium other than an aquarium holds water
    double m_water_depth;       // its water depth, from the inner bottom
    double m_fill_below_top;    // an aquarium's water surface below its top edge
    bool m_sea_water;           // 1.025 kg/L instead of 1.00
    double m_safety_factor;     // on the bending strength of float glass, 2 to 6
    bool m_bottom_on_mat;       // the bottom lies fully supported on a mat
    double m_own_density;       // "From file" material: kg/m3
    double m_own_modulus;       // "From file" material: Young's modulus, N/mm2
    // The walls' top edge, the bench's timber and what goes in.
    bool m_top_braced;          // a rim or brace strip holds the walls' top edge
    kvistborg::StrengthClass m_strength_class;  // of the bench's struts and legs
    double m_substrate_kg;      // substrate and decoration, kg
    double m_substrate_depth;   // and/or a layer of substrate this deep, mm
    double m_substrate_density; // of that layer, kg/m3
    language_t m_language;
    bool m_showresults;
    kvistborg::Colour m_backgroundcolour;
    Rack m_rack;
};
