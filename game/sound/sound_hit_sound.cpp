// The sounds of hits.
#include "game/sound/sound_hit_sound.h"

#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/sound/sound_entity_sound.h"
#include "game/sound/sound_entity_sound_prop.h"
#include "game/sound/sound_global_sound_desc.h"
#include "game/sound/sound_kinds.h"
#include "game/sound/sound_scene_valid_listener.h"

namespace Game::Sound {
namespace {

uint64_t played = 0;

// The keys of the sound properties a hit reads, made once: every hit asks.
struct HitKeys {
    eTag attack{"attackprop"};
    eTag hit{"hitprop"};
    eTag cry{"cryhitprop"};
};

const HitKeys& Keys()
{
    static const HitKeys keys;
    return keys;
}

// The entity's sound properties, or null.
const EntitySoundProp* Props(const xEntity::eEntity* entity) { return Extender<EntitySoundProp>(entity); }

}  // namespace

void PlayHitSounds(const xEntity::eEntity* target, const int& kind, const xEntity::eEntity* attacker)
{
    if (g_sceneSoundsMuted || !target)
        return;
    const HitKeys& keys = Keys();
    // The values are read only from entities that have sound properties, the
    // sound descriptions only for a sound to play.
    const auto global = [] { return Application::Instance().GetGlobalSoundDesc(); };
    if (attacker) {
        if (kind != kAnimReachFrame && kind != kMaterialHit)
            return;
        const EntitySoundProp* attackerProps = Props(attacker);
        const EntitySoundProp* targetProps = attackerProps ? Props(target) : nullptr;
        if (GlobalSoundDesc* descs = targetProps ? global() : nullptr) {
            eTag attack, hit;
            string playlist;
            if (attackerProps->Get(keys.attack, attack) && targetProps->Get(keys.hit, hit) &&
                descs->GetAttackHitPlaylist(attack, hit, playlist))
                PlayGlobalSoundAt(target, eTag(playlist.c_str()), 0, descs);
        }
    }
    if (kind != kMaterialHit)
        return;
    if (const EntitySoundProp* props = Props(target)) {
        eTag cry;
        if (props->Get(keys.cry, cry))
            PlayGlobalSoundAt(target, cry, 0, global());
    }
}

void PlayHitSound(const xEntity::eEntity* target, const xEntity::eEntity* attacker)
{
    ++played;
    PlayHitSounds(target, kMaterialHit, attacker);
}

uint64_t HitSoundsPlayed() { return played; }

}  // namespace Game::Sound
