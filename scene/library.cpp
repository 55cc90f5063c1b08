// The library's registrations at load, in the order they must run: the
// library itself, the global modules, the registries' heads and counters,
// the entity-change kinds, the entity flags in the order of their ids, then
// the settings.
// Kept in one file because the order across files is unspecified.
#include "base/debug.h"
#include "base/global_module.h"
#include "base/intrusive_registrator_head.h"
#include "base/set.h"
#include "loombase/console_script.h"
#include "render/material/material_params.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_animation_flags.h"
#include "scene/bone/bone_binary_animations.h"
#include "scene/bone/bone_prizmatic.h"
#include "scene/bone/bone_revolute.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/bone/bone_socket.h"
#include "scene/bone/internal/bone_settings.h"
#include "scene/bone/internal/bone_state.h"
#include "scene/entity/entity_collider_profiles.h"
#include "scene/entity/entity_component.h"
#include "scene/entity/internal/entity_kind_names.h"
#include "scene/entity/entity_css.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/internal/entity_flag_callbacks.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_fsm.h"
#include "scene/entity/entity_fx.h"
#include "scene/entity/entity_ik_monitor.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_zones.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_opacity.h"
#include "scene/entity/entity_order_complex.h"
#include "scene/entity/entity_order_executor.h"
#include "scene/entity/entity_tags.h"
#include "scene/entity/internal/entity_tags_settings.h"
#include "scene/entity/entity_ns_value.h"
#include "scene/entity/internal/entity_ns_null.h"
#include "scene/entity/entity_material.h"
#include "scene/entity/entity_material_property.h"
#include "scene/entity/entity_physics_pillar.h"
#include "scene/entity/entity_physics_simulator_rigid.h"
#include "scene/entity/entity_placer.h"
#include "scene/entity/entity_property.h"
#include "scene/entity/entity_structure.h"
#include "scene/entity/entity_zclip.h"
#include "scene/entity/entity_volumes.h"
#include "scene/view/view_texmod.h"
#include "scene/entity/entity_pushing.h"
#include "scene/entity/entity_raw.h"
#include "scene/entity/entity_script_base.h"
#include "scene/entity/entity_script_executor.h"
#include "scene/entity/entity_script_extender.h"
#include "scene/entity/entity_script_values.h"
#include "scene/entity/internal/entity_fsm_state.h"
#include "scene/entity/internal/entity_linker_state.h"
#include "scene/entity/internal/entity_placer_state.h"
#include "scene/entity/internal/entity_raw_registry.h"
#include "scene/entity/internal/entity_settings.h"
#include "scene/env/env_blind.h"
#include "scene/env/env_parameter.h"
#include "scene/env/env_presets.h"
#include "scene/helper/helper_extender.h"
#include "scene/helper/helper_search.h"
#include "scene/helper/helper_script_command.h"
#include "scene/helper/helper_script_term.h"
#include "scene/land/internal/land_grass_settings.h"
#include "scene/land/land_grass_patterns.h"
#include "scene/land/land_patch_kinds.h"
#include "scene/land/land_types.h"
#include "scene/pp/pp_obstacles.h"
#include "scene/pp/pp_profiles.h"
#include "scene/scene/internal/scene_console_commands.h"
#include "scene/scene/internal/scene_fog_settings.h"
#include "scene/scene/internal/scene_settings.h"
#include "scene/scene/internal/scene_sound_console.h"
#include "scene/scene/scene_bitmap_quality.h"
#include "scene/scene/scene_extender.h"
#include "scene/scene/scene_manager_flags.h"
#include "scene/scene/scene_paint.h"
#include "scene/scene/scene_signal.h"
#include "scene/spatial/spatial_view_occlusion.h"
#include "script/base.h"
#include "scene/view/internal/view_kinds.h"
#include "scene/view/view_big_mesh.h"
#include "scene/view/view_big_poly.h"
#include "scene/view/internal/view_decal_meshes.h"
#include "scene/view/view_decal.h"
#include "scene/view/view_mesh_decal.h"
#include "scene/view/view_halo.h"
#include "scene/view/view_halo_layer.h"
#include "scene/view/view_light.h"
#include "scene/view/view_lod.h"
#include "scene/view/view_poly.h"
#include "scene/view/view_render_info.h"

