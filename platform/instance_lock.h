#pragma once
// The lock that tells instances of a program apart: the first instance
// holds an exclusive lock on a file in the user's runtime folder, which the
// system releases with the process, and a small block shared through that
// file records the first instance's window.
//
//     xPlatform::eInstanceLock lock("myprogram");
//     if (lock.AlreadyExists())
//         xPlatform::ActivateWindow(lock.Window());
//     else
//         lock.SetWindow(mainWindow);
#include <cstdint>
#include <string>

#include "platform/platform_api.h"

namespace xPlatform {

// A window of the application, as the shared block stores it (4 bytes).
using eWindowId = uint32_t;

class PLATFORM_API eInstanceLock {
public:
    // Bytes of the shared block; the window id takes the first four.
    static constexpr int blockSize = 256;

    // Opens or creates the lock file of the name: characters other than
    // letters, digits, '-', '_' and '.' become '_', so that a name never
    // reaches outside the runtime folder. When the lock is taken the block
    // is zeroed; when another process holds it, AlreadyExists is true.
    // Without a usable runtime folder, or when the lock path is a link or a
    // file with more than one name, nothing is opened.
    explicit eInstanceLock(const std::string& name);
    // Closes the file, which releases the lock.
    ~eInstanceLock();
    eInstanceLock(const eInstanceLock&) = delete;
    eInstanceLock& operator=(const eInstanceLock&) = delete;

    // Another process held the lock when this one was made.
    bool AlreadyExists() const { return exists_; }
    // The shared block can be read and written.
    bool HasBlock() const { return block_; }
    // The window recorded in the block, 0 when none (or no block, or the
    // file was cut short).
    eWindowId Window() const;
    // Records the window in the block; nothing without a block.
    void SetWindow(eWindowId window);

    // The folder that holds the lock files: $XDG_RUNTIME_DIR when it is an
    // absolute path to a folder of this user that nobody else may enter,
    // else a folder of that kind made for this user under $TMPDIR (or
    // /tmp); empty when neither can be had.
    static std::string RuntimeFolder();
    // The lock file's name for a program name, inside the runtime folder.
    static std::string FileName(const std::string& name);

private:
    int fd_ = -1;
    bool block_ = false;
    bool exists_ = false;
};

// What brings a window of the first instance to the front; the application
// installs it. Called only with a window id other than 0.
using eWindowActivator = void (*)(eWindowId window);
// Installs the activator; null removes it.
PLATFORM_API void SetWindowActivator(eWindowActivator activator);
// Hands a window other than 0 to the installed activator; false when there
// is no window or no activator.
PLATFORM_API bool ActivateWindow(eWindowId window);

}  // namespace xPlatform
