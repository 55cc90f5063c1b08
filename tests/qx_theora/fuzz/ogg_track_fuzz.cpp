// Fuzz target for the video module's Ogg tracks: any bytes as a host's
// stream must be refused at create or played, drawn, fed, measured and
// sought without a fault. Seeds in corpus_ogg_track/: Theora with Vorbis,
// Theora only, 4:4:4, a file cut in its headers.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/render_recorder.h"
#include "qx_theora/av/av_video_manager.h"
#include "qx_theora/av/internal/av_track.h"
#include "qx_theora/qx/qx_devices.h"

namespace {

struct Input {
    const uint8_t* data;
    size_t size;
    size_t position;
};

Input& of(void** user) { return *static_cast<Input*>(*user); }

int32_t readInput(void** user, void* destination, int32_t count)
{
    Input& input = of(user);
    const size_t take = std::min(size_t(std::max(count, 0)), input.size - input.position);
    if (take > 0)
        std::memcpy(destination, input.data + input.position, take);
    input.position += take;
    return int32_t(take);
}

bool seekInput(void** user, int64_t position)
{
    Input& input = of(user);
    if (position < 0 || size_t(position) > input.size)
        return false;
    input.position = size_t(position);
    return true;
}

int64_t tellInput(void** user) { return int64_t(of(user).position); }
int64_t sizeInput(void** user) { return int64_t(of(user).size); }

// The host's device, which the pictures are drawn on.
class Host : public qx::IHW3DDevice {
public:
    Host() { qx::deviceSubscribers().registerObject(this); }
    IDirect3DDevice9* getDevice() override { return &device; }
    void onNotify() override {}
    xPlatform::eRecordingDevice device{64, 64};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Host host;
    static av::VideoManagerDevice* pictures = av::createVideoManager();
    (void)pictures;
    Input input{data, size, 0};
    {
        av::ManagerImplPosixData track;
        if (!track.create({&input, nullptr, readInput, seekInput, tellInput, sizeInput}, av::modeBoth))
            return 0;
        track.play();
        for (int step = 0; step < 64 && track.getState() == av::statePlaying; ++step) {
            track.update();
            track.render(-1, -1, -1, -1);
        }
        const double duration = track.getDuration();
        track.seek(0.0);
        if (duration > 0)
            track.seek(duration / 2);
        track.play();
        for (int step = 0; step < 16; ++step) {
            track.update();
            track.render(0, 0, 32, 32);
        }
    }
    host.device.ClearRecord();
    return 0;
}

#endif // VARN_FUZZ
