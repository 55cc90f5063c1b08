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
#include "qx_theora/qx/qx_process_lists.h"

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

class FileManagerImpPosix : public FileManagerImp, public IWindowMsg {
public:
    // Joins the window-message list; ready at once.
    FileManagerImpPosix();

    // Letters, "/", "doc:", "set:", "tmp:", network; always true.
    bool registerAllDrives() override;
    int32_t copyFile(const Path& source, const Path& target) override;
    bool makeAbsolutePath(Path& path) override;
    // Mounts or unmounts the letters of a volume change; never takes the message.
    bool onMessage(const WindowMessage& message) override;

    // The letter's drive mounted on arrival, unmounted on removal.
    void onDiskChange(char letter, bool arrived);
};

} // namespace qx
