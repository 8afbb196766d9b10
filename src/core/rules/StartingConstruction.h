// The construction the program starts with, for work without the window
// (the command line): the input panel's and the bench page's first values.
#pragma once

class VivData;

// The vivarium's starting values, the bench left as it is: W 796, H 480,
// D 560, baffles 100, slant 0, side baffles 100, boards 11 mm OSB, a normal
// vivarium without frame, trusses 45 x 45, all prices 0.
void SetStartingVivarium(VivData* viv);

// W 796, H 480, D 560, baffles 100, slant 0, side baffles 100, boards 11 mm
// OSB, a normal vivarium without frame, trusses 45 x 45, all prices 0; the
// bench 796 x 560 (the vivarium's footprint), 600 high, struts 45 x 45.
void SetStartingConstruction(VivData* viv);

// The bench the program starts with under the vivarium as it stands: its
// footprint, 600 high, struts 45 x 45, no top board, prices 0.
void SetStartingBench(VivData* viv);
