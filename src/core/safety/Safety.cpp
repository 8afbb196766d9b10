#include "core/safety/Safety.h"

#include "core/calc/Calculations.h"
#include "core/model/Rack.h"
#include "core/model/VivData.h"
#include "core/safety/Materials.h"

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
    return viv.m_height + (-2 * viv.m_thickness);
}

double RelativeDensity(const VivData& viv)
{
    return WaterDensity(viv);
}

PaneCheck Wall(const VivData& viv, const char* key, string_t label, int count, double width,
               double height, double water, double chosen)
{
    PaneCheck p{};
    p.key = key;
    p.label = label;
    p.count = count;
    p.width = width;
    p.height = height;
    p.water = std::min(std::max(water, 0.0), height);
    p.chosen = chosen;
    p.required = WallThickness(p.water, width, viv.m_safety_factor, RelativeDensity(viv));
    p.deflection = WallDeflection(p.water, width, chosen, RelativeDensity(viv));
    return p;
}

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
    return viv.m_type == NORMAL || viv.m_type == CORNER ? 2 : 1;
}

BenchCheck Check(const char* key, BenchVerdict verdict, double value = 0, double limit = 0)
{
    return BenchCheck{key, verdict, value, limit};
}

BenchVerdict WithinLimit(double value, double limit)
{
    return value <= limit ? BenchVerdict::Ok : BenchVerdict::Warn;
}

}  // namespace

bool HoldsWater(const VivData& viv)
{
    return viv.m_type == AQUARIUM || viv.m_holds_water;
}

double WaterDepth(const VivData& viv)
{
    if (!HoldsWater(viv))
        return 0;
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
    if (!(depth > 0))
        return panes;
    const double t = viv->m_thickness;
    const type_t type = viv->m_type;
    const bool glass = GlassBoards(*viv);

    // The water's surface above the underside of the vivarium.
    const double surface = t + depth;
    const planesize_t front = getFront(viv);
    const double frontBase = type == AQUARIUM ? t : viv->m_lower_baffle;
    if (surface > frontBase)
        panes.push_back(Wall(*viv, "front", T_SAFE_FRONT, FrontCount(*viv), front.x, front.y,
                             surface - frontBase, viv->m_front_glass));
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
        double walls = 0;
        for (const PaneCheck& p : panes)
            walls = std::max(walls, p.required);
        panes.push_back(Bottom(*viv, getBottom(viv), depth, walls));
    }
    for (PaneCheck& p : panes)
        Finish(*viv, p);
    return panes;
}

GlassVerdict WorstVerdict(const std::vector<PaneCheck>& panes)
{
    GlassVerdict worst = GlassVerdict::Ok;
    for (const PaneCheck& p : panes)
        worst = std::max(worst, p.verdict);
    return worst;
}

std::vector<WeightItem> Weight::Items() const
{
    return {{"water", water}, {"glass", glass}, {"boards", boards}, {"trusses", trusses},
            {"total", Total()}};
}

Weight Weigh(const VivData* viv)
{
    Weight w;
    // dm2 x dm = litres.
    w.water = getBottomArea(viv) * (WaterDepth(*viv) / 100) * WaterDensity(*viv);
    if (!(w.water > 0))
        w.water = 0;

    const double frontGlass = FrontCount(*viv) * Area(getFront(viv)) / 1e6;  // m2
    w.glass = frontGlass * viv->m_front_glass * kGlassKgPerSquareMetreMillimetre;
    double boards = 0;  // m2
    for (const Panel& p : Boards(viv))
        boards += p.count * Area(p.size) / 1e6;
    if (GlassBoards(*viv))
        w.glass += boards * viv->m_thickness * kGlassKgPerSquareMetreMillimetre;
    else
        w.boards = boards * (viv->m_thickness / 1000) * BoardMaterial(*viv).density;

    if (viv->m_truss && viv->m_type != AQUARIUM) {
        const double length = std::max(getTotalTrussLength(viv), 0.0) / 1000;  // m
        const double section = (viv->m_trussw / 1000) * (viv->m_trussh / 1000);  // m2
        w.trusses = length * section * BattenMaterial().density;
    }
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

const BenchCheck& BenchReport::Find(const char* key) const
{
    for (const BenchCheck& c : checks)
        if (wxString(c.key) == key)
            return c;
    return checks.front();
}

BenchReport CheckBench(const VivData* viv)
{
    BenchReport report;
    report.load = Weigh(viv).Total();
    const Rack& rack = *viv->GetRack();
    const double vivLength = viv->m_width;
    const double vivDepth = viv->m_type == CORNER ? viv->m_width : viv->m_depth;

    const double overhang = std::max({0.0, vivLength - rack.m_width, vivDepth - rack.m_depth});
    report.checks.push_back(Check("footprint", overhang > 0 ? BenchVerdict::Warn : BenchVerdict::Ok,
                                  overhang));

    if (!rack.IsBuildable()) {
        report.checks.push_back(Check("strut_deflection", BenchVerdict::Error));
        report.checks.push_back(Check("board_deflection", BenchVerdict::Error));
        report.checks.push_back(Check("lengths", BenchVerdict::Error));
        return report;
    }
    const double force = report.load * kGravity;  // N

    // A lengthwise top strut stands on edge: its width is vertical.
    const double span = (rack.m_width - rack.m_trussw) / 2;
    const double q = force / 2 / rack.m_width;  // N/mm along each strut
    const double inertia = rack.m_trussh * std::pow(rack.m_trussw, 3) / 12;
    const double sag = 5 * q * std::pow(span, 4) / (384 * BattenMaterial().modulus * inertia);
    report.checks.push_back(Check("strut_deflection", WithinLimit(sag, span / 300), sag, span / 300));

    const double board = rack.m_boardthickness;
    if (!(board > 0)) {
        report.checks.push_back(Check("board_deflection", BenchVerdict::Warn));
    } else {
        // The top struts across the depth: both ends and GetStrutCount between.
        const double bay = rack.m_width / (rack.GetStrutCount() + 1);
        const double across = rack.m_depth - rack.m_trussh;
        const double shortSide = std::min(bay, across);
        const double longSide = std::max(bay, across);
        const double contact = std::min(vivLength, rack.m_width) * std::min(vivDepth, rack.m_depth);
        const double pressure = contact > 0 ? force / contact : 0;  // N/mm2
        const double alpha = BottomCoefficients(longSide / shortSide).alpha;
        const double bend = alpha * pressure * std::pow(shortSide, 4)
                            / (BenchTopMaterial().modulus * board * board * board);
        report.checks.push_back(
            Check("board_deflection", WithinLimit(bend, shortSide / 300), bend, shortSide / 300));
    }
    report.checks.push_back(Check("lengths", BenchVerdict::Ok));
    return report;
}

wxString RackProblemText(const Rack& rack)
{
    switch (rack.GetProblem()) {
    case RackProblem::NoTrussSize:
        return Translate::String(T_BENCH_R_TRUSS);
    case RackProblem::NoLegs:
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
    }
    return wxString();
}

}  // namespace safety