namespace {

const xDebug::eRegisterLib registration("loom", "scene");

// The audibility by the user's units, for the life of the library.
struct eSoundHooks {
    eSoundHooks() { xScene::xSound::xInternal::InstallAudibility(true); }
    ~eSoundHooks() { xScene::xSound::xInternal::InstallAudibility(false); }
} soundHooks;

// The console's commands in their order.
const struct eConsoleCommands {
    eConsoleCommands()
    {
        const struct {
            const char* name;
            xScript::eAtomFactory factory;
        } table[] = {
            {"g_link", &xEntity::xInternal::MakeLinkCommand},
            {"g_linkToStructure", &xEntity::xInternal::MakeLinkToStructureCommand},
            {"ed_separateGrass", &xScene::xLand::xGrass::xInternal::MakeSeparate},
            {"snd_dump", &xScene::xSound::xInternal::MakeSoundDump},
            {"g_fogEnable", &xScene::xFog::xInternal::MakeFogEnable},
            {"test_accuratecost", &xPather::xInternal::MakeTestAccurateCost},
            {"dbg_pnetDump", &xPather::xInternal::MakePnetDump},
        };
        for (const auto& command : table)
            xConsole::StaticBase().AtomRegister(command.name, command.factory);
    }
} consoleCommands;

// The global modules in their order (within a group, the order they are
// created in): the level-of-detail classes (group "app") first; the land's
// create and destroy functions keep their places until their Parts come.
// The environment presets stay in the group "mod", made on first request,
// as the environment chose; the land-type tables, of another Part, follow.
const eGlobalModule::eRegistrator lodClasses(
    "app", &xView::xLod::eClasses::static_id, []() -> eGlobalModule* { return new xView::xLod::eClasses; }, {0, 0});
const eGlobalModule::eRegistrator rawDescriptors(
    "mod", &xEntity::xRaw::eDescriptors::static_id,
    []() -> eGlobalModule* { return new xEntity::xRaw::eDescriptors; }, {0, 0});
const eGlobalModule::eRegistrator binaryAnimations(
    "mod", &xBone::eBinaryAnimations::static_id, []() -> eGlobalModule* { return new xBone::eBinaryAnimations; },
    {1, 0});
const eGlobalModule::eRegistrator colliderProfiles(
    "scene", &xEntity::eColliderProfiles::id, []() -> eGlobalModule* { return new xEntity::eColliderProfiles; },
    {0, 0});
// The script classes, made on first request.
const eGlobalModule::eRegistrator scriptCollection(
    "scene", &xEntity::eScriptCollection::id, []() -> eGlobalModule* { return new xEntity::eScriptCollection; },
    {1, 0});
const eGlobalModule::eRegistrator materials(
    "scene", &xEntity::eMaterials::id, []() -> eGlobalModule* { return new xEntity::eMaterials; }, {0, 0});
// The grass patterns, read from "/set/grass.set" when made.
const eGlobalModule::eRegistrator grassPatterns(
    "mod", &xScene::xLand::xGrass::ePatterns::id,
    []() -> eGlobalModule* { return new xScene::xLand::xGrass::ePatterns; }, {0, 0});
const eGlobalModule::eRegistrator environmentPresets(
    "mod", &xScene::xEnvironment::ePresets::static_id,
    []() -> eGlobalModule* { return new xScene::xEnvironment::ePresets; }, {1, 0});
const eGlobalModule::eRegistrator obstacleDescriptors(
    "scene", &xPather::eObstacleDescriptors::static_id,
    []() -> eGlobalModule* { return new xPather::eObstacleDescriptors; }, {0, 0});
const eGlobalModule::eRegistrator profiles(
    "scene", &xPather::eProfiles::static_id, []() -> eGlobalModule* { return new xPather::eProfiles; }, {0, 0});
// The land-type tables, filled from their settings files when made.
const eGlobalModule::eRegistrator landTypes(
    "scene", &xScene::xLand::eTypes::static_id, []() -> eGlobalModule* { return new xScene::xLand::eTypes; }, {0, 0});

}  // namespace

int xEntity::xRaw::eDescriptors::static_id = -1;
int xScene::xEnvironment::ePresets::static_id = -1;

