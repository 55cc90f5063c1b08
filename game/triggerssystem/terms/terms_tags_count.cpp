/*
 * Counts the entities bearing a tag and compares that count with a number. Holds makes the tag
 * from its text and passes it to TagHolds, which does the comparison for callers that already have
 * a tag.
 */
#include "game/triggerssystem/terms/terms_tags_count.h"

#include "game/triggerssystem/triggerssystem_steps.h"
#include "loombase/tag.h"
#include "scene/helper/helper_compiler.h"

namespace Game::TriggerSystem {

void ST_TagsCountParams::Store(xHelper::eCompiler& compiler) const { Call(compiler, "{st_tags_count"); }

void ST_TagsCountParams::Export(string& text, const xRix::eValueInfo&) const
{
    text = "T: " + Value<CountTag>() + "; O: " + Value<Operation>() + "; V: " + std::to_string(Value<CountValue>());
}

// The tag lower-cases its name itself.
int32_t ST_TagsCount::Count(const string& tag) { return CountTagged(eTag(tag)); }

bool ST_TagsCount::Holds(const string& tag, const string& operation, const int& value)
{
    return TagHolds(eTag(tag), operation, value);
}

bool ST_TagsCount::TagHolds(const eTag& tag, const string& operation, const int& value)
{
    // The count stands on the left: with "<<" and 3, a count of 2 holds and a count of 3 does not.
    return CompareValues(operation, CountTagged(tag), value);
}

}  // namespace Game::TriggerSystem
