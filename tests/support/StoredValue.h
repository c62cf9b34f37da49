#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>

// What another connection reads under `key` from a preference store file right now (-1: no such
// key or no file). With `mainFileOnly` the write-ahead log is left out: what a power cut keeps
// of a store that was not synced.
inline int32_t ReadStoredValue(const std::filesystem::path& file, const char* key, bool mainFileOnly = false) {
    sqlite3* db = nullptr;
    int32_t value = -1;
    const std::string uri = "file:" + file.string() + (mainFileOnly ? "?immutable=1" : "");
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return value;
}
