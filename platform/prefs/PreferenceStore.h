#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class Checkpointer;
class PendingWrites;

/// Integer values under text keys, kept in one SQLite file. Every SetInt is its own committed
/// transaction, so a write that has returned survives a crash or SIGKILL of the process; Sync()
/// makes everything so far survive a power cut too. The disk syncs in between happen on a
/// background thread (Checkpointer), not in SetInt.
/// A key that was never written reads 0. Used from the main thread only.
///
/// A file that cannot be written now (read-only, a full disk, a lock held by another process) is
/// opened read-only: the saved progress shows, this run's writes are kept in memory and read
/// back, and they are written at the next write or by a background writer as soon as it can.
class PreferenceStore {
public:
    /// Opens `file`, creating it and its folder when missing. Never fails: a damaged file (not a
    /// database, truncated, foreign schema, a folder in the way) is moved aside next to itself as
    /// "<name>.corrupt-<UTC time>" and a fresh store takes its place; when no file can be used at
    /// all the store lives in memory. Either case logs exactly one error line.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file);
    /// A store that keeps nothing after it is destroyed.
    static std::unique_ptr<PreferenceStore> OpenInMemory();

    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int32_t GetInt(std::string_view key) const;
    void SetInt(std::string_view key, int32_t value);
    bool HasKey(std::string_view key) const;
    /// Makes everything written so far survive a power cut too (scene changes, pause, quit).
    void Sync();

    /// The file the values live in; empty for a store in memory.
    const std::filesystem::path& File() const { return file_; }
    bool IsPersistent() const { return !file_.empty(); }

private:
    PreferenceStore(sqlite3* db, sqlite3_stmt* select, sqlite3_stmt* upsert, std::filesystem::path file, bool readOnly,
                    bool writeAheadLog);
    /// Once the background writer reached a file opened read-only, reopens it for writing.
    void AdoptWritableFile();
    /// Runs the lookup for `key`; true with `value` filled when the key exists.
    bool Find(std::string_view key, int32_t& value) const;
    void ReportFailure(std::string_view action, std::string_view key) const;

    sqlite3* db_;
    sqlite3_stmt* select_;
    sqlite3_stmt* upsert_;
    std::filesystem::path file_;
    bool readOnly_;
    // Only for a writable file in write-ahead mode; otherwise every commit is synced or nothing is.
    std::unique_ptr<Checkpointer> checkpointer_;
    // Values whose write failed: later reads in this run still see them, as the game expects.
    std::unique_ptr<PendingWrites> pending_;
    // A failing disk would otherwise log on every frame's read; the first failure says it all.
    mutable bool failureReported_ = false;
};

}  // namespace platform
