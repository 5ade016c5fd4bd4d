/*
 * Puts a thin layer between SQLite and its default file system. Each file opened through it holds
 * the real file behind a small header, and the file methods forward to that one. Writes,
 * truncations and syncs first ask a shared counter whether their turn to break has come; reads,
 * locks and size queries go straight through. A test calls install before opening a database, then
 * arm, and reads fired afterwards. The counter is one global without a lock, shared by all
 * connections.
 */
#include "FaultyDisk.h"

#include <signal.h>
#include <sqlite3.h>

namespace faulty_disk {

namespace {

struct Plan {
    bool armed = false;
    int target = 0;
    int seen = 0;
    Fault fault = Fault::Fail;
    bool fired = false;
} plan;

sqlite3_vfs* real = nullptr;
sqlite3_vfs faulty;
sqlite3_io_methods methods;

// Starts with the sqlite3_file SQLite knows, so a pointer to one converts to the other.
struct File {
    sqlite3_file base;
    sqlite3_file* inner;
};

sqlite3_file* inner(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->inner;
}

// Every change of a file passes here first.
int change() {
    // With arm(3, Fault::Fail), two changes pass and the third returns an error without reaching
    // the real file. Disarming here makes the fault happen once, so the changes SQLite makes while
    // recovering go through.
    if (!plan.armed || ++plan.seen != plan.target) return SQLITE_OK;
    plan.fired = true;
    plan.armed = false;
    if (plan.fault == Fault::Kill) raise(SIGKILL);
    return SQLITE_IOERR_WRITE;
}

int closeFile(sqlite3_file* f) {
    return inner(f)->pMethods->xClose(inner(f));
}
int readFile(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return inner(f)->pMethods->xRead(inner(f), buffer, amount, offset);
}
int writeFile(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    if (const int rc = change()) return rc;
    return inner(f)->pMethods->xWrite(inner(f), buffer, amount, offset);
}
int truncateFile(sqlite3_file* f, sqlite3_int64 size) {
    if (change()) return SQLITE_IOERR_TRUNCATE;
    return inner(f)->pMethods->xTruncate(inner(f), size);
}
int syncFile(sqlite3_file* f, int flags) {
    if (change()) return SQLITE_IOERR_FSYNC;
    return inner(f)->pMethods->xSync(inner(f), flags);
}
int fileSize(sqlite3_file* f, sqlite3_int64* size) {
    return inner(f)->pMethods->xFileSize(inner(f), size);
}
int lock(sqlite3_file* f, int level) {
    return inner(f)->pMethods->xLock(inner(f), level);
}
int unlock(sqlite3_file* f, int level) {
    return inner(f)->pMethods->xUnlock(inner(f), level);
}
int checkReservedLock(sqlite3_file* f, int* out) {
    return inner(f)->pMethods->xCheckReservedLock(inner(f), out);
}
int fileControl(sqlite3_file* f, int op, void* arg) {
    return inner(f)->pMethods->xFileControl(inner(f), op, arg);
}
int sectorSize(sqlite3_file* f) {
    return inner(f)->pMethods->xSectorSize(inner(f));
}
int deviceCharacteristics(sqlite3_file* f) {
    return inner(f)->pMethods->xDeviceCharacteristics(inner(f));
}
int shmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return inner(f)->pMethods->xShmMap(inner(f), region, size, extend, out);
}
int shmLock(sqlite3_file* f, int offset, int n, int flags) {
    return inner(f)->pMethods->xShmLock(inner(f), offset, n, flags);
}
void shmBarrier(sqlite3_file* f) {
    inner(f)->pMethods->xShmBarrier(inner(f));
}
int shmUnmap(sqlite3_file* f, int deleteFlag) {
    return inner(f)->pMethods->xShmUnmap(inner(f), deleteFlag);
}
int fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return inner(f)->pMethods->xFetch(inner(f), offset, amount, out);
}
int unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return inner(f)->pMethods->xUnfetch(inner(f), offset, page);
}

int openFile(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = reinterpret_cast<File*>(f);
    file->inner = reinterpret_cast<sqlite3_file*>(file + 1);
    // An xOpen that fails early may leave this unset, and the choice of methods below reads it.
    file->inner->pMethods = nullptr;
    const int rc = real->xOpen(real, name, file->inner, flags, outFlags);
    // SQLite closes a file whose methods are set, even after a failed open.
    file->base.pMethods = file->inner->pMethods ? &methods : nullptr;
    return rc;
}

}  // namespace

void install() {
    // After the first call the default is this layer itself; taking it as the real one would make
    // openFile call itself without end.
    if (real) return;
    real = sqlite3_vfs_find(nullptr);
    faulty = *real;
    faulty.zName = "faulty";
    // SQLite allocates this many bytes per open file: the header, then the real file's own
    // structure, which openFile places at file + 1.
    faulty.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    faulty.xOpen = openFile;
    faulty.pNext = nullptr;
    methods = {3,
               closeFile,
               readFile,
               writeFile,
               truncateFile,
               syncFile,
               fileSize,
               lock,
               unlock,
               checkReservedLock,
               fileControl,
               sectorSize,
               deviceCharacteristics,
               shmMap,
               shmLock,
               shmBarrier,
               shmUnmap,
               fetch,
               unfetch};
    sqlite3_vfs_register(&faulty, 1);
}

void arm(int operation, Fault fault) {
    // Replacing the whole plan also restarts the count and clears fired from an earlier round.
    plan = Plan{true, operation, 0, fault, false};
}

void disarm() {
    // Leaves fired as it was, so a test can disarm first and ask afterwards.
    plan.armed = false;
}

bool fired() {
    return plan.fired;
}

}  // namespace faulty_disk
