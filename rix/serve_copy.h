#pragma once
// Serving a copy of a member that the handler applies through its own
// setter. The typed Param of rix/serve_param.h reports a change only for a
// set: a load writes the field without telling, so a handler that applies
// a copy would miss what a file gives. ServeCopy tells for both.
//
//     bool visible = Visible();
//     if (xRix::ServeCopy("visible", visible))
//         Visible(visible);                  // a set or a load gave a value
#include <typeinfo>

#include "rix/context.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "rix/value_info.h"

namespace xRix {

// Gets, lists and stores are served from the copy; true when a set or a
// load wrote a new value into it.
template <class T>
bool ServeCopy(const char* name, T& copy, const eValueInfo& info)
{
    if (Param(name, &typeid(T), info) == eActionNone || !eContext::current)
        return false;
    eContext& c = *eContext::current;
    c.PrepareIO();
    if (c.action == eActionGet) {
        HandleValueGet(copy);
        return false;
    }
    if (c.action != eActionSet)
        return false;
    HandleValueSet(copy);
    return true;
}

// The same with the copy's default description.
template <class T>
bool ServeCopy(const char* name, T& copy)
{
    return ServeCopy(name, copy, DefaultValueInfo(copy));
}

// A value shown with a named browser ("color_browser": a colour picker,
// the colour stored in hexadecimal).
inline eValueInfo BrowserInfo(const char* browser)
{
    eValueInfo info;
    info.itemsKind = eValueInfo::eItemsBrowser;
    info.source = browser;
    info.SetFlag(eValueInfo::eBrowse, true);
    info.mask |= eValueInfo::eMaskSource;
    return info;
}

}  // namespace xRix
