#pragma once
// The tree extender ("tree"): marks an entity as a tree that clearing the
// ground fells. This slice keeps whether it fell.
//
//     if (auto* tree = Game::Extender<Game::Nature::Tree>(entity))
//         tree->Fall();
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game::Nature {

class GAME_API Tree : public xEntity::eExtender {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "tree"; }
    eResource* NewObject(unsigned long) const override { return new Tree; }

    // Fells the tree (once).
    void Fall() { fallen = true; }

    bool fallen = false;
};

}  // namespace Game::Nature
