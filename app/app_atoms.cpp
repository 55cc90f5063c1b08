// The console commands "q", "s_version" and "dbg_checkMemory".
#include "app/app_info.h"
#include "app/internal/app_atoms.h"
#include "base/console.h"
#include "base/event.h"
#include "script/atom.h"
#include "script/error_marker.h"

namespace xApp::xInternal {

namespace {

// Must stay equal to the constants in app_wrapper.cpp and application.cpp, because
// eApplication::HandleEvent recognises the request by this number alone.
constexpr uint32_t kEventQuit = 16;

// "q": the quit request to everyone.
class eAtom_q : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        xScript::SetErr(result);
        // The handler in eApplication only sets a flag, so shutdown does not happen inside this
        // call: Run calls Done after its loop ends.
        eEvent(kEventQuit).Send();
        return nullptr;
    }
};

// "s_version": "Loom 3.114s.0", and " (product)" when there is one.
class eAtom_s_version : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        xScript::SetErr(result);
        // Signature returns a plain char pointer, so it is wrapped in a string first; adding two
        // char pointers would not compile.
        string line = string(Signature()) + " " + Version();
        string product = Product();
        if (!product.empty())
            line += " (" + product + ")";
        xConsole::eWriter(0) << line << xConsole::endl;
        return nullptr;
    }
};

// "dbg_checkMemory": this build does not check memory.
class eAtom_dbg_checkMemory : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        xScript::SetErr(result);
        xConsole::eWriter(3) << "Build debug version for checking memory" << xConsole::endl;
        return nullptr;
    }
};

}  // namespace

// The atom classes are local to this file, so app_library.cpp registers the addresses of these
// three functions, and the order there is the order of the commands.
xScript::eAtom* MakeQuit() { return new eAtom_q; }
xScript::eAtom* MakeVersion() { return new eAtom_s_version; }
xScript::eAtom* MakeCheckMemory() { return new eAtom_dbg_checkMemory; }

}  // namespace xApp::xInternal
