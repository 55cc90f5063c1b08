// Fuzz target for the sprite readers: the input is read as a sprite
// description (an optional bitmap name, material blocks and the FX
// animator's items) and as a ".mtl" material file; any input must end in a
// sprite or in an error on the error channel, never in a crash, a hang or a
// leak.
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
#include "tests/support/fuzz_file.h"
#include "tests/support/fuzz_input.h"

namespace {

using xRender::xSprite::eSprite;

// What a drawer asks of a sprite it got.
void Use(eSprite& sprite)
{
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
    // The names the input brought are forgotten as the engine forgets them
    // when its scene ends.
    eTagCache::The().Optimize();
    return 0;
}

#endif
