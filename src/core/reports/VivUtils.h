// The text reports: measurements, trusses and bench, one line per entry.
#pragma once

#include <wx/string.h>

#include <vector>

class VivData;

std::vector<wxString> GetAllValuesAsString(VivData* viv);
std::vector<wxString> GetAllTrussValuesAsString(VivData* viv);
std::vector<wxString> GetTrussForBenchAsString(VivData* viv);
// Recomputes the model's two blocks of result lines from the reports.
void UpdateResultString(VivData* viv);
