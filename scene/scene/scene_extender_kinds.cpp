// The scene library's scene-extender kinds, registered in this one file so
// that their ids are their positions here: "skeleton_base" is 0, and the
// kinds of libraries loaded later follow "spatial.storages". A kind whose
// class the library does not hold yet keeps its place with a record that
// creates nothing; its class takes that record over, in place. Some such
// kinds answer outside a scene with a stand-by instance of the base, kept
// for the life of the process, until their classes bring their own.
#include "scene/bone/bone_animation_systems.h"
#include "scene/bone/bone_deferred_updates.h"
#include "scene/bone/bone_instances.h"
#include "scene/entity/entity_collision_processor.h"
#include "scene/entity/entity_ns_stack.h"
#include "scene/entity/entity_physics_scene_contacts.h"
#include "scene/entity/entity_script_executor.h"
#include "scene/entity/entity_skeleton_base.h"
#include "scene/entity/entity_tags.h"
#include "scene/env/env_blind.h"
#include "scene/env/env_environment.h"
#include "scene/env/env_sky.h"
#include "scene/env/env_thunder.h"
#include "scene/env/env_weather.h"
#include "scene/helper/helper_camera_player.h"
#include "scene/helper/helper_events.h"
#include "scene/helper/helper_registered_objects.h"
#include "scene/helper/helper_trigger_threads.h"
#include "scene/helper/helper_triggers.h"
#include "scene/helper/helper_waypoints.h"
#include "scene/helper/helper_zone_cache.h"
#include "scene/helper/helper_zones.h"
#include "scene/land/land_extender.h"
#include "scene/land/land_grass.h"
#include "scene/pp/pp_networks.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_fog.h"
#include "scene/scene/scene_merger.h"
#include "scene/scene/scene_players.h"
#include "scene/scene/scene_quant_control.h"
#include "scene/scene/scene_sound.h"
#include "scene/scene/scene_static_sprites.h"
#include "scene/spatial/spatial_extender.h"
#include "scene/spatial/spatial_view_pyramid.h"
#include "scene/view/view_active_lights.h"

namespace xScene {
namespace {

using eInfo = eExtender::eStaticInfo;

// A creator for the records below: &Make<T> has one plain function type whatever T is, so each
// record can hold it. T must be a complete class here, as both new and the conversion to
// eExtender* need its definition; a new kind therefore needs its header among the includes above.
template <class T>
eExtender* Make()
{
    // Plain new passes only while the registry has object creation enabled: the eExtender
    // constructor checks E_CreationEnabled and otherwise reports "illeal constructing". Call this
    // through a record, never directly.
    return new T;
}

// Names for the last constructor argument, which a record keeps as autoCreate, 1 or 0. An extender
// made at start also gets its Init call with the scene.
constexpr bool kAtStart = true;
// An extender made by the first Get inside a scene gets no Init call. A kind that relies on its
// Init override therefore can't simply be switched from kAtStart to this.
constexpr bool kOnDemand = false;

// The stand-by extender of a kind: the base's behaviour under the kind's
// record.
class eStandBy final : public eExtender {
public:
    explicit eStandBy(const eInfo& info) : info_(info) {}
    const eStaticInfo& E_StaticInfo() const override { return info_; }

private:
    const eInfo& info_;
};

// The kind's stand-by, made on the first call outside a scene (SE_Get
// raises the creation counter around it) and never handed over.
template <const eInfo& record>
eExtender* StandBy()
{
    static eStandBy instance(record);
    return &instance;
}

}  // namespace
}  // namespace xScene

