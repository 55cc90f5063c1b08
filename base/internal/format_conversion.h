#pragma once
// One printf-style conversion of the message builder, checked against the
// argument it is given. Internal to the base library.
#include <cstddef>
#include <cstdint>

struct eFormatArg {
    enum eKind { Signed, Unsigned, Float, Text };
    eKind kind;
    int bytes = 4;          // width of an integer argument: 4 or 8
    int64_t integer = 0;    // Signed and Unsigned (the bits of the value)
    double number = 0;      // Float
    const char* text = "";  // Text, never null
    size_t length = 0;      // Text
};

// The argument's own text: a decimal number, "%g" or the text itself.
// Writes at most capacity - 1 characters and a terminator; returns the length.
size_t PlainText(const eFormatArg& arg, char* out, size_t capacity);

// Whether the conversion letter alone, with no flags, width, precision or
// length, gives the argument's plain text: "%d" and "%i" of a signed integer,
// "%u" of an unsigned one, "%g" of a floating-point value, "%s" of a text.
bool IsBareConversion(char conversion, eFormatArg::eKind kind);

// Fills out (capacity bytes, zero-terminated) from a placeholder: its leading
// conversion (flags, width, precision, length, type) applied to the argument, followed by the rest of
// the placeholder as it stands. A conversion that the argument's kind does
// not support, or that is not one we accept, gives the argument's plain text
// in its place. The result is cut to capacity - 1 characters. Returns its
// length.
size_t ConvertPlaceholder(const char* placeholder, size_t length, const eFormatArg& arg,
                          char* out, size_t capacity);
