#include "platform/prefs/Checkpointer.h"

#include <sqlite3.h>

namespace platform {

Checkpointer::Checkpointer(sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {
    worker_ = std::thread([this] { Run(); });
    sqlite3_wal_hook(db_, OnCommit, this);
}

Checkpointer::~Checkpointer() {
    sqlite3_wal_hook(db_, nullptr, nullptr);
    {
        std::lock_guard lock(wakeMutex_);
        stop_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void Checkpointer::CheckpointNow() {
    std::lock_guard lock(passing_);
    Pass(db_);
}

int Checkpointer::OnCommit(void* self, sqlite3* db, const char*, int frames) {
    auto& checkpointer = *static_cast<Checkpointer*>(self);
    const int copied = checkpointer.copiedFrames_.load();
    const int uncopied = frames >= copied ? frames - copied : frames;  // fewer: the log started over
    // The log starts over only at a write that finds it copied whole, which writes in quick
    // succession never give the thread the time to reach: then this thread copies the rest.
    if (frames >= kFramesBeforeTheMainThreadHelps && checkpointer.passing_.try_lock()) {
        checkpointer.Pass(db);
        checkpointer.passing_.unlock();
    } else if (uncopied >= kFramesPerPass && !checkpointer.requested_.exchange(true)) {
        std::lock_guard lock(checkpointer.wakeMutex_);
        checkpointer.wake_.notify_one();
    }
    return SQLITE_OK;  // a checkpoint that could not run is no failure of the commit
}

void Checkpointer::Pass(sqlite3* db) {
    int logFrames = 0;
    int copiedFrames = 0;
    // Passive: never waits, never holds up a writer; a reader of an old snapshot limits the copy.
    if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames) == SQLITE_OK &&
        copiedFrames >= 0) {
        copiedFrames_ = copiedFrames;
    }
}

sqlite3* Checkpointer::OpenOwnConnection() const {
    sqlite3* db = nullptr;
    // A connection learns that the file is in write-ahead mode from its first read, and its
    // checkpoints sync only with a synchronous setting above OFF. That read can meet the main
    // connection busy with a write: it waits a little, and a failed open is tried again at the
    // next request instead of leaving the log to the main thread for good.
    if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK || sqlite3_busy_timeout(db, 1000) != SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA synchronous = NORMAL; PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return nullptr;
    }
    return db;
}

void Checkpointer::Run() {
    sqlite3* db = nullptr;
    std::unique_lock lock(wakeMutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || requested_.load(); });
        if (stop_) break;
        lock.unlock();
        if (!db) db = OpenOwnConnection();
        if (db) {
            std::lock_guard pass(passing_);
            Pass(db);
        }
        requested_ = false;
        lock.lock();
    }
    sqlite3_close_v2(db);
}

}  // namespace platform
