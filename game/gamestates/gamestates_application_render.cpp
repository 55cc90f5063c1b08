// The game's render order: the GUI's cache first, the shell's order, the
// GUI's batches, the videos, the cut scenes' layer last, and the flags'
// two layers before the halos.
#include <algorithm>

#include "game/gamestates/gamestates_application.h"
#include "io/repository.h"
#include "render/context/context.h"

namespace Game {

namespace {

// Adds the operation of the name, before another one or at the end.
void Add(xRender::eContext& context, const char* name, const xRender::eOperationId& before)
{
    context.Add(xRender::eOperationId(name), before);
}

}  // namespace

void Application::SetupRC()
{
    xRender::eContext& context = RC();
    Add(context, "sprite.gui_cache", xRender::OP_NONE);
    eApplication::SetupRC();
    Add(context, "sprite.gui_batching", xRender::OP_NONE);
    Add(context, "fullscreen_video", xRender::L_DEBUG);
    Add(context, "gui_video", xRender::OP_NONE);
    Add(context, "pp_css_layer", xRender::OP_NONE);
    Add(context, "vhFlagLayerSecond", xRender::eOperationId("halo"));
    Add(context, "vhFlagLayerFirst", xRender::eOperationId("vhFlagLayerSecond"));
}

void Application::SetupSkipExts()
{
    eApplication::SetupSkipExts();
    xIo::xRepository::eSkipItems& exts = xIo::xRepository::skip_exts;
    if (std::find(exts.begin(), exts.end(), ".xsd") == exts.end())
        exts.push_back(".xsd");
}

}  // namespace Game
