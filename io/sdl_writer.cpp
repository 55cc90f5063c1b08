#include "io/sdl_writer.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include <sys/mman.h>

#include "base/convert.h"
#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"
#include "io/file_stream.h"
#include "io/internal/sdl_number.h"
#include "io/repository.h"
#include "io/stream.h"

namespace xIo::xSdl {

namespace {

// Where the writer reports from.
constexpr xDebug::eWhere kLostOutput{"sdl_writer", 170};
constexpr xDebug::eWhere kInvalidFloat{"sdl_writer", 140};

// The output collected in memory. It grows geometrically; once large it
// lives in its own mapping, which grows by remapping its pages rather than
// by copying them.
class eOutput {
public:
    eOutput() { Grow(1024); }
    ~eOutput()
    {
        if (mapped_)
            munmap(data_, capacity_);
        else
            std::free(data_);
    }
    eOutput(const eOutput&) = delete;
    eOutput& operator=(const eOutput&) = delete;

    bool empty() const { return size_ == 0; }
    size_t size() const { return size_; }
    const char* data() const { return data_; }
    // Shortens the output to size.
    void resize(size_t size) { size_ = size; }

    // Room for length more characters, which the caller fills.
    char* Extend(size_t length)
    {
        if (capacity_ - size_ < length)
            Grow(length);
        char* at = data_ + size_;
        size_ += length;
        return at;
    }
    void append(const char* text, size_t length)
    {
        if (!length)
            return;
        char* at = Extend(length);
        // Short pieces, the most of them, as two copies of a fixed size that
        // may overlap.
        if (length >= 8 && length <= 16) {
            std::memcpy(at, text, 8);
            std::memcpy(at + length - 8, text + length - 8, 8);
        } else if (length >= 4 && length < 8) {
            std::memcpy(at, text, 4);
            std::memcpy(at + length - 4, text + length - 4, 4);
        } else if (length < 4) {
            at[0] = text[0];
            at[length / 2] = text[length / 2];
            at[length - 1] = text[length - 1];
        } else {
            std::memcpy(at, text, length);
        }
    }
    void append(size_t count, char c)
    {
        if (count)
            std::memset(Extend(count), c, count);
    }
    void push_back(char c) { *Extend(1) = c; }

private:
    static constexpr size_t mapFrom = 1 << 20;

    void Grow(size_t length)
    {
        size_t capacity = capacity_ ? capacity_ * 2 : length;
        if (capacity < size_ + length)
            capacity = size_ + length;
        void* data;
        if (capacity < mapFrom) {
            data = std::realloc(data_, capacity);
        } else if (mapped_) {
            data = mremap(data_, capacity_, capacity, MREMAP_MAYMOVE);
        } else {
            data = mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (data != MAP_FAILED) {
                std::memcpy(data, data_, size_);
                std::free(data_);
                mapped_ = true;
            }
        }
        if (!data || data == MAP_FAILED)
            throw std::bad_alloc();
        // A large output is filled front to back: large pages take far fewer
        // faults to fill it. Only advice; refused, it changes nothing.
        if (mapped_)
            madvise(data, capacity, MADV_HUGEPAGE);
        data_ = static_cast<char*>(data);
        capacity_ = capacity;
    }

    char* data_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
    bool mapped_ = false;
};

}  // namespace

// Hidden, so that the writer's calls among its own steps stay inside the
// library.
struct IO_LOCAL eWriter::eState {
    // What is pending before any further output: a line end, a separator.
    // Kept in one byte, always stored and tested whole.
    enum : uint8_t { pendingLine = 1, pendingSpace = 2 };

    // An open block: where its "{" begins (before the line end and the
    // separator written ahead of it), what was pending then, and the
    // position of its stateof mark, if it has one.
    struct eOpen {
        size_t start = 0;
        size_t mark = 0;
        bool marked = false;
        uint8_t pending = 0;
    };

    int16_t depth = 0;
    uint8_t pending = 0;
    bool hex = false;
    std::vector<eOpen> blocks;
    eOutput buffer;

