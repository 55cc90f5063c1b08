#include <atomic>
#include <cerrno>
#include <cstring>

#include "qx_theora/qx/internal/qx_file_handle.h"
#include "qx_theora/qx/qx_async.h"
#include "qx_theora/qx/qx_log.h"
#include "qx_theora/qx/qx_report.h"
#include "qx_theora/qx/qx_thread.h"

namespace qx {

// One request as the worker's queue holds it.
struct AsyncReadPosix::Task {
    AsyncReadPosix* reader;
    void* buffer;       // null: a seek
    int32_t byteCount;
    int32_t position;
    int32_t mode;
    int32_t loaded;
};

AsyncReadPosix::~AsyncReadPosix() { close(); }

bool AsyncReadPosix::open(const char* name)
{
    close();
    _hFile = _openFile(name, false, 1, FILE_OPEN_EXISTING);
    if (_hFile == INVALID_HANDLE_VALUE)
        return false;
    _thread = new Thread(queueTasks); // null is reported by the manager
    return true;
}

bool AsyncReadPosix::queue(const Task& task, const char* function)
{
    if (_thread == nullptr) {
        QX_REPORT(function, "false", "Wrong call");
        return false;
    }
    if (_pending > 0)
        return false;
    ++_pending;
    if (_thread->queueTask(&_threadProc, &task, static_cast<int32_t>(sizeof task)))
        return true;
    --_pending;
    return false;
}

bool AsyncReadPosix::seek(int32_t position, int32_t mode)
{
    return queue(Task{this, nullptr, 0, position, mode, 0}, "qx::AsyncReadPosix::seek");
}

bool AsyncReadPosix::loadBuffer(void* buffer, int32_t byteCount)
{
    if (buffer == nullptr || byteCount < 0) {
        QX_REPORT("qx::AsyncReadPosix::loadBuffer", "false", "Wrong arguments");
        return false;
    }
    return queue(Task{this, buffer, byteCount, 0, MOVE_CURRENT, 0}, "qx::AsyncReadPosix::loadBuffer");
}

int32_t AsyncReadPosix::getStatus()
{
    if (_thread == nullptr)
        return ASYNC_NOT_OPEN;
    if (_hFile == INVALID_HANDLE_VALUE)
        return ASYNC_ERROR;
    return _pending > 0 ? ASYNC_BUSY : ASYNC_READY;
}

void AsyncReadPosix::close()
{
    delete _thread; // runs what is queued first
    _thread = nullptr;
    int handle = _hFile.exchange(INVALID_HANDLE_VALUE);
    _closeFile(handle);
}

void AsyncReadPosix::_threadProc(void* data)
{
    Task task;
    std::memcpy(&task, data, sizeof task);
    // The request ends when this returns, whichever way.
    struct Done {
        std::atomic<int32_t>& pending;
        ~Done() { --pending; }
    } done{task.reader->_pending};
    const int handle = task.reader->_hFile;
    if (handle == INVALID_HANDLE_VALUE)
        return; // an earlier load failed
    if (task.buffer == nullptr) {
        _seekFile(task.mode, task.position, handle);
        return;
    }
    while (task.loaded < task.byteCount) {
        const int32_t left = task.byteCount - task.loaded;
        const int32_t piece = left < loadPiece ? left : loadPiece;
        errno = 0;
        if (_readFile(handle, static_cast<char*>(task.buffer) + task.loaded, static_cast<size_t>(piece)) != piece) {
            MessageBuffer text("Asyncreader: failed to load file: code ");
            text.appendInt(errno);
            logText(logWarning, __FILE_NAME__, __LINE__, "qx::AsyncReadPosix::_threadProc", "Qx", text.getStr());
            int failed = task.reader->_hFile.exchange(INVALID_HANDLE_VALUE);
            _closeFile(failed);
            return;
        }
        task.loaded += piece;
    }
}

} // namespace qx
