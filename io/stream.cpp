#include "io/stream.h"

#include <algorithm>
#include <cstring>

#include "base/debug.h"
#include "base/format.h"

namespace xIo {
namespace {

constexpr char kFile[] = "stream";
constexpr xDebug::eWhere kFault{kFile, 61};

}  // namespace

eStream::~eStream()
{
    FreeBuffer();
}

void eStream::FreeBuffer()
{
    if (ownsBuffer_)
        delete[] begin_;
    begin_ = cur_ = end_ = nullptr;
    ownsBuffer_ = true;
}

void eStream::CreateBuffer(int n)
{
    FreeBuffer();
    n = std::max(n, 0);
    begin_ = new uint8_t[size_t(n)];
    cur_ = begin_;
    end_ = begin_ + n;
}

void eStream::AdoptBuffer(uint8_t* block, int n)
{
    FreeBuffer();
    begin_ = cur_ = block;
    end_ = block + n;
    base_ = 0;
}

void eStream::BorrowBuffer(const void* block, int n)
{
    FreeBuffer();
    ownsBuffer_ = false;
    begin_ = cur_ = static_cast<uint8_t*>(const_cast<void*>(block));
    end_ = begin_ + (begin_ ? n : 0);
    base_ = 0;
}

void eStream::PlaceBuffer()
{
    base_ += int(cur_ - begin_);
    cur_ = begin_;
}

void eStream::Fail(const char* what)
{
    bool first = (mode_ & eStateFailed) == 0;
    mode_ |= eStateFailed;
    if (first)
        xDebug::Warning(0, kFault,
                        format("Stream fault at position %1% of %2%: %3%") % Position() % size_ % what);
}

eStream& eStream::RefuseWide()
{
    Fail("a value outside the 32 bits of its stored form was not written");
    return *this;
}

uint8_t* eStream::Look(int n)
{
    if (cur_ + n > end_)
        Overflow();
    return cur_;
}

uint8_t* eStream::Take(int n)
{
    uint8_t* p = Look(n);
    if (end_ - cur_ < n) {
        Fail("the buffer cannot hold the requested bytes");
        return nullptr;
    }
    cur_ += n;
    return p;
}

uint8_t* eStream::Place(int n)
{
    uint8_t* p = Take(n);
    if (!p)
        return nullptr;
    if (Position() > size_)
        size_ = Position();
    mode_ |= eStateDirty;
    return p;
}

void eStream::Overflow()
{
    if (mode_ & eStateDirty)
        Flush();
    PlaceBuffer();
    if (mode_ & eModeRead)
        Underflow();
}

void eStream::Flush()
{
    mode_ &= ~uint32_t(eStateDirty);
}

void eStream::Trunc()
{
    size_ = Position();
}

eStream& eStream::Read(void* destination, int count)
{
    auto* out = static_cast<uint8_t*>(destination);
    while (count > 0) {
        // Past the data there is nothing to refill (a memory stream would
        // grow for nothing).
        if (cur_ == end_ && Left() > 0) {
            if (count >= BufferSize() && Valid()) {
                if (int through = ReadThrough(out, std::min(count, Left())); through > 0) {
                    out += through;
                    count -= through;
                    continue;
                }
            }
            Overflow();
        }
        int k = std::min({count, int(end_ - cur_), Left()});
        if (k <= 0 || !Valid()) {
            std::memset(out, 0, size_t(count));
            Fail("read past the end of the data");
            break;
        }
        std::memcpy(out, cur_, size_t(k));
        cur_ += k;
        out += k;
        count -= k;
    }
    return *this;
}

void eStream::PeekBytes(void* destination, int count)
{
    if (end_ - cur_ < count && Left() > end_ - cur_)
        Overflow();
    int k = Valid() ? std::clamp(std::min(int(end_ - cur_), Left()), 0, count) : 0;
    if (k > 0)
        std::memcpy(destination, cur_, size_t(k));
    if (k < count) {
        std::memset(static_cast<uint8_t*>(destination) + k, 0, size_t(count - k));
        Fail("read past the end of the data");
    }
}

eStream& eStream::Write(const void* source, int count)
{
    auto* in = static_cast<const uint8_t*>(source);
    while (count > 0) {
        if (cur_ == end_)
            Overflow();
        int k = std::min(count, int(end_ - cur_));
        if (k <= 0) {
            Fail("write past the end of a buffer that cannot grow");
            break;
        }
        std::memcpy(cur_, in, size_t(k));
        cur_ += k;
        in += k;
        count -= k;
        if (Position() > size_)
            size_ = Position();
        mode_ |= eStateDirty;
    }
    return *this;
}

eStream& eStream::WriteString(const char* text)
{
    size_t n = text ? std::strlen(text) : 0;
    if (n > size_t(maxStringLength)) {
        Fail("a text too long for the string form was not written");
        return *this;
    }
    if (n < 0xFF) {
        Put(uint8_t(n));
    } else {
        const uint8_t head[4] = {0xFF, uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16)};
        Write(head, 4);
    }
    return Write(text, int(n));
}

