// Choosing a waypoint's next transition and searching the graph backwards.
#include <unordered_set>
#include <utility>
#include <vector>

#include "loombase/randomizer.h"
#include "scene/helper/helper_waypoint.h"
#include "scene/helper/helper_waypoints.h"

namespace xHelper::xWaypoint {
namespace {

// The candidates of the choice under way, reused between calls; a filter
// that chooses again from inside Suitable gets a list of its own.
std::vector<const eTransition*> candidates;
int choosing = 0;

struct eChoosing {
    eChoosing() { ++choosing; }
    ~eChoosing() { --choosing; }
    eChoosing(const eChoosing&) = delete;
    eChoosing& operator=(const eChoosing&) = delete;
};

// The backward search's scratch: the waypoints entered and the path of
// (waypoint, next transition) pairs being walked.
std::unordered_set<const eWaypoint*> entered;
std::vector<std::pair<const eWaypoint*, size_t>> path;

eRemapableId Choose(std::vector<const eTransition*>& list, const eWaypoint::eTransitions& transitions,
                    const xEntity::eEntity* entity, const eRemapableId& previous)
{
    list.clear();
    bool foundBack = false;
    uint32_t total = 0;
    for (const eTransition& transition : transitions) {
        if (transition.To() == previous) {
            foundBack = true;
            continue;
        }
        if (transition.Filter() && !transition.Filter()->Suitable(entity))
            continue;
        list.push_back(&transition);
        total += transition.Weight();
    }
    uint32_t pick = 0;
    if (total != 0)
        pick = xRnd::randomizer->Next() % total;
    uint32_t sum = 0;
    for (const eTransition* candidate : list) {
        sum += candidate->Weight();
        if (pick < sum)
            return candidate->To();
    }
    return foundBack ? previous : eRemapableId();
}

}  // namespace

eRemapableId eWaypoint::GetTransitionFor(const xEntity::eEntity* entity, const eRemapableId& previous) const
{
    if (transitions_.empty())
        return eRemapableId();
    const eChoosing guard;
    if (choosing == 1)
        return Choose(candidates, transitions_, entity, previous);
    std::vector<const eTransition*> own;
    return Choose(own, transitions_, entity, previous);
}

eRemapableId eWaypoint::GetReverseTransitionFor(const xEntity::eEntity*, const eRemapableId& first) const
{
    const eWaypoint* start = Find(first);
    return start ? start->FindPrev(id_) : eRemapableId();
}

eRemapableId eWaypoint::FindPrev(const eRemapableId& target) const
{
    // The order of a recursive walk, without a frame per waypoint.
    entered.clear();
    path.clear();
    entered.insert(this);
    path.emplace_back(this, 0);
    while (!path.empty()) {
        auto& [waypoint, next] = path.back();
        if (next == waypoint->transitions_.size()) {
            path.pop_back();
            continue;
        }
        const eTransition& transition = waypoint->transitions_[next++];
        if (transition.To() == target)
            return waypoint->id_;
        const eWaypoint* further = Find(transition.To());
        if (further && entered.insert(further).second)
            path.emplace_back(further, 0);
    }
    return eRemapableId();
}

}  // namespace xHelper::xWaypoint
