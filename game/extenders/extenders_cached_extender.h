#pragma once
// An entity's extender of one class, found once and found again only when
// the entity is another or some extender table changed since it was found
// (xEntity::eExtenders::ChangeStamp): it answers as the look-up it saves.
//
//     Game::CachedExtender<Death> death_;
//     if (const Death* death = death_.Get(owner); death && !death->IsAlive()) ...
#include <cstdint>

#include "game/extenders/extenders_extender.h"
#include "scene/entity/entity_extenders.h"

namespace Game {

template <class T>
class CachedExtender {
public:
    // Game::Extender<T>(entity).
    T* Get(const xEntity::eEntity* entity) { return Get(entity, xEntity::eExtenders::ChangeStamp()); }
    // The same, with the extenders' change stamp as the caller read it.
    T* Get(const xEntity::eEntity* entity, uint64_t stamp)
    {
        if (stamp != stamp_ || entity != entity_) {
            found_ = Extender<T>(entity);
            entity_ = entity;
            stamp_ = stamp;
        }
        return found_;
    }

private:
    const xEntity::eEntity* entity_ = nullptr;
    T* found_ = nullptr;
    // The stamp is never 0, so the first Get looks.
    uint64_t stamp_ = 0;
};

}  // namespace Game
