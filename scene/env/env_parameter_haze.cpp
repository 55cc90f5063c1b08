// The haze parameter: its keys and how it reaches the render haze.
#include "scene/env/env_parameter_haze.h"

#include "render/context/camera.h"
#include "render/effect/haze.h"
#include "rix/serve_param.h"
#include "scene/scene/scene_state.h"

namespace xScene::xEnvironment {

void eParameterHaze::RIX_Handle()
{
    const xRix::eValueInfo colorInfo = BrowserInfo("color_browser");
    // The key names are also what preset files store, so a renamed key no longer matches the files
    // already written.
    xRix::Param("enable", enable);
    xRix::Param("color", color, &colorInfo);
    xRix::Param("start", start);
    xRix::Param("end", end);
}

void eParameterHaze::Apply() const
{
    xRender::haze.Enable(enable);
    xRender::haze.MinStart(start);
    xRender::haze.MinEnd(end);
    xRender::haze.Color(color);
    // The camera is updated only after all four values are set. While the scene loads, or without
    // a perspective camera, the haze has still taken them.
    if (!xScene::state.Loading() && xRender::cameraPerspective)
        xRender::cameraPerspective->Update("eHazeParameters.Apply");
}

}  // namespace xScene::xEnvironment
