// The library's start-up: every name it enters into a registry, in order.
// C++ orders static initialisation only within one file, so all of it is
// here, in one object whose members are constructed top to bottom; at unload
// they are destroyed bottom to top, and each record leaves its list.
#include "base/debug.h"
#include "base/set.h"
#include "features/bone_rotator.h"
#include "features/chassis.h"
#include "features/chassis_airborne.h"
#include "features/chassis_kinds.h"
#include "features/chassis_torpedo.h"
#include "features/chassis_track.h"
#include "features/chassis_water.h"
#include "features/chassis_wheel.h"
#include "features/chassis_manager.h"
#include "features/chassis_railway.h"
#include "features/chassis_scripts.h"
#include "features/detail.h"
#include "features/edifices.h"
#include "features/enumerator.h"
#include "features/enumerator_groups.h"
#include "features/impulse.h"
#include "features/light.h"
#include "features/collision_resolver.h"
#include "features/order_bind.h"
#include "features/order_move.h"
#include "features/preview.h"
#include "features/railway.h"
#include "features/railway_functions.h"
#include "features/scene_saves.h"
#include "features/shield.h"
#include "features/silhouette_layers.h"
#include "features/slicer.h"
#include "features/speaker.h"
#include "features/tear.h"
#include "features/internal/library_records.h"
#include "features/internal/shells.h"
#include "features/simulator_airborne.h"
#include "features/simulator_water.h"
#include "features/user_property_bool.h"
#include "loombase/console_script.h"
#include "script/base.h"
#include "scene/entity/entity_extender_registry.h"

