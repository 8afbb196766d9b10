// One accepted change of the width through the real event path, in the main
// window with 1,000 saved constructions in the settings file: the spin event
// reaches the input panel, the rules pass, the model tells its observers and
// each recomputes what it shows. The paint that follows is measured by
// RenderGuiBench. Needs a display (Xvfb).
//
// Reported: CPU time per change, and parses of the settings file per change
// (counter "parses_per_change"; it should be 0).
#include "BenchSupport.h"
#include "core/store/DataBase.h"
#include "core/store/SettingsStore.h"
#include "core/text/Translate.h"
#include "gui/pages/construction/ConstructionPanel.h"
#include "gui/pages/construction/Constructor.h"
#include "gui/shell/Habiwright.h"
#include "gui/widgets/FocusedSpinCtrl.h"

#include <benchmark/benchmark.h>
#include <wx/spinctrl.h>

#include <string>

namespace {

constexpr int kSaved = 1000;

void BM_AcceptedWidthChange(benchmark::State& state)
{
    dbInit();
    {
        VivData saved;
        SetStartingValues(saved);
        for (int i = 0; i < kSaved; ++i) {
            saved.m_width = 500 + i;
            dbSave(wxString::Format("Vivarium %d", i), &saved);
        }
    }
    Translate::SetLanguage(dbGetLanguage());
    auto* frame = new Habiwright(nullptr, wxID_ANY);
    frame->Show();
    wxTheApp->ProcessIdle();
    wxSpinCtrl* width = frame->GetConstructor()->GetConstructionPanel()->m_width;

    const unsigned long parsesBefore = kvistborg::SettingsStore::Instance().Parses();
    int value = 800;
    for (auto _ : state) {
        value = value == 800 ? 801 : 800;
        width->SetValue(value);
        wxSpinEvent event(wxEVT_SPINCTRL, width->GetId());
        event.SetEventObject(width);
        event.SetPosition(value);
        width->ProcessWindowEvent(event);
    }
    const unsigned long parses = kvistborg::SettingsStore::Instance().Parses() - parsesBefore;
    state.counters["parses_per_change"] =
        benchmark::Counter(static_cast<double>(parses) / state.iterations());
    if (frame->GetModel()->m_width != value)
        state.SkipWithError("the change did not reach the model");
    frame->Destroy();
    wxTheApp->ProcessIdle();
}
BENCHMARK(BM_AcceptedWidthChange)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    return benchsupport::RunGuiBenchmarks(argc, argv);
}
