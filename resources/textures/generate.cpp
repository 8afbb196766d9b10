// Generates the six built-in material textures of the 3D views: seamless,
// tileable pictures of OSB, pine, oak, marble, chipboard and mahogany.
//
//   g++ -O2 -std=c++17 generate.cpp $(pkg-config --cflags --libs cairo) -o generate
//   ./generate <output directory>
//
// Everything is computed from fixed seeds, so the files come out the same on
// every run. Noise is periodic over the picture and shapes that cross an
// edge are drawn again on the opposite side, so the pictures tile without
// seams.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const double PI = 3.14159265358979323846;

struct Rgb {
    double r, g, b;
};

Rgb mix(Rgb a, Rgb b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb scale(Rgb c, double k)
{
    return {c.r * k, c.g * k, c.b * k};
}

// Small deterministic random numbers.
class Random {
public:
    explicit Random(uint32_t seed) : m_state(seed * 2654435761u + 1) {}
    double next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return (m_state & 0xffffff) / double(0x1000000);
    }
    double range(double a, double b) { return a + (b - a) * next(); }

private:
    uint32_t m_state;
};

uint32_t hash(int x, int y, uint32_t seed)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

double lattice(int x, int y, int px, int py, uint32_t seed)
{
    x = ((x % px) + px) % px;
    y = ((y % py) + py) % py;
    return (hash(x, y, seed) & 0xffff) / 65535.0;
}

double smooth(double t)
{
    return t * t * (3 - 2 * t);
}

// Value noise in [0, 1] with period px along x and py along y (lattice units).
double noise(double x, double y, int px, int py, uint32_t seed)
{
    const int x0 = int(std::floor(x));
    const int y0 = int(std::floor(y));
    const double fx = smooth(x - x0);
    const double fy = smooth(y - y0);
    const double a = lattice(x0, y0, px, py, seed);
    const double b = lattice(x0 + 1, y0, px, py, seed);
    const double c = lattice(x0, y0 + 1, px, py, seed);
    const double d = lattice(x0 + 1, y0 + 1, px, py, seed);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// Fractal noise over the unit square (u, v in [0, 1)), tiling; roughly [0, 1].
double fbm(double u, double v, int px, int py, int octaves, uint32_t seed)
{
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * noise(u * px, v * py, px, py, seed + o * 101);
        norm += amp;
        amp *= 0.5;
        px *= 2;
        py *= 2;
    }
    return sum / norm;
}

class Picture {
public:
    Picture(int size, bool alpha)
        : m_size(size),
          m_surface(cairo_image_surface_create(alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24,
                                               size, size))
    {
    }
    ~Picture() { cairo_surface_destroy(m_surface); }

    int size() const { return m_size; }
    cairo_surface_t* surface() { return m_surface; }

