/*
 * Builds the text lines of the result reports from a vivarium model: part sizes, area, volume and
 * cost; frame piece lengths; the bench's frame and checks; and the glass and weight safety block.
 * Small helpers in the anonymous namespaces join translated labels with numbers from the
 * calculation and safety functions into single lines. Where labels carry no padding, the helpers
 * use spacing strings chosen by language to align the values. GetBenchVerdictAsString is shared:
 * both the bench frame report and the safety block end with it, so they show the same verdict.
 * ResultLinesOf puts the measurement and safety lines in one block and the frame lines in the
 * other.
 */
#include "core/reports/VivUtils.h"

#include "core/calc/Calculations.h"
#include "core/model/VivData.h"
#include "core/safety/Safety.h"
#include "core/text/Format.h"
#include "core/text/Translate.h"

#include <cmath>

namespace {

// Lengths are printed as whole millimetres, cut towards zero.
int mm(double length)
{
    // Fractions are dropped rather than rounded, so 812.9 prints as 812 and -0.7 as 0.
    return static_cast<int>(length);
}

// Read on every call, so each report uses the current interface language for the spacing strings
// that depend on it.
bool english()
{
    return Translate::GetLanguage() == EN;
}

using kvistborg::FormatMoney;
using kvistborg::FormatNumber;

// A part's size, the longer side first, after its label and `gap`.
wxString sizeLine(string_t label, planesize_t size, const char* gap = "")
{
    return Translate::String(label) + gap + kvistborg::FormatSize(size.x, size.y, 2);
}

// The total cost after its label and `gap`.
wxString costLine(const char* gap, double cost)
{
    return Translate::String(T_TOTALCOST) + gap + FormatMoney(cost);
}

wxString lengthLine(string_t label, const char* format, double length)
{
    // The format must take exactly one integer; for example, " %d mm" with 812.7 gives " 812 mm".
    return Translate::String(label) + wxString::Format(format, mm(length));
}

wxString countedLine(string_t label, const char* format, int count, double length)
{
    // The format takes the count first and then the length: " (%d):  %d mm" with 4 and 300.2 gives
    // " (4):  300 mm".
    return Translate::String(label) + wxString::Format(format, count, mm(length));
}

wxString trussHeading(const char* format, double w, double h)
{
    // Both sides are truncated like lengths, so " (%d x %d)" with 45.0 and 70.5 gives " (45 x
    // 70)".
    return Translate::String(T_TRUSSES) + wxString::Format(format, mm(w), mm(h));
}

// A label of its own padded, with its colon, to the report's value column.
wxString padded(const wxString& label)
{
    wxString line = label + ":";
    // The colon counts towards the 22 characters, so "Weight" becomes "Weight:" followed by 15
    // spaces. A longer label is kept whole, and its value simply starts further right.
    while (line.length() < 22)
        line += " ";
    return line;
}

wxString warning(const wxString& what)
{
    // Every warning in the reports is built here, so they all share the same translated prefix and
    // colon.
    return Translate::String(T_SAFE_WARNING) + ": " + what;
}

// "6.01": hundredths rounded up, trailing zeros dropped.
wxString thickness(double value)
{
    return kvistborg::FormatTrimmed(safety::RoundUp(value), 2);
}

wxString paneLine(const safety::PaneCheck& p)
{
    // A pane's line holds its label with any count and mat note, then the chosen and required
    // thickness, then OK or a warning that gives the reason and what to buy.
    wxString label = Translate::String(p.label);
    // A count of 1 or less adds nothing, so a single pane shows only its label.
    if (p.count > 1)
        label += wxString::Format(" (%d x)", p.count);
    if (p.supported)
        label += " (" + Translate::String(T_SAFE_ONMAT) + ")";
    // The chosen thickness is only trimmed, while the requirement is rounded up. A need of 6.003
    // therefore shows as 6.01, and 6 mm never looks sufficient.
    wxString line = padded(label)
                    + kvistborg::FormatTrimmed(p.chosen, 2) + " mm, " + Translate::String(T_SAFE_NEEDS) + " "
                    + thickness(p.required) + " mm: ";
    if (p.verdict == safety::GlassVerdict::Ok)
        return line + Translate::String(T_SAFE_OK);
    // Thin gets its own word, and every other verdict that is not Ok reads as unsafe. Both show
    // the pane's utilisation as a percentage of strength.
    const wxString verdict =
        Translate::String(p.verdict == safety::GlassVerdict::Thin ? T_SAFE_THIN : T_SAFE_UNSAFE) + " ("
        + wxString::Format(Translate::String(T_SAFE_STRENGTH), safety::Percent(p.utilisation)) + ")";
    // A buy size of 0 or less means no size fits, so the translated no-size text takes its place.
    const wxString buy = p.buy > 0 ? Translate::String(T_SAFE_BUY) + " " + kvistborg::FormatTrimmed(p.buy, 2) + " mm"
                                   : Translate::String(T_SAFE_NOSIZE);
    wxString braced;
    // Only an open-topped pane gets the extra clause with the thickness it would need if braced,
    // rounded up like the requirement.
    if (p.openTop)
        braced = "; " + Translate::String(T_SAFE_OPENTOP) + ", "
                 + wxString::Format(Translate::String(T_SAFE_BRACED), thickness(p.bracedRequired));
    return line + warning(verdict + ", " + buy + braced);
}


}  // namespace

