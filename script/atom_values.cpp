#include "script/atom_values.h"

#include "base/debug.h"
#include "base/format.h"
#include "rix/server_ref.h"
#include "rix/value_text.h"
#include "script/base.h"
#include "script/error_marker.h"
#include "script/internal/compiled.h"
#include "script/stack.h"
#include "script/var_access.h"

namespace xScript {

namespace {
constexpr int kVarNotFoundReadLine = 60;
constexpr int kVarNotFoundSetLine = 75;

eVarAccessor FindVar(const string& name)
{
    return stack ? stack->VarFind(name, eScopeFunction) : eVarAccessor();
}

// A local variable is found without an accessor, which copies the name,
// and from where it was found last while that still holds.
xRix::eValue* FindLocal(const string& name, eVarSlot* slot)
{
    return stack ? stack->VarLocal(name, slot) : nullptr;
}
}  // namespace

eAtomValueConstant::eAtomValueConstant(const xRix::eValue& value) : value_(value) {}

string eAtomValueConstant::Name() const
{
    return string(xRix::ValueToString(value_));
}

const eAtom* eAtomValueConstant::Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*,
                                      void**) const
{
    if (result)
        *result = value_;
    return nullptr;
}

// A class made from this one may evaluate otherwise.
bool eAtomValueConstant::Pure() const
{
    return typeid(*this) == typeid(eAtomValueConstant);
}

bool eAtomValueConstant::Compile(xInternal::eCompiler& compiler, uint16_t dst) const
{
    if (!Pure())
        return false;
    compiler.Emit({xInternal::opConst, 0, dst, compiler.Constant(value_)});
    return true;
}

const std::type_info* eAtomValueConstant::ValueType() const
{
    return value_.Type();
}

eAtomValueVar::eAtomValueVar(const string& name) : name_(name) {}

string eAtomValueVar::Name() const
{
    return name_;
}

const eAtom* eAtomValueVar::Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*,
                                 void**) const
{
    if (xRix::eValue* local = FindLocal(name_, &slot_)) {
        if (result)
            *result = *local;
        return nullptr;
    }
    const eVarAccessor access = FindVar(name_);
    if (!access.Valid()) {
        xDebug::Warning(0, "atom_generic", kVarNotFoundReadLine, format("var '%1%' not found") % name_);
        SetErr(result);
        return nullptr;
    }
    if (result)
        access.Get(result);
    return nullptr;
}

bool eAtomValueVar::Pure() const
{
    return typeid(*this) == typeid(eAtomValueVar);
}

bool eAtomValueVar::Compile(xInternal::eCompiler& compiler, uint16_t dst) const
{
    return Pure() && compiler.Read(*this, name_, dst);
}

void eAtomValueVar::SetValue(const xRix::eValue& value) const
{
    if (xRix::eValue* local = FindLocal(name_, &slot_)) {
        *local = value;
        return;
    }
    eVarAccessor access = FindVar(name_);
    if (!access.Valid()) {
        xDebug::Warning(0, "atom_generic", kVarNotFoundSetLine, format("var '%1%' not found") % name_);
        return;
    }
    access.Set(value);
}

eAtomGlobalObject::eAtomGlobalObject(const string& name) : name_(name) {}

string eAtomGlobalObject::Name() const
{
    return name_;
}

const eAtom* eAtomGlobalObject::Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*,
                                     void**) const
{
    if (result)
        xRix::Pack(CurrentBase().ObjectExtract(name_.c_str()), result);
    return nullptr;
}

bool eAtomGlobalObject::Compile(xInternal::eCompiler& compiler, uint16_t dst) const
{
    return typeid(*this) == typeid(eAtomGlobalObject) && compiler.Generic(*this, dst);
}

const eAtom* eErrorAtom::Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const
{
    SetErr(result);
    return nullptr;
}

}  // namespace xScript
