// The state machine as an extender: its constants, fast id and names,
// instances, notifications, reflection and sync; the queries on states, tags
// and subsets; threads.
#include "scene/entity/entity_fsm.h"

#include <algorithm>

#include "base/debug.h"
#include "base/format.h"
#include "loombase/tag_list.h"
#include "loombase/tag_value.h"
#include "rix/context.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/internal/entity_fsm_state.h"
#include "scene/scene/scene_syncer.h"

namespace xEntity::xFsm {

// Connects the state machine to its entity's notifications, reflection and sync, and answers
// questions about states, tags and subsets from graph_. States and subsets are addressed by index,
// with -1 for none. Spawning only marks the start state as about to be entered; each NC_Quant then
// drives the machine through Quant. Switching the subset rewrites the enabled mark of each state,
// while the IsEnabled queries work their answer out from the subset's entries.
const char* const xChain::none = "none";

const eTag xRequest::hold_back("hold-back");
const eTag xRequest::stop_hold_back("stop-hold-back");
const eTag xRequest::dead("dead");
const eTag xRequest::move("move");
const eTag xRequest::up("up");
const eTag xRequest::down("down");
const eTag xRequest::squat("squat");
const eTag xRequest::swim("swim");

namespace {

constexpr xDebug::eWhere kSubsetNotFound{xInternal::kFsmFile, __LINE__};

bool Holds(const std::vector<eTag>& tags, const eTag& tag)
{
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

}  // namespace

eFsm::~eFsm() = default;

int eFsm::FastId()
{
    static const int id = NextFastId();
    return id;
}

string eFsm::MakeFullName(const string& sub)
{
    return sub.empty() ? string(BaseName()) : string(BaseName()) + "." + sub;
}

void eFsm::MakeInstance(const eResource* prototype, unsigned long flags)
{
    MakeInstanceLocal(prototype, flags);
}

void eFsm::MakeInstanceLocal(const eResource* prototype, unsigned long)
{
    const auto* source = dynamic_cast<const eFsm*>(prototype);
    // Set before the return below, so it holds even when the prototype is null or not a state
    // machine.
    ownQuant_ = true;
    if (!source)
        return;
    start_ = source->start_;
    // The graph is copied by value, its requests and current subset included; current_, phase_ and
    // path_ are not taken over.
    graph_ = source->graph_;
    split_count_ = source->split_count_;
    current_split_ = source->current_split_;
    default_split_ = source->default_split_;
}

void eFsm::OnNotify(eNotify&)
{
    if (NotifyFirst<NC_Spawn>())
        OnSpawn();
    else if (Notify<NC_Quant>())
        Quant();
}

void eFsm::Sync(eSyncer& syncer) { syncer << int32_t(current_); }

void eFsm::RIX_Handle()
{
    eExtender::RIX_Handle();
    xRix::eContext call(nullptr, true);
    const xRix::eFunctionAction action = xRix::FunctionEx("Freq", &typeid(void), call);
    if (action != xRix::eFunctionArgs && action != xRix::eFunctionCall)
        return;
    eTag tag;
    xRix::Param("tag", tag);
    if (call.PopForCall())
        Freq(tag);
}

void eFsm::Freq(const eTag& tag)
{
    // The shared machine that Fsm hands out has no owner; returning here keeps it from starting
    // requests.
    if (!Owner())
        return;
    eRequest* request = FindRequest(tag);
    if (!request || request->started)
        return;
    // StartRequest is not passed a chain, so both fields are set first; values from an earlier
    // start could remain otherwise.
    request->chain = xChain::none;
    request->phase = xChain::eP_Inside;
    StartRequest(eRT_Switch, false, *request);
}

void eFsm::OnSpawn()
{
    if (start_ < 0)
        return;
    running_ = true;
    phase_ = eSP_DoEnter;
    current_ = start_;
}

const eTag& eFsm::GetStateName(int index) const
{
    if (index < 0 || size_t(index) >= graph_.states.size())
        return eTag::ZERO;
    return graph_.states[size_t(index)].name;
}

int eFsm::GetState(const eTag& name) const
{
    // Testing before decrementing lets the unsigned index stop at 0: three states are tried as 2,
    // 1, 0.
    for (size_t i = graph_.states.size(); i-- > 0;)
        if (graph_.states[i].name == name)
            return int(i);
    return -1;
}

int eFsm::GetState(const std::vector<eTag>& tags) const
{
    for (size_t i = graph_.states.size(); i-- > 0;)
        if (xTags::Has(graph_.states[i].tags, tags))
            return int(i);
    return -1;
}

bool eFsm::Carries(int state, const eTag& tag) const
{
    return state >= 0 && size_t(state) < graph_.states.size() && Holds(graph_.states[size_t(state)].tags, tag);
}

bool eFsm::IsTagged(const eTag& tag) const { return Carries(current_, tag); }

bool eFsm::IsTagged(const std::vector<eTag>& tags) const
{
    return current_ >= 0 && xTags::Has(graph_.states[size_t(current_)].tags, tags);
}

void eFsm::SetStartState(const eTag& name, const char* chain)
{
    const int index = GetState(name);
    if (index < 0)
        return;
    start_ = index;
    // Only the pointer is kept, so the text must outlive its use here; chains are compared by
    // address.
    chain_ = chain;
}

void eFsm::SwitchState(const eTag& name)
{
    // Looked up before leaving, so an unknown name keeps the machine where it is. No path is
    // planned.
    const int index = GetState(name);
    if (index < 0)
        return;
    ExitCurrentState();
    StartState(index);
}

const eTag& eFsm::Subset() const
{
    const int index = graph_.current_subset;
    return index < 0 ? eTag::ZERO : graph_.subsets[size_t(index)].name;
}

bool eFsm::SwitchSubset(const eTag& name)
{
    for (size_t i = 0; i < graph_.subsets.size(); ++i)
        if (graph_.subsets[i].name == name) {
            SwitchSubset(int(i));
            return true;
        }
    xDebug::Warning(0, kSubsetNotFound, format("subset `%1%` not found") % name.str());
    return false;
}

void eFsm::SwitchSubset(int index)
{
    graph_.current_subset = index;
    const eSubset& subset = graph_.subsets[size_t(index)];
    for (eState& state : graph_.states) {
        // Reset first to undo the previous subset; then the last matching entry wins. With an off
        // entry without tags and then an on entry for move, a state tagged move goes true, false,
        // true, and an untagged one ends false.
        state.enabled = true;
        for (const eSubset::eEntry& entry : subset.entries)
            if (xTags::Has(state.tags, entry.tags))
                state.enabled = entry.enabled;
    }
}

bool eFsm::IsEnabled(const eTag& tag) const
{
    if (graph_.current_subset < 0)
        return true;
    bool enabled = true;
    // Only entries naming exactly this one tag count; those with no tags or several are passed
    // over, and the last match decides.
    for (const eSubset::eEntry& entry : graph_.subsets[size_t(graph_.current_subset)].entries)
        if (entry.tags.size() == 1 && entry.tags[0] == tag)
            enabled = entry.enabled;
    return enabled;
}

bool eFsm::IsEnabled(const std::vector<eTag>& tags) const
{
    if (graph_.current_subset < 0)
        return true;
    bool enabled = true;
    // An entry counts when the given list holds all its tags: for move and up, off for move and
    // then on for both gives true.
    for (const eSubset::eEntry& entry : graph_.subsets[size_t(graph_.current_subset)].entries)
        if (xTags::Has(tags, entry.tags))
            enabled = entry.enabled;
    return enabled;
}

void eFsm::ThreadStart(const eTag& tag)
{
    // A tag is held at most once, so one ThreadStop ends it however often it was started.
    if (!Holds(graph_.threads, tag))
        graph_.threads.push_back(tag);
}

void eFsm::ThreadStop(const eTag& tag)
{
    std::erase(graph_.threads, tag);
    std::erase(graph_.pending_threads, tag);
}

}  // namespace xEntity::xFsm

namespace xEntity {

xFsm::eFsm* Fsm(const eEntity* entity)
{
    const eExtenders* table = entity ? entity->Extenders() : nullptr;
    if (eExtender* found = table ? table->FindFast(xFsm::eFsm::FastId()) : nullptr)
        return static_cast<xFsm::eFsm*>(found);
    // Created on first need and owned by defaultFsm: callers share this one object and must not
    // delete it.
    if (!xInternal::defaultFsm)
        xInternal::defaultFsm = std::make_unique<xFsm::eFsm>();
    return xInternal::defaultFsm.get();
}

}  // namespace xEntity
