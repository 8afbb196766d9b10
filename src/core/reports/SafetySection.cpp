/*
 * Gathers the pane checks, water, weights and bench checks of a construction into a SafetySection
 * of labelled, marked lines. It then renders them as plain lines, as a one-line alarm, or as the
 * short set of key figures. MakeSafetySection fills panes, water, weight and bench in that order
 * and folds the pane marks and the bench's overall mark into worst. Alarm, Lines and KeyFigures
 * only read what it built, and rely on the total weight being last in weight and the governing
 * bench verdict being first in bench.
 */
#include "core/reports/SafetySection.h"

#include "core/calc/Calculations.h"
#include "core/model/VivData.h"
#include "core/reports/VivUtils.h"
#include "core/safety/Safety.h"
#include "core/text/Format.h"
#include "core/text/Translate.h"

#include <algorithm>

namespace kvistborg {

namespace {

wxString T(string_t key)
{
    return Translate::String(key);
}

wxString Thickness(double mm)
{
    return FormatTrimmed(mm, 2);
}

Mark MarkOf(safety::GlassVerdict verdict)
{
    switch (verdict) {
    case safety::GlassVerdict::Ok:
        return Mark::Ok;
    case safety::GlassVerdict::Thin:
        return Mark::Warning;
    case safety::GlassVerdict::Unsafe:
    // Any verdict not listed counts as unsafe.
    default:
        return Mark::Unsafe;
    }
}

Mark MarkOf(safety::BenchVerdict verdict)
{
    switch (verdict) {
    case safety::BenchVerdict::Ok:
        return Mark::Ok;
    case safety::BenchVerdict::Warn:
        return Mark::Warning;
    case safety::BenchVerdict::Error:
    default:
        return Mark::Unsafe;
    }
}

PaneLine LineOf(const safety::PaneCheck& p)
{
    PaneLine line;
    line.name = T(p.label);
    if (p.supported)
        line.name += " (" + T(T_SAFE_ONMAT) + ")";
    line.count = p.count;
    line.size = FormatTrimmed(p.width, 1) + " x " + FormatTrimmed(p.height, 1);
    line.chosen = p.chosen;
    line.required = safety::RoundUp(p.required);
    line.percent = safety::Percent(p.utilisation);
    line.mark = MarkOf(p.verdict);
    // A pane that is not OK names its mark and the thickness to buy, or says no size fits when buy
    // is zero; an open top also gives the thickness needed with bracing.
    if (line.mark == Mark::Ok) {
        line.verdict = MarkWord(Mark::Ok);
    } else {
        line.verdict = MarkWord(line.mark) + ": " +
                       (p.buy > 0 ? T(T_SAFE_BUY) + " " + Thickness(p.buy) + " mm" : T(T_SAFE_NOSIZE));
        if (p.openTop)
            line.verdict += "; " + wxString::Format(T(T_SAFE_BRACED), Thickness(safety::RoundUp(p.bracedRequired)));
    }
    return line;
}

wxString Kg(double kg)
{
    return FormatNumber(kg, 1) + " kg";
}

Mark Worse(Mark a, Mark b)
{
    // Relies on the enum order Ok < Warning < Unsafe, so the larger mark is the worse one.
    return std::max(a, b);
}

// "Front glass needs 8.6 mm, has 6 mm; Back needs ..." for the panes of `mark`.
wxString PanesMarked(const std::vector<PaneLine>& panes, Mark mark)
{
    wxString what;
    for (const PaneLine& p : panes)
        if (p.mark == mark)
            what += (what.empty() ? "" : "; ") +
                    wxString::Format(T(T_DOC_PANE_NEEDS), p.name, Thickness(p.required), Thickness(p.chosen));
    return what;
}

}  // namespace

wxString MarkWord(Mark mark)
{
    switch (mark) {
    case Mark::Ok:
        return T(T_SAFE_OK);
    case Mark::Warning:
        return T(T_SAFE_WARNING);
    case Mark::Unsafe:
    default:
        return T(T_DOC_UNSAFE);
    }
}

wxString MarkedValue(const FigureLine& line)
{
    // A verdict line of the bench says its own word ("ERROR: ...").
    if (line.mark == Mark::Ok || line.value.StartsWith(MarkWord(line.mark)) || line.value.StartsWith(T(T_SAFE_ERROR)))
        return line.value;
    return MarkWord(line.mark) + ": " + line.value;
}

SafetySection MakeSafetySection(const VivData* viv)
{
    SafetySection section;
    for (const safety::PaneCheck& p : safety::CheckPanes(viv)) {
        section.panes.push_back(LineOf(p));
        section.worst = Worse(section.worst, section.panes.back().mark);
    }
    const safety::Weight weight = safety::Weigh(viv);
    const double depth = safety::WaterDepth(*viv);
    // Water lines appear only with a positive depth; the volume is the water's mass divided by its
    // density.
    if (depth > 0) {
        const double litres = weight.water / safety::WaterDensity(*viv);
        section.water.push_back({T(T_DOC_WATER_DEPTH), FormatTrimmed(depth, 1) + " mm"});
        section.water.push_back({T(T_DOC_WATER_VOLUME), FormatNumber(litres, 1) + " l"});
        section.water.push_back({T(T_DOC_WATER_MASS), Kg(weight.water)});
    }
    if (weight.water > 0)
        section.weight.push_back({T(T_SAFE_WATER), Kg(weight.water)});
    if (weight.glass > 0)
        section.weight.push_back({T(T_DOC_WEIGHT_GLASS), Kg(weight.glass)});
    if (weight.boards > 0)
        section.weight.push_back({T(T_DOC_WEIGHT_BOARDS), Kg(weight.boards)});
    if (weight.trusses > 0)
        section.weight.push_back({T(T_DOC_WEIGHT_FRAME), Kg(weight.trusses)});
    if (weight.substrate > 0)
        section.weight.push_back({T(T_DOC_WEIGHT_SUBSTRATE), Kg(weight.substrate)});
    // The total is always pushed, and last, because KeyFigures takes it with weight.back().
    section.weight.push_back({T(T_SAFE_WEIGHT), Kg(weight.Total())});

    const safety::BenchReport bench = safety::CheckBench(viv);
    const Mark benchMark = MarkOf(bench.Overall());
    section.benchVerdict = GetBenchVerdictAsString(viv);
    // The governing line is always first, even when the rack is not buildable, so Alarm and
    // KeyFigures can use bench.front().
    section.bench.push_back({T(T_DOC_BENCH_GOVERNING), section.benchVerdict, benchMark});
    if (viv->GetRack()->IsBuildable())
        for (const safety::BenchCheck& c : bench.checks) {
            // The "lengths" check gets no line of its own.
            if (wxString(c.key) == "lengths")
                continue;
            // "Struts: 44 % of strength": the check's name, then its figures.
            const wxString text = GetBenchCheckAsString(c);
            // The label is the text before the first colon and the value the text after it, with
            // leading spaces trimmed.
            FigureLine line{text.BeforeFirst(':'), text.AfterFirst(':').Trim(false), MarkOf(c.verdict)};
            // A passing footprint check shows only the OK word instead of its figures.
            if (wxString(c.key) == "footprint" && line.mark == Mark::Ok)
                line.value = MarkWord(Mark::Ok);
            // With no colon, BeforeFirst returns the whole text, so the line takes the plain bench
            // label and the whole text as its value.
            if (line.label == text) {
                line.label = T(T_SAFE_BENCH);
                line.value = text;
            }
            section.bench.push_back(line);
        }
    // Only the bench's overall mark counts toward worst, not each check's own mark.
    section.worst = Worse(section.worst, benchMark);
    return section;
}

wxString SafetySection::Alarm() const
{
    if (worst == Mark::Ok)
        return wxString();
    // What is worst, named: the panes first, then the bench.
    wxString what = PanesMarked(panes, worst);
    // The bench is named only when its governing mark equals the worst mark.
    if (!bench.empty() && bench.front().mark == worst)
        what += (what.empty() ? "" : "; ") + T(T_SAFE_BENCH) + ": " + benchVerdict;
    // The sentence gets its own full stop.
    if (what.EndsWith("."))
        what.RemoveLast();
    // Unsafe and warning use different sentences, each filled with the named parts.
    return wxString::Format(T(worst == Mark::Unsafe ? T_DOC_ALARM_UNSAFE : T_DOC_ALARM_WARNING), what);
}

std::vector<wxString> SafetySection::Lines() const
{
    std::vector<wxString> lines;
    auto figure = [&lines](const FigureLine& f) {
        // A marked line reads, for example, "WARNING Struts: WARNING: ..." unless the value
        // already leads with its word.
        lines.push_back(f.mark == Mark::Ok ? f.label + ": " + f.value
                                           : MarkWord(f.mark) + " " + f.label + ": " + MarkedValue(f));
    };
    lines.push_back(T(T_DOC_PANES));
    // With no panes, a line saying there is no water stands under the heading.
    if (panes.empty())
        lines.push_back(T(T_DOC_NO_WATER));
    for (const PaneLine& p : panes)
        lines.push_back((p.mark == Mark::Ok ? wxString() : MarkWord(p.mark) + " ") +
                        wxString::Format("%s (%d x) %s mm: %s mm, ", p.name, p.count, p.size, Thickness(p.chosen)) +
                        T(T_SAFE_NEEDS) + " " + Thickness(p.required) + " mm, " +
                        wxString::Format("%d %%: ", p.percent) + p.verdict);
    if (!water.empty())
        lines.push_back(T(T_DOC_WATER));
    for (const FigureLine& f : water)
        figure(f);
    lines.push_back(T(T_DOC_WEIGHT));
    for (const FigureLine& f : weight)
        figure(f);
    lines.push_back(T(T_DOC_BENCH_CHECKS));
    for (const FigureLine& f : bench)
        figure(f);
    return lines;
}

std::vector<FigureLine> KeyFigures(const VivData* viv)
{
    std::vector<FigureLine> figures;
    figures.push_back({T(T_DOC_OUTER_SIZE), FormatTrimmed(viv->m_width, 1) + " x " + FormatTrimmed(viv->m_depth, 1) +
                                                " x " + FormatTrimmed(viv->m_height, 1) + " mm"});
    figures.push_back({T(T_DOC_VOLUME), FormatNumber(getVolume(viv), 1) + " l"});
    figures.push_back({T(T_DOC_COST), FormatMoney(getTotalCost(viv))});
    // The frame cost is shown only for a framed construction that is not an aquarium.
    if (viv->m_truss && viv->m_type != AQUARIUM)
        figures.push_back({T(T_DOC_FRAME_COST), FormatMoney(getTrussCost(viv))});
    if (viv->GetRack()->IsBuildable())
        figures.push_back({T(T_DOC_BENCH_COST), FormatMoney(viv->GetRack()->GetTotalCost())});
    const SafetySection safety = MakeSafetySection(viv);
    for (const FigureLine& f : safety.water)
        figures.push_back(f);
    figures.push_back(safety.weight.back());
    if (!safety.panes.empty()) {
        // The glass verdict takes its worst mark from the panes alone, since section.worst also
        // includes the bench.
        Mark worst = Mark::Ok;
        for (const PaneLine& p : safety.panes)
            worst = Worse(worst, p.mark);
        figures.push_back(
            {T(T_DOC_GLASS_VERDICT), worst == Mark::Ok ? MarkWord(Mark::Ok) : PanesMarked(safety.panes, worst), worst});
    }
    // The governing bench line, relabelled with the plain bench label.
    figures.push_back(safety.bench.front());
    figures.back().label = T(T_SAFE_BENCH);
    return figures;
}

}  // namespace kvistborg
