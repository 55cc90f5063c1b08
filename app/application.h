#pragma once
// The application object: the process's main loop and what each frame does.
// Run initialises, calls Working once a frame until the quit event 16 was
// seen, then shuts down. A frame pumps one window event, updates the ui and
// the console, fires due timers, runs one quant of the scene (1 to 100 ms of
// the time the last frame took) and renders the screen. Derived
// applications (the game's) create their main window in Init.
//
//     class eMyApp : public xApp::eApplication {
//         void Init() override { eApplication::Init(); xApp::xMsw::Create("std"); }
//     } app;
//     app.Run(xApp::HInstance());
#include <cstdint>
#include <ctime>
#include <memory>

#include "app/app_api.h"
#include "app/app_info.h"
#include "base/debug.h"
#include "base/event.h"
#include "base/hr_time.h"
#include "io/folders.h"
#include "io/repository.h"

namespace xRender {
class eContext;
}

namespace xApp {

class APP_API eApplication : public eEventable, public xDebug::eErrorHandler {
public:
    // The application object; null when there is none.
    static eApplication* current;

    // Deletes the render context, clears current, stops being the error
    // handler, leaves the router.
    ~eApplication() override;
    eApplication(const eApplication&) = delete;
    eApplication& operator=(const eApplication&) = delete;

    // Event 16 sets the quit flag.
    void HandleEvent(eEvent& event) override;

    // The back buffer into the profile's "screenshots" folder under the
    // name; without an extension, ".jpg", ".tga" or ".bmp" as s_shotJpg and
    // s_shotTga say. A name with ".." or an absolute one is warned about and
    // nothing is written; a failed write leaves no file.
    virtual void ScreenShot(const string& name);
    // The same under the first free "yymmdd-hhmm-nn" of the minute (nn from
    // 00 to 99); nothing when all hundred exist.
    virtual void ScreenShot();
    // Skipped while drawing, without a ui desktop or while the screen cannot
    // render: pushes the main context, draws, issues the frame-done query,
    // presents, swaps the two queries, pops the context and purges the text
    // cache.
    virtual void RenderScreen();
    // True while the frame-done query answers that the previous frame still
    // runs; false without a query.
    virtual bool RenderBusy() const;
    // Waits (spinning) until the GPU is done; the time that took.
    virtual eHRTime RenderWait();

    // Init, Working until it answers false, Done. A standard exception out
    // of Init or Working runs Done and is thrown again with its text; any
    // other passes without Done.
    void Run(HINSTANCE instance);
    // The token given to Run; null before.
    HINSTANCE HInstance() const { return instance_; }

    // The main render context, made (and filled by SetupRC) on first use.
    xRender::eContext& RC();
    // Null until the first RC.
    xRender::eContext* MainContext() const { return context_.get(); }

    // What the frame pauses for before its updates, 3 ms by default; tests
    // and benchmarks pause otherwise, or not at all (null).
    using eFrameSleep = void (*)(uint32_t milliseconds);
    void FrameSleep(eFrameSleep sleep) { frameSleep_ = sleep; }

    // The local time the time-stamped screenshot reads; tests give their own.
    using eLocalTime = std::tm (*)();
    void LocalTime(eLocalTime clock) { localTime_ = clock; }

protected:
    // Sets current to the new object.
    eApplication();

    // Skip lists, quit handler, floating point, this as error handler, the
    // "app.start" modules.
    virtual void Init();
    // One frame; false once the quit flag is set.
    virtual bool Working();
    // Screen, main window, registry, repository and "app.start" modules go.
    virtual void Done();
    // One quant of the scene, then the current scene control's camera.
    virtual void Quant(int milliseconds);
    // At most one window event; while inactive it waits for one.
    virtual void ProcessMessages(bool active);
    // Keeps the screen saver away, at most every 10 seconds, while active.
    virtual void KickScreenSaver(bool active);
    // Nothing here: derived applications mount their resources.
    virtual void MountResources() {}
    // The extensions and the folder names the repository passes over.
    virtual void SetupSkipExts();
    virtual void SetupSkipFolders();
    // The device's buffers as the context's targets, Render, Clear, one
    // more renderFrame.
    virtual void RenderRC();
    // Fills the main context in the render order.
    virtual void SetupRC();

    // "<product> [<signature>] - <caption>".
    void SetupMessageBox(xPlatform::eMessageBoxParams* params) override;
    // Minimises every window and takes one event, before the message box.
    void OnErrorMsgBefore() override;

    // The registry anew from "/set/registry/*.set"; event 17 unless silent.
    void InitRegistry(bool silent);
    // The disk folder at the resource root; with setResourcePath also the
    // resource folder.
    void MountFolder(const xIo::eFileName& folder, xIo::xRepository::FolderType type, bool setResourcePath);

    // What a frame draws; RenderRC by default.
    virtual void Draw();

    // The frame's time: the milliseconds since the previous frame's reading
    // (1 to 100; the first frame's since itself), once the scheduler fired
    // what came due in them.
    int FrameTime();
    // The quit event 16 was seen since Init.
    bool QuitRequested() const { return quit_; }

private:
    HINSTANCE instance_ = nullptr;
    std::unique_ptr<xRender::eContext> context_;
    bool quit_ = false;
    // The clock reading of the previous frame, and of the last kick; both
    // reset by Init, so that each application starts afresh.
    bool frameStarted_ = false;
    uint64_t frameStamp_ = 0;
    bool kicked_ = false;
    uint64_t kickStamp_ = 0;
    bool drawing_ = false;
    eFrameSleep frameSleep_;
    eLocalTime localTime_;
};

}  // namespace xApp
