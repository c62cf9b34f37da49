// Mesa's software rasteriser and its shader compiler keep allocations for the life of the
// process; the screenshot tests here open a GL context too.
extern "C" const char* __lsan_default_suppressions() { return "leak:libLLVM\nleak:swrast_dri\n"; }
