// The text cache's console command "r_storeTextRenderSurfaces": every
// buffer of the text pool and then of the view pool stored as an image,
// "screenshots/text_buffer<i>.bmp" and "screenshots/dialog_buffer<i>.bmp".
#include "base/format.h"
#include "io/name.h"
#include "render/internal/console_commands.h"
#include "render/sprite/sprite.h"
#include "render/surface/surface.h"
#include "render/text/internal/text_cache.h"
#include "script/atom.h"
#include "script/error_marker.h"

namespace xConsole {

// Walks both pools read-only, so it can run between any two calls of the text cache without
// changing what is current or drawn.
class eAtom_r_storeTextRenderSurfaces : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        // Set before anything else, so the command leaves the same result whether or not a cache
        // exists. The arguments are not read.
        xScript::SetErr(result);
        const xRender::xText::eTextRender* cache = xRender::xText::eTextRender::Find();
        if (cache == nullptr)
            return nullptr;
        // Holds the pools by reference, since vectors of unique_ptr cannot be copied.
        const struct {
            const char* name;
            const xRender::xText::eTextPool& pool;
        } pools[] = {{"text_buffer", cache->textPool}, {"dialog_buffer", cache->viewPool}};
        for (const auto& pool : pools)
            for (size_t i = 0; i < pool.pool.size(); ++i) {
                // The index follows the name directly: two text buffers give text_buffer0.bmp and
                // text_buffer1.bmp.
                string name = format("screenshots/%1%%2%.bmp") % pool.name % i;
                xIo::NormalizeName(&name);
                // A sprite without a surface is passed over, yet its index stays used, so file
                // numbers match pool positions.
                if (const xRender::eSurface* surface = pool.pool[i]->sprite->Surface())
                    surface->SaveImage(xIo::eFileName(name));
            }
        return nullptr;
    }
};

}  // namespace xConsole

xScript::eAtom* xRender::xInternal::MakeStoreTextRenderSurfaces()
{
    return new xConsole::eAtom_r_storeTextRenderSurfaces;
}
