/*
 * Runs calls, argument queries and change tracking as walks of the server's handler. A request
 * object is constructed first, RIX_Handle then runs against it, and the outcome is read from the
 * request before it goes out of scope.
 */
#include "rix/service.h"

#include "base/thread_storage.h"
#include "rix/internal/scratch_result.h"
#include "rix/request.h"
#include "rix/server.h"

namespace xRix::xService {

using namespace xRequest;

// A later call on the same thread without a result gets this same box, so its content lasts only
// until then.
eValue& ScratchResult()
{
    static eThreadStorage<eValue> results;
    return *results.Get();
}

bool GetCallArgs(eServer* server, const eName& name, eProperties* arguments)
{
    if (!server)
        return false;
    eArgList request(name, *arguments);
    server->RIX_Handle();
    return request.Done();
}

bool Call(eServer* server, const eName& name, eValue* result, eProperties* arguments, const std::type_info* type)
{
    if (!server)
        return false;
    eProperties none;
    eCall request(name, type, arguments ? *arguments : none, result ? result : &ScratchResult());
    server->RIX_Handle();
    return request.Done();
}

bool Call(eServer* server, const eName& name, eValue* result, eArgs* arguments, const std::type_info* type)
{
    if (!server)
        return false;
    eProperties list;
    if (arguments) {
        // Positional arguments carry no names, so the function's own list is fetched first and the
        // values are laid over it by index. The list then takes the caller's length: two values
        // for three declared arguments leave two entries.
        GetCallArgs(server, name, &list);
        if (!list.empty()) {
            list.resize(arguments->size());
            for (size_t i = 0; i < arguments->size(); ++i)
                list[i].value = (*arguments)[i].value;
        }
    }
    return Call(server, name, result, &list, type);
}

bool Changed(const eServer* server)
{
    eChangedQuery request;
    // The handler is not const because the same walk also serves sets.
    const_cast<eServer*>(server)->RIX_Handle();
    return request.result;
}

void ResetChanges(const eServer* server)
{
    eResetChanges request;
    const_cast<eServer*>(server)->RIX_Handle();
}

}  // namespace xRix::xService
