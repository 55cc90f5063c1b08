// The text cache's console command "r_storeTextRenderSurfaces". The text
// render buffers come with the text cache; until then it stores nothing.
#include "render/internal/console_commands.h"
#include "script/atom.h"
#include "script/error_marker.h"

namespace xConsole {

class eAtom_r_storeTextRenderSurfaces : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        xScript::SetErr(result);
        return nullptr;
    }
};

}  // namespace xConsole

xScript::eAtom* xRender::xInternal::MakeStoreTextRenderSurfaces()
{
    return new xConsole::eAtom_r_storeTextRenderSurfaces;
}
