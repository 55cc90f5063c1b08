#pragma once
// Test extenders that declare what a test gives them and log what reaches
// them, and an entity that lets tests attach and remove them directly.
//
//     xTest::eLog log;
//     auto* a = new xTest::eProbe("a", {xTest::Plain<NC_Quant>()}, &log);
//     entity.ExtenderAdd(a);
//     NC_Quant().Send(&entity);          // log: "a:9"
#include <functional>
#include <map>
#include <vector>

#include "base/string.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_notify_codes.h"

namespace xTest {

class eProbe;

// What one probe asks for in the registration pass.
struct eWish {
    enum eKind { plain, first, before, after };
    int code;
    eKind kind;
    const char* name;
    uint8_t flags;
    // Declares the wish, or tells whether the dispatch is of its code.
    bool (*declare)(eProbe& probe, const eWish& wish);
};

// Every probe's "name:code" per notification received, in order.
using eLog = strings;

class eProbe : public xEntity::eExtender {
public:
    using eAction = std::function<void(eProbe& self, xEntity::eNotify& notify)>;

    eProbe(const char* name, std::vector<eWish> wishes, eLog* log)
        : name_(name), wishes_(std::move(wishes)), log_(log)
    {
        ++alive;
    }
    eProbe(const eProbe& other) : xEntity::eExtender(other), name_(other.name_), wishes_(other.wishes_), log_(other.log_),
          actions_(other.actions_), options_(other.options_)
    {
        ++alive;
    }
    ~eProbe() override { --alive; }

    const char* Name() const override { return name_.c_str(); }
    uint32_t Options() const override { return options_; }
    void OnNotify(xEntity::eNotify& notify) override;
    // A script notification it subscribed to: "name:<notification>".
    void OnNotifyScript(xEntity::eNotifyScript& notify, int parameter) override;
    eResource* NewObject(unsigned long) const override { return new eProbe(*this); }

    // What the probe does when a notification of the code reaches it,
    // after logging it.
    eProbe& On(int code, eAction action)
    {
        actions_[code] = std::move(action);
        return *this;
    }
    eProbe& WithOptions(uint32_t options)
    {
        options_ = options;
        return *this;
    }

    template <class N>
    bool Declare(const eWish& wish)
    {
        switch (wish.kind) {
        case eWish::first:
            return NotifyFirst<N>(wish.flags);
        case eWish::before:
            return NotifyBefore<N>(wish.name, wish.flags);
        case eWish::after:
            return NotifyAfter<N>(wish.name, wish.flags);
        default:
            return Notify<N>(wish.flags);
        }
    }

    // Owner-set notifications received.
    int ownerSets = 0;
    static int alive;

private:
    string name_;
    std::vector<eWish> wishes_;
    eLog* log_;
    std::map<int, eAction> actions_;
    uint32_t options_ = eO_Fixed;
};

template <class N>
eWish Wish(eWish::eKind kind, const char* name = nullptr, uint8_t flags = 0)
{
    return {N::Id(), kind, name, flags, [](eProbe& p, const eWish& w) { return p.Declare<N>(w); }};
}
template <class N>
eWish Plain(uint8_t flags = 0)
{
    return Wish<N>(eWish::plain, nullptr, flags);
}

// An entity whose extender attach and removal tests call directly.
class eTestEntity : public xEntity::eEntity {
public:
    using eEntity::ExtenderAdd;
    using eEntity::ExtenderDelete;
    using eEntity::QuantRequired;

    // Attaches a new probe and returns it.
    eProbe* Probe(const char* name, std::vector<eWish> wishes, eLog* log)
    {
        auto* probe = new eProbe(name, std::move(wishes), log);
        ExtenderAdd(probe);
        return probe;
    }
};

// An error text's first line: the message and its place.
inline string FirstLine(const string& text) { return text.substr(0, text.find('\n')); }

// The dispatch order of a code: the names in the entity's list.
strings Order(const xEntity::eEntity& entity, int code);

}  // namespace xTest
