#pragma once
// "Delete entity": removes entities from the scene through its own delete
// (marked at once, taken out later): the entities bearing a tag ("tag", the
// default) or of a unique name, inside a mission zone when one is given;
// the units, then the buildings, of given prototypes ("raw"), of one kingdom
// or every one and inside a zone; or the entity whose script runs
// ("script").
//
//     {sc_delete_entity_tag "raiders" "gate"}
//     {sc_delete_entity_class "knight tower" "north" ""}
//     {sc_delete_entity_script}
#include "base/named_enum.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/game_api.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_variant_command.h"
#include "game/utility/utility_browse.h"

namespace Game::TriggerSystem {

using DeleteEntities = RIXTemplatedSetParam<ParamNameGenerated_Entitiesname, &Utility::GetRawUnitsAndBuildings>;
using DeleteKingdom = RIXTemplatedSelectParam<ParamNameGenerated_Kingdomname, &GetKingdoms>;
using DeleteZone = RIXTemplatedSelectParam<ParamNameGenerated_Zonename, &Utility::GetZones>;
using DeleteTag = RIXTemplatedSelectParam<ParamNameGenerated_Tagname, &BrowseTags>;
using DeleteName = RIXTemplatedSelectParam<ParamNameGenerated_Namename, &GetNames>;

// "U: <entities>; K: <kingdom>; Z: <zone>".
class GAME_API SC_DeleteEntityTypeClass : public SC_TypeBase,
                                          public TriggerParamsList<DeleteEntities, DeleteKingdom, DeleteZone> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_delete_entity_class"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
};
// "T: <tag>; Z: <zone>".
class GAME_API SC_DeleteEntityTypeTag : public SC_TypeBase, public TriggerParamsList<DeleteTag, DeleteZone> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_delete_entity_tag"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
};
// "N: <name>; Z: <zone>".
class GAME_API SC_DeleteEntityTypeName : public SC_TypeBase, public TriggerParamsList<DeleteName, DeleteZone> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_delete_entity_name"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
};
// No parameters; its summary leaves the line as it was.
class GAME_API SC_DeleteEntityTypeScript : public SC_TypeBase {
public:
    void Handle() override {}
    void Store(xHelper::eCompiler& compiler) const override;
};

class GAME_API SC_DeleteEntity : public VariantCommand {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;
    // "raw" 0, "tag" 1, "name" 2, "script" 3.
    static const xEnumWithNames::eItem kTypes[];

    // "tag"; hears the check event and checks nothing.
    SC_DeleteEntity();

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;

    // The keywords' actions.
    static void ByTag(const string& tag, const string& zone);
    static void ByClass(const string& rawIds, const string& kingdom, const string& zone);
    static void ByName(const string& name, const string& zone);
    static void ByScript();

    SC_DeleteEntityTypeClass raw;
    SC_DeleteEntityTypeTag tag;
    SC_DeleteEntityTypeName name;
    SC_DeleteEntityTypeScript script;
};

}  // namespace Game::TriggerSystem