INTRUSIVE_REGISTRY(SCENE_API, xEntity::eFactoryEntry);
INTRUSIVE_REGISTRY(SCENE_API, xEntity::eAutoCreateEntry);
// The paint handlers of the libraries above.
INTRUSIVE_REGISTRY(SCENE_API, xScene::ePaintEntity, xScene::ePaintEntity);
INTRUSIVE_REGISTRY(SCENE_API, xScene::ePaint, xScene::ePaint);
INTRUSIVE_REGISTRY(SCENE_API, xScene::ePaintSelection, xScene::ePaintSelection);
INTRUSIVE_REGISTRY(SCENE_API, xScene::xSignal::eRegisteredType);
EXTENSIBLE_ENUM(SCENE_API, xEntity::eExtender, 0);
EXTENSIBLE_ENUM(SCENE_API, xEntity::NC_EntityChanged, 0);
CLASS_EXTENDER(SCENE_API, xEntity::eProperty, 0);
// Script-notification classes and value classes register in
// entity/entity_ns_classes.cpp and entity/entity_ns_value.cpp, each in
// its own order.
INTRUSIVE_REGISTRY(SCENE_API, eIntrusiveRegInfo<xEntity::eNotifyScript, xEntity::eNotifyScriptId>, xEntity::eNotifyScript);
INTRUSIVE_REGISTRY(SCENE_API, eIntrusiveRegInfo<xEntity::eNotifyScript::eValue, const char*>,
                   xEntity::eNotifyScript::eValue);
// Order classes by name, and the counter of order request types.
INTRUSIVE_REGISTRY(SCENE_API, eIntrusiveRegInfo<xEntity::xOrder::eOrder, const char*>, xEntity::xOrder::eOrder);
EXTENSIBLE_ENUM(SCENE_API, xEntity::xOrder::eRequest, 0);
// The scene-extender kinds themselves register in scene/scene_extender_kinds.cpp.
CLASS_EXTENDER(SCENE_API, xScene::eExtender, 1);
// Helper-extender kinds come from modules; the library registers none.
CLASS_EXTENDER(SCENE_API, xHelper::eExtender, 0);
// The search ids and the scope register in helper/helper_search_ids.cpp.
INTRUSIVE_REGISTRY(SCENE_API, xHelper::eSearch::eSource);
INTRUSIVE_REGISTRY(SCENE_API, xHelper::eSearch::eScope);
INTRUSIVE_REGISTRY(SCENE_API, xHelper::eSearch::eId);
// The script commands register in helper/helper_script_command_kinds.cpp.
INTRUSIVE_REGISTRY(SCENE_API, eIntrusiveRegInfo<xHelper::eScriptCommand, const char*>, xHelper::eScriptCommand);
INTRUSIVE_REGISTRY(SCENE_API, eIntrusiveRegInfo<xHelper::eScriptTerm, const char*>, xHelper::eScriptTerm);
INTRUSIVE_REGISTRY(SCENE_API, eIntrusiveRegInfo<xBone::eBone, const char*>, xBone::eBone);
FLEXIBLE_FLAGS(SCENE_API, xBone::eBone::eExternalParams);
INTRUSIVE_REGISTRY(SCENE_API, xBone::eAnimationFlag, xBone::eAnimationFlag);
NAMED_ID_LIST(SCENE_API, xBone::eAnimationFlags, uint32_t, -1);
INTRUSIVE_REGISTRY(SCENE_API, eIntrusiveRegInfo<xEntity::xLinkage::ePlace::eSpecial, const char*>,
                   xEntity::xLinkage::ePlace::eSpecial);
// The environment parameter kinds register in env/env_parameter_kinds.cpp.
INTRUSIVE_REGISTRY(SCENE_API, eIntrusiveRegInfo<xScene::xEnvironment::eParameter, const char*>,
                   xScene::xEnvironment::eParameter);
CLASS_EXTENDER(SCENE_API, xEntity::eMaterialProperty, 0);
FLEXIBLE_FLAGS(SCENE_API, xEntity::eColliderProfile::eIds);
FLEXIBLE_FLAGS(SCENE_API, xScene::eStoreFlags);

