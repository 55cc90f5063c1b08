#pragma once
// A playing video track as the module's interface drives it.
//
//     if (track->play())
//         while (track->getState() == av::statePlaying)
//             track->render(-1, -1, -1, -1);   // from the host's paint
#include <cstdint>

namespace av {

// Track states.
inline constexpr int32_t statePlaying = 1;
inline constexpr int32_t statePaused = 2;  // or ready
inline constexpr int32_t stateFinished = 3;
inline constexpr int32_t stateIdle = 4;    // not started, or a failed seek

// Track modes: sound only, picture only, anything else both.
inline constexpr int32_t modeSound = 1;
inline constexpr int32_t modePicture = 2;
inline constexpr int32_t modeBoth = 3;

class AVVideo {
public:
    // Starts, or after the end rewinds and starts; false when it cannot.
    virtual bool play() = 0;
    // Holds the sound and the clock; true.
    virtual bool pause() = 0;
    // Plays on after a pause; false when finished or idle.
    virtual bool resume() = 0;
    virtual int32_t getState() = 0;
    // Percent, to the sound (held at 0 for a picture-only track).
    virtual void setVolume(int32_t percent) = 0;
    // Decodes the next picture when it is due, then draws the current one
    // into the host's scene (all four -1: over the whole target).
    virtual void render(int32_t x, int32_t y, int32_t width, int32_t height) = 0;
    // The same, drawn and presented on the module's own.
    virtual void present(int32_t x, int32_t y, int32_t width, int32_t height) = 0;
    // 256 colours looked up per channel, or null for none; false without a picture.
    virtual bool setColorTable(const uint32_t* table) = 0;
    // Seconds, -1 when it cannot be measured.
    virtual double getDuration() = 0;
    // Moves to the position in seconds; false (the track idle) when it cannot.
    virtual bool seek(double seconds) = 0;
    // The clock in seconds; -1 without one.
    virtual float getTime() = 0;
    // Whether the next picture is due by the clock.
    virtual bool frameDue() = 0;
    virtual ~AVVideo() = default;
};

} // namespace av