    void set(int x, int y, Rgb c)
    {
        cairo_surface_flush(m_surface);
        unsigned char* data = cairo_image_surface_get_data(m_surface);
        const int stride = cairo_image_surface_get_stride(m_surface);
        uint32_t* px = reinterpret_cast<uint32_t*>(data + y * stride) + x;
        auto byte = [](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
        *px = 0xff000000u | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
        cairo_surface_mark_dirty(m_surface);
    }

    Rgb get(int x, int y)
    {
        cairo_surface_flush(m_surface);
        unsigned char* data = cairo_image_surface_get_data(m_surface);
        const int stride = cairo_image_surface_get_stride(m_surface);
        const uint32_t px = *(reinterpret_cast<uint32_t*>(data + y * stride) + x);
        return {((px >> 16) & 0xff) / 255.0, ((px >> 8) & 0xff) / 255.0, (px & 0xff) / 255.0};
    }

    bool save(const std::string& path)
    {
        return cairo_surface_write_to_png(m_surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    }

private:
    int m_size;
    cairo_surface_t* m_surface;
};

// Fills every pixel from f(u, v) with u, v in [0, 1).
template <typename F>
void paint(Picture& pic, F f)
{
    const int n = pic.size();
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            pic.set(x, y, f(double(x) / n, double(y) / n));
}

// Multiplies the picture by a fine tiling noise to give it a surface.
void grainify(Picture& pic, double strength, int period, uint32_t seed)
{
    const int n = pic.size();
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double k = 1 + strength * (fbm(double(x) / n, double(y) / n, period, period, 2, seed) - 0.5);
            pic.set(x, y, scale(pic.get(x, y), k));
        }
}

struct WoodStyle {
    Rgb early;      // light wood between the rings
    Rgb late;       // dark late wood of a ring
    int rings;      // rings across the picture
    double wobble;  // how far the rings wander, in rings
    double figure;  // large-scale colour variation
    double fibre;   // fine streaks along the grain
    double pores;   // dark pore dashes (oak)
    uint32_t seed;
};

// Flat-sawn board: growth rings as long, gently wavy lines along u, with
// fine fibres along the grain.
void wood(Picture& pic, const WoodStyle& s)
{
    paint(pic, [&](double u, double v) {
        const double warp = fbm(u, v, 1, 2, 4, s.seed) - 0.5;
        const double d = v * s.rings + s.wobble * 2 * warp + 0.25 * std::sin(2 * PI * (u + v));
        const double f = d - std::floor(d);
        // Early wood darkens slowly towards a narrow late-wood band.
        const double band = std::exp(-std::pow((f - 0.82) / 0.07, 2));
        Rgb c = mix(s.early, s.late, 0.3 * f + 0.8 * band);
        const double fig = fbm(u, v, 2, 3, 3, s.seed + 7) - 0.5;
        c = scale(c, 1 + s.figure * fig);
        const double fib = noise(u * 4, v * 320, 4, 320, s.seed + 13) - 0.5;
        c = scale(c, 1 + s.fibre * fib);
        if (s.pores > 0) {
            const double pore = noise(u * 48, v * 400, 48, 400, s.seed + 17);
            if (pore > 0.8)
                c = scale(c, 1 - s.pores * (pore - 0.8) * 5);
        }
        return c;
    });
}

// Draws a shape at (x, y) and again on the opposite sides of the edges so
// that it wraps around the tile.
template <typename F>
void wrapped(cairo_t* cr, int size, double x, double y, double reach, F draw)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const double cx = x + dx * size;
            const double cy = y + dy * size;
            if (cx + reach < 0 || cx - reach > size || cy + reach < 0 || cy - reach > size)
                continue;
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            draw();
            cairo_restore(cr);
        }
}

void osb(Picture& pic)
{
    const int n = pic.size();
    cairo_t* cr = cairo_create(pic.surface());
    cairo_set_source_rgb(cr, 0.42, 0.29, 0.14);
    cairo_paint(cr);
    Random rnd(17);
    const Rgb shades[] = {{0.86, 0.70, 0.45}, {0.80, 0.62, 0.37}, {0.74, 0.55, 0.31},
                          {0.90, 0.76, 0.52}, {0.66, 0.48, 0.26}, {0.83, 0.66, 0.40}};
    for (int i = 0; i < 520; ++i) {
        const double x = rnd.range(0, n);
        const double y = rnd.range(0, n);
        const double len = rnd.range(70, 150);
        const double wid = rnd.range(16, 34);
        // Strands lie mostly along one direction, as in the face layer.
        const double ang = (rnd.next() < 0.8 ? rnd.range(-0.45, 0.45) : rnd.range(0, PI));
        const Rgb c = scale(shades[int(rnd.range(0, 6)) % 6], rnd.range(0.92, 1.08));
        const uint32_t seed = uint32_t(i * 31 + 5);
        wrapped(cr, n, x, y, len, [&] {
            cairo_rotate(cr, ang);
            cairo_rectangle(cr, -len / 2, -wid / 2, len, wid);
            cairo_set_source_rgb(cr, c.r, c.g, c.b);
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, 0.25, 0.15, 0.05, 0.35);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            // A few grain lines along the strand.
            Random g(seed);
            const int lines = 3 + int(g.range(0, 4));
            for (int k = 0; k < lines; ++k) {
                const double yy = g.range(-wid / 2 + 2, wid / 2 - 2);
                cairo_move_to(cr, -len / 2 + g.range(0, 10), yy);
                cairo_line_to(cr, len / 2 - g.range(0, 10), yy + g.range(-2, 2));
                cairo_set_source_rgba(cr, 0.45, 0.30, 0.12, g.range(0.15, 0.4));
                cairo_set_line_width(cr, g.range(0.6, 1.6));
                cairo_stroke(cr);
            }
        });
    }
    cairo_destroy(cr);
    grainify(pic, 0.18, 64, 99);
}

