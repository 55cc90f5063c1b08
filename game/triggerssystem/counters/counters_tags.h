#pragma once
// The tags counter (kind 2, "sc_tags_counter"): the entities bearing its
// tag, a unit only while it lives. Its update sets the count to twice the
// value, so that the count less the value, what the quest log shows, is
// the value itself.
//
//     {sc_tags_counter  0 "raiders"}    // true once no living raider is left
#include "game/game_api.h"
#include "game/triggerssystem/counters/counters_script_counter.h"
#include "loombase/tag.h"

namespace Game {

class GAME_API TagsScriptCounter : public ScriptCounterOf<ScriptCounter::kTags> {
public:
    // "tag": the tag's name (the empty text: the empty tag).
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;
    // count := value + value.
    void Update() override;
    float Value() const override;
    // "tag" (one of the scene's tags), "count".
    void HandleParameters() override;
    // "T: <tag>C: <count>".
    void Summary(string& text, const xRix::eValueInfo& info) const override;
    // {sc_tags_counter  <count> "<tag>"}
    void WriteScript(xHelper::eCompiler& compiler) const override;

    // The keyword's value: whether the entities bearing the tag number
    // exactly the count.
    static bool Holds(const float& count, const string& tag);

    eTag tag;
};

}  // namespace Game
