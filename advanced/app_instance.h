#pragma once
// Tells a program whether another instance of it already runs, and lets the
// second instance bring the first one's window to the front.
//
//     eAppInstance instance("myprogram");
//     if (instance.AlreadyExists()) {
//         instance.Activate();
//         return 0;
//     }
//     instance.SetWindowHandle(mainWindow);
//
// The first instance holds the name's lock for as long as it lives; the
// window is brought forward by the activator the application installs
// (xPlatform::SetWindowActivator).
#include <memory>

#include "advanced/advanced_api.h"
#include "platform/instance_lock.h"

class ADVANCED_API eAppInstance {
public:
    // A null name does nothing: not existing, no shared block. Otherwise
    // takes or finds the name's lock; the first instance's block is zeroed.
    explicit eAppInstance(const char* name);
    ~eAppInstance();
    eAppInstance(const eAppInstance&) = delete;
    eAppInstance& operator=(const eAppInstance&) = delete;

    // Another instance of the name was there first.
    bool AlreadyExists() const;
    // The first instance records its main window; a later instance leaves
    // the first one's record alone.
    void SetWindowHandle(xPlatform::eWindowId window);
    // When the block holds a window, hands it to the activator.
    void Activate();

private:
    std::unique_ptr<xPlatform::eInstanceLock> lock_;
};
