#pragma once
// "Invention exist": whether an invention is researched for at least one
// building of a set: the entities bearing a tag ("tag", the default), or
// the buildings of a prototype, of one kingdom or of any ("raw"). Entities
// without a building extender are passed over. It compiles to
// {sc_invention_exist_tag "<invention>" "<tag>"} or
// {sc_invention_exist_raw "<invention>" "<building>" "<kingdom>"} and sums
// itself up as "I: <invention>; T: <tag>" or "P: <invention>; B: <building>".
// Terms put under it in the editor are never compiled.
//
//     {sc_invention_exist_raw "steel" "buildings/smithy" ""}   // any kingdom's smithy
#include "base/named_enum.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/game_api.h"
#include "game/inventions/inventions_db.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_term.h"
#include "game/triggerssystem/triggerssystem_type_base.h"
#include "game/utility/utility_browse.h"

namespace Game::TriggerSystem {

using InventionName = RIXTemplatedSelectParam<ParamNameGenerated_Inventionname, &GetInventions>;
using InventionTag = RIXTemplatedSelectParam<ParamNameGenerated_Tagname, &BrowseTags>;
using InventionRaw = RIXTemplatedSelectParam<ParamNameGenerated_Rawname, &Utility::GetRawBuildings>;
using InventionKingdom = RIXTemplatedSelectParam<ParamNameGenerated_Kingdomname, &GetKingdoms>;

class GAME_API SC_InventionExistTag : public SC_TypeBase, public TriggerParamsList<InventionName, InventionTag> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_invention_exist_tag"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

class GAME_API SC_InventionExistRaw : public SC_TypeBase,
                                     public TriggerParamsList<InventionName, InventionRaw, InventionKingdom> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_invention_exist_raw"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

class GAME_API SC_InventionExist : public VariantCondition {
public:
    static const eInfo info;
    static const xEnumWithNames::eItem kTypes[];

    // "tag".
    SC_InventionExist();

    // The keywords' values.
    static bool ByTag(const string& invention, const string& tag);
    static bool ByRaw(const string& invention, const string& building, const string& kingdom);

    SC_InventionExistTag tag;
    SC_InventionExistRaw raw;
};

}  // namespace Game::TriggerSystem
