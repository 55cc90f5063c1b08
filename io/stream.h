#pragma once
// The engine's byte stream: a buffered window over a sequence of bytes, with
// the binary encoding every stored and transmitted format is built from.
#include <cstdint>

#include "base/string.h"
#include "io/io_api.h"

namespace xIo {

// The origin of a seek.
enum eSeekDir : int {
    eSeekBegin = 0,
    eSeekCurrent = 1,
    eSeekEnd = 2,  // the offset counts back from the end
};

// Open modes and state bits of a stream's mode word.
enum : uint16_t {
    eModeRead = 0x0001,     // refill the buffer from the source when it runs out
    eModeWrite = 0x0002,
    eModeCreate = 0x0004,   // start empty (truncate an existing file)
    eModeRetry = 0x0200,    // retry opening and ask the user before giving up
    eModeInPlace = 0x0400,  // write the file directly, without the temporary copy
    eStateNotOpen = 0x2000,
    eStateDirty = 0x4000,   // the buffer holds bytes not yet written out
    eStateFailed = 0x8000,  // the stream counts as ended and invalid
};

// The buffer size of streams opened without a reason for another one.
constexpr int defaultBufferSize = 0x8000;

// Whether a mode writes (or starts empty, which is a write).
constexpr bool Writes(int mode)
{
    return (mode & (eModeWrite | eModeCreate)) != 0;
}

// The value of a packed 32-bit integer to write.
struct dwordpacker {
    explicit dwordpacker(uint32_t v) : value(v) {}
    uint32_t value;
};

// The variable a packed 32-bit integer is read into.
struct dwordunpacker {
    explicit dwordunpacker(uint32_t* v) : value(v) {}
    explicit dwordunpacker(int32_t* v) : value(reinterpret_cast<uint32_t*>(v)) {}
    uint32_t* value;
};

class IO_API eStream {
public:
    eStream() = default;
    virtual ~eStream();
    eStream(const eStream&) = delete;
    eStream& operator=(const eStream&) = delete;

    virtual void Skip(int count);
    virtual void Flush();
    virtual void Trunc();
    virtual eStream& CopyFrom(eStream& source, int count);

    int Position() const { return int(cur_ - begin_) + base_; }
    int Size() const { return size_; }
    int Left() const { return size_ - Position(); }
    int BufferSize() const { return int(end_ - begin_); }
    bool Eos() const { return Position() >= size_ || (mode_ & (eStateNotOpen | eStateFailed)) != 0; }
    bool IsOpen() const { return (mode_ & eStateNotOpen) == 0; }

    void Enable(uint16_t mask) { mode_ |= mask; }
    void Disable(uint16_t mask) { mode_ &= ~uint32_t(mask); }
    bool Enabled(uint16_t mask) const { return (mode_ & mask) != 0; }
    bool Disabled(uint16_t mask) const { return (mode_ & mask) == 0; }

    eStream& Read(void* destination, int count);
    eStream& Write(const void* source, int count);

    uint8_t GetByte() { return Get<uint8_t>(); }
    uint16_t GetWord() { return Get<uint16_t>(); }
    int32_t GetInt() { return Get<int32_t>(); }
    uint32_t GetDword() { return Get<uint32_t>(); }
    uint64_t GetQword() { return Get<uint64_t>(); }
    float GetFloat() { return Get<float>(); }
    uint8_t LookByte() { return Peek<uint8_t>(); }
    uint16_t LookWord() { return Peek<uint16_t>(); }
    int32_t LookInt() { return Peek<int32_t>(); }
    uint32_t LookDword() { return Peek<uint32_t>(); }
    uint64_t LookQword() { return Peek<uint64_t>(); }
    float LookFloat() { return Peek<float>(); }

    // Fixed widths whatever the C++ type: bool and chars 1 byte, shorts 2,
    // int, long, unsigned long and float 4, double and unsigned long long 8.
    // On this platform uint64_t and int64_t are unsigned long and long, so
    // they too write 4 bytes: write a 64-bit value as unsigned long long. A
    // long outside 32 bits (an unsigned long above 32 bits) is not written:
    // the stream fails and says so, rather than store a wrong value.
    eStream& operator<<(bool v) { return Put(uint8_t(v ? 1 : 0)); }
    eStream& operator<<(char v) { return Put(v); }
    eStream& operator<<(unsigned char v) { return Put(v); }
    eStream& operator<<(short v) { return Put(v); }
    eStream& operator<<(unsigned short v) { return Put(v); }
    eStream& operator<<(int v) { return Put(int32_t(v)); }
    eStream& operator<<(long v) { return v == int32_t(v) ? Put(int32_t(v)) : RefuseWide(); }
    eStream& operator<<(unsigned int v) { return Put(uint32_t(v)); }
    eStream& operator<<(unsigned long v) { return v == uint32_t(v) ? Put(uint32_t(v)) : RefuseWide(); }
    eStream& operator<<(float v) { return Put(v); }
    eStream& operator<<(double v) { return Put(v); }
    eStream& operator<<(unsigned long long v) { return Put(uint64_t(v)); }
    eStream& operator<<(const string& v) { return WriteString(v); }
    eStream& operator<<(const char* v) { return WriteString(v); }

