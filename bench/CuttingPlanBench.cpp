// The cutting plans as the Boards page computes them: the part lists from
// the model, then every plan for the boards (default board) and for the
// glass (default sheet), the search for the fewest boards included.
//
// BM_AllPlansOfStartingVivarium times the starting vivarium.
// BM_AllPlansOfFixedConstructions times a fixed set of constructions (every
// type, small to large, thin and thick, with and without a frame, wooden and
// glass boards) one by one and reports the median and the worst time of one
// construction's plans, in milliseconds, and the boards and sheets of all
// the first plans, as counters.
#include "BenchSupport.h"
#include "core/plan/CuttingPlan.h"
#include "core/model/VivData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

namespace {

using benchsupport::UseTemporaryHome;

void AllPlans(VivData& viv, PlanResult& boards, PlanResult& glass)
{
    const PlanParts parts = GetPlanParts(&viv);
    boards = MakePlans(parts.boards, DefaultBoardSettings());
    glass = MakePlans(parts.glass, DefaultGlassSettings());
}

void BM_AllPlansOfStartingVivarium(benchmark::State& state)
{
    UseTemporaryHome();
    VivData viv;
    SetStartingValues(viv);
    PlanResult boards;
    PlanResult glass;
    for (auto _ : state) {
        AllPlans(viv, boards, glass);
        benchmark::DoNotOptimize(boards.plans.data());
        benchmark::DoNotOptimize(glass.plans.data());
    }
}
BENCHMARK(BM_AllPlansOfStartingVivarium)->Unit(benchmark::kMicrosecond);

// 4 types x 3 sizes x 2 thicknesses x frame or not, half of them on glass
// boards: 48 constructions.
std::vector<std::unique_ptr<VivData>> FixedConstructions()
{
    struct Size {
        double width, height, depth;
    };
    const Size sizes[] = {{400, 300, 300}, {796, 480, 560}, {1500, 900, 800}};
    std::vector<std::unique_ptr<VivData>> all;
    int n = 0;
    for (type_t type : {NORMAL, SLANT, CORNER, AQUARIUM})
        for (const Size& size : sizes)
            for (double thickness : {8.0, 18.0})
                for (bool frame : {false, true}) {
                    auto viv = std::make_unique<VivData>();
                    SetStartingValues(*viv);
                    viv->m_type = type;
                    viv->m_width = size.width;
                    viv->m_height = size.height;
                    viv->m_depth = size.depth;
                    viv->m_slant = size.depth / 4;
                    viv->m_side_baffle = size.width / 6;
                    viv->m_thickness = thickness;
                    viv->m_truss = frame;
                    viv->m_surface = (n++ % 2) ? GLASS : OSB;
                    all.push_back(std::move(viv));
                }
    return all;
}

double ThreadMilliseconds()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void BM_AllPlansOfFixedConstructions(benchmark::State& state)
{
    UseTemporaryHome();
    const std::vector<std::unique_ptr<VivData>> constructions = FixedConstructions();
    // Wall time, and the thread's processor time, which a busy machine
    // does not inflate.
    std::vector<double> times;
    std::vector<double> cpu;
    PlanResult boards;
    PlanResult glass;
    // The boards and sheets of every construction's first plans: what the
    // search achieves, beside how fast.
    int boardCount = 0;
    int sheetCount = 0;
    for (auto _ : state) {
        boardCount = 0;
        sheetCount = 0;
        for (const std::unique_ptr<VivData>& viv : constructions) {
            const double cpuStart = ThreadMilliseconds();
            const auto start = std::chrono::steady_clock::now();
            AllPlans(*viv, boards, glass);
            benchmark::DoNotOptimize(boards.plans.data());
            benchmark::DoNotOptimize(glass.plans.data());
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            cpu.push_back(ThreadMilliseconds() - cpuStart);
            boardCount += boards.plans.empty() ? 0 : static_cast<int>(boards.plans[0].boards.size());
            sheetCount += glass.plans.empty() ? 0 : static_cast<int>(glass.plans[0].boards.size());
        }
    }
    std::sort(times.begin(), times.end());
    std::sort(cpu.begin(), cpu.end());
    state.counters["constructions"] = static_cast<double>(constructions.size());
    state.counters["boards"] = boardCount;
    state.counters["sheets"] = sheetCount;
    state.counters["median_ms"] = times.empty() ? 0 : times[times.size() / 2];
    state.counters["worst_ms"] = times.empty() ? 0 : times.back();
    state.counters["median_cpu_ms"] = cpu.empty() ? 0 : cpu[cpu.size() / 2];
    state.counters["worst_cpu_ms"] = cpu.empty() ? 0 : cpu.back();
}
BENCHMARK(BM_AllPlansOfFixedConstructions)->Unit(benchmark::kMillisecond);

}  // namespace
