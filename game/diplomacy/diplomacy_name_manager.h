#pragma once
// The names given to entities (scene extender "NameManager"), each held by
// one entity at a time: mission commands find single entities by name, the
// editor jumps to one ("FindEntityByName").
//
//     if (xEntity::eEntity* gate = Game::NameManager::SE_Find()->FindEntity("gate", false)) ...
#include <map>

#include "base/string.h"
#include "game/game_api.h"
#include "rix/server.h"
#include "rix/value_info.h"
#include "scene/scene/scene_extender.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class GAME_API NameManager : public xScene::eExtender, public xRix::eServer {
public:
    NameManager();
    ~NameManager() override;

    // True when the names are equal or the new one is free (or the owner's
    // own); then the old name is given up (when not empty) and the new one
    // taken for the owner (when not empty).
    bool Register(xEntity::eEntity* owner, const string& oldName, const string& newName);
    // The entity of the name, or null. Found and asked to select it: the
    // current scene control selects it (when it is an entity manager) and
    // the camera in force moves to it.
    xEntity::eEntity* FindEntity(const string& name, bool select) const;
    // Appends every name, by their texts.
    void GetNames(strings& names) const;

    xRix::eServer* RIX_Server() override { return this; }
    // "FindEntityByName" (a name browsed among the names; kept between
    // calls): FindEntity with select for a name that is not empty, a
    // warning when no entity has it.
    void RIX_Handle() override;

    // The warning's text for a name nobody holds.
    static string NotFoundText(const string& name);

    SCENE_EXTENDER_KIND(NameManager);

private:
    // Ordered by the name's text.
    std::map<string, xEntity::eEntity*> owners_;
    string findName_;
};

// The names held in the current scene's manager, by their texts: the
// choices of a name parameter.
GAME_API void GetNames(xRix::eBrowseItems& items, const void* selector, xRix::eGetItemsReason reason);

}  // namespace Game
