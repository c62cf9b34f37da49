#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace platform {

/// Copies a store's write-ahead log into its file on a thread of its own, with a connection of
/// its own, so that a SetInt never waits for the two disk syncs a checkpoint makes (SQLite would
/// otherwise make them inside every thousandth commit). The main connection's commit hook wakes
/// the thread once enough of the log is uncopied. Writes can outrun the thread, and the log can
/// only start over once it is copied whole with no write in between, so past a bound the commit
/// hook checkpoints on the main thread too, which then syncs only what the thread left.
class Checkpointer {
public:
    /// Takes over the commit hook of `db`, the main connection to `file` in write-ahead mode.
    Checkpointer(sqlite3* db, std::filesystem::path file);
    /// Gives the hook back and closes the thread's connection, so the main connection can be
    /// the last one and fold the log into the file as it closes.
    ~Checkpointer();
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    /// Syncs the log and copies it into the file on the calling thread, after a pass of the
    /// background thread in progress: everything committed so far then survives a power cut.
    void CheckpointNow();

    /// SQLite's own automatic checkpoint size.
    static constexpr int kFramesPerPass = 1000;
    /// With the small pages of a new store, a log about as large as SQLite's default one.
    static constexpr int kFramesBeforeTheMainThreadHelps = 4000;

private:
    static int OnCommit(void* self, sqlite3* db, const char* schema, int frames);
    /// One passive checkpoint through `db`; the caller holds passing_.
    void Pass(sqlite3* db);
    /// The thread's own connection to the file, or null when it cannot have one now.
    sqlite3* OpenOwnConnection() const;
    void Run();

    sqlite3* db_;
    std::filesystem::path file_;
    // One checkpoint of this process at a time: a second one would find the log busy and do nothing.
    std::mutex passing_;
    // How much of the log the last checkpoint copied; the log starting over makes it stale.
    std::atomic<int> copiedFrames_{0};
    std::mutex wakeMutex_;
    std::condition_variable wake_;
    std::atomic<bool> requested_{false};
    bool stop_ = false;  // guarded by wakeMutex_
    std::thread worker_;
};

}  // namespace platform
