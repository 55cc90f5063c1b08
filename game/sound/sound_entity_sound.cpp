// The entry points of the entities' sound events.
#include "game/sound/sound_entity_sound.h"

#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/sound/sound_desc.h"
#include "game/sound/sound_extender.h"
#include "game/sound/sound_kinds.h"
#include "game/sound/sound_scene_valid_listener.h"
#include "game/world/world_player_manager.h"
#include "scene/entity/entity.h"

namespace Game::Sound {
namespace {

// The global template of kind 13, 17 or 18.
const eTag& TemplateOf(int kind)
{
    static const eTag chest("chest_open"), exited("caravan_exited"), arrived("caravan_arrived");
    return kind == kChestOpening ? chest : kind == kCaravanExited ? exited : arrived;
}

// Whether the entity belongs to the current player's kingdom. Asked
// quietly: a scene without a current player has no caravan sounds, and a
// sound is no occasion for a report.
bool OfCurrentPlayer(const xEntity::eEntity* entity)
{
    const auto* nationality = Extender<EntityNationality>(entity);
    const eTag& current = CurrentPlayerFatherland().tag;
    return nationality && current != eTag::ZERO && nationality->FatherLand().tag == current;
}

}  // namespace

void NotifyEntitySound(const xEntity::eEntity* entity, const int& kind, bool instant)
{
    if (kind != kChestOpening && kind != kCaravanExited && kind != kCaravanArrived) {
        if (auto* sound = Extender<eSound>(entity))
            sound->PlayEvent(kind, instant);
        return;
    }
    GlobalSoundDesc* global = Application::Instance().GetGlobalSoundDesc();
    if (!global || !entity)
        return;
    if (kind == kChestOpening || OfCurrentPlayer(entity))
        PlayGlobalSoundAt(entity, TemplateOf(kind), g_sceneSoundsMuted, global);
}

void StopEntitySoundEvent(const xEntity::eEntity* entity, int kind)
{
    if (auto* sound = Extender<eSound>(entity))
        sound->StopEvent(kind);
}

void PlayGlobalSoundAt(const xEntity::eEntity* entity, const eTag& name, uint8_t muted, GlobalSoundDesc* global)
{
    if (muted || !entity || name == eTag::ZERO)
        return;
    SoundDesc once(global);
    once.templateName = name.str();
    once.Play(true, entity->Position());
}

}  // namespace Game::Sound
