#pragma once
// Options spread over the libraries that use them: each library declares its
// values as an options parameter bound by name to an options group, the unit
// that the options screens and files deal with. eOptions shows every
// parameter as properties in a sub-level named after its group and applies
// changes to all groups at once.
//
//     struct eVideoGroup : eOptions::eGroup {
//         const char* Name() const override { return "video"; }
//     } videoGroup;
//     struct eGrassOption : eOptions::eParameter {
//         eGrassOption() : eParameter("video") {}
//         void RIX_Handle() override { xRix::Param("grass", grass); }
//         void ApplyChanges(bool) override { ... }
//         bool grass = true;
//     } grassOption;
//
//     eOptions options;
//     xRix::xService::Set(&options, "video/grass", value, &typeid(bool));
//     options.ApplyChanges(false);
#include "base/intrusive_registrator.h"
#include "loombase/loombase_api.h"
#include "rix/server.h"

namespace xOptions {
class eGroup;
class eParameter;
}  // namespace xOptions
INTRUSIVE_REGISTRY_DECLARE(LOOMBASE_API, xOptions::eGroup, xOptions::eGroup);
INTRUSIVE_REGISTRY_DECLARE(LOOMBASE_API, xOptions::eParameter, xOptions::eParameter);

namespace xOptions {

// A group of options; it enters the list of groups when constructed and
// leaves it when destroyed.
class LOOMBASE_API eGroup : public eIntrusiveRegistrator<eGroup, eGroup> {
public:
    virtual ~eGroup();
    // The name that parameters give to be in this group.
    virtual const char* Name() const = 0;
    // Reads the group's values again; the default does nothing.
    virtual void Update() {}
    // Hands the flag to every parameter of this group (by exact name), in
    // registration order.
    virtual void ApplyChanges(bool flag);
};

// An option value of a group named by its text, which is not copied.
class LOOMBASE_API eParameter : public eIntrusiveRegistrator<eParameter, eParameter> {
public:
    explicit eParameter(const char* group) : group_(group) {}
    virtual ~eParameter();
    // Declares the parameter's values to the reflection request in force.
    virtual void RIX_Handle() = 0;
    // Makes changed values take effect; the default does nothing.
    virtual void ApplyChanges(bool flag) {}

    // Updates the first group of that exact name; warns when none has it.
    void Update();
    const char* Group() const { return group_; }

private:
    const char* group_;
};

}  // namespace xOptions

class LOOMBASE_API eOptions : public xRix::eServer {
public:
    using eGroup = xOptions::eGroup;
    using eParameter = xOptions::eParameter;

    const char* RIX_Name() const override { return "eOptions"; }
    // Every parameter in registration order, inside its group's sub-level.
    void RIX_Handle() override;
    // Hands the flag to every group in registration order.
    void ApplyChanges(bool flag);
};
