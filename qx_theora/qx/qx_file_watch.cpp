/*
 * Keeps the lists of watched files, folders and drives, and runs one thread for each folder in
 * use. File and folder watches share a folder's thread through its counter: the first user starts
 * it and the last one hands it back to be stopped. File and folder watches change under _lock, but
 * a thread is joined only after the lock is left, because the thread takes the same lock to
 * report. Drive watches need no thread; they are served by onDiskChange.
 */
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <system_error>

#include "qx_theora/qx/internal/qx_file_log.h"
#include "qx_theora/qx/internal/qx_file_watch_data.h"
#include "qx_theora/qx/qx_drive.h"
#include "qx_theora/qx/qx_file_manager_posix.h"
#include "qx_theora/qx/qx_report.h"

namespace qx {

namespace {

// The watch in list equal to path, or null.
Path* findWatch(StdVector<Path>& list, const Path& path)
{
    for (Path& watch : list) {
        if (watch.size() == path.size() && qx_strcmp(watch.getStr(), path.getStr()) == 0)
            return &watch;
    }
    return nullptr;
}

// Logs "<operation>(<path>,<state>) failed - <reason>" at level 2.
void logRefused(const char* operation, const Path& path, const char* state, const char* reason)
{
    String<1024> text(operation);
    text.append("(");
    text.append(path);
    text.append(state);
    text.append(reason);
    logJoined(logInformation, "qx::FileManagerImpPosix::setWatch", text.getStr(), nullptr);
}

} // namespace

// Must be called without holding the manager's _lock: the thread may be waiting for it in
// reportBatch, and the join would then never end. Null is accepted, so callers can pass their
// stopped pointer whether or not a thread was handed over.
void stopWatchThread(FileWatchData* data)
{
    if (data == nullptr)
        return;
    const uint64_t one = 1;
    // An eventfd takes eight-byte writes; the nonzero count makes it readable, which wakes the
    // thread's poll.
    if (::write(data->cancel, &one, sizeof one) != sizeof one)
        QX_REPORT("qx::stopWatchThread", "false", "Can't cancel watch thread");
    // The join comes before the close and the delete because the thread uses both the descriptor
    // and the record until it returns.
    if (data->thread.joinable())
        data->thread.join();
    ::close(data->cancel);
    delete data;
}

FileManagerImpPosix::~FileManagerImpPosix()
{
    // The threads leave the list under the lock and are stopped after it.
    StdVector<FileWatchData*> stopping;
    {
        // With the lists emptied under the lock, a batch that a thread is still about to report
        // finds no watch and calls no listener.
        LockGuard guard(&_lock);
        for (FileWatchData* data : _watchThreads)
            stopping.pushBack(data);
        _watchThreads.resize(0);
        _fileWatches.resize(0);
        _dirWatches.resize(0);
        _diskWatches.resize(0);
    }
    for (FileWatchData* data : stopping)
        stopWatchThread(data);
}

int32_t FileManagerImpPosix::watchThreadCount()
{
    LockGuard guard(&_lock);
    return _watchThreads.size();
}

// The caller holds _lock. Watching two files of one folder starts one thread: the second call
// finds the folder and only raises the counter.
bool FileManagerImpPosix::addWatchFileDir(const Path& folder)
{
    for (FileWatchData* data : _watchThreads) {
        if (qx_strcmp(data->folder.getStr(), folder.getStr()) == 0) {
            ++data->counter;
            return true;
        }
    }
    FileWatchData* data = new FileWatchData;
    if (data == nullptr)
        return false;
    data->folder = folder;
    data->manager = this;
    // Starts at zero, so it isn't readable until stopWatchThread writes to it.
    data->cancel = ::eventfd(0, EFD_CLOEXEC);
    if (data->cancel < 0) {
        logJoined(logInformation, "qx::FileManagerImpPosix::addWatchFileDir", "addWatchFileDir: CreateEvent(hCancel) failed",
                  nullptr);
        delete data;
        return false;
    }
    try {
        data->thread = std::thread(&threadReadDirectoryChanges, data);
    } catch (const std::system_error&) {
        ::close(data->cancel);
        delete data;
        logJoined(logInformation, "qx::FileManagerImpPosix::addWatchFileDir", "addWatchFileDir: CreateThread failed",
                  nullptr);
        return false;
    }
    // Changes made once the watch is set must be reported: wait until the
    // thread watches (it takes no lock before that).
    data->started.acquire();
    // A thread that couldn't open its folder also releases started, so the wait ends; its record
    // is still listed and is freed like the others when its last user leaves.
    _watchThreads.pushBack(data);
    return true;
}

// The caller holds _lock and later passes stopped to stopWatchThread. While other users remain,
// stopped is left as it was, so it must start as null.
bool FileManagerImpPosix::delWatchFileDir(const Path& folder, FileWatchData*& stopped)
{
    for (FileWatchData*& data : _watchThreads) {
        if (qx_strcmp(data->folder.getStr(), folder.getStr()) != 0)
            continue;
        // With two users the counter goes from 2 to 1 and the thread runs on; the next call brings
        // it to 0 and hands the record over.
        if (--data->counter < 0)
            QX_REPORT("qx::FileManagerImpPosix::delWatchFileDir", "(*it)->counter >= 0", "FileWatchData::counter<0!");
        if (data->counter > 0)
            return true;
        // data refers to the list's own slot, so the pointer is copied out before erase changes
        // that slot.
        stopped = data;
        _watchThreads.erase(&data);
        return true;
    }
    String<1024> text("delWatchFileFir(");
    text.append(folder);
    text.append(") failed - dir isn't under watch");
    logJoined(logInformation, "qx::FileManagerImpPosix::delWatchFileDir", text.getStr(), nullptr);
    return false;
}

// The file's folder is what gets a thread; the file itself is only listed, and reportBatch picks
// its events out by name. Repeating a state that already holds is logged and answers false.
bool FileManagerImpPosix::setFileWatch(const Path& path, bool on)
{
    FileWatchData* stopped = nullptr;
    bool result = false;
    {
        LockGuard guard(&_lock);
        Path* watch = findWatch(_fileWatches, path);
        const Path folder = removeFilename(path.getStr());
        if (on && watch != nullptr) {
            logRefused("setFileWatch", path, ",true) failed", " - file already under watch");
        } else if (on) {
            // The path is listed only once its folder has a thread, so each listed file accounts
            // for one count on a folder.
            result = addWatchFileDir(folder);
            if (result)
                _fileWatches.pushBack(path);
        } else if (watch != nullptr) {
            _fileWatches.erase(watch);
            result = delWatchFileDir(folder, stopped);
        } else {
            logRefused("setFileWatch", path, ",false) failed", " - file isn't under watch");
        }
    }
    // Outside the guard's scope on purpose, since joining the thread needs _lock to be free.
    stopWatchThread(stopped);
    return result;
}

bool FileManagerImpPosix::setDirWatch(const Path& path, bool on)
{
    FileWatchData* stopped = nullptr;
    bool result = false;
    {
        LockGuard guard(&_lock);
        Path* watch = findWatch(_dirWatches, path);
        if (on && watch != nullptr) {
            logRefused("setDirWatch", path, ",true) failed", " - dir already under watch");
        } else if (on) {
            // The path is its own folder here, so a file watch whose folder has the same text
            // shares this thread.
            result = addWatchFileDir(path);
            if (result)
                _dirWatches.pushBack(path);
        } else if (watch != nullptr) {
            _dirWatches.erase(watch);
            result = delWatchFileDir(path, stopped);
        } else {
            logRefused("setDirWatch", path, ",false) failed", " - dir isn't under watch");
        }
    }
    stopWatchThread(stopped);
    return result;
}

bool FileManagerImpPosix::setDiskWatch(const Path& root, bool on)
{
    Path* same = nullptr;
    for (Path& watch : _diskWatches) {
        if (watch[0] == root[0]) {
            same = &watch;
            break;
        }
    }
    if (on && same == nullptr)
        _diskWatches.pushBack(root);
    else if (!on && same != nullptr)
        _diskWatches.erase(same);
    else
        logRefused("setDiskWatch", root, on ? ",true) failed" : ",false) failed",
                   on ? " - drive already under watch" : " - drive isn't under watch");
    // same still tells whether a watch existed before the change: switching on succeeds when there
    // was none, switching off when there was one.
    return on == (same == nullptr);
}

void FileManagerImpPosix::onDiskChange(char letter, bool arrived)
{
    // Drives are mounted or unmounted before the watchers are told, so a watcher already sees the
    // new state.
    for (ListEnumerator<Drive> drive(*this); drive.valid(); drive.next()) {
        String<32> root;
        if (drive.get()->getRootName(root)[0] != letter)
            continue;
        if (arrived)
            drive.get()->mountDrive();
        else
            drive.get()->unmountDrive();
    }
    for (Path& watch : _diskWatches) {
        if (watch[0] != letter)
            continue;
        // The flag handed over is the reverse of arrived: true means that the drive went away.
        for (ListEnumerator<IFileWatcher> watcher(fileWatchers()); watcher.valid(); watcher.next())
            watcher.get()->onDiskChanged(watch.getStr(), !arrived);
    }
}

} // namespace qx
