// The text reports: measurements, trusses and bench, one line per entry.
#pragma once

#include <wx/string.h>

#include <vector>

class VivData;

std::vector<wxString> GetAllValuesAsString(VivData* viv);
std::vector<wxString> GetAllTrussValuesAsString(VivData* viv);
std::vector<wxString> GetTrussForBenchAsString(VivData* viv);
// The safety block: required against chosen glass of every water-holding
// pane, the total weight and the bench's verdict. Warnings carry the word
// "WARNING" (or "ERROR") in the interface language.
std::vector<wxString> GetSafetyAsString(VivData* viv);
// The bench's verdict in one line of the interface language: "OK", or the
// first warning or error with its reason.
wxString GetBenchVerdictAsString(VivData* viv);
// Recomputes the model's two blocks of result lines from the reports: the
// measurement report with the safety block, and the truss report.
void UpdateResultString(VivData* viv);
