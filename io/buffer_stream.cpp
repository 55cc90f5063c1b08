#include "io/buffer_stream.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace xIo {
namespace {

int BlockLength(unsigned long length)
{
    return int(std::min<unsigned long>(length, INT_MAX));
}

}  // namespace

eBufferStream::eBufferStream(const void* block, unsigned long length)
{
    Assign(block, length);
}

void eBufferStream::Assign(const void* block, unsigned long length)
{
    int n = block ? BlockLength(length) : 0;
    BorrowBuffer(block, n);
    size_ = n;
}

void eBufferStream::Flush()
{
    size_ = std::max(size_, Position());
    mode_ &= ~uint32_t(eStateDirty);
}

void eBufferStream::Open()
{
    mode_ |= eModeWrite | eModeRetry;
}

void eBufferStream::Overflow()
{
    // Seek leaves base at a target beyond the block and current at the
    // block's start; writing there would land at the block's start.
    if (base_ != 0) {
        base_ = 0;
        cur_ = end_;
    }
}

eMemoryStream::eMemoryStream(int capacity, int step)
{
    capacity = std::max(capacity, 0);
    step_ = step <= 0 ? capacity : step;
    CreateBuffer(capacity);
    std::memset(begin_, 0, size_t(capacity));
    mode_ = eModeWrite | eModeRetry;
}

eMemoryStream::eMemoryStream(ZerotType)
{
    mode_ = eModeWrite | eModeRetry;
}

eMemoryStream::~eMemoryStream() = default;

void eMemoryStream::ResizeBuffer(int n)
{
    if (n <= BufferSize())
        return;
    auto* block = new uint8_t[size_t(n)];
    int used = int(cur_ - begin_);
    int old = BufferSize();
    if (old > 0)
        std::memcpy(block, begin_, size_t(old));
    std::memset(block + old, 0, size_t(n - old));
    int base = base_;
    AdoptBuffer(block, n);
    base_ = base;
    cur_ = begin_ + used;
}

void eMemoryStream::Overflow()
{
    // Writing at the end grows the buffer by a step. A seek beyond the
    // buffer (base at the target, current at the start) grows it by steps
    // until it holds the target. A buffer larger than the step at least
    // doubles, so that writing a large text copies each byte a bounded
    // number of times rather than once per step.
    int64_t position = Position();
    int64_t need = base_ != 0 ? position : int64_t(BufferSize()) + 1;
    if (need > BufferSize() && step_ > 0) {
        int64_t steps = (need - BufferSize() + step_ - 1) / step_;
        int64_t grown = std::max(int64_t(BufferSize()) + steps * step_, 2 * int64_t(BufferSize()));
        base_ = 0;
        cur_ = begin_;
        ResizeBuffer(int(std::min<int64_t>(grown, INT_MAX)));
    }
    // A buffer that cannot grow ends the seek at its end.
    eBufferStream::Overflow();
    cur_ = begin_ + std::min<int64_t>(position, BufferSize());
}

void eMemoryStream::Trunc()
{
    int position = Position();
    if (position < size_)
        std::memset(begin_ + position, 0, size_t(size_ - position));
    size_ = position;
}

eStream& eMemoryStream::CopyFrom(eStream& source, int count)
{
    int left = std::max(source.Left(), 0);
    int n = count < 0 ? left : std::min(count, left);
    if (n > 0 && int64_t(Position()) + n <= INT_MAX)
        ResizeBuffer(Position() + n);
    return eStream::CopyFrom(source, count);
}

}  // namespace xIo
