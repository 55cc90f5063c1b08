#pragma once
// The order of the application's main render context.
//
//     for (const xApp::eRenderOrderRow& row : xApp::renderOrder) ...
#include "app/app_api.h"
#include "app/application.h"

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

}  // namespace xApp
