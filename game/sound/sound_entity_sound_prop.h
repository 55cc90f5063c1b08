#pragma once
// The sound properties of an entity (the entity extender "snd_props"): key
// and value tags that name the sounds it makes when it hits or is hit:
// "attackprop" (the attacker's side of the attack-hit table), "hitprop"
// (the target's side) and "cryhitprop" (a template the target plays when
// struck by material). Stored as the pairs that differ from the prototype's.
//
//     {snd_props {prop {tag "hitprop"} {val "metal"}}}
//     if (auto* props = Game::Extender<Game::Sound::EntitySoundProp>(unit))
//         props->Set(eTag("attackprop"), eTag("sword"));
//     eTag value;
//     props->Get(eTag("attackprop"), value);    // true, "sword"
#include <map>

#include "game/game_api.h"
#include "loombase/tag.h"
#include "scene/entity/entity_extender.h"

namespace Game::Sound {

// Key tags to value tags, ordered by the keys' text.
class GAME_API BaseProp {
public:
    virtual ~BaseProp() { pairs.clear(); }
    // True and the value when the key is present; else value is left alone.
    bool Get(const eTag& key, eTag& value) const;
    // The key's value; the empty tag when it has none.
    eTag Get(const eTag& key) const;
    // Puts the pair, replacing the key's value.
    void Set(const eTag& key, const eTag& value) { pairs[key] = value; }

    std::map<eTag, eTag> pairs;
};

class GAME_API EntitySoundProp : public BaseProp, public xEntity::eExtender {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    // Stored only with a pair.
    uint32_t Options() const override { return pairs.empty() ? uint32_t(eO_NotStored) : 0u; }
    const char* Name() const override { return "snd_props"; }
    const char* FullName() const override { return "snd_props"; }
    // Hears NC_Rix alone.
    void OnNotify(xEntity::eNotify& notify) override;
    // Each pair as a text named by its key, "count", and the functions
    // "AddPair" ("name", "val") and "Remove" ("name").
    void RIX_Handle() override;

    // Every pair that the base (the prototype's properties) lacks or holds
    // with another value.
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override;
    // "prop" with its "tag" and "val": put when both are not empty.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The source's pairs in place of this one's.
    void MakeInstance(const eResource* source, unsigned long key) override;
    eResource* NewObject(unsigned long) const override { return new EntitySoundProp; }
};

}  // namespace Game::Sound
