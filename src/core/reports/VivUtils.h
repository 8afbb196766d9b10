// The text reports: measurements, trusses and bench, one line per entry.
#pragma once

#include <wx/string.h>

#include <vector>

class VivData;
namespace safety {
struct BenchCheck;
}

std::vector<wxString> GetAllValuesAsString(const VivData* viv);
std::vector<wxString> GetAllTrussValuesAsString(const VivData* viv);
std::vector<wxString> GetTrussForBenchAsString(const VivData* viv);
// The safety block: required against chosen glass of every water-holding
// pane, the total weight and the bench's verdict. Warnings carry the word
// "WARNING" (or "ERROR") in the interface language.
std::vector<wxString> GetSafetyAsString(const VivData* viv);
// The bench's verdict in one line of the interface language: "OK", or the
// first warning or error with its reason.
wxString GetBenchVerdictAsString(const VivData* viv);
// One bench check as the verdict line names it: "Struts: 41 % of strength".
wxString GetBenchCheckAsString(const safety::BenchCheck& check);
// The two blocks of result lines the 3D view shows: the measurement report
// with the safety block, and the truss report.
struct ResultLines {
    std::vector<wxString> top;
    std::vector<wxString> bottom;
};
ResultLines ResultLinesOf(const VivData* viv);

// A sag check as the bench line reads it: "0.63 mm (at most 1.93 mm), 33 %
// of the limit"; the sag rounded up and the limit down to hundredths.
wxString SagText(const safety::BenchCheck& check);
