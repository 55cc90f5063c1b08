#include "game/triggerssystem/terms/terms_tags_count.h"

#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_text.h"
#include "loombase/tag.h"
#include "scene/helper/helper_compiler.h"

namespace Game::TriggerSystem {

void ST_TagsCountParams::Store(xHelper::eCompiler& compiler) const { Call(compiler, "{st_tags_count"); }

void ST_TagsCountParams::Export(string& text, const xRix::eValueInfo&) const
{
    text = "T: " + Value<CountTag>() + "; O: " + Value<Operation>() + "; V: " + std::to_string(Value<CountValue>());
}

int32_t ST_TagsCount::Count(const string& tag) { return CountTagged(eTag(Utility::ToLower(tag))); }

bool ST_TagsCount::Holds(const string& tag, const string& operation, const int& value)
{
    return CompareValues(operation, Count(tag), value);
}

}  // namespace Game::TriggerSystem