// The sag rounded up and its limit down, so that a sag over its limit never
// reads as within it.
wxString SagText(const safety::BenchCheck& c)
{
    // The 1e-7 keeps a limit stored just below a whole hundredth from flooring too far: 1.92999999
    // still gives 1.93, and 1.937 also gives 1.93.
    const double limit = std::floor(c.limit * 100 + 1e-7) / 100;
    return FormatNumber(safety::RoundUp(c.value), 2) + " mm (" + Translate::String(T_SAFE_LIMIT) + " "
           + FormatNumber(limit, 2) + " mm), " + wxString::Format(Translate::String(T_SAFE_USED), safety::Percent(c.utilisation));
}

namespace {

wxString benchLabel(const wxString& key)
{
    // Any key not listed, board_deflection included, falls through to the board label.
    if (key == "footprint")
        return Translate::String(T_SAFE_FOOTPRINT);
    if (key == "strut_bending")
        return Translate::String(T_SAFE_STRUTBENDING);
    if (key == "strut_deflection")
        return Translate::String(T_SAFE_STRUTS);
    if (key == "leg_buckling")
        return Translate::String(T_SAFE_LEGS);
    if (key == "board_bending")
        return Translate::String(T_SAFE_BOARDBENDING);
    return Translate::String(T_SAFE_BOARD);
}

bool noBoard(const safety::BenchCheck& c)
{
    // Recognises the board sag check of a bench that has no board to check: no positive limit and
    // zero utilisation. The negated test also treats a NaN limit as no limit.
    return wxString(c.key) == "board_deflection" && !(c.limit > 0) && c.utilisation == 0;
}

// The value of one bench check that is not an error of the bench's sizes.
wxString benchValue(const safety::BenchCheck& c)
{
    const wxString key(c.key);
    // The footprint value is rounded up to a whole number before it goes into the small-top text,
    // so 12.2 shows as 13.
    if (key == "footprint")
        return wxString::Format(Translate::String(T_SAFE_SMALLTOP), static_cast<int>(std::ceil(c.value)));
    // This must be tested before the limit test, because such a check has no positive limit and
    // would otherwise read as a strength figure.
    if (noBoard(c))
        return Translate::String(c.verdict == safety::BenchVerdict::Ok ? T_SAFE_NOBOARD : T_SAFE_NOBOARDGLASS);
    // A positive limit marks a sag check, which is shown as sag against limit; all other checks
    // show their utilisation of strength.
    if (c.limit > 0)
        return SagText(c);
    return wxString::Format(Translate::String(T_SAFE_STRENGTH), safety::Percent(c.utilisation));
}

wxString verdictWord(safety::BenchVerdict verdict)
{
    // Error and any other verdict value read as an error that fails.
    switch (verdict) {
    case safety::BenchVerdict::Ok:
        return Translate::String(T_SAFE_OK);
    case safety::BenchVerdict::Warn:
        return Translate::String(T_SAFE_WARNING);
    case safety::BenchVerdict::Error:
    default:
        return Translate::String(T_SAFE_ERROR) + ": " + Translate::String(T_SAFE_FAILS);
    }
}

// The text of one bench check, with its label padded to the value column
// (the card) or after it (a verdict line).
wxString benchCheckText(const safety::BenchCheck& c, bool withLabel)
{
    const wxString key(c.key);
    const wxString label = benchLabel(key);
    const wxString value = benchValue(c);
    // On the verdict line, the no-board text is given without its label.
    if (!withLabel)
        return noBoard(c) ? value : label + ": " + value;
    // A passing footprint shows only OK, without the small-top figure.
    if (key == "footprint" && c.verdict == safety::BenchVerdict::Ok)
        return padded(label) + Translate::String(T_SAFE_OK);
    if (noBoard(c))
        return padded(label) + (c.verdict == safety::BenchVerdict::Ok ? value : warning(value));
    // Every other check shows its value followed by the verdict word.
    return padded(label) + value + ": " + verdictWord(c.verdict);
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
                                 en ? ":         " : ":            "));
        lines.push_back(sizeLine(T_LOWERBAFFLE, getLowerBaffle(viv),
                                 en ? ":         " : ":           "));
    }
    lines.push_back(sizeLine(T_LEFTSIDE, getLeftSide(viv)));
    lines.push_back(sizeLine(T_RIGHTSIDE, getRightSide(viv)));
    if (type == CORNER) {
        lines.push_back(sizeLine(T_LEFTSIDEBAFFLE, getLeftSideBaffle(viv)));
        lines.push_back(sizeLine(T_RIGHTSIDEBAFFLE, getRightSideBaffle(viv)));
    }
    // The bottom area is divided by 100 before it is printed, so 12345 prints as 123.45.
    lines.push_back(Translate::String(T_AREA) + FormatNumber(getBottomArea(viv) / 100, 2));
    lines.push_back(Translate::String(T_VOLUME) + FormatNumber(getVolume(viv), 2));
    if (type == CORNER)
        lines.push_back(Translate::String(T_CORNERDIST) + FormatNumber(getDistance(viv), 2));
    lines.push_back(costLine("", getTotalCost(viv)));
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
        // The short depthwise pieces are counted as twice the truss count, so 3 trusses print as
        // (6).
        lines.push_back(countedLine(T_DEPTHWISESHORT, en ? " (%d):   %d mm" : " (%d):  %d mm", 2 * c,
                                    getShortZTruss(viv)));
        lines.push_back(costLine(" ", cost));
        break;
    case SLANT:
        lines.push_back(lengthLine(T_LENGTHWISE, en ? "      %d mm" : "        %d mm", getXTruss(viv)));
        lines.push_back(lengthLine(T_DEPTHWISELONGTOP, " %d mm", getLongTopZTruss(viv)));
        lines.push_back(lengthLine(T_DEPTHWISELONGBOTTOM, " %d mm", getLongBottomZTruss(viv)));
        // On a slanting front, each short depthwise piece is counted once per truss.
        lines.push_back(countedLine(T_DEPTHWISESHORTTOP, "(%d):    %d mm", c, getShortTopZTruss(viv)));
        lines.push_back(countedLine(T_DEPTHWISESHORTBOTTOM, en ? "(%d):    %d mm" : "(%d):  %d mm", c,
                                    getShortBottomZTruss(viv)));
        lines.push_back(costLine(en ? "      " : "        ", cost));
        break;
    case CORNER:
        lines.push_back(lengthLine(T_LEFTCORNERSIDE, en ? "  %d mm" : " %d mm", getLeftCornerTruss(viv)));
        lines.push_back(lengthLine(T_RIGHTCORNERSIDE, " %d mm", getRightCornerTruss(viv)));
        lines.push_back(lengthLine(T_SHORTCORNERSIDE, " %d mm", getShortCornerTruss(viv)));
        lines.push_back(lengthLine(T_FRONTCORNER, " %d mm", getFrontCornerTruss(viv)));
        lines.push_back(lengthLine(T_MIDDLECORNER, " %d mm", getMiddleCornerTruss(viv)));
        lines.push_back(costLine(en ? " " : "   ", cost));
        break;
    case AQUARIUM:
    default:
        break;
    }
    // A trailing blank line separates this block from what follows it.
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
    // The count adds 4 to the rack's strut count, so 2 struts print as 6.
    lines.push_back(countedLine(T_DEPTHWISE, en ? "(%d):         %d mm" : "(%d):        %d mm",
                                rack->GetStrutCount() + 4, rack->GetDepthStrut()));
    lines.push_back(lengthLine(T_VERTICAL, " %d mm", rack->GetLegHeight()));
    // An unbuildable rack stops here, before the price and before CheckBench runs.
    if (!rack->IsBuildable()) {
        // Pieces without length are not real: no price, the reason instead.
        lines.push_back(Translate::String(T_TOTALCOST) + " " + Translate::String(T_SAFE_NOTPRICED));
        lines.push_back(benchError(*rack));
        lines.push_back(wxString());
        return lines;
    }
    lines.push_back(costLine(" ", rack->GetTotalCost()));
    // This only runs for a buildable rack, so the checks never see pieces without length.
    const safety::BenchReport report = safety::CheckBench(viv);
    lines.push_back(padded(Translate::String(T_SAFE_LOAD)) + FormatNumber(report.load, 1) + " kg");
    for (const safety::BenchCheck& c : report.checks)
        if (wxString(c.key) != "lengths")
            lines.push_back(benchCheckText(c, true));
    // The governing check, as the vivarium's card says it.
    lines.push_back(padded(Translate::String(T_SAFE_BENCH)) + GetBenchVerdictAsString(viv));
    lines.push_back(wxString());
    return lines;
}

