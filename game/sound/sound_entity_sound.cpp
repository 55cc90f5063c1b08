#include "game/sound/sound_entity_sound.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "loombase/soft_link.h"
#include "scene/entity/entity.h"

namespace Game::Sound {
namespace {

// The entity by a soft link: a deleted entity's sounds end with it, and an
// entity made later at its address plays nothing.
using Playing = std::pair<eSoftLink<xEntity::eEntity>, int>;

std::vector<Playing>& Sounds()
{
    static std::vector<Playing> sounds;
    std::erase_if(sounds, [](const Playing& playing) { return !playing.first.Get(); });
    return sounds;
}

auto Is(const xEntity::eEntity* entity, int event)
{
    return [=](const Playing& playing) { return playing.first.Get() == entity && playing.second == event; };
}

}  // namespace

void NotifyEntitySound(const xEntity::eEntity* entity, int event)
{
    if (entity && !IsEntitySoundPlaying(entity, event))
        Sounds().emplace_back(const_cast<xEntity::eEntity*>(entity), event);
}

void StopEntitySound(const xEntity::eEntity* entity, int event) { std::erase_if(Sounds(), Is(entity, event)); }

bool IsEntitySoundPlaying(const xEntity::eEntity* entity, int event)
{
    const auto& sounds = Sounds();
    return std::any_of(sounds.begin(), sounds.end(), Is(entity, event));
}

}  // namespace Game::Sound
