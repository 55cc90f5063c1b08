#pragma once
// Reflected properties shown as texts: a value kept in another form that a
// request reads and writes through its text.
#include "base/string.h"
#include "loombase/random_parameter.h"
#include "rix/serve_param.h"

namespace xFeatures {

// Shows from() and hands a written text to to(); true when one was written.
// A browser name offers the editor that dialog to choose the text with.
template <class F, class T>
bool TextParam(const char* name, F from, T to, const char* browser = nullptr)
{
    const string shown = from();
    xRix::eValueInfo info = xRix::DefaultValueInfo(shown);
    if (browser) {
        info.itemsKind = xRix::eValueInfo::eItemsBrowser;
        info.source = browser;
        info.SetFlag(xRix::eValueInfo::eBrowse, true);
        info.mask |= xRix::eValueInfo::eMaskSource;
    }
    xRix::Param(name, &typeid(string), info);
    xRix::eContext* c = xRix::eContext::current;
    if (!c)
        return false;
    c->PrepareIO();
    if (c->action == xRix::eActionGet)
        xRix::HandleValueGet(shown);
    if (c->action != xRix::eActionSet)
        return false;
    string written = shown;
    xRix::HandleValueSet(written);
    to(written);
    return true;
}

// A random range as its text: one number, or the minimum and the maximum.
inline bool RangeParam(const char* name, eRandomParameter& range)
{
    return TextParam(
        name, [&] { return ToString(range); }, [&](const string& text) { _FromString(&range, text.c_str()); });
}

}  // namespace xFeatures
