// Panel sizes, cost and frame lengths of a vivarium, computed on demand from
// the model. Nothing here keeps state or writes the model.
#pragma once

class VivData;

// The size of one rectangular panel, mm.
struct planesize_t {
    double x;
    double y;
};

planesize_t getBottom(VivData* viv);
planesize_t getTop(VivData* viv);
planesize_t getFront(VivData* viv);
planesize_t getBack(VivData* viv);
planesize_t getUpperBaffle(VivData* viv);
planesize_t getLowerBaffle(VivData* viv);
planesize_t getLeftSide(VivData* viv);
planesize_t getRightSide(VivData* viv);
planesize_t getLeftSideBaffle(VivData* viv);
planesize_t getRightSideBaffle(VivData* viv);
void fix_for_glass(planesize_t* size, VivData* viv);

double getSlantLength(VivData* viv);
double getSmallLowerHorizontal(double big_horizontal, double big_vertical, double small_vertical);
double getLargestLength(VivData* viv);
double getBottomArea(VivData* viv);
double getVolume(VivData* viv);
double getDistance(VivData* viv);
double getTotalCost(VivData* viv);

// Frame (trusses).
double getXTruss(VivData* viv);
double getLongZTruss(VivData* viv);
double getShortZTruss(VivData* viv);
double getLongTopZTruss(VivData* viv);
double getLongBottomZTruss(VivData* viv);
double getShortTopZTruss(VivData* viv);
double getShortBottomZTruss(VivData* viv);
double getLeftCornerTruss(VivData* viv);
double getRightCornerTruss(VivData* viv);
double getShortCornerTruss(VivData* viv);
double getFrontCornerTruss(VivData* viv);
double getMiddleCornerTruss(VivData* viv);
int getTrussCount(VivData* viv);
// Sum of every truss of the frame bill of the model's type, exact lengths, mm.
double getTotalTrussLength(VivData* viv);
// Cost of the frame at m_trussprice per metre (not part of getTotalCost).
double getTrussCost(VivData* viv);
