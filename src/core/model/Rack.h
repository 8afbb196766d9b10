// The bench (rack) that the vivarium stands on. Lengths in millimetres.
#pragma once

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
    // Cost of the top board and every strut and leg.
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
