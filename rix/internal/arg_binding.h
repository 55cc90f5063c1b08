#pragma once
// The state of a bound call (rix/call_binding.h) while its walk runs: the
// argument request of the call points to it, Param lists each argument
// declaration into it and PopForCall binds and sets them before the
// function runs.
#include <array>

#include "base/string.h"
#include "rix/call_binding.h"
#include "rix/context.h"
#include "rix/rix_api.h"

namespace xRix::xInternal {

class RIX_LOCAL eArgBinding {
public:
    enum eState { eDeclaring, eRan, eRefused, eUnbound };

    explicit eArgBinding(eArgBinder& binder) : binder_(binder) {}

    // An argument declared in the context c: listed with its current value,
    // which the declaration is answered to give (a get).
    eAction Declare(eContext& c, const eName& path, const char* name, const eValueInfo& info, void* field,
                    eServeField serve);
    // Once the arguments are declared: the binder's values are set into the
    // fields; true when the function is to run.
    bool Bind(xRequest::eRequest& arguments);

    eState State() const { return state_; }

private:
    // A function with more arguments is called through a listing.
    static constexpr size_t kCapacity = 8;

    eArgBinder& binder_;
    eState state_ = eDeclaring;
    std::array<eBoundArg, kCapacity> args_;
    size_t count_ = 0;
    string text_;  // the text of the gets and sets, unused
};

}  // namespace xRix::xInternal
