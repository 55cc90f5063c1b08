/*
 * Maintains the stack of contexts and the state in which a declaration finds its action, value and
 * description. Push links a context on top of `current`, and Pop ends the blocks it still has open
 * and restores the one below, so pushed contexts must be popped in reverse order. Init sets up one
 * declaration, with a store opening its block at once and Close ending it. PrepareIO and the two
 * Require methods let a load or store pass through a plain set or get in between.
 */
#include "rix/context.h"

#include "io/sdl_writer.h"
#include "rix/internal/arg_binding.h"
#include "rix/request.h"

namespace xRix {

eContext* eContext::current = nullptr;

eContext::eContext(xRequest::eRequest* request, bool unpushed)
{
    if (!unpushed)
        Push(request);
}

eContext::~eContext()
{
    Pop();
}

void eContext::Push(xRequest::eRequest* target)
{
    // ePushed stays clear here, so this object's destructor leaves the outer context and its open
    // blocks alone. A null target is not compared and gets a new stack entry.
    if (target && current && current->request == target)
        return;
    flags |= ePushed;
    request = target ? target : (current ? current->request : nullptr);
    previous = current;
    current = this;
}

void eContext::Close()
{
    if (action == eActionStore && !(flags & eNoBlock))
        if (xIo::xSdl::eWriter* writer = Writer())
            *writer << xIo::xSdl::endbl;
    flags = uint8_t((flags & ~eNoBlock) | eLinePending);
    action = eActionNone;
}

void eContext::Pop()
{
    if (!(flags & ePushed))
        return;
    // Cleared first, so that a second Pop, such as the destructor's after PopForCall, returns at
    // once.
    flags &= uint8_t(~ePushed);
    Close();
    // One block end is written per open level; without a writer the names are just dropped below.
    if (xIo::xSdl::eWriter* writer = Writer())
        for (; !levels.empty(); levels.pop_back())
            *writer << xIo::xSdl::endbl;
    levels.clear();
    current = previous;
}

bool eContext::PopForCall()
{
    // Popping first makes `current` the context underneath, whose request is the one tested; the
    // kind must be exactly a call marked done.
    Pop();
    if (!current || !current->request || current->request->kind != (xRequest::eKindCall | xRequest::eDone))
        return false;
    // A bound call sets its arguments now, or runs nothing.
    xInternal::eArgBinding* binding = static_cast<xRequest::eCall*>(current->request)->args.binding;
    return !binding || binding->Bind(static_cast<xRequest::eCall*>(current->request)->args);
}

void eContext::Init(eAction newAction, eValue& newValue, string& newText, const eValueInfo& newInfo)
{
    action = newAction;
    if (current)
        request = current->request;
    value = &newValue;
    if (newValue.info.IsDefault())
        newValue.info = newInfo;
    text = &newText;
    info = newInfo;
}

void eContext::Init(eAction newAction, const char* name, const eValueInfo& newInfo)
{
    action = newAction;
    if (current)
        request = current->request;
    info = newInfo;
    if (action != eActionStore)
        return;
    // A null name writes nothing at all, not even the levels or a line break. An empty name still
    // goes on to WriteParamBegin, which brings the levels in line but opens no block.
    if (!name) {
        flags = uint8_t((flags | eNoBlock) & ~eLinePending);
        return;
    }
    if (*name)
        flags &= uint8_t(~eNoBlock);
    else
        flags |= eNoBlock;
    WriteParamBegin(name, 0);
}

void eContext::PrepareIO()
{
    if (action == eActionLoad) {
        action = eActionSet;
        flags |= eLoadPending;
    } else if (action == eActionStore) {
        action = eActionGet;
        flags |= eStorePending;
    } else {
        return;
    }
    text = nullptr;
}

bool eContext::RequireLoad()
{
    if (!(flags & eLoadPending))
        return false;
    // The flag works once, and the action remains a set.
    flags &= uint8_t(~eLoadPending);
    return true;
}

bool eContext::RequireStore()
{
    if (!(flags & eStorePending))
        return false;
    flags &= uint8_t(~eStorePending);
    // Close ends a block only for a store action, so without this the block opened by Init would
    // stay open.
    action = eActionStore;
    return true;
}

xIo::xSdl::eReader* eContext::Reader() const
{
    return request ? request->reader : nullptr;
}

xIo::xSdl::eWriter* eContext::Writer() const
{
    return request ? request->writer : nullptr;
}

}  // namespace xRix
