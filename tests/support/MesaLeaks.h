#pragma once

#include <dlfcn.h>
#include <link.h>

#include <string>

/// Mesa's software rasteriser (its DRI driver, compiling shaders with LLVM) keeps a few
/// allocations until exit, and is unloaded when the context goes, leaving the leak checker
/// nameless frames. Holding both loaded lets the suppressions in LeakSuppressions.cpp name them.
/// Call once a GL context exists.
inline void PinMesaLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            if (name.find("libLLVM") != std::string::npos || name.find("/dri/") != std::string::npos) {
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}
