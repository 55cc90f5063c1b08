#pragma once
// The video module's face: the one entry a host looks up by name after
// loading the module, and the interface object it answers. Track
// operations on a null track do nothing and answer false, 0 or 0.0.
//
//     auto get = reinterpret_cast<TheoraInterface* (*)()>(dlsym(module, "getTheoraInterface"));
//     TheoraInterface* theora = get();
//     theora->init(window, device, 0);
//     TheoraTrack track = theora->createTrack(&source, av::modeBoth);
//     theora->play(track);
//     theora->render(track, -1, -1, -1, -1);   // each paint, while getState(track) == 1
//     theora->deleteTrack(track);
//     theora->release();
#include <cstdint>

#include "qx_theora/av/av_track_source.h"
#include "qx_theora/av/av_video.h"
#include "qx_theora/qx_theora_api.h"

class IDirect3DDevice9;

// A track made by the interface; null is none.
using TheoraTrack = av::AVVideo*;

class TheoraInterface {
public:
    // The count after the change; at 0 the interface and its manager go.
    virtual int32_t addRef() = 0;
    virtual int32_t release() = 0;
    // Gives the module the host's window (once, not null) and device, then
    // starts the manager; true while it runs.
    virtual bool init(void* mainWindow, IDirect3DDevice9* device, int32_t reserved) = 0;
    // A track over the host's record (copied), or over a file by name.
    virtual TheoraTrack createTrack(const TrackSource* source, int32_t mode) = 0;
    virtual TheoraTrack createTrackFromFile(const char* name, int32_t mode) = 0;
    virtual void deleteTrack(TheoraTrack track) = 0;
    virtual bool play(TheoraTrack track) = 0;
    virtual bool pause(TheoraTrack track) = 0;
    virtual bool resume(TheoraTrack track) = 0;
    virtual int32_t getState(TheoraTrack track) = 0;
    // Into the rectangle in pixels, or over the whole target with four -1.
    virtual void render(TheoraTrack track, int32_t x, int32_t y, int32_t width, int32_t height) = 0;
    // Draws and presents on the module's own, for hosts without a render loop.
    virtual void present(TheoraTrack track) = 0;
    virtual void setVolume(TheoraTrack track, int32_t percent) = 0;
    // The host's device was lost, or reset.
    virtual void deviceLost() = 0;
    virtual void deviceReset() = 0;
    virtual bool setColorTable(TheoraTrack track, const uint32_t* table) = 0;
    virtual double getDuration(TheoraTrack track) = 0;
    virtual bool seek(TheoraTrack track, float seconds) = 0;
    virtual float getTime(TheoraTrack track) = 0;

protected:
    ~TheoraInterface() = default;
};

// The interface, made by the first call and counted by every later one;
// null only when memory runs out.
extern "C" QX_THEORA_API TheoraInterface* getTheoraInterface();
