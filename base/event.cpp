#include "base/event.h"

#include <algorithm>

#include "base/debug.h"

namespace {

constexpr char kFile[] = "event";
// Chaining that would close a cycle, by AddRouter and by assignment.
constexpr xDebug::eWhere kChain{kFile, 162};
constexpr char kChainCycle[] = "eEventRouter::AddRouter(): chaining would close a cycle";
constexpr xDebug::eWhere kAssign{kFile, 87};
constexpr char kAssignCycle[] = "eEventRouter::operator=(): chaining would close a cycle";

// Stays readable after the router is gone: receivers that outlive it find
// no router rather than a destroyed one.
bool globalRouterGone = false;

struct eGlobalRouter {
    eEventRouter router;
    ~eGlobalRouter() { globalRouterGone = true; }
};

} // namespace

eEventData::~eEventData() = default;

void eEvent::Send()
{
    if (eEventRouter* router = eEventRouter::Global())
        router->Process(*this);
}

void eEvent::Send(eEventable* receiver)
{
    if (receiver)
        receiver->HandleEvent(*this);
}

eEventable::~eEventable()
{
    RemoveHandlers();
}

void eEventable::HandleEvent(eEvent&) {}

eEventRouter* eEventable::Router()
{
    return eEventRouter::Global();
}

void eEventable::SetHandler(uint32_t id, bool on)
{
    eEventRouter* router = Router();
    if (!router)
        return;
    if (on) {
        if (router->Add(this, id))
            ++count_;
    } else if (router->Remove(this, id)) {
        --count_;
    }
}

void eEventable::RemoveHandlers()
{
    if (count_ != 0) {
        if (eEventRouter* router = Router())
            router->Remove(this);
    }
    count_ = 0;
}

eEventRouter::eEventRouter(const eEventRouter& other)
    : routers_(other.routers_), receivers_(other.receivers_),
      hasEmptySlots_(other.hasEmptySlots_)
{
}

eEventRouter& eEventRouter::operator=(const eEventRouter& other)
{
    if (this != &other) {
        // Taking the other's chain must not make this router reach itself.
        for (const eEventRouter* router : other.routers_)
            if (router->Reaches(this))
                xDebug::Error(kAssign, kAssignCycle);
        routers_ = other.routers_;
        receivers_ = other.receivers_;
        hasEmptySlots_ = hasEmptySlots_ || other.hasEmptySlots_;
    }
    return *this;
}

eEventRouter* eEventRouter::Global()
{
    if (globalRouterGone)
        return nullptr;
    static eGlobalRouter global;
    return &global.router;
}

bool eEventRouter::Add(eEventable* receiver, uint32_t id)
{
    if (!receiver)
        return false;
    eReceivers& list = receivers_[id];
    if (std::find(list.begin(), list.end(), receiver) != list.end())
        return false;
    list.push_back(receiver);
    return true;
}

void eEventRouter::Empty(eReceivers& list, size_t slot)
{
    if (depth_ > 0) {
        list[slot] = nullptr;
        hasEmptySlots_ = true;
    } else {
        // Outside any delivery nothing holds slot positions.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(slot));
    }
}

bool eEventRouter::Remove(eEventable* receiver, uint32_t id)
{
    const auto found = receivers_.find(id);
    if (!receiver || found == receivers_.end())
        return false;
    eReceivers& list = found->second;
    const auto slot = std::find(list.begin(), list.end(), receiver);
    if (slot == list.end())
        return false;
    Empty(list, static_cast<size_t>(slot - list.begin()));
    if (depth_ == 0 && list.empty())
        receivers_.erase(found);
    return true;
}

void eEventRouter::Remove(eEventable* receiver)
{
    if (!receiver)
        return;
    for (auto entry = receivers_.begin(); entry != receivers_.end();) {
        eReceivers& list = entry->second;
        const auto slot = std::find(list.begin(), list.end(), receiver);
        if (slot != list.end())
            Empty(list, static_cast<size_t>(slot - list.begin()));
        if (depth_ == 0 && list.empty())
            entry = receivers_.erase(entry);
        else
            ++entry;
    }
}

void eEventRouter::AddRouter(eEventRouter* router)
{
    if (!router || std::find(routers_.begin(), routers_.end(), router) != routers_.end())
        return;
    // An event would go round the cycle for ever.
    if (router->Reaches(this))
        xDebug::Error(kChain, kChainCycle);
    routers_.push_back(router);
}

bool eEventRouter::Reaches(const eEventRouter* target) const
{
    // Chains never form a cycle, so the walk ends; routers reached along
    // several chains are walked once.
    std::vector<const eEventRouter*> pending{this};
    std::vector<const eEventRouter*> walked;
    while (!pending.empty()) {
        const eEventRouter* router = pending.back();
        pending.pop_back();
        if (router == target)
            return true;
        if (std::find(walked.begin(), walked.end(), router) != walked.end())
            continue;
        walked.push_back(router);
        pending.insert(pending.end(), router->routers_.begin(), router->routers_.end());
    }
    return false;
}

void eEventRouter::RemoveRouter(eEventRouter* router)
{
    const auto found = std::find(routers_.begin(), routers_.end(), router);
    if (found != routers_.end())
        routers_.erase(found);
}

void eEventRouter::Compact()
{
    for (auto& entry : receivers_) {
        eReceivers& list = entry.second;
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    }
    hasEmptySlots_ = false;
}

void eEventRouter::Process(eEvent& event)
{
    ++depth_;
    const auto found = receivers_.find(event);
    if (found != receivers_.end()) {
        // Map entries stay while a delivery runs, so the list stays put even
        // when handlers register receivers for other ids.
        eReceivers& list = found->second;
        const size_t count = list.size();
        for (size_t i = 0; i < count; ++i) {
            if (eEventable* receiver = list[i])
                receiver->HandleEvent(event);
        }
    }
    // Only the outermost delivery compacts: nested ones rely on the slots.
    if (depth_ == 1 && hasEmptySlots_)
        Compact();
    const size_t chained = routers_.size();
    for (size_t i = 0; i < chained && i < routers_.size(); ++i)
        routers_[i]->Process(event);
    --depth_;
}
