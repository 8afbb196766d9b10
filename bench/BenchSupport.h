// What the benchmarks share: a home directory of their own (the model reads
// the settings store when it is created), the input panel's starting values
// (from the tests' support), and for the GUI benchmarks an application
// object and a start-up that brings the toolkit up before Google Benchmark
// runs.
#pragma once

#include "core/model/VivData.h"
#include "support/StartingValues.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace benchsupport {

// HOME points at a temporary directory for the whole run, removed at exit.
inline void UseTemporaryHome()
{
    static std::string home;
    if (!home.empty())
        return;
    char dir[] = "/tmp/kvistborg-bench-XXXXXX";
    if (mkdtemp(dir) == nullptr)
        std::abort();
    home = dir;
    setenv("HOME", home.c_str(), 1);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    });
}

class BenchApp : public wxApp {
public:
    bool OnInit() override
    {
        SetAppName("kvistborg");
        wxInitAllImageHandlers();
        return true;
    }
};

// Brings the toolkit up (a display is needed) with a home of our own.
inline bool StartToolkit(char** argv)
{
    UseTemporaryHome();
    wxApp::SetInstance(new BenchApp);
    int wxargc = 1;
    return wxEntryStart(wxargc, argv) && wxTheApp->CallOnInit();
}

inline void StopToolkit()
{
    wxTheApp->OnExit();
    wxEntryCleanup();
}

// Runs the benchmarks named on the command line.
inline void RunBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

// The whole main of a GUI benchmark.
inline int RunGuiBenchmarks(int argc, char** argv)
{
    if (!StartToolkit(argv))
        return 2;
    RunBenchmarks(argc, argv);
    StopToolkit();
    return 0;
}

}  // namespace benchsupport
