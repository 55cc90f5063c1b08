#include "qx_theora/qx/qx_queue.h"

#include <cstring>

#include "qx_theora/qx/qx_report.h"

namespace qx {

namespace {

constexpr int32_t wrapMarker = -1;
constexpr int32_t sizeField = 4;

} // namespace

Queue::Queue(int32_t bufferSize)
    : _bufSize(bufferSize), _buffer(static_cast<unsigned char*>(memAlloc(bufferSize > 0 ? size_t(bufferSize) : 0, "qx::Queue::Queue")))
{
}

Queue::~Queue()
{
    memFree(_buffer);
}

int32_t Queue::readSize(int32_t position) const
{
    int32_t size;
    std::memcpy(&size, _buffer + position, sizeof size);
    return size;
}

void Queue::writeSize(int32_t position, int32_t size)
{
    std::memcpy(_buffer + position, &size, sizeof size);
}

bool Queue::_scrollHead(int32_t from, int32_t to)
{
    if (_count == 0) {
        if (_head != _tail)
            QX_REPORT("qx::Queue::_scrollHead", "_count == 0", "Internal error");
        return true;
    }
    // A full ring has head == tail; a record never ends on a queued head.
    return !(_head >= from && _head < to);
}

int32_t Queue::_alloc(int32_t s)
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
    int32_t payload = start + sizeField;
    if (reinterpret_cast<uintptr_t>(_buffer + payload) % 4 != 0)
        QX_REPORT("qx::Queue::_alloc", "reinterpret_cast<qx_int32>(result)%4 == 0", "Attempt to return bad aligned block");
    return payload;
}

bool Queue::push(const void* data, int32_t size)
{
    if (size < 1 || data == nullptr || size > _bufSize / 3) {
        QX_REPORT("qx::Queue::push", "FALSE", "Wrong arguments");
        return false;
    }
    LockGuard guard(&_lock);
    if (_buffer == nullptr)
        return false;
    int32_t payload = _alloc(size);
    if (payload < 0)
        return false;
    std::memcpy(_buffer + payload, data, static_cast<size_t>(size));
    ++_count;
    return true;
}

int32_t Queue::_pop(int32_t& size)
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
    LockGuard guard(&_lock);
    int32_t recordSize = 0;
    int32_t payload = _buffer == nullptr ? -1 : _pop(recordSize);
    if (payload < 0) {
        size = -1;
        return false;
    }
    --_count;
    bool fits = size >= recordSize && receiver != nullptr;
    if (fits)
        std::memcpy(receiver, _buffer + payload, static_cast<size_t>(recordSize));
    size = recordSize;
    return fits;
}

int32_t Queue::count()
{
    LockGuard guard(&_lock);
    if (_count < 0)
        QX_REPORT("qx::Queue::count", "_count >= 0", "Internal error");
    return _count;
}

} // namespace qx