void chipboard(Picture& pic)
{
    const int n = pic.size();
    paint(pic, [&](double u, double v) {
        const double f = fbm(u, v, 16, 16, 3, 5);
        return scale(Rgb{0.80, 0.68, 0.49}, 0.9 + 0.2 * f);
    });
    cairo_t* cr = cairo_create(pic.surface());
    Random rnd(23);
    for (int i = 0; i < 9000; ++i) {
        const double x = rnd.range(0, n);
        const double y = rnd.range(0, n);
        const double len = rnd.range(2, 9);
        const double wid = rnd.range(1, 3.5);
        const double ang = rnd.range(0, PI);
        const double k = rnd.range(0.6, 1.25);
        const Rgb c = scale(rnd.next() < 0.5 ? Rgb{0.78, 0.64, 0.44} : Rgb{0.70, 0.55, 0.36}, k);
        wrapped(cr, n, x, y, len, [&] {
            cairo_rotate(cr, ang);
            cairo_scale(cr, len / 2, wid / 2);
            cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
            cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.85);
            cairo_fill(cr);
        });
    }
    cairo_destroy(cr);
}

void marble(Picture& pic)
{
    paint(pic, [&](double u, double v) {
        Rgb c = mix(Rgb{0.96, 0.95, 0.93}, Rgb{0.86, 0.86, 0.85}, fbm(u, v, 3, 3, 4, 47));
        // Ridged noise over warped coordinates: thin veins where the noise
        // crosses its middle. The warp is periodic, so the tile stays seamless.
        const double wu = u + 0.35 * fbm(u, v, 2, 2, 3, 51);
        const double wv = v + 0.35 * fbm(u, v, 2, 2, 3, 53);
        const double big = 1 - std::abs(2 * fbm(wu, wv, 2, 2, 3, 41) - 1);
        const double small = 1 - std::abs(2 * fbm(wu, wv, 4, 4, 4, 43) - 1);
        c = mix(c, Rgb{0.42, 0.43, 0.47}, std::pow(big, 40));
        c = mix(c, Rgb{0.60, 0.60, 0.63}, 0.7 * std::pow(small, 60));
        return c;
    });
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string dir = argc > 1 ? argv[1] : ".";
    bool ok = true;
    {
        Picture p(512, true);
        osb(p);
        ok &= p.save(dir + "/osb.png");
    }
    {
        Picture p(512, false);
        wood(p, {{0.95, 0.84, 0.63}, {0.78, 0.54, 0.29}, 10, 1.5, 0.10, 0.10, 0, 3});
        ok &= p.save(dir + "/pine.png");
    }
    {
        Picture p(512, false);
        wood(p, {{0.80, 0.63, 0.42}, {0.58, 0.41, 0.23}, 16, 1.2, 0.12, 0.18, 0.35, 11});
        ok &= p.save(dir + "/oak.png");
    }
    {
        Picture p(256, false);
        marble(p);
        ok &= p.save(dir + "/marble.png");
    }
    {
        Picture p(512, false);
        chipboard(p);
        ok &= p.save(dir + "/chipboard.png");
    }
    {
        Picture p(512, false);
        wood(p, {{0.58, 0.25, 0.14}, {0.40, 0.15, 0.08}, 22, 0.8, 0.25, 0.16, 0, 29});
        ok &= p.save(dir + "/mahogny.png");
    }
    if (!ok) {
        std::fprintf(stderr, "generate: could not write the textures to %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