// The store flags in the order of their ids; "position" belongs to every
// store mode, "game" to saved games.
namespace xScene {

const eEntityStoreFlag ESF_POSITION("position", ~0u);
const eEntityStoreFlag ESF_MANAGER("manager", 0);
const eEntityStoreFlag ESF_TOCLIPBOARD("toclipboard", 0);
const eEntityStoreFlag ESF_STATE("game", 8);

}  // namespace xScene

// The obstacle flags: "damage" before any the files name.
namespace xPather {

const int OF_DAMAGE = eObstacleFlags::eId2("damage");

}  // namespace xPather

namespace xEntity {

const NC_EntityChanged::eKind ECC_PROPS;

// The library's property classes, in the order of their ids.
}  // namespace xEntity
const xEntity::eProperty::eIR_Info xView::xLod::eLodClass::ir_info(
    "lod_class", []() -> xEntity::eProperty* { return new xView::xLod::eLodClass; });
const xEntity::eProperty::eIR_Info xSpatial::xView::eOcclusion::ir_info(
    "occlusion", []() -> xEntity::eProperty* { return new xSpatial::xView::eOcclusion; });
namespace xEntity {
const eProperty::eIR_Info ePushing::ir_info("pushing", []() -> eProperty* { return new ePushing; });
const eProperty::eIR_Info eEntityTags::ir_info("tags", []() -> eProperty* { return new eEntityTags; });
const eProperty::eIR_Info eZClipVisibility::ir_info("zclip_visibility",
                                                    []() -> eProperty* { return new eZClipVisibility; });
const eProperty::eIR_Info xOpacity::eOpacity::ir_info("opacity", []() -> eProperty* { return new xOpacity::eOpacity; });

namespace xFlags {

const int open_for_crush = Register("open_for_crush", 0, nullptr);
const int stored = Register("stored", 0, nullptr);
const int dont_store_skeleton_state = Register("dont_store_skeleton_state", eM_Inherited, nullptr);
const int no_group_mesh = Register("no_group_mesh", eM_Inherited, xInternal::OnNoGroupMesh);
const int deleting_quite = Register("deleting_quite", 0, nullptr);
const int auto_operatable = Register("auto_operatable", eM_Inherited, nullptr);
const int temporary_uid = Register("temporary_uid", 0, xInternal::OnTemporaryUid);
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
xSet::eSet<bool> showTags("v_tags", false);
eNullNotifyScript nullNotifyScript;
std::unique_ptr<xLinkage::ePlacer> defaultPlacer;
std::unique_ptr<eLinker> emptyLinker;

}  // namespace xInternal
}  // namespace xEntity

// The scene's quant wait, the clippers' settings and the signals' trace.
namespace xScene::xInternal {

xSet::eSet<int> sleepQuant("pro_sleepQuant", 0);
xSet::eSet<float> hazeBoundaryDistance("r_hazeBoundaryDistance", 25.0f);
xSet::eSet<bool> boxWorld("v_boxWorld", false);
xSet::eSet<bool> boxWorldCommon("v_boxWorldCommon", false);
xSet::eSet<bool> debugSignal("dbg_signal", false);
xSet::eSet<bool> editorExists("ed_exist", false);
xSet::eSet<bool> alwaysEnableLandEditor("ed_alwaysEnableLandEditor", false);

}  // namespace xScene::xInternal

namespace {

// The option "texture_quality" of the group "video", in the options' list
// while the library is loaded.
xScene::eOpBitmapQuality bitmapQuality;
// And "model_quality", the levels of detail's.
xView::xLod::OpModelQuality modelQuality;

}  // namespace

