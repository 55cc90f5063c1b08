#pragma once
// A ring buffer of variable-size records inside one fixed block: queuing and
// taking copy, and never allocate.
//
//     qx::Queue queue(1024);
//     int32_t task[7] = {...};
//     queue.push(task, sizeof task);              // false when it does not fit
//     int32_t received[64];
//     int32_t size = sizeof received;
//     queue.pop(received, size);                  // size := the record's size
//
// A record is its int32 size and then its bytes; a size of -1 marks the
// wrap to offset 0. A full queue refuses new records; it never drops old
// ones. Push and pop may run on different threads.
#include <cstdint>

#include <mutex>

#include "qx_theora/qx/qx_memory.h"

namespace qx {

class Queue : public Allocated {
public:
    // A buffer of bufferSize bytes, 16-byte aligned; null (reported) when memory is out.
    explicit Queue(int32_t bufferSize);
    ~Queue();
    Queue(const Queue&) = delete;
    Queue& operator=(const Queue&) = delete;

    // Appends one record of size bytes (1 to a third of the buffer);
    // false when it does not fit.
    bool push(const void* data, int32_t size);
    // Takes the oldest record into receiver. size is the receiver's size in,
    // the record's out (-1 when empty); a record larger than the receiver is
    // taken and lost, answering false.
    bool pop(void* receiver, int32_t& size);
    // The number of records.
    int32_t count();
    int32_t bufferSize() const { return _bufSize; }
    // Byte offsets of the oldest record and of the next one.
    int32_t head() const { return _head; }
    int32_t tail() const { return _tail; }

private:
    // The payload position for s bytes, or -1 when they do not fit.
    int32_t _alloc(int32_t s);
    // Whether the bytes [from, to) hold no record still queued.
    bool _scrollHead(int32_t from, int32_t to);
    // The oldest record's payload and size, head moved past it; -1 when empty.
    int32_t _pop(int32_t& size);
    int32_t readSize(int32_t position) const;
    void writeSize(int32_t position, int32_t size);

    int32_t _bufSize;
    // The largest record, a third of the buffer, worked out once.
    int32_t _maxRecord;
    unsigned char* _buffer;
    int32_t _head = 0;
    int32_t _tail = 0;
    // Never taken again by its holder: push and pop call nothing that
    // queues, and their one report on bad input is made after they let go.
    std::mutex _lock;
    int32_t _count = 0;
};

} // namespace qx
