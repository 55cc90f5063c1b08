// The module-wide entry to the video manager and its three track forms.
#include "qx_theora/av/av_manager.h"

#include <algorithm>

#include "qx_theora/av/internal/av_manager_posix.h"
#include "qx_theora/av/internal/av_track.h"
#include "qx_theora/qx/qx_file_manager.h"
#include "qx_theora/qx/qx_log.h"
#include "qx_theora/qx/qx_report.h"
#include "qx_theora/qx/qx_stream.h"

namespace av {

namespace {

// Keeps one module-wide manager and forwards the static calls to it. The three ways to make a
// track converge: a file name becomes an open stream, a stream becomes a TrackSource made of the
// callbacks below, and the manager builds the track from that source. init has to come before the
// first track is made, and term after the last one is deleted.
ManagerImplPosix* manager = nullptr;

bool needManager(const char* function)
{
    if (manager != nullptr)
        return true;
    QX_REPORT(function, "FALSE", "Manager was not initied");
    return false;
}

// The callbacks of a track over a stream of the library.
qx::StreamRead* streamOf(void** user) { return static_cast<qx::StreamRead*>(*user); }

void closeStream(void** user)
{
    // The track owns the stream it was given, so its close callback ends the stream and clears the
    // pointer to it.
    delete streamOf(user);
    *user = nullptr;
}

int32_t readStream(void** user, void* destination, int32_t count)
{
    qx::StreamRead* stream = streamOf(user);
    // Caps the request at what is left, and at 0 for a position past the end. With a size of 1000
    // and a position of 900, a request for 4096 bytes reads 100.
    const int32_t left = std::max(stream->getFileSize() - stream->tell(), 0);
    int32_t read = 0;
    if (!stream->readBuffer(destination, 1, std::min(count, left), &read))
        return 0;
    return read;
}

bool seekStream(void** user, int64_t position)
{
    streamOf(user)->seek(int32_t(position), qx::MOVE_BEGIN);
    return true;
}

int64_t tellStream(void** user) { return streamOf(user)->tell(); }

int64_t sizeStream(void** user) { return streamOf(user)->getFileSize(); }

} // namespace

bool Manager::init()
{
    if (manager != nullptr) {
        QX_REPORT("av::Manager::init", "FALSE", "Secondary initialization");
        // The running manager and its tracks stay as they are, so a single term ends it however
        // often init was called.
        return true;
    }
    auto* made = new ManagerImplPosix;
    // The constructor reports failure through initialized(). The manager is then destroyed and the
    // pointer stays null, so a later init can try again.
    if (!made->initialized()) {
        delete made;
        return false;
    }
    manager = made;
    return true;
}

void Manager::term()
{
    if (manager == nullptr) {
        QX_REPORT("av::Manager::term", "FALSE", "Secondary shutdown");
        return;
    }
    delete manager;
    manager = nullptr;
}

bool Manager::running() { return manager != nullptr; }

AVVideo* Manager::createTrack(const TrackSource& source, int32_t mode)
{
    if (!needManager("av::Manager::createTrack"))
        return nullptr;
    return manager->createTrack(source, mode);
}

AVVideo* Manager::createTrack(qx::StreamRead* stream, int32_t mode)
{
    if (stream == nullptr)
        return nullptr;
    if (!needManager("av::Manager::createTrack")) {
        // The caller gave the stream away with the call, so a refusal has to destroy it here.
        delete stream;
        return nullptr;
    }
    return manager->createTrack({stream, closeStream, readStream, seekStream, tellStream, sizeStream}, mode);
}

AVVideo* Manager::createTrack(const char* name, int32_t mode)
{
    // Tested before the file is opened, so nothing is opened that no track could take.
    if (!needManager("av::Manager::createTrack"))
        return nullptr;
    if (qx::StreamRead* stream = qx::FileManager::openFileRead(name))
        return createTrack(stream, mode);
    // The name as the log shows it: cut to nothing (and reported) past 255.
    const qx::MessageBuffer given(name);
    qx::String<256> shown;
    shown = given;
    qx::MessageBuffer text;
    text.assign("Unable to open '");
    text.append(shown.getStr());
    text.append("' for extraction.\n");
    qx::logText(qx::logInformation, __FILE_NAME__, __LINE__, "av::ManagerImplPosix::createTrack", "AV", text.getStr());
    return nullptr;
}

void Manager::deleteTrack(AVVideo* track)
{
    if (!needManager("av::Manager::deleteTrack"))
        return;
    manager->deleteTrack(track);
}

// Without a manager the two queries answer 0 and null and report nothing, unlike creating and
// deleting.
int32_t Manager::trackCount() { return manager != nullptr ? manager->count() : 0; }

AVVideo* Manager::track(int32_t index) { return manager != nullptr ? manager->at(index) : nullptr; }

} // namespace av
