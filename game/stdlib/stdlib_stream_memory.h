#pragma once
// Byte streams over memory: an input over its own copy of bytes or over a
// caller's array, an output that grows in whole steps.
//
//     StdLib::MemoryStreamOut out(2048, 4096, -1);   // capacity 4096, size 0
//     out.Write(bytes, 5000);                         // capacity 8192, size 5000
//     StdLib::MemoryStreamIn in;
//     in.Attach(out.GetBuffer());                     // read it back in place
//
// Seeks are clamped to 0 ... size; origin 2 counts the offset back from the
// end.
#include <cstdint>
#include <vector>

#include "game/game_api.h"
#include "game/stdlib/stdlib_stream.h"

namespace StdLib {

using ByteArray = std::vector<uint8_t>;

class GAME_API MemoryStreamIn : public IStreamIn {
public:
    MemoryStreamIn() = default;
    explicit MemoryStreamIn(IStreamIn& source) { Open(source); }
    MemoryStreamIn(int count, const void* bytes) { Open(count, bytes); }
    ~MemoryStreamIn() override = default;
    MemoryStreamIn(const MemoryStreamIn&) = delete;
    MemoryStreamIn& operator=(const MemoryStreamIn&) = delete;

    // The source's bytes from its position to its end (a short read leaves
    // zeros at the end).
    bool Open(IStreamIn& source);
    // A copy of count bytes.
    bool Open(int count, const void* bytes);
    // Reads the caller's array from now on; it stays alive and unchanged
    // while it is read.
    bool Attach(const ByteArray& bytes);

    const string& GetName() const override;
    void Close() override;
    bool IsOpen() const override { return !data_->empty(); }
    int GetSize() const override { return static_cast<int>(data_->size()); }
    int GetPos() const override { return position_; }
    void Seek(int offset, int origin) override;
    int Read(void* buffer, int count) override;
    const uint8_t* GetDataPtr() const override { return data_->data() + position_; }

private:
    ByteArray own_;
    const ByteArray* data_ = &own_;
    int position_ = 0;
};

class GAME_API MemoryStreamOut : public IStreamOut {
public:
    MemoryStreamOut() = default;
    // A step below 1 leaves the defaults.
    MemoryStreamOut(int initialSize, int step, int maxSize);
    ~MemoryStreamOut() override = default;
    MemoryStreamOut(const MemoryStreamOut&) = delete;
    MemoryStreamOut& operator=(const MemoryStreamOut&) = delete;

    // Writes into the own bytes, capacity reserved for the initial size;
    // false (and the stream as Close left it) for a step below 1. A maximum
    // of -1 is none; it caps only what is reserved in advance.
    bool Open(int initialSize, int step, int maxSize);
    // The same, writing into the caller's array.
    bool Open(ByteArray& bytes, int initialSize, int step, int maxSize);

    // Capacity for needed bytes, in whole steps past the need.
    void Reserve(int needed);
    // Extends with zero bytes to size.
    void Resize(int size);
    const ByteArray& GetBuffer() const { return *data_; }
    int Capacity() const { return static_cast<int>(data_->capacity()); }

    const string& GetName() const override;
    // The own bytes are emptied (storage kept), the defaults restored; a
    // caller's array is left as it is.
    void Close() override;
    bool IsOpen() const override { return true; }
    int GetSize() const override { return static_cast<int>(data_->size()); }
    int GetPos() const override { return position_; }
    void Seek(int offset, int origin) override;
    // Past the 32-bit size limit nothing is written.
    int Write(const void* buffer, int count) override;

private:
    ByteArray own_;
    ByteArray* data_ = &own_;
    int position_ = 0;
    int step_ = 4096;
    int maxSize_ = -1;
};

} // namespace StdLib
