// "lib": a registered manipulator as a value, for "with" to make a context
// of; and the registration of the reflected-object keywords.
#include "base/debug.h"
#include "base/format.h"
#include "script/atom.h"
#include "script/atom_rix.h"
#include "script/base.h"
#include "script/conversion.h"
#include "script/error_marker.h"
#include "script/internal/compiled.h"
#include "script/internal/keywords_objects.h"
#include "script/manipulator.h"

namespace xScript {

namespace {

constexpr int kUnknownLibraryLine = 67;

// {lib <name>}: the manipulator registered under exactly that name.
class eAtom_lib : public eAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        SetErr(result);
        const xRix::eValue none{};
        string name;
        if (!ArgGet(&name, begin != end ? *begin : none, *this, ""))
            return nullptr;
        eManipulator* library = ManipulatorFind(name.c_str());
        if (!library) {
            xDebug::Warning(0, "atom_stuff", kUnknownLibraryLine,
                            format("%1%: unknown library '%2%'") % Name() % name);
            return nullptr;
        }
        if (result)
            xRix::Pack(library, result);
        return nullptr;
    }
    // It reads the registry only.
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override { return compiler.Generic(*this, dst); }
};

}  // namespace

namespace xInternal {

void RegisterObjectAtoms(eBase& base)
{
    base.AtomRegister("safe_param", []() -> eAtom* { return new eAtomValueDynamicRIX; });
    base.AtomRegister("lib", []() -> eAtom* { return new eAtom_lib; });
}

}  // namespace xInternal

}  // namespace xScript
