// Fuzz target for the binary stream decoding: packed integers, strings,
// lines, fixed-width values and packed streams read from untrusted bytes.
// Any bytes must decode to values or mark the stream failed with a warning,
// never crash, leak, allocate out of proportion or raise an error.
//
// Input: one byte whose low six bits count the operation bytes that follow
// and whose top bit reads the data through a window on the input rather
// than through a memory stream holding a copy; then the operations; the rest
// is the data.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "io/buffer_stream.h"
#include "io/packed_stream.h"
#include "io/stream.h"

namespace {

void Expect(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// A value written in the packed form reads back as itself, from one to five
// bytes.
void PackedRoundTrip(uint32_t value)
{
    xIo::eMemoryStream side;
    side << xIo::dwordpacker(value);
    Expect(side.Size() >= 1 && side.Size() <= 5, "a packed integer takes one to five bytes");
    side.Reset();
    uint32_t back = 0;
    side >> xIo::dwordunpacker(&back);
    Expect(back == value && !side.Enabled(xIo::eStateFailed), "a packed integer reads back as itself");
}

// A string written reads back as itself, up to its first zero: the text is
// written as a zero-terminated one.
void StringRoundTrip(const string& text)
{
    xIo::eMemoryStream side;
    side << text;
    side.Reset();
    Expect(side.GetString() == text.c_str() && !side.Enabled(xIo::eStateFailed), "a string reads back as itself");
}

// The operations, each taking its arguments from the operation bytes after it.
class eDecoder {
public:
    eDecoder(xIo::eStream& stream, const uint8_t* ops, size_t count) : s_(stream), ops_(ops), count_(count) {}

    bool More() const { return at_ < count_; }

    void Step()
    {
        const uint8_t op = Next();
        const int before = s_.Position();
        const bool failed = s_.Enabled(xIo::eStateFailed);
        switch (op % 15) {
        case 0: s_.GetByte(); break;
        case 1: s_.GetWord(); break;
        case 2: s_.GetInt(); break;
        case 3: s_.GetQword(); break;
        case 4: s_.GetFloat(); break;
        case 5: {
            const uint32_t looked = s_.LookDword();
            const bool lookFailed = s_.Enabled(xIo::eStateFailed);
            const uint32_t read = s_.GetDword();
            Expect(lookFailed || s_.Enabled(xIo::eStateFailed) || looked == read, "a look reads what follows");
            break;
        }
        case 6: {
            uint32_t value = 0;
            s_ >> xIo::dwordunpacker(&value);
            if (!failed && !s_.Enabled(xIo::eStateFailed))
                Expect(s_.Position() - before >= 1 && s_.Position() - before <= 5,
                       "a packed integer is one to five bytes");
            PackedRoundTrip(value);
            break;
        }
        case 7: {
            const string text = s_.GetString();
            Expect(text.size() <= size_t(xIo::eStream::maxStringLength), "a string is no longer than its form");
            if (!failed && !s_.Enabled(xIo::eStateFailed))
                Expect(size_t(s_.Position() - before) >= text.size() + 1, "a string comes from its bytes");
            StringRoundTrip(text);
            break;
        }
        case 8: s_.GetLine(op & 0x10); break;
        case 9: s_.Seek(int(int8_t(Next())) * 7, xIo::eSeekDir(op / 15 % 3)); break;
        case 10: s_.Skip(int(int8_t(Next()))); break;
        case 11: {
            std::vector<uint8_t> bytes(size_t(Next()) * 3);
            s_.Read(bytes.data(), int(bytes.size()));
            break;
        }
        case 12: {
            bool b;
            double d;
            unsigned long long q;
            unsigned long l;
            s_ >> b >> d >> q >> l;
            break;
        }
        case 13: {
            xIo::eMemoryStream copy;
            copy.CopyFrom(s_, int(Next()) - 1);
            break;
        }
        default: Unpack(); break;
        }
    }

private:
    uint8_t Next() { return at_ < count_ ? ops_[at_++] : 0; }

    // What is left, as a packed stream: unpacked, it is read a little.
    void Unpack()
    {
        const int left = s_.Left();
        if (left <= 0)
            return;
        std::vector<uint8_t> bytes(static_cast<size_t>(left));
        s_.Read(bytes.data(), left);
        xIo::eMemoryStreamPacked packed(left);
        packed.Write(bytes.data(), left);
        if (packed.Unpack()) {
            uint32_t value = 0;
            packed >> xIo::dwordunpacker(&value);
            packed.GetString();
        }
    }

    xIo::eStream& s_;
    const uint8_t* ops_;
    size_t count_;
    size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t count = std::min<size_t>(data[0] & 0x3F, size - 1);
    const uint8_t* ops = data + 1;
    const uint8_t* payload = ops + count;
    const int length = int(size - 1 - count);

    std::unique_ptr<xIo::eStream> stream;
    if (data[0] & 0x80) {
        stream = std::make_unique<xIo::eBufferStream>(payload, static_cast<unsigned long>(length));
    } else {
        auto memory = std::make_unique<xIo::eMemoryStream>();
        memory->Write(payload, length);
        memory->Reset();
        stream = std::move(memory);
    }
    eDecoder decoder(*stream, ops, count);
    // Without operations the data is read as packed integers and strings
    // by turns to its end.
    if (count == 0) {
        for (int n = 0; !stream->Eos() && n < 4096; ++n) {
            uint32_t value = 0;
            *stream >> xIo::dwordunpacker(&value);
            PackedRoundTrip(value);
            StringRoundTrip(stream->GetString());
        }
    }
    while (decoder.More())
        decoder.Step();
    return 0;
}

#endif
