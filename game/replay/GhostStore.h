#pragma once

#include <optional>
#include <string>

/// Where each level's ghost (the poses of its best run, a `RunRecord` without inputs) is kept:
/// a file per level in "ghosts/" beside the preference store's file, or this process's memory
/// when the store is in memory.
namespace GhostStore {
/// The stored ghost of level `number`, as bytes; nothing when it has none.
std::optional<std::string> Load(int number);
/// Keeps `bytes` as level `number`'s ghost; a failed write costs the ghost only, with one line.
void Save(int number, const std::string& bytes);
/// Forgets the ghosts this process keeps in memory (a new in-memory store starts from nothing).
void ForgetInMemory();
}  // namespace GhostStore
