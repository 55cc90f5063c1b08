// The emotions property: the three steps of a change, its block, its copy
// and the shared default.
#include "game/ai/ai_emotions_manager.h"

#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"

namespace Game::AI {
namespace {

// Keeps the emotion an entity shows, with the one before it and the time of change. Get, Has and
// SetEmotion share one lookup, which yields null for a null entity, one without properties or one
// lacking this property; reads then fall back to a shared default and writes do nothing. The
// lookup returns a mutable object even from a const entity, which is what lets SetEmotion work.
EmotionsManager* Own(const xEntity::eEntity* entity)
{
    xEntity::eProperties* properties = entity ? entity->Properties() : nullptr;
    return properties ? dynamic_cast<EmotionsManager*>(properties->E_Get(EmotionsManager::Info().id)) : nullptr;
}

}  // namespace

EmotionsManager::EmotionsManager() = default;
EmotionsManager::~EmotionsManager() = default;

const EmotionsManager::eIR_Info& EmotionsManager::Info()
{
    static const eIR_Info info("emotiocons", []() -> xEntity::eProperty* { return new EmotionsManager; });
    return info;
}

const EmotionsManager::eIR_Info& EmotionsManager::E_StaticInfo() const { return Info(); }

const EmotionsManager& EmotionsManager::Get(const xEntity::eEntity* entity)
{
    static const EmotionsManager fallback;
    const EmotionsManager* own = Own(entity);
    return own ? *own : fallback;
}

bool EmotionsManager::Has(const xEntity::eEntity* entity) { return Own(entity) != nullptr; }

void EmotionsManager::SetEmotion(const xEntity::eEntity* entity, const eTag& emotion)
{
    if (EmotionsManager* own = Own(entity))
        own->SetCurrentEmotion(emotion);
}

void EmotionsManager::SetCurrentEmotion(const eTag& emotion)
{
    // This must run before the comparison below. With fear shown, setting the empty tag saves fear
    // and stamps the time; setting fear again then matches previous_ and keeps that stamp. Going
    // from fear to joy and back stamps both times.
    if (emotion_ != eTag())
        previous_ = emotion_;
    // Back to the previous emotion, or the same again: the icon's cycle
    // goes on.
    if (emotion != emotion_ && emotion != previous_)
        changeTime_ = static_cast<float>(eQuantImpl::current) / 1000.0f;
    emotion_ = emotion;
}

void EmotionsManager::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    if (item.IsKey("emotion")) {
        string text;
        item >> text;
        // Loading bypasses SetCurrentEmotion, so previous_ and changeTime_ keep the values they
        // had.
        emotion_ = eTag(text.c_str());
    } else {
        SkipItem(item);
    }
}

void EmotionsManager::Store(xIo::xSdl::eWriter& writer, const eResource*) const
{
    if (emotion_ != eTag())
        writer["emotion"] << emotion_.str();
}

void EmotionsManager::MakeInstance(const eResource* source, unsigned long key)
{
    eProperty::MakeInstance(source, key);
    // A null source or one of another class gets only the base step.
    if (const auto* from = dynamic_cast<const EmotionsManager*>(source)) {
        emotion_ = from->emotion_;
        previous_ = from->previous_;
        changeTime_ = from->changeTime_;
    }
}

}  // namespace Game::AI
