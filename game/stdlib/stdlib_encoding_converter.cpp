/*
 * Converts text between a code page and UTF-8 in two steps: the input is decoded to wide
 * characters in wide_, then encoded into bytes_ and copied to the caller's buffer. Both directions
 * share the second step, FromWide, which expects wide_ to be filled already. The string overloads
 * run the buffer ones through narrow_. Since these members are scratch space for every conversion,
 * one converter must not run two conversions at once.
 */
#include "game/stdlib/stdlib_encoding_converter.h"

#include <cstring>

#include "game/stdlib/internal/code_pages.h"

namespace StdLib::Encoding {
namespace {

// An empty result: the buffer's first character zero.
bool Empty(GrowCharBuffer<char>& out, int& outLength)
{
    out.GrowTo(1);
    out.Data()[0] = 0;
    outLength = 0;
    return false;
}

} // namespace

Converter::Converter() : narrow_(512)
{
    narrow_.GrowTo(2048);
}

void Converter::Free()
{
    narrow_.Free();
    // Swapping with a temporary gives the capacity back, which clear() would keep.
    std::wstring().swap(wide_);
    std::string().swap(bytes_);
    std::vector<uint8_t>().swap(decoded_);
}

bool Converter::FromWide(uint32_t codePage, GrowCharBuffer<char>& out, int& outLength)
{
    // Emptied first, so that an empty bytes_ below means this call encoded nothing.
    bytes_.clear();
    Internal::EncodeFromWide(wide_.data(), wide_.size(), codePage, bytes_);
    if (bytes_.empty())
        return Empty(out, outLength);
    // One more for the closing zero: 5 encoded bytes need room for 6, while outLength stays 5.
    out.GrowTo(static_cast<int>(bytes_.size()) + 1);
    std::memcpy(out.Data(), bytes_.data(), bytes_.size());
    out.Data()[bytes_.size()] = 0;
    outLength = static_cast<int>(bytes_.size());
    return true;
}

bool Converter::ANSIToUTF8(const string& text, uint32_t codePage, GrowCharBuffer<char>& out, int& outLength)
{
    wide_.clear();
    Internal::DecodeToWide(text.data(), text.size(), codePage, wide_);
    if (wide_.empty())
        return Empty(out, outLength);
    return FromWide(CP_UTF8, out, outLength);
}

bool Converter::UTF8ToANSI(const char* bytes, int length, uint32_t codePage, GrowCharBuffer<char>& out,
                           int& outLength)
{
    // A zero first byte ends a text given without its length; one given
    // with it is read whole, zeros and all, as the writer wrote it.
    if (!bytes || length == 0 || (length < 0 && !bytes[0]))
        return Empty(out, outLength);
    const size_t count = length < 0 ? std::strlen(bytes) : static_cast<size_t>(length);
    wide_.clear();
    Internal::DecodeToWide(bytes, count, CP_UTF8, wide_);
    return FromWide(codePage, out, outLength);
}

void Converter::ANSIToUTF8(const string& text, uint32_t codePage, string& out)
{
    int length = 0;
    // Goes through narrow_, so whatever a caller still reads from Narrow() is overwritten.
    if (ANSIToUTF8(text, codePage, narrow_, length))
        out.assign(narrow_.Data(), static_cast<size_t>(length));
    else
        out.clear();
}

void Converter::UTF8ToANSI(const char* bytes, int length, uint32_t codePage, string& out)
{
    int converted = 0;
    if (UTF8ToANSI(bytes, length, codePage, narrow_, converted))
        out.assign(narrow_.Data(), static_cast<size_t>(converted));
    else
        out.clear();
}

} // namespace StdLib::Encoding
