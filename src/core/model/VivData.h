// The one model of the application: everything the user has entered about
// the vivarium, its bench, three display settings and the two blocks of
// result text that the 3D view shows. Every size and cost is computed on
// demand from these fields (Calculations.h, VivUtils.h).
#pragma once

#include "core/model/Rack.h"
#include "core/model/Types.h"
#include "core/text/Language.h"

#include <wx/object.h>
#include <wx/string.h>

#include <vector>

class ModelObserver;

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

class VivData : public wxObject {
public:
    // `tb` is the page that shows the model (may be null), its first
    // observer; observers are not owned.
    explicit VivData(ModelObserver* tb);
    ~VivData() override;

    VivData(const VivData&) = delete;
    VivData& operator=(const VivData&) = delete;

    Rack* GetRack() { return m_rack; }

    // Observers are told of every change, in the order they were added.
    void AddObserver(ModelObserver* observer);
    void RemoveObserver(ModelObserver* observer);

    // Model values changed: every observer recomputes what it shows, once.
    void ValuesChanged();
    // m_type changed: every observer shows the inputs of the new type.
    void TypeChange();
    // The model was filled anew (a construction was opened): observers show
    // the new type, re-read their inputs, then recompute.
    void Replaced();

    std::vector<wxString> GetTopResultAsString() const { return m_topresult; }
    std::vector<wxString> GetBottomResultAsString() const { return m_bottomresult; }

    // Perceived brightness of the background colour, 0 (black) to 255 (white).
    int GetDarkness() const;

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
    // edge-to-edge cuts only, and the glass sheet size; whole millimetres.
    int m_boardwidth;
    int m_boardheight;
    int m_blade;
    int m_boardprice;
    bool m_edgetoedge;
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
    ModelObserver* m_tb;
    std::vector<ModelObserver*> m_observers;
    std::vector<wxString> m_topresult;
    std::vector<wxString> m_bottomresult;
    Rack* m_rack;
};
