#pragma once
// The walk of the terms over the entities bearing a tag, in the scene's
// order, without a list of its own: a condition runs at every check, and a
// list made each time would be thrown away at once.
#include "base/string.h"
#include "loombase/tag.h"
#include "scene/entity/entity_tags.h"

namespace Game::TriggerSystem {

// The tag of the text (a tag is lower-cased as it is made).
template <class Visit>
void ForTagged(const string& text, Visit&& visit)
{
    const eTag tag(text);
    if (const xEntity::eTaggedEntities* tagged = xEntity::eTaggedEntities::SE_Find())
        for (xEntity::eEntity* entity : tagged->Entities())
            if (xEntity::Tagged(entity, tag))
                visit(entity);
}

}  // namespace Game::TriggerSystem
