#pragma once
// The AVI player: MPEG-4 pictures decoded one per call into the caller's
// pixels, MP3 sound fed to the current audio provider as it plays. It has
// no clock, thread or timer of its own.
//
//     std::unique_ptr<xVideo::ePlayer> player(xVideo::ePlayer::Create());
//     player->Open("/video/intro", 0);           // reads "/video/intro.avi"
//     ePoint2Generic<int> size;
//     player->FrameSize(size);                   // size the pixels by this
//     while (playing) {
//         player->UpdateAudio();
//         if (player->Time() < player->AudioTime() && !player->DecodeFrame({pixels, size.x * 4}, false))
//             break;                             // the end of the video
//     }
//     player->Close();
#include <cstdint>

#include "base/point2.h"
#include "io/name.h"
#include "video/video_api.h"

namespace xVideo {

// Where a picture goes: 32-bit BGRA pixels, rows `pitch` bytes apart.
struct eFrameTarget {
    void* pixels = nullptr;
    int pitch = 0;
};

class VIDEO_API ePlayer {
public:
    // A new player, cleared, frame index -1; null when memory runs out.
    // Close it before deleting it: the destructor does not close.
    static ePlayer* Create();

    ePlayer() = default;
    ePlayer(const ePlayer&) = default;
    ePlayer& operator=(const ePlayer&) = default;
    virtual ~ePlayer();

    // Opens name + ".avi"; the integer is not used. IsOpen tells the outcome.
    virtual void Open(const xIo::eName<xIo::eResourceNameTag>& name, int unused) = 0;
    // True after a successful Open until Close.
    virtual bool IsOpen() = 0;
    // Releases the codec, the sound stream and the buffers; safe when closed.
    virtual void Close() = 0;
    // Keeps the provider's sound stream fed; nothing without one.
    virtual void UpdateAudio() = 0;
    // The next picture into the target; false at the end of the video. The
    // flag is not used.
    virtual bool DecodeFrame(const eFrameTarget& target, bool unused) = 0;
    // The picture's width and height; zero before a successful Open.
    virtual void FrameSize(ePoint2Generic<int>& size) = 0;
    // The last delivered picture, -1 before the first.
    virtual int32_t FrameIndex() = 0;
    // Frames per second of the open file.
    virtual float Fps() = 0;
    // FrameIndex() / Fps(), in seconds; 0 while closed.
    virtual float Time() = 0;
    // Seconds of sound played so far; 0 without sound.
    virtual float AudioTime() = 0;
};

}  // namespace xVideo
