#pragma once
// The manager's implementation: the track array under its lock, the worker
// thread, and its places in the module's listener lists.
#include <atomic>
#include <thread>

#include "qx_theora/av/av_track_source.h"
#include "qx_theora/av/av_video.h"
#include "qx_theora/qx/qx_lock.h"
#include "qx_theora/qx/qx_process_lists.h"

namespace av {

class ManagerImplPosixData;

class ManagerImpl : public qx::ICommandHandler {
public:
    ManagerImpl();
    ~ManagerImpl() override;
    // "PlayTrack" in any case.
    bool acceptCommand(const qx::CommandLine& command) override;
    // Not implemented: reported, false.
    bool executeCommand(const qx::CommandLine& command) override;

    bool initialized() const { return _initialized; }

protected:
    bool _initialized = false;
};

class ManagerImplPosix final : public ManagerImpl, public qx::IActiveApp, public qx::IWindowMsg {
public:
    static constexpr int32_t maxTracks = 16;

    ManagerImplPosix();
    ~ManagerImplPosix() override;

    ManagerImplPosixData* createTrack(const TrackSource& source, int32_t mode);
    // Found by address alone: a track not held is never touched.
    void deleteTrack(const AVVideo* track);
    int32_t count();
    ManagerImplPosixData* at(int32_t index);
    // Window messages are not the manager's: none is taken.
    bool onMessage(const qx::WindowMessage&) override { return false; }

private:
    void work();

    ManagerImplPosixData* _tracks[maxTracks] = {};
    int32_t _count = 0;
    std::thread _worker;
    // Set by the thread that ends the manager, read by the worker.
    std::atomic<bool> _quit{false};
    qx::LockRecord _lock;
};

} // namespace av
