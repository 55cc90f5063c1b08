/*
 * Turns bytes into Base64 text and back. Encoding packs three bytes into four characters of one
 * alphabet, and decoding uses a table built from that same alphabet at compile time, so the two
 * cannot drift apart. The overloads all end in the versions that take a pointer and a count.
 * Decoding to a string passes through decoded_, which each such call overwrites.
 */
#include <cstring>

#include "game/stdlib/stdlib_encoding_converter.h"

namespace StdLib::Encoding {
namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Entries outside the alphabet stay 0, so '=' or a foreign character decodes like 'A' and raises
// no error. This is why the fill is counted separately in DecodedSize.
struct DecodeTable {
    uint8_t values[256];
    constexpr DecodeTable() : values()
    {
        for (int i = 0; i < 64; ++i)
            values[static_cast<unsigned char>(alphabet[i])] = static_cast<uint8_t>(i);
    }
};
constexpr DecodeTable decodeTable;

// The bytes that a text of length characters decodes to: three per whole
// group of four, less the last group's trailing fill. A last group of
// three or four '=' holds no byte at all.
size_t DecodedSize(const char* text, int length)
{
    // Characters after the last whole group are ignored: a length of 10 gives 2 groups.
    const size_t groups = static_cast<size_t>(length) / 4;
    if (groups == 0)
        return 0;
    const char* last = text + (groups - 1) * 4;
    int fill = 0;
    // Counts '=' backwards from the last character and stops at 4, so it never leaves the group.
    // "QUI=" has a fill of 1 and holds 2 bytes, "QQ==" has 2 and holds 1.
    while (fill < 4 && last[3 - fill] == '=')
        ++fill;
    const size_t lastBytes = fill >= 3 ? 0 : static_cast<size_t>(3 - fill);
    return (groups - 1) * 3 + lastBytes;
}

// Decodes the whole groups into out, which holds 3 bytes per group.
void DecodeGroups(const char* text, size_t groups, uint8_t* out)
{
    const unsigned char* in = reinterpret_cast<const unsigned char*>(text);
    for (size_t g = 0; g < groups; ++g, in += 4, out += 3) {
        const uint32_t a = decodeTable.values[in[0]];
        const uint32_t b = decodeTable.values[in[1]];
        const uint32_t c = decodeTable.values[in[2]];
        const uint32_t d = decodeTable.values[in[3]];
        // The casts drop the bits that belong to the byte before. "QUJD" gives 16, 20, 9 and 3,
        // which become 65, 66 and 67, the text "ABC".
        out[0] = static_cast<uint8_t>(a << 2 | (b >> 4 & 3));
        out[1] = static_cast<uint8_t>(b << 4 | (c >> 2 & 15));
        out[2] = static_cast<uint8_t>(c << 6 | d);
    }
}

} // namespace

char Converter::EncodeSixBits(int value)
{
    // A value outside 0 to 63 gives a space, which is not in the alphabet.
    return value >= 0 && value < 64 ? alphabet[value] : ' ';
}

uint8_t Converter::DecodeChar(char c)
{
    return decodeTable.values[static_cast<unsigned char>(c)];
}

void Converter::Base64Encode(const void* data, int count, string& out)
{
    // The output is emptied before the input is read, so data must not point into out. Null or
    // empty input leaves it empty.
    out.clear();
    if (!data || count <= 0)
        return;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    const size_t whole = static_cast<size_t>(count) / 3;
    const size_t rest = static_cast<size_t>(count) % 3;
    // Every started group takes four characters: 5 bytes are one whole group and a rest of 2, so 8
    // characters.
    out.resize((whole + (rest ? 1 : 0)) * 4);
    char* text = out.data();
    for (size_t g = 0; g < whole; ++g, bytes += 3, text += 4) {
        const uint32_t v = uint32_t(bytes[0]) << 16 | uint32_t(bytes[1]) << 8 | bytes[2];
        text[0] = alphabet[v >> 18];
        text[1] = alphabet[v >> 12 & 63];
        text[2] = alphabet[v >> 6 & 63];
        text[3] = alphabet[v & 63];
    }
    if (rest) {
        // Missing bytes count as zero bits. The single byte 0x41 gives v = 0x410000, whose first
        // two sextets are both 16, so the text is "QQ==".
        const uint32_t v = uint32_t(bytes[0]) << 16 | (rest == 2 ? uint32_t(bytes[1]) << 8 : 0);
        text[0] = alphabet[v >> 18];
        text[1] = alphabet[v >> 12 & 63];
        text[2] = rest == 2 ? alphabet[v >> 6 & 63] : '=';
        text[3] = '=';
    }
}

void Converter::Base64Encode(const std::vector<uint8_t>& bytes, string& out)
{
    Base64Encode(bytes.data(), static_cast<int>(bytes.size()), out);
}

void Converter::Base64Encode(const string& bytes, string& out)
{
    Base64Encode(bytes.data(), static_cast<int>(bytes.size()), out);
}

void Converter::Base64Decode(const char* text, int length, std::vector<uint8_t>& out)
{
    out.clear();
    if (!text || length <= 0)
        return;
    const size_t groups = static_cast<size_t>(length) / 4;
    // Each group writes three bytes whatever its fill, so the buffer is sized for that first and
    // cut afterwards: "QQ==" writes 3 and keeps 1.
    out.resize(groups * 3);
    DecodeGroups(text, groups, out.data());
    out.resize(DecodedSize(text, length));
}

void Converter::Base64Decode(const char* text, int length, string& out)
{
    // The text is fully decoded before out is touched, so out may be the very string that text
    // points into.
    Base64Decode(text, length, decoded_);
    out.assign(reinterpret_cast<const char*>(decoded_.data()), decoded_.size());
}

void Converter::Base64Decode(const string& text, string& out)
{
    Base64Decode(text.data(), static_cast<int>(text.size()), out);
}

} // namespace StdLib::Encoding
