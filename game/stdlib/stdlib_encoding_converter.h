#pragma once
// A converter between code pages and UTF-8 (through wide text) and between
// bytes and base64 text (the RFC 4648 alphabet, '=' fill, no line breaks).
// Its owner keeps it and reuses its buffers for every conversion.
//
//     StdLib::Encoding::Converter converter;
//     string utf8;
//     converter.ANSIToUTF8(text, StdLib::Encoding::CP_1251, utf8);
//     string coded;
//     converter.Base64Encode(bytes.data(), int(bytes.size()), coded);   // "TWFu"
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_encoding.h"
#include "game/stdlib/stdlib_grow_char_buffer.h"

namespace StdLib::Encoding {

class GAME_API Converter {
public:
    Converter();

    // Releases the buffers' storage.
    void Free();
    // The converter's own result buffer.
    GrowCharBuffer<char>& Narrow() { return narrow_; }

    // Into out (grown as needed, zero after the text) with its length;
    // false and an empty result when nothing converts (an empty text too).
    bool ANSIToUTF8(const string& text, uint32_t codePage, GrowCharBuffer<char>& out, int& outLength);
    // A negative length reads to the first zero.
    bool UTF8ToANSI(const char* bytes, int length, uint32_t codePage, GrowCharBuffer<char>& out, int& outLength);
    // The same through the converter's own buffer; out is cleared on
    // failure.
    void ANSIToUTF8(const string& text, uint32_t codePage, string& out);
    void UTF8ToANSI(const char* bytes, int length, uint32_t codePage, string& out);

    void Base64Encode(const void* bytes, int count, string& out);
    void Base64Encode(const std::vector<uint8_t>& bytes, string& out);
    void Base64Encode(const string& bytes, string& out);
    // Any text decodes: characters outside the alphabet count as 0, the
    // characters past the last whole group of four are ignored, and only
    // the last group's trailing '=' shorten the result.
    void Base64Decode(const char* text, int length, std::vector<uint8_t>& out);
    void Base64Decode(const char* text, int length, string& out);
    void Base64Decode(const string& text, string& out);

    // The alphabet character of 0 ... 63, a space above.
    static char EncodeSixBits(int value);
    // The value of an alphabet character; 0 for '=' and anything else.
    static uint8_t DecodeChar(char c);

private:
    bool FromWide(uint32_t codePage, GrowCharBuffer<char>& out, int& outLength);

    GrowCharBuffer<char> narrow_;
    std::wstring wide_;
    std::string bytes_;
    std::vector<uint8_t> decoded_;
};

} // namespace StdLib::Encoding