namespace xFeatures {

namespace {

// Builds one static object whose members are the library's registry records, settings and console
// commands, so constructing it at load enters them and destroying it at unload withdraws them. A
// record holds a plain function pointer or a captureless lambda, and the registered class is
// created when that creator is called, not at load. Below the object, accessors hand its settings
// and function records to the rest of the library, and the static info references of the classes
// are bound to its members, so a class and its registry share one record. The order of members
// matters: notify scripts take their ids from it. The struct is named here ahead of its body
// because the creator templates take pointers to its members.
struct eLibrary;
using eOrderRecord = xEntity::xOrder::eOrder::eInfo eLibrary::*;
using eLayerRecord = xRender::eLayerDescription eLibrary::*;

// The creators of the holders, which answer the records they were made by.
template <eOrderRecord record>
xEntity::xOrder::eOrder* MakeOrder();
// Declared before the struct because the member initialisers take its address, and defined after
// the instance because its body reads that. The record is a template argument, so each layer gets
// a creator of its own that needs no captured state.
template <class T, eLayerRecord record>
xRender::eOperation* MakeLayer();

// Gives the factory entries a creator with one common signature: T must derive from the extender
// and be constructible without arguments. A new object is made on each call and no pointer to it
// is kept here.
template <class T>
xEntity::eExtender* MakeExtender()
{
    return new T;
}

// The same pattern for notify scripts; the instantiated function's address is stored in the
// script's record by FEATURES_SCRIPT.
template <class T>
xEntity::eNotifyScript* MakeScript()
{
    return new T;
}

// The id of the next notify-script record: the number of records before it.
xEntity::eNotifyScriptId NextScript(const char* name)
{
    // The count is taken while the new record's arguments are evaluated, before its constructor
    // runs, so the record does not count itself. With an empty list the first script gets 0 and
    // the second 1; with three records already present they get 3 and 4.
    int count = 0;
    // The list is walked just for its length; the cast to void keeps the unused loop variable from
    // raising a warning.
    for (const auto& info : xEntity::eNotifyScript::eInfo::Instances()) {
        (void)info;
        ++count;
    }
    return {name, count};
}

// Creator for console commands, passed to eConsoleAtom below, which hands it on at registration.
template <class T>
xScript::eAtom* MakeAtom()
{
    return new T;
}

// A console command, withdrawn again when the library goes.
struct eConsoleAtom {
    // The pointer to the name is kept, not its text, and the destructor uses it again, so the name
    // must outlive this object. The string literals passed below do.
    eConsoleAtom(const char* name, xScript::eAtom* (*make)()) : name(name)
    {
        xConsole::StaticBase().AtomRegister(name, make);
    }
    // Withdraws the command by the same name it was registered under, so that the console does not
    // keep a creator whose code is being unloaded.
    ~eConsoleAtom() { xConsole::StaticBase().AtomUnregister(name); }
    // A copy would withdraw the name a second time when destroyed, and the first of the two to go
    // would take the command from the other. Members are therefore built in place from their
    // braces.
    eConsoleAtom(const eConsoleAtom&) = delete;
    eConsoleAtom& operator=(const eConsoleAtom&) = delete;
    const char* name;
};

#define FEATURES_ORDER(member, name) xEntity::xOrder::eOrder::eInfo member{name, &MakeOrder<&eLibrary::member>};
// The return type is written out because the lambda would otherwise return a pointer to T, and its
// function pointer would not match the creator type of the record. T is looked up inside xOrder,
// so it is given without a namespace.
#define FEATURES_MOVE(member, name, T) \
    xEntity::xOrder::eOrder::eInfo member{name, [] () -> xEntity::xOrder::eOrder* { return new xEntity::xOrder::T; }};
// NextScript runs when the member is constructed, so the place of the line in the struct decides
// the script's id.
#define FEATURES_SCRIPT(member, name, T) xEntity::eNotifyScript::eInfo member{NextScript(name), &MakeScript<T>};
// The registered name comes from the class itself, so it is changed there and not in this table.
#define FEATURES_KIND(member, T) xEntity::eFactoryEntry member{T::RegistrationName(), &MakeExtender<T>};

// The steps in order.
struct eLibrary {
    xSet::eSet<bool> watcher{"v_watcher", false};
    xEntity::eFactoryEntry boneRotator{"bone_rotator", &MakeExtender<xEntity::eBoneRotatorExtender>};
    // The third argument ties the function to the extender kind of that name, and has to match the
    // text of the factory entry above. Impulse and Tear pass null there and so name no kind.
    xRix::eFunctionInfo watch{xEntity::eFC_Entity::Collection(), "Watch", "bone_rotator",
                              [] () -> xRix::eFunction* { return new xEntity::eFunctionWatch; }};
    xRix::eFunctionInfo impulse{xEntity::eFC_Entity::Collection(), "Impulse", nullptr,
                                [] () -> xRix::eFunction* { return new xEntity::eEDF_Impulse; }};
    xRix::eFunctionInfo tear{xEntity::eFC_Entity::Collection(), "Tear", nullptr,
                             [] () -> xRix::eFunction* { return new xEntity::eEDF_Tear; }};
    xEntity::eFactoryEntry detail{"detail", &MakeExtender<xEntity::eDetailExtender>};
    xEntity::eFactoryEntry light{"light", &MakeExtender<xEntity::eLightExtender>};
    xEntity::eFactoryEntry shield{"shield", &MakeExtender<xEntity::eShieldExtender>};
    xEntity::eFactoryEntry slicer{"slicer", &MakeExtender<xEntity::eSlicer>};
    xEntity::eFactoryEntry speaker{"speaker", &MakeExtender<xEntity::eSpeakerExtender>};
    xRix::eFunctionInfo speakerSwitch{xEntity::eFC_Entity::Collection(), "Switch", "speaker",
                                      [] () -> xRix::eFunction* { return new xEntity::eEDF_SpeakerSwicth; }};
    // The preview's stand-in object comes with the preview itself.
    xEntity::eFactoryEntry preview{"preview", &MakeExtender<xEntity::xPreview::ePreviewExtender>};
    // Three members have similar names: railway is the chassis, railwayExtender is the entity
    // extender eRailway, and railways is the scene extender eRailway::eBase.
    FEATURES_KIND(railway, xEntity::eChassisRailway)
    xRix::eFunctionInfo gear{xEntity::eFC_Entity::Collection(), "Gear", "railway",
                             [] () -> xRix::eFunction* { return new xEntity::eFunctionGear; }};
    xRix::eFunctionInfo linkState{xEntity::eFC_Entity::Collection(), "LinkState", "railway",
                                  [] () -> xRix::eFunction* { return new xEntity::eFunctionLinkState; }};
    xSet::eSet<bool> rails{"v_rails", false};
    xScene::eExtender::eStaticInfo railways{"railways",
                                             [] () -> xScene::eExtender* { return new xEntity::eRailway::eBase; }};
    xEntity::eFactoryEntry railwayExtender{"railway", &MakeExtender<xEntity::eRailway>};
    // The railway's and the enumerators' names are constants of their own.
    xEntity::eFactoryEntry enumerator{"enumerator", &MakeExtender<xEntity::eEnumeratorExtender>};
    xScene::eExtender::eStaticInfo enumerators{
        "enumerators", [] () -> xScene::eExtender* { return new xEntity::eEnumeratorGroups; }};
    xSet::eSet<bool> forth{"v_forth", false};
    // The five scripts get consecutive ids in this order: if n records exist already, turn is n,
    // move n + 1, brake n + 2, accelerate n + 3 and engine n + 4. Inserting or moving a line
    // shifts the ids of those after it.
    FEATURES_SCRIPT(turn, "chassis_turn", xEntity::NS_ChassisTurn)
    FEATURES_SCRIPT(move, "chassis_move", xEntity::NS_ChassisMove)
    FEATURES_SCRIPT(brake, "chassis_brake", xEntity::NS_ChassisBrake)
    FEATURES_SCRIPT(accelerate, "chassis_accelerate", xEntity::NS_ChassisAccelerate)
    FEATURES_SCRIPT(engine, "chasiss_engine", xEntity::NS_ChassisEngine)
    // The movement names are the constant tables of the chassis.
    xSet::eSet<float> maxAirborneAltitude{"g_maxAirborneAltitude", 50.0f};
    FEATURES_KIND(airborne, xEntity::eChassisAirborne)
    xEntity::eFactoryEntry airborneSimulator{"simulator.airborne", &MakeExtender<xEntity::xPhysics::eAirborneSimulator>};
    xEntity::eFactoryEntry chassisManager{"chassis_manager", &MakeExtender<xEntity::eChassisManager>};
    FEATURES_KIND(track, xEntity::eChassisTrack)
    xSet::eSet<float> pushedMassScale{"g_pushedMassScale", 3.0f};
    xSet::eSet<float> blockedSpeedRatio{"g_blockedSpeedRatio", 0.2f};
    xSet::eSet<float> crushSpeedRatio{"g_crushSpeedRatio", 0.1f};
    xSet::eSet<float> crushSlowTime{"g_crushSlowTime", 1.3f};
    FEATURES_KIND(water, xEntity::eChassisWater)
    xEntity::eFactoryEntry waterSimulator{"simulator.water", &MakeExtender<xEntity::xPhysics::eWaterborneSimulator>};
    FEATURES_KIND(torpedo, xEntity::eChassisTorpedo)
    FEATURES_KIND(wheel, xEntity::eChassisWheel)
    xSet::eSet<bool> pathCollision{"v_pathCollision", false};
    xScene::eExtender::eStaticInfo collisionResolver{
        "collision_resolver", [] () -> xScene::eExtender* { return new xPather::xCollision::eResolver; }};
    // On from the start, unlike the other settings here whose names begin with v_, which are off
    // until set.
    xSet::eSet<bool> interior{"v_interior", true};
    xScene::eExtender::eStaticInfo edifices{"helper/edifices",
                                            [] () -> xScene::eExtender* { return new xHelper::eEdifices; }};
    xDebug::eRegisterLib registerLib{"game", "features"};
    FEATURES_MOVE(bindBone, "eBindBone", eBindBone)
    FEATURES_MOVE(bindTight, "eBindTight", eBindTight)
    FEATURES_MOVE(bindVolume, "eBindVolume", eBindVolume)
    FEATURES_MOVE(bindPosition, "eBindPosition", eBindPosition)
    xSet::eSet<bool> enableCollisionTrack{"g_enable_collision_track", true};
    FEATURES_MOVE(rotate, "eRotate", eRotate)
    FEATURES_MOVE(moveOrder, "eMove", eMove)
    FEATURES_MOVE(moveTask, "eMoveTask", eMoveTask)
    FEATURES_MOVE(moveSmooth, "eMoveSmooth", eMoveSmooth)
    FEATURES_MOVE(movementChange, "eMovementChange", eMovementChange)
    xSet::eSet<bool> path{"v_path", false};
    xSet::eSet<bool> pathOffset{"v_pathOffset", false};
    // Map, mission and state.
    xUserProperty::ePropertyBoolSet pathProperty{xUserProperty::UPT_SETTINGS(), "v_path", 7};
    FEATURES_MOVE(wait, "eWait", eWait)
    xEntity::NC_EntityChanged::eKind changeFuel;
    // Neither change kind is given a name, so code elsewhere reaches them through EntityChangeFuel
    // and EntityChangeManual, which return these very objects.
    xEntity::NC_EntityChanged::eKind changeManual;
    xRender::xMaterial::eStaticInfo silhouette{
        "silhouette", [] () -> xRender::xMaterial::eMaterial* { return new xRender::xMaterial::eSilhouette; }};
    xRender::xMaterial::eStaticInfo highlight{
        "highlight", [] () -> xRender::xMaterial::eMaterial* { return new xRender::xMaterial::eHighlight; }};
    // The member passes a pointer to itself as the template argument. That is allowed inside its
    // own initialiser because a pointer to member reads no object. It must name the member being
    // declared, or the layer would be created with another layer's description.
    xRender::eLayerDescription silhouetteLayer{"silhouette",
                                               &MakeLayer<xRender::eLayerSilhouette, &eLibrary::silhouetteLayer>,
                                               &xRender::eLayerSilhouette::SetupDesc};
    xRender::eLayerDescription silhouetteRender{
        "silhouette.render", &MakeLayer<xRender::eLayerSilhouetteRender, &eLibrary::silhouetteRender>,
        &xRender::eLayerSilhouetteRender::SetupDesc};
    xRender::eLayerDescription highlightLayer{"highlight",
                                              &MakeLayer<xRender::eLayerHighlight, &eLibrary::highlightLayer>,
                                              &xRender::eLayerHighlight::SetupDesc};
    // The two commands stand last, so they are constructed after all the records above and
    // withdrawn before any of those is destroyed.
    eConsoleAtom save{"g_save", &MakeAtom<xConsole::eAtom_g_save>};
    eConsoleAtom load{"g_load", &MakeAtom<xConsole::eAtom_g_load>};
};

#undef FEATURES_KIND
#undef FEATURES_SCRIPT
#undef FEATURES_MOVE
#undef FEATURES_ORDER

// Its constructor performs the whole registration. Code that runs during the static initialisation
// of another file may come before it, and must not rely on the settings or records yet.
eLibrary instance;

template <eOrderRecord record>
xEntity::xOrder::eOrder* MakeOrder()
{
    return new eOrderShell(instance.*record);
}

template <class T, eLayerRecord record>
xRender::eOperation* MakeLayer()
{
    // The member pointer is resolved against the instance at the time of the call: for the
    // highlight layer this passes instance.highlightLayer by way of its template argument.
    return new T(instance.*record);
}

}  // namespace

namespace xSettings {
// The setting is read afresh on each call, so a changed value shows at the next one; a caller that
// stores the result keeps the old value.
bool EnableCollisionTrack() { return instance.enableCollisionTrack; }
bool PathCollision() { return instance.pathCollision; }
float PushedMassScale() { return instance.pushedMassScale; }
float BlockedSpeedRatio() { return instance.blockedSpeedRatio; }
float CrushSpeedRatio() { return instance.crushSpeedRatio; }
float CrushSlowTime() { return instance.crushSlowTime; }
bool Watcher() { return instance.watcher; }
bool Rails() { return instance.rails; }
// Functions are handed out as references to the records themselves, valid for as long as the
// library stays loaded.
const xRix::eFunctionInfo& WatchFunction() { return instance.watch; }
const xRix::eFunctionInfo& SwitchFunction() { return instance.speakerSwitch; }
const xRix::eFunctionInfo& GearFunction() { return instance.gear; }
const xRix::eFunctionInfo& LinkStateFunction() { return instance.linkState; }
float MaxAirborneAltitude() { return instance.maxAirborneAltitude; }
bool ShowInterior() { return instance.interior; }
}  // namespace xSettings

}  // namespace xFeatures

