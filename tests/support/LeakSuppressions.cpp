// Allocations that Mesa's software rasteriser and its LLVM shader compiler keep for the life of
// the process are not ours to free (see PinMesaLibraries); nor are the dynamic loader's own.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libLLVM\nleak:swrast_dri\nleak:_dl_map_object_deps\nleak:add_to_global_resize\n";
}

// LeakSanitizer's tracer crashed (signal 11, after every test passed) in some builds and not in
// others. Its verbose log shows why: it read a dynamic TLS block at a nonsense address. The
// sanitizer runtime's __tls_get_addr interceptor takes a block that happens to start 16 bytes
// into a page for an old glibc's block header and reads a bogus address and size from the words
// before it; whether some block lands there depends on the build's memory layout. Without the
// interceptor the tracer leaves dynamic TLS out of its roots (it holds nothing of ours), and the
// loader's blocks likewise.
extern "C" const char* __lsan_default_options() { return "use_ld_allocations=0:intercept_tls_get_addr=0"; }
