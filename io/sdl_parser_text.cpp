#include "io/sdl_parser.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "io/buffer_stream.h"
#include "io/internal/sdl_scan.h"

namespace xIo::xSdl {

namespace {

// A tail copied for a text read in place holds at least this much, so that
// the runs of the tokenizer over a token that ends before it never read
// beyond the block (a run looks at most sixteen characters ahead).
constexpr size_t minTail = 64;
// The tail is looked for no further back than this from the block's end; a
// text without a usable line start there is copied.
constexpr size_t maxTail = 64 * 1024;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Where the tail starts: a line start late in the text, so that no token
// runs across it (every token ends before a line end, except a string whose
// backslash takes the line end, so none may stand before it), with a
// character other than blanks at or after it, so that a blank run that
// starts before it stops inside the block. 0: there is none.
size_t TailStart(const char* block, size_t length)
{
    size_t last = length;
    while (last > 0 && IsBlank(block[last - 1]))
        --last;
    if (last == 0 || length < minTail + 1)
        return 0;
    const size_t latest = std::min(length - minTail, last - 1);
    const size_t earliest = length > maxTail ? length - maxTail : 1;
    for (size_t start = latest; start >= earliest && start > 0; --start)
        if (block[start - 1] == '\n' && (start < 2 || block[start - 2] != '\\'))
            return start;
    return 0;
}

}  // namespace

void eParser::Resize(size_t size)
{
    // The terminating zero, then room that the tokenizer's runs may read.
    text_.reset(new char[size + 1 + xScan::padding]);
    std::memset(text_.get() + size, 0, 1 + xScan::padding);
    begin_ = text_.get();
    size_ = size;
    countedAt_ = begin_;
    countedLine_ = 1;
    tailAt_ = 0;
    tailLength_ = 0;
}

void eParser::Assign(const string& text)
{
    Resize(text.size());
    std::memcpy(text_.get(), text.data(), text.size());
}

bool eParser::ReadInPlace(eStream& stream, int length)
{
    // A memory stream's buffer moves as it is written; a window's block is
    // the caller's and stays.
    const auto* window = dynamic_cast<const eBufferStream*>(&stream);
    if (!window || dynamic_cast<const eMemoryStream*>(&stream) || stream.Position() < 0 ||
        int64_t(stream.Position()) + length > window->BufferSize())
        return false;
    const char* block = reinterpret_cast<const char*>(window->Buffer()) + stream.Position();
    const size_t size = static_cast<size_t>(length);
    const size_t tail = TailStart(block, size);
    if (tail == 0)
        return false;
    Resize(size - tail);
    std::memcpy(text_.get(), block + tail, size - tail);
    begin_ = block;
    countedAt_ = block;
    size_ = size;
    tailAt_ = reinterpret_cast<uintptr_t>(block + tail);
    tailLength_ = size - tail;
    stream.Skip(length);
    return true;
}

const char* eParser::InText(const char* position) const
{
    const uintptr_t at = reinterpret_cast<uintptr_t>(position);
    const uintptr_t tail = reinterpret_cast<uintptr_t>(text_.get());
    if (tailLength_ != 0 && at - tail <= tailLength_)
        return begin_ + (size_ - tailLength_) + (at - tail);
    return position;
}

int32_t eParser::CountLine() const
{
    eParserState& state = at_->state;
    const char* at = InText(state.cptr);
    if (at >= countedAt_)
        countedLine_ += static_cast<int32_t>(std::count(countedAt_, at, '\n'));
    else
        countedLine_ -= static_cast<int32_t>(std::count(at, countedAt_, '\n'));
    countedAt_ = at;
    state.line = countedLine_;
    return countedLine_;
}

string eParser::Between(const char* first, const char* last) const
{
    return string(InText(first), InText(last));
}

}  // namespace xIo::xSdl
