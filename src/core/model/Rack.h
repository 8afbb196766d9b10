// The bench (rack) that the vivarium stands on. Lengths in millimetres.
#pragma once

// Why a bench cannot be built: a piece that would have no length.
enum class RackProblem {
    None,
    NoTrussSize,    // a truss without width or thickness
    NoLegs,         // height <= 2 x truss width + board thickness
    NoDepthStruts,  // depth <= 2 x truss thickness
    NoLength,       // length <= 0
};

class Rack {
public:
    Rack(double width, double depth);

    // Height of a leg under the top board, between the lengthwise struts.
    double GetLegHeight() const;
    // A depthwise strut between the front and back lengthwise struts.
    double GetDepthStrut() const;
    // A lengthwise strut over the full length.
    double GetLengthStrut() const;
    // Number of intermediate depthwise struts.
    int GetStrutCount() const;
    // The first fault of the table above, in its order.
    RackProblem GetProblem() const;
    bool IsBuildable() const { return GetProblem() == RackProblem::None; }
    // Cost of the top board (none at 0 mm) and every strut and leg; 0 for a
    // bench that cannot be built, which is not priced (its pieces are not real).
    double GetTotalCost() const;

    double m_depth;
    double m_height;
    double m_width;
    double m_trussw;
    double m_trussh;
    double m_boardthickness;
    double m_boardprice;
    double m_trussprice;
};
