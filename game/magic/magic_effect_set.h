#pragma once
// The effects of a perk, an artefact, an enchant or a building bonus: up to
// ten records of a tag and a value, each in a place of its own. The tag
// decides what the value means: a float for most, two raw ids for "fx",
// a bounded float for "healthchange" and "manachange", a text for
// "tagname", "imunity2perks" and "imunity2tags".
//
//     Game::EffectSet set;
//     set.Add({eTag("meleeresistance"), 10.0f});
//     Game::ApplyEffects(set, target);         // resistance of melee + 10
#include <array>
#include <cstddef>
#include <optional>

#include "base/string.h"
#include "game/entitytrading/entitytrading_value_bounds.h"
#include "game/game_api.h"
#include "loombase/tag.h"
#include "scene/entity/entity_raw_id.h"

namespace Game {

struct GAME_API Effect {
    eTag tag;
    float value = 0.0f;
    // "healthchange", "manachange".
    Utility::ValueBounds<float> bounds{0.0f, 0.0f, 0.0f, false, false};
    // "fx": the effect at the head and the one at the root; either may be
    // unset.
    xEntity::xRaw::eId headFx;
    xEntity::xRaw::eId rootFx;
    // "tagname", "imunity2tags"; for "imunity2perks" the tag of the effects
    // to strip (empty: all of them).
    string text;
};

class GAME_API EffectSet {
public:
    static constexpr size_t kPlaces = 10;

    // Into the first free place; false when all ten are taken.
    bool Add(const Effect& effect);
    // Empties the place; nothing for a free one or past the last.
    void Remove(size_t place);
    // Empties every place holding an effect of the tag.
    void RemoveTagged(const eTag& tag);
    void Clear() { places_ = {}; }
    size_t Count() const;

    const std::optional<Effect>& operator[](size_t place) const { return places_[place]; }

private:
    std::array<std::optional<Effect>, kPlaces> places_;
};

}  // namespace Game
