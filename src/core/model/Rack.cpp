/*
 * Derives the bench's piece lengths from its outer size, truss section and top board thickness,
 * reports the first size that leaves a piece without length, and prices a buildable bench from
 * those same lengths. The cost depends on the length getters, so changing one changes the price
 * too.
 */
#include "core/model/Rack.h"

Rack::Rack(double width, double depth)
    : m_depth(depth),
      m_height(1000),
      m_width(width),
      m_trussw(45),
      m_trussh(45),
      m_boardthickness(0),
      m_boardprice(0),
      m_trussprice(0)
{
}

// Two truss widths come off the height for the lengthwise struts, and the top board comes off too;
// e.g. height 600, truss 45, no board gives 600 - 90 - 0 = 510.
double Rack::GetLegHeight() const
{
    return (m_height + (-2 * m_trussw)) - m_boardthickness;
}

double Rack::GetDepthStrut() const
{
    return m_depth + (-2 * m_trussh);
}

double Rack::GetLengthStrut() const
{
    return m_width;
}

// One strut per whole metre plus one, truncated: 796 gives 1, 2000 gives 3.
int Rack::GetStrutCount() const
{
    return static_cast<int>(m_width / 1000) + 1;
}

RackProblem Rack::GetProblem() const
{
    // Written as !(x > 0) so that NaN fails each test as well as zero and negatives.
    if (!(m_trussw > 0) || !(m_trussh > 0))
        return RackProblem::NoTrussSize;
    if (!(GetLegHeight() > 0))
        return RackProblem::NoLegs;
    if (!(GetDepthStrut() > 0))
        return RackProblem::NoDepthStruts;
    if (!(GetLengthStrut() > 0))
        return RackProblem::NoLength;
    return RackProblem::None;
}

double Rack::GetTotalCost() const
{
    if (!IsBuildable())
        return 0;
    // A top board of 0 mm is no board, and costs nothing.
    const double board = m_boardthickness > 0 ? (m_width * m_depth / 1000000) * m_boardprice : 0;
    // Six legs, four lengthwise and four depthwise struts, plus the intermediate depthwise struts;
    // the sum in mm becomes metres for the price per metre.
    const double struts = ((6 * GetLegHeight() + 4 * GetLengthStrut()) + 4 * GetDepthStrut())
                          + GetStrutCount() * GetDepthStrut();
    return m_trussprice * (struts / 1000) + board;
}
