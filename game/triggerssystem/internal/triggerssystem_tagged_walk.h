#pragma once
// The walk of the terms over the entities bearing a tag, in the scene's
// order, without a list of its own: a condition runs at every check, and a
// list made each time would be thrown away at once.
#include <utility>

#include "base/string.h"
#include "loombase/tag.h"
#include "scene/entity/entity_tags.h"

namespace Game::TriggerSystem {

template <class Visit>
void ForTagged(const eTag& tag, Visit&& visit)
{
    if (const xEntity::eTaggedEntities* tagged = xEntity::eTaggedEntities::SE_Find())
        for (xEntity::eEntity* entity : tagged->Entities())
            if (xEntity::Tagged(entity, tag))
                visit(entity);
}

// The tag of the text (a tag is lower-cased as it is made).
template <class Visit>
void ForTagged(const string& text, Visit&& visit)
{
    ForTagged(eTag(text), std::forward<Visit>(visit));
}

}  // namespace Game::TriggerSystem
