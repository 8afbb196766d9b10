#include "core/reports/VivUtils.h"

#include "core/calc/Calculations.h"
#include "core/model/VivData.h"
#include "core/safety/Safety.h"
#include "core/text/Translate.h"

#include <cmath>

namespace {

// Lengths are printed as whole millimetres, cut towards zero.
int mm(double length)
{
    return static_cast<int>(length);
}

bool english()
{
    return Translate::GetLanguage() == EN;
}

wxString sizeLine(string_t label, planesize_t size, const char* format = "%.2f x %.2f")
{
    return Translate::String(label) + wxString::Format(format, size.x, size.y);
}

wxString costLine(const char* format, double cost)
{
    return Translate::String(T_TOTALCOST) + wxString::Format(format, cost)
           + Translate::String(T_CURRENCY);
}

wxString lengthLine(string_t label, const char* format, double length)
{
    return Translate::String(label) + wxString::Format(format, mm(length));
}

wxString countedLine(string_t label, const char* format, int count, double length)
{
    return Translate::String(label) + wxString::Format(format, count, mm(length));
}

wxString trussHeading(const char* format, double w, double h)
{
    return Translate::String(T_TRUSSES) + wxString::Format(format, mm(w), mm(h));
}

// A label of its own padded, with its colon, to the report's value column.
wxString padded(const wxString& label)
{
    wxString line = label + ":";
    while (line.length() < 22)
        line += " ";
    return line;
}

wxString warning(const wxString& what)
{
    return Translate::String(T_SAFE_WARNING) + ": " + what;
}

wxString paneLine(const safety::PaneCheck& p)
{
    wxString label = Translate::String(p.label);
    if (p.count > 1)
        label += wxString::Format(" (%d x)", p.count);
    if (p.supported)
        label += " (" + Translate::String(T_SAFE_ONMAT) + ")";
    wxString line = padded(label)
                    + wxString::Format("%g mm, %s %.1f mm: ", p.chosen,
                                       Translate::String(T_SAFE_NEEDS), p.required);
    if (p.verdict == safety::GlassVerdict::Ok)
        return line + Translate::String(T_SAFE_OK);
    const wxString verdict =
        Translate::String(p.verdict == safety::GlassVerdict::Thin ? T_SAFE_THIN : T_SAFE_UNSAFE);
    const wxString buy = p.buy > 0 ? wxString::Format("%s %g mm", Translate::String(T_SAFE_BUY), p.buy)
                                   : Translate::String(T_SAFE_NOSIZE);
    return line + warning(verdict + ", " + buy);
}

// "0.63 mm (at most 1.93 mm)"
wxString sagText(const safety::BenchCheck& c)
{
    return wxString::Format("%.2f mm (%s %.2f mm)", c.value, Translate::String(T_SAFE_LIMIT), c.limit);
}

// The text of one bench check that is not an error.
wxString benchCheckText(const safety::BenchCheck& c, bool withLabel)
{
    const wxString key(c.key);
    wxString label;
    wxString value;
    if (key == "footprint") {
        label = Translate::String(T_SAFE_FOOTPRINT);
        value = wxString::Format(Translate::String(T_SAFE_SMALLTOP), static_cast<int>(std::ceil(c.value)));
    } else if (key == "strut_deflection") {
        label = Translate::String(T_SAFE_STRUTS);
        value = sagText(c);
    } else {
        label = Translate::String(T_SAFE_BOARD);
        value = c.limit > 0 ? sagText(c) : Translate::String(T_SAFE_NOBOARD);
    }
    if (!withLabel)
        return key == "board_deflection" && !(c.limit > 0) ? value : label + ": " + value;
    if (key == "footprint" && c.verdict == safety::BenchVerdict::Ok)
        return padded(label) + Translate::String(T_SAFE_OK);
    if (c.verdict == safety::BenchVerdict::Ok)
        return padded(label) + value + ": " + Translate::String(T_SAFE_OK);
    if (key == "board_deflection" && !(c.limit > 0))
        return padded(label) + warning(value);
    return padded(label) + value + ": " + Translate::String(T_SAFE_WARNING);
}

wxString benchError(const Rack& rack)
{
    return Translate::String(T_SAFE_ERROR) + ": " + safety::RackProblemText(rack);
}

} // namespace

