#include "platform/prefs/PendingWrites.h"

#include <sqlite3.h>

#include <chrono>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

struct BusyWait {
    const std::atomic<bool>* stop;
};

// Waits for a held lock in small steps, giving up only at the limit or when the store closes.
int WaitWhileBusy(void* context, int attempt) {
    const auto* wait = static_cast<const BusyWait*>(context);
    constexpr int kStepMilliseconds = 10;
    if (wait->stop->load() || attempt * kStepMilliseconds >= PendingWrites::kLockWaitMilliseconds) return 0;
    sqlite3_sleep(kStepMilliseconds);
    return 1;
}

}  // namespace

PendingWrites::PendingWrites(std::filesystem::path file) : file_(std::move(file)) {}

PendingWrites::~PendingWrites() { StopWriter(); }

void PendingWrites::StopWriter() {
    {
        std::lock_guard lock(valuesMutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

bool PendingWrites::Empty() const {
    std::lock_guard lock(valuesMutex_);
    return values_.empty();
}

void PendingWrites::Add(std::string_view key, int32_t value) {
    std::lock_guard lock(valuesMutex_);
    values_.insert_or_assign(std::string(key), value);
}

std::optional<int32_t> PendingWrites::Find(std::string_view key) const {
    std::lock_guard lock(valuesMutex_);
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::pair<std::string, int32_t>> PendingWrites::Values() const {
    std::lock_guard lock(valuesMutex_);
    return {values_.begin(), values_.end()};
}

bool PendingWrites::WriteSnapshot(sqlite3* db, sqlite3_stmt* upsert) {
    std::vector<std::pair<std::string, int32_t>> snapshot;
    {
        std::lock_guard lock(valuesMutex_);
        snapshot.assign(values_.begin(), values_.end());
    }
    if (snapshot.empty()) return true;
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    bool written = true;
    for (const auto& [key, value] : snapshot) {
        sqlite3_bind_text(upsert, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, value);
        written = sqlite3_step(upsert) == SQLITE_DONE;
        sqlite3_reset(upsert);
        sqlite3_clear_bindings(upsert);
        if (!written) break;
    }
    if (!written || sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    // Said before the values leave: a read-only connection would otherwise show the older
    // stored value in between.
    fileWritable_ = true;
    std::lock_guard lock(valuesMutex_);
    for (const auto& [key, value] : snapshot) {
        // A newer value set meanwhile stays pending and is written after this one.
        if (const auto it = values_.find(key); it != values_.end() && it->second == value) values_.erase(it);
    }
    return true;
}

bool PendingWrites::TryWriteNow(sqlite3* db, sqlite3_stmt* upsert) {
    std::unique_lock lock(writing_, std::try_to_lock);
    return lock.owns_lock() && WriteSnapshot(db, upsert) && Empty();
}

void PendingWrites::WriteInBackground() {
    std::lock_guard lock(valuesMutex_);
    if (running_ || stop_) return;
    if (worker_.joinable()) worker_.join();  // a writer that finished; it holds no lock any more
    running_ = true;
    worker_ = std::thread([this] { Run(); });
}

bool PendingWrites::TakeFileWritable() { return fileWritable_.exchange(false); }

bool PendingWrites::WriteBeforeClosing(int lockWaitMilliseconds, std::string& error) {
    StopWriter();
    if (Empty()) return true;
    // The wait covers reading the schema too, which a held exclusive lock also blocks; a file
    // that cannot be written at all fails at once.
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, lockWaitMilliseconds);
    }
    sqlite3_stmt* upsert = nullptr;
    bool written = false;
    if (db && sqlite3_prepare_v2(db, kUpsert, -1, &upsert, nullptr) == SQLITE_OK) {
        std::lock_guard lock(writing_);
        written = WriteSnapshot(db, upsert);
    }
    if (!written) error = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_finalize(upsert);
    sqlite3_close_v2(db);
    return written && Empty();
}

void PendingWrites::Run() {
    BusyWait wait{&stop_};
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    for (;;) {
        if (!db) {
            // The wait covers reading the schema too, which a held exclusive lock also blocks.
            const bool opened = sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
            if (opened) sqlite3_busy_handler(db, WaitWhileBusy, &wait);
            if (!opened || sqlite3_prepare_v2(db, kUpsert, -1, &upsert, nullptr) != SQLITE_OK) {
                sqlite3_finalize(upsert);
                sqlite3_close_v2(db);
                upsert = nullptr;
                db = nullptr;
            }
        }
        bool committed = false;
        if (db) {
            std::lock_guard lock(writing_);
            committed = WriteSnapshot(db, upsert);
        }
        std::unique_lock lock(valuesMutex_);
        if (stop_ || (committed && values_.empty())) {
            running_ = false;
            break;
        }
        // Values set while the last transaction ran go at once; a failure waits a little.
        if (!committed) {
            wake_.wait_for(lock, std::chrono::milliseconds(kRetryMilliseconds), [this] { return stop_.load(); });
        }
    }
    sqlite3_finalize(upsert);
    sqlite3_close_v2(db);
}

}  // namespace platform
