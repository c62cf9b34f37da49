/*
 * Salvages key/value rows from a damaged preferences database into another one. It walks the table
 * through SQLite from both ends, fills the gaps with numbers read directly from the file's pages,
 * then writes the merged set in a single transaction. Values from the walk take precedence over
 * those from pages.
 */
#include "platform/prefs/KeyRecovery.h"

#include <sqlite3.h>

#include <map>
#include <memory>
#include <variant>

#include "platform/prefs/KeyPages.h"

namespace platform {
namespace {

struct ValueFree {
    void operator()(sqlite3_value* value) const { sqlite3_value_free(value); }
};
using OwnedValue = std::unique_ptr<sqlite3_value, ValueFree>;
// A value as the walk read it, or a number read from a page.
using Recovered = std::variant<OwnedValue, PageNumber>;

// Reads rows in `order` until the end or the first page that cannot be read; the first value
// read for a key is kept.
void ReadUntilDamage(sqlite3* from, const char* order, std::map<std::string, Recovered>& keys) {
    const std::string sql = std::string("SELECT key, value FROM prefs ORDER BY key ") + order;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(from, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return;
    }
    // Any result other than a row ends the walk, so an error midway still leaves the keys gathered
    // before it.
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT) continue;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        std::string key(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
        if (keys.count(key)) continue;
        // The column's value is only valid until the next step, so an owned copy is kept. If the
        // copy cannot be allocated the key is skipped.
        if (OwnedValue value{sqlite3_value_dup(sqlite3_column_value(stmt, 1))}) keys.emplace(std::move(key), std::move(value));
    }
    sqlite3_finalize(stmt);
}

// A failed prepare or step also counts as a mismatch.
bool CarriesId(sqlite3* db, int32_t applicationId) {
    sqlite3_stmt* stmt = nullptr;
    const bool ours = sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &stmt, nullptr) == SQLITE_OK &&
                      sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int(stmt, 0) == applicationId;
    sqlite3_finalize(stmt);
    return ours;
}

// Fills parameter 2; the caller binds the key to parameter 1. Walked values keep their SQLite
// type, while page numbers are bound as an integer or a real.
void Bind(sqlite3_stmt* upsert, const Recovered& value) {
    if (const auto* walked = std::get_if<OwnedValue>(&value)) {
        sqlite3_bind_value(upsert, 2, walked->get());
    } else if (const auto* number = std::get_if<int64_t>(&std::get<PageNumber>(value))) {
        sqlite3_bind_int64(upsert, 2, *number);
    } else {
        sqlite3_bind_double(upsert, 2, std::get<double>(std::get<PageNumber>(value)));
    }
}

}  // namespace

// Returns how many keys were written, or 0 when none were found or the transaction failed. The
// caller keeps ownership of `into` and `upsert`.
int RecoverReadableKeys(const std::filesystem::path& file, const std::string& uri, int32_t applicationId, sqlite3* into,
                        sqlite3_stmt* upsert) {
    std::map<std::string, Recovered> keys;
    sqlite3* from = nullptr;
    if (sqlite3_open_v2(uri.c_str(), &from, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
        CarriesId(from, applicationId)) {
        ReadUntilDamage(from, "ASC", keys);
        // Coming from the other end reaches keys beyond the damage: if only the page holding "m"
        // is unreadable, the first walk stops before it and this one collects from "z" down to
        // just after it.
        ReadUntilDamage(from, "DESC", keys);
    }
    sqlite3_close_v2(from);
    // The walk's values come from the tree as SQLite reads it; the pages only fill in.
    for (auto& [key, number] : ReadKeyPages(file, applicationId)) keys.try_emplace(key, number);
    if (keys.empty() || sqlite3_exec(into, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return 0;
    for (const auto& [key, value] : keys) {
        // SQLITE_STATIC makes no copy, which works because the map outlives the binding cleared
        // below.
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        Bind(upsert, value);
        const bool written = sqlite3_step(upsert) == SQLITE_DONE;
        // Resetting before the result is checked ends the statement ahead of a rollback and
        // readies it for the next key.
        sqlite3_reset(upsert);
        sqlite3_clear_bindings(upsert);
        if (!written) {
            sqlite3_exec(into, "ROLLBACK", nullptr, nullptr, nullptr);
            return 0;
        }
    }
    if (sqlite3_exec(into, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return static_cast<int>(keys.size());
    // A failed commit can leave the transaction open, so it is rolled back to leave `into` without
    // a partial set.
    sqlite3_exec(into, "ROLLBACK", nullptr, nullptr, nullptr);
    return 0;
}

}  // namespace platform
