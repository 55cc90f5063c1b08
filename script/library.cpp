// The library's registrations at load, in the order they must run: the names
// of its value types, then the types themselves, then its keywords and
// objects in the root base, then the library itself. Kept in one file
// because the order across files is unspecified.
#include "base/debug.h"
#include "rix/entry.h"
#include "rix/registered_type.h"
#include "rix/server.h"
#include "script/atom_values.h"
#include "script/base.h"
#include "script/error_marker.h"
#include "script/internal/keywords.h"
#include "script/internal/keywords_objects.h"
#include "script/internal/registered_types.h"
#include "script/manipulator.h"
#include "script/stack.h"

namespace xScript::xInternal {

void RegisterErrorType()
{
    xRix::xRegisteredType::Add(
        &typeid(eScriptErrorType), nullptr, nullptr, [](const xRix::eValue&, xIo::xSdl::eWriter&, const xRix::eValueInfo&) {},
        [](xRix::eValue* value, xIo::xSdl::eReader&, const xRix::eValueInfo&) { SetErr(value); }, &SetErr);
}

}  // namespace xScript::xInternal

namespace {

using namespace xScript;

const xRix::eTypeNameEntry manipulatorName("server_manipulator", &typeid(eManipulator*));
const xRix::eTypeNameEntry errorName("error", &typeid(eScriptErrorType));
const xRix::eTypeNameEntry serverName("rix_server", &typeid(xRix::eServer*));

struct eRegistrations {
    eRegistrations()
    {
        xInternal::RegisterManipulatorType();
        xInternal::RegisterErrorType();
        xInternal::RegisterMathLibrary();
        base = &StaticBase();
        eBase& root = StaticBase();
        // The keywords in the order of the keyword table.
        xInternal::RegisterAssignAtoms(root);
        xInternal::RegisterConversionAtoms(root);
        xInternal::RegisterArithmeticAtoms(root);
        xInternal::RegisterComparisonAtoms(root);
        xInternal::RegisterLogicAtoms(root);
        xInternal::RegisterStepAtoms(root);
        xInternal::RegisterMiscAtoms(root);
        root.AtomRegister("<error_atom>", []() -> eAtom* { return new eErrorAtom; });
        xInternal::RegisterBlockAtom(root);
        xInternal::RegisterIfAtom(root);
        xInternal::RegisterSwitchAtom(root);
        xInternal::RegisterWithAtom(root);
        xInternal::RegisterReturnAtom(root);
        xInternal::RegisterLoopAtoms(root);
        xInternal::RegisterBreakAtom(root);
        xInternal::RegisterTimeAtoms(root);
        xInternal::RegisterThreadAtoms(root);
        xInternal::RegisterCallAtoms(root);
        xInternal::RegisterObjectAtoms(root);
        StaticBase().ObjectRegister("this", []() -> xRix::eServer* { return stack ? stack->This() : nullptr; });
    }
};

const eRegistrations registrations;

const xDebug::eRegisterLib registration("zt", "script");

}  // namespace
