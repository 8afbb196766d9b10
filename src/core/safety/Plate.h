// Bending of a rectangular glass pane by the classical plate equation,
// solved by Levy's series: the pane is simply supported (hinged) on its two
// vertical sides, x = 0 and x = a, and the deflection is a sine series
// across them,
//
//     w(x, y) = sum over odd m of Y_m(y) sin(m pi x / a),
//
// where each Y_m solves D (Y'''' - 2 k^2 Y'' + k^4 Y) = q_m(y), k = m pi / a,
// with the conditions of the bottom edge y = 0 (hinged: Y = 0, Y'' = 0) and
// of the top edge y = b: hinged like the bottom, or free (no bending moment,
// Y'' - nu k^2 Y = 0, and no Kirchhoff shear, Y''' - (2 - nu) k^2 Y' = 0).
//
// The result is given as the coefficients of the glass builders' plate
// method: the largest bending stress sigma = beta q b^2 / t^2 and the
// largest deflection w = alpha q b^4 / (E t^3), where q is the pressure at
// the bottom edge (for water, rho g b) and b the height.
#pragma once

namespace kvistborg::plate {

enum class Load {
    Uniform,      // q everywhere
    Hydrostatic,  // q at the bottom edge, falling linearly to 0 at the top edge
};

enum class TopEdge {
    Held,  // hinged like the other three edges
    Free,  // an open top: nothing holds it
};

struct Coefficients {
    double beta;   // stress
    double alpha;  // deflection
};

// The coefficients of a pane `lengthOverHeight` = a / b, by the series
// (odd m up to 99, the largest values searched along the middle line
// x = a / 2, where a symmetric load has them). Poisson's ratio `nu`; 0.22
// is float glass, 0.3 the value of the published tables.
Coefficients Levy(double lengthOverHeight, Load load, TopEdge top, double nu = 0.3);

// A wall of a water-holding vivarium with an open top: hydrostatic load,
// top edge free, nu = 0.3. Remembered per ratio, so it costs a search in a
// small table after the first call.
Coefficients FreeTopWall(double lengthOverHeight);

}  // namespace kvistborg::plate