// These definitions bind references and copy nothing, so the address seen through the class is
// that of the registered record. A new scene extender needs both a member in the struct and a
// binding here.
const xScene::eExtender::eStaticInfo& xPather::xCollision::eResolver::static_info =
    xFeatures::instance.collisionResolver;

const xScene::eExtender::eStaticInfo& xEntity::eEnumeratorGroups::static_info = xFeatures::instance.enumerators;

const xScene::eExtender::eStaticInfo& xHelper::eEdifices::static_info = xFeatures::instance.edifices;

const xScene::eExtender::eStaticInfo& xEntity::eRailway::eBase::static_info = xFeatures::instance.railways;

const xRender::xMaterial::eStaticInfo& xRender::xMaterial::eSilhouette::static_info = xFeatures::instance.silhouette;
const xRender::xMaterial::eStaticInfo& xRender::xMaterial::eHighlight::static_info = xFeatures::instance.highlight;

namespace xEntity {

const xOrder::eOrder::eInfo& xOrder::eRotate::ir_info = xFeatures::instance.rotate;
// The member is moveOrder, since move is the record of the chassis_move script, bound further
// down.
const xOrder::eOrder::eInfo& xOrder::eMove::ir_info = xFeatures::instance.moveOrder;
const xOrder::eOrder::eInfo& xOrder::eMoveTask::ir_info = xFeatures::instance.moveTask;
const xOrder::eOrder::eInfo& xOrder::eMoveSmooth::ir_info = xFeatures::instance.moveSmooth;
const xOrder::eOrder::eInfo& xOrder::eMovementChange::ir_info = xFeatures::instance.movementChange;
const xOrder::eOrder::eInfo& xOrder::eWait::ir_info = xFeatures::instance.wait;
const xOrder::eOrder::eInfo& xOrder::eBindPosition::ir_info = xFeatures::instance.bindPosition;
const xOrder::eOrder::eInfo& xOrder::eBindBone::ir_info = xFeatures::instance.bindBone;
const xOrder::eOrder::eInfo& xOrder::eBindVolume::ir_info = xFeatures::instance.bindVolume;
const xOrder::eOrder::eInfo& xOrder::eBindTight::ir_info = xFeatures::instance.bindTight;

// Through this reference the class reaches the id that NextScript gave its record.
const eNotifyScript::eInfo& NS_ChassisTurn::ir_info = xFeatures::instance.turn;
const eNotifyScript::eInfo& NS_ChassisMove::ir_info = xFeatures::instance.move;
const eNotifyScript::eInfo& NS_ChassisBrake::ir_info = xFeatures::instance.brake;
const eNotifyScript::eInfo& NS_ChassisAccelerate::ir_info = xFeatures::instance.accelerate;
const eNotifyScript::eInfo& NS_ChassisEngine::ir_info = xFeatures::instance.engine;

const NC_EntityChanged::eKind& EntityChangeFuel() { return xFeatures::instance.changeFuel; }
const NC_EntityChanged::eKind& EntityChangeManual() { return xFeatures::instance.changeManual; }

}  // namespace xEntity
