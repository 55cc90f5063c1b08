/*
 * Reads and writes a script variable or an instance flag through one accessor. It keeps a bare
 * pointer to the value or flag word, so it serves only while that storage stays in place. Get and
 * Set try the variable first, then the flag, and do nothing without either. SearchGlobals builds
 * accessors for an instance's globals and flags.
 */
#include "script/var_access.h"

#include <cstring>

#include "base/debug.h"
#include "base/format.h"
#include "rix/type_name.h"
#include "script/collection.h"
#include "script/conversion.h"
#include "script/instance.h"

namespace xScript {

namespace {
constexpr int kFlagNotAssignedLine = 66;
}

eVarAccessor::eVarAccessor(const string& name, xRix::eValue* value) : name_(name), value_(value) {}

eVarAccessor::eVarAccessor(const string& name, eGlobalFlag* flag) : name_(name), flag_(flag) {}

void eVarAccessor::Get(xRix::eValue* out) const
{
    if (value_) {
        *out = *value_;
    } else if (flag_) {
        const bool set = (*flag_ & flagValueBit) != 0;
        out->Pack(&set, &typeid(bool), int(sizeof set));
    }
}

void eVarAccessor::Set(const xRix::eValue& value)
{
    if (value_) {
        *value_ = value;
        return;
    }
    if (!flag_)
        return;
    // The bit changes only after a conversion that worked, and the index bits are kept: clearing
    // 0x8005 leaves 0x0005, still the flag of index 5.
    bool set = false;
    if (!xConversion::Get(&set, value)) {
        xDebug::Warning(0, "var_access", kFlagNotAssignedLine,
                        format("%1%: flag can't be assigned with value <%2%>") % name_ %
                            xRix::Typename(value.Type()));
        return;
    }
    *flag_ = eGlobalFlag((*flag_ & flagIndexMask) | (set ? flagValueBit : 0));
}

eVarAccessor eVarAccessor::SearchGlobals(eInstance* instance, const string& name)
{
    // An empty name is refused because Valid tells a found accessor by its name.
    if (!instance || name.empty())
        return eVarAccessor();
    for (eGlobalVar& global : instance->Globals())
        if (global.name == name)
            return eVarAccessor(name, &global.value);
    if (const eCollection* collection = instance->Collection()) {
        for (eGlobalFlag& flag : instance->Flags()) {
            // An index without a name gives null, which must not reach the comparison.
            const char* flagName = collection->FlagName(flag & flagIndexMask);
            if (flagName && name == flagName)
                return eVarAccessor(name, &flag);
        }
    }
    return eVarAccessor();
}

}  // namespace xScript
