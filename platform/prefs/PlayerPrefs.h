#pragma once

#include "platform/prefs/PreferenceStore.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

/// The one preference store of the process, as the game sees it. Until a store is opened or
/// handed in, the first read or write creates one in memory, so tests and headless runs never
/// touch the player's file unless they ask for it. Main thread only.
namespace platform::PlayerPrefs {

int32_t GetInt(std::string_view key);
void SetInt(std::string_view key, int32_t value);
/// Whether the key was ever written: for settings whose default is not 0.
bool HasKey(std::string_view key);
/// Makes every write so far survive a power cut (called at scene changes, pause and quit).
void Sync();

/// At quit: closes the process's store, which tries once more, for a bounded time, to write what
/// could not be written yet and names in one line what is still not saved.
void Close();

/// Makes `store` the process's store; nullptr drops the current one (the next access starts a
/// fresh in-memory store).
void Use(std::unique_ptr<PreferenceStore> store);

/// Where OpenDefault keeps its file (the app's --data-dir); an empty path restores the default
/// folder. Takes effect at the next OpenDefault.
void SetDataFolder(std::filesystem::path folder);

/// The folder of the process's store's file, where other saved data may sit beside it; empty
/// for a store in memory.
std::filesystem::path StoreFolder();

/// "prefs.sqlite" in the data folder: the folder set above, else $XDG_DATA_HOME/curved-roads,
/// else $HOME/.local/share/curved-roads. Empty when none of them is known.
std::filesystem::path DefaultFile();

/// Opens DefaultFile() as the process's store (in memory, with one error line, when there is
/// no usable location).
void OpenDefault();

}  // namespace platform::PlayerPrefs
