// Switching to the Boards page for the starting vivarium: the part list,
// the ten plans and one full paint of the plan at 1280 x 800. Needs a
// display (Xvfb).
//
//   BM_SwitchToBoardsPage          part list, plans, and the plan drawn as
//                                  the canvas draws a dirty rectangle: into
//                                  an off-screen surface copied onto a
//                                  window-sized one
//   BM_SwitchToBoardsPageOnScreen  the same with a real paint of the window,
//                                  waited for through the event loop
#include "BenchSupport.h"
#include "gui/pages/boards/BoardDraw.h"
#include "gui/pages/boards/BoardPlanner.h"
#include "core/edit/Editor.h"
#include "core/model/VivData.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/stopwatch.h>

#include <cstdlib>

namespace {




// Lets the event loop run for a while, or until `done` holds.
template <class F>
bool RunUntil(F done, long ms)
{
    wxStopWatch watch;
    while (!done() && watch.Time() < ms) {
        wxYield();
        wxMilliSleep(1);
    }
    return done();
}

// The page in a frame whose drawing area is 1280 x 800.
struct Page {
    explicit Page(const VivData& viv) : editor(viv)
    {
        frame = new wxFrame(nullptr, wxID_ANY, "boards", wxPoint(0, 0), wxSize(1600, 900));
        planner = new BoardPlanner(frame, wxID_ANY, &editor);
        draw = planner->GetBoardDraw();
        frame->Show();
        for (int i = 0; i < 20 && draw->GetClientSize() != wxSize(1280, 800); ++i) {
            const wxSize missing = wxSize(1280, 800) - draw->GetClientSize();
            frame->SetSize(frame->GetSize() + missing);
            RunUntil([] { return false; }, 30);
        }
        draw->Bind(wxEVT_PAINT, [this](wxPaintEvent& e) {
            ++paints;
            e.Skip();
        });
    }
    ~Page()
    {
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    kvistborg::Editor editor;
    wxFrame* frame;
    BoardPlanner* planner;
    BoardDraw* draw;
    int paints = 0;
};

void BM_SwitchToBoardsPage(benchmark::State& state)
{
    VivData viv;
    SetStartingValues(viv);
    Page page(viv);
    const wxSize size(1280, 800);
    cairo_surface_t* window = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.x, size.y);
    for (auto _ : state) {
        page.planner->UpdateValues();
        cairo_t* cr = cairo_create(window);
        cairo_surface_t* surface =
            cairo_surface_create_similar_image(window, CAIRO_FORMAT_RGB24, size.x, size.y);
        cairo_t* c2 = cairo_create(surface);
        page.draw->DoPaint(c2, size, 0, 0, size.x, size.y);
        cairo_destroy(c2);
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        cairo_surface_flush(window);
    }
    if (page.draw->GetClientSize() != size)
        state.SkipWithError("the drawing did not get its size");
    cairo_surface_destroy(window);
}
BENCHMARK(BM_SwitchToBoardsPage)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SwitchToBoardsPageOnScreen(benchmark::State& state)
{
    VivData viv;
    SetStartingValues(viv);
    Page page(viv);
    RunUntil([] { return false; }, 100);
    for (auto _ : state) {
        const int before = page.paints;
        page.planner->UpdateValues();
        page.draw->Update();
        if (!RunUntil([&] { return page.paints > before; }, 2000))
            state.SkipWithError("no paint came");
    }
    if (page.draw->GetClientSize() != wxSize(1280, 800))
        state.SkipWithError("the drawing did not get its size");
}
BENCHMARK(BM_SwitchToBoardsPageOnScreen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    return benchsupport::RunGuiBenchmarks(argc, argv);
}
