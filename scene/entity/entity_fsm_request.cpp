// The state machine's requests: making, starting (interrupts, switches),
// serving by state, choosing the strongest that can start under strict
// blocking, and dropping with exit tags and chains.
#include <algorithm>

#include "base/debug.h"
#include "base/format.h"
#include "scene/entity/entity_fsm.h"
#include "scene/entity/entity_ns_classes.h"
#include "scene/entity/internal/entity_fsm_state.h"

namespace xEntity::xFsm {
namespace {

constexpr xDebug::eWhere kUnknownRequest{xInternal::kFsmFile, __LINE__};

}  // namespace

eRequest* eFsm::FindRequest(const eTag& tag)
{
    return const_cast<eRequest*>(std::as_const(*this).FindRequest(tag));
}

const eRequest* eFsm::FindRequest(const eTag& tag) const
{
    for (const eRequest& request : graph_.requests)
        if (request.tag == tag)
            return &request;
    return nullptr;
}

// An empty tag yields one shared request that already counts as served, so Request returns true
// for it without going through StartRequest. Its flags are set on each call because DropRequest
// clears them when an action is done.
eRequest* eFsm::GetRequest(const eTag& tag)
{
    if (tag.empty()) {
        eRequest& empty = graph_.empty_request;
        empty.started = true;
        empty.active = true;
        empty.animation = xBone::eAnimationEventId();
        return &empty;
    }
    eRequest* request = FindRequest(tag);
    if (!request)
        xDebug::Error(kUnknownRequest, format("unknown request - %1%") % tag.str());
    return request;
}

// Returns whether the request is served; for switch requests, and without an owner, that is true
// regardless. Actions and jobs have to be requested again and again: the counters set here keep
// AgeRequests from dropping them.
bool eFsm::Request(eRequestType type, const eTag& tag, xChain::ePhase phase, const char* chain)
{
    if (!Owner())
        return true;
    eRequest& request = *GetRequest(tag);
    if (!request.started) {
        // Chain and phase must be in place first, as StartRequest leads to Activate, which
        // compares them with chain_. A request already started keeps its old ones.
        request.chain = chain;
        request.phase = phase;
        StartRequest(type, type == eRT_Job || type == eRT_State, request);
    }
    switch (type) {
    case eRT_Action:
        // The next AgeRequests turns 1 into 0 and the one after drops the request, unless it was
        // made again in between.
        request.counter = 1;
        if (request.active) {
            DropRequest(request);
            return true;
        }
        return false;
    case eRT_Job:
        // With a duration of 3, AgeRequests counts 1, 2, 3 and drops the job on the fourth quant
        // without renewal.
        request.counter = 0;
        return request.active;
    case eRT_State:
        return request.active;
    default:
        return true;
    }
}

void eFsm::MakeRequest(const eTag& tag, xBone::eAnimationEventId animation)
{
    if (!Owner())
        return;
    eRequest& request = *GetRequest(tag);
    ReportAnimation(request);
    request.animation = animation;
    if (!request.started)
        StartRequest(eRT_Switch, false, request);
}

void eFsm::DropRequest(const eTag& tag)
{
    if (tag.empty())
        return;
    if (eRequest* request = FindRequest(tag))
        DropRequest(*request);
}

// The gentle drop does not call Activate, so no waiting request starts a walk in mid-loop. The
// chain is reset last, since dropping an active request may set it.
void eFsm::DropAllRequests()
{
    for (eRequest& request : graph_.requests)
        DropRequestGently(request);
    chain_ = xChain::none;
}

void eFsm::DropChain(const char* chain)
{
    // Chains are compared by address, not by text, so the caller has to pass the same pointer that
    // was given to Request.
    for (eRequest& request : graph_.requests)
        if (request.started && request.chain == chain)
            DropRequestGently(request);
    if (chain_ == chain)
        chain_ = xChain::none;
}

eRequestStatus eFsm::RequestStatus(const eTag& tag) const
{
    const eRequest* request = FindRequest(tag);
    if (!request)
        return eRS_Unknown;
    if (!request->started)
        return eRS_NotStarted;
    return request->active ? eRS_Active : eRS_Waiting;
}

void eFsm::ReportAnimation(eRequest& request)
{
    if (request.animation.Valid() && Owner()) {
        NS_AnimationEnd end(Owner());
        end.Send();
    }
    request.animation = xBone::eAnimationEventId();
}

// Gives the chain that must be current before the request may start: none for a starting phase,
// the request's own for the others.
const char* eFsm::ChainStart(const eRequest& request)
{
    return request.phase == xChain::eP_Start ? xChain::none : request.chain;
}

void eFsm::ActivateByState()
{
    for (eRequest& request : graph_.requests) {
        // Tested on each turn because DropRequest below may start another walk and take the
        // machine out of the inside phase.
        if (phase_ != eSP_Inside)
            return;
        if (!request.started || request.active || !IsTagged(request.tag))
            continue;
        if (request.strict && running_)
            continue;
        if (chain_ != ChainStart(request) && chain_ != request.chain)
            continue;
        chain_ = request.chain;
        request.active = true;
        if (request.type == eRT_Switch)
            DropRequest(request);
    }
}

// Serves what the current state already satisfies, then, if the machine stands still, sets out for
// the strongest waiting request that can start. Walk calls this again when it stops.
void eFsm::Activate()
{
    ActivateByState();
    if (running_)
        return;
    candidates_.clear();
    for (eRequest& request : graph_.requests)
        if (request.started && !request.active && ChainStart(request) == chain_)
            candidates_.push_back(&request);
    // Highest priority first; equal ones keep the list order. Insertion
    // sort: the list is short, and the quant must not allocate.
    for (size_t i = 1; i < candidates_.size(); ++i)
        for (size_t j = i; j > 0 && candidates_[j - 1]->priority < candidates_[j]->priority; --j)
            std::swap(candidates_[j - 1], candidates_[j]);
    for (eRequest* candidate : candidates_) {
        blocked_.clear();
        if (!CanStart(*candidate, planned_, blocked_))
            continue;
        chain_ = candidate->chain;
        for (eRequest* weaker : blocked_)
            weaker->active = false;
        // With an empty path the current state carries the tag already:
        // the machine stays, and serves the request once inside.
        if (!planned_.empty())
            WalkFrom(planned_);
        return;
    }
}

// Fills path backwards, goal first. A strict active request objects if some state on the path
// lacks its tag: priority 5 against 5 is refused, 6 against 5 passes and lists the other in
// blocked. The caller must clear blocked beforehand. An empty path disturbs no request.
bool eFsm::CanStart(const eRequest& request, ePath& path, std::vector<eRequest*>& blocked)
{
    if (!Search(path, current_, request.tag))
        return false;
    for (eRequest& other : graph_.requests) {
        if (!other.started || !other.active || !other.strict)
            continue;
        const bool leaves =
            std::any_of(path.begin(), path.end(), [&](int state) { return !Carries(state, other.tag); });
        if (!leaves)
            continue;
        if (other.priority >= request.priority)
            return false;
        blocked.push_back(&other);
    }
    return true;
}

int eFsm::Counterpart(const eSwitch& sw, bool backward, int state) const
{
    for (const auto& [first, second] : sw.pairs) {
        if (!backward && first == state)
            return second;
        if (backward && second == state)
            return first;
    }
    return -1;
}

bool eFsm::ApplySwitch(const eRequest& request)
{
    const eSwitch& sw = graph_.switches[size_t(request.switch_index)];
    const bool backward = request.switch_backward;
    const int target = Counterpart(sw, backward, current_);
    if (target < 0)
        return false;
    // The whole path is checked before any of it is changed, so a refused switch leaves the walk
    // as it was.
    for (const int state : path_)
        if (Counterpart(sw, backward, state) < 0)
            return false;
    for (int& state : path_)
        state = Counterpart(sw, backward, state);
    // Leaving a state clears graph_.threads, so they are set aside first; StateChange hands them
    // over when the target is entered.
    graph_.pending_threads = graph_.threads;
    ExitCurrentState();
    StartState(target);
    // Set after the exit, since StateChange clears it.
    split_switching_ = true;
    for (eRequest& other : graph_.requests)
        if (other.started && other.active && !Carries(target, other.tag))
            DropRequest(other);
    return true;
}

void eFsm::StartRequest(eRequestType type, bool strict, eRequest& request)
{
    if (request.interrupt) {
        // An equal priority is enough to hold this interrupt back. Otherwise StartTag walks
        // straight to the tag, without the check for strict requests that CanStart makes.
        const bool stronger = std::any_of(graph_.requests.begin(), graph_.requests.end(), [&](const eRequest& other) {
            return &other != &request && other.started && other.interrupt && other.priority >= request.priority;
        });
        if (!stronger) {
            chain_ = request.chain;
            StartTag(request.tag);
        }
    }
    const bool applied = request.switch_index >= 0 && ApplySwitch(request);
    request.type = type;
    request.started = true;
    request.strict = strict;
    request.active = false;
    if (applied) {
        request.active = true;
        if (type == eRT_Switch)
            DropRequest(request);
    }
    Activate();
}

void eFsm::DropRequestGently(eRequest& request)
{
    if (request.active && request.chain != xChain::none)
        chain_ = request.phase == xChain::eP_End ? xChain::none : request.chain;
    // Cleared before the report, so whoever receives the notice sees the request as no longer
    // started.
    request.started = false;
    request.active = false;
    ReportAnimation(request);
}

void eFsm::DropRequest(eRequest& request)
{
    const bool wasActive = request.active;
    DropRequestGently(request);
    if (wasActive) {
        if (request.type == eRT_Job && !request.exit.empty() && IsTagged(request.tag) && !IsTagged(request.exit))
            Request(eRT_Switch, request.exit, xChain::eP_Inside, xChain::none);
        Activate();
        return;
    }
    // The job was not served yet, but the walk may be heading for it: front() is the goal, as
    // paths are stored backwards. The remaining states are then moved to their counterparts, and
    // those without one stay.
    if (request.type != eRT_Job || request.exit.empty() || path_.empty() || !Carries(path_.front(), request.tag))
        return;
    const eRequest* exit = FindRequest(request.exit);
    if (!exit || exit->switch_index < 0)
        return;
    const eSwitch& sw = graph_.switches[size_t(exit->switch_index)];
    for (int& state : path_) {
        const int counterpart = Counterpart(sw, exit->switch_backward, state);
        if (counterpart >= 0)
            state = counterpart;
    }
}

}  // namespace xEntity::xFsm
