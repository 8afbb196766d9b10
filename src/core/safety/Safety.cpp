/*
 * Checks a vivarium against its water and its load. CheckPanes sizes each water-holding pane
 * through Wall or Bottom, which fill in the dimensions, required thickness and deflection; Finish
 * then adds the size to buy, the utilisation and the verdict. Weigh adds up water, glass, boards,
 * trusses and substrate, and CheckBench turns that total into a force on the bench's struts, legs
 * and top board, each check under a fixed key. RefuseSafetyInput returns an empty string for an
 * accepted value and the translated reason otherwise, while RoundUp, Percent and RackProblemText
 * shape figures and problems as text.
 */
#include "core/safety/Safety.h"

#include "core/calc/Calculations.h"
#include "core/model/Rack.h"
#include "core/model/VivData.h"
#include "core/safety/Materials.h"
#include "core/safety/TimberCheck.h"

#include <algorithm>
#include <cmath>

namespace safety {

namespace {

constexpr double kGravity = 9.81;  // N per kg

bool GlassBoards(const VivData& viv)
{
    return viv.m_surface == GLASS;
}

// Height of the inside, from the top of the bottom board to the underside of
// the top.
double InnerHeight(const VivData& viv)
{
    // Both boards are taken off: a height of 480 with 11 mm boards leaves 458.
    return viv.m_height + (-2 * viv.m_thickness);
}

double RelativeDensity(const VivData& viv)
{
    // The pressure formulas take the density relative to fresh water, which is exactly what
    // WaterDensity returns.
    return WaterDensity(viv);
}

// `width` is the pane's length along the water line and `height` its height. With an open top, the
// thickness a braced top would need is also kept, in bracedRequired.
PaneCheck Wall(const VivData& viv, const char* key, string_t label, int count, double width,
               double height, double water, double chosen)
{
    PaneCheck p{};
    p.key = key;
    p.label = label;
    p.count = count;
    p.width = width;
    p.height = height;
    // The water is held between 0 and the pane's height, so a surface above the pane loads it only
    // up to its top edge.
    p.water = std::min(std::max(water, 0.0), height);
    p.chosen = chosen;
    const TopEdge top = viv.m_top_braced ? TopEdge::Held : TopEdge::Free;
    p.openTop = top == TopEdge::Free;
    p.required = WallThickness(p.water, width, top, viv.m_safety_factor, RelativeDensity(viv));
    p.deflection = WallDeflection(p.water, width, top, chosen, RelativeDensity(viv));
    if (p.openTop)
        p.bracedRequired =
            WallThickness(p.water, width, TopEdge::Held, viv.m_safety_factor, RelativeDensity(viv));
    return p;
}

// The long side becomes width and the short side height, because the bottom formulas read the
// ratio as long over short and span the short side. `walls` only counts when the bottom lies on a
// mat.
PaneCheck Bottom(const VivData& viv, planesize_t size, double depth, double walls)
{
    PaneCheck p{};
    p.key = "bottom";
    p.label = T_SAFE_BOTTOM;
    p.count = 1;
    p.width = std::max(size.x, size.y);
    p.height = std::min(size.x, size.y);
    p.water = depth;
    p.chosen = viv.m_thickness;
    p.bottom = true;
    p.supported = viv.m_bottom_on_mat;
    if (p.supported) {
        // Water pressure goes straight into the mat; the bottom only has to
        // hold the walls standing on it, so it is as thick as the thickest.
        p.required = walls;
        p.deflection = 0;
    } else {
        p.required = BottomThickness(p.width, p.height, depth, viv.m_safety_factor,
                                     RelativeDensity(viv));
        p.deflection = BottomDeflection(p.width, p.height, depth, p.chosen, RelativeDensity(viv));
    }
    return p;
}

void Finish(const VivData& viv, PaneCheck& p)
{
    p.buy = CommercialThickness(p.required);
    // The stress grows with 1 / t^2.
    p.utilisation = p.chosen > 0 ? std::pow(p.required / p.chosen, 2) : (p.required > 0 ? HUGE_VAL : 0);
    p.verdict = JudgeGlass(p.chosen, p.required, viv.m_safety_factor);
}

double Area(planesize_t s)
{
    return s.x * s.y;
}

struct Panel {
    planesize_t size;
    int count;
};

// The boards of the vivarium (not its front glass), as priced.
std::vector<Panel> Boards(const VivData* viv)
{
    // Each panel carries how many of its size are cut; a corner vivarium has two side baffles and
    // no back.
    const type_t type = viv->m_type;
    std::vector<Panel> boards{{getBottom(viv), 1}};
    if (type == AQUARIUM) {
        boards.push_back({getTop(viv), 2});
    } else {
        boards.push_back({getTop(viv), 1});
        boards.push_back({getUpperBaffle(viv), 1});
        boards.push_back({getLowerBaffle(viv), 1});
        if (type == CORNER)
            boards.push_back({getLeftSideBaffle(viv), 2});
    }
    if (type != CORNER)
        boards.push_back({getBack(viv), 1});
    boards.push_back({getLeftSide(viv), 1});
    boards.push_back({getRightSide(viv), 1});
    return boards;
}

int FrontCount(const VivData& viv)
{
    // NORMAL and CORNER count two front panes, and every other type one; both the glass weight and
    // the front pane check use this count.
    return viv.m_type == NORMAL || viv.m_type == CORNER ? 2 : 1;
}

BenchCheck Check(const char* key, BenchVerdict verdict, double value = 0, double limit = 0)
{
    // A check without a utilisation: its 0 never ranks in Governing.
    return BenchCheck{key, verdict, value, limit, 0};
}

// A check with a utilisation: over 100 % fails.
BenchCheck Utilised(const char* key, double utilisation, double value = 0, double limit = 0)
{
    // Exactly 100 % still passes.
    return BenchCheck{key, utilisation <= 1 ? BenchVerdict::Ok : BenchVerdict::Error, value, limit,
                      utilisation};
}

// A deflection check: the governing one of instantaneous and final.
BenchCheck Sag(const char* key, const kvistborg::timber::Deflection& d, double span)
{
    // Each deflection is compared with its own limit: span / 250 for the final one and span / 300
    // for the instantaneous one. The larger ratio decides which value and limit are reported. With
    // a span of 400, the limits are 1.6 and about 1.33 mm.
    const bool final = d.final / (span / 250) > d.instantaneous / (span / 300);
    return final ? Utilised(key, d.utilisation, d.final, span / 250)
                 : Utilised(key, d.utilisation, d.instantaneous, span / 300);
}

// The bench's top board, chipboard P4 of EN 12369-1 (13 to 20 mm),
// permanent load in service class 1.
constexpr double kBoardBendingStrength = 12.5;  // f_m,k, N/mm2
// Multiplies the board's characteristic bending strength for a permanent load, before kGammaM
// divides it.
constexpr double kBoardModPermanent = 0.3;
// The board's final deflection is the instantaneous one times 1 plus this factor.
constexpr double kBoardDefClass1 = 2.25;

}  // namespace

bool HoldsWater(const VivData& viv)
{
    // An aquarium always holds water; other types hold it only when m_holds_water is set.
    return viv.m_type == AQUARIUM || viv.m_holds_water;
}

double WaterDepth(const VivData& viv)
{
    if (!HoldsWater(viv))
        return 0;
    // An aquarium is filled from the top of its bottom board to m_fill_below_top under its top
    // edge: a height of 480, boards of 11 and a fill of 50 give 419. Other types use
    // m_water_depth, held to the inner height. A negative result becomes 0.
    const double depth = viv.m_type == AQUARIUM
                             ? viv.m_height - viv.m_thickness - viv.m_fill_below_top
                             : std::min(viv.m_water_depth, InnerHeight(viv));
    return depth > 0 ? depth : 0;
}

double WaterDensity(const VivData& viv)
{
    return viv.m_sea_water ? 1.025 : 1.0;
}

std::vector<PaneCheck> CheckPanes(const VivData* viv)
{
    std::vector<PaneCheck> panes;
    const double depth = WaterDepth(*viv);
    // No water gives an empty list.
    if (!(depth > 0))
        return panes;
    const double t = viv->m_thickness;
    const type_t type = viv->m_type;
    const bool glass = GlassBoards(*viv);

    // The water's surface above the underside of the vivarium.
    const double surface = t + depth;
    const planesize_t front = getFront(viv);
    // The front starts at the bottom board in an aquarium and at the top of the lower baffle
    // otherwise, so only the water above that base loads it. Example: t 11, depth 200 and a lower
    // baffle of 100 put 111 mm of water on the front.
    const double frontBase = type == AQUARIUM ? t : viv->m_lower_baffle;
    if (surface > frontBase)
        panes.push_back(Wall(*viv, "front", T_SAFE_FRONT, FrontCount(*viv), front.x, front.y,
                             surface - frontBase, viv->m_front_glass));
    // The other walls and the bottom are checked only when the boards themselves are glass, each
    // with the board thickness as its chosen thickness.
    if (glass) {
        if (type != CORNER) {
            const planesize_t back = getBack(viv);
            panes.push_back(Wall(*viv, "back", T_SAFE_BACK, 1, back.x, back.y, depth, t));
        }
        const planesize_t left = getLeftSide(viv);
        const planesize_t right = getRightSide(viv);
        panes.push_back(Wall(*viv, "left_side", T_SAFE_LEFTSIDE, 1, left.x, left.y, depth, t));
        panes.push_back(Wall(*viv, "right_side", T_SAFE_RIGHTSIDE, 1, right.x, right.y, depth, t));
        if (type != AQUARIUM) {
            // A baffle's x is its height, y its length.
            const planesize_t lower = getLowerBaffle(viv);
            panes.push_back(
                Wall(*viv, "lower_baffle", T_SAFE_LOWERBAFFLE, 1, lower.y, lower.x, depth, t));
        }
        if (type == CORNER) {
            const planesize_t side = getLeftSideBaffle(viv);
            panes.push_back(Wall(*viv, "left_side_baffle", T_SAFE_LEFTSIDEBAFFLE, 1, side.x,
                                 side.y, depth, t));
            panes.push_back(Wall(*viv, "right_side_baffle", T_SAFE_RIGHTSIDEBAFFLE, 1, side.x,
                                 side.y, depth, t));
        }
        // The mat-supported bottom needs the thickest wall found here, the front pane included, so
        // the bottom has to be added last.
        double walls = 0;
        for (const PaneCheck& p : panes)
            walls = std::max(walls, p.required);
        panes.push_back(Bottom(*viv, getBottom(viv), depth, walls));
    }
    // Finish runs only after every requirement is known, the bottom's included.
    for (PaneCheck& p : panes)
        Finish(*viv, p);
    return panes;
}

GlassVerdict WorstVerdict(const std::vector<PaneCheck>& panes)
{
    // An empty list is Ok. Taking the largest verdict relies on GlassVerdict being declared in the
    // order Ok, Thin, Unsafe.
    GlassVerdict worst = GlassVerdict::Ok;
    for (const PaneCheck& p : panes)
        worst = std::max(worst, p.verdict);
    return worst;
}

std::vector<WeightItem> Weight::Items() const
{
    // The total comes last, computed by Total() rather than stored.
    return {{"water", water},         {"glass", glass},         {"boards", boards},
            {"trusses", trusses},     {"substrate", substrate}, {"total", Total()}};
}

Weight Weigh(const VivData* viv)
{
    Weight w;
    // dm2 x dm = litres.
    w.water = getBottomArea(viv) * (WaterDepth(*viv) / 100) * WaterDensity(*viv);
    // A NaN or negative result is set to 0.
    if (!(w.water > 0))
        w.water = 0;

    const double frontGlass = FrontCount(*viv) * Area(getFront(viv)) / 1e6;  // m2
    // 0.2 m2 of 6 mm front glass adds 0.2 x 6 x 2.5 = 3 kg.
    w.glass = frontGlass * viv->m_front_glass * kGlassKgPerSquareMetreMillimetre;
    double boards = 0;  // m2
    for (const Panel& p : Boards(viv))
        boards += p.count * Area(p.size) / 1e6;
    // Glass boards add to the glass weight at the board thickness. Other boards weigh their area
    // times their thickness in metres times their material's density.
    if (GlassBoards(*viv))
        w.glass += boards * viv->m_thickness * kGlassKgPerSquareMetreMillimetre;
    else
        w.boards = boards * (viv->m_thickness / 1000) * BoardMaterial(*viv).density;

    // Trusses count only when there is a frame and the type is not an aquarium; a negative truss
    // length counts as 0.
    if (viv->m_truss && viv->m_type != AQUARIUM) {
        const double length = std::max(getTotalTrussLength(viv), 0.0) / 1000;  // m
        const double section = (viv->m_trussw / 1000) * (viv->m_trussh / 1000);  // m2
        w.trusses = length * section * BattenMaterial().density;
    }
    // dm2 x dm x kg/dm3.
    const double layer = getBottomArea(viv) * (viv->m_substrate_depth / 100) * (viv->m_substrate_density / 1000);
    // A substrate weight entered directly and a layer given by depth and density are added, each
    // taken as at least 0.
    w.substrate = std::max(viv->m_substrate_kg, 0.0) + std::max(layer, 0.0);
    return w;
}

const char* VerdictKey(BenchVerdict verdict)
{
    switch (verdict) {
    case BenchVerdict::Ok:
        return "ok";
    case BenchVerdict::Warn:
        return "warn";
    case BenchVerdict::Error:
    default:
        return "error";
    }
}

BenchVerdict BenchReport::Overall() const
{
    BenchVerdict worst = BenchVerdict::Ok;
    for (const BenchCheck& c : checks)
        worst = std::max(worst, c.verdict);
    return worst;
}

// An unknown key returns the first check. CheckBench always puts the footprint check there, so its
// reports are never empty.
const BenchCheck& BenchReport::Find(const char* key) const
{
    for (const BenchCheck& c : checks)
        if (wxString(c.key) == key)
            return c;
    return checks.front();
}

const BenchCheck& BenchReport::Governing() const
{
    // Returns the check with the largest utilisation when any is above 0. Otherwise it returns the
    // first check that is not Ok, or else the first check.
    const BenchCheck* worst = &checks.front();
    for (const BenchCheck& c : checks)
        if (c.utilisation > worst->utilisation)
            worst = &c;
    if (worst->utilisation > 0)
        return *worst;
    for (const BenchCheck& c : checks)
        if (c.verdict != BenchVerdict::Ok)
            return c;
    return checks.front();
}

BenchReport CheckBench(const VivData* viv)
{
    using namespace kvistborg::timber;
    BenchReport report;
    report.load = Weigh(viv).Total();
    const Rack& rack = *viv->GetRack();
    const double vivLength = viv->m_width;
    // A corner vivarium's depth, as set on the bench, is taken as its width.
    const double vivDepth = viv->m_type == CORNER ? viv->m_width : viv->m_depth;

    // The overhang is the most the vivarium sticks out past the bench in either direction: 796
    // wide on a 760 bench gives 36. Any overhang is only a warning.
    const double overhang = std::max({0.0, vivLength - rack.m_width, vivDepth - rack.m_depth});
    report.checks.push_back(Check("footprint", overhang > 0 ? BenchVerdict::Warn : BenchVerdict::Ok,
                                  overhang));

    const double board = rack.m_boardthickness;
    // An unbuildable bench gets each later check as an error without numbers, board bending only
    // when there is a board. The report ends there.
    if (!rack.IsBuildable()) {
        for (const char* key : {"strut_bending", "strut_deflection", "leg_buckling"})
            report.checks.push_back(Check(key, BenchVerdict::Error));
        if (board > 0)
            report.checks.push_back(Check("board_bending", BenchVerdict::Error));
        report.checks.push_back(Check("board_deflection", BenchVerdict::Error));
        report.checks.push_back(Check("lengths", BenchVerdict::Error));
        return report;
    }
    const Grade grade = GradeOf(viv->m_strength_class);
    const double force = report.load * kGravity;  // N

    // A lengthwise top strut stands on edge: its width is vertical.
    const Section strut{rack.m_trussh, rack.m_trussw};
    // The lengthwise struts span between the end legs and a middle leg: a width of 796 and a truss
    // of 45 give 375.5.
    const double span = (rack.m_width - rack.m_trussw) / 2;
    // Half of the weight goes to each of the two lengthwise struts, spread along the bench's
    // length.
    const double q = force / 2 / rack.m_width;  // N/mm along each strut
    // q L^2 / 8 is the largest moment of a simply supported span under a uniform load.
    report.checks.push_back(Utilised("strut_bending", BendingUtilisation(q * span * span / 8, strut, grade)));
    // 5 q L^4 / (384 E I) is that span's deflection at midspan.
    const double sag = 5 * q * std::pow(span, 4) / (384 * grade.modulus * strut.Inertia());
    report.checks.push_back(Sag("strut_deflection", CheckDeflection(sag, span), span));
    // Two equal spans: the middle leg takes 10/8 q L of 2 q L.
    const Section leg{rack.m_trussw, rack.m_trussh};
    report.checks.push_back(
        Utilised("leg_buckling", CompressionUtilisation(force / 2 * 5 / 8, rack.m_height, leg, grade)));

    if (!(board > 0)) {
        // No board: the vivarium stands on the struts, which are checked
        // above. Only a glass bottom under water needs the full support of
        // a board or a mat.
        const bool needsSupport = HoldsWater(*viv) && GlassBoards(*viv) && !viv->m_bottom_on_mat;
        report.checks.push_back(
            Check("board_deflection", needsSupport ? BenchVerdict::Warn : BenchVerdict::Ok));
    } else {
        // The top struts across the depth: both ends and GetStrutCount between.
        const double bay = rack.m_width / (rack.GetStrutCount() + 1);
        // The board spans the bay between struts and the depth less one truss height. Example: a
        // 796 bench with one strut between the ends has bays of 398.
        const double across = rack.m_depth - rack.m_trussh;
        const double shortSide = std::min(bay, across);
        const double longSide = std::max(bay, across);
        // The load spreads over the part of the footprint that rests on the bench; no contact area
        // gives no pressure.
        const double contact = std::min(vivLength, rack.m_width) * std::min(vivDepth, rack.m_depth);
        const double pressure = contact > 0 ? force / contact : 0;  // N/mm2
        const PlateCoefficients plate = BottomCoefficients(longSide / shortSide);
        // The board is treated as a plate held on four edges, with the bottom table's coefficients
        // and the short side as the span.
        const double stress = plate.beta * pressure * shortSide * shortSide / (board * board);
        const double strength = kBoardModPermanent * kBoardBendingStrength / kGammaM;
        // The stress is scaled by kLoadFactor and compared with the strength reduced by
        // kBoardModPermanent and kGammaM.
        report.checks.push_back(Utilised("board_bending", kLoadFactor * stress / strength));
        const double bend = plate.alpha * pressure * std::pow(shortSide, 4)
                            / (BenchTopMaterial().modulus * board * board * board);
        const double final = bend * (1 + kBoardDefClass1);
        // The worse of the instantaneous deflection against shortSide / 300 and the final one
        // against shortSide / 250 decides the check.
        const double use = std::max(bend / (shortSide / 300), final / (shortSide / 250));
        const bool finalGoverns = final / (shortSide / 250) > bend / (shortSide / 300);
        report.checks.push_back(Utilised("board_deflection", use, finalGoverns ? final : bend,
                                         shortSide / (finalGoverns ? 250 : 300)));
    }
    // Reached only for a buildable bench, so the lengths check passes.
    report.checks.push_back(Check("lengths", BenchVerdict::Ok));
    return report;
}

// Rounds up to hundredths: 2.341 gives 2.35.
double RoundUp(double value)
{
    // A hair of tolerance, so that 6.0000000001 from the arithmetic is 6.
    return std::ceil(value * 100 - 1e-7) / 100;
}

int Percent(double utilisation)
{
    // A NaN or a utilisation of a million or more shows as 999999; otherwise it is rounded up, so
    // 0.854 gives 86.
    if (!(utilisation < 1e6))
        return 999999;
    return static_cast<int>(std::ceil(utilisation * 100 - 1e-7));
}

wxString RackProblemText(const Rack& rack)
{
    switch (rack.GetProblem()) {
    case RackProblem::NoTrussSize:
        return Translate::String(T_BENCH_R_TRUSS);
    case RackProblem::NoLegs:
        // The number shown is the least leg room the problem reports: two truss widths plus the
        // board thickness.
        return wxString::Format(Translate::String(T_BENCH_R_LEGS),
                                static_cast<int>(2 * rack.m_trussw + rack.m_boardthickness));
    case RackProblem::NoDepthStruts:
        return wxString::Format(Translate::String(T_BENCH_R_DEPTH),
                                static_cast<int>(2 * rack.m_trussh));
    case RackProblem::NoLength:
        return Translate::String(T_BENCH_R_LENGTH);
    case RackProblem::None:
    default:
        return wxString();
    }
}

wxString RefuseSafetyInput(const VivData& viv, SafetyInput input, double value)
{
    // NaN is refused first for every input; without this, a NaN fill level would pass both tests
    // below.
    if (std::isnan(value))
        return Translate::String(T_SAFE_R_NUMBER);
    switch (input) {
    case SafetyInput::FrontGlass:
        if (!(value >= 1 && value <= 25))
            return Translate::String(T_SAFE_R_FRONTGLASS);
        break;
    case SafetyInput::WaterDepth: {
        if (!(value > 0))
            return Translate::String(T_SAFE_R_WATERZERO);
        const double most = InnerHeight(viv);
        // Water may reach the full inner height, and the reason names that height, at least 0.
        if (value > most)
            return wxString::Format(Translate::String(T_SAFE_R_WATERTOP),
                                    static_cast<int>(std::max(most, 0.0)));
        break;
    }
    case SafetyInput::FillBelowTop: {
        if (value < 0)
            return Translate::String(T_SAFE_R_FILLABOVE);
        // Less than the inner height keeps some water in the tank.
        const double most = viv.m_height - viv.m_thickness;
        // Example: a height of 480 with 11 mm boards refuses 469 and more, and names 468 as the
        // largest.
        if (value >= most)
            return wxString::Format(Translate::String(T_SAFE_R_FILLEMPTY),
                                    static_cast<int>(std::max(std::ceil(most) - 1, 0.0)));
        break;
    }
    case SafetyInput::SafetyFactor:
        if (!(value >= kMinSafetyFactor && value <= kMaxSafetyFactor))
            return Translate::String(T_SAFE_R_FACTOR);
        break;
    case SafetyInput::OwnDensity:
        if (!(value > 0 && value <= 20000))
            return Translate::String(T_SAFE_R_DENSITY);
        break;
    case SafetyInput::OwnModulus:
        if (!(value > 0 && value <= 300000))
            return Translate::String(T_SAFE_R_MODULUS);
        break;
    case SafetyInput::SubstrateKg:
        if (!(value >= 0 && value <= 10000))
            return Translate::String(T_SAFE_R_SUBSTRATEKG);
        break;
    case SafetyInput::SubstrateDepth: {
        // The substrate may fill the inside from 0 up to its full inner height.
        const double most = std::max(InnerHeight(viv), 0.0);
        if (!(value >= 0 && value <= most))
            return wxString::Format(Translate::String(T_SAFE_R_SUBSTRATEDEPTH), static_cast<int>(most));
        break;
    }
    case SafetyInput::SubstrateDensity:
        if (!(value > 0 && value <= 5000))
            return Translate::String(T_SAFE_R_SUBSTRATEDENSITY);
        break;
    }
    // An empty string means the value is accepted.
    return wxString();
}

}  // namespace safety
