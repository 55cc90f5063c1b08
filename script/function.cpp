/*
 * Loads a function's statements through its code atom, whose Eval ends the call by popping a call
 * record.
 */
#include "script/function.h"

#include "script/internal/compiled.h"
#include "script/stack.h"

namespace xScript {

eFunction::eFunction() = default;

eFunction::~eFunction() = default;

eAtomFunction::eAtomFunction(const string& name) : name_(name) {}

string eAtomFunction::Name() const
{
    return name_;
}

void eAtomFunction::Load(xIo::xSdl::eReader& reader)
{
    AtomsLoad(reader);
}

const eAtom* eAtomFunction::Eval(xRix::eValue*, const xRix::eValue*, const xRix::eValue*, void*, void**) const
{
    // With no stack set there is no call to end.
    if (stack)
        stack->CallPop();
    return nullptr;
}

}  // namespace xScript