wxString GetBenchVerdictAsString(const VivData* viv)
{
    const Rack& rack = *viv->GetRack();
    // An unbuildable rack gives the same error text as the bench report, without running the
    // checks.
    if (!rack.IsBuildable())
        return benchError(rack);
    // The governing check: an error first, then a warning, then the
    // highest utilisation.
    const safety::BenchReport report = safety::CheckBench(viv);
    const safety::BenchVerdict overall = report.Overall();
    // If Governing's verdict differs from the overall one, the first check in list order that has
    // the overall verdict is shown instead. The shown check therefore always matches the overall
    // verdict whenever any check has it.
    const safety::BenchCheck* shown = &report.Governing();
    for (const safety::BenchCheck& c : report.checks)
        if (c.verdict == overall && shown->verdict != overall) {
            shown = &c;
            break;
        }
    // An error reads as the error word, the check without its label, and the fails word.
    if (overall == safety::BenchVerdict::Error)
        return Translate::String(T_SAFE_ERROR) + ": " + benchCheckText(*shown, false) + ": "
               + Translate::String(T_SAFE_FAILS);
    if (overall == safety::BenchVerdict::Warn)
        return warning(benchCheckText(*shown, false));
    // A pass puts the shown check in parentheses after OK.
    return Translate::String(T_SAFE_OK) + " (" + benchCheckText(*shown, false) + ")";
}

std::vector<wxString> GetSafetyAsString(const VivData* viv)
{
    std::vector<wxString> lines;
    lines.push_back(wxString());
    lines.push_back(Translate::String(T_SAFETY));
    const double depth = safety::WaterDepth(*viv);
    const safety::Weight weight = safety::Weigh(viv);
    // A depth of 0 or less means no water, so no water line is added. A positive depth is printed
    // in whole millimetres, truncated.
    if (depth > 0)
        lines.push_back(padded(Translate::String(T_SAFE_WATER))
                        + wxString::Format("%d mm, ", static_cast<int>(depth)) + FormatNumber(weight.water, 1) + " kg");
    for (const safety::PaneCheck& p : safety::CheckPanes(viv))
        lines.push_back(paneLine(p));
    lines.push_back(padded(Translate::String(T_SAFE_WEIGHT)) + FormatNumber(weight.Total(), 1) + " kg");
    lines.push_back(padded(Translate::String(T_SAFE_BENCH)) + GetBenchVerdictAsString(viv));
    return lines;
}

wxString GetBenchCheckAsString(const safety::BenchCheck& check)
{
    // Uses the same label form as the bench verdict line.
    return benchCheckText(check, false);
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
