#pragma once
// The application's frame: its main render context, built once in the
// render order below, drawn each frame between the screen's GetReady and
// Present, with the frame-done query that tells whether the previous
// frame's commands still run.
//
//     xApp::eApplication app;
//     app.SetupRC();                 // once, after the device exists
//     while (window->Pump())
//         if (!app.RenderBusy()) app.RenderScreen();
#include <memory>

#include "app/app_api.h"

namespace xRender {
class eContext;
}

namespace xApp {

// One row of the render order: an operation or layer name, added at the
// end of the main context.
struct eRenderOrderRow {
    enum eWhen { ALWAYS, WITH_ZPASS_LAYER, WITH_OCCLUSION_CULLING };
    const char* name;
    eWhen when;
};

// The 31 rows, in drawing order.
APP_API extern const eRenderOrderRow renderOrder[31];

class APP_API eApplication {
public:
    eApplication();
    virtual ~eApplication();
    eApplication(const eApplication&) = delete;
    eApplication& operator=(const eApplication&) = delete;

    // Builds the main context once: each row of the render order whose
    // condition holds ("zpass" with r_useZPassLayer on, "occlusion_test"
    // with occlusion culling available), at the end. A name no loaded
    // library registered is left out.
    void SetupRC();
    // The device's back and depth buffers as the main context's targets,
    // Render, Clear, then one more renderFrame.
    void RenderRC();
    // Skipped unless the screen is ready: pushes the main context, draws,
    // issues the frame-done query, presents, swaps the two queries, pops
    // the context and purges the text cache.
    void RenderScreen();
    // True while the frame-done query answers that the previous frame
    // still runs; false without a query.
    bool RenderBusy() const;

    // Null until SetupRC.
    xRender::eContext* MainContext() const { return context_.get(); }

protected:
    // What a frame draws; RenderRC by default.
    virtual void Draw();

private:
    std::unique_ptr<xRender::eContext> context_;
};

}  // namespace xApp
