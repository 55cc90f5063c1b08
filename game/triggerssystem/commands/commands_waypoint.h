#pragma once
// "Waypoint": sends units along a waypoint group when the trigger runs,
// timidly ("pacific") or boldly ("aggressive", "ultra_agressive"): the
// units of a prototype a kingdom owns ("raw", the default), those bearing a
// tag ("tag"), one named unit ("name") or the script's own entity
// ("script"); a living unit outside the zone is left out. The mode is
// edited and stored by name and written into the call as its number.
//
//     {sc_waypoint_raw "knight" "north" "gate" "north_road" 0}
//     {sc_waypoint_script "north_road" 2}
#include "game/ai/tasks/tasks_waypoint_task_type.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/game_api.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_variant_command.h"
#include "game/utility/utility_browse.h"

namespace Game::TriggerSystem {

struct WaypointCommandName {
    static const char* Get() { return "Waypoint"; }
};
using WaypointUnit = RIXTemplatedSelectParam<ParamNameGenerated_Unitname, &Utility::GetRawUnits>;
using WaypointKingdom = RIXTemplatedSelectParam<ParamNameGenerated_Kingdomname, &GetKingdoms>;
using WaypointZone = RIXTemplatedSelectParam<ParamNameGenerated_Zonename, &Utility::GetZones>;
using WaypointPath = RIXTemplatedSelectParam<ParamNameGenerated_Pathname, &Utility::GetWaypointsGroups>;
using WaypointTag = RIXTemplatedSelectParam<ParamNameGenerated_Tagname, &BrowseTagsWithEmpty>;
using WaypointName = RIXTemplatedSelectParam<ParamNameGenerated_Namename, &GetNames>;
using WaypointMode = RIXTemplatedNamedParam<ParamNameGenerated_Modename, AI::kWaypointTaskTypes, WaypointCommandName>;

// "U: <unit>; Z: <zone>; K: <kingdom>; P: <path>".
class GAME_API SC_WaypointTypeRaw
    : public SC_TypeBase,
      public TriggerParamsList<WaypointUnit, WaypointKingdom, WaypointZone, WaypointPath, WaypointMode> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override;
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

// "T: <tag>; Z: <zone>; P: <path>".
class GAME_API SC_WaypointTypeTag
    : public SC_TypeBase,
      public TriggerParamsList<WaypointTag, WaypointZone, WaypointPath, WaypointMode> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override;
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

// "N: <name>; Z: <zone>; P: <path>".
class GAME_API SC_WaypointTypeName
    : public SC_TypeBase,
      public TriggerParamsList<WaypointName, WaypointZone, WaypointPath, WaypointMode> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override;
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

// "; P: <path>".
class GAME_API SC_WaypointTypeScript : public SC_TypeBase, public TriggerParamsList<WaypointPath, WaypointMode> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override;
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

class GAME_API SC_Waypoint : public VariantCommand {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;
    static const xEnumWithNames::eItem kTypes[];

    // "raw"; hears the check event and checks nothing.
    SC_Waypoint();

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;

    SC_WaypointTypeRaw& Raw() const { return Owned<SC_WaypointTypeRaw>(0); }
    SC_WaypointTypeTag& Tag() const { return Owned<SC_WaypointTypeTag>(1); }
    SC_WaypointTypeName& Name() const { return Owned<SC_WaypointTypeName>(2); }
    SC_WaypointTypeScript& Script() const { return Owned<SC_WaypointTypeScript>(3); }

    // The keywords' actions. A mode outside the three gives no order.
    static void ByRaw(const string& unit, const string& kingdom, const string& zone, const string& path,
                      const int& mode);
    static void ByTag(const string& tag, const string& zone, const string& path, const int& mode);
    static void ByName(const string& name, const string& zone, const string& path, const int& mode);
    static void ByScript(const string& path, const int& mode);
};

}  // namespace Game::TriggerSystem
