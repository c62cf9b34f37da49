#include "platform/prefs/PreferenceStore.h"

#include "platform/log/Log.h"
#include "platform/prefs/Checkpointer.h"
#include "platform/prefs/PendingWrites.h"
#include "platform/prefs/SetAside.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Marks files written by this store, so a database of some other program is never mistaken for
// ours ("CRPF").
constexpr int32_t kApplicationId = 0x43525046;

constexpr const char* kCreateSchema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"
    "PRAGMA application_id = 1129467974;";
static_assert(kApplicationId == 1129467974);

constexpr const char* kSelect = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

constexpr const char* kInMemory = ":memory:";

// Long enough for another launch's single write; a held lock is waited out in the background.
constexpr int kMainThreadLockWaitMilliseconds = 100;

enum class Fault {
    None,
    Damaged,      // the file is there but is not a usable store of ours: set it aside
    Unavailable,  // nothing wrong with the file itself (missing folder, locked, disk error): leave it
};

struct Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    Fault fault = Fault::None;
    std::string reason;
    bool writeAheadLog = false;

    void Fail(Fault kind, std::string why) {
        sqlite3_finalize(select);
        sqlite3_finalize(upsert);
        sqlite3_close_v2(db);
        *this = Connection{nullptr, nullptr, nullptr, kind, std::move(why), false};
    }
};

Fault FaultOf(int code) {
    switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
        return Fault::Damaged;
    default:
        return Fault::Unavailable;
    }
}

bool Exec(Connection& c, const char* sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(c.db, sql, nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return true;
    std::string why = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    c.Fail(FaultOf(rc), std::move(why));
    return false;
}

/// Runs a one-row query; false (with the connection failed) when it cannot.
bool QueryText(Connection& c, const char* sql, std::string& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(c.db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(stmt, 0);
        out = text ? reinterpret_cast<const char*>(text) : "";
        sqlite3_finalize(stmt);
        return true;
    }
    std::string why = sqlite3_errmsg(c.db);
    sqlite3_finalize(stmt);
    c.Fail(FaultOf(rc), std::move(why));
    return false;
}

/// Checks the file before anything is written to it, so a damaged file is set aside untouched.
bool CheckOrCreateSchema(Connection& c) {
    std::string check;
    if (!QueryText(c, "PRAGMA quick_check(1)", check)) return false;
    if (check != "ok") {
        c.Fail(Fault::Damaged, "integrity check: " + check);
        return false;
    }
    std::string applicationId;
    std::string objectCount;
    // A store of ours needs no write lock to open, so another process writing does not stop it.
    if (QueryText(c, "PRAGMA application_id", applicationId) &&
        applicationId == std::to_string(kApplicationId)) {
        return true;
    }
    if (!c.db) return false;
    // The lock makes checking and creating one step if two launches race on a new file.
    if (!Exec(c, "BEGIN IMMEDIATE")) return false;
    if (!QueryText(c, "PRAGMA application_id", applicationId) ||
        !QueryText(c, "SELECT count(*) FROM sqlite_schema", objectCount)) {
        return false;
    }
    if (applicationId == "0" && objectCount == "0") {
        if (!Exec(c, kCreateSchema)) return false;
    } else if (applicationId != std::to_string(kApplicationId)) {
        c.Fail(Fault::Damaged, "a database of another program");
        return false;
    }
    return Exec(c, "COMMIT");
}

bool Prepare(Connection& c, const char* sql, sqlite3_stmt*& stmt) {
    if (sqlite3_prepare_v3(c.db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) == SQLITE_OK) return true;
    // Our marker with a table we cannot use: the schema is not ours after all.
    c.Fail(Fault::Damaged, std::string("unexpected schema: ") + sqlite3_errmsg(c.db));
    return false;
}

Connection Connect(const std::string& name) {
    Connection c;
    const int rc = sqlite3_open_v2(name.c_str(), &c.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        c.Fail(FaultOf(rc), c.db ? sqlite3_errmsg(c.db) : sqlite3_errstr(rc));
        return c;
    }
    // Another instance of the game may hold the write lock for a moment; a longer wait happens
    // on the background writer, never on the main thread.
    sqlite3_busy_timeout(c.db, kMainThreadLockWaitMilliseconds);
    // A new file gets small pages: a write copies, checksums and logs one whole page, and a few
    // hundred short keys fill only a handful. An existing file keeps the size it was made with,
    // and a store in memory SQLite's default (no log, no disk: the size saves it nothing).
    if (name != kInMemory && !Exec(c, "PRAGMA page_size = 1024")) return c;
    // FULL until write-ahead logging is known to be on: every commit is synced.
    if (!Exec(c, "PRAGMA synchronous = FULL") || !CheckOrCreateSchema(c) ||
        !Prepare(c, kSelect, c.select) || !Prepare(c, kUpsert, c.upsert)) {
        return c;
    }
    // In write-ahead mode NORMAL commits without a sync: a SetInt that returned is in the
    // operating system's hands and survives the process being killed, and the log reaches the
    // disk at checkpoints and at Sync(), which is what a power cut needs. Where write-ahead
    // logging is unsupported the rollback journal stays, synced on every commit.
    std::string mode;
    if (!QueryText(c, "PRAGMA journal_mode = WAL", mode)) return c;
    c.writeAheadLog = mode == "wal";
    if (c.writeAheadLog) Exec(c, "PRAGMA synchronous = NORMAL");
    return c;  // marked failed by Exec if the pragma itself errored
}

/// The saved values of a file that cannot be written now: read-only, or immutable where even the
/// shared-memory index cannot be created (a read-only folder).
Connection ConnectReadOnly(const fs::path& file) {
    const std::string uris[] = {"file:" + file.string() + "?mode=ro", "file:" + file.string() + "?immutable=1"};
    Connection c;
    for (const std::string& uri : uris) {
        c = Connection{};
        const int rc = sqlite3_open_v2(uri.c_str(), &c.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc != SQLITE_OK) {
            c.Fail(FaultOf(rc), c.db ? sqlite3_errmsg(c.db) : sqlite3_errstr(rc));
            continue;
        }
        sqlite3_busy_timeout(c.db, kMainThreadLockWaitMilliseconds);
        std::string check, applicationId;
        if (!QueryText(c, "PRAGMA quick_check(1)", check) ||
            !QueryText(c, "PRAGMA application_id", applicationId)) {
            continue;
        }
        if (check != "ok" || applicationId != std::to_string(kApplicationId)) {
            c.Fail(Fault::Damaged, check != "ok" ? "integrity check: " + check : "not a store of ours");
            return c;
        }
        if (Prepare(c, kSelect, c.select) && Prepare(c, kUpsert, c.upsert)) return c;
    }
    return c;
}

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

}  // namespace

