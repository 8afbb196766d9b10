// The cutting-plan search for long part lists, on the public two-dimensional
// bin-packing instances (classes cl01-cl10: Berkey & Wang 1987, Martello &
// Vigo 1998; 500 instances of 20 to 100 items, turning allowed, no kerf):
// every instance is planned edge to edge, each layout is checked, and a
// table gives per class and in total the bins used, the best-known bins
// (published for free layouts, so an edge-to-edge plan cannot beat them),
// how far above them the plans are, and the median and worst time of one
// instance (wall clock, and the thread's processor time, which a busy
// machine does not inflate).
//
// The files are read from KVISTBORG_BINPACKING_DIR, by default
// shared/benchmarks/bin-packing-2d beside the source tree. Each instance may take up to
// KVISTBORG_BINPACKING_MS milliseconds (default 1500).
#include "core/packing/BenchmarkFiles.h"
#include "core/packing/BinSearch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace kvistborg::packing;

std::string Directory()
{
    const char* dir = std::getenv("KVISTBORG_BINPACKING_DIR");
    return dir != nullptr ? dir : KVISTBORG_BINPACKING_FILES;
}

int BudgetMs()
{
    const char* ms = std::getenv("KVISTBORG_BINPACKING_MS");
    return ms != nullptr ? std::atoi(ms) : 1500;
}

double ThreadMilliseconds()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Every item once, on a board, edge to edge.
bool Sound(const GrownLayout& layout, const std::vector<GrownPart>& parts, int width, int height)
{
    std::vector<int> seen(parts.size(), 0);
    for (const GrownBoard& board : layout) {
        std::vector<GrownCut> cuts;
        std::vector<GrownArea> offcuts;
        if (board.empty() || !FindCuts(board, width, height, cuts, offcuts))
            return false;
        for (const GrownPlace& p : board) {
            const GrownPart& part = parts[p.part];
            if (++seen[p.part] != 1 || !((p.width == part.width && p.height == part.height) ||
                                         (p.width == part.height && p.height == part.width)))
                return false;
        }
    }
    return std::all_of(seen.begin(), seen.end(), [](int s) { return s == 1; });
}

struct Tally {
    int bins = 0;
    int best = 0;
    int proven = 0;
    int instances = 0;
    std::vector<double> wall;
    std::vector<double> cpu;
};

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Worst(const std::vector<double>& v)
{
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

void PrintLine(const std::string& name, const Tally& t)
{
    std::printf("%-6s %5d %6d %6d %+5d %6.2f %%  %6d %9.1f %9.1f %9.1f %9.1f\n", name.c_str(), t.instances, t.bins,
                t.best, t.bins - t.best, t.best > 0 ? 100.0 * (t.bins - t.best) / t.best : 0.0, t.proven,
                Median(t.wall), Worst(t.wall), Median(t.cpu), Worst(t.cpu));
}

void BM_ClassInstances(benchmark::State& state)
{
    std::ifstream instanceFile(Directory() + "/instances.txt");
    std::ifstream bestFile(Directory() + "/best-known.txt");
    std::vector<Instance> instances = ReadInstances(instanceFile);
    const std::vector<BestKnown> bestKnown = ReadBestKnown(bestFile);
    std::map<std::string, int> bestOfGroup;
    for (const BestKnown& b : bestKnown)
        bestOfGroup[b.group] = b.bins;
    instances.erase(std::remove_if(instances.begin(), instances.end(),
                                   [](const Instance& i) { return i.name.compare(0, 2, "cl") != 0; }),
                    instances.end());
    if (instances.empty() || bestOfGroup.empty()) {
        state.SkipWithError(("no instances in " + Directory()).c_str());
        return;
    }
    std::map<std::string, Tally> classes;
    std::map<std::string, int> binsOfGroup;
    Tally total;
    int unsound = 0;
    for (auto _ : state) {
        for (const Instance& instance : instances) {
            std::vector<GrownPart> parts;
            for (const InstanceItem& item : instance.items)
                parts.push_back({item.width, item.height});
            SearchControl control;
            const double cpuStart = ThreadMilliseconds();
            const auto start = std::chrono::steady_clock::now();
            control.deadline = start + std::chrono::milliseconds(BudgetMs());
            const SearchResult result = SearchFewestBoards(parts, instance.binWidth, instance.binHeight, control);
            const double wall =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            const double cpu = ThreadMilliseconds() - cpuStart;
            if (!Sound(result.layout, parts, instance.binWidth, instance.binHeight))
                ++unsound;
            const std::string group = GroupOf(instance.name);
            Tally& c = classes[group.substr(0, 4)];
            for (Tally* t : {&c, &total}) {
                t->bins += static_cast<int>(result.layout.size());
                t->proven += result.proven ? 1 : 0;
                t->instances += 1;
                t->wall.push_back(wall);
                t->cpu.push_back(cpu);
            }
            binsOfGroup[group] += static_cast<int>(result.layout.size());
        }
    }
    for (const auto& [group, bins] : binsOfGroup) {
        (void)bins;
        const int best = bestOfGroup.count(group) ? bestOfGroup[group] : 0;
        classes[group.substr(0, 4)].best += best;
        total.best += best;
    }
    std::printf("\nEdge-to-edge plans of the class instances, up to %d ms each\n", BudgetMs());
    std::printf("%-6s %5s %6s %6s %5s %8s  %6s %9s %9s %9s %9s\n", "class", "inst", "bins", "best", "over", "over",
                "proven", "median ms", "worst ms", "med cpu", "worst cpu");
    for (const auto& [name, tally] : classes)
        PrintLine(name, tally);
    PrintLine("total", total);
    std::printf("unsound layouts: %d\n\n", unsound);
    state.counters["bins_over_best"] = total.bins - total.best;
    state.counters["percent_over_best"] = total.best > 0 ? 100.0 * (total.bins - total.best) / total.best : 0;
    state.counters["median_ms"] = Median(total.wall);
    state.counters["worst_ms"] = Worst(total.wall);
    state.counters["unsound"] = unsound;
}
BENCHMARK(BM_ClassInstances)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
