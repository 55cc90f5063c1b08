#pragma once
// The file manager's implementation over the local file system.
//
//     qx::FileManagerImpPosix manager;          // made by FileManager::_init
//     manager.registerAllDrives();
//
// Device changes reach it as window messages when a host forwards them
// (deviceChangeMessage with a VolumeChange record).
#include <cstdint>

#include "qx_theora/qx/qx_file_manager_imp.h"
#include "qx_theora/qx/qx_lock.h"
#include "qx_theora/qx/qx_process_lists.h"
#include "qx_theora/qx/qx_vector.h"

namespace qx {

// The message of a volume that arrived or went, its first value the event.
inline constexpr uint32_t deviceChangeMessage = 0x0219;
inline constexpr uintptr_t deviceArrival = 0x8000;
inline constexpr uintptr_t deviceRemoveComplete = 0x8004;
inline constexpr uint32_t deviceTypeVolume = 2;

// The record a device-change message points to in its second value.
struct VolumeChange {
    uint32_t size;
    uint32_t deviceType;
    uint32_t reserved;
    uint32_t unitMask; // bit n: letter "A" + n
    uint16_t flags;
};

struct FileWatchData;

class FileManagerImpPosix : public FileManagerImp, public IWindowMsg {
public:
    // Joins the window-message list; ready at once.
    FileManagerImpPosix();
    // Stops every watch thread.
    ~FileManagerImpPosix() override;

    // Letters, "/", "doc:", "set:", "tmp:", network; always true.
    bool registerAllDrives() override;
    int32_t copyFile(const Path& source, const Path& target) override;
    bool makeAbsolutePath(Path& path) override;
    // Mounts or unmounts the letters of a volume change; never takes the message.
    bool onMessage(const WindowMessage& message) override;

    // The letter's drive mounted on arrival, unmounted on removal; the
    // letter's drive watchers are told.
    void onDiskChange(char letter, bool arrived);

    // A watched file: its folder's thread reports its changes, removal and renames.
    bool setFileWatch(const Path& path, bool on) override;
    // A watched folder: its thread reports once per batch of changes.
    bool setDirWatch(const Path& path, bool on) override;
    // A watched drive root (its first character counts): arrivals and removals.
    bool setDiskWatch(const Path& root, bool on) override;

    // Watch threads running (or ended by themselves) for folders.
    int32_t watchThreadCount();

private:
    // One more user of folder's thread, starting it when it is the first.
    bool addWatchFileDir(const Path& folder);
    // One user less; the thread to stop once the lock is left goes to stopped.
    bool delWatchFileDir(const Path& folder, FileWatchData*& stopped);
    // Hands one batch of changes in data's folder to the listeners.
    void reportBatch(FileWatchData& data, const char* events, size_t size);
    static void threadReadDirectoryChanges(FileWatchData* data);

    LockRecord _lock; // guards the watch lists
    StdVector<Path> _diskWatches;
    StdVector<Path> _fileWatches;
    StdVector<Path> _dirWatches;
    StdVector<FileWatchData*> _watchThreads;
};

} // namespace qx
