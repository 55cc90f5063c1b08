#pragma once
// A call of a script function from native code, made when the object goes:
//
//     {
//         xScript::eFunctionExecuter call(&instance, "OnHit");
//         call.Arg(damage).Arg(string("fire"));
//         call.MustExist();
//     }   // runs OnHit(int, string) and the functions sharing its key
//
// The best fitting function of the instance's table is run as a new thread
// with the arguments converted to its parameters' types.
#include <vector>

#include "base/string.h"
#include "rix/value.h"
#include "rix/value_pack.h"
#include "script/script_api.h"

namespace xScript {

class eInstance;

class SCRIPT_API eFunctionExecuter {
public:
    eFunctionExecuter(eInstance* instance, const string& name);
    // The call is made once: a moved-from executer makes none, and copies
    // that would make it twice do not exist.
    eFunctionExecuter(eFunctionExecuter&& other) noexcept;
    eFunctionExecuter(const eFunctionExecuter&) = delete;
    eFunctionExecuter& operator=(const eFunctionExecuter&) = delete;
    eFunctionExecuter& operator=(eFunctionExecuter&&) = delete;
    // Makes the call; errors raised by the script pass through.
    ~eFunctionExecuter() noexcept(false);

    // The thread starts suspended: it runs from the next pass on.
    eFunctionExecuter& Suspened();
    // A missing function is warned "%1%: atom not found".
    eFunctionExecuter& MustExist();
    // Appends an argument value.
    template <class T>
    eFunctionExecuter& Arg(const T& value)
    {
        xRix::eValue boxed;
        xRix::Pack(value, &boxed);
        args.push_back(boxed);
        return *this;
    }

    // The argument values, in parameter order.
    std::vector<xRix::eValue> args;

private:
    void Call();

    eInstance* instance_;
    string name_;
    bool suspended_ = false;
    bool mustExist_ = false;
};

}  // namespace xScript
