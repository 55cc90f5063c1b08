// Fuzz target for marked-up text: the input is parsed with a style, its
// elements measured and drawn into a 256 x 64 surface with every effect,
// and laid out by Format, with tiny fonts of both kinds and a companion.
// Any input must end in elements or a laid-out text, never in a crash, a
// hang or a write outside the surface.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/device/render_device.h"
#include "render/sprite/sprite.h"
#include "render/text/text_parser.h"
#include "tests/render/font_bytes.h"
#include "tests/support/fuzz_default_handler.h"
#include "tests/support/fuzz_file.h"
#include "tests/support/fuzz_input.h"

// The bound of one input's run under the default handler.
constexpr unsigned kSecondsAnInput = 10;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace xRender::xText;
    xFuzz::InstallHandler();
    static xRender::eHeadlessDevice headless;
    // The fonts' files, written once.
    static const bool fonts = [] {
        const struct {
            const char* name;
            std::string bytes;
        } files[] = {
            {"/interface/font/mono.font", xTest::FontText("font", "Mono", 8, 10, 0, "/interface/font/mono.bin")},
            {"/interface/font/mono.bin", xTest::MonoGlyphs(10, 7)},
            {"/interface/font/shadow.font",
             xTest::FontText("font", "mono_shadow", 8, 10, 0, "/interface/font/mono.bin")},
            {"/interface/font/smooth.font",
             xTest::FontText("font_hq", "Smooth", 12, 12, 0, "/interface/font/smooth.bin")},
            {"/interface/font/smooth.bin", xTest::HqGlyphs(12, 6, 255, 1)},
        };
        // Kept for the run; their files go when the program ends.
        static std::vector<std::unique_ptr<xFuzz::eInputFile>> inputs;
        for (const auto& file : files) {
            inputs.push_back(std::make_unique<xFuzz::eInputFile>(file.name));
            inputs.back()->Write(reinterpret_cast<const uint8_t*>(file.bytes.data()), file.bytes.size());
            inputs.back()->Remount();
        }
        return true;
    }();
    (void)fonts;
    static xRender::xSprite::eSprite* sprite = [] {
        auto* s = new xRender::xSprite::eSprite;
        s->Create({256, 64}, xRender::xSprite::eFormat{{xRender::ST_MANAGED_TEXTURE, 0x141}, 0});
        return s;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        for (const char* style : {"", "f(mono)e(shadow_ex)", "e(highlight)x.y+", "s(12)e(disabled)c(ff00ff)"}) {
            eParser parser(style);
            const eElements elements = parser.Parse(text);
            (void)elements.Size();
            (void)elements.Antialiasing();
            elements.Draw(sprite, eRect{3, 2, 250, 60});
        }
        (void)Format(text, "", 100, AL_CENTER, true);
        (void)Format(text, "s(12)", 1, AL_RIGHT, false);
    } catch (const xFuzz::eFuzzError&) {
    }
    // Under the handler a program has when it installs none, within a time
    // bound: no markup ends the process or takes out of proportion long.
    xFuzz::OnceUnderDefaultHandler(
        [&] {
            eParser parser("");
            parser.Parse(text).Draw(sprite, eRect{3, 2, 250, 60});
            (void)Format(text, "", 100, AL_CENTER, true);
        },
        kSecondsAnInput);
    return 0;
}

#endif
