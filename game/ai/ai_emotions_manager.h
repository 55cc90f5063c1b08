#pragma once
// A unit's emotions (entity property "emotiocons"): the tag of what the
// unit shows now, the last one shown before it and when the emotion last
// changed to a new one, which the kingdoms' flag painter reads to draw the
// icon. An entity without the property reads one shared default that is
// never changed.
//
//     Game::AI::EmotionsManager::SetEmotion(unit, eTag("fear"));
//     const Game::AI::EmotionsManager& shown = Game::AI::EmotionsManager::Get(unit);
//     if (shown.Emotion() == eTag()) ...   // feels nothing
#include "game/game_api.h"
#include "loombase/tag.h"
#include "scene/entity/entity_property.h"

namespace Game::AI {

class GAME_API EmotionsManager : public xEntity::eProperty {
public:
    EmotionsManager();
    ~EmotionsManager() override;

    // "emotion" with a string; other items are skipped.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // "emotion" unless the current emotion is the empty tag.
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override;
    bool Stores(const eResource*) const override { return emotion_ != eTag(); }
    // The current and previous emotion and the change time.
    void MakeInstance(const eResource* source, unsigned long key) override;
    eResource* NewObject(unsigned long) const override { return new EmotionsManager; }
    const eIR_Info& E_StaticInfo() const override;
    // Its record, made on the first call.
    static const eIR_Info& Info();

    // The entity's emotions, or the shared default (never null).
    static const EmotionsManager& Get(const xEntity::eEntity* entity);
    // Whether the entity carries its own emotions.
    static bool Has(const xEntity::eEntity* entity);
    // SetCurrentEmotion of the entity's own emotions; nothing without them.
    static void SetEmotion(const xEntity::eEntity* entity, const eTag& emotion);

    // A shown emotion becomes the previous one; a tag that is neither the
    // current nor the previous one stamps the scene's quant time; then the
    // tag is shown.
    void SetCurrentEmotion(const eTag& emotion);

    const eTag& Emotion() const { return emotion_; }
    const eTag& PreviousEmotion() const { return previous_; }
    // Seconds of quant time.
    float ChangeTime() const { return changeTime_; }

private:
    eTag emotion_;
    eTag previous_;
    float changeTime_ = 0.0f;
};

}  // namespace Game::AI