PreferenceStore::PreferenceStore(sqlite3* db, sqlite3_stmt* select, sqlite3_stmt* upsert, fs::path file, bool readOnly,
                                 bool writeAheadLog)
    : db_(db), select_(select), upsert_(upsert), file_(file), readOnly_(readOnly),
      checkpointer_(writeAheadLog && !file_.empty() ? std::make_unique<Checkpointer>(db, file_) : nullptr),
      pending_(std::make_unique<PendingWrites>(std::move(file))) {}

PreferenceStore::~PreferenceStore() {
    pending_.reset();  // stops the background writer before the connection goes
    checkpointer_.reset();
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    sqlite3_close_v2(db_);
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
    Connection c = Connect(kInMemory);
    if (c.fault != Fault::None) throw std::runtime_error("cannot create an in-memory preference store: " + c.reason);
    return std::unique_ptr<PreferenceStore>(new PreferenceStore(c.db, c.select, c.upsert, {}, false, false));
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const fs::path& file) {
    const auto adopt = [&file](const Connection& c, bool readOnly = false) {
        return std::unique_ptr<PreferenceStore>(
            new PreferenceStore(c.db, c.select, c.upsert, file, readOnly, c.writeAheadLog));
    };
    const std::string memoryOnly = "; keeping progress in memory only this run";

    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    const fs::file_status status = fs::status(file, ignored);
    const bool exists = fs::exists(status);
    Connection c = exists && !fs::is_regular_file(status)
                       ? Connection{nullptr, nullptr, nullptr, Fault::Damaged, "not a regular file", false}
                       : Connect(file.string());
    if (c.fault == Fault::None) return adopt(c);
    if (c.fault == Fault::Unavailable && exists) {
        // The file is fine but cannot be written now (read-only folder, full disk, a lock held
        // for long): show the saved progress rather than none.
        Connection readOnly = ConnectReadOnly(file);
        if (readOnly.fault == Fault::None) {
            LogError("Preference store " + Quoted(file) + " cannot be written now (" + c.reason +
                     "); showing the saved progress and keeping this run's changes in memory until it can");
            auto store = adopt(readOnly, true);
            store->failureReported_ = true;  // that line said it
            return store;
        }
    }
    if (c.fault == Fault::Unavailable) {
        LogError("Preference store " + Quoted(file) + " could not be opened (" + c.reason + ")" + memoryOnly);
        return OpenInMemory();
    }

    const std::string unreadable = "Preference store " + Quoted(file) + " could not be read (" + c.reason + ")";
    std::string moveError;
    const fs::path aside = SetAside(file, moveError);
    if (aside.empty()) {
        LogError(unreadable + " nor moved aside (" + moveError + ")" + memoryOnly);
        return OpenInMemory();
    }
    Connection fresh = Connect(file.string());
    if (fresh.fault != Fault::None) {
        LogError(unreadable + "; moved it to " + Quoted(aside) + ", but a fresh store could not be created (" +
                 fresh.reason + ")" + memoryOnly);
        return OpenInMemory();
    }
    LogError(unreadable + "; moved it to " + Quoted(aside) + " and started a fresh store");
    return adopt(fresh);
}

