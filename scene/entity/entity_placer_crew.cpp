// Crews: named sets of places a job needs filled, the requests of the jobs
// and the moves of crew members between the places of one group.
#include <algorithm>

#include "scene/entity/entity_placer.h"

namespace xEntity::xLinkage {
namespace {

using ePairs = std::vector<std::pair<ePlaceId, ePlaceId>>;

}  // namespace

// Has to come before any request: requests are told apart by crew id, and an unregistered crew
// still carries 0xFFFFFFFF. Ids count up from 0 for each placer. Names that match no place are
// passed over here, but they keep the crew from ever being complete on a crew placer.
void ePlacer::CrewRegister(eCrew& crew, ePlacerJob job)
{
    for (const eTag& name : crew.places)
        if (ePlace* place = Find(name))
            place->Set(ePlace::eF_Worker, true);
    crew.id = nextCrewId_++;
    crew.job = job;
}

bool ePlacer::CrewAvailable(const eCrew& crew) const
{
    // A placer that is not a crew placer does no bookkeeping and reports every crew as present.
    if (!crew_)
        return true;
    if (evacuation_)
        return false;
    for (const eTag& name : crew.places) {
        const ePlaceId id = GetPlace(name);
        if (!id.Valid() || !(*this)[id].Occupant())
            return false;
    }
    return true;
}

bool ePlacer::CrewAvailableAfterRequest(const eCrew& crew)
{
    if (CrewAvailable(crew))
        return true;
    if (Evacuating())
        return false;
    // A trial run of the search that CrewActivateRequest() makes: it pairs places with workers but
    // moves nobody and records no request.
    ePairs pairs;
    CrewFindWorkers(pairs, crew);
    return pairs.size() == crew.places.size();
}

bool ePlacer::CrewRequest(const eCrew& crew, ePlacerLock lock)
{
    if (!crew_)
        return true;
    if (evacuation_)
        return false;
    auto found = std::find_if(requests_.begin(), requests_.end(),
                              [&](const eRequest& request) { return request.crew.id == crew.id; });
    if (found == requests_.end()) {
        requests_.push_back(eRequest{crew, 0, 0});
        found = requests_.end() - 1;
    } else {
        // A repeated request keeps its position in the list. That position matters, since requests
        // are activated from front to back and an earlier one gets first pick of the workers.
        found->crew = crew;
    }
    found->exclusive = lock == PLACER_LOCK_EXCLUSIVE;
    const uint32_t id = crew.id;
    CrewActivateRequests();
    // Activation moves occupants, and their handlers may add or free requests, so the iterator
    // from above may no longer hold. The request is searched for again by the id saved beforehand.
    for (const eRequest& request : requests_)
        if (request.crew.id == id)
            return request.granted != 0;
    return false;
}

void ePlacer::CrewFree(const eCrew& crew)
{
    const auto found = std::find_if(requests_.begin(), requests_.end(),
                                    [&](const eRequest& request) { return request.crew.id == crew.id; });
    if (found == requests_.end())
        return;
    requests_.erase(found);
    // The workers this request held may now complete another one, so all remaining requests are
    // tried again.
    CrewActivateRequests();
}

bool ePlacer::CrewIsWorker(ePlaceId id) const { return id.Valid() && (*this)[id].Has(ePlace::eF_Worker); }

bool ePlacer::CrewLocked(ePlaceId id) const
{
    if (!id.Valid())
        return false;
    const eTag& name = (*this)[id].name;
    for (const eRequest& request : requests_)
        if (request.granted && request.exclusive &&
            std::find(request.crew.places.begin(), request.crew.places.end(), name) != request.crew.places.end())
            return true;
    return false;
}

// A member shows only when its place has a bone; an occupant without one is inside the carrier.
// Empty and unknown places do not count as showing.
bool ePlacer::CrewHidden(const eCrew& crew) const
{
    for (const eTag& name : crew.places) {
        const ePlaceId id = GetPlace(name);
        if (id.Valid() && (*this)[id].bone && (*this)[id].Occupant())
            return false;
    }
    return true;
}

// Moves at most one member per call, so a caller hides a whole crew by calling again while the
// result is true. Members held by a granted exclusive request stay where they are.
bool ePlacer::CrewHide(const eCrew& crew)
{
    for (const eTag& name : crew.places) {
        const ePlaceId id = GetPlace(name);
        if (!id.Valid() || !(*this)[id].bone || !(*this)[id].Occupant() || CrewLocked(id))
            continue;
        const eTag group = (*this)[id].group;
        for (size_t i = 0; i < places_.size(); ++i) {
            const ePlace& inside = places_[i];
            if (inside.group != group || inside.bone || !inside.Free())
                continue;
            // The occupant must be read before Exclude() clears it. Include() then finds no bone
            // at the new place and makes the entity inactive inside the carrier.
            eEntity* occupant = (*this)[id].Occupant();
            Exclude(id);
            Include(occupant, ePlaceId(int16_t(i)));
            return true;
        }
    }
    return false;
}

void ePlacer::CrewActivateRequests()
{
    // A request may be freed by a handler of the moves: walk by index.
    for (size_t i = 0; i < requests_.size(); ++i)
        CrewActivateRequest(requests_[i]);
}

void ePlacer::CrewActivateRequest(eRequest& request)
{
    ePairs pairs;
    CrewFindWorkers(pairs, request.crew);
    // All or nothing. If a crew needs "driver", already filled, and "gunner", to be filled from
    // "bench", the pairs are driver-driver and gunner-bench: two pairs for two places, so it is
    // granted and only the second pair moves.
    request.granted = pairs.size() == request.crew.places.size();
    if (!request.granted)
        return;
    bool moved = false;
    for (const auto& [target, source] : pairs) {
        if (target == source)
            continue;
        // Read at the time of the move, since handlers of an earlier move may have emptied this
        // place.
        eEntity* occupant = (*this)[source].Occupant();
        if (!occupant)
            continue;
        Exclude(source);
        Include(occupant, target);
        moved = true;
    }
    if (moved)
        PropsChanged(Owner());
}

ePlaceId ePlacer::CrewFindAvailable(ePlaceId target, ePlacerJob job)
{
    if (!target.Valid())
        return target;
    const eTag group = (*this)[target].group;
    const auto candidate = [&](ePlaceId c, bool worker) {
        const ePlace& place = (*this)[c];
        return place.group == group && place.Has(ePlace::eF_Worker) == worker && !place.Has(ePlace::eF_Taken);
    };
    // Idle crew members, those outside worker places, are used up first, in the order they were
    // included. Only then are worker places of the same group considered for giving up theirs.
    for (const ePlaceId c : crewList_)
        if (candidate(c, false))
            return c;
    for (const ePlaceId c : crewList_) {
        if (!candidate(c, true))
            continue;
        const eTag& name = (*this)[c].name;
        // A shared request of job 1 holds its workers against a job 2 request, as 1 <= 2, and
        // against another of job 1, but a job 0 request may take them. An exclusive request holds
        // them against every job.
        const bool held = std::any_of(requests_.begin(), requests_.end(), [&](const eRequest& request) {
            return request.granted && (request.exclusive || request.crew.job <= job) &&
                   std::find(request.crew.places.begin(), request.crew.places.end(), name) !=
                       request.crew.places.end();
        });
        if (!held)
            return c;
    }
    return PLACE_NONE;
}

// Stops at the first place that cannot be filled, so callers recognise failure by fewer pairs than
// places. An occupant already in a wanted place is its own source. The taken mark keeps
// CrewFindAvailable() from offering the same worker for two places of the crew.
void ePlacer::CrewFindWorkers(ePairs& pairs, const eCrew& crew)
{
    for (const eTag& name : crew.places) {
        const ePlaceId p = GetPlace(name);
        if (!p.Valid())
            break;
        const ePlace& place = (*this)[p];
        if (place.Has(ePlace::eF_Disabled | ePlace::eF_Broken) || place.reservation != 0)
            break;
        const ePlaceId source = place.Occupant() ? p : CrewFindAvailable(p, crew.job);
        if (!source.Valid())
            break;
        (*this)[source].Set(ePlace::eF_Taken, true);
        pairs.emplace_back(p, source);
    }
    // Runs after an early stop as well; a mark left behind would hide that worker from later
    // searches.
    for (const auto& pair : pairs)
        (*this)[pair.second].Set(ePlace::eF_Taken, false);
}

}  // namespace xEntity::xLinkage