// Definitions in one source file are constructed from top to bottom, and each constructor appends
// its record, so line order is id order: this one is 0, "skeleton_render_instances" 1,
// "deffered_updates" 2. Inserting, removing or moving a record shifts the id of each one after it.
// The third argument answers Get only while no scene is current; Default takes that part here, so
// a caller outside a scene isn't simply handed SE_Dummy's null.
const xScene::eInfo xEntity::eSkeletonBase::static_info("skeleton_base", &xScene::Make<xEntity::eSkeletonBase>, &xEntity::eSkeletonBase::Default, xScene::kOnDemand);
// SE_Dummy is also the constructor's default, but the creation flag comes after it and so it has
// to be written out. With it, Get returns null outside a scene, and callers must test for that.
const xScene::eInfo xBone::eInstances::static_info("skeleton_render_instances", &xScene::Make<xBone::eInstances>, &xScene::eExtender::SE_Dummy, xScene::kOnDemand);
const xScene::eInfo xBone::eDeferredUpdates::static_info("deffered_updates", &xScene::Make<xBone::eDeferredUpdates>, &xBone::eDeferredUpdates::Fallback, xScene::kOnDemand);
// The flag and the fallback cover separate cases: the scene creates its own object at start, while
// Fallback is asked only when CurrentExtenders() is null.
const xScene::eInfo xBone::eAnimationSystems::static_info("animations", &xScene::Make<xBone::eAnimationSystems>, &xBone::eAnimationSystems::Fallback, xScene::kAtStart);
const xScene::eInfo xView::eActiveLights::static_info("view_active_lights", &xScene::Make<xView::eActiveLights>, &xScene::eExtender::SE_Dummy, xScene::kOnDemand);
// This record is local to the file, so code elsewhere can't name it to request the kind; kAtStart
// has the scene create it unasked. The variable is not mentioned again, but its constructor does
// the registering: dropping it would lose the kind and move the later ids down by one.
static const xScene::eInfo kind_spatial_view_pyramid("spatial.view_pyramid", &xScene::Make<xSpatial::xView::ePyramid>, &xScene::eExtender::SE_Dummy, xScene::kAtStart);
// Not const, so the class declares this member itself: SCENE_EXTENDER_KIND would declare a const
// one, and the two must agree.
xScene::eInfo xEntity::eCollisionProcessor::static_info("collision_processor", &xScene::Make<xEntity::eCollisionProcessor>, &xScene::eExtender::SE_Dummy, xScene::kOnDemand);
const xScene::eInfo xEntity::eTaggedEntities::static_info("tagged_entities", &xScene::Make<xEntity::eTaggedEntities>, &xScene::eExtender::SE_Dummy, xScene::kOnDemand);
const xScene::eInfo xEntity::eNotifyScriptStack::static_info("notify_script_stack", &xScene::Make<xEntity::eNotifyScriptStack>, &xScene::eExtender::SE_Dummy, xScene::kOnDemand);
const xScene::eInfo xEntity::xPhysics::eSceneContacts::static_info("contacts", &xScene::Make<xEntity::xPhysics::eSceneContacts>, &xScene::eExtender::SE_Dummy, xScene::kAtStart);
const xScene::eInfo xEntity::eScriptExecutor::static_info("script_executor", &xScene::Make<xEntity::eScriptExecutor>, &xScene::eExtender::SE_Dummy, xScene::kAtStart);
// Until something calls Get in the scene, SE_Find for this kind returns null, as it never creates.
// Code that only wants to look without bringing the object into being should use SE_Find.
const xScene::eInfo xScene::xLand::eLand::static_info("land", &xScene::Make<xScene::xLand::eLand>, &xScene::eExtender::SE_Dummy, xScene::kOnDemand);
// Made at start although "land" is made on demand, so this extender can exist in a scene that has
// no land extender yet.
const xScene::eInfo xScene::xLand::xGrass::eManager::static_info("land.grass", &xScene::Make<xScene::xLand::xGrass::eManager>, &xScene::eExtender::SE_Dummy, xScene::kAtStart);
const xScene::eInfo xScene::xEnvironment::eEnvironment::static_info("environment", &xScene::Make<xScene::xEnvironment::eEnvironment>, &xScene::eExtender::SE_Dummy, xScene::kAtStart);
// From here to "env.weather" the kinds are made on demand, unlike "environment" above, so a scene
// may hold an environment and none of these five.
const xScene::eInfo xScene::xEnvironment::eSky::static_info("env.sky", &xScene::Make<xScene::xEnvironment::eSky>, &xScene::eExtender::SE_Dummy, xScene::kOnDemand);
const xScene::eInfo xScene::xEnvironment::eEclipse::static_info("env.eclipse", &xScene::Make<xScene::xEnvironment::eEclipse>, &xScene::eExtender::SE_Dummy, xScene::kOnDemand);
const xScene::eInfo xScene::xEnvironment::eBlind::static_info("env.blind", &xScene::Make<xScene::xEnvironment::eBlind>, &xScene::eExtender::SE_Dummy, xScene::kOnDemand);
const xScene::eInfo xScene::xEnvironment::eThunder::static_info("env.thunder", &xScene::Make<xScene::xEnvironment::eThunder>, &xScene::eExtender::SE_Dummy, xScene::kOnDemand);
const xScene::eInfo xScene::xEnvironment::eWeather::static_info("env.weather", &xScene::Make<xScene::xEnvironment::eWeather>, &xScene::eExtender::SE_Dummy, xScene::kOnDemand);
const xScene::eInfo xScene::eMerger::static_info("merger", &xScene::Make<xScene::eMerger>, &xScene::eExtender::SE_Dummy, xScene::kOnDemand);
const xScene::eInfo xScene::ePlayers::static_info("players", &xScene::Make<xScene::ePlayers>, &xScene::eExtender::SE_Dummy, xScene::kAtStart);
const xScene::eInfo xScene::eClipperManager::static_info("clippers", &xScene::Make<xScene::eClipperManager>, &xScene::eExtender::SE_Dummy, xScene::kAtStart);
const xScene::eInfo xScene::eMusic::static_info("music", &xScene::Make<xScene::eMusic>, &xScene::eExtender::SE_Dummy, xScene::kAtStart);
const xScene::eInfo xScene::xSound::eManager::static_info("sound", &xScene::Make<xScene::xSound::eManager>, &xScene::eExtender::SE_Dummy, xScene::kAtStart);
// The quant control sends EVENT_QUANT each quant, so it has to exist without anyone asking for it
// first.
const xScene::eInfo xScene::eQuantControl::static_info("quant_control", &xScene::Make<xScene::eQuantControl>, &xScene::eExtender::SE_Dummy, xScene::kAtStart);
const xScene::eInfo xScene::eStaticSprites::static_info("static_sprites", &xScene::Make<xScene::eStaticSprites>, &xScene::eExtender::SE_Dummy, xScene::kAtStart);
// Not const: a later library may put its own fog in the record.
xScene::eInfo xScene::xFog::eFog::static_info("fog", &xScene::Make<xScene::xFog::eFog>, &xScene::eExtender::SE_Dummy, xScene::kOnDemand);
// Made at start, while "helper/triggers" below waits for its first request; neither record brings
// the other kind into being.
const xScene::eInfo xHelper::eTriggerThreads::static_info("trigger.script_threads", &xScene::Make<xHelper::eTriggerThreads>, &xScene::eExtender::SE_Dummy, xScene::kAtStart);
const xScene::eInfo xHelper::eTriggers::static_info("helper/triggers", &xScene::Make<xHelper::eTriggers>, &xScene::eExtender::SE_Dummy, xScene::kOnDemand);
const xScene::eInfo xHelper::xWaypoint::eWaypoints::static_info("helper/waypoints", &xScene::Make<xHelper::xWaypoint::eWaypoints>, &xScene::eExtender::SE_Dummy, xScene::kOnDemand);
const xScene::eInfo xHelper::eZoneCache::static_info("helper/zone_cache", &xScene::Make<xHelper::eZoneCache>, &xScene::eExtender::SE_Dummy, xScene::kOnDemand);
const xScene::eInfo xHelper::eMissionZones::static_info("helper/zones", &xScene::Make<xHelper::eMissionZones>, &xScene::eExtender::SE_Dummy, xScene::kOnDemand);
const xScene::eInfo xHelper::eEvents::static_info("helper/events", &xScene::Make<xHelper::eEvents>, &xScene::eExtender::SE_Dummy, xScene::kOnDemand);
const xScene::eInfo xHelper::xCamera::ePlayer::static_info("helper/camera_player", &xScene::Make<xHelper::xCamera::ePlayer>, &xScene::eExtender::SE_Dummy, xScene::kOnDemand);
const xScene::eInfo xHelper::eRegisteredObjectCollector::static_info("helper.registered_objects_collector", &xScene::Make<xHelper::eRegisteredObjectCollector>, &xScene::eExtender::SE_Dummy, xScene::kOnDemand);
// File-local like the view pyramid's record, and likewise made at start because no other file can
// name it in a request.
static const xScene::eInfo kind_networks("networks", &xScene::Make<xPather::xNetwork::eNetworksExtender>, &xScene::eExtender::SE_Dummy, xScene::kAtStart);
// Counting from 0, this is id 36, so the first kind of a library loaded later gets 37. A record
// added below it would push those ids up by one.
const xScene::eInfo xSpatial::eSpatialExtender::static_info("spatial.storages", &xScene::Make<xSpatial::eSpatialExtender>, &xScene::eExtender::SE_Dummy, xScene::kAtStart);
