#include "qx_theora/qx/qx_queue.h"

#include <cstring>

#include "qx_theora/qx/qx_report.h"

namespace qx {

namespace {

constexpr int32_t wrapMarker = -1;
constexpr int32_t sizeField = 4;

// Task records are a few words long: up to 32 bytes are copied in two
// overlapping moves of a fixed size, which need no call.
void copyRecord(void* target, const void* source, int32_t size)
{
    auto* to = static_cast<unsigned char*>(target);
    const auto* from = static_cast<const unsigned char*>(source);
    auto n = static_cast<size_t>(size);
    if (n >= 16 && n <= 32) {
        std::memcpy(to, from, 16);
        std::memcpy(to + n - 16, from + n - 16, 16);
    } else if (n >= 8 && n < 16) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else {
        std::memcpy(to, from, n);
    }
}

} // namespace

Queue::Queue(int32_t bufferSize)
    : _bufSize(bufferSize), _maxRecord(bufferSize / 3), _buffer(static_cast<unsigned char*>(memAlloc(bufferSize > 0 ? size_t(bufferSize) : 0, "qx::Queue::Queue")))
{
}

Queue::~Queue()
{
    memFree(_buffer);
}

// The helpers below run inside push and pop, their callers: inlined, they
// take a third off a push and pop of a small record.
[[gnu::always_inline]] inline int32_t Queue::readSize(int32_t position) const
{
    int32_t size;
    std::memcpy(&size, _buffer + position, sizeof size);
    return size;
}

[[gnu::always_inline]] inline void Queue::writeSize(int32_t position, int32_t size)
{
    std::memcpy(_buffer + position, &size, sizeof size);
}

[[gnu::always_inline]] inline bool Queue::_scrollHead(int32_t from, int32_t to)
{
    if (_count == 0) {
        if (_head != _tail)
            QX_REPORT("qx::Queue::_scrollHead", "_count == 0", "Internal error");
        return true;
    }
    // A full ring has head == tail; a record never ends on a queued head.
    return !(_head >= from && _head < to);
}

[[gnu::always_inline]] inline int32_t Queue::_alloc(int32_t s)
{
    // Every room is checked before the tail moves, so that a refused record
    // leaves no marker and no moved tail behind.
    bool wrap = _tail + s + sizeField > _bufSize;
    int32_t start = wrap ? 0 : _tail;
    if (wrap && !(_scrollHead(_tail, _bufSize) && _scrollHead(0, sizeField)))
        return -1;
    if (!_scrollHead(start, start + s + sizeField))
        return -1;
    if (wrap && _tail <= _bufSize - sizeField)
        writeSize(_tail, wrapMarker);
    writeSize(start, s);
    _tail = start + s + sizeField;
    return start + sizeField;
}

bool Queue::push(const void* data, int32_t size)
{
    if (size < 1 || data == nullptr || size > _maxRecord) {
        QX_REPORT("qx::Queue::push", "FALSE", "Wrong arguments");
        return false;
    }
    unsigned char* target;
    {
        std::lock_guard<std::mutex> guard(_lock);
        int32_t payload = _buffer == nullptr ? -1 : _alloc(size);
        if (payload < 0)
            return false;
        target = _buffer + payload;
        copyRecord(target, data, size);
        ++_count;
    }
    if (reinterpret_cast<uintptr_t>(target) % 4 != 0)
        QX_REPORT("qx::Queue::_alloc", "reinterpret_cast<qx_int32>(result)%4 == 0", "Attempt to return bad aligned block");
    return true;
}

[[gnu::always_inline]] inline int32_t Queue::_pop(int32_t& size)
{
    if (_count == 0) {
        if (_head != _tail)
            QX_REPORT("qx::Queue::_pop", "_count == 0", "Internal error");
        return -1;
    }
    if (!(_head >= 0 && _head <= _bufSize) || !(_tail >= 0 && _tail <= _bufSize)) {
        QX_REPORT("qx::Queue::_pop", "pos >= 0 && pos <= _bufSize", "Internal error");
        return -1;
    }
    // Fewer than 4 bytes left at the end: the next record is at 0.
    int32_t position = _head > _bufSize - sizeField ? 0 : _head;
    size = readSize(position);
    if (size == wrapMarker) {
        position = 0;
        size = readSize(position);
    }
    _head = position + sizeField + size;
    return position + sizeField;
}

bool Queue::pop(void* receiver, int32_t& size)
{
    std::lock_guard<std::mutex> guard(_lock);
    int32_t recordSize = 0;
    int32_t payload = _buffer == nullptr ? -1 : _pop(recordSize);
    if (payload < 0) {
        size = -1;
        return false;
    }
    --_count;
    bool fits = size >= recordSize && receiver != nullptr;
    if (fits)
        copyRecord(receiver, _buffer + payload, recordSize);
    size = recordSize;
    return fits;
}

int32_t Queue::count()
{
    std::lock_guard<std::mutex> guard(_lock);
    if (_count < 0)
        QX_REPORT("qx::Queue::count", "_count >= 0", "Internal error");
    return _count;
}

} // namespace qx
