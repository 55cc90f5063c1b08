// The library's registrations at load, in the order they must run: the
// library itself, the global modules, the registries' heads and counters,
// the entity-change kinds, the entity flags in the order of their ids, then
// the settings.
// Kept in one file because the order across files is unspecified.
#include "base/debug.h"
#include "base/global_module.h"
#include "base/intrusive_registrator_head.h"
#include "base/set.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_property.h"
#include "scene/entity/internal/entity_settings.h"
#include "scene/helper/helper_script_command.h"
#include "scene/helper/helper_script_term.h"
#include "scene/pp/pp_obstacles.h"
#include "scene/pp/pp_profiles.h"
#include "scene/scene/scene_extender.h"

namespace {

const xDebug::eRegisterLib registration("loom", "scene");

// The global modules of the "scene" group, in the order they are created.
const eGlobalModule::eRegistrator obstacleDescriptors(
    "scene", &xPather::eObstacleDescriptors::static_id,
    []() -> eGlobalModule* { return new xPather::eObstacleDescriptors; }, {0, 0});
const eGlobalModule::eRegistrator profiles(
    "scene", &xPather::eProfiles::static_id, []() -> eGlobalModule* { return new xPather::eProfiles; }, {0, 0});

}  // namespace

INTRUSIVE_REGISTRY(SCENE_API, xEntity::eFactoryEntry);
INTRUSIVE_REGISTRY(SCENE_API, xEntity::eAutoCreateEntry);
EXTENSIBLE_ENUM(SCENE_API, xEntity::eExtender, 0);
EXTENSIBLE_ENUM(SCENE_API, xEntity::NC_EntityChanged, 0);
CLASS_EXTENDER(SCENE_API, xEntity::eProperty, 0);
// The scene-extender kinds themselves register in scene/scene_extender_kinds.cpp.
CLASS_EXTENDER(SCENE_API, xScene::eExtender, 1);
// The script commands register in helper/helper_script_command_kinds.cpp.
INTRUSIVE_REGISTRY(SCENE_API, eIntrusiveRegInfo<xHelper::eScriptCommand, const char*>, xHelper::eScriptCommand);
INTRUSIVE_REGISTRY(SCENE_API, eIntrusiveRegInfo<xHelper::eScriptTerm, const char*>, xHelper::eScriptTerm);

namespace xEntity {

const NC_EntityChanged::eKind ECC_PROPS;

namespace xFlags {

const int open_for_crush = Register("open_for_crush", 0, nullptr);
const int stored = Register("stored", 0, nullptr);
const int dont_store_skeleton_state = Register("dont_store_skeleton_state", eM_Inherited, nullptr);
const int no_group_mesh = Register("no_group_mesh", eM_Inherited, nullptr);
const int deleting_quite = Register("deleting_quite", 0, nullptr);
const int auto_operatable = Register("auto_operatable", eM_Inherited, nullptr);
const int temporary_uid = Register("temporary_uid", 0, nullptr);
const int storeable = Register("storeable", eM_Storeable | eM_Listed | eM_Default | eM_Inherited, nullptr);
const int loaded = Register("loaded", 0, nullptr);
const int able_select = Register("select", eM_Storeable | eM_Listed | eM_Inherited, nullptr);
const int zclip_visibility = Register("zclip_visibility", eM_Storeable | eM_Listed | eM_Inherited, nullptr);
const int able_crew = Register("crew", eM_Inherited, nullptr);
const int ignore_obstacle_height = Register("ignore_obstacle_height", eM_Inherited, nullptr);
const int ignore_pather_bound = Register("ignore_pather_bound", 0, nullptr);

}  // namespace xFlags

namespace xInternal {

xSet::eSet<bool> ignoreNoGroupMesh("r_ignoreNoGroupMesh", false);

}  // namespace xInternal
}  // namespace xEntity
