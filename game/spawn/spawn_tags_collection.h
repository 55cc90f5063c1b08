#pragma once
// The tags collection (scene extender "tags_collection"): one list for the
// editor of every tag the scene's entities bear and the tags declared
// without an entity yet (what a spawner will give its products), sorted by
// their texts. Nothing of it is stored.
//
//     Game::TagsCollection::Get()->AddTag(eTag("raiders"));
//     for (const eTag& tag : Game::TagsCollection::Get()->Collect()) ...
#include <vector>

#include "game/game_api.h"
#include "loombase/tag.h"
#include "rix/server.h"
#include "rix/value_info.h"
#include "scene/scene/scene_extender.h"

namespace Game {

class GAME_API TagsCollection : public xScene::eExtender, public xRix::eServer {
public:
    xRix::eServer* RIX_Server() override { return this; }
    const char* RIX_Name() const override { return "tags_collection"; }
    // "Tags" (shows the list, setting it does nothing) and the function
    // "Add_tag" with its argument "Tag".
    void RIX_Handle() override;

    // Declares the tag unless it is declared already.
    void AddTag(const eTag& tag);
    // The borne tags and the declared ones, each once, by their texts in
    // plain byte order.
    const std::vector<eTag>& Collect();
    const std::vector<eTag>& Declared() const { return declared_; }

    SCENE_EXTENDER_KIND(TagsCollection);

private:
    std::vector<eTag> collected_;
    std::vector<eTag> declared_;
};

// The texts of the collection's tags; the second form puts an empty entry
// first.
GAME_API void BrowseTags(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);
GAME_API void BrowseTagsWithEmpty(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);

}  // namespace Game
