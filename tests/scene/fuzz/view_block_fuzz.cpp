// Fuzz target for view blocks as skeleton descriptions carry them: every
// registered view class reads the input as its block, is instanced with
// its copy key, gives its box and material slots and goes. Any input must
// end in a view or a reported error; never in a crash, a hang or a leak.
// A light read without an error holds values in its keys' ranges.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "loombase/tag.h"
#include "render/device/render_device.h"
#include "scene/view/view.h"
#include "scene/view/view_light.h"
#include "tests/support/fuzz_input.h"

namespace {

void Exercise(eView& view)
{
    eView* instance = view.GetInstance(view.GetCopyFlags());
    if (!instance)
        __builtin_trap();
    xGeometry::eBox3 box{};
    instance->GetBoundingBox(box, Matrix34::ID);
    for (int i = 0; i < instance->MaterialCount() && i < 64; ++i)
        instance->Material(i);
    // The template itself, or a copy of its own.
    ReleaseReference(instance);
}

// Radii above 0 (radius0 may stay 0); a spot's angle strictly between 0
// and a full turn and above angle0, its radius above radius0.
void CheckLight(const eView& view)
{
    if (view.Type() != eLightView::static_type)
        return;
    const auto& light = static_cast<const eLightView&>(view);
    if (!(light.Radius() > 0) || !(light.Radius0() >= 0))
        __builtin_trap();
    if (light.LightType() == eLightView::LT_SPOT &&
        (!(light.Angle() > 0 && light.Angle() < 6.2831855f) || !(light.Angle0() < light.Angle()) ||
         !(light.Radius0() < light.Radius())))
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    static xRender::eHeadlessDevice headless;
    // A copy of exactly the input's size, so that a read past it is seen.
    const std::vector<char> bytes(data, data + size);
    for (const eViewRegInfo& info : eView::IR_Infos()) {
        std::unique_ptr<eView> view(eView::IR_Create(info.key));
        if (!view)
            __builtin_trap();
        try {
            xIo::eBufferStream stream(bytes.data(), bytes.size());
            xIo::xSdl::eReader reader(&stream);
            view->Load(reader);
            CheckLight(*view);
            Exercise(*view);
        } catch (const xFuzz::eFuzzError&) {
        }
    }
    // The names the input brought are forgotten as the engine forgets them
    // when its scene ends.
    eTagCache::The().Optimize();
    return 0;
}

#endif
