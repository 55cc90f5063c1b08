#pragma once
// "Tags count": a trigger condition on how many entities bear a tag, dead
// units left out, compared with a number by "==", "!=", "<<" (less), "<<="
// (less or equal), ">" or ">=". It compiles to
// {st_tags_count "<tag>" "<operation>" <value>} and sums itself up as
// "T: <tag>; O: <operation>; V: <value>"; it has no "type".
//
//     auto* term = xHelper::eScriptTerm::IR_Create("Tags count");
//     {st_tags_count "guards" "<<" 3}    // true once fewer than three are left
#include <cstdint>

#include "game/game_api.h"
#include "loombase/tag.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/triggerssystem_operation.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_term.h"
#include "game/triggerssystem/triggerssystem_type_base.h"

namespace Game::TriggerSystem {

using CountTag = RIXTemplatedSelectParam<ParamNameGenerated_Tagname, &BrowseTags>;
using CountValue = Utility::RIXTemplatedParam<int32_t, ParamNameGenerated_Valuename>;

class GAME_API ST_TagsCountParams : public SC_TypeBase,
                                   public TriggerParamsList<CountTag, Operation, CountValue> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override;
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

class GAME_API ST_TagsCount : public ParamsTerm<ST_TagsCountParams> {
public:
    static const eInfo info;

    ST_TagsCount() : ParamsTerm(&info) {}

    // The keyword's value: whether the count of the tag's entities (a unit
    // only while alive) compares with the value by the operation.
    static bool Holds(const string& tag, const string& operation, const int& value);
    // The same with the tag made.
    static bool TagHolds(const eTag& tag, const string& operation, const int& value);
    // The entities bearing the tag, every one that is no unit and the
    // living units.
    static int32_t Count(const string& tag);
};

}  // namespace Game::TriggerSystem
