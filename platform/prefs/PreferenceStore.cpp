#include "platform/prefs/PreferenceStore.h"

#include "platform/log/Log.h"
#include "platform/prefs/Checkpointer.h"
#include "platform/prefs/KeyRecovery.h"
#include "platform/prefs/PendingWrites.h"
#include "platform/prefs/SetAside.h"

#include <sqlite3.h>

#include <cmath>
#include <fstream>
#include <limits>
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
    "PRAGMA application_id = 1129467974;"
    "PRAGMA user_version = 1;";
static_assert(kApplicationId == 1129467974);
static_assert(PreferenceStore::kSchemaVersion == 1);

constexpr const char* kSelect = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

constexpr const char* kInMemory = ":memory:";

// Long enough for another launch's single write; a held lock is waited out in the background.
constexpr int kMainThreadLockWaitMilliseconds = 100;

// The line naming what quitting could not save lists this many values, then a count.
constexpr size_t kUnsavedValuesNamed = 20;

enum class Fault {
    None,
    Damaged,      // the file is there but is not a usable store of ours: set it aside
    Unavailable,  // nothing wrong with the file itself (missing folder, locked, disk error): leave it
    Newer,        // a store of a newer game: read it, never write or replace it
};

struct Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    Fault fault = Fault::None;
    std::string reason;
    bool writeAheadLog = false;
    int schemaVersion = 0;

    void Fail(Fault kind, std::string why) {
        sqlite3_finalize(select);
        sqlite3_finalize(upsert);
        // Closing would copy the log into a file that may be set aside next, changing the copy
        // kept for the player and losing the log's own pages.
        if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close_v2(db);
        *this = Connection{nullptr, nullptr, nullptr, kind, std::move(why), false, schemaVersion};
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

/// SQLite's check reports one problem a line; the store's log line stays one line.
std::string OnOneLine(std::string text) {
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) text.replace(at, 1, "; ");
    return text;
}

/// Reads the layout version of a store of ours; a newer one fails the connection as such.
bool CheckVersion(Connection& c) {
    std::string version;
    if (!QueryText(c, "PRAGMA user_version", version)) return false;
    c.schemaVersion = std::stoi(version);
    if (c.schemaVersion <= PreferenceStore::kSchemaVersion) return true;
    c.Fail(Fault::Newer, "layout version " + version + "; this game knows up to " +
                             std::to_string(PreferenceStore::kSchemaVersion));
    return false;
}

