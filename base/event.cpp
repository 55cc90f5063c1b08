#include "base/event.h"

#include <algorithm>

#include "base/debug.h"
#include "base/internal/event_lists.h"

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

uint32_t eEventRouter::heard_[1u << kHeardBits] = {};

void eEvent::SendThroughGlobal()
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

eEventRouter::eEventRouter() : lists_(std::make_unique<eEventReceiverLists>()) {}

eEventRouter::~eEventRouter() = default;

eEventRouter::eEventRouter(const eEventRouter& other)
    : routers_(other.routers_),
      lists_(std::make_unique<eEventReceiverLists>(*other.lists_))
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
        lists_ = std::make_unique<eEventReceiverLists>(*other.lists_);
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
    return lists_->Add(receiver, id, depth_ > 0);
}

bool eEventRouter::Remove(eEventable* receiver, uint32_t id)
{
    return lists_->Remove(receiver, id, depth_ > 0);
}

void eEventRouter::Remove(eEventable* receiver)
{
    lists_->Remove(receiver, depth_ > 0);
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

void eEventRouter::Process(eEvent& event)
{
    // Only the outermost delivery settles: nested ones rely on the slots. A
    // handler that throws ends the delivery as a return would.
    struct eDepth {
        eEventRouter& router;
        explicit eDepth(eEventRouter& router) : router(router) { ++router.depth_; }
        ~eDepth()
        {
            if (--router.depth_ == 0)
                router.lists_->Settle();
        }
    } depth(*this);
    if (const eEventReceiverLists::eList* list = lists_->Find(event)) {
        // The list stays put while a delivery runs, even when handlers
        // register receivers for other ids; receivers added to it during the
        // delivery come after count and hear the next event.
        const size_t count = list->slots.size();
        for (size_t i = 0; i < count; ++i) {
            if (eEventable* receiver = list->slots[i])
                receiver->HandleEvent(event);
        }
    }
    const size_t chained = routers_.size();
    for (size_t i = 0; i < chained && i < routers_.size(); ++i)
        routers_[i]->Process(event);
}
