// The console's own commands: "exec" runs a console-script file, and
// "silent_con" writes the values of its operands to the console.
#include <memory>

#include "base/console.h"
#include "io/sdl_reader.h"
#include "loombase/console_script.h"
#include "loombase/internal/console_exec.h"
#include "rix/check_type.h"
#include "rix/value_text.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/conversion.h"
#include "script/error_marker.h"
#include "script/load.h"

namespace xConsole {

namespace {

class eAtom_exec : public xScript::eAtom {
public:
    void Load(xIo::xSdl::eReader& reader) override { Append(std::unique_ptr<eAtom>(xScript::LoadValue(reader))); }

    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        xScript::SetErr(result);
        string name;
        if (begin != end && xScript::ArgGet(&name, *begin, *this, ""))
            ExecFile(xIo::eName<xIo::eResourceNameTag>(name));
        return nullptr;
    }
};

// It reads only its operands and writes the console: compiled code runs
// it as one instruction.
class eAtomSilentCon : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        for (const xRix::eValue* value = begin; value != end; ++value) {
            if (!value->Type() || *value->Type() == typeid(void) || xScript::IsErr(*value))
                continue;
            xRix::xCheckType::eActionScope warnOnly(xRix::xCheckType::eWarning);
            const char* text = xRix::ValueToString(*value);
            xConsole::eWriter(0) << text << xConsole::endl;
        }
        xScript::SetErr(result);
        return nullptr;
    }
};

}  // namespace

void xInternal::RegisterConsoleAtoms()
{
    StaticBase().AtomRegister("exec", []() -> xScript::eAtom* { return new eAtom_exec; });
    StaticBase().AtomRegister("silent_con", []() -> xScript::eAtom* { return new eAtomSilentCon; });
}

}  // namespace xConsole
