/*
 * Passes a helper's searches, painting and reflection requests on to the extenders attached to it.
 * A request is first tried as a load that may attach a missing extender; otherwise the extenders
 * are served according to their flags, and the menu comes last.
 */
#include "scene/helper/helper_helper.h"

#include "rix/context.h"
#include "rix/param.h"
#include "rix/request.h"
#include "rix/serve_param.h"
#include "rix/service.h"

namespace xHelper {

eHelper::~eHelper() = default;

void eHelper::E_OnAdd(eExtender* extender) { extender->OnAdd(this); }

void eHelper::E_OnDelete(eExtender* extender) { extender->OnDelete(this); }

void eHelper::Search(eSearch& search)
{
    for (eExtender* extender : E_Objects())
        if (extender)
            extender->Search(search);
}

void eHelper::Paint()
{
    for (eExtender* extender : E_Objects())
        if (extender)
            extender->OnPaint(this);
}

eExtender* eHelper::Attach(const char* kind)
{
    if (eExtender* present = E_Get(kind))
        return present;
    const eExtender::eStaticInfo* info = eExtender::FindKind(kind);
    if (!info)
        return nullptr;
    // The second test goes by the kind's id, so that a kind already held is not created twice even
    // if the lookup by name missed it.
    if (eExtender* held = E_Get(info->id))
        return held;
    eExtender* made = eExtender::E_Create(kind);
    if (!made)
        return nullptr;
    // OnAdd runs before the helper holds the extender, so the extender cannot yet be found through
    // the helper at that point.
    E_OnAdd(made);
    E_Add(made);
    return made;
}

// A load of a level directly below the helper, named after a kind.
bool eHelper::HandleLoad()
{
    xRix::eContext* c = xRix::eContext::current;
    if (!c || !c->request || (c->request->Kind() & 0xFF) != (xRix::xRequest::eKindLoadOne & 0xFF))
        return false;
    const xRix::eName* target = c->request->Target();
    // The target must be exactly one name longer than the current path: at a path of two names,
    // only a target of three is handled here.
    if (!target || target->Size() != c->request->path.Size() + 1)
        return false;
    const string& name = target->Back().name;
    // A name that is neither a kind nor attached is left to the normal handling.
    if (!eExtender::FindKind(name.c_str()) && !E_Get(name.c_str()))
        return false;
    eExtender* extender = Attach(name.c_str());
    // An extender without HRF_Load is still attached, but nothing is read into it and the request
    // is not marked done.
    if (extender && (extender->RixFlags() & HRF_Load) && c->Reader()) {
        xRix::xService::Load(extender, *c->Reader());
        c->request->SetDone();
    }
    // True even when nothing was loaded: it ends RIX_Handle, so neither the extenders nor the menu
    // see this request.
    return true;
}

void eHelper::RIX_Handle()
{
    if (HandleLoad())
        return;
    const xRix::eContext* c = xRix::eContext::current;
    // Stores list every parameter: only the extenders that ask are in them.
    const bool listing = c && c->request && (c->request->Kind() & 0xFF) == 0x40;
    for (eExtender* extender : E_Objects()) {
        if (!extender)
            continue;
        const int flags = extender->RixFlags();
        if (listing && !(flags & HRF_Listed))
            continue;
        // In a listing, HRF_Listed alone decides: the extender is opened as a level even when it
        // carries only HRF_Param.
        if (listing || (flags & HRF_Sublevel)) {
            if (xRix::SublevelBegin(extender->E_Name())) {
                extender->RIX_Handle();
                xRix::SublevelEnd();
            }
        } else if (flags & HRF_Param) {
            xRix::eServer* server = extender;
            xRix::Param(extender->E_Name(), server);
        }
    }
    HandleMenu();
}

}  // namespace xHelper
