#pragma once
// The fog visor of a unit: whether the unit opens the fog of
// war around itself, the factor its effects put on the range it opens, and
// a refresh asked for at once. This first slice holds the flag and the
// factor and counts the refreshes asked for.
//
//     Game::Extender<Game::FogVisor>(scout)->Refresh();
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API FogVisor : public xEntity::eExtender {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "fogvisor"; }
    eResource* NewObject(unsigned long) const override { return new FogVisor; }

    // Opens the fog around the unit now, while enabled.
    void Refresh()
    {
        if (enabled)
            ++refreshes;
    }

    bool enabled = true;
    float rangeFactor = 1.0f;
    int refreshes = 0;
};

}  // namespace Game
