// Names and console lines of the tree's items, and the console's level load.
#include "game/gamestates/gamestates_state_helpers.h"

#include <typeinfo>

#include "base/console.h"
#include "base/debug.h"
#include "base/event_value.h"
#include "game/gamestates/gamestates_level_names.h"
#include "game/gamestates/gamestates_state_tree_item.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_outside_data.h"
#include "scene/scene/scene_location.h"
#include "scene/scene/scene_manager.h"

namespace GameStates {
namespace {

constexpr xConsole::eMode kStateLines = 1;
constexpr xDebug::eWhere kLoadLevelWhere{"Source\\GameStateHelpers", 1};

}  // namespace

string GetStateClassName(const IStateTreeItem& item)
{
    const string name = xDebug::TypeName(typeid(item));
    // The namespaces end at the last "::" ahead of any template arguments.
    const size_t arguments = name.find('<');
    const size_t scope = name.rfind("::", arguments == string::npos ? string::npos : arguments);
    return scope == string::npos ? name : string(name.substr(scope + 2));
}

string GetStateFullName(const IStateTreeItem& item)
{
    return item.name + "\\" + GetStateClassName(item);
}

void WriteActivationLine(const IStateTreeItem& item, const eEvent& event)
{
    xConsole::eWriter(kStateLines) << GetStateFullName(item) << " activated on \"" << event.Name() << "\""
                                   << xConsole::endl;
}

void WriteDeactivationLine(const IStateTreeItem& item)
{
    xConsole::eWriter(kStateLines) << GetStateFullName(item) << " deactivated" << xConsole::endl;
}

void OnConsoleLoadLevel(const eEvent& event)
{
    const auto* payload = static_cast<const eEventValue<LevelNames>*>(event.Data());
    const LevelNames* data = payload ? payload->value : nullptr;
    Assert(data);
    // Cancelled, the assertion goes on: without names there is nothing to load.
    if (!data)
        return;
    const string path = data->map + ":" + data->mission;
    // The names come from the console and the files from the disk: a
    // refused location or a broken file is reported and the game goes on.
    Game::OutsideData::Run(kLoadLevelWhere, path.c_str(), [&] {
        xScene::eManager manager(xScene::eManager::M_LOAD);
        manager.Prepare(xScene::eLocation(path));
        manager.Process();
    });
}

}  // namespace GameStates
