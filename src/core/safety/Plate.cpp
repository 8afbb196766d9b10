#include "core/safety/Plate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>

namespace kvistborg::plate {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Beyond these ratios the coefficients no longer change within the
// precision of the method, and the series would lose digits.
constexpr double kLeastRatio = 0.1;
constexpr double kLargestRatio = 20;
constexpr int kLastTerm = 99;
constexpr int kSamples = 400;

using Row = std::array<double, 4>;  // Y, Y', Y'', Y''' of one function at one y

// The four solutions of (D^2 - k^2)^2 Y = 0, written with decaying
// exponentials so that no term overflows for a large k b:
//   f1 = e^-s, f2 = s e^-s with s = k y (they die away from the bottom),
//   f3 = e^-u, f4 = u e^-u with u = k (b - y) (they die away from the top).
// Derivatives in y: d/dy = k d/ds = -k d/du.
std::array<Row, 4> Basis(double k, double b, double y)
{
    const double s = k * y;
    const double u = k * (b - y);
    const double es = std::exp(-s);
    const double eu = std::exp(-u);
    const double k2 = k * k;
    const double k3 = k2 * k;
    return {{
        {es, -k * es, k2 * es, -k3 * es},
        {s * es, k * (1 - s) * es, k2 * (s - 2) * es, k3 * (3 - s) * es},
        {eu, k * eu, k2 * eu, k3 * eu},
        {u * eu, -k * (1 - u) * eu, k2 * (u - 2) * eu, -k3 * (3 - u) * eu},
    }};
}

// Solves m c = r (4 x 4) by elimination with partial pivoting.
std::array<double, 4> Solve(std::array<std::array<double, 5>, 4> m)
{
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(m[r][col]) > std::fabs(m[pivot][col]))
                pivot = r;
        std::swap(m[col], m[pivot]);
        for (int r = col + 1; r < 4; ++r) {
            const double f = m[r][col] / m[col][col];
            for (int c = col; c < 5; ++c)
                m[r][c] -= f * m[col][c];
        }
    }
    std::array<double, 4> x{};
    for (int r = 3; r >= 0; --r) {
        double sum = m[r][4];
        for (int c = r + 1; c < 4; ++c)
            sum -= m[r][c] * x[c];
        x[r] = sum / m[r][r];
    }
    return x;
}

// One term of the series, with D = 1, b = 1 and q = 1 at the bottom.
struct Term {
    double k;
    double sign;            // sin(m pi / 2) on the middle line
    double p0;              // particular solution at y = 0 ...
    double p1;              // ... and its slope (the load is linear in y)
    std::array<double, 4> c;  // weights of the four basis functions

    Row At(double y) const
    {
        const std::array<Row, 4> f = Basis(k, 1, y);
        Row r{p0 + p1 * y, p1, 0, 0};
        for (int i = 0; i < 4; ++i)
            for (int d = 0; d < 4; ++d)
                r[d] += c[i] * f[i][d];
        return r;
    }
};

Term MakeTerm(int m, double a, Load load, TopEdge top, double nu)
{
    Term t{};
    t.k = m * kPi / a;
    t.sign = (m / 2) % 2 == 0 ? 1 : -1;
    // The load's sine series across x: q(y) 4 / (m pi) for odd m.
    const double qm = 4 / (m * kPi);
    const double k4 = std::pow(t.k, 4);
    t.p0 = qm / k4;
    t.p1 = load == Load::Hydrostatic ? -qm / k4 : 0;

    const double k2 = t.k * t.k;
    const std::array<Row, 4> bottom = Basis(t.k, 1, 0);
    const std::array<Row, 4> upper = Basis(t.k, 1, 1);
    const Row pb{t.p0, t.p1, 0, 0};
    const Row pt{t.p0 + t.p1, t.p1, 0, 0};
    std::array<std::array<double, 5>, 4> eq{};
    for (int i = 0; i < 4; ++i) {
        eq[0][i] = bottom[i][0];
        eq[1][i] = bottom[i][2];
        if (top == TopEdge::Held) {
            eq[2][i] = upper[i][0];
            eq[3][i] = upper[i][2];
        } else {
            eq[2][i] = upper[i][2] - nu * k2 * upper[i][0];
            eq[3][i] = upper[i][3] - (2 - nu) * k2 * upper[i][1];
        }
    }
    eq[0][4] = -pb[0];
    eq[1][4] = -pb[2];
    if (top == TopEdge::Held) {
        eq[2][4] = -pt[0];
        eq[3][4] = -pt[2];
    } else {
        eq[2][4] = -(pt[2] - nu * k2 * pt[0]);
        eq[3][4] = -(pt[3] - (2 - nu) * k2 * pt[1]);
    }
    t.c = Solve(eq);
    return t;
}

}  // namespace

Coefficients Levy(double lengthOverHeight, Load load, TopEdge top, double nu)
{
    const double a = std::clamp(std::isnan(lengthOverHeight) ? 1.0 : lengthOverHeight, kLeastRatio,
                                kLargestRatio);
    std::array<Term, (kLastTerm + 1) / 2> terms;
    for (int m = 1, i = 0; m <= kLastTerm; m += 2, ++i)
        terms[i] = MakeTerm(m, a, load, top, nu);

    double moment = 0;
    double deflection = 0;
    for (int j = 0; j <= kSamples; ++j) {
        const double y = double(j) / kSamples;
        double w = 0;
        double mx = 0;  // M_x / D = k^2 Y - nu Y''
        double my = 0;  // M_y / D = nu k^2 Y - Y''
        for (const Term& t : terms) {
            const Row r = t.At(y);
            const double k2 = t.k * t.k;
            w += t.sign * r[0];
            mx += t.sign * (k2 * r[0] - nu * r[2]);
            my += t.sign * (nu * k2 * r[0] - r[2]);
        }
        moment = std::max({moment, std::fabs(mx), std::fabs(my)});
        deflection = std::max(deflection, std::fabs(w));
    }
    // sigma = 6 M / t^2 with M = moment q b^2; w = deflection q b^4 / D and
    // D = E t^3 / (12 (1 - nu^2)).
    return {6 * moment, 12 * (1 - nu * nu) * deflection};
}

Coefficients FreeTopWall(double lengthOverHeight)
{
    // Kept to four digits of the ratio: far finer than a millimetre of glass.
    const long key = std::lround(std::clamp(std::isnan(lengthOverHeight) ? 1.0 : lengthOverHeight,
                                            kLeastRatio, kLargestRatio) * 1e4);
    static std::mutex lock;
    static std::map<long, Coefficients> known;
    {
        std::lock_guard<std::mutex> hold(lock);
        auto found = known.find(key);
        if (found != known.end())
            return found->second;
    }
    const Coefficients c = Levy(key / 1e4, Load::Hydrostatic, TopEdge::Free);
    std::lock_guard<std::mutex> hold(lock);
    if (known.size() > 4096)
        known.clear();
    known[key] = c;
    return c;
}

}  // namespace kvistborg::plate
