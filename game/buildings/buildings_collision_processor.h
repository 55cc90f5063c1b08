#pragma once
// The game's collision processor: the engine's, with one rule more. Building
// pieces that have touched each other no longer collide, so that the pieces
// of a collapsing building do not hold each other up. Installed at load in
// place of the engine's: every scene then makes this one.
//
//     Game::VhCollisionProcessor::Install();   // before the first scene
//     xEntity::eCollisionProcessor::Get()->IgnoreContact(wall, roof);
#include "game/game_api.h"
#include "scene/entity/entity_collision_processor.h"

namespace Game {

class GAME_API VhCollisionProcessor : public xEntity::eCollisionProcessor {
public:
    // The engine's answer first; else, between two pieces, whether either
    // recorded the other as touched.
    bool IgnoreContact(xEntity::eEntity* a, xEntity::eEntity* b) override;

    // Whether both are pieces and either recorded the other as touched.
    static bool TouchedPieces(const xEntity::eEntity* a, const xEntity::eEntity* b);
    // Writes this class's creator into the engine processor's information.
    static void Install();
};

}  // namespace Game
