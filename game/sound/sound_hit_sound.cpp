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

// The value of the entity's sound property, or false.
bool Prop(const xEntity::eEntity* entity, const char* key, eTag& value)
{
    const auto* props = Extender<EntitySoundProp>(entity);
    return props && props->Get(eTag(key), value);
}

}  // namespace

void PlayHitSounds(const xEntity::eEntity* target, const int& kind, const xEntity::eEntity* attacker)
{
    if (g_sceneSoundsMuted || !target)
        return;
    GlobalSoundDesc* global = Application::Instance().GetGlobalSoundDesc();
    if (attacker) {
        if (kind != kAnimReachFrame && kind != kMaterialHit)
            return;
        eTag attack, hit;
        string playlist;
        if (global && Prop(attacker, "attackprop", attack) && Prop(target, "hitprop", hit) &&
            global->GetAttackHitPlaylist(attack, hit, playlist))
            PlayGlobalSoundAt(target, eTag(playlist.c_str()), 0, global);
    }
    eTag cry;
    if (kind == kMaterialHit && Prop(target, "cryhitprop", cry))
        PlayGlobalSoundAt(target, cry, 0, global);
}

void PlayHitSound(const xEntity::eEntity* target, const xEntity::eEntity* attacker)
{
    ++played;
    PlayHitSounds(target, kMaterialHit, attacker);
}

uint64_t HitSoundsPlayed() { return played; }

}  // namespace Game::Sound
