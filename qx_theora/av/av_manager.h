#pragma once
// The module's video manager: its sound and picture sides, the tracks (at
// most 16) and the worker that keeps their sound fed every 10 ms.
//
//     if (av::Manager::init()) {
//         av::AVVideo* track = av::Manager::createTrack("intro.ogv", av::modeBoth);
//         ...
//         av::Manager::deleteTrack(track);
//         av::Manager::term();
//     }
#include <cstdint>

#include "qx_theora/av/av_track_source.h"
#include "qx_theora/av/av_video.h"

namespace qx {
class StreamRead;
}

namespace av {

struct Manager {
    // Makes the manager and starts its worker; false without a picture
    // side. A second call is reported ("Secondary initialization") and
    // answers true.
    static bool init();
    // Stops the worker and destroys the manager ("Secondary shutdown" when
    // there is none).
    static void term();
    // Whether the manager runs.
    static bool running();
    // A track over the host's callbacks, over an open stream (which the
    // track then owns), or over a file the file manager opens; null when
    // it cannot be made (16 tracks exist, or the file does not play).
    static AVVideo* createTrack(const TrackSource& source, int32_t mode);
    static AVVideo* createTrack(qx::StreamRead* stream, int32_t mode);
    static AVVideo* createTrack(const char* name, int32_t mode);
    // Destroys a track; one the manager does not hold is reported.
    static void deleteTrack(AVVideo* track);
    // How many tracks the manager holds, and the one at index (or null).
    static int32_t trackCount();
    static AVVideo* track(int32_t index);
};

} // namespace av
