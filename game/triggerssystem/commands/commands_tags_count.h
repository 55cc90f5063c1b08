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
#include <memory>

#include "game/game_api.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_type_base.h"
#include "game/utility/utility_browse.h"
#include "rix/server.h"
#include "scene/helper/helper_script_term.h"

namespace Game::TriggerSystem {

using CountTag = RIXTemplatedSelectParam<ParamNameGenerated_Tagname, &BrowseTags>;
using CountOperation = RIXTemplatedSelectParam<ParamNameGenerated_Operationname, &Utility::GetBoolOperations>;
using CountValue = Utility::RIXTemplatedParam<int32_t, ParamNameGenerated_Valuename>;

class GAME_API ST_TagsCountParams : public SC_TypeBase,
                                   public TriggerParamsList<CountTag, CountOperation, CountValue> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override;
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

class GAME_API ST_TagsCount : public xHelper::eScriptTerm {
public:
    // What the editor shows of the term: its three parameters.
    class GAME_API EditorHelper : public xRix::eServer {
    public:
        explicit EditorHelper(ST_TagsCount& term) : term_(term) {}
        const char* RIX_Name() const override { return term_.RIX_Name(); }
        void RIX_Handle() override { term_.params.Handle(); }
        void RIX_Export(string* text, const xRix::eValueInfo& info) override { term_.RIX_Export(text, info); }

    private:
        ST_TagsCount& term_;
    };

    static const eInfo info;

    ST_TagsCount();
    ~ST_TagsCount() override;

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;
    // One property, "properties", served by the editor helper.
    void RIX_Handle() override;
    // The summary line.
    void RIX_Export(string* text, const xRix::eValueInfo& info) override;
    // The keyword call.
    void Store(xHelper::eCompiler& compiler) const override;

    // The keyword's value: whether the count of the tag's entities (a unit
    // only while alive) compares with the value by the operation.
    static bool Holds(const string& tag, const string& operation, const int& value);
    // The entities bearing the tag, every one that is no unit and the
    // living units.
    static int32_t Count(const string& tag);

    ST_TagsCountParams params;

private:
    std::unique_ptr<EditorHelper> helper_;
};

}  // namespace Game::TriggerSystem