namespace xEntity {

xSet::eSet<int> xRaw::xInternal::rawEntityExceptions("dbg_raw_entity_exceptions", 1);

// The zones' settings, the material property classes and the shared
// physics default, and the collider profiles and materials of the group
// "scene".
// The zones' display settings; nothing reads them yet.
xSet::eSet<bool> showZones("v_zones", false);
xSet::eSet<bool> showBoxEntity("v_boxEntity", false);
xSet::eSet<bool> showPathInsideGrid("v_pathInsideGrid", false);
xSet::eSet<bool> showZonesSpecial("v_zonesSpecial", false);
// The entity-extender kinds in their order, then their auto-create tests.
// The kinds with a sub-name register the composed name, built once.
const eFactoryEntry texModderFactory("texmod", []() -> eExtender* { return new eTexModder; });
const eFactoryEntry orderExecutorFactory("order_executor", []() -> eExtender* { return new xOrder::eExecutor; });
const eFactoryEntry cssFactory("css", []() -> eExtender* { return new eCutSceneExtender; });
const eFactoryEntry fxFactory("fx", []() -> eExtender* { return new eFxExtender; });
const eFactoryEntry structureBoneFactory("structure_bone", []() -> eExtender* { return new eStructureBone; });
const eFactoryEntry structureFactory("structure", []() -> eExtender* { return new eStructureRoot; });
// The rigid-body simulator is the default simulator kind; the pillar is
// one of its sub-kinds.
const eFactoryEntry pillarFactory(xInternal::PillarSimulatorName().c_str(),
                                  []() -> eExtender* { return new xPhysics::ePillarSimulator; });
const eFactoryEntry simulatorFactory(xInternal::RigidSimulatorName().c_str(),
                                     []() -> eExtender* { return new xPhysics::eSimulatorRigidBody; });
const eFactoryEntry placerFactory("placer", []() -> eExtender* { return new xLinkage::ePlacer; });
const eFactoryEntry componentsFactory("components", []() -> eExtender* { return new eComponentsExtender; });
const eFactoryEntry linkerFactory("linker", []() -> eExtender* { return new eLinker; });
const eFactoryEntry scriptFactory("script", []() -> eExtender* { return new eScriptExtender; });
const eFactoryEntry volumesFactory("volumes", []() -> eExtender* { return new eVolumes; });
const eFactoryEntry zonesFactory("zones", []() -> eExtender* { return new eZones; });
// The watch over inverse-kinematics bones, made on demand.
const eFactoryEntry ikMonitorFactory("ik_monitor", []() -> eExtender* { return new eIKMonitor; });
const eFactoryEntry landPatchCutFactory(xInternal::LandPatchCutName().c_str(),
                                        []() -> eExtender* { return new xScene::xLand::eExtenderPatchCut; });
const eFactoryEntry landPatchHeightFactory(xInternal::LandPatchHeightName().c_str(),
                                           []() -> eExtender* { return new xScene::xLand::eExtenderPatchHeight; });
const eAutoCreateEntry texModderAuto("texmod", &eTexModder::TestCreateAuto);
const eAutoCreateEntry zonesAuto("zones", &eZones::TestCreateAuto);

// The state machine's factory and the shared machine of entities without one.
const eFactoryEntry fsmFactory("fsm", []() -> eExtender* { return new xFsm::eFsm; });
std::unique_ptr<xFsm::eFsm> xInternal::defaultFsm;

// Orders: the library's one order class.
const xOrder::eOrder::eInfo xOrder::eComplex::ir_info("eComplex",
                                                      []() -> xOrder::eOrder* { return new xOrder::eComplex; });

const eMaterialProperty::eIR_Info eMP_Physics::ir_info("physics", []() -> eMaterialProperty* { return new eMP_Physics; });
const eMP_Physics eMP_Physics::dummy;

int eColliderProfiles::id = -1;
int eMaterials::id = -1;


// Scripts: the entity script base with its entries, the two script value
// types (the entity's first) and the collection of script classes of the
// group "scene" (made on first request).
const struct eScriptRegistration {
    eScriptRegistration()
    {
        StaticBase();
        xInternal::RegisterScriptValues();
    }
} scriptRegistration;


}  // namespace xEntity

// Views: the flag families, the view kinds' registry and type counter, the
// flags in the order of their bits, the external parameters, the type ids
// and the kinds' records in registration order.
FLEXIBLE_FLAGS(SCENE_API, eViewFlags);
FLEXIBLE_FLAGS(SCENE_API, eViewExternalParams);
INTRUSIVE_REGISTRY(SCENE_API, eViewRegInfo, eView);
EXTENSIBLE_ENUM(SCENE_API, eView, 0);

