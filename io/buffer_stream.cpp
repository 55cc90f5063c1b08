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

eMemoryStream::eMemoryStream(int capacity, int step)
{
    capacity = std::max(capacity, 0);
    step_ = step <= 0 ? capacity : step;
    CreateBuffer(capacity);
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
    if (begin_)
        std::memcpy(block, begin_, size_t(BufferSize()));
    int base = base_;
    AdoptBuffer(block, n);
    base_ = base;
    cur_ = begin_ + used;
}

void eMemoryStream::Overflow()
{
    if (step_ > 0 && BufferSize() <= INT_MAX - step_)
        ResizeBuffer(BufferSize() + step_);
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
