// Fuzz target for a mission's triggers and a saved game's trigger state:
// the input is the text of a mission place, a zero byte, and the text of a
// state place, each read into a new scene as the scene reads its files,
// which then runs ten game quants. Any input must end in triggers that run,
// in warnings or in an error on the error channel; never in a crash, a hang
// or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/event.h"
#include "base/global_module.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "loombase/tag.h"
#include "rix/serve_param.h"
#include "scene/helper/helper_script_command.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_events.h"
#include "tests/support/fuzz_input.h"

namespace {

// A command that writes its text as script code, as the main program's
// commands do: the seeds' actions wait with it.
class eRaw : public xHelper::eScriptCommand {
public:
    const char* IR_Id() const override { return "fuzz.raw"; }
    void RIX_Handle() override { xRix::Param("", code); }
    void Store(xHelper::eCompiler& compiler) const override { compiler << code; }
    string code;
};
xHelper::eScriptCommand* MakeRaw() { return new eRaw; }
const eIntrusiveRegInfo<xHelper::eScriptCommand, const char*> raw("fuzz.raw", &MakeRaw);

// Reads one place from the bytes; an error ends that place only.
void LoadPlace(xScene::eScene& scene, const std::vector<uint8_t>& bytes, xScene::eExtenderStorePlace place)
{
    xIo::eBufferStream stream(bytes.data(), bytes.size());
    try {
        xIo::xSdl::eReader reader(&stream);
        scene.LoadPlace(reader, place);
    } catch (const xFuzz::eFuzzError&) {
    }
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
    const uint8_t* split = std::find(data, data + size, uint8_t(0));
    // Copies of exactly each part's size, so that a read past one is seen.
    const std::vector<uint8_t> mission(data, split);
    const std::vector<uint8_t> state(split == data + size ? split : split + 1, data + size);
    {
        auto scene = std::make_unique<xScene::eScene>();
        scene->Create();
        LoadPlace(*scene, mission, xScene::ESP_Mission);
        LoadPlace(*scene, state, xScene::ESP_State);
        try {
            scene->GameMode(true);
            for (int quant = 0; quant < 10; ++quant) {
                eQuantImpl::current += 40;
                eEvent(xScene::EVENT_QUANT).Send();
            }
        } catch (const xFuzz::eFuzzError&) {
        }
        scene->Destroy();
    }
    // Names the input brought are forgotten as the engine forgets them
    // when its scene ends.
    eTagCache::The().Optimize();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    Run(data, size);
    return 0;
}

#endif