std::vector<wxString> GetAllValuesAsString(const VivData* viv)
{
    const bool en = english();
    const type_t type = viv->m_type;
    std::vector<wxString> lines;

    lines.push_back(wxString());
    lines.push_back(Translate::String(T_MTRLUSAGE));
    lines.push_back(sizeLine(T_BOTTOM, getBottom(viv)));
    lines.push_back(sizeLine(type == AQUARIUM ? T_TOP2 : T_TOP, getTop(viv)));
    lines.push_back(sizeLine(type == SLANT || type == AQUARIUM ? T_FRONT : T_FRONT2, getFront(viv)));
    if (type != CORNER)
        lines.push_back(sizeLine(T_BACK, getBack(viv)));
    if (type != AQUARIUM) {
        // These two labels carry no padding of their own.
        lines.push_back(sizeLine(T_UPPERBAFFLE, getUpperBaffle(viv),
                                 en ? ":         %.2f x %.2f" : ":            %.2f x %.2f"));
        lines.push_back(sizeLine(T_LOWERBAFFLE, getLowerBaffle(viv),
                                 en ? ":         %.2f x %.2f" : ":           %.2f x %.2f"));
    }
    lines.push_back(sizeLine(T_LEFTSIDE, getLeftSide(viv)));
    lines.push_back(sizeLine(T_RIGHTSIDE, getRightSide(viv)));
    if (type == CORNER) {
        lines.push_back(sizeLine(T_LEFTSIDEBAFFLE, getLeftSideBaffle(viv)));
        lines.push_back(sizeLine(T_RIGHTSIDEBAFFLE, getRightSideBaffle(viv)));
    }
    lines.push_back(Translate::String(T_AREA) + wxString::Format("%.2f", getBottomArea(viv) / 100));
    lines.push_back(Translate::String(T_VOLUME) + wxString::Format("%.2f", getVolume(viv)));
    if (type == CORNER)
        lines.push_back(Translate::String(T_CORNERDIST) + wxString::Format("%.2f", getDistance(viv)));
    lines.push_back(costLine("%.2f ", getTotalCost(viv)));
    return lines;
}

std::vector<wxString> GetAllTrussValuesAsString(const VivData* viv)
{
    const bool en = english();
    const int c = getTrussCount(viv);
    const double cost = getTrussCost(viv);
    std::vector<wxString> lines;

    lines.push_back(trussHeading(" (%d x %d)", viv->m_trussw, viv->m_trussh));
    switch (viv->m_type) {
    case NORMAL:
        lines.push_back(lengthLine(T_LENGTHWISE, " %d mm", getXTruss(viv)));
        lines.push_back(lengthLine(T_DEPTHWISELONG, " %d mm", getLongZTruss(viv)));
        lines.push_back(countedLine(T_DEPTHWISESHORT, " (%d):  %d mm", 2 * c, getShortZTruss(viv)));
        lines.push_back(costLine(" %.2f ", cost));
        break;
    case SLANT:
        lines.push_back(lengthLine(T_LENGTHWISE, en ? "      %d mm" : "        %d mm", getXTruss(viv)));
        lines.push_back(lengthLine(T_DEPTHWISELONGTOP, " %d mm", getLongTopZTruss(viv)));
        lines.push_back(lengthLine(T_DEPTHWISELONGBOTTOM, " %d mm", getLongBottomZTruss(viv)));
        lines.push_back(countedLine(T_DEPTHWISESHORTTOP, en ? "(%d):    %d mm" : "(%d):     %d mm", c,
                                    getShortTopZTruss(viv)));
        lines.push_back(countedLine(T_DEPTHWISESHORTBOTTOM, en ? "(%d):    %d mm" : "(%d):   %d mm", c,
                                    getShortBottomZTruss(viv)));
        lines.push_back(costLine(en ? "      %.2f " : "        %.2f ", cost));
        break;
    case CORNER:
        lines.push_back(lengthLine(T_LEFTCORNERSIDE, en ? "  %d mm" : " %d mm", getLeftCornerTruss(viv)));
        lines.push_back(lengthLine(T_RIGHTCORNERSIDE, " %d mm", getRightCornerTruss(viv)));
        lines.push_back(lengthLine(T_SHORTCORNERSIDE, " %d mm", getShortCornerTruss(viv)));
        lines.push_back(lengthLine(T_FRONTCORNER, " %d mm", getFrontCornerTruss(viv)));
        lines.push_back(lengthLine(T_MIDDLECORNER, " %d mm", getMiddleCornerTruss(viv)));
        lines.push_back(costLine(en ? " %.2f " : "   %.2f ", cost));
        break;
    case AQUARIUM:
    default:
        break;
    }
    lines.push_back(wxString());
    return lines;
}

