#include "gui/view3d/BenchDisplay.h"

#include "core/model/Rack.h"
#include "core/model/VivData.h"
#include "core/reports/VivUtils.h"

#include <algorithm>

namespace {
// Every face of a beam is drawn.
const long kAllFaces = 63;
const GLuint kPineTexture = 1;
const GLuint kChipboardTexture = 5;
}  // namespace

BenchDisplay::BenchDisplay(wxWindow* parent, int id, VivData* model)
    : ImageView(parent, id, model)
{
}

bool BenchDisplay::GetDims(Dims& d) const
{
    const Rack* rack = m_model->GetRack();
    const double m = std::max({rack->m_width, rack->m_height, rack->m_depth});
    if (!(m > 0))
        return false;
    d.W = rack->m_width / m / 2;
    d.H = rack->m_height / m / 2;
    d.D = rack->m_depth / m / 2;
    d.tw = rack->m_trussw / m;
    d.th = rack->m_trussh / m;
    d.bt = rack->m_boardthickness / m;
    return true;
}

void BenchDisplay::DoRender()
{
    Dims d;
    if (!GetDims(d))
        return;
    const double W = d.W, H = d.H, D = d.D, tw = d.tw, th = d.th;

    glEnable(GL_DEPTH_TEST);
    glColor4f(0.9f, 1.0f, 0.9f, 0.1f);
    BindTexture(kPineTexture);
    glDisable(GL_BLEND);

    // Depth-wise beams stand on edge: the width is vertical.
    auto depthwise = [&](double x, double y) {
        double start[3] = {x, y, th / 2 - D};
        double end[3] = {x, y, D - th / 2};
        DrawTrussZ(start, end, th, tw, kAllFaces, false);
    };
    auto lengthwise = [&](double y, double z) {
        double start[3] = {-W, y, z};
        double end[3] = {W, y, z};
        DrawTrussX(start, end, th, tw, kAllFaces);
    };
    const double top = H - tw / 2;
    const double bottom = tw / 2 - H;
    depthwise(th / 2 - W, top);
    depthwise(th / 2 - W, bottom);
    depthwise(W - th / 2, top);
    depthwise(W - th / 2, bottom);
    const int n = m_model->GetRack()->GetStrutCount();
    for (int i = 1; i <= n; ++i)
        depthwise(i * 2 * W / (n + 1) - W, top);
    lengthwise(top, D);
    lengthwise(bottom, D);
    lengthwise(top, -D);
    lengthwise(bottom, -D);
    // Three legs on each side: both ends and the middle.
    const double legx[3] = {tw / 2 - W, 0, W - tw / 2};
    for (double z : {D, -D}) {
        for (double x : legx) {
            double start[3] = {x, H - tw, z};
            double end[3] = {x, tw - H, z};
            DrawTrussY(start, end, tw, th, kAllFaces);
        }
    }
    DrawTop();
}

void BenchDisplay::DrawTop()
{
    if (m_model->GetRack()->m_boardthickness < 1)
        return;
    Dims d;
    if (!GetDims(d))
        return;
    BindTexture(kChipboardTexture);
    const double y0 = d.H, y1 = d.H + d.bt;
    const double x0 = -d.W, x1 = d.W;
    const double z0 = -d.D - d.th / 2, z1 = d.D + d.th / 2;
    double a[3] = {x0, y0, z0}, b[3] = {x1, y0, z0}, c[3] = {x1, y0, z1}, e[3] = {x0, y0, z1};
    double a2[3] = {x0, y1, z0}, b2[3] = {x1, y1, z0}, c2[3] = {x1, y1, z1},
           e2[3] = {x0, y1, z1};
    DrawPlaneWithTexture(a, b, c, e, 1, 1);
    DrawPlaneWithTexture(a2, b2, c2, e2, 1, 1);
    DrawPlaneWithTexture(e2, a2, a, e, 1, 1);
    DrawPlaneWithTexture(b2, b, c, c2, 1, 1);
    DrawPlaneWithTexture(a2, a, b, b2, 1, 1);
    DrawPlaneWithTexture(c, c2, e2, e, 1, 1);
}

void BenchDisplay::DrawBottomResults()
{
    DrawResults(GetTrussForBenchAsString(m_model), false);
}

wxString BenchDisplay::CopyMeasurements()
{
    wxString text;
    for (const wxString& line : GetTrussForBenchAsString(m_model))
        text += line + "\n";
    return text;
}
