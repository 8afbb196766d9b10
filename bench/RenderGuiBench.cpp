// One frame of the vivarium view: the starting vivarium with its result
// text, 1280 x 800, drawn and swapped to the screen as the paint handler
// does, and waited for. Needs a
// display (Xvfb with GLX).
//
//   RenderGuiBench                 run the benchmark
//   RenderGuiBench --dump=DIR      write pictures of every type, material and
//                                  view option to DIR instead (for looking)
#include "gui/widgets/WxTypes.h"
#include "BenchSupport.h"
#include "core/reports/VivUtils.h"
#include "core/model/VivData.h"
#include "gui/view3d/VivDisplay.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>

#include <GL/gl.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {




struct Scene {
    wxFrame* frame;
    VivDisplay* view;
};

// Sets the frame's client size, then adds the view's own border for up to 20 rounds of 10 ms until
// the view's client area is exactly w x h. For example, a border of 2 pixels each side gives a
// border of (4, 4), so the frame's client area becomes 1284 x 804.
Scene Show(VivData* viv, int w, int h)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "render", wxDefaultPosition, wxDefaultSize);
    VivDisplay* view = new VivDisplay(frame, wxID_ANY, viv);
    frame->SetClientSize(w, h);
    frame->Show();
    for (int i = 0; i < 20 && view->GetClientSize() != wxSize(w, h); ++i) {
        const wxSize border = view->GetSize() - view->GetClientSize();
        frame->SetClientSize(w + border.x, h + border.y);
        wxYield();
        wxMilliSleep(10);
    }
    // Lets the pending size and paint events run before the caller starts timing.
    wxYield();
    return {frame, view};
}

void BM_VivariumFrame(benchmark::State& state)
{
    VivData viv;
    SetStartingValues(viv);
    Scene scene = Show(&viv, 1280, 800);
    // Each iteration draws and swaps one frame. glFinish then waits until the GL work is done, so
    // the time covers the drawing and not only the queuing of it.
    for (auto _ : state) {
        if (!scene.view->ShowFrame())
            state.SkipWithError("the view cannot draw");
        glFinish();
    }
    // Checked after the loop: a view of another size would make the time not comparable, so the
    // run is marked as an error.
    if (scene.view->GetClientSize() != wxSize(1280, 800))
        state.SkipWithError("the view did not get its size");
    if (!scene.view->GrabImage().IsOk())
        state.SkipWithError("the view cannot draw");
    scene.frame->Destroy();
    wxTheApp->ProcessIdle();
}
BENCHMARK(BM_VivariumFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Changes the model's fields directly and saves a picture after each change. The settings build on
// one another in order: "aquarium", for instance, keeps the glass surface set for "corner_glass".
int Dump(const wxString& dir)
{
    VivData viv;
    SetStartingValues(viv);
    Scene scene = Show(&viv, 800, 560);
    auto save = [&](const char* name) {
        scene.view->GrabImage().SaveFile(dir + "/" + name + ".png", wxBITMAP_TYPE_PNG);
    };
    const struct {
        surface_t surface;
        const char* name;
    } materials[] = {{OSB, "osb"},           {LIGHT_WOOD, "pine"},     {OAK_WOOD, "oak"},
                     {MARBLE, "marble"},     {CHIPBOARD, "chipboard"}, {DARK_WOOD, "mahogany"},
                     {GLASS, "glass"}};
    for (const auto& m : materials) {
        viv.m_surface = m.surface;
        save((std::string("normal_") + m.name).c_str());
    }
    viv.m_surface = OSB;
    // Kept so the real thickness can come back after the zero-thickness picture.
    const double thickness = viv.m_thickness;
    viv.m_thickness = 0;
    save("normal_no_thickness");
    viv.m_thickness = thickness;
    viv.m_truss = true;
    save("normal_truss");
    viv.m_explode = 0.075;
    save("normal_truss_exploded");
    viv.m_explode = 0;
    viv.m_trussonly = true;
    save("normal_trussonly");
    viv.m_trussonly = false;
    viv.m_truss = false;
    viv.m_explode = 0.075;
    save("normal_exploded");
    viv.m_explode = 0;
    viv.m_type = SLANT;
    viv.m_slant = 100;
    save("slant");
    viv.m_truss = true;
    save("slant_truss");
    viv.m_truss = false;
    viv.m_slant = 0;
    viv.m_type = CORNER;
    // The corner pictures use a depth equal to the width; 778 sets it to 560 again for the
    // aquarium.
    viv.m_depth = viv.m_width;
    save("corner");
    viv.m_truss = true;
    save("corner_truss");
    viv.m_explode = 0.075;
    save("corner_truss_exploded");
    viv.m_explode = 0;
    viv.m_truss = false;
    viv.m_surface = GLASS;
    save("corner_glass");
    viv.m_depth = 560;
    viv.m_type = AQUARIUM;
    save("aquarium");
    viv.m_backgroundcolour = FromWx(*wxBLACK);
    save("aquarium_black");
    viv.m_type = NORMAL;
    viv.m_surface = DARK_WOOD;
    viv.m_truss = true;
    save("normal_black");
    scene.frame->Destroy();
    wxTheApp->ProcessIdle();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    wxString dump;
    // Read before the toolkit starts. 7 is the length of "--dump=", so the rest of the argument is
    // the directory, and the last such argument wins.
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--dump=", 7) == 0)
            dump = wxString::FromUTF8(argv[i] + 7);
    }
    if (!benchsupport::StartToolkit(argv))
        return 2;
    // The toolkit is stopped whether the pictures were written or the benchmarks ran.
    int rc = 0;
    if (!dump.empty())
        rc = Dump(dump);
    else
        benchsupport::RunBenchmarks(argc, argv);
    benchsupport::StopToolkit();
    return rc;
}
