// The entry points of the entities' sound events.
#include "game/sound/sound_entity_sound.h"

#include <algorithm>
#include <unordered_map>

#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/sound/sound_desc.h"
#include "game/sound/sound_extender.h"
#include "game/sound/sound_kinds.h"
#include "game/sound/sound_scene_valid_listener.h"
#include "game/world/world_player_manager.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"

namespace Game::Sound {
namespace {

// The kinds raised on each entity and not stopped, one bit a kind. The
// entity is held by a soft link: a deleted entity's kinds end with it, and
// an entity made later at its address starts with none.
struct Raised {
    eSoftLink<xEntity::eEntity> entity;
    uint32_t kinds = 0;
};

class RaisedKinds {
public:
    // The entity's kinds, made empty for an entity new at its address.
    uint32_t& Of(const xEntity::eEntity* entity)
    {
        auto [at, added] = raised_.try_emplace(entity);
        if (added && raised_.size() > purgeAt_) {
            // Entries of deleted entities go once the table has doubled.
            std::erase_if(raised_, [&](const auto& e) { return e.first != entity && !e.second.entity.Get(); });
            purgeAt_ = 2 * std::max<size_t>(raised_.size(), 64);
            at = raised_.find(entity);
        }
        Raised& entry = at->second;
        if (entry.entity.Get() != entity) {
            entry.entity = eSoftLink<xEntity::eEntity>(const_cast<xEntity::eEntity*>(entity));
            entry.kinds = 0;
        }
        return entry.kinds;
    }
    uint32_t Find(const xEntity::eEntity* entity) const
    {
        const auto at = raised_.find(entity);
        return at != raised_.end() && at->second.entity.Get() == entity ? at->second.kinds : 0;
    }

private:
    std::unordered_map<const xEntity::eEntity*, Raised> raised_;
    size_t purgeAt_ = 64;
};

RaisedKinds& Table()
{
    static RaisedKinds raised;
    return raised;
}

bool keep = false;

uint32_t Bit(int kind) { return kind >= 0 && kind < 32 ? 1u << kind : 0u; }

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
    return nationality && current != eTag::ZERO && nationality->fatherland.tag == current;
}

}  // namespace

void NotifyEntitySound(const xEntity::eEntity* entity, const int& kind, bool instant)
{
    if (keep && entity)
        Table().Of(entity) |= Bit(kind);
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
    if (keep && entity && (Table().Find(entity) & Bit(kind)))
        Table().Of(entity) &= ~Bit(kind);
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

void KeepRaisedEvents(bool on) { keep = on; }

bool IsEntitySoundPlaying(const xEntity::eEntity* entity, int kind)
{
    return entity && (Table().Find(entity) & Bit(kind)) != 0;
}

}  // namespace Game::Sound
