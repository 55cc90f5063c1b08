// The device's console commands "r_memoryDiscard" and "r_reset". Neither
// takes arguments or yields a value.
#include "render/device/render_device.h"
#include "render/device/screen.h"
#include "render/internal/console_commands.h"
#include "script/atom.h"
#include "script/error_marker.h"

namespace xConsole {

// Evicts the managed resources; nothing without a device.
class eAtom_r_memoryDiscard : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        xScript::SetErr(result);
        if (xRender::dev != nullptr)
            xRender::dev->ResourceManagerDiscardBytes(0);
        return nullptr;
    }
};

// Asks the screen for a reset at its next GetReady; asked twice, it still
// resets once.
class eAtom_r_reset : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        xScript::SetErr(result);
        xRender::screen.Reset();
        return nullptr;
    }
};

}  // namespace xConsole

namespace xRender::xInternal {

xScript::eAtom* MakeMemoryDiscard() { return new xConsole::eAtom_r_memoryDiscard; }
xScript::eAtom* MakeReset() { return new xConsole::eAtom_r_reset; }

}  // namespace xRender::xInternal
