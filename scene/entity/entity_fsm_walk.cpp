// The state machine's walk: the quant loop, the phases of a state, entering
// and leaving with the parts of a split machine, planned paths and the
// breadth-first search.
#include <algorithm>

#include "base/debug.h"
#include "base/format.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_fsm.h"
#include "scene/entity/internal/entity_fsm_state.h"

namespace xEntity::xFsm {
namespace {

using xInternal::kFsmFile;
using xInternal::PartName;
constexpr xDebug::eWhere kNextNotFound{kFsmFile, __LINE__};
constexpr xDebug::eWhere kWrongPhase{kFsmFile, __LINE__};
constexpr xDebug::eWhere kCycle{kFsmFile, __LINE__};

}  // namespace

void eFsm::Quant()
{
    // A machine that walks no more and holds no requests is done in two
    // tests, the walk's bookkeeping left alone.
    if (!graph_.requests.empty())
        AgeRequests();
    if (running_)
        Walk();
}

void eFsm::AgeRequests()
{
    // Actions live while they are requested every quant; jobs while they
    // are renewed within their duration.
    for (eRequest& request : graph_.requests) {
        if (!request.started)
            continue;
        if (request.type == eRT_Action) {
            if (request.counter == 0)
                DropRequest(request);
            request.counter = 0;
        } else if (request.type == eRT_Job && ++request.counter > request.duration) {
            DropRequest(request);
        }
    }
}

void eFsm::Walk()
{
    if (entered_.size() != graph_.states.size())
        entered_.assign(graph_.states.size(), 0);
    ++serial_;
    while (running_) {
        if (phase_ == eSP_DoEnter && current_ >= 0) {
            // A state entered again in the same quant closes a cycle of
            // states that start no thread: the walk goes on next quant.
            uint32_t& entered = entered_[size_t(current_)];
            if (entered == serial_) {
                if (!cycleReported_) {
                    cycleReported_ = true;
                    xDebug::Warning(0, kCycle,
                                    format("%1%: state `%2%` entered twice in one quant") % Dump(Owner()) %
                                        GetStateName(current_).str());
                }
                return;
            }
            entered = serial_;
        }
        PhaseQuant();
        quanted_ = true;
        if (phase_ == eSP_Inside) {
            if (!HasNextState()) {
                running_ = false;
                Activate();
            } else {
                ActivateByState();
                // Serving a request may have started another walk already.
                if (phase_ == eSP_Inside)
                    phase_ = eSP_DoExit;
            }
        } else if (phase_ == eSP_Outside) {
            int next = -1;
            if (!path_.empty()) {
                next = path_.back();
                path_.pop_back();
            } else if (current_ >= 0) {
                next = graph_.states[size_t(current_)].next;
            }
            if (next < 0) {
                // Nothing to enter: the current state is entered again, next
                // quant, and serves requests from there.
                phase_ = eSP_DoEnter;
                xDebug::Error(kNextNotFound, "next state not found");
            }
            StartState(next);
        } else {
            return;
        }
    }
}

void eFsm::PhaseQuant()
{
    switch (phase_) {
    case eSP_DoEnter:
        if (current_ >= 0)
            StateChange(graph_.states[size_t(current_)], true);
        phase_ = IsStateFinished() ? eSP_Inside : eSP_Entering;
        break;
    case eSP_Entering:
        if (IsStateFinished())
            phase_ = eSP_Inside;
        break;
    case eSP_DoExit:
        if (current_ >= 0)
            StateChange(graph_.states[size_t(current_)], false);
        phase_ = IsStateFinished() ? eSP_Outside : eSP_Exiting;
        break;
    case eSP_Exiting:
        if (IsStateFinished())
            phase_ = eSP_Outside;
        break;
    default:
        xDebug::Error(kWrongPhase, "wrong phase");
    }
}

void eFsm::StateChange(eState& state, bool enter)
{
    changing_ = true;
    graph_.threads.clear();
    if (split_count_ >= 1 && enter) {
        current_split_.resize(size_t(split_count_));
        for (size_t part = 0; part < size_t(split_count_); ++part) {
            const eTag& name = PartName(state.split, part);
            if (name == current_split_[part])
                continue;
            OnStateChange(int(part), current_split_[part], false);
            OnStateChange(int(part), name, true);
            current_split_[part] = name;
        }
    }
    OnStateChange(-1, state.name, enter);
    if (enter && !graph_.pending_threads.empty()) {
        graph_.threads.swap(graph_.pending_threads);
        graph_.pending_threads.clear();
    }
    split_switching_ = false;
    changing_ = false;
}

void eFsm::ExitCurrentState()
{
    // Only a state that was entered is left; one whose exit step ran
    // already, or that was never entered, is not left twice.
    if (current_ >= 0 && (phase_ == eSP_Entering || phase_ == eSP_Inside || phase_ == eSP_DoExit)) {
        phase_ = eSP_DoExit;
        PhaseQuant();
    } else {
        phase_ = eSP_Outside;
    }
}

void eFsm::StartState(int index)
{
    running_ = true;
    phase_ = eSP_DoEnter;
    current_ = index;
}

bool eFsm::StartTag(const eTag& tag)
{
    if (!Search(planned_, current_, tag))
        return false;
    if (!planned_.empty())
        WalkFrom(planned_);
    return true;
}

void eFsm::StartPath(const ePath& path) { WalkFrom(path); }

void eFsm::WalkFrom(const ePath& path)
{
    ExitCurrentState();
    // The path may be the scratch that a later search overwrites.
    path_.assign(path.begin(), path.end());
    const int first = path_.back();
    path_.pop_back();
    StartState(first);
}

bool eFsm::HasNextState() const
{
    return !path_.empty() || (current_ >= 0 && graph_.states[size_t(current_)].next >= 0);
}

int eFsm::GetNextState()
{
    if (!path_.empty()) {
        const int next = path_.back();
        path_.pop_back();
        return next;
    }
    const int next = current_ >= 0 ? graph_.states[size_t(current_)].next : -1;
    if (next < 0)
        xDebug::Error(kNextNotFound, "next state not found");
    return next;
}

bool eFsm::Search(ePath& path, int from, const eTag& tag)
{
    path.clear();
    if (from < 0 || size_t(from) >= graph_.states.size())
        return false;
    for (eState& state : graph_.states) {
        state.mark = -1;
        state.from = -1;
    }
    graph_.states[size_t(from)].mark = 0;
    queue_.clear();
    queue_.push_back(from);
    int found = -1;
    for (size_t head = 0; head < queue_.size(); ++head) {
        const eState& s = graph_.states[size_t(queue_[head])];
        if (std::find(s.tags.begin(), s.tags.end(), tag) != s.tags.end()) {
            found = s.index;
            break;
        }
        for (size_t t = s.transitions.size(); t-- > 0;) {
            eState& n = graph_.states[size_t(s.transitions[t])];
            if (!n.enabled)
                continue;
            if (!n.conditions.empty() && std::find(n.conditions.begin(), n.conditions.end(), tag) == n.conditions.end())
                continue;
            if (n.mark < 0 || n.mark > s.mark + 1) {
                n.mark = s.mark + 1;
                n.from = s.index;
                queue_.push_back(n.index);
            }
        }
    }
    if (found < 0)
        return false;
    for (int at = found; at != from && at >= 0 && graph_.states[size_t(at)].from >= 0;
         at = graph_.states[size_t(at)].from)
        path.push_back(at);
    return true;
}

bool eFsm::Connected(int a, int b) const
{
    const size_t count = graph_.states.size();
    if (a < 0 || b < 0 || size_t(a) >= count || size_t(b) >= count)
        return false;
    std::vector<bool> seen(count, false);
    std::vector<int> queue{a};
    seen[size_t(a)] = true;
    for (size_t head = 0; head < queue.size(); ++head) {
        if (queue[head] == b)
            return true;
        for (const int n : graph_.states[size_t(queue[head])].transitions)
            if (!seen[size_t(n)]) {
                seen[size_t(n)] = true;
                queue.push_back(n);
            }
    }
    return false;
}

}  // namespace xEntity::xFsm
