// The emotions' current tag.
#include "game/ai/ai_emotions_manager.h"

#include "game/extenders/extenders_extender.h"

namespace Game::AI {

int EmotionsManager::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void EmotionsManager::SetEmotion(const xEntity::eEntity* entity, const eTag& emotion)
{
    if (EmotionsManager* emotions = Extender<EmotionsManager>(entity))
        emotions->emotion_ = emotion;
}

}  // namespace Game::AI
