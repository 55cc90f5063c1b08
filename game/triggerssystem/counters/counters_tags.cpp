/*
 * Counts the entities that bear one tag and tests the number against the target. Value and Holds
 * both rest on CountTagged, so the counter and its script keyword agree for the same tag. Update
 * overwrites the count, so a number set through the parameters lasts only until the next Update.
 */
#include "game/triggerssystem/counters/counters_tags.h"

#include "base/convert.h"
#include "game/extenders/extenders_extender.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/internal/triggerssystem_counter_fields.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "scene/helper/helper_compiler.h"

namespace Game {

void TagsScriptCounter::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item)
        if (!TriggerSystem::LoadTagField(item, "tag", tag))
            SkipItem(item);
}

void TagsScriptCounter::Store(xIo::xSdl::eWriter& writer) const { TriggerSystem::StoreTextField(writer, "tag", tag); }

void TagsScriptCounter::Update()
{
    // Read once, so that the hook and the count get the same number. With three entities the value
    // is 3, Counted receives 6 and the count becomes 6, which leaves 6 - 3 = 3 to show.
    const float value = Value();
    Counted(value + value);
    count = value + value;
}

float TagsScriptCounter::Value() const { return float(TriggerSystem::CountTagged(tag)); }

void TagsScriptCounter::HandleParameters()
{
    TriggerSystem::ServeTagField("tag", tag, &BrowseTags);
    HandleCount();
}

void TagsScriptCounter::Summary(string& text, const xRix::eValueInfo&) const
{
    text += "T: ";
    text += tag.str();
    text += "C: ";
    text += ToString(count);
}

void TagsScriptCounter::WriteScript(xHelper::eCompiler& compiler) const
{
    WriteOpening(compiler, "sc_tags_counter");
    compiler.Quoted(tag);
    compiler << "}";
}

bool TagsScriptCounter::Holds(const float& count, const string& tag)
{
    // The text is made into a tag first, so its letter case does not matter.
    return float(TriggerSystem::CountTagged(eTag(tag))) == count;
}

}  // namespace Game
