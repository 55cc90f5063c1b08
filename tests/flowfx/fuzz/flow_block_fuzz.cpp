// Fuzz target for "particle_flow" view blocks as mods carry them: the input
// is read as the block of a new view, which is instanced, emits for three
// quants into a pool of 16 slots, and whose particles are stepped and run
// through their paint lists before everything goes. Any input must end in
// a view or a reported error, with the loading state balanced; never in a
// crash, a hang or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/set.h"
#include "flowfx/loading.h"
#include "flowfx/manager.h"
#include "flowfx/quant_time.h"
#include "flowfx/shape.h"
#include "flowfx/view.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "loombase/tag.h"
#include "render/device/render_device.h"
#include "tests/support/fuzz_input.h"

namespace {

std::unique_ptr<xParticleFlow::eManager> MakeManager()
{
    auto* slots = static_cast<xSet::eSet<int>*>(xSet::Search("g_FLOWFXMaxParticles", &typeid(int)));
    const int saved = slots->Value();
    slots->Value() = 16;
    std::unique_ptr<xParticleFlow::eManager> manager(static_cast<xParticleFlow::eManager*>(
        xScene::eExtender::E_SafeCreateObject([] { return xParticleFlow::eManager::static_info.create(); })));
    slots->Value() = saved;
    return manager;
}

void Run(xParticleFlow::eView& view, xParticleFlow::eManager& manager)
{
    using namespace xParticleFlow;
    now = 1000;
    dt = 0.05f;
    for (int quant = 0; quant < 3 && view.Birth() && view.Flow(); ++quant, now += 50) {
        view.Emit(manager);
        eParticlePool& pool = manager.Pool();
        pool.Compact();
        for (uint32_t slot = 0; slot < pool.Top(); ++slot)
            manager.Step(pool[slot]);
        for (uint32_t slot = 0; slot < pool.Top(); ++slot)
            if (eParticlePool::Live(pool[slot]))
                eShape::RenderEffects(pool[slot]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    static xRender::eHeadlessDevice headless;
    auto manager = MakeManager();
    const std::vector<char> bytes(data, data + size);
    auto* view = static_cast<xParticleFlow::eView*>(::eView::IR_Create("particle_flow"));
    try {
        xIo::eBufferStream stream(bytes.data(), bytes.size());
        xIo::xSdl::eReader reader(&stream);
        view->Load(reader);
        auto* instance = static_cast<xParticleFlow::eView*>(view->GetInstance(1));
        Run(*instance, *manager);
        ReleaseReference(instance);
    } catch (const xFuzz::eFuzzError&) {
    }
    if (!xParticleFlow::loading.passStack.empty())
        __builtin_trap();
    manager->Destroy();
    ReleaseReference(view);
    eTagCache::The().Optimize();
    return 0;
}

#endif
