// Panel sizes, cost and frame lengths of a vivarium, computed on demand from
// the model. Nothing here keeps state or writes the model.
#pragma once

class VivData;

// The size of one rectangular panel, mm.
struct planesize_t {
    double x;
    double y;
};

planesize_t getBottom(const VivData* viv);
planesize_t getTop(const VivData* viv);
planesize_t getFront(const VivData* viv);
planesize_t getBack(const VivData* viv);
planesize_t getUpperBaffle(const VivData* viv);
planesize_t getLowerBaffle(const VivData* viv);
planesize_t getLeftSide(const VivData* viv);
planesize_t getRightSide(const VivData* viv);
planesize_t getLeftSideBaffle(const VivData* viv);
planesize_t getRightSideBaffle(const VivData* viv);
void fix_for_glass(planesize_t* size, const VivData* viv);

double getSlantLength(const VivData* viv);
double getSmallLowerHorizontal(double big_horizontal, double big_vertical, double small_vertical);
double getLargestLength(const VivData* viv);
double getBottomArea(const VivData* viv);
double getVolume(const VivData* viv);
double getDistance(const VivData* viv);
double getTotalCost(const VivData* viv);

// Frame (trusses).
double getXTruss(const VivData* viv);
double getLongZTruss(const VivData* viv);
double getShortZTruss(const VivData* viv);
double getLongTopZTruss(const VivData* viv);
double getLongBottomZTruss(const VivData* viv);
double getShortTopZTruss(const VivData* viv);
double getShortBottomZTruss(const VivData* viv);
double getLeftCornerTruss(const VivData* viv);
double getRightCornerTruss(const VivData* viv);
double getShortCornerTruss(const VivData* viv);
double getFrontCornerTruss(const VivData* viv);
double getMiddleCornerTruss(const VivData* viv);
int getTrussCount(const VivData* viv);
// Sum of every truss of the frame bill of the model's type, exact lengths, mm.
double getTotalTrussLength(const VivData* viv);
// Cost of the frame at m_trussprice per metre (not part of getTotalCost).
double getTrussCost(const VivData* viv);
