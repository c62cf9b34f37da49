#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <cstdio>
#include <poll.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 100;
constexpr int32_t kMaxWritesPerChild = 100000;
constexpr int kLateKillEvery = 20;

std::string Key(int run, int32_t i) { return "run" + std::to_string(run) + ".key" + std::to_string(i); }

// The child reports each write only after SetInt has returned, so every reported write must
// survive the kill.
[[noreturn]] void WriteUntilKilled(const fs::path& file, int run, int reportFd) {
    auto store = PreferenceStore::Open(file);
    for (int32_t i = 0; i < kMaxWritesPerChild; ++i) {
        store->SetInt(Key(run, i), i);
        if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(2);
    }
    _exit(0);
}

// Kills a writer child `delay` after it started, or after its first reported write when
// `afterFirstWrite` (so the kill surely lands mid-write however slowly the child starts on a busy
// machine), and returns how many writes it had reported.
int32_t RunAndKill(const fs::path& file, int run, std::chrono::microseconds delay, bool afterFirstWrite) {
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "pipe failed";
        return 0;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        WriteUntilKilled(file, run, fds[1]);
    }
    close(fds[1]);
    if (child < 0) {  // never pass -1 to kill: that signals every process we may signal
        ADD_FAILURE() << "fork failed";
        close(fds[0]);
        return 0;
    }
    int32_t reported = 0;
    int32_t next = 0;
    if (afterFirstWrite) {
        pollfd ready{fds[0], POLLIN, 0};
        const bool wrote = poll(&ready, 1, 20000) == 1 && read(fds[0], &next, sizeof next) == static_cast<ssize_t>(sizeof next);
        EXPECT_TRUE(wrote) << "the writer reported no write within 20 s";
        if (wrote) {
            EXPECT_EQ(next, 0);
            reported = 1;
        }
    }
    usleep(static_cast<useconds_t>(delay.count()));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended on its own";

    // Reports are 4-byte writes to a pipe, each one atomic, so the stream holds whole numbers.
    while (read(fds[0], &next, sizeof next) == static_cast<ssize_t>(sizeof next)) {
        EXPECT_EQ(next, reported) << "reports arrive in order";
        ++reported;
    }
    close(fds[0]);
    return reported;
}

std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
        result = sqlite3_step(stmt) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))
                                                  : sqlite3_errmsg(db);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

TEST(KillDurability, EveryReturnedWriteSurvivesSigkill) {
    TempFolder folder;
    const fs::path file = folder / "prefs.sqlite";
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicros(0, 3000);
    // Long enough for thousands of writes: the log is being copied into the file meanwhile, by
    // the background thread and past its bound by the writer itself.
    std::uniform_int_distribution<int> longDelayMicros(60000, 150000);
    std::vector<int32_t> reportedByRun;

    for (int run = 0; run < kKills; ++run) {
        // Every fourth kill comes at a moment counted from the child's start, so some land while
        // the store is being opened or created; the others come during the writes, a few of them
        // late enough that checkpoints ran while the child wrote.
        const bool afterFirstWrite = run % 4 != 0;
        const int delay = run % kLateKillEvery == kLateKillEvery / 2 ? longDelayMicros(random) : delayMicros(random);
        reportedByRun.push_back(RunAndKill(file, run, std::chrono::microseconds(delay), afterFirstWrite));

        // The store may not exist yet when the first child died while creating it.
        if (fs::exists(file)) {
            ASSERT_EQ(IntegrityCheck(file), "ok") << "after kill " << run;
        }
        LogCapture log;
        auto store = PreferenceStore::Open(file);
        ASSERT_TRUE(log.lines.empty()) << "after kill " << run << ": " << log.lines.front().text;
        // Every earlier run too: recovering from one kill must not lose what an earlier one kept.
        for (int r = 0; r <= run; ++r) {
            for (int32_t i = 0; i < reportedByRun[r]; ++i) {
                ASSERT_EQ(store->GetInt(Key(r, i)), i) << "run " << r << " write " << i << ", checked after kill " << run;
            }
        }
    }
    // Not a requirement, a record of how far the late runs got (a background pass every thousand).
    std::printf("writes before the late kills:");
    for (int run = kLateKillEvery / 2; run < kKills; run += kLateKillEvery) std::printf(" %d", reportedByRun[run]);
    std::printf("\n");
}

}  // namespace
}  // namespace platform
