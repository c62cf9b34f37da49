/*
 * Gives the fuzz targets their common ground: a scratch folder, input files, type registration, a
 * silent log and a read context that refuses by throwing. A target whose reader wants a path
 * writes its bytes below Scratch() first and then opens that file.
 */
#include "fuzz/FuzzSupport.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "game/GameTypes.h"
#include "platform/app/PlatformTypes.h"
#include "platform/files/ContentPath.h"
#include "platform/loading/SceneFile.h"
#include "platform/log/Log.h"
#include "platform/scene/TypeRegistry.h"
#include "splines/SplineTypes.h"

namespace fuzz {

namespace fs = std::filesystem;

const fs::path& Scratch() {
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "curved-fuzz-XXXXXX").string();
        // mkdtemp fills in the X's in place, so from here on pattern holds the real folder name.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(Scratch(), ignored);
        });
        return fs::path(pattern);
    }();
    return folder;
}

void WriteInput(const fs::path& file, const uint8_t* data, size_t size) {
    fs::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the bytes are flushed
    // before a reader opens the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
}

void RegisterTypes() {
    // The initializer of a static local runs once, so repeated calls do not register the types
    // again.
    static const bool registered = [] {
        platform::TypeRegistry& registry = platform::TypeRegistry::Instance();
        platform::RegisterPlatformTypes(registry);
        RegisterSplineTypes(registry);
        RegisterGameTypes(registry);
        return true;
    }();
    (void)registered;
}

void SilenceLog() {
    platform::SetLogSink([](const platform::LogLine&) {});
}

// This is the exception that targets catch as an ordinary refusal; another type would escape them
// and count as a crash.
void ContentOnly::Fail(const std::string& problem) { throw platform::SceneFileError(problem); }

platform::GameObject* ContentOnly::LoadTemplate(const std::string& relativePath) {
    Fail("no templates here: " + relativePath);
}

fs::path ContentOnly::ContentPath(const std::string& relativePath) {
    std::string error;
    fs::path path = platform::ContentPathInside(CURVED_CONTENT_DIR, relativePath, error);
    // An empty path means the name was refused, with the reason in error.
    if (path.empty()) Fail(error);
    return path;
}

}  // namespace fuzz
