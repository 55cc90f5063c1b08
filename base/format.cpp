#include "base/format.h"

#include <cstring>
#include <functional>

#include "base/internal/format_conversion.h"
#include "base/internal/format_needle.h"
#include "base/internal/number_text.h"

namespace {

constexpr size_t FmtBufSize = 8192;

// Room kept past the template so that the usual arguments fit without the
// text moving.
constexpr size_t InsertRoom = 64;

thread_local char fmtBuf[FmtBufSize];

} // namespace

format::format(const char* text)
{
    const size_t length = text ? std::strlen(text) : 0;
    text_.reserve(length + InsertRoom);
    text_.assign(text ? text : "", length);
    Init();
}

format::format(const string& text)
{
    text_.reserve(text.size() + InsertRoom);
    text_.assign(text);
    Init();
}

void format::Init()
{
    numbered_ = text_.find("%1%") != string::npos;
    count_ = 0;
    cursor_ = string::npos;
}

char* format::FmtBuf()
{
    return fmtBuf;
}

int format::ReplaceArg(const char* text, int length, int position)
{
    const size_t inserted = text ? std::strlen(text) : 0;
    text_.replace(static_cast<size_t>(position), static_cast<size_t>(length), text ? text : "",
                  inserted);
    return static_cast<int>(inserted);
}

int format::ReplaceArg(const string& text, int length, int position)
{
    text_.replace(static_cast<size_t>(position), static_cast<size_t>(length), text);
    return static_cast<int>(text.size());
}

std::pair<size_t, size_t> format::Pos() const
{
    const size_t size = text_.size();
    size_t i = cursor_ + 1;  // npos + 1 is 0
    for (; i < size; ++i) {
        if (text_[i] != '%')
            continue;
        if (i + 1 == size)
            break;
        if (text_[i + 1] == '%') {
            ++i;
            continue;
        }
        size_t end = text_.find('%', i + 1);
        return {i, end == string::npos ? size : end};
    }
    return {string::npos, string::npos};
}

void format::InsertNumbered(const char* text, size_t length)
{
    ++count_;
    // An argument taken from this very text would move while it is replaced.
    const std::less<const char*> before;
    string copy;
    if (!before(text, text_.data()) && before(text, text_.data() + text_.size())) {
        copy.assign(text, length);
        text = copy.data();
    }
    char needle[NumberTextSize + 2];
    needle[0] = '%';
    const size_t digits = DecimalText(needle + 1, int64_t(count_));
    needle[digits + 1] = '%';
    const size_t needleLength = digits + 2;
    for (size_t at = FindNeedle(text_, 0, needle, needleLength); at != string::npos;
         at = FindNeedle(text_, at + length, needle, needleLength))
        text_.replace(at, needleLength, text, length);
}

void format::InsertSequential(const eFormatArg& arg)
{
    const auto [start, end] = Pos();
    if (start == string::npos)
        return;
    // The common bare conversions go straight into the text; the rest of the
    // placeholder stays where it is. A result past the conversion buffer
    // takes the general path, which cuts it.
    if (IsBareConversion(text_[start + 1], arg.kind)) {
        char number[NumberTextSize];
        const bool isText = arg.kind == eFormatArg::Text;
        const char* plain = isText ? arg.text : number;
        const size_t plainLength = isText ? arg.length : PlainText(arg, number, sizeof number);
        const size_t rest = end - start - 2;
        if (plainLength + rest < FmtBufSize) {
            text_.replace(start, 2, plain, plainLength);
            cursor_ = start + plainLength + rest - 1;
            return;
        }
    }
    char* out = FmtBuf();
    const size_t length = ConvertPlaceholder(text_.data() + start, end - start, arg, out, FmtBufSize);
    text_.replace(start, end - start, out, length);
    cursor_ = start + length - 1;
}

format& format::Insert(const eFormatArg& arg)
{
    if (!numbered_) {
        InsertSequential(arg);
    } else if (arg.kind == eFormatArg::Text) {
        InsertNumbered(arg.text, arg.length);
    } else {
        char text[NumberTextSize];
        const size_t length = PlainText(arg, text, sizeof text);
        InsertNumbered(text, length);
    }
    return *this;
}

format& format::InsertInt(int32_t value)
{
    eFormatArg arg{eFormatArg::Signed};
    arg.integer = value;
    return Insert(arg);
}

format& format::InsertUInt(uint32_t value)
{
    eFormatArg arg{eFormatArg::Unsigned};
    arg.integer = static_cast<int64_t>(value);
    return Insert(arg);
}

format& format::InsertInt64(int64_t value)
{
    eFormatArg arg{eFormatArg::Signed};
    arg.bytes = 8;
    arg.integer = value;
    return Insert(arg);
}

format& format::InsertUInt64(uint64_t value)
{
    eFormatArg arg{eFormatArg::Unsigned};
    arg.bytes = 8;
    arg.integer = static_cast<int64_t>(value);
    return Insert(arg);
}

format& format::InsertFloat(double value)
{
    eFormatArg arg{eFormatArg::Float};
    arg.number = value;
    return Insert(arg);
}

format& format::InsertText(const char* text)
{
    eFormatArg arg{eFormatArg::Text};
    if (text) {
        arg.text = text;
        arg.length = std::strlen(text);
    }
    return Insert(arg);
}

format& format::InsertText(const std::string& text)
{
    eFormatArg arg{eFormatArg::Text};
    arg.text = text.c_str();
    arg.length = text.size();
    return Insert(arg);
}
