#pragma once
// Asynchronous file access: a reader that seeks and loads on its own worker.
//
//     qx::AsyncReadPosix reader;
//     if (reader.open("video/intro.ogv") && reader.loadBuffer(block, size)) {
//         while (reader.getStatus() == qx::ASYNC_BUSY) { ... }
//     }
//
// One request at a time: while one waits, seek and loadBuffer answer false.
// The caller leaves the target buffer alone until the status is no longer
// ASYNC_BUSY. Asynchronous writing is not supported.
#include <atomic>
#include <cstdint>

#include "qx_theora/qx/qx_memory.h"

namespace qx {

class Thread;

// Reader statuses.
inline constexpr int32_t ASYNC_READY = 0;
inline constexpr int32_t ASYNC_BUSY = 1;
inline constexpr int32_t ASYNC_ERROR = 2;
inline constexpr int32_t ASYNC_NOT_OPEN = 3;

class AsyncRead : public Allocated {
public:
    // Opens name and starts the worker; false when the file does not open.
    virtual bool open(const char* name) = 0;
    // Queues a seek; false without a worker or while a request waits.
    virtual bool seek(int32_t position, int32_t mode) = 0;
    // Queues a load of byteCount bytes into buffer; false as seek.
    virtual bool loadBuffer(void* buffer, int32_t byteCount) = 0;
    // ASYNC_READY, ASYNC_BUSY, ASYNC_ERROR (a load failed) or ASYNC_NOT_OPEN.
    virtual int32_t getStatus() = 0;
    // Runs what is queued, stops the worker and closes the file.
    virtual void close() = 0;
    virtual ~AsyncRead() = default;
};

class AsyncWrite : public Allocated {
public:
    // Opens name for writing.
    virtual bool open(const char* name) = 0;
    // The writer's status.
    virtual int32_t getStatus() = 0;
    // Closes the file.
    virtual void close() = 0;
    virtual ~AsyncWrite() = default;
};

class AsyncReadPosix : public AsyncRead {
public:
    // Loads go in pieces of at most this many bytes.
    static constexpr int32_t loadPiece = 10 * 1024 * 1024;
    // Requests the worker's queue holds.
    static constexpr int32_t queueTasks = 10;

    AsyncReadPosix() = default;
    ~AsyncReadPosix() override;
    AsyncReadPosix(const AsyncReadPosix&) = delete;
    AsyncReadPosix& operator=(const AsyncReadPosix&) = delete;

    bool open(const char* name) override;
    bool seek(int32_t position, int32_t mode) override;
    bool loadBuffer(void* buffer, int32_t byteCount) override;
    int32_t getStatus() override;
    void close() override;

private:
    struct Task;
    static void _threadProc(void* data);
    bool queue(const Task& task, const char* function);

    // Written by the worker when a load fails, read by the caller's status.
    std::atomic<int> _hFile{-1};
    // Requests queued and not yet through: a request the worker has taken
    // still holds the target buffer, so it counts until it ends.
    std::atomic<int32_t> _pending{0};
    Thread* _thread = nullptr;
};

// Writes nothing: open answers false, the status is always ASYNC_ERROR.
class AsyncWritePosix : public AsyncWrite {
public:
    bool open(const char*) override { return false; }
    int32_t getStatus() override { return ASYNC_ERROR; }
    void close() override {}
};

} // namespace qx
