#pragma once
// The sound properties of an entity (an entity extender): per property name
// the value that chooses its sounds, such as the attack sound a weapon sets
// and the hit sound an armour sets.
//
//     if (auto* props = Game::Extender<Game::Sound::EntitySoundProp>(unit))
//         props->Set(eTag("attackprop"), eTag("sword"));
//     props->Get(eTag("attackprop"));    // "sword"
#include <map>

#include "game/game_api.h"
#include "loombase/tag.h"
#include "scene/entity/entity_extender.h"

namespace Game::Sound {

class GAME_API EntitySoundProp : public xEntity::eExtender {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    uint32_t Options() const override { return eO_NotStored; }
    const char* Name() const override { return "entitysoundprop"; }
    eResource* NewObject(unsigned long) const override { return new EntitySoundProp; }

    // Replaces the property's value.
    void Set(const eTag& property, const eTag& value) { values_[property] = value; }
    // The property's value; the empty tag when it has none.
    eTag Get(const eTag& property) const;

private:
    std::map<eTag, eTag> values_;
};

}  // namespace Game::Sound