/// Checks the file before anything is written to it, so a damaged file is set aside untouched.
bool CheckOrCreateSchema(Connection& c) {
    std::string check;
    if (!QueryText(c, "PRAGMA quick_check(1)", check)) return false;
    if (check != "ok") {
        c.Fail(Fault::Damaged, "integrity check: " + OnOneLine(check));
        return false;
    }
    std::string applicationId;
    std::string objectCount;
    // A store of ours needs no write lock to open, so another process writing does not stop it.
    if (QueryText(c, "PRAGMA application_id", applicationId) &&
        applicationId == std::to_string(kApplicationId)) {
        return CheckVersion(c);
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
    } else if (!CheckVersion(c)) {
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

std::uintmax_t SizeOf(const fs::path& path) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

fs::path LogOf(const fs::path& file) { return file.string() + "-wal"; }

/// Why SQLite would drop the log beside `file` unread, or empty when it would not: it takes a
/// file without one whole page for a new store, and the progress in the log would be gone.
std::string LogAtRisk(const fs::path& file) {
    const std::uintmax_t log = SizeOf(LogOf(file));
    if (log == 0) return {};
    const std::string beside = ", beside a log of " + std::to_string(log) + " bytes";
    const std::uintmax_t size = SizeOf(file);
    if (size == 0) return "an empty file" + beside;
    char header[100] = {};
    std::ifstream(file, std::ios::binary).read(header, sizeof header);
    if (size < sizeof header || std::string_view(header, 16) != std::string_view("SQLite format 3\0", 16)) {
        return "not a database" + beside;
    }
    const unsigned stored = static_cast<unsigned char>(header[16]) << 8 | static_cast<unsigned char>(header[17]);
    const std::uintmax_t pageSize = stored == 1 ? 65536 : stored;
    if (size < pageSize) return "shorter than one page" + beside;
    return {};
}

// A path as an SQLite file name URI: only the characters that would end or escape the path.
std::string UriOf(const fs::path& file) {
    std::string uri = "file:";
    for (const char ch : file.string()) {
        if (ch == '%' || ch == '?' || ch == '#') {
            static constexpr char kHex[] = "0123456789abcdef";
            uri += '%';
            uri += kHex[static_cast<unsigned char>(ch) >> 4];
            uri += kHex[ch & 0xf];
        } else {
            uri += ch;
        }
    }
    return uri;
}

/// The saved values of a file that cannot be written now, read-only. Where the log's index file
/// cannot be created (a read-only folder), a log is read without one, by a connection that takes
/// no locks and keeps the index in its own memory; without a log the file alone is read as it
/// stands. A newer game's store is read as far as its table allows.
Connection ConnectReadOnly(const fs::path& file) {
    std::string uris[] = {UriOf(file) + "?mode=ro", UriOf(file) + "?mode=ro&vfs=unix-none",
                          UriOf(file) + "?immutable=1"};
    const bool hasLog = SizeOf(LogOf(file)) > 0;
    Connection c;
    for (const std::string& uri : uris) {
        const bool withoutLocks = uri.ends_with("unix-none");
        // Reading the file alone would show older values than the log holds.
        if (uri.ends_with("immutable=1") && hasLog) break;
        if (withoutLocks && !hasLog) continue;
        c = Connection{};
        const int rc = sqlite3_open_v2(uri.c_str(), &c.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc != SQLITE_OK) {
            c.Fail(FaultOf(rc), c.db ? sqlite3_errmsg(c.db) : sqlite3_errstr(rc));
            continue;
        }
        sqlite3_busy_timeout(c.db, kMainThreadLockWaitMilliseconds);
        // Exclusive locking keeps the log's index in memory instead of the file that cannot be made.
        std::string mode, check, applicationId;
        if (withoutLocks && !QueryText(c, "PRAGMA locking_mode = EXCLUSIVE", mode)) continue;
        if (!QueryText(c, "PRAGMA quick_check(1)", check) ||
            !QueryText(c, "PRAGMA application_id", applicationId)) {
            continue;
        }
        if (check != "ok" || applicationId != std::to_string(kApplicationId)) {
            c.Fail(Fault::Damaged, check != "ok" ? "integrity check: " + OnOneLine(check) : "not a store of ours");
            return c;
        }
        std::string version;
        if (!QueryText(c, "PRAGMA user_version", version)) continue;
        c.schemaVersion = std::stoi(version);
        if (c.schemaVersion > PreferenceStore::kSchemaVersion) {
            // A newer layout may have moved the values: then none can be read, and none is lost.
            if (sqlite3_prepare_v3(c.db, kSelect, -1, SQLITE_PREPARE_PERSISTENT, &c.select, nullptr) != SQLITE_OK) {
                c.select = nullptr;
            }
            return c;
        }
        if (Prepare(c, kSelect, c.select)) return c;
    }
    return c;
}

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

}  // namespace

PreferenceStore::PreferenceStore(sqlite3* db, sqlite3_stmt* select, sqlite3_stmt* upsert, fs::path file, Access access,
                                 bool writeAheadLog)
    : db_(db), select_(select), upsert_(upsert), file_(file), access_(access),
      checkpointer_(writeAheadLog && !file_.empty() && access == Access::Writable
                        ? std::make_unique<Checkpointer>(db, file_)
                        : nullptr),
      pending_(std::make_unique<PendingWrites>(std::move(file))) {}

PreferenceStore::~PreferenceStore() {
    SaveBeforeClosing();
    pending_.reset();  // stops the background writer before the connection goes
    checkpointer_.reset();
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    sqlite3_close_v2(db_);
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
    Connection c = Connect(kInMemory);
    if (c.fault != Fault::None) throw std::runtime_error("cannot create an in-memory preference store: " + c.reason);
    return std::unique_ptr<PreferenceStore>(new PreferenceStore(c.db, c.select, c.upsert, {}, Access::Writable, false));
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const fs::path& file) {
    const auto adopt = [&file](const Connection& c, Access access) {
        return std::unique_ptr<PreferenceStore>(new PreferenceStore(c.db, c.select, c.upsert, file, access, c.writeAheadLog));
    };
    const std::string memoryOnly = "; keeping progress in memory only this run";

    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    const fs::file_status status = fs::status(file, ignored);
    const bool exists = fs::exists(status);
    Connection c;
    if (exists && !fs::is_regular_file(status)) {
        c.fault = Fault::Damaged;
        c.reason = "not a regular file";
    } else if (std::string risk = exists ? LogAtRisk(file) : std::string(); !risk.empty()) {
        c.fault = Fault::Damaged;
        c.reason = std::move(risk);
    } else {
        c = Connect(file.string());
    }
    if (c.fault == Fault::None) return adopt(c, Access::Writable);
    if ((c.fault == Fault::Unavailable || c.fault == Fault::Newer) && exists) {
        // The file is fine but cannot be written now (read-only folder, full disk, a lock held
        // for long), or must not be by this game: show the saved progress rather than none.
        Connection readOnly = ConnectReadOnly(file);
        if (readOnly.fault == Fault::None) {
            const bool newer = readOnly.schemaVersion > kSchemaVersion;
            if (newer) {
                LogError("Preference store " + Quoted(file) + " was made by a newer version of the game (layout version " +
                         std::to_string(readOnly.schemaVersion) + "); showing what it holds, leaving it as it is" +
                         memoryOnly);
            } else {
                LogError("Preference store " + Quoted(file) + " cannot be written now (" + c.reason +
                         "); showing the saved progress and keeping this run's changes in memory until it can");
            }
            auto store = adopt(readOnly, newer ? Access::Never : Access::NotNow);
            store->failureReported_ = true;  // that line said it
            store->savingFailed_ = !newer;
            return store;
        }
    }
    if (c.fault != Fault::Damaged) {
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
    // An empty file holds nothing, and SQLite would drop the log beside the copy.
    const int recovered = SizeOf(aside) > 0 ? RecoverReadableKeys(aside, UriOf(aside) + "?mode=ro", kApplicationId, fresh.db, fresh.upsert) : 0;
    if (recovered > 0) {
        LogError(unreadable + "; moved it to " + Quoted(aside) + " and recovered " + std::to_string(recovered) +
                 " keys from it into a fresh store");
    } else {
        LogError(unreadable + "; moved it to " + Quoted(aside) + " and started a fresh store");
    }
    return adopt(fresh, Access::Writable);
}

namespace {

// An empty view may carry a null pointer, which SQLite would bind as NULL instead of "".
void BindKey(sqlite3_stmt* stmt, std::string_view key) {
    sqlite3_bind_text(stmt, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

}  // namespace

int32_t PreferenceStore::ReadValue(std::string_view key) const {
    constexpr auto kLow = std::numeric_limits<int32_t>::min();
    constexpr auto kHigh = std::numeric_limits<int32_t>::max();
    int32_t value = 0;
    if (sqlite3_column_type(select_, 0) == SQLITE_INTEGER) {
        const sqlite3_int64 stored = sqlite3_column_int64(select_, 0);
        if (stored >= kLow && stored <= kHigh) return static_cast<int32_t>(stored);
        value = stored < 0 ? kLow : kHigh;
    } else {
        // Another program's number: a fraction, a number too large for any integer, or text.
        const double stored = sqlite3_column_double(select_, 0);
        if (std::isnan(stored)) {
            value = 0;
        } else if (stored <= kLow) {
            value = kLow;
        } else if (stored >= kHigh) {
            value = kHigh;
        } else {
            value = static_cast<int32_t>(stored);
        }
        if (value == stored && sqlite3_column_type(select_, 0) == SQLITE_FLOAT) return value;
    }
    const auto it = clamped_.find(key);
    if (it != clamped_.end() && it->second == value) return value;
    const auto* text = sqlite3_column_text(select_, 0);
    LogError("Preference store " + Quoted(file_) + ": key \"" + std::string(key) + "\" holds " +
             (text ? reinterpret_cast<const char*>(text) : "nothing") + ", not a 32-bit whole number; the game reads " +
             std::to_string(value) + " and the stored value stays until the game writes another");
    clamped_.insert_or_assign(std::string(key), value);
    return value;
}

bool PreferenceStore::Find(std::string_view key, int32_t& value) const {
    if (!select_) return false;
    BindKey(select_, key);
    const int rc = sqlite3_step(select_);
    if (rc == SQLITE_ROW) value = ReadValue(key);
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) ReportFailure("read", key);
    return rc == SQLITE_ROW;
}

int32_t PreferenceStore::GetInt(std::string_view key) const {
    // Reads are const to the game; switching to a writable connection changes no value.
    const_cast<PreferenceStore*>(this)->CatchUp();
    if (const auto pending = pending_->Find(key)) return *pending;
    int32_t value = 0;
    return Find(key, value) ? value : 0;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    const_cast<PreferenceStore*>(this)->CatchUp();
    if (pending_->Find(key)) return true;
    int32_t value = 0;
    return Find(key, value);
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) {
    CatchUp();
    if (!clamped_.empty()) {
        if (const auto it = clamped_.find(key); it != clamped_.end()) {
            // The value the game was given for a number out of range, written back: keep the number.
            if (it->second == value) return;
            clamped_.erase(it);
        }
    }
    if (access_ == Access::Writable && pending_->Empty()) {
        BindKey(upsert_, key);
        sqlite3_bind_int(upsert_, 2, value);
        // Autocommit: the step returns once the transaction is committed.
        const int rc = sqlite3_step(upsert_);
        sqlite3_reset(upsert_);
        sqlite3_clear_bindings(upsert_);
        if (rc == SQLITE_DONE) return;
        pending_->Add(key, value);
        ReportFailure("write", key);
        savingFailed_ = true;
        if (IsPersistent()) pending_->WriteInBackground();
        return;
    }
    pending_->Add(key, value);
    if (access_ == Access::Never) return;
    // The next write retries everything kept so far; the background writer keeps trying too.
    if (access_ == Access::Writable && pending_->TryWriteNow(db_, upsert_)) {
        CatchUp();
        return;
    }
    if (IsPersistent()) pending_->WriteInBackground();
}

void PreferenceStore::Sync() {
    CatchUp();
    if (access_ != Access::Writable) return;
    if (!pending_->Empty()) pending_->TryWriteNow(db_, upsert_);
    // A checkpoint syncs the log and copies it into the file, so everything committed so far
    // survives a power cut, not only a crash of the process.
    if (checkpointer_) checkpointer_->CheckpointNow();
    CatchUp();
}

void PreferenceStore::CatchUp() {
    if (!savingFailed_) return;
    if (access_ == Access::NotNow && pending_->TakeFileWritable()) {
        Connection c = Connect(file_.string());
        if (c.fault != Fault::None) return;  // the background writer keeps the values meanwhile
        checkpointer_.reset();
        sqlite3_finalize(select_);
        sqlite3_finalize(upsert_);
        sqlite3_close_v2(db_);
        db_ = c.db;
        select_ = c.select;
        upsert_ = c.upsert;
        access_ = Access::Writable;
        if (c.writeAheadLog) checkpointer_ = std::make_unique<Checkpointer>(db_, file_);
    }
    if (access_ != Access::Writable || !pending_->Empty()) return;
    savingFailed_ = false;
    failureReported_ = false;  // a new failure is worth a line again
    Log("Preference store " + Quoted(file_) + " saved again: every change of this run is on disk");
}

void PreferenceStore::SaveBeforeClosing() {
    if (!IsPersistent() || pending_->Empty()) return;
    std::string why = "made by a newer version of the game";
    if (access_ != Access::Never && pending_->WriteBeforeClosing(kLockWaitAtQuitMilliseconds, why)) return;
    const auto values = pending_->Values();
    std::string named;
    for (size_t i = 0; i < values.size() && i < kUnsavedValuesNamed; ++i) {
        named += (i ? ", " : "") + values[i].first + " = " + std::to_string(values[i].second);
    }
    if (values.size() > kUnsavedValuesNamed) named += " and " + std::to_string(values.size() - kUnsavedValuesNamed) + " more";
    LogError("Preference store " + Quoted(file_) + " could not be written before quitting (" + why +
             "); this run's changes were not saved: " + named);
}

void PreferenceStore::ReportFailure(std::string_view action, std::string_view key) const {
    if (failureReported_) return;
    failureReported_ = true;
    const std::string where = file_.empty() ? std::string("in memory") : Quoted(file_);
    LogError("Preference store " + where + " failed to " + std::string(action) + " key \"" + std::string(key) +
             "\" (" + sqlite3_errmsg(db_) + "); later failures are not reported");
}

}  // namespace platform
