// The behaviour's reflected functions: the strategy switch and the orders
// for scripts and the editor, each answering "ok" or what went wrong.
#include <algorithm>

#include "base/format.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_order.h"
#include "game/buildings/buildings_building.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_home.h"
#include "game/utility/utility_entity_id.h"
#include "game/utility/utility_rix.h"
#include "rix/context.h"
#include "rix/serve_param.h"
#include "scene/entity/entity_api.h"
#include "scene/helper/helper_waypoints.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_current.h"

namespace Game::AI {
namespace {

// Offers the behaviour's orders as callable functions, each built from a step that declares
// parameters and a step that checks them, acts and answers a text. The parameters are locals of
// RIX_Handle that both steps capture by reference. Refusals come before SetStrategy, so a refused
// call leaves strategy and order as they were. The orders switch to the golem strategy first and
// then go through ExecuteOrder.
constexpr const char* kOk = "ok";

xEntity::eEntity* ByActorId(int id)
{
    // The range is tested before the cast to 16 bits: without it an id of 65536 would become 0 and
    // find another actor. 65535 itself is refused too.
    if (!xScene::eScene::the || id < 0 || id >= 0xFFFF)
        return nullptr;
    return xScene::eScene::the->FindActor(xEntity::eActorId(static_cast<uint16_t>(id)));
}

string NotFound(int id) { return (format("entity not found <id %1%>") % id).str(); }

string NotA(const char* what, const xEntity::eEntity* entity)
{
    // The entity is read for its id, so it must not be null; callers answer NotFound first.
    return (format("entity is not %1% <\"%2%\", id %3%>") % what % xEntity::Name(entity) % unsigned(entity->ActorId()))
        .str();
}

bool HasWaypointGroup(const string& name)
{
    // Without current extenders the group counts as not found, and the waypoints are not asked.
    if (!xScene::CurrentExtenders())
        return false;
    const auto& groups = xHelper::xWaypoint::eWaypoints::Get()->Groups();
    // Groups are compared as tags, so the name is turned into one first.
    return std::find(groups.begin(), groups.end(), eTag(name)) != groups.end();
}

// A function of the behaviour: its parameters declared by declare, its
// call run by call, which answers the text.
template <class Declare, class Run>
void Function(const char* name, Declare declare, Run run)
{
    // The wrapper holds run by reference, and run is a parameter of this call, so the wrapper must
    // not be kept or called after Function returns.
    Utility::RixFunction(name, &typeid(string), declare, [&run] { Utility::RixReturnString(run()); });
}

}  // namespace

void Behaviour::RIX_Handle()
{
    eExtender::RIX_Handle();
    // The base class has had its turn by now; a request that is not for a function needs nothing
    // more from here.
    if (!Utility::RixIsFunctionRequest())
        return;
    string strategy;
    Function("Switch strategy", [&] { xRix::Param("Strategy name", strategy); },
             [&]() -> string {
                 // The name must be known and its strategy must also have tasks. The unknown case
                 // is tested first, so Tasks is not asked about kNoStrategy.
                 if (StrategyByName(strategy) == kNoStrategy || !Tasks(StrategyByName(strategy)))
                     return (format("strategy name \"%1%\" not found") % strategy).str();
                 SetStrategy(strategy);
                 return kOk;
             });
    int actor = 0;
    Function("Order \"attack entity\"", [&] { xRix::Param("Actor id", actor); },
             [&]() -> string {
                 xEntity::eEntity* target = ByActorId(actor);
                 if (!target)
                     return NotFound(actor);
                 // The golem strategy runs orders: once the task has ended and no further order
                 // waits, the update returns the unit to everyday.
                 SetStrategy(kGolem);
                 ExecuteOrder(Order("AttackEntityTask", target));
                 return kOk;
             });
    float centerX = 0.0f;
    float centerY = 0.0f;
    float internalRadius = 10.0f;
    float externalRadius = 20.0f;
    Function("Order \"attack entities in zone\"",
             [&] {
                 // The centre is read only when its sublevel opens; otherwise it stays at 0, 0.
                 if (xRix::SublevelBegin("Center")) {
                     xRix::Param("x", centerX);
                     xRix::Param("y", centerY);
                     xRix::SublevelEnd();
                 }
                 xRix::Param("Internal radius", internalRadius);
                 xRix::Param("External radius", externalRadius);
             },
             [&]() -> string {
                 // Written as a negation so that a radius that is not a number is refused as well.
                 // Radii of 10 and 20 pass, equal ones pass, 20 and 10 do not.
                 if (!(externalRadius >= internalRadius))
                     return "incorrect data, uses: extRadius >= intRadius";
                 SetStrategy(kGolem);
                 ExecuteOrder(Order("AttackEntityInZoneTask", Vec2(centerX, centerY), internalRadius, externalRadius));
                 return kOk;
             });
    // These variables are shared with the functions above, which may have written to them, so the
    // defaults are put back before they are declared again.
    actor = 0;
    internalRadius = 10.0f;
    externalRadius = 20.0f;
    Function("Order \"protect entity\"",
             [&] {
                 xRix::Param("Actor id", actor);
                 xRix::Param("Internal radius", internalRadius);
                 xRix::Param("External radius", externalRadius);
             },
             [&]() -> string {
                 xEntity::eEntity* target = ByActorId(actor);
                 if (!target)
                     return NotFound(actor);
                 SetStrategy(kGolem);
                 ExecuteOrder(Order("ProtectEntityTask", target, internalRadius, externalRadius, -1.0f));
                 return kOk;
             });
    bool timid = true;
    string group;
    Function("Order \"go waypoints\"",
             [&] {
                 xRix::Param("Is timid", timid);
                 xRix::Param("Group name", group);
             },
             [&]() -> string {
                 if (!HasWaypointGroup(group))
                     return (format("waypoint group \"%1%\" not found") % group).str();
                 SetStrategy(kGolem);
                 // The flag picks both the task and the order's last argument: timid gives
                 // WaypointTimidTask with false, otherwise WaypointBoldTask with true.
                 ExecuteOrder(timid ? Order("WaypointTimidTask", group, false) : Order("WaypointBoldTask", group, true));
                 return kOk;
             });
    int entityId = 0;
    float outX = 0.0f;
    float outY = 0.0f;
    Function("Order \"go home\"",
             [&] {
                 xRix::Param("Entity id", entityId);
                 if (xRix::SublevelBegin("Out position")) {
                     xRix::Param("x", outX);
                     xRix::Param("y", outY);
                     xRix::SublevelEnd();
                 }
             },
             [&]() -> string {
                 // A home is found by its stored entity id, not by the actor id the other orders
                 // take, so the 16-bit range test does not apply.
                 xEntity::eEntity* home = Utility::EntityOfStoredId(entityId);
                 if (!home)
                     return NotFound(entityId);
                 if (!Extender<Home>(home))
                     return NotA("home", home);
                 SetStrategy(kGolem);
                 ExecuteOrder(Order("GoHomeTask", home, Vec2(outX, outY)));
                 return kOk;
             });
    actor = 0;
    Function("Order \"go safety building\"", [&] { xRix::Param("Actor id", actor); },
             [&]() -> string {
                 xEntity::eEntity* building = ByActorId(actor);
                 if (!building)
                     return NotFound(actor);
                 // An actor that exists but is no building is refused with its name and id, before
                 // strategy or order change.
                 if (!Extender<Building>(building))
                     return NotA("building", building);
                 SetStrategy(kGolem);
                 ExecuteOrder(Order("GoSafetyBuildingTask", building));
                 return kOk;
             });
}

}  // namespace Game::AI
