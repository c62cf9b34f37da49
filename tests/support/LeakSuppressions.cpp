// Allocations that Mesa's software rasteriser and its LLVM shader compiler keep for the life of
// the process are not ours to free (see PinMesaLibraries); nor are the dynamic loader's own.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libLLVM\nleak:swrast_dri\nleak:_dl_map_object_deps\nleak:add_to_global_resize\n";
}

// LeakSanitizer's tracer can crash (signal 11, after every test passed) while it walks the
// dynamic loader's blocks as roots once Mesa's libraries are pinned; it depends on the build's
// memory layout. Leaving those blocks out of the roots avoids it; they hold nothing of ours.
extern "C" const char* __lsan_default_options() { return "use_ld_allocations=0"; }
