// All ten cutting plans of the starting vivarium on the default board
// (1200 x 2400, blade 3), as the cutting plan page computes them each time
// it is shown: the part list from the model, the fit check and ten packings.
#include "cuttingplan/CuttingPlan.h"
#include "model/VivData.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string home;

void RemoveTemporaryHome()
{
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
}

// The settings store is read when the model is created; keep it away from
// the real home directory.
void UseTemporaryHome()
{
    if (!home.empty())
        return;
    char dir[] = "/tmp/kvistborg-bench-XXXXXX";
    if (mkdtemp(dir) == nullptr)
        std::abort();
    home = dir;
    setenv("HOME", home.c_str(), 1);
    std::atexit(RemoveTemporaryHome);
}

void SetStartingValues(VivData& viv)
{
    viv.m_width = 796;
    viv.m_height = 480;
    viv.m_depth = 560;
    viv.m_upper_baffle = 100;
    viv.m_lower_baffle = 100;
    viv.m_slant = 0;
    viv.m_side_baffle = 100;
    viv.m_thickness = 11;
    viv.m_type = NORMAL;
    viv.m_truss = false;
    viv.m_surface = OSB;
}

void BM_TenCuttingPlansOfStartingVivarium(benchmark::State& state)
{
    UseTemporaryHome();
    VivData viv(nullptr);
    SetStartingValues(viv);
    BoardPlans plans;
    for (auto _ : state) {
        std::vector<RectSize> parts = GetBoardParts(&viv);
        bool fits = CalculatePlans(parts, 1200, 2400, 3, plans);
        benchmark::DoNotOptimize(fits);
        benchmark::DoNotOptimize(plans.data());
    }
}
BENCHMARK(BM_TenCuttingPlansOfStartingVivarium)->Unit(benchmark::kMicrosecond);

}  // namespace
