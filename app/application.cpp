// The application object's life: Run, Init, Done, the quit event, and what
// it tells the repository and the error reports.
#include "app/application.h"

#include <algorithm>
#include <stdexcept>

#include "app/msw_window.h"
#include "base/format.h"
#include "base/fpu.h"
#include "base/global_module.h"
#include "base/registry.h"
#include "io/sdl_reader.h"
#include "loombase/registry_sdl.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "render/context/context.h"
#include "render/device/screen.h"

namespace xApp {

namespace {

constexpr uint32_t kEventQuit = 16;
constexpr uint32_t kEventRegistryReloaded = 17;
constexpr const char* kStartModules = "app.start";

// Appends the item unless an equal one is there.
void AddOnce(xIo::xRepository::eSkipItems* items, const char* item)
{
    // Init can run more than once against the same lists, and this check keeps them from growing
    // each time.
    if (std::find(items->begin(), items->end(), item) == items->end())
        items->push_back(item);
}

}  // namespace

eApplication* eApplication::current = nullptr;

namespace {

std::tm SystemLocalTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

// The newest application becomes current, even while an older one still exists.
eApplication::eApplication() : frameSleep_(&xPlatform::Sleep), localTime_(&SystemLocalTime) { current = this; }

eApplication::~eApplication()
{
    // Released explicitly while current and the handlers are still in place; left to the member's
    // own destructor, it would go only after this body has finished.
    context_.reset();
    // A later application may have taken over current, and it must keep it.
    if (current == this)
        current = nullptr;
    // No error may reach a handler that is gone.
    if (xDebug::CurrentErrorHandler() == this)
        xDebug::DoneHandler();
    RemoveHandlers();
}

void eApplication::HandleEvent(eEvent& event)
{
    if (static_cast<uint32_t>(event) == kEventQuit)
        quit_ = true;
}

void eApplication::Run(HINSTANCE instance)
{
    instance_ = instance;
    try {
        // Init is inside the try block, so Done also runs after an Init that stopped halfway and
        // has to cope with that state.
        Init();
        while (Working()) {
        }
    } catch (const std::exception& error) {
        // Its text goes on; the object thrown may be of a library that Done
        // unloads.
        const std::string text = error.what();
        Done();
        // The original exception type is lost here: callers can rely on std::runtime_error and the
        // text only.
        throw std::runtime_error(text);
    }
    Done();
}

void eApplication::Init()
{
    frameStarted_ = false;
    kicked_ = false;
    SetupSkipExts();
    SetupSkipFolders();
    // The quit handler and the error handler are set before the modules are created, so a quit
    // event or an error raised by a starting module already reaches this object.
    SetHandler(kEventQuit, true);
    xFpu::Init();
    xDebug::InitHandler(this);
    GlobalCreate(kStartModules);
}

void eApplication::Done()
{
    // The handle is read before Destroy takes down the screen that supplies it; the window itself
    // goes after the screen.
    xMsw::HWND window = xRender::screen.HWnd();
    xRender::screen.Destroy();
    xMsw::Destroy(window);
    eRegistry(true).Clear();
    xIo::xRepository::Clear();
    // The modules go last, mirroring Init, which creates them last.
    GlobalDestroy(kStartModules);
}

void eApplication::SetupSkipExts()
{
    for (const char* ext : {".backup", ".scc", ".s_tmp", ".s_msg", ".org", ".s_bcp", ".msg", ".txt"})
        AddOnce(&xIo::xRepository::skip_exts, ext);
}

void eApplication::SetupSkipFolders() { AddOnce(&xIo::xRepository::skip_folders, ".svn"); }

void eApplication::InitRegistry(bool silent)
{
    // Clearing first drops entries that no file holds any more. The files then load one after
    // another into the same root; if one throws, those before it stay loaded and no event is sent.
    eRegistry(true).Clear();
    for (xIo::xRepository::eSelect select("/set/registry/", ".set"); select.Valid(); select.Next()) {
        // Strict: a fault names the file.
        xIo::xSdl::eReader reader(select.Name(), 0);
        eRegistry root(true);
        Load(reader, &root);
    }
    // Sent after the last file, so that listeners see the complete registry.
    if (!silent)
        eEvent(kEventRegistryReloaded).Send();
}

void eApplication::MountFolder(const xIo::eFileName& folder, xIo::xRepository::FolderType type, bool setResourcePath)
{
    xIo::xRepository::Mount(folder, "/", type);
    if (setResourcePath)
        xIo::ResourcePath(folder);
}

void eApplication::SetupMessageBox(xPlatform::eMessageBoxParams* params)
{
    // The base class goes first, so the caption it leaves is the one extended below.
    xDebug::eErrorHandler::SetupMessageBox(params);
    // The parameters point into it until the next box.
    static char caption[1024];
    // Built in a separate string because params->caption may already point into the static buffer
    // from an earlier call.
    const string text = format("%1% [%2%] - %3%") % Product() % Signature() % (params->caption ? params->caption : "");
    // copy writes no terminator, so one byte is kept for it: a text of 1500 characters is cut to
    // 1023 and the zero goes to index 1023.
    text.copy(caption, sizeof(caption) - 1);
    caption[std::min(text.size(), sizeof(caption) - 1)] = '\0';
    params->caption = caption;
}

void eApplication::OnErrorMsgBefore()
{
    for (xMsw::eWindow* window : xMsw::All())
        if (xMsw::HWND handle = *window)
            handle->Minimize();
    // Passing true takes an event without waiting for one; false could hold up the message box.
    ProcessMessages(true);
}

}  // namespace xApp