namespace {

using eViewFlag = eViewFlags::eId2;
const eViewFlag view_paused_by_inactive("paused_by_inactive");
const eViewFlag view_no_group_mesh("no_group_mesh");
const eViewFlag view_visible("visible");
const eViewFlag view_dead("dead");
const eViewFlag view_animating("animating");
const eViewFlag view_active("active");
const eViewFlag view_valid("valid");
const eViewFlag view_decal_target("decal_target");
const eViewFlag view_decal_target_dynamic("decal_target_dynamic");
const eViewFlag view_shadow_caster("shadow_caster");
const eViewFlag view_shadow_receiver("shadow_receiver");
const eViewFlag view_use_decal("use_decal");
const eViewFlag view_dynamic("dynamic");
const eViewFlag view_bbox_valid("bbox_valid");
const eViewFlag view_use_direction("use_direction");
const eViewFlag view_use_scale("use_scale");
const eViewFlag view_ground("ground");
const eViewFlag view_auto_visible("auto_visible");
const eViewFlag view_night_only("night_only");
const eViewFlag view_animated_mesh("animated_mesh");
const eViewFlag view_constant_size("constant_size");
const eViewFlag view_no_texmods("no_texmods");
const eViewFlag view_notify_owner("notify_owner");

using eViewParam = eViewExternalParams::eId2;
const eViewParam param_shadow_caster("shadow_caster");
const eViewParam param_shadow_receiver("shadow_receiver");
const eViewParam param_state("state");
const eViewParam param_decal("decal");

template <class T>
eView* MakeView()
{
    return new T;
}

}  // namespace

const eView::eFlagId eView::F_VISIBLE = view_visible, eView::F_DEAD = view_dead,
                     eView::F_ANIMATING = view_animating, eView::F_ACTIVE = view_active,
                     eView::F_VALID = view_valid, eView::F_DECAL_TARGET = view_decal_target,
                     eView::F_DECAL_TARGET_DYNAMIC = view_decal_target_dynamic,
                     eView::F_SHADOW_CASTER = view_shadow_caster, eView::F_SHADOW_RECEIVER = view_shadow_receiver;
const eView::eFlagId eView::EP_SHADOW_CASTER = param_shadow_caster, eView::EP_SHADOW_RECEIVER = param_shadow_receiver,
                     eView::EP_STATE = param_state;
const uint32_t eView::SHADOW_CHANGE = uint32_t(eEnum<xRender::eEPChangeTag, 1>().Value());
const eView::eFlagId eDecalView::F_USE_DECAL = view_use_decal, eDecalView::F_DYNAMIC = view_dynamic,
                     eDecalView::F_BBOX_VALID = view_bbox_valid, eDecalView::EP_DECAL = param_decal;
const eView::eFlagId eSpriteView::F_USE_DIRECTION = view_use_direction, eSpriteView::F_USE_SCALE = view_use_scale,
                     eSpriteView::F_GROUND = view_ground, eSpriteView::F_AUTO_VISIBLE = view_auto_visible,
                     eSpriteView::F_NIGHT_ONLY = view_night_only;
const eView::eFlagId ePolyView::F_ANIMATED_MESH = view_animated_mesh, ePolyView::F_NO_GROUP_MESH = view_no_group_mesh;
const eView::eFlagId eHaloView::F_CONSTANT_SIZE = view_constant_size;
const eView::eFlagId xView::xTexMod::F_NO_TEXMODS = view_no_texmods;

const int eDecalView::static_type = eEnum<eView, 0>::eDef::Get()++;
const int eLightView::static_type = eEnum<eView, 0>::eDef::Get()++;
const int eSpriteView::static_type = eEnum<eView, 0>::eDef::Get()++;
const int ePolyView::static_type = eEnum<eView, 0>::eDef::Get()++;
const int xBigMesh::eBigPolyView::static_type = eEnum<eView, 0>::eDef::Get()++;
const int eHaloView::static_type = eEnum<eView, 0>::eDef::Get()++;
// The pool of a bone's decals on meshes.
const int xView::xMeshDecal::eMeshDecalViewPool::static_type = eEnum<eView, 0>::eDef::Get()++;

namespace xView {

eRenderInfo ri_override;
const xLod::eInfo* currentLOD = nullptr;
eBlindHook blindHook = &xScene::xEnvironment::Blind;

namespace xInternal {

const eViewRegInfo decalInfo("decal", &MakeView<eDecalView>);
const eViewRegInfo lightInfo("light", &MakeView<eLightView>);
const eViewRegInfo spriteInfo("sprite", &MakeView<eSpriteView>);
const eViewRegInfo polyInfo("poly", &MakeView<ePolyView>);
const eViewRegInfo polyBigInfo("polybig", &MakeView<xBigMesh::eBigPolyView>);
const eViewRegInfo haloInfo("halo", &MakeView<eHaloView>);

// The halo view's layer, among the render operations.
xRender::eLayerDescription haloLayer("halo", &xRender::eLayer::Make<xRender::eLayerHalo, haloLayer>,
                                     &xRender::eLayerHalo::SetupDesc);

}  // namespace xInternal
}  // namespace xView
const xRender::eLayerId xRender::L_HALO(&xView::xInternal::haloLayer);

