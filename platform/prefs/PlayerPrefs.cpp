/*
 * Routes free-function calls to one PreferenceStore held in a static pointer, and works out where
 * its file belongs. Reads and writes go through an accessor that fills an empty pointer, while
 * Sync and Close use the pointer directly and so create no store. The path is computed afresh on
 * each request.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "platform/log/Log.h"

#include <cstdlib>
#include <utility>

namespace platform::PlayerPrefs {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<PreferenceStore>& Current() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

fs::path& DataFolderSetting() {
    static fs::path folder;
    return folder;
}

PreferenceStore& Store() {
    auto& store = Current();
    if (!store) store = PreferenceStore::OpenInMemory();
    return *store;
}

// Per the XDG base directory rules, an empty or relative value counts as unset.
fs::path AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return {};
    fs::path path = value;
    // With XDG_DATA_HOME=data this returns an empty path, and DefaultFolder goes on to HOME.
    return path.is_absolute() ? path : fs::path{};
}

fs::path DefaultFolder() {
    // Taken as given, even when relative, and without a "curved-roads" subfolder.
    if (!DataFolderSetting().empty()) return DataFolderSetting();
    if (fs::path xdg = AbsoluteEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg / "curved-roads";
    if (fs::path home = AbsoluteEnv("HOME"); !home.empty()) return home / ".local" / "share" / "curved-roads";
    return {};
}

}  // namespace

int32_t GetInt(std::string_view key) { return Store().GetInt(key); }

fs::path StoreFolder() { return Store().IsPersistent() ? Store().File().parent_path() : fs::path{}; }

void SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }

bool HasKey(std::string_view key) { return Store().HasKey(key); }

void Sync() {
    if (auto& store = Current()) store->Sync();
}

void Close() { Current().reset(); }

// The old store is destroyed only now, with the new one already open; its destructor makes the
// last attempt to write pending values.
void Use(std::unique_ptr<PreferenceStore> store) { Current() = std::move(store); }

void SetDataFolder(fs::path folder) { DataFolderSetting() = std::move(folder); }

fs::path DefaultFile() {
    const fs::path folder = DefaultFolder();
    // Joining onto an empty folder would give a bare "prefs.sqlite" in the working directory.
    return folder.empty() ? fs::path{} : folder / "prefs.sqlite";
}

void OpenDefault() {
    const fs::path file = DefaultFile();
    if (file.empty()) {
        LogError("No folder for the preference store (neither XDG_DATA_HOME nor HOME is set); keeping progress in "
                 "memory only this run");
        Use(PreferenceStore::OpenInMemory());
        return;
    }
    Use(PreferenceStore::Open(file));
}

}  // namespace platform::PlayerPrefs
