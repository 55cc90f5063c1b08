// The minimap saver's events and the console's three commands.
#include "game/saveload/saveload_minimap_listener.h"

#include "base/event_value.h"
#include "game/saveload/saveload_minimap.h"
#include "game/utility/utility_arg_atom.h"

namespace Game::SaveLoad {
namespace {

// Turns scene events and console commands into minimap and screenshot renders. Init and Destroy
// switch handling of the same ids on and off. HandleEvent sorts them: the editor mode event only
// sets a flag, and that flag decides whether a later map-stored event makes the minimap. The
// console commands wrap free functions and do not consult the flag.
constexpr uint32_t kEvents[] = {SceneSaveMiniMapListener::kMapStored, SceneSaveMiniMapListener::kScreenshotRequest,
                                SceneSaveMiniMapListener::kEditorMode};

void SetSize(int32_t size) { minimapSize = size; }
void Screenshot() { RenderScreenshot(kScreenshotFile, false); }

}  // namespace

void SceneSaveMiniMapListener::Init()
{
    for (uint32_t id : kEvents)
        SetHandler(id, true);
}

void SceneSaveMiniMapListener::Destroy()
{
    // A flag left set would let a map store after the next Init make a minimap before any editor
    // mode event had come.
    editorMode_ = false;
    for (uint32_t id : kEvents)
        SetHandler(id, false);
}

void SceneSaveMiniMapListener::HandleEvent(eEvent& event)
{
    if (event == kEditorMode) {
        // The data says whether the editor is switched on (1).
        if (const auto* on = dynamic_cast<const eEventValue<bool>*>(event.Data()))
            editorMode_ = on->value && *on->value;
        else if (const auto* mode = dynamic_cast<const eEventValue<int32_t>*>(event.Data()))
            editorMode_ = mode->value && *mode->value == 1;
        else
            editorMode_ = false;
    } else if (event == kMapStored) {
        if (editorMode_)
            MakeMinimap();
    } else if (event == kScreenshotRequest) {
        // Data of another type, or with a null string pointer, is ignored. The false keeps the
        // current camera instead of the top-down one.
        if (const auto* file = dynamic_cast<const eEventValue<const string>*>(event.Data()); file && file->value)
            RenderScreenshot(*file->value, false);
    }
}

xScript::eAtom* SceneSaveMiniMapListener::MakeSaveCommand() { return Utility::MakePlainAtom<&MakeMinimap>(); }

xScript::eAtom* SceneSaveMiniMapListener::MakeScreenshotCommand() { return Utility::MakePlainAtom<&Screenshot>(); }

xScript::eAtom* SceneSaveMiniMapListener::MakeSizeCommand() { return Utility::MakeArgAtom<int32_t, &SetSize>(); }

}  // namespace Game::SaveLoad
