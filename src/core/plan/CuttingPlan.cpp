#include "core/plan/CuttingPlan.h"

#include "core/calc/Calculations.h"
#include "core/model/VivData.h"

#include <algorithm>

namespace {

// Adds a panel of width x height mm, cut to whole millimetres, unless it is
// below 1 mm in either direction.
void AddPart(std::vector<RectSize>& parts, double width, double height)
{
    RectSize part = {static_cast<int64_t>(width), static_cast<int64_t>(height), 0, std::string()};
    if (part.width > 0 && part.height > 0)
        parts.push_back(part);
}

void AddPart(std::vector<RectSize>& parts, const planesize_t& size)
{
    AddPart(parts, size.x, size.y);
}

// A side of a slanting vivarium lies with its height along the board width.
void AddTurnedPart(std::vector<RectSize>& parts, const planesize_t& size)
{
    AddPart(parts, size.y, size.x);
}

}  // namespace

std::vector<RectSize> GetBoardParts(VivData* viv)
{
    std::vector<RectSize> parts;
    AddPart(parts, getBottom(viv));
    AddPart(parts, getTop(viv));

    switch (viv->m_type) {
    case NORMAL:
        AddPart(parts, getBack(viv));
        AddPart(parts, getLeftSide(viv));
        AddPart(parts, getRightSide(viv));
        AddPart(parts, getUpperBaffle(viv));
        AddPart(parts, getLowerBaffle(viv));
        break;
    case SLANT:
        AddPart(parts, getBack(viv));
        AddPart(parts, getUpperBaffle(viv));
        AddPart(parts, getLowerBaffle(viv));
        AddTurnedPart(parts, getLeftSide(viv));
        AddTurnedPart(parts, getRightSide(viv));
        break;
    case CORNER:
        AddPart(parts, getUpperBaffle(viv));
        AddPart(parts, getLowerBaffle(viv));
        AddPart(parts, getLeftSide(viv));
        AddPart(parts, getRightSide(viv));
        AddPart(parts, getLeftSideBaffle(viv));
        AddPart(parts, getRightSideBaffle(viv));
        break;
    case AQUARIUM:
        AddPart(parts, getTop(viv));  // the top is made of two halves
        AddPart(parts, getFront(viv));
        AddPart(parts, getBack(viv));
        AddPart(parts, getLeftSide(viv));
        AddPart(parts, getRightSide(viv));
        break;
    }
    return parts;
}

bool SanityCheck(const std::vector<RectSize>& parts, int boardwidth, int boardheight)
{
    const int64_t max = std::max(boardwidth, boardheight);
    const int64_t min = std::min(boardwidth, boardheight);
    for (const RectSize& part : parts) {
        if (max < part.width || max < part.height)
            return false;
        if (min < part.width && min < part.height)
            return false;
    }
    return true;
}

FreeRectChoiceHeuristic GetPlanHeuristic(int index)
{
    return static_cast<FreeRectChoiceHeuristic>(RectBestShortSideFit + index % 5);
}

BoardPlan PackBoards(std::vector<RectSize> parts, int boardwidth, int boardheight, int bladethickness,
                     FreeRectChoiceHeuristic method)
{
    BoardPlan plan;
    while (!parts.empty()) {
        MaxRectsBinPack packer(boardwidth, boardheight, bladethickness);
        Board placed;
        packer.Insert(parts, placed, method);
        // A part that fits no empty board would otherwise ask for boards
        // without end.
        if (placed.empty())
            break;
        plan.push_back(std::move(placed));
    }
    return plan;
}

bool CalculatePlans(std::vector<RectSize>& parts, int boardwidth, int boardheight, int bladethickness,
                    BoardPlans& plans)
{
    if (!SanityCheck(parts, boardwidth, boardheight))
        return false;

    for (int a = 0; a < PLAN_COUNT; ++a) {
        if (a == PLAN_COUNT / 2)
            std::reverse(parts.begin(), parts.end());
        plans[a] = PackBoards(parts, boardwidth, boardheight, bladethickness, GetPlanHeuristic(a));
    }
    return true;
}

int GetBoardsPrice(const BoardPlan* plan, int boardprice)
{
    if (plan == nullptr)
        return 0;
    return static_cast<int>(plan->size()) * boardprice;
}
