// "app.start" created once for every scene benchmark.
#include "scene_app_start.h"

#include "base/global_module.h"

namespace xSceneBench {

void AppStart()
{
    static const bool started = (GlobalCreate("app.start"), true);
    (void)started;
}

}  // namespace xSceneBench
