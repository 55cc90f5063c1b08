// The placer's table of places and its look-ups.
#include "scene/entity/entity_placer.h"

#include <stdexcept>

#include "scene/entity/entity_extender_of.h"
#include "scene/entity/internal/entity_placer_state.h"

namespace xEntity::xLinkage {

// Places sit in a vector and a place's id is its index there, so look-ups scan from the front and
// the lowest matching index wins. Add keeps names unique by going through GetPlace first. Placer
// hands out an entity's own table, or one default table shared by those without.
ePlace::eSpecial::~eSpecial() = default;

ePlacer::~ePlacer() = default;

int ePlacer::FastId()
{
    // Drawn once, on the first call; Placer's FindFast look-up needs the same number every time.
    static const int id = NextFastId();
    return id;
}

ePlace& ePlacer::operator[](ePlaceId id)
{
    return const_cast<ePlace&>(std::as_const(*this)[id]);
}

const ePlace& ePlacer::operator[](ePlaceId id) const
{
    if (!id.Valid() || size_t(id.Get()) >= places_.size())
        throw std::out_of_range("invalid vector<T> subscript");
    return places_[size_t(id.Get())];
}

ePlaceId ePlacer::Add(const ePlace& place)
{
    // A known name is overwritten where it stands, so ids already handed out stay right: with "a"
    // and "b" stored, adding "a" again returns 0. A new name may reallocate the vector, which
    // invalidates pointers from Find.
    const ePlaceId id = GetPlace(place.name);
    if (id.Valid()) {
        places_[size_t(id.Get())] = place;
        return id;
    }
    places_.push_back(place);
    return ePlaceId(int16_t(places_.size() - 1));
}

ePlace* ePlacer::Find(const eTag& name)
{
    const ePlaceId id = GetPlace(name);
    return id.Valid() ? &places_[size_t(id.Get())] : nullptr;
}

ePlaceId ePlacer::GetPlace(const eTag& name) const
{
    for (size_t i = 0; i < places_.size(); ++i)
        if (places_[i].name == name)
            return ePlaceId(int16_t(i));
    return PLACE_NONE;
}

ePlaceId ePlacer::GetPlaceByName(const eTag& name, bool freeOnly, bool prefix) const
{
    // Answered before the scan, so freeOnly has no say for an empty name.
    if (name.empty())
        return PLACE_ANY;
    for (size_t i = 0; i < places_.size(); ++i) {
        const ePlace& place = places_[i];
        // With prefix, "seat" matches "seat_left", but a place named "sea" does not match.
        const bool named = prefix ? place.name.str().compare(0, name.size(), name.str()) == 0 : place.name == name;
        if (named && (!freeOnly || place.Free()))
            return ePlaceId(int16_t(i));
    }
    return PLACE_NONE;
}

ePlaceId ePlacer::GetPlaceBySlotId(uint16_t entityId) const
{
    for (size_t i = 0; i < places_.size(); ++i) {
        const eEntity* occupant = places_[i].Occupant();
        if (occupant && occupant->Id().Get() == entityId)
            return ePlaceId(int16_t(i));
    }
    return PLACE_NONE;
}

}  // namespace xEntity::xLinkage

namespace xEntity {

xLinkage::ePlacer* Placer(const eEntity* entity)
{
    const eExtenders* table = entity ? entity->Extenders() : nullptr;
    if (eExtender* found = table ? table->FindFast(xLinkage::ePlacer::FastId()) : nullptr)
        return static_cast<xLinkage::ePlacer*>(found);
    // Reached for a null entity too, so the result is never null.
    if (!xInternal::defaultPlacer)
        xInternal::defaultPlacer = std::make_unique<xLinkage::ePlacer>();
    return xInternal::defaultPlacer.get();
}

}  // namespace xEntity
