// Fuzz target for the AVI player's file reading: the input is opened as an
// ".avi" resource and played to its end, its sound fed to a provider that
// takes every byte; any input must open or not, deliver pictures of the
// size it declared and end, never crash, hang, leak or read past a buffer.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "audio/provider.h"
#include "tests/support/fuzz_file.h"
#include "tests/support/fuzz_input.h"
#include "tests/video/recording_provider.h"
#include "video/player.h"

namespace {

// Far more calls than a 512 KiB buffer holds pictures of one byte.
constexpr int maxCalls = 1 << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    static xFuzz::eInputFile file("/fuzz/clip.avi");
    file.Write(data, size);
    file.Remount();
    xVideoTest::eRecordingProvider provider;
    xAudio::SetProvider(&provider);
    try {
        std::unique_ptr<xVideo::ePlayer> player(xVideo::ePlayer::Create());
        player->Open("/fuzz/clip", 0);
        ePoint2Generic<int> frame;
        player->FrameSize(frame);
        if (player->IsOpen() && (frame.x <= 0 || frame.y <= 0 || frame.x > 4096 || frame.y > 4096))
            std::abort();
        std::vector<uint8_t> pixels(size_t(frame.x) * size_t(frame.y) * 4);
        int calls = 0;
        for (; calls < maxCalls; ++calls) {
            player->UpdateAudio();
            if (!player->DecodeFrame({pixels.data(), frame.x * 4}, false))
                break;
        }
        if (calls == maxCalls)
            std::abort();
        if (size_t(provider.fed) + provider.opened.size() > 2 * size)
            std::abort();
        player->Close();
    } catch (const xFuzz::eFuzzError&) {
    }
    xAudio::SetProvider(nullptr);
    return 0;
}

#endif
