#include "game/sound/sound_entity_sound.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Game::Sound {
namespace {

using Playing = std::pair<const xEntity::eEntity*, int>;

std::vector<Playing>& Sounds()
{
    static std::vector<Playing> sounds;
    return sounds;
}

}  // namespace

void NotifyEntitySound(const xEntity::eEntity* entity, int event)
{
    if (!IsEntitySoundPlaying(entity, event))
        Sounds().emplace_back(entity, event);
}

void StopEntitySound(const xEntity::eEntity* entity, int event) { std::erase(Sounds(), Playing(entity, event)); }

bool IsEntitySoundPlaying(const xEntity::eEntity* entity, int event)
{
    const auto& sounds = Sounds();
    return std::find(sounds.begin(), sounds.end(), Playing(entity, event)) != sounds.end();
}

}  // namespace Game::Sound