std::vector<wxString> GetTrussForBenchAsString(const VivData* viv)
{
    const bool en = english();
    const Rack* rack = viv->GetRack();
    std::vector<wxString> lines;

    lines.push_back(trussHeading(" (%d x %d):", rack->m_trussw, rack->m_trussh));
    lines.push_back(lengthLine(T_LENGTHWISE, " %d mm", rack->GetLengthStrut()));
    lines.push_back(countedLine(T_DEPTHWISE, en ? "(%d):         %d mm" : "(%d):        %d mm",
                                rack->GetStrutCount() + 4, rack->GetDepthStrut()));
    lines.push_back(lengthLine(T_VERTICAL, " %d mm", rack->GetLegHeight()));
    if (!rack->IsBuildable()) {
        // Pieces without length are not real: no price, the reason instead.
        lines.push_back(Translate::String(T_TOTALCOST) + " " + Translate::String(T_SAFE_NOTPRICED));
        lines.push_back(benchError(*rack));
        lines.push_back(wxString());
        return lines;
    }
    lines.push_back(costLine(" %.2f ", rack->GetTotalCost()));
    const safety::BenchReport report = safety::CheckBench(viv);
    lines.push_back(padded(Translate::String(T_SAFE_LOAD)) + wxString::Format("%.1f kg", report.load));
    for (const safety::BenchCheck& c : report.checks)
        if (wxString(c.key) != "lengths")
            lines.push_back(benchCheckText(c, true));
    lines.push_back(wxString());
    return lines;
}

wxString GetBenchVerdictAsString(const VivData* viv)
{
    const Rack& rack = *viv->GetRack();
    if (!rack.IsBuildable())
        return benchError(rack);
    const safety::BenchReport report = safety::CheckBench(viv);
    for (const safety::BenchCheck& c : report.checks)
        if (c.verdict != safety::BenchVerdict::Ok)
            return warning(benchCheckText(c, false));
    return Translate::String(T_SAFE_OK);
}

std::vector<wxString> GetSafetyAsString(const VivData* viv)
{
    std::vector<wxString> lines;
    lines.push_back(wxString());
    lines.push_back(Translate::String(T_SAFETY));
    const double depth = safety::WaterDepth(*viv);
    const safety::Weight weight = safety::Weigh(viv);
    if (depth > 0)
        lines.push_back(padded(Translate::String(T_SAFE_WATER))
                        + wxString::Format("%d mm, %.1f kg", static_cast<int>(depth), weight.water));
    for (const safety::PaneCheck& p : safety::CheckPanes(viv))
        lines.push_back(paneLine(p));
    lines.push_back(padded(Translate::String(T_SAFE_WEIGHT)) + wxString::Format("%.1f kg", weight.Total()));
    lines.push_back(padded(Translate::String(T_SAFE_BENCH)) + GetBenchVerdictAsString(viv));
    return lines;
}

ResultLines ResultLinesOf(const VivData* viv)
{
    ResultLines lines;
    lines.top = GetAllValuesAsString(viv);
    for (const wxString& line : GetSafetyAsString(viv))
        lines.top.push_back(line);
    lines.bottom = GetAllTrussValuesAsString(viv);
    return lines;
}
