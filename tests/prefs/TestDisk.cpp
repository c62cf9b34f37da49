/*
 * Puts a layer between SQLite and its default VFS, so that a test can refuse writes and see which
 * bytes a successful sync left behind. Once the constructor has made the layer the default, Open
 * wraps each real file in a TestDisk::File, whose method table passes calls on to the real one,
 * with Write and Sync stepping in. Sync hands the file to Remember, which stores its content by
 * path in a map shared between threads under one mutex. Restore writes such a map back to a
 * folder.
 */
#include "tests/prefs/TestDisk.h"

#include <fstream>
#include <iterator>
#include <new>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

// SQLite allocates szOsFile raw bytes per open file: this struct, then the real VFS's own file
// right behind it. base has to stay first, because SQLite looks for its method table there and the
// casts rely on the shared address.
struct TestDisk::File {
    sqlite3_file base;
    sqlite3_file* real;
    TestDisk* disk;
    std::string path;
};

namespace {

using File = sqlite3_file;

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<TestDisk::File*>(file)->real; }

// Every call but open and sync goes straight to the real file.
int Close(File* f) {
    auto* own = reinterpret_cast<TestDisk::File*>(f);
    const int rc = own->real->pMethods->xClose(own->real);
    // SQLite frees this memory as plain bytes, so the string that Open built in it has to be
    // destroyed by hand.
    own->path.~basic_string();
    return rc;
}
int Read(File* f, void* out, int n, sqlite3_int64 at) { return Real(f)->pMethods->xRead(Real(f), out, n, at); }
int Truncate(File* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int FileSize(File* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(File* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(File* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(File* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(File* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(File* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(File* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(File* f, int page, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(File* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(File* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(File* f, int remove) { return Real(f)->pMethods->xShmUnmap(Real(f), remove); }

sqlite3_io_methods MethodsWith(int (*sync)(sqlite3_file*, int), int (*write)(sqlite3_file*, const void*, int, sqlite3_int64)) {
    sqlite3_io_methods m{};
    m.iVersion = 2;  // no memory-mapped reads: every read goes through Read above
    m.xClose = Close;
    m.xRead = Read;
    m.xWrite = write;
    m.xTruncate = Truncate;
    m.xSync = sync;
    m.xFileSize = FileSize;
    m.xLock = Lock;
    m.xUnlock = Unlock;
    m.xCheckReservedLock = CheckReservedLock;
    m.xFileControl = FileControl;
    m.xSectorSize = SectorSize;
    m.xDeviceCharacteristics = DeviceCharacteristics;
    m.xShmMap = ShmMap;
    m.xShmLock = ShmLock;
    m.xShmBarrier = ShmBarrier;
    m.xShmUnmap = ShmUnmap;
    return m;
}

}  // namespace

// The real VFS is looked up before registering; afterwards the default would be this disk, and
// forwarded calls would loop.
TestDisk::TestDisk(const fs::path& folder) : real_(sqlite3_vfs_find(nullptr)) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        // Keys are path strings, so `folder` has to be spelled the way SQLite names the files, or
        // a later sync adds a second entry.
        images_[entry.path().string()].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    vfs_ = *real_;
    vfs_.zName = "test-disk";
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    // The copied pAppData is replaced here, which is why forwarded calls pass real_ and not vfs_.
    vfs_.pAppData = this;
    vfs_.xOpen = Open;
    vfs_.xDelete = Delete;
    if (sqlite3_vfs_register(&vfs_, 1) != SQLITE_OK) throw std::runtime_error("cannot register the test disk");
}

// SQLite and open files keep pointers into this object, so connections must be closed before it
// goes.
TestDisk::~TestDisk() { sqlite3_vfs_unregister(&vfs_); }

int TestDisk::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    static const sqlite3_io_methods methods = MethodsWith(Sync, Write);
    auto* disk = static_cast<TestDisk*>(vfs->pAppData);
    std::error_code ec;
    // A file that already exists still opens on a full disk. The null method table tells SQLite
    // there is nothing to close.
    if (disk->full_ && (flags & SQLITE_OPEN_CREATE) && name && !fs::exists(name, ec)) {
        file->pMethods = nullptr;
        return SQLITE_CANTOPEN;  // no room for a new file
    }
    auto* f = reinterpret_cast<TestDisk::File*>(file);
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    f->disk = disk;
    new (&f->path) std::string(name ? name : "");
    const int rc = disk->real_->xOpen(disk->real_, name, f->real, flags, outFlags);
    // SQLite calls xClose only on files that opened; the path string of a failed one is freed here.
    f->base.pMethods = rc == SQLITE_OK ? &methods : nullptr;
    if (rc != SQLITE_OK) f->path.~basic_string();
    return rc;
}

int TestDisk::Delete(sqlite3_vfs* vfs, const char* name, int syncFolder) {
    auto* disk = static_cast<TestDisk*>(vfs->pAppData);
    const int rc = disk->real_->xDelete(disk->real_, name, syncFolder);
    std::lock_guard lock(disk->mutex_);
    disk->images_.erase(name);
    return rc;
}

int TestDisk::Write(sqlite3_file* file, const void* in, int n, sqlite3_int64 at) {
    auto* f = reinterpret_cast<File*>(file);
    if (f->disk->full_) return SQLITE_FULL;
    return f->real->pMethods->xWrite(f->real, in, n, at);
}

int TestDisk::Sync(sqlite3_file* file, int flags) {
    auto* f = reinterpret_cast<File*>(file);
    const int rc = f->real->pMethods->xSync(f->real, flags);
    if (rc == SQLITE_OK) f->disk->Remember(*f);
    return rc;
}

// Reads the file back through the real methods and takes the mutex just for the bookkeeping. If
// the size or the read fails, the earlier image stays and the sync is not counted; an empty file
// needs no read.
void TestDisk::Remember(File& file) {
    sqlite3_int64 size = 0;
    if (file.real->pMethods->xFileSize(file.real, &size) != SQLITE_OK) return;
    std::string content(static_cast<size_t>(size), '\0');
    if (size > 0 && file.real->pMethods->xRead(file.real, content.data(), static_cast<int>(size), 0) != SQLITE_OK) return;
    std::lock_guard lock(mutex_);
    images_[file.path] = std::move(content);
    ++syncs_;
    if (std::this_thread::get_id() == setUpThread_) {
        ++syncsOnSetUpThread_[file.path];
    } else {
        ++syncsOnOtherThreads_;
    }
}

int TestDisk::SyncsOnSetUpThread(const fs::path& file) {
    std::lock_guard lock(mutex_);
    const auto it = syncsOnSetUpThread_.find(file.string());
    return it == syncsOnSetUpThread_.end() ? 0 : it->second;
}

std::map<std::string, std::string> TestDisk::SyncedImages() {
    std::lock_guard lock(mutex_);
    return images_;
}

void TestDisk::Restore(const fs::path& folder, const std::map<std::string, std::string>& images) {
    std::vector<fs::path> present;
    // Listed first and removed afterwards, since it is unspecified whether a directory walk still
    // sees entries removed during it.
    for (const auto& entry : fs::directory_iterator(folder)) present.push_back(entry.path());
    for (const fs::path& path : present) {
        if (!images.count(path.string())) fs::remove(path);
    }
    for (const auto& [path, content] : images) {
        // Images from other folders are skipped. `folder` must have no trailing slash: "/a/" does
        // not equal the parent path "/a".
        if (fs::path(path).parent_path() == folder) std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    }
}
