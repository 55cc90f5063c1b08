// Fuzz target for the font reader: the input up to its first zero byte is
// a ".font" description, the rest the glyph file it may name as
// "/interface/font/fuzz.bin". Any input must end in fonts that draw every
// glyph inside the surface, or in an error on the error channel, never in
// a crash or a read outside the glyph file.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "base/global_module.h"
#include "render/device/render_device.h"
#include "render/sprite/sprite.h"
#include "render/text/text_font.h"
#include "tests/render/font_bytes.h"
#include "tests/support/fuzz_default_handler.h"
#include "tests/support/fuzz_file.h"
#include "tests/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    static xRender::eHeadlessDevice headless;
    static xFuzz::eInputFile description("/interface/font/fuzz.font");
    static xFuzz::eInputFile glyphs("/interface/font/fuzz.bin");
    const size_t split = size_t(std::find(data, data + size, uint8_t(0)) - data);
    description.Write(data, split);
    glyphs.Write(data + std::min(size, split + 1), size - std::min(size, split + 1));
    description.Remount();
    glyphs.Remount();
    try {
        GlobalDestroy("mod");
        if (const xRender::xText::eFont* font = xRender::xText::FindFont(8, "", 0)) {
            auto* sprite = new xRender::xSprite::eSprite;
            sprite->Create({40, 40}, xRender::xSprite::eFormat{{xRender::ST_MANAGED_TEXTURE, 0x141}, 0});
            for (int c = 0; c < 256; ++c)
                font->DrawGlyph({c % 7 - 3, c % 5 - 2}, uint8_t(c), xColors::WHITE, sprite, eRect{4, 4, 36, 36});
            ReleaseReference(sprite);
        }
    } catch (const xFuzz::eFuzzError&) {
    }
    // The fonts as the program reads them, beside one good font, under the
    // handler a program has when it installs none: a damaged description
    // is left out, the process goes on.
    xFuzz::OnceUnderDefaultHandler([] {
        const xFuzz::eInputFile good("/interface/font/good.font");
        const xFuzz::eInputFile goodGlyphs("/interface/font/good.bin");
        const std::string text = xTest::FontText("font", "good", 8, 10, 0, "/interface/font/good.bin");
        const std::string bits = xTest::MonoGlyphs(10, 7);
        good.Write(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        goodGlyphs.Write(reinterpret_cast<const uint8_t*>(bits.data()), bits.size());
        good.Remount();
        goodGlyphs.Remount();
        GlobalDestroy("mod");
        if (xRender::xText::FindFont(8, "", 0) == nullptr)
            __builtin_trap();
    });
    return 0;
}

#endif
