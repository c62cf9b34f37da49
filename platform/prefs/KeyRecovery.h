#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

/// Copies every key that can still be read from the damaged store `file` (opened read-only as the
/// SQLite file name `uri`) through `upsert` on `into`, in one transaction, each value exactly as
/// it was stored. The key table is walked from its first key up to the damage and from its last
/// key back down to it; the keys that walk cannot reach (below a damaged inner page) are read
/// straight from the pages (ReadKeyPages). So one damaged page loses only the keys on that page.
/// A file that does not carry `applicationId` gives nothing. Returns how many keys were copied.
int RecoverReadableKeys(const std::filesystem::path& file, const std::string& uri, int32_t applicationId, sqlite3* into,
                        sqlite3_stmt* upsert);

}  // namespace platform