    // Any byte other than 0 reads as true.
    eStream& operator>>(bool& v) { v = Get<uint8_t>() != 0; return *this; }
    eStream& operator>>(char& v) { v = Get<char>(); return *this; }
    eStream& operator>>(unsigned char& v) { v = Get<unsigned char>(); return *this; }
    eStream& operator>>(short& v) { v = Get<short>(); return *this; }
    eStream& operator>>(unsigned short& v) { v = Get<unsigned short>(); return *this; }
    eStream& operator>>(int& v) { v = Get<int32_t>(); return *this; }
    eStream& operator>>(long& v) { v = Get<int32_t>(); return *this; }
    eStream& operator>>(unsigned int& v) { v = Get<uint32_t>(); return *this; }
    eStream& operator>>(unsigned long& v) { v = Get<uint32_t>(); return *this; }
    eStream& operator>>(float& v) { v = Get<float>(); return *this; }
    eStream& operator>>(double& v) { v = Get<double>(); return *this; }
    eStream& operator>>(unsigned long long& v) { v = Get<uint64_t>(); return *this; }
    eStream& operator>>(string& v) { v = GetString(); return *this; }

    // A length (one byte up to 254, else 0xFF and three bytes) and the bytes.
    eStream& WriteString(const char* text);
    eStream& WriteString(const string& text) { return WriteString(text.c_str()); }
    string GetString();
    // One text line; carriage returns are dropped.
    string GetLine(bool keepLineEnd);

    eStream& Seek(int offset, eSeekDir origin);
    eStream& Clear();
    eStream& Reset() { return Seek(0, eSeekBegin); }

    // The longest text the string form can hold.
    static constexpr int maxStringLength = 0xFFFFFF;

protected:
    virtual void Overflow();
    virtual void Underflow() {}
    // Asked by a read that wants at least a whole window when the window is
    // used up: a stream may place the bytes straight at the destination,
    // moving the position past them; the window must still hold the
    // stream's own bytes of the places it covers. Answers how many it
    // placed; with 0 the window serves as usual.
    virtual int ReadThrough(uint8_t*, int) { return 0; }

    bool Valid() const
    {
        return begin_ <= cur_ && cur_ <= end_ && (mode_ & (eStateNotOpen | eStateFailed)) == 0;
    }

    void CreateBuffer(int n);
    void PlaceBuffer();
    uint8_t* Look(int n);
    uint8_t* Take(int n);
    uint8_t* Place(int n);

    // Takes over a block allocated with new[] as the buffer; the window starts
    // at position 0.
    void AdoptBuffer(uint8_t* block, int n);
    // Points the window at a block the stream does not own.
    void BorrowBuffer(const void* block, int n);
    void FreeBuffer();
    // Marks the stream as failed (reads and writes past what it can hold, a
    // corrupt stored length) and reports it once.
    void Fail(const char* what);

    int32_t size_ = 0;
    int32_t base_ = 0;
    uint32_t mode_ = 0;
    uint8_t* begin_ = nullptr;
    uint8_t* cur_ = nullptr;
    uint8_t* end_ = nullptr;

private:
    template <class T>
    eStream& Put(T v)
    {
        if (end_ - cur_ >= static_cast<std::ptrdiff_t>(sizeof v)) {
            __builtin_memcpy(cur_, &v, sizeof v);
            cur_ += sizeof v;
            if (Position() > size_)
                size_ = Position();
            mode_ |= eStateDirty;
            return *this;
        }
        return Write(&v, sizeof v);
    }
    template <class T>
    T Get()
    {
        T v;
        if (end_ - cur_ >= static_cast<std::ptrdiff_t>(sizeof v) && Left() >= static_cast<int>(sizeof v) &&
            (mode_ & eStateFailed) == 0) {
            __builtin_memcpy(&v, cur_, sizeof v);
            cur_ += sizeof v;
        } else {
            Read(&v, sizeof v);
        }
        return v;
    }
    template <class T>
    T Peek()
    {
        T v;
        PeekBytes(&v, sizeof v);
        return v;
    }
    void PeekBytes(void* destination, int count);
    // Fails the stream for a value wider than its 4-byte stored form.
    eStream& RefuseWide();

    bool ownsBuffer_ = true;
};

// The packed form of a 32-bit integer: one to five bytes.
IO_API eStream& operator<<(eStream& stream, const dwordpacker& value);
IO_API eStream& operator>>(eStream& stream, const dwordunpacker& value);

}  // namespace xIo
