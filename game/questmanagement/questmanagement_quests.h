#pragma once
// The mission's quests by name ("quests"): each quest's state and title, as
// the commodity prerequisites ask them.
//
//     if (const Game::Quests::Quest* quest = Game::Quests::Get()->Find("find_the_ring"))
//         quest->state == 1;   // the state a quest prerequisite asks for
#include <cstdint>
#include <map>

#include "base/string.h"
#include "game/game_api.h"
#include "scene/scene/scene_extender.h"

namespace Game {

class GAME_API Quests : public xScene::eExtender {
public:
    struct Quest {
        int32_t state = 0;
        string title;
        // Switched off: kept as it stands and no longer checked.
        bool disabled = false;
    };

    SCENE_EXTENDER_KIND(Quests);
    xScene::eExtenderStorePlace StorePlace() const override { return xScene::ESP_None; }

    // The quest of the name (the case counts), or null.
    const Quest* Find(const string& name) const;
    // Appends the quests' names, in name order.
    void CollectNames(strings& names) const;
    // The place of the quest of the name (the case counts) in name order,
    // or -1.
    int Item_Find(const string& name) const;
    // On: the quest starts again from its beginning (state 0); off: it is
    // switched off. A place of no quest changes nothing.
    void Item_Turn(int index, bool on);
    // Enters the quest under the name, replacing one held.
    void Set(const string& name, Quest quest) { quests_[name] = std::move(quest); }

private:
    std::map<string, Quest> quests_;
};

}  // namespace Game
