// Calls whose arguments are bound in the walk that runs them.
#include "rix/call_binding.h"

#include <vector>

#include "rix/internal/arg_binding.h"
#include "rix/internal/scratch_result.h"
#include "rix/internal/spare_target.h"
#include "rix/request.h"
#include "rix/server.h"
#include "rix/service.h"

namespace xRix {

eArgBinder::~eArgBinder() = default;

namespace xInternal {

eAction eArgBinding::Declare(eContext& c, const eName& path, const char* name, const eValueInfo& info, void* field,
                             eServeField serve)
{
    if (state_ != eDeclaring)
        return eActionNone;
    // An argument in a level of its own, served by the handler's own code
    // or beyond the capacity is left to a listing and a call.
    if (!field || !path.Empty() || count_ == kCapacity) {
        state_ = eUnbound;
        return eActionNone;
    }
    eBoundArg& arg = args_[count_++];
    arg.name = name ? name : "";
    arg.value = eValue();
    arg.value.info = info;
    arg.given = false;
    arg.field = field;
    arg.serve = serve;
    arg.info = info;
    c.Init(eActionGet, arg.value, text_, info);
    return eActionGet;
}

bool eArgBinding::Bind(xRequest::eRequest& arguments)
{
    if (state_ != eDeclaring)
        return false;
    if (!binder_.Bind(args_.data(), count_)) {
        state_ = eRefused;
        return false;
    }
    // The values go to the fields as a call's argument request sets them.
    for (size_t i = 0; i < count_; ++i)
        if (eBoundArg& arg = args_[i]; arg.given)
            arg.serve(arg.field, &arg.value, nullptr, arg.info, arguments.kind);
    state_ = eRan;
    return true;
}

}  // namespace xInternal

namespace xService {

using namespace xRequest;

namespace {

// The listing's arguments bound and set into the list, for the call that
// follows; false when the binder refuses.
bool BindListed(eArgBinder& binder, eProperties& listed)
{
    std::vector<string> names;
    std::vector<eBoundArg> args(listed.size());
    names.reserve(listed.size());
    for (size_t i = 0; i < listed.size(); ++i) {
        names.push_back(listed[i].name.Text());
        args[i].name = names.back().c_str();
        args[i].value = listed[i].value;
        args[i].info = listed[i].value.info;
    }
    if (!binder.Bind(args.data(), args.size()))
        return false;
    for (size_t i = 0; i < listed.size(); ++i)
        if (args[i].given)
            listed[i].value = args[i].value;
    return true;
}

}  // namespace

eCallResult Call(eServer* server, const eName& name, eValue* result, eArgBinder& binder, const std::type_info* type)
{
    if (!server)
        return eCallResult::eNotFound;
    xInternal::eArgBinding binding(binder);
    {
        eProperties none;
        xInternal::eTarget target(name);
        eCall request(target.Take(), type, none, result ? result : &ScratchResult());
        request.args.binding = &binding;
        server->RIX_Handle();
        target.Back(request.target);
        if (!request.Done())
            return eCallResult::eNotFound;
    }
    switch (binding.State()) {
    case xInternal::eArgBinding::eRan:
        return eCallResult::eCalled;
    case xInternal::eArgBinding::eRefused:
        return eCallResult::eRefused;
    default:
        break;
    }
    // An argument the walk could not bind: the listing and the call. The
    // result type was checked by the walk.
    eProperties listed;
    GetCallArgs(server, name, &listed);
    if (!BindListed(binder, listed))
        return eCallResult::eRefused;
    Call(server, name, result, &listed, nullptr);
    return eCallResult::eCalled;
}

}  // namespace xService

}  // namespace xRix
