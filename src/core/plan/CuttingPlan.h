// The computing half of the cutting plan: which boards of the vivarium are
// cut, whether each fits an empty board, and the ten alternative plans that
// pack them onto full boards. No window code: the cutting plan page keeps
// the part list and the plans and calls these functions.
#pragma once

#include "core/packing/MaxRectsBinPack.h"
#include "core/packing/Rect.h"

#include <array>
#include <vector>

class VivData;

// The parts cut from one board, in placement order.
typedef std::vector<Rect> Board;
// One cutting plan: its boards in the order they were filled.
typedef std::vector<Board> BoardPlan;

// Five heuristics on the part list as it is, then the same five on the list
// reversed. Slider position p shows plan index p - 1.
constexpr int PLAN_COUNT = 10;
typedef std::array<BoardPlan, PLAN_COUNT> BoardPlans;

// The board panels of the vivarium in cutting order (front glass panes are
// not boards). Sizes are cut to whole millimetres toward zero; a panel below
// 1 mm in either direction is left out. The sides of a slanting vivarium
// enter turned (width = y, height = x); an aquarium's top appears twice.
std::vector<RectSize> GetBoardParts(VivData* viv);

// True when every part fits an empty board of boardwidth x boardheight,
// upright or turned; the blade plays no part. No parts: true.
// (A BoardPlanner member of the same name must call this as ::SanityCheck.)
bool SanityCheck(const std::vector<RectSize>& parts, int boardwidth, int boardheight);

// Heuristic of plan index 0..9: 1..5 for indexes 0..4 and again for 5..9.
FreeRectChoiceHeuristic GetPlanHeuristic(int index);

// Packs a copy of `parts`, in its order, board by board with `method`: a new
// packer for every board takes as many of the remaining parts as fit. Parts
// that fit no empty board are left out of the plan.
BoardPlan PackBoards(std::vector<RectSize> parts, int boardwidth, int boardheight, int bladethickness,
                     FreeRectChoiceHeuristic method);

// The ten plans. When SanityCheck fails, returns false and leaves `parts`
// and `plans` untouched. Otherwise fills plans 0..4 from `parts` as it is,
// reverses `parts` in place, fills plans 5..9 from it and returns true. The
// reversal is kept: calling this again without rebuilding `parts` gives the
// same ten plans with positions 1-5 and 6-10 exchanged.
bool CalculatePlans(std::vector<RectSize>& parts, int boardwidth, int boardheight, int bladethickness,
                    BoardPlans& plans);

// Price of the boards alone: the number of boards of `plan` times the price
// of one full board; 0 for no plan.
int GetBoardsPrice(const BoardPlan* plan, int boardprice);
