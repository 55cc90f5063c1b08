/*
 * Runs the stream interfaces over byte arrays. Each stream works through a pointer that names
 * either its own array or one the caller supplied, so reading, writing and seeking need no
 * separate cases. Closing points it back at the emptied own array, which is why every open starts
 * with a close. The output separates capacity, reserved in steps, from size, which grows only as
 * bytes are written or Resize asks.
 */
#include "game/stdlib/stdlib_stream_memory.h"

#include <climits>
#include <cstring>

#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace StdLib {
namespace {

// The position a seek asks for, clamped to 0 ... size; in 64 bits, so that
// no offset overflows.
int SeekTo(int position, int size, int offset, int origin)
{
    int64_t target;
    switch (origin) {
    case SEEK_FROM_START: target = offset; break;
    case SEEK_FROM_CURRENT: target = int64_t(position) + offset; break;
    // The offset is subtracted, unlike in file streams: with size 100, offset 10 gives 90, while
    // -10 gives 110 and is clamped to 100.
    case SEEK_FROM_END: target = int64_t(size) - offset; break;
    default: target = position; break;
    }
    return static_cast<int>(target < 0 ? 0 : target > size ? size : target);
}

} // namespace

bool MemoryStreamIn::Open(IStreamIn& source)
{
    // The source must be another stream, since this empties the own bytes before the source is
    // measured.
    Close();
    const int count = source.GetSize() - source.GetPos();
    if (count > 0) {
        own_.resize(static_cast<size_t>(count));
        source.Read(own_.data(), count);
    }
    return IsOpen();
}

bool MemoryStreamIn::Open(int count, const void* bytes)
{
    Close();
    if (count > 0 && bytes) {
        const uint8_t* first = static_cast<const uint8_t*>(bytes);
        own_.assign(first, first + count);
    }
    return IsOpen();
}

bool MemoryStreamIn::Attach(const ByteArray& bytes)
{
    Close();
    // Only the address is kept. An empty array answers false but stays attached until the next
    // Close or open.
    data_ = &bytes;
    return IsOpen();
}

const string& MemoryStreamIn::GetName() const
{
    return StrUtils::EmptyString();
}

void MemoryStreamIn::Close()
{
    own_.clear();
    data_ = &own_;
    position_ = 0;
}

void MemoryStreamIn::Seek(int offset, int origin)
{
    if (IsOpen())
        position_ = SeekTo(position_, GetSize(), offset, origin);
}

int MemoryStreamIn::Read(void* buffer, int count)
{
    if (!IsOpen() || !buffer || count <= 0)
        return 0;
    // At position 90 of 100 a request for 50 is cut to 10; at the end nothing is left and the
    // answer is 0.
    const int left = GetSize() - position_;
    if (count > left)
        count = left;
    if (count <= 0)
        return 0;
    std::memcpy(buffer, data_->data() + position_, static_cast<size_t>(count));
    position_ += count;
    return count;
}

MemoryStreamOut::MemoryStreamOut(int initialSize, int step, int maxSize)
{
    if (step > 0)
        Open(initialSize, step, maxSize);
}

bool MemoryStreamOut::Open(int initialSize, int step, int maxSize)
{
    return Open(own_, initialSize, step, maxSize);
}

bool MemoryStreamOut::Open(ByteArray& bytes, int initialSize, int step, int maxSize)
{
    Close();
    // Reserve divides by the step, so it must be at least 1. The Close above has already left the
    // stream on its own array.
    if (step < 1)
        return false;
    step_ = step;
    maxSize_ = maxSize;
    data_ = &bytes;
    // Needs the three members set above. Only capacity changes: bytes already in a caller's array
    // stay, and writing starts over them at position 0.
    Reserve(initialSize);
    return true;
}

void MemoryStreamOut::Reserve(int needed)
{
    ByteArray& buffer = *data_;
    if (needed <= static_cast<int>(buffer.capacity()))
        return;
    // With step 4096, a need of 5000 gives 8192, and a need of exactly 4096 also gives 8192. At
    // capacity 8192 a need of 9000 gives 12288, which the doubling below raises to 16384.
    int64_t wanted = (int64_t(needed) / step_ + 1) * step_;
    // At least twice the present capacity, in whole steps, so that a large
    // output is copied a bounded number of times in all.
    const int64_t doubled = (int64_t(buffer.capacity()) * 2 + step_ - 1) / step_ * step_;
    if (doubled > wanted)
        wanted = doubled;
    if (wanted > INT_MAX)
        wanted = INT_MAX;
    int newSize = static_cast<int>(wanted);
    Assert(newSize >= (int)buffer.size());
    // The cap may fall below the need; the resize that follows in Write or Resize then makes the
    // vector grow by itself.
    if (maxSize_ >= 0 && newSize > maxSize_)
        newSize = maxSize_;
    buffer.reserve(static_cast<size_t>(newSize));
}

void MemoryStreamOut::Resize(int size)
{
    // Never shrinks: a smaller size leaves the bytes as they are.
    if (size > GetSize()) {
        Reserve(size);
        data_->resize(static_cast<size_t>(size), 0);
    }
}

const string& MemoryStreamOut::GetName() const
{
    return StrUtils::EmptyString();
}

void MemoryStreamOut::Close()
{
    own_.clear();
    data_ = &own_;
    position_ = 0;
    step_ = 4096;
    maxSize_ = -1;
}

void MemoryStreamOut::Seek(int offset, int origin)
{
    position_ = SeekTo(position_, GetSize(), offset, origin);
}

int MemoryStreamOut::Write(const void* buffer, int count)
{
    // The sum is taken in 64 bits so that it cannot overflow; a write that would pass the limit is
    // refused whole, not cut short.
    if (!buffer || count < 1 || int64_t(position_) + count > INT_MAX)
        return 0;
    const int end = position_ + count;
    // Overwriting inside the present size leaves the size alone. From position 90 of 100, 20 bytes
    // extend it to 110. Growth may move the array, so buffer must not point into it.
    if (end > GetSize()) {
        Reserve(end);
        data_->resize(static_cast<size_t>(end), 0);
    }
    std::memcpy(data_->data() + position_, buffer, static_cast<size_t>(count));
    position_ = end;
    return count;
}

} // namespace StdLib