xSet::eSet<float> xBigMesh::xInternal::cellSize("r_bigMeshCellSize", 12.8f);
// Decal sprites' scale before they are placed.
xSet::eSet<float> xView::xInternal::stampResolutionScale("r_stampResolutionScale", 0.5859375f);
// Which faces decals on meshes cover, and where they fade out.
xSet::eSet<float> xView::xInternal::meshDecalNormalThreshold("r_meshDecalNormalThreshold", 0.0001f);
xSet::eSet<float> xView::xInternal::meshDecalFadeThreshold("r_meshDecalFadeThreshold", 0.01f);
// The big mesh among the render library's mesh kinds.
const xRender::xMesh::eMeshKind xBigMesh::bigMeshKind(xRender::xMesh::ChunkId("BM01"), []() -> xRender::xMesh::eMesh* { return new xBigMesh::eBigMesh(0); });

const int xEntity::xInternal::texModderFastId = xEntity::NextFastId();
xEntity::eTexModder xEntity::xInternal::texModderDefault;

// Bones: the two process-wide names, the external-parameter groups, the bone
// kinds by name, the animation flags in the order of their ids, the shared
// empty animation system and the dump setting of the joints.
namespace xBone {

const eTag root("root");
const eTag basis("basis");

const eBone::eExternalParams::eId2 eBone::EP_COLOR("color");
const eBone::eExternalParams::eId2 eBone::EP_STATE("state");
const eBone::eExternalParams::eId2 eRevoluteBone::EP_IK_LIMITS("ik_limits");

const eIntrusiveRegInfo<eBone, const char*> eBone::ir_info("bone", []() -> eBone* { return new eBone; });
const eIntrusiveRegInfo<eBone, const char*> ePrizmaticBone::ir_info("prizmatic", []() -> eBone* { return new ePrizmaticBone; });
const eIntrusiveRegInfo<eBone, const char*> eRevoluteBone::ir_info("revolute", []() -> eBone* { return new eRevoluteBone; });
const eIntrusiveRegInfo<eBone, const char*> eSocketBone::ir_info("socket", []() -> eBone* { return new eSocketBone; });
const eIntrusiveRegInfo<eBone, const char*> ePlanarSocketBone::ir_info("planarsocket", []() -> eBone* { return new ePlanarSocketBone; });

uint32_t eAnimationFlagId::counter = 0;
const eAnimationFlag ANM_START("start", true);
const eAnimationFlag ANM_RESUME("resume", true);
const eAnimationFlag ANM_WIND("wind", true);
const eAnimationFlag ANM_STOP("stop", true);
const eAnimationFlag ANM_SET_SPEED("set_speed", true);
const eAnimationFlag ANM_SET_FRAME("set_frame", true);
const eAnimationFlag ANM_LOOP("loop", false);
const eAnimationFlag ANM_BEGIN("begin", false);
const eAnimationFlag ANM_END("end", false);
const eAnimationFlag ANM_NO_MESH("fake", false);
const eAnimationFlag ANM_SIMULATE("simulate", false);
const eAnimationFlag ANM_NO_SMOOTH("no_smooth", false);
const eAnimationFlag ANM_NO_PLACEMENT("no_placement", false);
const eAnimationFlag ANM_NO_INSTANCE("no_instance", false);
const eAnimationFlag ANM_TIME("time", false);
const eAnimationFlag ANM_APPLY("apply", false);

namespace xInternal {

eAnimationSystem emptyAnimations;
xSet::eSet<bool> bonesIk("v_bonesIk", false);

}  // namespace xInternal
}  // namespace xBone

uint32_t eSkeleton::rendered = 0;
uint32_t eSkeleton::rendered_by_instance = 0;
uint64_t eSkeleton::lastTreeSerial_ = 0;
