#include "rix/service.h"

#include "base/thread_storage.h"
#include "rix/request.h"
#include "rix/server.h"

namespace xRix::xService {

using namespace xRequest;

namespace {

eValue& ScratchResult()
{
    static eThreadStorage<eValue> results;
    return *results.Get();
}

}  // namespace

bool Get(eServer* server, const eName& name, eValue* value, const std::type_info* type)
{
    if (!server)
        return false;
    eGet request(name, value, type);
    server->RIX_Handle();
    return request.Done();
}

bool Set(eServer* server, const eName& name, const eValue& value, const std::type_info* type)
{
    if (!server)
        return false;
    // The request may give the value a description: it works on a copy.
    eValue copy(value);
    eSet request(name, &copy, type);
    server->RIX_Handle();
    return request.Done();
}

bool Set(eServer* server, const eProperty& property, const std::type_info* type)
{
    return Set(server, property.name, property.value, type);
}

bool Update(eServer* server, eProperty& property)
{
    if (!server)
        return false;
    eSet request(property.name, &property.value, nullptr, eRepack | eExport);
    server->RIX_Handle();
    if (request.Done())
        property.text = request.text;
    return request.Done();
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
    const_cast<eServer*>(server)->RIX_Handle();
    return request.result;
}

void ResetChanges(const eServer* server)
{
    eResetChanges request;
    const_cast<eServer*>(server)->RIX_Handle();
}

}  // namespace xRix::xService
