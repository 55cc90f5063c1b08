/*
 * Waits for changes in one folder through inotify and passes them to the manager's listeners. Each
 * thread blocks on two descriptors, the folder's changes and its cancel event, and hands every
 * batch it reads to reportBatch, which matches it against the watch lists under _lock. The thread
 * never frees its record: whoever stops it joins it first and then deletes the record.
 */
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "qx_theora/qx/internal/qx_file_log.h"
#include "qx_theora/qx/internal/qx_file_watch_data.h"
#include "qx_theora/qx/qx_file_manager_posix.h"

namespace qx {

namespace {

// The changes a folder's thread asks for: names, attributes, sizes and writes.
constexpr uint32_t watchedChanges = IN_CREATE | IN_DELETE | IN_MODIFY | IN_ATTRIB | IN_MOVED_FROM | IN_MOVED_TO;
// What a watched file reports: removal, change and both rename records, never creation.
constexpr uint32_t fileChanges = IN_DELETE | IN_MODIFY | IN_ATTRIB | IN_MOVED_FROM | IN_MOVED_TO;
// The change buffer's size.
constexpr size_t batchSize = 65536;

// Closes a descriptor when the thread ends.
struct Descriptor {
    // May be negative when opening failed; the destructor then has nothing to close.
    int handle;
    ~Descriptor()
    {
        if (handle >= 0)
            ::close(handle);
    }
};

} // namespace

// Runs on the folder's thread and keeps _lock during the callbacks, so other threads that change
// file or folder watches wait until the batch is done.
void FileManagerImpPosix::reportBatch(FileWatchData& data, const char* events, size_t size)
{
    LockGuard guard(&_lock);
    bool folderWatched = false;
    for (Path& dir : _dirWatches)
        folderWatched = folderWatched || qx_strcmp(dir.getStr(), data.folder.getStr()) == 0;
    // One call for the whole batch, however many records it holds; a watched file instead gets a
    // call for each matching record.
    if (folderWatched) {
        for (ListEnumerator<IFileWatcher> watcher(fileWatchers()); watcher.valid(); watcher.next())
            watcher.get()->onDirChanged(data.folder.getStr());
    }
    for (Path& file : _fileWatches) {
        if (qx_strcmp(removeFilename(file.getStr()).getStr(), data.folder.getStr()) != 0)
            continue;
        const Path name = getFilename(file.getStr());
        // Records vary in length: the header is 16 bytes and len counts the name with its padding,
        // so a record with len 16 puts the next one 32 bytes on.
        for (size_t at = 0; at + sizeof(inotify_event) <= size;) {
            inotify_event event;
            std::memcpy(&event, events + at, sizeof event);
            const char* eventName = events + at + sizeof event;
            at += sizeof event + event.len;
            // Events about the folder itself carry no name and have len 0, so they can't match a
            // file.
            if ((event.mask & fileChanges) != 0 && event.len > 0 && std::strcmp(eventName, name.getStr()) == 0) {
                for (ListEnumerator<IFileWatcher> watcher(fileWatchers()); watcher.valid(); watcher.next())
                    watcher.get()->onFileChanged(file.getStr());
            }
        }
    }
}

void FileManagerImpPosix::threadReadDirectoryChanges(FileWatchData* data)
{
    Descriptor changes{::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)};
    // IN_ONLYDIR makes the watch fail when the path isn't a folder.
    const bool watching =
        changes.handle >= 0 && ::inotify_add_watch(changes.handle, data->folder.getStr(), watchedChanges | IN_ONLYDIR) >= 0;
    // From here on no change is missed: the watch's maker may go on.
    data->started.release();
    if (!watching) {
        logJoined(logInformation, "qx::threadReadDirectoryChanges",
                  "threadReadDirectoryChanges: CreateFile(Open directory) failed, path: ", data->folder.getStr());
        return;
    }
    std::unique_ptr<char[]> batch(new (std::nothrow) char[batchSize]);
    if (batch == nullptr)
        return;
    for (;;) {
        pollfd waits[2] = {{changes.handle, POLLIN, 0}, {data->cancel, POLLIN, 0}};
        if (::poll(waits, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // Tested before the read, so a stop request wins over changes that are still waiting.
        if (waits[1].revents != 0)
            return; // cancelled
        const ssize_t size = ::read(changes.handle, batch.get(), batchSize);
        // The descriptor doesn't block, so a read may find nothing; the thread then goes back to
        // poll.
        if (size < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (size <= 0)
            break;
        data->manager->reportBatch(*data, batch.get(), static_cast<size_t>(size));
    }
    logJoined(logInformation, "qx::threadReadDirectoryChanges",
              "threadReadDirectoryChanges: ReadDirectoryChangesW failed, path: ", data->folder.getStr());
}

} // namespace qx
