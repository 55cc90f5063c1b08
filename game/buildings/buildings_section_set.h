#pragma once
// A set of a building's piece entities: each entity once, ordered by its
// 16-bit entity id, smallest first. Pieces leave it themselves when they are
// destroyed (Game::Building::RemovePiece), so it holds no dead entries.
//
//     Game::SectionSet current;
//     current.Insert(roof);          // false when it is there already
//     for (xEntity::eEntity* piece : current) ...
#include <cstddef>
#include <vector>

#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class GAME_API SectionSet {
public:
    using const_iterator = std::vector<xEntity::eEntity*>::const_iterator;

    // False, nothing changed, when the entity is there or is null.
    bool Insert(xEntity::eEntity* entity);
    // False when the entity is not there.
    bool Erase(const xEntity::eEntity* entity);
    bool Contains(const xEntity::eEntity* entity) const;
    void Clear() { entities.clear(); }
    bool empty() const { return entities.empty(); }
    std::size_t size() const { return entities.size(); }
    const_iterator begin() const { return entities.begin(); }
    const_iterator end() const { return entities.end(); }

    // Ordered by entity id; readers may walk it, writers go through the
    // operations above.
    std::vector<xEntity::eEntity*> entities;
};

}  // namespace Game
