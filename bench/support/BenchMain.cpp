#include <benchmark/benchmark.h>

#include "tests/support/LinkedTypes.h"

// Every benchmark program's main: the types are registered before any benchmark loads a scene.
int main(int argc, char** argv) {
    RegisterLinkedTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
