#pragma once
// "Guard point": makes entities guard points, or reshapes those they are,
// when the trigger runs: the entities bearing a tag ("tag", the default) or
// one named entity ("name"), each optionally only inside a mission zone.
// Every chosen entity gets the guard point extender when it has none, and
// the two radii exactly as given.
//
//     {sc_guard_point_tag "towers" "gate" 3 12}
//     {sc_guard_point_name "keep" "" 2.5 9}
#include "base/named_enum.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/game_api.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/stdlib/stdlib_stack_array.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_variant_command.h"
#include "game/utility/utility_browse.h"

namespace Game::TriggerSystem {

using GuardTag = RIXTemplatedSelectParam<ParamNameGenerated_Tagname, &BrowseTags>;
using GuardName = RIXTemplatedSelectParam<ParamNameGenerated_Namename, &GetNames>;
using GuardZone = RIXTemplatedSelectParam<ParamNameGenerated_Zonename, &Utility::GetZones>;
using GuardMinRadius = Utility::RIXTemplatedParam<float, ParamNameGenerated_Min_radiusname>;
using GuardMaxRadius = Utility::RIXTemplatedParam<float, ParamNameGenerated_Max_radiusname>;

// The tagged entities: "T: <tag>; Z: <zone>".
class GAME_API SC_MakeGuardPointTag
    : public SC_TypeBase,
      public TriggerParamsList<GuardTag, GuardZone, GuardMinRadius, GuardMaxRadius> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override;
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

// The named entity: "N: <name>; Z: <zone>".
class GAME_API SC_MakeGuardPointName
    : public SC_TypeBase,
      public TriggerParamsList<GuardName, GuardZone, GuardMinRadius, GuardMaxRadius> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override;
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

class GAME_API SC_MakeGuardPoint : public VariantCommand {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;
    // In the editor's order; the values are the variant numbers.
    static const xEnumWithNames::eItem kTypes[];

    // "tag"; hears the check event and checks nothing.
    SC_MakeGuardPoint();
    // The variants go before the editor helper.
    ~SC_MakeGuardPoint() override;

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;

    SC_MakeGuardPointTag& Tag() { return *static_cast<SC_MakeGuardPointTag*>(variants_[0]); }
    SC_MakeGuardPointName& Name() { return *static_cast<SC_MakeGuardPointName*>(variants_[1]); }

    // The keywords' actions.
    static void ByTag(const string& tag, const string& zone, const float& minRadius, const float& maxRadius);
    static void ByName(const string& name, const string& zone, const float& minRadius, const float& maxRadius);

private:
    StackArray<SC_TypeBase*, 2> variants_;
};

}  // namespace Game::TriggerSystem
