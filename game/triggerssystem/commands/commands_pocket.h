#pragma once
// "Pocket": sends units home when the trigger runs: each goes to the
// nearest home-bearing building of the In tag that is not its enemy, by way
// of the door of a home-bearing building of the Out tag drawn at random. The
// units are those of prototypes a kingdom owns (every kingdom for an empty
// one), optionally inside a zone ("raw"), those bearing a tag ("tag", the
// default) or one named unit ("name").
//
//     {sc_pocket_zone "goblin" "forest" "" "caves" "sewers"}
//     {sc_pocket_tag "raiders" "caves" "sewers"}
#include <vector>

#include "base/named_enum.h"
#include "base/debug.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/game_api.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_variant_command.h"
#include "game/utility/utility_browse.h"
#include "loombase/tag.h"

namespace xEntity {
class eEntity;
}

namespace Game::TriggerSystem {

using PocketUnits = RIXTemplatedSetParam<ParamNameGenerated_Unitsname, &Utility::GetRawUnits>;
using PocketZone = RIXTemplatedSelectParam<ParamNameGenerated_Zonename, &Utility::GetZones>;
using PocketKingdom = RIXTemplatedSelectParam<ParamNameGenerated_Kingdomname, &GetKingdoms>;
using PocketTag = RIXTemplatedSelectParam<ParamNameGenerated_Tagname, &BrowseTags>;
using PocketName = RIXTemplatedSelectParam<ParamNameGenerated_Namename, &GetNames>;
using PocketIn = RIXTemplatedSelectParam<ParamNameGenerated_In_Logovo_tagname, &BrowseTags>;
using PocketOut = RIXTemplatedSelectParam<ParamNameGenerated_Out_Logovo_tagname, &BrowseTags>;

// "U: <units>; Z: <zone>; K: <kingdom>; L: <in>".
class GAME_API SC_PocketTypeClass
    : public SC_TypeBase,
      public TriggerParamsList<PocketUnits, PocketZone, PocketKingdom, PocketIn, PocketOut> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_pocket_zone"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

// "T: <tag>; L: <in>".
class GAME_API SC_PocketTypeTag : public SC_TypeBase, public TriggerParamsList<PocketTag, PocketIn, PocketOut> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_pocket_tag"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

// "N: <name>; L: <in>".
class GAME_API SC_PocketTypeName : public SC_TypeBase, public TriggerParamsList<PocketName, PocketIn, PocketOut> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_pocket_name"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

// The units of one run, sent home together once gathered.
class GAME_API SetPocket {
public:
    static constexpr const char* kNoSewers =
        "Sewers have not Home extender . Can't execute pocket trigger! Please check sewers defenition!";
    static constexpr xDebug::eWhere kWhere{"TriggersSystem/Commands/Entity/PocketTrigger", 138};

    // The tags from their texts, lower-cased.
    SetPocket(const string& in, const string& out);
    // Gathered once, in order.
    void Add(xEntity::eEntity* unit);
    // Each unit in order: its home, a passage drawn for it, then the order;
    // no passage at all stops the run before the unit. The group empties.
    void Send();

    const std::vector<xEntity::eEntity*>& Units() const { return units_; }

private:
    eTag in_;
    eTag out_;
    std::vector<xEntity::eEntity*> units_;
};

class GAME_API SC_Pocket : public VariantCommand {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;
    static const xEnumWithNames::eItem kTypes[];

    // "tag"; hears the check event and checks nothing.
    SC_Pocket();

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;

    SC_PocketTypeClass& Class() const { return Owned<SC_PocketTypeClass>(0); }
    SC_PocketTypeTag& Tag() const { return Owned<SC_PocketTypeTag>(1); }
    SC_PocketTypeName& Name() const { return Owned<SC_PocketTypeName>(2); }

    // The keywords' actions.
    static void ByClass(const string& units, const string& zone, const string& kingdom, const string& in,
                        const string& out);
    static void ByTag(const string& tag, const string& in, const string& out);
    static void ByName(const string& name, const string& in, const string& out);
};

}  // namespace Game::TriggerSystem
