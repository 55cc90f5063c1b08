// Fuzz target for "particle_system" view blocks as mods carry them: the
// input is read as the block of a new view on a bone, which is instanced
// and animated for three quants of a manager of its own, whose particles
// are moved and aged. Any input must end in a view or a reported error;
// never in a crash, a hang or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <vector>

#include "emitters/generator.h"
#include "emitters/manager.h"
#include "emitters/view.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "loombase/tag.h"
#include "render/device/render_device.h"
#include "scene/bone/bone.h"
#include "scene/scene/scene.h"
#include "tests/support/fuzz_input.h"
#include "tests/support/setting_guard.h"
#include "tests/support/start_modules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    static xRender::eHeadlessDevice headless;
    static const bool started = (xTest::CreateStartModules(), true);
    (void)started;
    eQuantImpl::delta = 0.05f;
    xScene::eScene scene;
    {
        xTest::eSetting<int> slots("g_FLOWFXMaxParticles", 256);
        scene.Create();
    }
    xParticleSystem::eManager& manager = *xParticleSystem::eManager::Get();
    const std::vector<char> bytes(data, data + size);
    auto* view = static_cast<xParticleSystem::eView*>(::eView::IR_Create("particle_system"));
    try {
        xIo::eBufferStream stream(bytes.data(), bytes.size());
        xIo::xSdl::eReader reader(&stream);
        view->Load(reader);
        xBone::eBone bone;
        auto* instance = static_cast<xParticleSystem::eView*>(view->GetInstance(1));
        bone.AddView(instance);
        if (xParticleSystem::eGenerator* generator = instance->Generator()) {
            generator->Start(instance);
            for (int quant = 0; quant < 3 && generator->Emit(manager); ++quant)
                manager.Quant();
        }
    } catch (const xFuzz::eFuzzError&) {
    }
    ReleaseReference(view);
    scene.Destroy();
    eTagCache::The().Optimize();
    return 0;
}

#endif
