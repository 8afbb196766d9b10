// The safety of a construction as the builder's document prints it: every
// water-holding glass pane with the thickness it has, the thickness it
// needs and its verdict; the water's depth, volume and mass; the weights;
// the bench's checks and its governing one. Every line that is not safe
// carries a mark, and the printed form puts the word "UNSAFE" (or
// "WARNING") in the line itself, so that a black-and-white copy still says
// it. Texts are in the interface language.
#pragma once

#include <wx/string.h>

#include <vector>

class VivData;

namespace kvistborg {

enum class Mark { Ok, Warning, Unsafe };

// "OK", "WARNING" or "UNSAFE" in the interface language.
wxString MarkWord(Mark mark);

// One glass pane.
struct PaneLine {
    wxString name;       // with "(on a mat)" for a bottom lying on one
    int count = 1;
    wxString size;       // "1188 x 474" mm
    double chosen = 0;   // mm
    double required = 0; // mm, rounded up to hundredths
    int percent = 0;     // bending stress over the allowed one, %
    wxString verdict;    // "OK", or the mark's word and what to do
    Mark mark = Mark::Ok;
};

// A label and its value.
struct FigureLine {
    wxString label;
    wxString value;
    Mark mark = Mark::Ok;
};

// The value of a marked line as printed: led by its mark's word unless the
// value says it already.
wxString MarkedValue(const FigureLine& line);

struct SafetySection {
    std::vector<PaneLine> panes;     // empty when nothing holds water
    std::vector<FigureLine> water;   // depth, volume, mass; empty without water
    std::vector<FigureLine> weight;  // each weight and the total
    std::vector<FigureLine> bench;   // the governing verdict first, then each check
    wxString benchVerdict;           // the bench's verdict line, unmarked
    Mark worst = Mark::Ok;
    // One line for the first page: empty when everything is safe.
    wxString Alarm() const;
    // The whole section as plain lines (headings, then one line per entry;
    // marked lines start with their mark's word).
    std::vector<wxString> Lines() const;
};

SafetySection MakeSafetySection(const VivData* viv);

// The figures the 3D page shows beside the model: outer size, volume,
// costs, water, total weight, and the verdicts of the glass and the bench.
std::vector<FigureLine> KeyFigures(const VivData* viv);

}  // namespace kvistborg
