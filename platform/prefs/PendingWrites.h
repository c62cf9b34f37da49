#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

/// Values the store could not write yet (a read-only folder, a full disk, another process holding
/// the write lock). They are read back at once, retried at the next write from the main thread,
/// and meanwhile written by a background thread with its own connection, which waits as long as
/// a lock is held and retries every few seconds otherwise.
class PendingWrites {
public:
    explicit PendingWrites(std::filesystem::path file);
    ~PendingWrites();
    PendingWrites(const PendingWrites&) = delete;
    PendingWrites& operator=(const PendingWrites&) = delete;

    bool Empty() const;
    void Add(std::string_view key, int32_t value);
    std::optional<int32_t> Find(std::string_view key) const;
    /// Every pending value, in key order.
    std::vector<std::pair<std::string, int32_t>> Values() const;

    /// Writes every pending value through `upsert` in one transaction, unless the background
    /// thread is writing right now; true when nothing is left pending.
    bool TryWriteNow(sqlite3* db, sqlite3_stmt* upsert);
    /// Starts the background writer unless it is running.
    void WriteInBackground();
    /// True once after the background writer reached the file: a read-only connection may now
    /// be replaced by a writable one.
    bool TakeFileWritable();
    /// At quit: stops the background writer and makes one last attempt on a connection of its
    /// own, waiting up to `lockWaitMilliseconds` for a lock held by another process. True when
    /// nothing is left pending; otherwise `error` says why.
    bool WriteBeforeClosing(int lockWaitMilliseconds, std::string& error);

    /// How long the background writer waits for a held lock, and between other attempts.
    static constexpr int kLockWaitMilliseconds = 60000;
    static constexpr int kRetryMilliseconds = 2000;

private:
    /// Writes a snapshot of the pending values in one transaction and erases those still
    /// unchanged; false when it could not commit. Caller holds writing_.
    bool WriteSnapshot(sqlite3* db, sqlite3_stmt* upsert);
    void StopWriter();
    void Run();

    std::filesystem::path file_;
    mutable std::mutex valuesMutex_;
    std::map<std::string, int32_t, std::less<>> values_;
    std::mutex writing_;  // one transaction at a time, so an older value never lands after a newer one
    std::condition_variable wake_;
    std::thread worker_;
    bool running_ = false;  // guarded by valuesMutex_
    std::atomic<bool> stop_{false};
    std::atomic<bool> fileWritable_{false};
};

}  // namespace platform
