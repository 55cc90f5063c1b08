#include "game/triggerssystem/terms/terms_tags_count.h"

#include "game/death/death_death.h"
#include "game/spawn/spawn_program_prerequisites.h"
#include "game/units/units_entity_classes.h"
#include "game/utility/utility_text.h"
#include "loombase/tag.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_compiler.h"

namespace Game::TriggerSystem {

void ST_TagsCountParams::Store(xHelper::eCompiler& compiler) const { Call(compiler, "{st_tags_count"); }

void ST_TagsCountParams::Export(string& text, const xRix::eValueInfo&) const
{
    text = "T: " + Value<CountTag>() + "; O: " + Value<Operation>() + "; V: " + std::to_string(Value<CountValue>());
}

int32_t ST_TagsCount::Count(const string& tag)
{
    // Over the scene's tagged entities in place: a condition runs every
    // check, and a list of its own each time would be thrown away at once.
    const xEntity::eTaggedEntities* tagged = xEntity::eTaggedEntities::SE_Find();
    if (!tagged)
        return 0;
    const eTag wanted(Utility::ToLower(tag));
    int32_t count = 0;
    for (const xEntity::eEntity* entity : tagged->Entities())
        if (xEntity::Tagged(entity, wanted))
            count += !EntityClasses::IsUnit(entity) || IsAlive(entity);
    return count;
}

bool ST_TagsCount::Holds(const string& tag, const string& operation, const int& value)
{
    return CompareValues(operation, Count(tag), value);
}

}  // namespace Game::TriggerSystem
