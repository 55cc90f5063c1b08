// Fuzz target for the sprite readers: the input is read as a sprite
// description (an optional bitmap name, material blocks and the FX
// animator's items: timer, highlight and channel functionals) and as a
// ".mtl" material file; any input must end in a sprite or in an error on
// the error channel, never in a crash, a hang or a leak. The animator it
// made is run over its periods.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <vector>

#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "loombase/tag.h"
#include "render/sprite/sprite.h"
#include "render/sprite/sprite_types.h"
#include "tests/support/fuzz_default_handler.h"
#include "tests/support/fuzz_file.h"
#include "tests/support/fuzz_input.h"

namespace {

using xRender::xSprite::eSprite;

// The FX animator over two of its periods and beyond: every functional it
// kept is of a channel 0..17, and no curve writes another.
void Animate(const eSprite& sprite)
{
    using namespace xRender::xSprite;
    const eFXAnimator* animator = sprite.FXAnimator();
    if (!animator)
        return;
    for (const eFunctional& functional : animator->Functionals())
        if (functional.channel < 0 || functional.channel >= FX_CHANNEL_COUNT)
            __builtin_trap();
    for (const int32_t ms : {0, 250, 999, 1000, 1001, 2001, 1 << 30}) {
        eTimer::currentTime = eTick{ms};
        Matrix34 placed;
        Matrix34* moved = &placed;
        eRGBAColor color;
        animator->Update(moved, color, eTick{0}, nullptr);
        float values[FX_CHANNEL_COUNT];
        if (animator->GetChannelValues(float(ms % 1000) / 1000.0f, values) >> FX_CHANNEL_COUNT)
            __builtin_trap();
    }
}

// What a drawer asks of a sprite it got.
void Use(eSprite& sprite)
{
    Animate(sprite);
    xRender::xSprite::eVertex vertices[4];
    sprite.UpdateVertices(vertices, nullptr);
    (void)sprite.FrameCount();
    auto* instance = static_cast<eSprite*>(sprite.GetInstance(1));
    ReleaseReference(instance);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    static xFuzz::eInputFile file("/fuzz/sprite.mtl");
    // A copy of exactly the input's size, so that a read past it is seen.
    const std::vector<uint8_t> bytes(data, data + size);
    try {
        xIo::eBufferStream in(bytes.data(), bytes.size());
        xIo::xSdl::eReader reader(&in);
        eSprite* sprite = xRender::xSprite::Load(reader, 0x8);
        Use(*sprite);
        ReleaseReference(sprite);
    } catch (const xFuzz::eFuzzError&) {
    }
    file.Write(data, size);
    try {
        auto* sprite = new eSprite;
        try {
            sprite->Create(xIo::eResourceName("/fuzz/sprite.mtl"), {{xRender::ST_MANAGED_TEXTURE, 1}, 0x8});
            Use(*sprite);
        } catch (...) {
            ReleaseReference(sprite);
            throw;
        }
        ReleaseReference(sprite);
    } catch (const xFuzz::eFuzzError&) {
    }
    // The material file as the program reads it, under the handler a
    // program has when it installs none: a damaged one shows the checker,
    // the process goes on.
    xFuzz::OnceUnderDefaultHandler([] {
        auto* sprite = new eSprite;
        sprite->Create(xIo::eResourceName("/fuzz/sprite.mtl"), {{xRender::ST_MANAGED_TEXTURE, 1}, 0x8});
        if (sprite->Material() == nullptr)
            __builtin_trap();
        ReleaseReference(sprite);
    });
    // The names the input brought are forgotten as the engine forgets them
    // when its scene ends.
    eTagCache::The().Optimize();
    return 0;
}

#endif
