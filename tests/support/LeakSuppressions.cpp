// Allocations that Mesa's software rasteriser and its LLVM shader compiler keep for the life of
// the process are not ours to free (see PinMesaLibraries).
extern "C" const char* __lsan_default_suppressions() { return "leak:libLLVM\nleak:swrast_dri\n"; }
