#include <benchmark/benchmark.h>

#include "content/StaticResets.h"

// Every engine a benchmark makes starts clean.
int main(int argc, char** argv) {
    InstallStaticResets();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
