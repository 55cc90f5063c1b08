#pragma once
// A text of fixed capacity that never allocates: N bytes of storage (at most
// N - 1 characters and the terminating zero) and the length.
//
//     qx::String<260> path;
//     path.assign(3, "c:\\");
//     path.append(5, "video");        // "c:\video"
//     path.appendInt(-1);             // "c:\video-1"
//
// What does not fit is cut and reported ("Buffer overflow"); the caller goes
// on with the cut text.
#include <cstdint>
#include <cstring>

#include "qx_theora/qx/qx_report.h"
#include "qx_theora/qx/qx_text.h"

namespace qx {

template <int32_t N>
class String {
    static_assert(N > 1, "a string holds at least one character");

public:
    String() { _data[0] = 0; }
    // A zero-terminated text, cut to the capacity.
    String(const char* text) { _data[0] = 0; assign(text); }
    String(const String& other) { _data[0] = 0; copyFrom(other.getStr(), other.size()); }
    // A source of N characters or more is reported and leaves the string empty.
    template <int32_t M>
    String(const String<M>& other) { _data[0] = 0; copyFrom(other.getStr(), other.size()); }
    String& operator=(const String& other) { if (this != &other) copyFrom(other.getStr(), other.size()); return *this; }
    template <int32_t M>
    String& operator=(const String<M>& other) { copyFrom(other.getStr(), other.size()); return *this; }

    // Takes length characters of text; null leaves the string unchanged.
    void assign(int32_t length, const char* text)
    {
        if (text == nullptr) {
            QX_REPORT("qx::String::assign", "FALSE", "NULL pointer");
            return;
        }
        if (length >= N) {
            QX_REPORT("qx::String::assign", "FALSE", "Buffer overflow");
            length = N - 1;
        }
        length = length < 0 ? 0 : length;
        std::memmove(_data, text, static_cast<size_t>(length));
        _data[length] = 0;
        _size = length;
    }
    void assign(const char* text) { assign(text == nullptr ? 0 : qx_strlen(text), text); }

    // Adds length characters of text, as many as fit.
    void append(int32_t length, const char* text)
    {
        if (text == nullptr) {
            QX_REPORT("qx::String::append", "FALSE", "NULL pointer");
            return;
        }
        length = length < 0 ? 0 : length;
        if (length + _size >= N) {
            QX_REPORT("qx::String::append", "FALSE", "Buffer overflow");
            length = N - 1 - _size;
        }
        std::memmove(_data + _size, text, static_cast<size_t>(length));
        _size += length;
        _data[_size] = 0;
    }
    void append(const char* text) { append(text == nullptr ? 0 : qx_strlen(text), text); }
    template <int32_t M>
    void append(const String<M>& text) { append(text.size(), text.getStr()); }
    // Adds one character; nothing when the string is full.
    void append(char c)
    {
        if (_size >= N - 1) {
            QX_REPORT("qx::String::append", "FALSE", "Buffer overflow");
            return;
        }
        _data[_size++] = c;
        _data[_size] = 0;
    }
    // Adds a number as text (signed or unsigned decimal, upper-case hexadecimal).
    void appendInt(int32_t value) { char digits[12]; append(static_cast<int32_t>(intToText(value, digits, digits + 12) - digits), digits); }
    void appendUInt(uint32_t value) { char digits[12]; append(static_cast<int32_t>(intToText(value, digits, digits + 12) - digits), digits); }
    void appendHex(uint64_t value) { char digits[17]; append(static_cast<int32_t>(intToText(value, digits, digits + 17) - digits), digits); }

    // The character at index; the length gives the terminating zero, beyond is reported.
    char operator[](int32_t index) const
    {
        if (index < 0 || index > _size) {
            QX_REPORT("qx::String::operator []", "index <= _size", "Index out of range");
            return 0;
        }
        return _data[index];
    }
    // The text from position on; beyond the text is reported and gives the whole text.
    const char* getStr(int32_t position = 0) const
    {
        if (position < 0 || position > _size) {
            QX_REPORT("qx::String::getStr", "FALSE", "Index out of range");
            return _data;
        }
        return _data + position;
    }
    int32_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    static constexpr int32_t capacity() { return N; }
    void clear() { _data[0] = 0; _size = 0; }

private:
    void copyFrom(const char* text, int32_t length)
    {
        if (length >= N) {
            QX_REPORT("qx::String::operator =", "FALSE", "right string too long");
            clear();
            return;
        }
        std::memmove(_data, text, static_cast<size_t>(length));
        _data[length] = 0;
        _size = length;
    }

    char _data[N];
    int32_t _size = 0;
};

} // namespace qx
