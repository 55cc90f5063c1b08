#pragma once
// The message builder behind every error, warning and log text.
//
// A template that contains "%1%" is filled by numbered placeholders: each
// argument replaces every occurrence of its number ("%1%", "%2%", ...);
// numbers never supplied stay as written. Any other template is filled
// printf-style, one conversion per argument. "%%" is never turned into a
// single percent sign.
//
//     xDebug::Error(format("%1%: already locked by %2%") % name % owner);
//
// Arguments are inserted with operator%. Integers, floating-point values,
// character pointers and strings are built in. A library adds its own types
// in one of two ways:
//   - an overload `format& operator%(format&, const eTag&)` in the global
//     namespace (it is found for every argument type), or
//   - a `ToString(const X&)` overload returning `const char*` or `string`,
//     declared in X's own namespace (the global one for a global type).
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "base/base_api.h"
#include "base/string.h"

struct eFormatArg;

class BASE_API format {
public:
    format(const char* text);
    format(const string& text);

    const string& str() const { return text_; }
    operator const string&() const { return text_; }
    const char* c_str() const { return text_.c_str(); }

    // One inserter per argument kind; operator% picks the right one.
    format& InsertInt(int32_t value);
    format& InsertUInt(uint32_t value);
    format& InsertInt64(int64_t value);
    format& InsertUInt64(uint64_t value);
    format& InsertFloat(double value);
    format& InsertText(const char* text);
    format& InsertText(const std::string& text);

protected:
    void Init();
    // Replaces length characters at position by text; returns how many
    // characters were inserted.
    int ReplaceArg(const char* text, int length, int position);
    int ReplaceArg(const string& text, int length, int position);
    // The next printf-style placeholder as [start, end); start is npos when
    // there is none.
    std::pair<size_t, size_t> Pos() const;
    // This thread's 8192-byte buffer for one printf-style conversion.
    static char* FmtBuf();

private:
    format& Insert(const eFormatArg& arg);
    void InsertNumbered(const char* text, size_t length);
    void InsertSequential(const eFormatArg& arg);

    string text_;
    bool numbered_ = false;
    int32_t count_ = 0;
    size_t cursor_ = string::npos;
};

template <class T>
format& operator%(format& f, const T& value)
{
    if constexpr (std::is_enum_v<T> && std::is_convertible_v<T, int>) {
        return f % static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (sizeof(T) <= 4) {
            if constexpr (std::is_signed_v<T>)
                return f.InsertInt(static_cast<int32_t>(value));
            else
                return f.InsertUInt(static_cast<uint32_t>(value));
        } else if constexpr (std::is_signed_v<T>) {
            return f.InsertInt64(static_cast<int64_t>(value));
        } else {
            return f.InsertUInt64(static_cast<uint64_t>(value));
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        return f.InsertFloat(static_cast<double>(value));
    } else if constexpr (std::is_convertible_v<const T&, const char*>) {
        return f.InsertText(static_cast<const char*>(value));
    } else if constexpr (std::is_convertible_v<const T&, const std::string&>) {
        return f.InsertText(static_cast<const std::string&>(value));
    } else {
        return f.InsertText(ToString(value));
    }
}

// Lets insertions start on a temporary: format("%1%") % x.
template <class T>
format& operator%(format&& f, const T& value)
{
    return f % value;
}
