#pragma once
// "Link zone": mission zones that travel with one entity, through its zone
// linker (made when it has none): the first entity bearing a tag ("tag",
// the default) or the entity of a unique name ("name"). Zones are linked in
// the list's order; an unknown or repeated id is passed over.
//
//     {sc_zone_tag "caravan" "escort ambush"}
//     {sc_zone_name "bridge_keeper" "bridge"}
#include "base/named_enum.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/game_api.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_variant_command.h"
#include "game/utility/utility_browse.h"

namespace xEntity {
class eEntity;
}

namespace Game::TriggerSystem {

using LinkZoneTag = RIXTemplatedSelectParam<ParamNameGenerated_Tagname, &BrowseTags>;
using LinkZoneName = RIXTemplatedSelectParam<ParamNameGenerated_Namename, &GetNames>;
using LinkZoneZones = RIXTemplatedSetParam<ParamNameGenerated_Zonename, &Utility::GetZonesNoSpace>;

// "T: <tag>; Z: <zones>".
class GAME_API SC_LinkZoneTypeTag : public SC_TypeBase, public TriggerParamsList<LinkZoneTag, LinkZoneZones> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_zone_tag"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
};
// "N: <name>; Z: <zones>".
class GAME_API SC_LinkZoneTypeName : public SC_TypeBase, public TriggerParamsList<LinkZoneName, LinkZoneZones> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_zone_name"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

class GAME_API SC_LinkZone : public VariantCommand {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;
    // "tag" 0, "name" 1.
    static const xEnumWithNames::eItem kTypes[];

    // "tag"; hears the check event and checks nothing.
    SC_LinkZone();

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;

    // The keywords' actions.
    static void ByTag(const string& tag, const string& zones);
    static void ByName(const string& name, const string& zones);
    // The entity's zone linker, made when missing, takes the zones of the
    // set in order.
    static void LinkZones(xEntity::eEntity& entity, const string& zones);

    SC_LinkZoneTypeTag tag;
    SC_LinkZoneTypeName name;
};

}  // namespace Game::TriggerSystem
