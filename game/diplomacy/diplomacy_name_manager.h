#pragma once
// The names given to entities, each held by one owner at a time.
#include <map>

#include "base/string.h"
#include "game/game_api.h"
#include "rix/value_info.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class GAME_API NameManager {
public:
    // True when the names are equal or the new one is free (or the owner's
    // own); then the old name is given up (when not empty) and the new one
    // taken for the owner (when not empty).
    bool Register(const xEntity::eEntity* owner, const string& oldName, const string& newName);
    // The owner of the name, or null.
    const xEntity::eEntity* Owner(const string& name) const;
    // The names held, by their texts.
    const std::map<string, const xEntity::eEntity*>& Owners() const { return owners_; }

    // The current scene's manager, or null; the game flow sets it with the
    // scene. Returns the previous one.
    static NameManager* Current();
    static NameManager* SetCurrent(NameManager* manager);

private:
    // Ordered by the name's text.
    std::map<string, const xEntity::eEntity*> owners_;
};

// The names held in the current scene's manager, by their texts: the
// choices of a name parameter.
GAME_API void GetNames(xRix::eBrowseItems& items, const void* selector, xRix::eGetItemsReason reason);

}  // namespace Game
