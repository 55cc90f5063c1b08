// Levels and functions of a RIX_Handle walk.
#include "rix/check_type.h"
#include "rix/internal/target_match.h"
#include "rix/param.h"
#include "rix/request.h"

namespace xRix {

using namespace xRequest;

// A request that is not by path enters every level; one by path enters only the next level toward
// its target, and none once it is done. Each true answer needs one SublevelEnd, as the path grows
// by one element.
bool SublevelBegin(const char* name)
{
    eContext* c = eContext::current;
    eRequest* request = c ? c->request : nullptr;
    if (!request)
        return false;
    if (!(request->kind & eByPath)) {
        request->path.Push(name);
        return true;
    }
    if (request->Done())
        return false;
    const eName* target = request->Target();
    if (!target || target->Empty())
        return false;
    const size_t depth = request->path.Size();
    // A closed target's last element is the property itself, so "move/speed" and "move/" both have
    // one level to enter. An empty target has already been refused, so the subtraction cannot
    // wrap.
    const size_t targetDepth = target->Size() - (target->IsOpen() ? 0 : 1);
    if (depth >= targetDepth || (*target)[depth].name != name)
        return false;
    request->path.Push(name);
    return true;
}

void SublevelEnd()
{
    eContext* c = eContext::current;
    // The request may have been finished inside the level, so Done is not tested: the level must
    // be left all the same.
    if (!c || !c->request || c->request->path.Empty())
        return;
    c->request->path.Pop();
    c->request->path.SetOpen(true);
}

eFunctionAction FunctionEx(const char* name, const std::type_info* resultType, eContext& ctx)
{
    eContext* c = eContext::current;
    eRequest* request = c ? c->request : nullptr;
    if (!request || request->Done())
        return eFunctionNone;
    c->Close();
    switch (request->Kind()) {
    case eKindCall:
        if (auto& call = static_cast<eCall&>(*request); xInternal::NamedByTarget(call, name)) {
            if (call.type)
                xCheckType::IsEqual("calling function", call.target, resultType, call.type);
            // Argument declarations now go to call.args, which has its own done bit, so marking
            // the call done does not stop them.
            ctx.Push(&call.args);
            call.SetDone();
            return eFunctionCall;
        }
        break;
    case eKindArgList:
        if (auto& list = static_cast<eArgList&>(*request); xInternal::NamedByTarget(list, name)) {
            list.type = resultType;
            ctx.Push(&list.args);
            list.SetDone();
            return eFunctionArgs;
        }
        break;
    case eKindFunctionNameList:
        static_cast<eNameList&>(*request).names->insert(MakeName(request->path, name, true));
        break;
    case eKindCallObject:
        if (xInternal::NamedByTarget(*request, name)) {
            request->SetDone();
            return eFunctionRunObject;
        }
        break;
    default:
        break;
    }
    return eFunctionNone;
}

}  // namespace xRix
