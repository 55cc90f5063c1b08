// Fuzz target for the library's own script commands in a mission: the
// input is the text of a mission place holding a "helper/triggers" block,
// read into a new scene as the scene reads its files; the triggers compile
// when the game starts, and fifty frames of the main loop run them (camera
// flights, delays, branches, iterations, spawns, sounds, raw script and
// calls). Any input must end in commands that run, in warnings or in an
// error on the error channel; never in a crash, a hang or a leak. A loop
// of a mission may run without end as a script may, which is no fault:
// inputs that name one ("while", "for") are not run.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "base/event.h"
#include "base/event_value.h"
#include "base/global_module.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "loombase/tag.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_quant_control.h"
#include "tests/support/fuzz_input.h"

namespace {

// The application's event sent each frame after 13065.
constexpr uint32_t kApplicationQuant = 10018;

// One frame of the main loop as the headless frame driver of the tests
// runs it: the clock moves on, 13065 and 10018 go out inside the quant, and
// the next quant runs unless the game is paused.
void Frame(unsigned milliseconds)
{
    xScene::eQuantControl* control = xScene::eQuantControl::SE_Find();
    if (control) {
        control->DeltaQuants(int(milliseconds));
        control->InsideQuantPush(true);
    }
    eEventValue<unsigned> payload(&milliseconds);
    eEvent(xScene::EVENT_BEFORE_QUANT, &payload).Send();
    eEvent(kApplicationQuant, &payload).Send();
    if (control) {
        if (!control->Paused())
            control->NextQuant();
        control->InsideQuantPop();
    }
}

bool IdentByte(uint8_t c) { return std::isalnum(c) || c == '_'; }

// Whether the word stands in the bytes as a word of its own, in any case
// ("for", not the "for" of "entity.for_each").
bool Names(const uint8_t* data, size_t size, const char* word)
{
    const size_t n = std::strlen(word);
    for (size_t i = 0; i + n <= size; ++i) {
        size_t k = 0;
        while (k < n && (data[i + k] | 0x20) == word[k])
            ++k;
        if (k == n && (i == 0 || !IdentByte(data[i - 1])) && (i + n == size || !IdentByte(data[i + n])))
            return true;
    }
    return false;
}

void Run(const uint8_t* data, size_t size)
{
    // The geometry tables the scene's storages need exist once "app.start"
    // was created, as in the program.
    static const bool started = [] {
        GlobalCreate("app.start");
        return true;
    }();
    (void)started;
    // A copy of exactly the input's size, so that a read past it is seen.
    const std::vector<uint8_t> mission(data, data + size);
    {
        auto scene = std::make_unique<xScene::eScene>();
        scene->Create();
        try {
            xIo::eBufferStream stream(mission.data(), mission.size());
            xIo::xSdl::eReader reader(&stream);
            scene->LoadPlace(reader, xScene::ESP_Mission);
            scene->GameMode(true);
            for (int frame = 0; frame < 50; ++frame)
                Frame(40);
        } catch (const xFuzz::eFuzzError&) {
        }
        scene->Destroy();
    }
    // The global script modules that calls looked up and the prototypes
    // that spawns asked for go, as when the program ends.
    GlobalDestroy("scene");
    GlobalDestroy("mod");
    eTagCache::The().Optimize();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size) || Names(data, size, "while") || Names(data, size, "for"))
        return -1;
    Run(data, size);
    return 0;
}

#endif
