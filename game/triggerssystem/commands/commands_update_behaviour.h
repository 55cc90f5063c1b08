#pragma once
// "Update behaviour": gives units back their everyday behaviour when the
// trigger runs (the orders of other commands switch them to "golem"): the
// units of prototypes a kingdom owns, every kingdom for an empty one
// ("raw"), those bearing a tag ("tag", the default) or one named unit
// ("name"), each optionally only inside a mission zone.
//
//     {sc_everyday_behaviour_class "knight archer" "" "gate"}
//     {sc_everyday_behaviour_tag "raiders" ""}
#include "base/named_enum.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/game_api.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_variant_command.h"
#include "game/utility/utility_browse.h"

namespace Game::TriggerSystem {

using BehaviourUnits = RIXTemplatedSetParam<ParamNameGenerated_Unitsname, &Utility::GetRawUnits>;
using BehaviourKingdom = RIXTemplatedSelectParam<ParamNameGenerated_Kingdomname, &GetKingdoms>;
using BehaviourTag = RIXTemplatedSelectParam<ParamNameGenerated_Tagname, &BrowseTags>;
using BehaviourName = RIXTemplatedSelectParam<ParamNameGenerated_Namename, &GetNames>;
using BehaviourZone = RIXTemplatedSelectParam<ParamNameGenerated_Zonename, &Utility::GetZones>;

// "U: <units>; K: <kingdom>; Z: <zone>".
class GAME_API SC_UpdateBehaviourTypeClass
    : public SC_TypeBase,
      public TriggerParamsList<BehaviourUnits, BehaviourKingdom, BehaviourZone> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override;
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

// "T: <tag>; Z: <zone>".
class GAME_API SC_UpdateBehaviourTypeTag : public SC_TypeBase, public TriggerParamsList<BehaviourTag, BehaviourZone> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override;
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

// "N: <name>; Z: <zone>".
class GAME_API SC_UpdateBehaviourTypeName : public SC_TypeBase,
                                            public TriggerParamsList<BehaviourName, BehaviourZone> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override;
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

class GAME_API SC_UpdateBehaviour : public VariantCommand {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;
    static const xEnumWithNames::eItem kTypes[];

    // "tag"; hears the check event and checks nothing.
    SC_UpdateBehaviour();

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;

    SC_UpdateBehaviourTypeClass& Class() const { return Owned<SC_UpdateBehaviourTypeClass>(0); }
    SC_UpdateBehaviourTypeTag& Tag() const { return Owned<SC_UpdateBehaviourTypeTag>(1); }
    SC_UpdateBehaviourTypeName& Name() const { return Owned<SC_UpdateBehaviourTypeName>(2); }

    // The keywords' actions: strategy "everyday" for each picked unit with
    // a behaviour.
    static void ByClass(const string& units, const string& kingdom, const string& zone);
    static void ByTag(const string& tag, const string& zone);
    static void ByName(const string& name, const string& zone);
};

}  // namespace Game::TriggerSystem