namespace {

// An empty view may carry a null pointer, which SQLite would bind as NULL instead of "".
void BindKey(sqlite3_stmt* stmt, std::string_view key) {
    sqlite3_bind_text(stmt, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

}  // namespace

bool PreferenceStore::Find(std::string_view key, int32_t& value) const {
    BindKey(select_, key);
    const int rc = sqlite3_step(select_);
    if (rc == SQLITE_ROW) value = sqlite3_column_int(select_, 0);
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) ReportFailure("read", key);
    return rc == SQLITE_ROW;
}

int32_t PreferenceStore::GetInt(std::string_view key) const {
    // Reads are const to the game; switching to a writable connection changes no value.
    const_cast<PreferenceStore*>(this)->AdoptWritableFile();
    if (const auto pending = pending_->Find(key)) return *pending;
    int32_t value = 0;
    return Find(key, value) ? value : 0;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    const_cast<PreferenceStore*>(this)->AdoptWritableFile();
    if (pending_->Find(key)) return true;
    int32_t value = 0;
    return Find(key, value);
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) {
    AdoptWritableFile();
    if (!readOnly_ && pending_->Empty()) {
        BindKey(upsert_, key);
        sqlite3_bind_int(upsert_, 2, value);
        // Autocommit: the step returns once the transaction is committed.
        const int rc = sqlite3_step(upsert_);
        sqlite3_reset(upsert_);
        sqlite3_clear_bindings(upsert_);
        if (rc == SQLITE_DONE) return;
        pending_->Add(key, value);
        ReportFailure("write", key);
        if (IsPersistent()) pending_->WriteInBackground();
        return;
    }
    pending_->Add(key, value);
    // The next write retries everything kept so far; the background writer keeps trying too.
    if (!readOnly_ && pending_->TryWriteNow(db_, upsert_)) return;
    if (IsPersistent()) pending_->WriteInBackground();
}

void PreferenceStore::Sync() {
    AdoptWritableFile();
    if (!pending_->Empty() && !readOnly_) pending_->TryWriteNow(db_, upsert_);
    // A checkpoint syncs the log and copies it into the file, so everything committed so far
    // survives a power cut, not only a crash of the process.
    if (checkpointer_) checkpointer_->CheckpointNow();
}

void PreferenceStore::AdoptWritableFile() {
    if (!readOnly_ || !pending_->TakeFileWritable()) return;
    Connection c = Connect(file_.string());
    if (c.fault != Fault::None) return;  // the background writer keeps the values meanwhile
    checkpointer_.reset();
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    sqlite3_close_v2(db_);
    db_ = c.db;
    select_ = c.select;
    upsert_ = c.upsert;
    readOnly_ = false;
    if (c.writeAheadLog) checkpointer_ = std::make_unique<Checkpointer>(db_, file_);
    Log("Preference store " + Quoted(file_) + " can be written again; this run's changes are saved");
}

void PreferenceStore::ReportFailure(std::string_view action, std::string_view key) const {
    if (failureReported_) return;
    failureReported_ = true;
    const std::string where = file_.empty() ? std::string("in memory") : Quoted(file_);
    LogError("Preference store " + where + " failed to " + std::string(action) + " key \"" + std::string(key) +
             "\" (" + sqlite3_errmsg(db_) + "); later failures are not reported");
}

}  // namespace platform
