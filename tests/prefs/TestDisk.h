#pragma once

#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>

// While it lives, every SQLite file goes through this disk, which can be full and remembers what
// each file held at its last sync (what was in `folder` before counts as synced). Restore() puts
// back only that, as a power cut would leave the disk: files never synced are gone, and so is
// the shared-memory index, which is never synced. A deleted file stays deleted.
class TestDisk {
public:
    explicit TestDisk(const std::filesystem::path& folder);
    ~TestDisk();
    TestDisk(const TestDisk&) = delete;
    TestDisk& operator=(const TestDisk&) = delete;

    /// What the disk holds now, as a power cut at this moment would leave it.
    std::map<std::string, std::string> SyncedImages();
    /// Writes `images` back over the files below `folder`, removing every other file there.
    static void Restore(const std::filesystem::path& folder, const std::map<std::string, std::string>& images);

    int syncs() const { return syncs_; }
    /// Syncs of `file` made on the thread that set this disk up: in a test, the game's main thread.
    int SyncsOnSetUpThread(const std::filesystem::path& file);
    /// Syncs of any file made on any other thread.
    int syncsOnOtherThreads() const { return syncsOnOtherThreads_; }
    /// A full disk refuses every write and every new file.
    void SetFull(bool full) { full_ = full; }

    /// One open file: the real one behind it, and where it lives.
    struct File;

private:
    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);
    static int Sync(sqlite3_file* file, int flags);
    static int Delete(sqlite3_vfs* vfs, const char* name, int syncFolder);
    static int Write(sqlite3_file* file, const void* in, int n, sqlite3_int64 at);
    void Remember(File& file);

    sqlite3_vfs* real_;
    sqlite3_vfs vfs_;
    std::mutex mutex_;
    std::map<std::string, std::string> images_;
    std::atomic<int> syncs_{0};
    std::map<std::string, int> syncsOnSetUpThread_;  // by file
    std::atomic<int> syncsOnOtherThreads_{0};
    const std::thread::id setUpThread_ = std::this_thread::get_id();
    std::atomic<bool> full_{false};
};
