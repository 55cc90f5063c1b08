#pragma once
// A call whose arguments are bound in the one walk that runs it: the
// handler's declarations of the arguments are listed as they come, and
// before the function runs a binder says which of them take which value
// (a script's call converts its values to the listed types, or refuses).
//
//     class eMyBinder : public xRix::eArgBinder {
//         bool Bind(xRix::eBoundArg* args, size_t count) override { ... }
//     };
//     eMyBinder binder;
//     switch (xRix::xService::Call(unit, "Heal", &result, binder, nullptr)) ...
#include <cstddef>
#include <typeinfo>

#include "rix/name.h"
#include "rix/param.h"
#include "rix/rix_api.h"
#include "rix/value.h"
#include "rix/value_info.h"

namespace xRix {

class eServer;

// An argument as its declaration listed it.
struct eBoundArg {
    const char* name = "";  // as declared, valid during the call
    eValue value;           // its current value, as a listing gives it
    bool given = false;     // set by the binder: the argument takes `value`
    // Where the declaration's field is and what serves it; null when the
    // handler serves the argument with its own code.
    void* field = nullptr;
    eServeField serve = nullptr;
    eValueInfo info;
};

class RIX_API eArgBinder {
public:
    virtual ~eArgBinder();
    // Gives the arguments that take a value (value and given); false runs
    // nothing.
    virtual bool Bind(eBoundArg* args, size_t count) = 0;
};

// What a bound call came to.
enum class eCallResult : int {
    eNotFound = 0,  // no declaration of that function
    eRefused = 1,   // the binder refused: nothing ran
    eCalled = 2,    // the function ran
};

namespace xService {

// Calls a function, its arguments bound by the binder. One walk of the
// handler when every argument is served by the typed templates; otherwise
// a listing of the arguments and a call, as Call does. A null result goes to
// this thread's scratch value.
RIX_API eCallResult Call(eServer* server, const eName& name, eValue* result, eArgBinder& binder,
                         const std::type_info* type);

}  // namespace xService

}  // namespace xRix
