// The ten places of an effect set.
#include "game/magic/magic_effect_set.h"

namespace Game {

bool EffectSet::Add(const Effect& effect)
{
    // Places emptied earlier are filled before later ones, so place order need not be the order of
    // adding: with 0 and 2 taken, the next effect goes to 1.
    for (std::optional<Effect>& place : places_)
        if (!place) {
            place = effect;
            return true;
        }
    return false;
}

void EffectSet::Remove(size_t place)
{
    if (place < kPlaces)
        places_[place].reset();
}

void EffectSet::RemoveTagged(const eTag& tag)
{
    // No stop at the first match, since Add accepts repeated tags.
    for (std::optional<Effect>& place : places_)
        if (place && place->tag == tag)
            place.reset();
}

size_t EffectSet::Count() const
{
    size_t used = 0;
    for (const std::optional<Effect>& place : places_)
        used += place.has_value();
    return used;
}

}  // namespace Game
