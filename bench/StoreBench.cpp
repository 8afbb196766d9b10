// The settings store with many saved constructions: listing the names (the
// open dialog), loading the last one, saving one more and reading a
// setting. The file is parsed once and kept in memory; reads check it with
// a stat, and every save rewrites it, so the cost of a save follows the
// number of constructions: it should grow no faster than linearly. At a
// thousand constructions listing and loading take at most 1 ms and a save
// at most 15 ms.
#include "core/model/VivData.h"
#include "core/store/DataBase.h"
#include "core/store/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// HOME points at a temporary directory for the whole run, removed at exit.
class BenchHome {
public:
    BenchHome()
    {
        char dir[] = "/tmp/kvistborg-storebench-XXXXXX";
        if (mkdtemp(dir) == nullptr)
            std::abort();
        m_path = dir;
        setenv("HOME", m_path.c_str(), 1);
    }
    ~BenchHome()
    {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }

private:
    std::string m_path;
};

BenchHome s_home;

std::string Name(int i)
{
    return "Vivarium " + std::to_string(i);
}

void FillModel(VivData& m)
{
    m.m_width = 796;
    m.m_height = 480;
    m.m_depth = 560;
    m.m_upper_baffle = 100;
    m.m_lower_baffle = 100;
    m.m_side_baffle = 100;
    m.m_thickness = 11;
    m.m_material_price = 120;
    m.m_glass_price = 250;
    m.m_glass_list_price = 30;
    m.m_truss = true;
    m.m_trussprice = 15;
    Rack* r = m.GetRack();
    r->m_width = 796;
    r->m_depth = 560;
    r->m_boardthickness = 18;
    r->m_boardprice = 200;
    r->m_trussprice = 15;
}

// A store holding `count` constructions named "Vivarium 0" ... One is saved
// through the store; the file is then built from copies of its element, as
// saving them one by one would take quadratic time.
void FillStore(int count)
{
    dbClear(DB_CLEAR_ALL);
    VivData model;
    FillModel(model);
    dbSave("seed", &model);

    std::stringstream in;
    in << std::ifstream(dbGetFileName().utf8_string()).rdbuf();
    const std::string text = in.str();
    const std::string open = "  <construction name=\"seed\"";
    const size_t begin = text.find(open);
    const std::string close = "</construction>\n";
    const size_t end = text.find(close, begin) + close.size();
    const std::string rest = text.substr(begin + open.size(), end - begin - open.size());

    std::string out = text.substr(0, begin);
    for (int i = 0; i < count; ++i)
        out += "  <construction name=\"" + Name(i) + "\"" + rest;
    out += text.substr(end);
    std::ofstream(dbGetFileName().utf8_string(), std::ios::trunc) << out;
    if (dbGetNames().size() != static_cast<size_t>(count))
        std::abort();
}

void BM_GetNames(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    FillStore(count);
    for (auto _ : state) {
        wxArrayString names = dbGetNames();
        benchmark::DoNotOptimize(names.size());
    }
    state.SetComplexityN(count);
}

void BM_LoadLast(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    FillStore(count);
    VivData model;
    const wxString last = Name(count - 1);
    for (auto _ : state) {
        model.m_width = 0;
        benchmark::DoNotOptimize(dbLoad(last, &model));
        benchmark::ClobberMemory();
    }
    if (model.m_width != 796)
        state.SkipWithError("the construction was not loaded");
    state.SetComplexityN(count);
}

// Each save appends one construction; it is removed again outside the
// timing so that the file keeps its size.
void BM_Save(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    FillStore(count);
    VivData model;
    FillModel(model);
    for (auto _ : state) {
        if (dbSave("One more", &model) != 1)
            state.SkipWithError("save failed");
        state.PauseTiming();
        dbRemove("One more");
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}

// Reading the language, as the text table's caller does on every change:
// the unchanged file is not parsed again ("parses" counts how often it was).
void BM_GetLanguage(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    FillStore(count);
    dbGetLanguage();
    const unsigned long before = kvistborg::SettingsStore::Instance().Parses();
    for (auto _ : state)
        benchmark::DoNotOptimize(dbGetLanguage());
    const unsigned long parses = kvistborg::SettingsStore::Instance().Parses() - before;
    state.counters["parses"] = static_cast<double>(parses);
    if (parses != 0)
        state.SkipWithError("the unchanged file was parsed again");
    state.SetComplexityN(count);
}

void Sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

BENCHMARK(BM_GetNames)->Apply(Sizes);
BENCHMARK(BM_LoadLast)->Apply(Sizes);
BENCHMARK(BM_Save)->Apply(Sizes);
BENCHMARK(BM_GetLanguage)->Apply(Sizes);

}  // namespace
