#pragma once
// "Link fx": puts an effect on a bone of entities, takes it off, or both,
// through their effect attachments: the entities bearing a tag ("tag", the
// default), the units of every kingdom and then the buildings of given
// prototypes (listed under "name"), each inside a mission zone when one is
// found, or the entity whose script runs ("script"). The bone is the one
// named, else "head_fx_point", else the root.
//
//     {sc_link_fx_tag "raiders" "" 0 "fx/smoke" "head_fx_point"}    // add
//     {sc_link_fx_raw "knight tower" "gate" 1 "" ""}                 // remove
//     {sc_link_fx_script 2 "fx/glow" ""}                             // set
#include <cstdint>

#include "base/named_enum.h"
#include "game/game_api.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_variant_command.h"
#include "game/utility/utility_browse.h"

namespace xEntity {
class eEntity;
}

namespace Game::TriggerSystem {

// "add" 0, "remove" 1, "set" 2.
GAME_API extern const xEnumWithNames::eItem kLinkFxModes[];
enum SC_LinkFxMode : int32_t { kFxAdd = 0, kFxRemove = 1, kFxSet = 2 };

// The bones offered: none, "head_fx_point" and "root"; any bone tag of the
// skeleton is taken.
GAME_API void GetBones(xRix::eBrowseItems& items, const void* selector, xRix::eGetItemsReason reason);

struct LinkFxCommandName {
    static const char* Get() { return "Link fx"; }
};
// Stored by name; a name of no row loads as -1, which does nothing.
using LinkFxModeParam =
    RIXTemplatedNamedParam<ParamNameGenerated_Modename, kLinkFxModes, LinkFxCommandName, UnknownName::eNone>;
using LinkFxTag = RIXTemplatedSelectParam<ParamNameGenerated_Tagname, &BrowseTags>;
using LinkFxEntities = RIXTemplatedSetParam<ParamNameGenerated_Entitiesname, &Utility::GetRawUnitsAndBuildings>;
using LinkFxZone = RIXTemplatedSelectParam<ParamNameGenerated_Zonename, &Utility::GetZones>;
using LinkFxEffect = RIXTemplatedSelectParam<ParamNameGenerated_Fxname, &Utility::GetRawFxList>;
using LinkFxBone = RIXTemplatedSelectParam<ParamNameGenerated_Bonename, &GetBones>;

// "T: <tag>; Z: <zone>".
class GAME_API SC_LinkFxTypeTag
    : public SC_TypeBase, public TriggerParamsList<LinkFxTag, LinkFxZone, LinkFxModeParam, LinkFxEffect, LinkFxBone> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_link_fx_tag"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
};
// "R: <entities>; Z: <zone>".
class GAME_API SC_LinkFxTypeRaw
    : public SC_TypeBase,
      public TriggerParamsList<LinkFxEntities, LinkFxZone, LinkFxModeParam, LinkFxEffect, LinkFxBone> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_link_fx_raw"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
};
// "FX: <effect>".
class GAME_API SC_LinkFxTypeScript : public SC_TypeBase,
                                     public TriggerParamsList<LinkFxModeParam, LinkFxEffect, LinkFxBone> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_link_fx_script"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

class GAME_API SC_LinkFx : public VariantCommand {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;
    // "tag" 0, "name" 1 (the raw ids), "script" 2.
    static const xEnumWithNames::eItem kTypes[];
    static constexpr const char* kNoBone = "Link FX trigger can not find head_fx or root bone";

    // "tag"; hears the check event and checks nothing.
    SC_LinkFx();

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;

    // The keywords' actions.
    static void ByTag(const string& tag, const string& zone, const int& mode, const string& fx, const string& bone);
    static void ByRaw(const string& rawIds, const string& zone, const int& mode, const string& fx,
                      const string& bone);
    static void ByScript(const int& mode, const string& fx, const string& bone);
    // The effect step on one entity: an entity without a skeleton is a
    // console line; "add" puts a non-empty effect on the bone (the
    // attachment made when missing), "remove" takes the bone's effect off
    // where there is an attachment, "set" both; another mode nothing.
    static void Apply(xEntity::eEntity* entity, int32_t mode, const string& fx, const string& bone);

    SC_LinkFxTypeTag tag;
    SC_LinkFxTypeRaw raw;
    SC_LinkFxTypeScript script;
};

}  // namespace Game::TriggerSystem
