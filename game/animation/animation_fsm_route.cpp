// Tag requests: the route to a state carrying the tag, the walk along it,
// subset switches and the queries the AI asks.
#include <algorithm>

#include "game/animation/animation_fsm.h"
#include "game/animation/internal/animation_entity.h"
#include "game/extenders/extenders_codes.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"

namespace Game::Animation {
namespace {

bool Holds(const std::vector<eTag>& tags, const eTag& tag)
{
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

}  // namespace

// The functions marked hot run in every walking unit's quant: the program
// keeps them side by side, so that a quant of many units stays in the
// instruction cache.
[[gnu::hot]] bool AnimationsFSM::Enabled(int state) const
{
    return state >= 0 && size_t(state) < graph_.states.size() && graph_.states[size_t(state)].enabled;
}

bool AnimationsFSM::Route(ePath& route, const eTag& tag)
{
    route.clear();
    std::vector<xEntity::xFsm::eState>& states = graph_.states;
    const int from = CurrentState();
    if (from < 0 || size_t(from) >= states.size())
        return false;
    for (xEntity::xFsm::eState& state : states) {
        state.mark = -1;
        state.from = -1;
    }
    states[size_t(from)].mark = 0;
    queue_.clear();
    queue_.push_back(from);
    int target = -1;
    for (size_t head = 0; head < queue_.size() && target < 0; ++head) {
        const xEntity::xFsm::eState& s = states[size_t(queue_[head])];
        // Unlike the engine's search, a target must be enabled: the start
        // state alone is taken as it is.
        if (s.enabled && Holds(s.tags, tag)) {
            target = s.index;
            break;
        }
        for (size_t link = s.transitions.size(); link-- > 0;) {
            xEntity::xFsm::eState& n = states[size_t(s.transitions[link])];
            if (!n.enabled || (!n.conditions.empty() && !Holds(n.conditions, tag)))
                continue;
            if (n.mark < 0 || n.mark > s.mark + 1) {
                n.mark = s.mark + 1;
                n.from = s.index;
                queue_.push_back(n.index);
            }
        }
    }
    if (target < 0)
        return false;
    // Target first: the machine takes its path from the back.
    for (int at = target; at != from && at >= 0 && states[size_t(at)].from >= 0; at = states[size_t(at)].from)
        route.push_back(at);
    return true;
}

void AnimationsFSM::StartWork(const eTag& tag)
{
    if (!Route(route_, tag))
        return;
    if (route_.empty()) {
        // The current state carries the tag: it is entered once more.
        if (!Enabled(CurrentState()))
            return;
        route_.push_back(CurrentState());
    }
    StartPath(route_);
    // The first state of the route is entered in this quant.
    eFsm::Quant();
}

void AnimationsFSM::SwitchWorkSubset(const eTag& subset)
{
    if (Subset() == subset)
        return;
    const eTag previous = Subset();
    // An unknown subset is warned about by the machine and kept out; the
    // entity is told of the request all the same.
    SwitchSubset(subset);
    if (xEntity::eEntity* owner = Owner())
        NC_SubsetChanged(previous, subset).Send(owner);
}

[[gnu::hot]] bool AnimationsFSM::IsCurrentStateTagged(const eTag& tag) const
{
    const int current = CurrentState();
    return Enabled(current) && Holds(graph_.states[size_t(current)].tags, tag);
}

[[gnu::hot]] bool AnimationsFSM::IsNextStateTagged(const eTag& tag) const
{
    if (Path().empty())
        return false;
    const int next = Path().back();
    return Enabled(next) && Holds(graph_.states[size_t(next)].tags, tag);
}

float AnimationsFSM::GetWorkDuration() const
{
    const xBone::eAnimationSystem* system = xInternal::EntityAnimations(Owner());
    if (!context_.work || !context_.animation || !system)
        return 0.0f;
    const xBone::eAnimation* animation = system->Animation(context_.animation->name);
    return animation ? animation->Duration(context_.animation->speed) : 0.0f;
}

}  // namespace Game::Animation