string eStream::GetString()
{
    uint32_t n = GetByte();
    if (n == 0xFF) {
        uint8_t b[3];
        Read(b, 3);
        n = b[0] | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16;
    }
    string text;
    if (!Valid())
        return text;
    if (n > uint32_t(std::max(Left(), 0))) {
        Fail("a stored text length runs past the end of the data");
        return text;
    }
    text.resize(n);
    Read(text.data(), int(n));
    return text;
}

string eStream::GetLine(bool keepLineEnd)
{
    string line;
    while (!Eos()) {
        char c = char(GetByte());
        if (c == '\r')
            continue;
        if (c == '\n') {
            if (keepLineEnd)
                line += c;
            break;
        }
        line += c;
    }
    return line;
}

eStream& eStream::Seek(int offset, eSeekDir origin)
{
    int64_t target;
    switch (origin) {
    case eSeekBegin: target = offset; break;
    case eSeekCurrent: target = int64_t(Position()) + offset; break;
    case eSeekEnd: target = int64_t(size_) - offset; break;
    default: target = 0; break;
    }
    target = std::clamp<int64_t>(target, 0, INT32_MAX);
    if (target == Position())
        return *this;
    if (mode_ & eStateDirty)
        Flush();
    if (target >= base_ && target <= int64_t(base_) + BufferSize()) {
        cur_ = begin_ + (target - base_);
    } else {
        cur_ = begin_;
        base_ = int32_t(target);
        Overflow();
    }
    return *this;
}

void eStream::Skip(int count)
{
    if (count != 0)
        Seek(count, eSeekCurrent);
}

eStream& eStream::Clear()
{
    Seek(0, eSeekBegin);
    Trunc();
    return *this;
}

eStream& eStream::CopyFrom(eStream& source, int count)
{
    int left = std::max(source.Left(), 0);
    bool tooMany = count > left;
    if (count < 0 || tooMany)
        count = left;
    while (count > 0) {
        int chunk = std::min(count, std::max(source.BufferSize() / 2, 1));
        if (source.end_ - source.cur_ < chunk)
            source.Overflow();
        int k = std::min({chunk, int(source.end_ - source.cur_), source.Left()});
        if (k <= 0 || !source.Valid()) {
            source.Fail("read past the end of the data");
            break;
        }
        Write(source.cur_, k);
        source.cur_ += k;
        count -= k;
        if (mode_ & eStateFailed)
            break;
    }
    if (tooMany)
        source.Fail("a copy asked for more bytes than the source holds");
    return *this;
}

eStream& operator<<(eStream& stream, const dwordpacker& packer)
{
    uint32_t v = packer.value;
    uint8_t b[5];
    int n;
    if (v < 0x80) {
        b[0] = uint8_t(v);
        n = 1;
    } else if (v < 0x4000) {
        b[0] = uint8_t(0x80 | (v >> 8));
        b[1] = uint8_t(v);
        n = 2;
    } else if (v < 0x200000) {
        b[0] = uint8_t(0xC0 | (v >> 16));
        b[1] = uint8_t(v);
        b[2] = uint8_t(v >> 8);
        n = 3;
    } else if (v < 0x10000000) {
        b[0] = uint8_t(0xE0 | (v >> 24));
        b[1] = uint8_t(v);
        b[2] = uint8_t(v >> 8);
        b[3] = uint8_t(v >> 16);
        n = 4;
    } else {
        b[0] = 0xF0;
        b[1] = uint8_t(v);
        b[2] = uint8_t(v >> 8);
        b[3] = uint8_t(v >> 16);
        b[4] = uint8_t(v >> 24);
        n = 5;
    }
    return stream.Write(b, n);
}

eStream& operator>>(eStream& stream, const dwordunpacker& unpacker)
{
    uint8_t first = stream.GetByte();
    int follow = first < 0x80 ? 0 : first < 0xC0 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
    static constexpr uint8_t highBits[] = {0x7F, 0x3F, 0x1F, 0x0F, 0x00};
    uint8_t b[4] = {0, 0, 0, 0};
    if (follow)
        stream.Read(b, follow);
    uint32_t v = uint32_t(first & highBits[follow]) << (8 * (follow & 3));
    for (int i = 0; i < follow; ++i)
        v |= uint32_t(b[i]) << (8 * i);
    *unpacker.value = v;
    return stream;
}

}  // namespace xIo
