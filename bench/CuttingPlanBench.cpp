// All ten cutting plans of the starting vivarium on the default board
// (1200 x 2400, blade 3), as the cutting plan page computes them each time
// it is shown: the part list from the model, the fit check and ten packings.
#include "BenchSupport.h"
#include "core/plan/CuttingPlan.h"
#include "core/model/VivData.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using benchsupport::UseTemporaryHome;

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
