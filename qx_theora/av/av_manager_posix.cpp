// The manager's implementation: tracks under its lock and the worker.
#include "qx_theora/av/internal/av_manager_posix.h"

#include <algorithm>

#include "platform/clock.h"
#include "qx_theora/av/av_sound_manager.h"
#include "qx_theora/av/av_video_manager.h"
#include "qx_theora/av/internal/av_track.h"
#include "qx_theora/qx/qx_log.h"
#include "qx_theora/qx/qx_report.h"
#include "qx_theora/qx/qx_text.h"

namespace av {

namespace {

// Holds the tracks and runs the thread that feeds them. The worker updates each track and then
// pauses, taking the same lock as creation, deletion and lookup, so a track cannot be destroyed in
// the middle of its update. The tracks sit packed at the front of a fixed array in the order they
// were made. The constructor starts the worker last, and the destructor stops it first, before the
// tracks and the sound and picture sides go.
constexpr uint32_t workerPause = 10;  // milliseconds between passes
constexpr int32_t managerLogLevel = 3;

} // namespace

ManagerImpl::ManagerImpl() { qx::commandHandlers().add(this); }

ManagerImpl::~ManagerImpl() { qx::commandHandlers().remove(this); }

bool ManagerImpl::acceptCommand(const qx::CommandLine& command)
{
    // The count is tested first, since an empty command line has no argument 0 to compare.
    return command.count > 0 && qx::qx_stricmp(command.getArg(0), "PlayTrack") == 0;
}

bool ManagerImpl::executeCommand(const qx::CommandLine&)
{
    QX_REPORT("av::ManagerImpl::onTranslateCommand", "FALSE", "Not implemented");
    return false;
}

ManagerImplPosix::ManagerImplPosix()
{
    qx::activeAppListeners().add(this);
    qx::windowMsgListeners().add(this);
    // Without sound the tracks keep time by a clock.
    createSoundManager();
    if (createVideoManager() == nullptr)
        return;
    // Cleared before the thread starts, because the worker leaves its loop as soon as it reads
    // true.
    _quit = false;
    _worker = std::thread([this] { work(); });
    _initialized = true;
    qx::logText(managerLogLevel, __FILE_NAME__, __LINE__, "av::ManagerImplPosix::ManagerImplPosix", "AV",
                "MP3 Manager was succesfully created");
}

ManagerImplPosix::~ManagerImplPosix()
{
    // Set before the join, which would otherwise wait forever. The worker sees it after its
    // current pass and pause at the latest.
    _quit = true;
    // There is no thread to join when the constructor gave up without a picture side. After the
    // join the worker no longer touches the tracks, so they are deleted below without the lock.
    if (_worker.joinable())
        _worker.join();
    if (_count != 0) {
        QX_REPORT("av::ManagerImplPosix::~ManagerImplPosix", "_pData.isEmpty()", "AV stream not deleted");
        // Left, they would hold buffers of the managers released below.
        for (int32_t i = _count; i-- > 0;)
            delete _tracks[i];
        _count = 0;
    }
    if (soundManager() != nullptr)
        releaseSoundManager();
    if (videoManager() != nullptr)
        releaseVideoManager();
    qx::windowMsgListeners().remove(this);
    qx::activeAppListeners().remove(this);
}

void ManagerImplPosix::work()
{
    while (!_quit) {
        {
            // The manager's lock first, then each track's.
            qx::LockGuard guard(&_lock);
            for (int32_t i = 0; i < _count; ++i)
                _tracks[i]->update();
        }
        // Sleeps outside the lock's scope, so that other threads can create, delete and look up
        // tracks between passes.
        xPlatform::Sleep(workerPause);
    }
}

ManagerImplPosixData* ManagerImplPosix::createTrack(const TrackSource& source, int32_t mode)
{
    qx::LockGuard guard(&_lock);
    if (_count == maxTracks) {
        QX_REPORT("av::ManagerImplPosix::createTrack", "FALSE", "Track not created, _pData is full");
        if (source.close != nullptr) {
            TrackSource copy = source;  // the host's stream is ended as a failed track ends it
            copy.close(&copy.userData);
        }
        return nullptr;
    }
    auto* track = new ManagerImplPosixData;
    // The track enters the array only once it is complete, so the worker never updates one that
    // failed.
    if (!track->create(source, mode)) {
        delete track;
        return nullptr;
    }
    _tracks[_count++] = track;
    return track;
}

void ManagerImplPosix::deleteTrack(const AVVideo* track)
{
    qx::LockGuard guard(&_lock);
    ManagerImplPosixData** end = _tracks + _count;
    // Compares addresses only, so a null or unknown pointer is reported without being
    // dereferenced.
    ManagerImplPosixData** found =
        std::find_if(_tracks, end, [track](const ManagerImplPosixData* held) { return held == track; });
    if (found == end) {
        QX_REPORT("av::ManagerImplPosix::deleteTrack", "FALSE", "Slot not found");
        return;
    }
    ManagerImplPosixData* gone = *found;
    // Closes the gap and keeps the order. With four tracks, deleting index 1 moves those at 2 and
    // 3 down to 1 and 2, so an index held by a caller may name another track afterwards.
    std::move(found + 1, end, found);
    _tracks[--_count] = nullptr;
    delete gone;
}

int32_t ManagerImplPosix::count()
{
    qx::LockGuard guard(&_lock);
    return _count;
}

ManagerImplPosixData* ManagerImplPosix::at(int32_t index)
{
    qx::LockGuard guard(&_lock);
    return index >= 0 && index < _count ? _tracks[index] : nullptr;
}

} // namespace av