    void Separate() { pending = pendingSpace; }
    void BeforeOutput()
    {
        if (pending)
            Pending();
    }
    void Pending()
    {
        if ((pending & pendingLine) && !buffer.empty())
            LineEnd();
        if (pending & pendingSpace)
            buffer.push_back(' ');
        pending = 0;
    }
    // "\r\n" and a tab for each open block.
    void LineEnd()
    {
        static constexpr char lineAndTabs[] = "\r\n\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
        const size_t tabs = static_cast<size_t>(depth > 0 ? depth : 0);
        if (tabs <= sizeof lineAndTabs - 3) {
            // One copy of a fixed size, the unused end given back.
            char* at = buffer.Extend(sizeof lineAndTabs - 1);
            std::memcpy(at, lineAndTabs, sizeof lineAndTabs - 1);
            buffer.resize(buffer.size() - (sizeof lineAndTabs - 3 - tabs));
        } else {
            buffer.append("\r\n", 2);
            buffer.append(tabs, '\t');
        }
    }
    void Begin()
    {
        eOpen& block = blocks.emplace_back();
        block.start = buffer.size();
        block.pending = pending;
        BeforeOutput();
        ++depth;
        buffer.push_back('{');
    }
    void Ident(const char* text)
    {
        BeforeOutput();
        if (text)
            buffer.append(text, std::strlen(text));
        Separate();
    }
    void End();
    void Mark();
};

eWriter::eWriter() = default;

eWriter::eWriter(eStream* stream)
{
    Open(stream);
}

eWriter::eWriter(const eName<eResourceNameTag>& name)
{
    Open(name);
}

eWriter::~eWriter()
{
    Flush();
}

void eWriter::Clear()
{
    delete state_;
    if (owned_)
        delete target_;
    Reset();
}

void eWriter::Reset()
{
    target_ = nullptr;
    owned_ = false;
    state_ = nullptr;
    targetName_.clear();
}

eWriter::eState& eWriter::State()
{
    if (__builtin_expect(!state_, 0))
        Create();
    return *state_;
}

void eWriter::Create()
{
    state_ = new eState;
}

bool eWriter::Open(eStream* stream)
{
    return Attach(stream, false, string());
}

bool eWriter::Open(const eName<eResourceNameTag>& name)
{
    return Attach(GetStream(name, eModeWrite | eModeCreate | eModeRetry, defaultBufferSize), true, name);
}

bool eWriter::Open(const eName<eFileNameTag>& file)
{
    auto stream = std::make_unique<eFileStream>();
    stream->Open(file, eModeWrite | eModeCreate | eModeRetry, defaultBufferSize);
    return Attach(stream.release(), true, file);
}

bool eWriter::Attach(eStream* stream, bool owned, const string& name)
{
    target_ = stream;
    owned_ = owned && stream;
    targetName_ = name;
    State();
    return stream && stream->IsOpen();
}

void eWriter::Flush()
{
    if (!state_ && !target_)
        return;
    eState& state = State();
    bool lost = false;
    if (target_) {
        state.pending &= ~eState::pendingSpace;
        if (!state.buffer.empty())
            BeforeOutput();
        if (!state.buffer.empty()) {
            if (target_->IsOpen())
                target_->Write(state.buffer.data(), static_cast<int>(state.buffer.size()));
            lost = !target_->IsOpen() || target_->Enabled(eStateFailed);
        }
    } else {
        lost = !state.buffer.empty();
    }
    // Output that cannot reach its target is reported, never dropped silently.
    if (lost)
        xDebug::Warning(0, kLostOutput,
                        format("SDL: %1% bytes could not be written to \"%2%\"") %
                            static_cast<uint32_t>(state.buffer.size()) % targetName_);
    delete state_;
    if (owned_)
        delete target_;
    Reset();
}

void eWriter::Put(const char* text, size_t length)
{
    State().buffer.append(text, length);
}

void eWriter::BeforeOutput()
{
    State().BeforeOutput();
}

void eWriter::WriteString(const char* text)
{
    BeforeOutput();
    eOutput& buffer = State().buffer;
    buffer.push_back('"');
    if (!text)
        text = "";
    // One scan finds both the length and whether anything needs an escape.
    const size_t plain = std::strcspn(text, "\\\"\n\r\t");
    if (text[plain]) {
        string escaped(text);
        ConvertEscSequence(&escaped, true);
        buffer.append(escaped.data(), escaped.size());
    } else {
        buffer.append(text, plain);
    }
    buffer.push_back('"');
    State().Separate();
}

void eWriter::WriteFloat(float value)
{
    if (!std::isfinite(value)) {
        xDebug::Warning(0, kInvalidFloat,
                        format("Saving invalid floating number %1%. It was truncated to 0") % value);
        value = 0;
    }
    BeforeOutput();
    // Written in place, the room not used given back.
    eOutput& buffer = State().buffer;
    char* const text = buffer.Extend(xNumber::floatTextSize);
    buffer.resize(buffer.size() - (xNumber::floatTextSize - xNumber::FloatText(text, value)));
    State().Separate();
}

void eWriter::WriteInt(int32_t value)
{
    BeforeOutput();
    eState& state = State();
    // Decimal, or "0x" and the lower-case digits of the 32-bit value,
    // written in place.
    constexpr size_t room = 16;
    char* const text = state.buffer.Extend(room);
    char* end;
    if (state.hex) {
        text[0] = '0';
        text[1] = 'x';
        end = std::to_chars(text + 2, text + room, static_cast<uint32_t>(value), 16).ptr;
    } else {
        end = std::to_chars(text, text + room, value).ptr;
    }
    state.buffer.resize(state.buffer.size() - static_cast<size_t>(text + room - end));
    state.hex = false;
    state.Separate();
}

void eWriter::WriteTag(const char* text)
{
    if (!text || !*text)
        return;
    BeforeOutput();
    Put("#", 1);
    Put(text, std::strlen(text));
    State().Separate();
}

void eWriter::WriteIdent(const char* text)
{
    State().Ident(text);
}

void eWriter::BeginBlock()
{
    State().Begin();
}

void eWriter::EndBlock()
{
    State().End();
}

void eWriter::eState::End()
{
    --depth;
    if (!blocks.empty()) {
        const eOpen block = blocks.back();
        blocks.pop_back();
        if (block.marked && block.mark == buffer.size()) {
            // Nothing was written since the mark: take the whole block back,
            // and with it what it wrote ahead of its "{", so that what was
            // pending before it is pending again.
            buffer.resize(block.start);
            pending = static_cast<uint8_t>((block.pending & pendingSpace) | ((pending | block.pending) & pendingLine));
            return;
        }
    }
    pending &= ~pendingSpace;
    BeforeOutput();
    buffer.push_back('}');
}

void eWriter::eState::Mark()
{
    // The first mark of a block counts; outside any block there is nothing
    // to take back.
    if (!blocks.empty() && !blocks.back().marked) {
        blocks.back().marked = true;
        blocks.back().mark = buffer.size();
    }
}

void eWriter::EndLine()
{
    State().pending |= eState::pendingLine;
}

void eWriter::Hex(bool hex)
{
    State().hex = hex;
}

void eWriter::StateOf()
{
    State().Mark();
}

eWriter::eBlock::eBlock(eWriter& writer, const char* name) : writer_(writer)
{
    eState& state = writer_.State();
    state.Begin();
    state.Ident(name);
}

eWriter::eBlock::~eBlock()
{
    eState& state = writer_.State();
    state.End();
    state.pending |= eState::pendingLine;
}

eWriter& begb(eWriter& w)
{
    w.BeginBlock();
    return w;
}

eWriter& endb(eWriter& w)
{
    w.EndBlock();
    return w;
}

eWriter& endbl(eWriter& w)
{
    w.EndBlock();
    w.EndLine();
    return w;
}

eWriter& endl(eWriter& w)
{
    w.EndLine();
    return w;
}

eWriter& dec(eWriter& w)
{
    w.Hex(false);
    return w;
}

eWriter& hex(eWriter& w)
{
    w.Hex(true);
    return w;
}

eWriter& stateof(eWriter& w)
{
    w.StateOf();
    return w;
}

}  // namespace xIo::xSdl
