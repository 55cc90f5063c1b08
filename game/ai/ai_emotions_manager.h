#pragma once
// A unit's emotions: the tag of what the unit feels now, which its
// behaviour and its voice read.
//
//     Game::AI::EmotionsManager::SetEmotion(unit, eTag::ZERO);   // feels nothing
#include "game/game_api.h"
#include "loombase/tag.h"
#include "scene/entity/entity_extender.h"

namespace Game::AI {

class GAME_API EmotionsManager : public xEntity::eExtender {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "emotions"; }
    eResource* NewObject(unsigned long) const override { return new EmotionsManager; }

    // Sets the entity's current emotion; nothing for an entity without
    // emotions.
    static void SetEmotion(const xEntity::eEntity* entity, const eTag& emotion);

    const eTag& Emotion() const { return emotion_; }

private:
    eTag emotion_;
};

}  // namespace Game::AI
