#include "game/gamestates/gamestates_single_instance.h"

#include <cstring>
#include <memory>

#include "game/gamestates/gamestates_product.h"
#include "platform/instance_lock.h"
#include "platform/message_box.h"

const char* const instanceLockBase = "Varnholt mutex {6C0F3A52-9B1E-4D87-A4C3-2E5B7F19D860}";

namespace {

constexpr char anotherCopyText[] = "Another copy of this application is already running.\n"
                                   "You cannot run multiple instances of this application simultaneously.";

// The lock of this process, held until it ends.
std::unique_ptr<xPlatform::eInstanceLock> heldLock;

} // namespace

string InstanceLockName(const char* home)
{
    string name = instanceLockBase;
    if (!home || !home[0])
        return name;
    string folder = home;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    const size_t slash = folder.rfind('/');
    // The whole path when no '/' follows its first character.
    return name + (slash == string::npos || slash == 0 ? folder : string(folder.substr(slash + 1)));
}

bool CheckSingleInstance(const string& name)
{
    if (heldLock)
        return true;
    auto lock = std::make_unique<xPlatform::eInstanceLock>(name);
    if (lock->AlreadyExists())
        return false;
    heldLock = std::move(lock);
    return true;
}

void ShowAnotherCopyRunning()
{
    // The platform's box itself: the game's message road would write a log
    // line, and the log files belong to the copy that runs.
    xPlatform::eMessageBoxParams params;
    params.size = sizeof params;
    params.style = xPlatform::MsgBox_Ok | xPlatform::MsgBox_IconError;
    params.caption = productName;
    params.text = anotherCopyText;
    xPlatform::ShowMessageBox(params);
}
