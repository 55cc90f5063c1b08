#pragma once
// User properties: pages of settings and commands that modules contribute,
// each of a page type and stored with the scene files of its place.
// Properties register themselves in construction order (a copy is not
// registered); walks visit them with small function objects that bind hot
// keys, run a command, find a property by path or hand the reflection
// request to it. The module of the group "app.start" creates them while
// the application runs.
//
//     static xUserProperty::eUserProperty shutter(xUserProperty::UPT_SETTINGS(), "shutter", 7);
//     shutter.AddCommand([] { Reset(); }, 0x13);          // R: command id 0
//     xUserProperty::Walk(xUserProperty::UPT_ALL(), 7, xUserProperty::ePCommand(0));
#include <cstdint>
#include <functional>
#include <vector>

#include "app/app_api.h"
#include "base/extensible_enum.h"
#include "base/global_module.h"
#include "base/intrusive_registrator.h"
#include "base/string.h"
#include "rix/name.h"

namespace xUi {
class eDialog;
}

namespace xUserProperty {
class eUserProperty;
}

// A copy of a property is no record of the registry.
template <>
APP_API eIntrusiveRegistrator<xUserProperty::eUserProperty, xUserProperty::eUserProperty>::eIntrusiveRegistrator(
    const eIntrusiveRegistrator&);

namespace xUserProperty {

class APP_API eUserProperty : public eIntrusiveRegistrator<eUserProperty, eUserProperty> {
public:
    // A command: its id (-1 when it has no key), what it runs (may be
    // empty) and its key (a ui key code with shift-state bits; 0 none).
    struct eCommand {
        int id;
        std::function<void()> function;
        uint32_t key;
    };

    // place: the scene files it belongs to (1 map, 2 mission, 4 state).
    // The path text is split at "/"; it is a folder when empty or ending
    // with "/".
    eUserProperty(int type, const char* path, uint32_t place);
    eUserProperty(const eUserProperty&) = default;
    eUserProperty& operator=(const eUserProperty&) = default;
    // Leaves the registry when it is in it.
    virtual ~eUserProperty();

    // When the application starts and ends; nothing by default.
    virtual void Create() {}
    virtual void Destroy() {}
    // Declares the values to the current reflection request; none here.
    virtual void RIX_Handle() {}
    // After one of its commands ran; nothing by default.
    virtual void Process(int /*command*/) {}

    int Type() const { return type_; }
    const xRix::eName& Name() const { return path_; }
    uint32_t Place() const { return place_; }
    const std::vector<eCommand>& Commands() const { return commands_; }
    // A keyed command takes the next id of the one process-wide counter.
    void AddCommand(std::function<void()> function, uint32_t key);

private:
    int type_;
    xRix::eName path_;
    uint32_t place_;
    std::vector<eCommand> commands_;
};

// -1: every type in a walk.
constexpr int UPT_ALL() { return -1; }
// The page types: each takes the next number (from 0) at its first use.
APP_API int UPT_SCENE();
APP_API int UPT_SELECTION();
APP_API int UPT_SETTINGS();

// The change counter (16 bits, wrapping) and its step.
APP_API uint16_t SyncFrame();
APP_API void Changed();

// The last component of the path text (pointing into it): after the last
// "/", the whole text without one, empty for "" and a final "/".
APP_API const char* GetName(const char* path);

// Binds every keyed command to the dialog: its key sends base + id.
class APP_API ePBind {
public:
    ePBind(xUi::eDialog* dialog, int base) : dialog_(dialog), base_(base) {}
    bool operator()(eUserProperty& property) const;

private:
    xUi::eDialog* dialog_;
    int base_;
};

// Runs the first command of the id and then the property's Process; true
// when the property had one.
class APP_API ePCommand {
public:
    explicit ePCommand(int id) : id_(id) {}
    bool operator()(eUserProperty& property) const;

private:
    int id_;
};

// Matches a property whose path begins with this one or begins this one,
// node by node (names exactly, indices when both have one).
class APP_API ePFind {
public:
    explicit ePFind(const char* path) : path_(path) {}
    bool operator()(eUserProperty& property);
    // The property matched last; null before.
    eUserProperty* result = nullptr;

private:
    xRix::eName path_;
};

// Hands the current reflection request to the property inside the levels
// of its path: one name without a final "/" declares at the current level;
// otherwise each node but the last of a closed path is a level.
class APP_API ePRIXHandle {
public:
    bool operator()(eUserProperty& property) const;
    static void Process(eUserProperty& property, const xRix::eName& path);
};

// Applies the function object to each registered property, in registry
// order, whose type is the type (or the type is UPT_ALL()) and whose place
// holds every bit of the mask; with stop, the first true ends the walk and
// is the answer.
template <class F>
eUserProperty* Walk(int type, uint32_t mask, F&& function, bool stop = false)
{
    for (eUserProperty& property : eUserProperty::Instances()) {
        if ((type != UPT_ALL() && property.Type() != type) || (property.Place() & mask) != mask)
            continue;
        if (function(property) && stop)
            return &property;
    }
    return nullptr;
}

// The module that lives while the application runs: made, it creates every
// property; gone, it destroys them, both in registry order.
class APP_API eUserProperties : public eGlobalModule {
public:
    eUserProperties();
    ~eUserProperties() override;
    static eUserProperties* Find() { return static_cast<eUserProperties*>(GM_Find(id)); }
    int GM_Id() const override { return id; }

    static int id;
};

}  // namespace xUserProperty

INTRUSIVE_REGISTRY_DECLARE(APP_API, xUserProperty::eUserProperty, xUserProperty::eUserProperty);
EXTENSIBLE_ENUM_DECLARE(APP_API, xUserProperty::eUserProperty, 0);
