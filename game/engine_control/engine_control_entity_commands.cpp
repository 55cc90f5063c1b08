// The console's commands on the scene's entities: crowds, deletions,
// counts, the statistics file, cut-scene entities, skeletons and the
// extender registry.
#include <algorithm>
#include <map>
#include <optional>

#include "base/console.h"
#include "game/buildings/buildings_observer.h"
#include "game/css/css_data_base.h"
#include "game/engine_control/engine_control_spawn_crowd_user_action.h"
#include "game/engine_control/internal/engine_control_commands.h"
#include "game/engine_control/internal/engine_control_console_path.h"
#include "game/engine_control/internal/engine_control_raw_id.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/stdlib/stdlib_stream_file.h"
#include "game/units/units_visual_patches_manager.h"
#include "game/world/world_nature_tree.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_spawn.h"
#include "scene/scene/scene.h"

namespace Game::EngineControl {
namespace {

// The scene's entities as the walk began; empty without a scene.
xScene::eScene::eEntities SceneEntities()
{
    return xScene::eScene::the ? xScene::eScene::the->Entities() : xScene::eScene::eEntities{};
}

// Asks the scene afresh at each call and gives 0 without a scene, so the commands that print it
// need no scene check of their own.
size_t SceneEntityCount() { return xScene::eScene::the ? xScene::eScene::the->Entities().size() : 0; }

}  // namespace

void SpawnCrowd(const string& raw, const string& kingdom, int count)
{
    // The crowd is made by applying a user action and not by spawning here. This is the class that
    // the engine command table enters in the user-action factory, by whose name a peer rebuilds
    // the crowd, and so this command has no multiplayer refusal as the deletions below do.
    xConsole::SpawnCrowdUserAction action(raw, kingdom, count);
    ApplyUserAction(action);
}

void DeleteAllTree()
{
    // The refusal comes before the scene is touched, so a refused command deletes nothing and
    // prints no count.
    if (Multiplayer::RefusedInMultiplayer("vhDeleteAllTree"))
        return;
    int deleted = 0;
    for (xEntity::eEntity* entity : SceneEntities()) {
        // A tree is known by its Nature::Tree extender, not by its name or raw; an entity without
        // one is passed over and not counted.
        if (Extender<Nature::Tree>(entity) == nullptr)
            continue;
        xEntity::Delete(entity, xEntity::DM_PLAIN);
        ++deleted;
    }
    xConsole::eWriter(0) << deleted << " trees deleted" << xConsole::endl;
}

void DeleteAllEntities()
{
    if (Multiplayer::RefusedInMultiplayer("vhDeleteAllEntities"))
        return;
    // Every entity in the list is asked to go, whatever its kind; there is no filter as in
    // DeleteAllTree.
    for (xEntity::eEntity* entity : SceneEntities())
        xEntity::Delete(entity, xEntity::DM_PLAIN);
    // Deletion is deferred: the list still holds every entity.
    xConsole::eWriter(0) << unsigned(SceneEntityCount()) << " entities deleted" << xConsole::endl;
}

void EntitesCount() { xConsole::eWriter(0) << unsigned(SceneEntityCount()) << " entities " << xConsole::endl; }

void DumpEntitiesStatistics(const string& base)
{
    // Keyed by raw id in an ordered map, so the file has one line for each raw, in the order of
    // the ids. Three entities of one raw raise its count from 0 to 3 and give one line ending in "
    // == 3".
    std::map<xEntity::xRaw::eId, unsigned> counts;
    for (const xEntity::eEntity* entity : SceneEntities())
        ++counts[entity->RawId()];
    // The caller gives the name without its extension. Without a path the command ends here,
    // before a file is opened.
    const std::optional<string> path = ConsoleOutputPath(base + ".txt");
    if (!path)
        return;
    StdLib::FileStreamOut out;
    if (!out.Open(path->c_str()))
        return;
    for (const auto& [raw, count] : counts) {
        const string line = raw.Text() + " == " + std::to_string(count) + "\n";
        out.Write(line.data(), int(line.size()));
    }
    out.Close();
}

void DumpBuildingObserver()
{
    // The observer is looked up at each call and may be absent; then nothing is printed.
    BuildingObserver* observer = BuildingObserver::SE_Find();
    if (observer == nullptr)
        return;
    for (const xEntity::eEntity* building : observer->Buildings())
        xConsole::eWriter(0) << "Building " << xEntity::Name(building) << " was found in building observer "
                             << xConsole::endl;
}

void SpawnCss(const string& name)
{
    if (Multiplayer::RefusedInMultiplayer("vhSpawnCss"))
        return;
    const CSSDataBase* css = Application::Instance().GetGlobalCSSDataBase();
    // The binary search needs Names() sorted in string order; a name out of place could be
    // reported as not css. A missing database counts as not listed, so it ends in the same
    // message.
    const bool listed = css && std::binary_search(css->Names().begin(), css->Names().end(), name);
    if (!listed) {
        xConsole::eWriter(3) << "Entity {name = " << name << "} is not css" << xConsole::endl;
        return;
    }
    // Spawned as the request goes, with the default placement.
    xEntity::eSpawn spawn(RawIdOf(name));
    // The manager has to be set while the request is still alive, for the entity is made when
    // spawn goes out of scope at the end of the function.
    spawn.Manager(xScene::MT_GAME);
}

void ReplaceSkeleton(const string& raw, const string& second)
{
    if (Multiplayer::RefusedInMultiplayer("vhReplaceSkeleton"))
        return;
    const xEntity::xRaw::eId id = RawIdOf(raw);
    // The second raw is read as the command's form asks and not used.
    (void)RawIdOf(second);
    VisualPatchesManager* patches = VisualPatchesManager::SE_Find();
    if (patches == nullptr)
        return;
    // The raw's own entity, when it has one, is patched apart from the scene's entities, which the
    // loop below goes through.
    if (xEntity::eEntity* prototype = id.Entity())
        patches->ReplaceSkeleton(prototype, id);
    // Entities are matched by raw id, so all those of the raw in the scene are patched, not just
    // the first.
    for (xEntity::eEntity* entity : SceneEntities())
        if (entity->RawId() == id)
            patches->ReplaceSkeleton(entity, id);
}

void EnumAllExtenders()
{
    // Lists the registered factory entries, not the extenders that entities in the scene carry, so
    // it needs no scene.
    for (const xEntity::eFactoryEntry& entry : xEntity::eFactoryEntry::Instances())
        xConsole::eWriter(0) << entry.name << xConsole::endl;
}

}  // namespace Game::EngineControl
