#include "core/reports/VivUtils.h"

#include "core/calc/Calculations.h"
#include "core/model/VivData.h"
#include "core/text/Translate.h"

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

} // namespace

std::vector<wxString> GetAllValuesAsString(VivData* viv)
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

std::vector<wxString> GetAllTrussValuesAsString(VivData* viv)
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

std::vector<wxString> GetTrussForBenchAsString(VivData* viv)
{
    const bool en = english();
    const Rack* rack = viv->GetRack();
    std::vector<wxString> lines;

    lines.push_back(trussHeading(" (%d x %d):", rack->m_trussw, rack->m_trussh));
    lines.push_back(lengthLine(T_LENGTHWISE, " %d mm", rack->GetLengthStrut()));
    lines.push_back(countedLine(T_DEPTHWISE, en ? "(%d):         %d mm" : "(%d):        %d mm",
                                rack->GetStrutCount() + 4, rack->GetDepthStrut()));
    lines.push_back(lengthLine(T_VERTICAL, " %d mm", rack->GetLegHeight()));
    lines.push_back(costLine(" %.2f ", rack->GetTotalCost()));
    lines.push_back(wxString());
    return lines;
}

void UpdateResultString(VivData* viv)
{
    viv->m_topresult = GetAllValuesAsString(viv);
    viv->m_bottomresult = GetAllTrussValuesAsString(viv);
}
