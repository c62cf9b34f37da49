#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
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
/// A store made by a newer version of the game is only read: this run's writes stay in memory.
class PreferenceStore {
public:
    /// Opens `file`, creating it and its folder when missing. Never fails: a damaged file (not a
    /// database, truncated, a damaged page, foreign schema, a folder in the way, an empty file
    /// beside a log) is moved aside next to itself as "<name>.corrupt-<UTC time>" and a fresh store
    /// takes its place, holding every key that could still be read from it; when no file can be
    /// used at all the store lives in memory. Either case logs exactly one error line.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file);
    /// A store that keeps nothing after it is destroyed.
    static std::unique_ptr<PreferenceStore> OpenInMemory();

    /// At quit: values not written yet get one more try, waiting a bounded time for a lock held
    /// by another process; what is still not saved is named in one error line.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// A stored number outside 32 bits (another program wrote it) reads clamped into range, with
    /// one line per key; the stored number stays until the game writes a different value.
    int32_t GetInt(std::string_view key) const;
    void SetInt(std::string_view key, int32_t value);
    bool HasKey(std::string_view key) const;
    /// Makes everything written so far survive a power cut too (scene changes, pause, quit).
    void Sync();

    /// The file the values live in; empty for a store in memory.
    const std::filesystem::path& File() const { return file_; }
    bool IsPersistent() const { return !file_.empty(); }

    /// The layout this game writes, kept as the file's user version; a file with a larger one
    /// was made by a newer game. Files made before versions existed hold 0 and the same layout.
    static constexpr int kSchemaVersion = 1;
    /// How long quitting waits for a lock held by another process before giving up.
    static constexpr int kLockWaitAtQuitMilliseconds = 2000;

private:
    enum class Access {
        Writable,
        NotNow,  // cannot be written now; written as soon as it can
        Never,   // a newer game's store: read, never written
    };

    PreferenceStore(sqlite3* db, sqlite3_stmt* select, sqlite3_stmt* upsert, std::filesystem::path file, Access access,
                    bool writeAheadLog);
    /// Takes over what the background writer did: a writable file it reached replaces a read-only
    /// connection, and once nothing is pending after a failure, one line says so.
    void CatchUp();
    /// Runs the lookup for `key`; true with `value` filled when the key exists.
    bool Find(std::string_view key, int32_t& value) const;
    /// The stored value in the select's first column, clamped into 32 bits with one line per key.
    int32_t ReadValue(std::string_view key) const;
    void ReportFailure(std::string_view action, std::string_view key) const;
    void SaveBeforeClosing();

    sqlite3* db_;
    sqlite3_stmt* select_;  // null for a newer game's store whose table this game cannot read
    sqlite3_stmt* upsert_;
    std::filesystem::path file_;
    Access access_;
    // Only for a writable file in write-ahead mode; otherwise every commit is synced or nothing is.
    std::unique_ptr<Checkpointer> checkpointer_;
    // Values whose write failed: later reads in this run still see them, as the game expects.
    std::unique_ptr<PendingWrites> pending_;
    // A failing disk would otherwise log on every frame's read; the first failure says it all.
    mutable bool failureReported_ = false;
    // A failure was said and this run's values are not all on disk yet.
    bool savingFailed_ = false;
    // Keys whose stored number lies outside 32 bits, with the value the game was given: writing
    // that same value back changes nothing the player did, so the stored number is kept.
    mutable std::map<std::string, int32_t, std::less<>> clamped_;
};

}  // namespace platform
