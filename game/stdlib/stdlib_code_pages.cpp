/*
 * Converts the bytes of a code page to wide characters and back, always appending to the output.
 * UTF-8 is handled here by hand, with a replacement character for whatever is malformed; other
 * pages go one character at a time through the platform's tables. A page without a table adds
 * nothing, and KnownCodePage tells that beforehand. A wide character stands for a whole code
 * point, so the code relies on a wchar_t of 32 bits.
 */
#include "game/stdlib/internal/code_pages.h"

#include "game/stdlib/stdlib_encoding.h"
#include "platform/code_page.h"

namespace StdLib::Internal {
namespace {

constexpr wchar_t replacement = 0xFFFD;

// The system and thread pages are fixed to 1252, so results do not depend on the settings of the
// machine.
uint32_t TablePage(uint32_t page)
{
    return page == Encoding::CP_ACP || page == Encoding::CP_THREAD_ACP ? Encoding::CP_1252 : page;
}

// The length of a valid sequence that starts with the lead byte, and the
// bounds of its second byte; 0 for a byte that starts none.
int SequenceLength(unsigned char lead, unsigned char& low, unsigned char& high)
{
    low = 0x80;
    high = 0xBF;
    // C0 and C1 are left out because they could only spell ASCII in two bytes; 80 to BF can only
    // continue a sequence.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // After E0 a second byte below A0 would spell a code under U+0800, which has a shorter
        // form. The bound after F0 below does the same for codes under U+10000.
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F; // no surrogates
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F; // nothing past U+10FFFF
        return 4;
    }
    return 0;
}

void DecodeUtf8(const unsigned char* bytes, size_t count, std::wstring& out)
{
    size_t i = 0;
    while (i < count) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            out += static_cast<wchar_t>(lead);
            ++i;
            continue;
        }
        unsigned char low, high;
        const int length = SequenceLength(lead, low, high);
        uint32_t code = length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        // The lead is always taken, even when it starts no sequence, so every round moves on by at
        // least one byte.
        size_t taken = 1;
        // A sequence cut short or broken is one replacement for the bytes
        // that began it.
        while (length > 0 && taken < static_cast<size_t>(length) && i + taken < count) {
            const unsigned char next = bytes[i + taken];
            // Only the second byte has narrowed bounds; later ones may be anything from 80 to BF.
            const unsigned char min = taken == 1 ? low : 0x80;
            const unsigned char max = taken == 1 ? high : 0xBF;
            // The byte that breaks a sequence is not consumed but starts the next round: E2 82 41
            // gives one replacement and then 'A'.
            if (next < min || next > max)
                break;
            // Each further byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC, the euro
            // sign.
            code = code << 6 | (next & 0x3F);
            ++taken;
        }
        out += length > 0 && taken == static_cast<size_t>(length) ? static_cast<wchar_t>(code) : replacement;
        i += taken;
    }
}

void EncodeUtf8(const wchar_t* text, size_t count, std::string& out)
{
    for (size_t i = 0; i < count; ++i) {
        uint32_t code = static_cast<uint32_t>(text[i]);
        // Surrogates and values past U+10FFFF have no UTF-8 form, so they are written as the
        // replacement, EF BF BD.
        if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            code = replacement;
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            // The lead carries the high bits and the next byte the low six: U+00E9 becomes C3 A9.
            out += static_cast<char>(0xC0 | code >> 6);
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | code >> 12);
            out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | code >> 18);
            out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
}

} // namespace

bool KnownCodePage(uint32_t page)
{
    // UTF-8 is known without a table, since it is converted by code.
    return page == Encoding::CP_UTF8 || xPlatform::HasCodePage(TablePage(page));
}

void DecodeToWide(const char* bytes, size_t count, uint32_t page, std::wstring& out)
{
    if (page == Encoding::CP_UTF8) {
        DecodeUtf8(reinterpret_cast<const unsigned char*>(bytes), count, out);
        return;
    }
    const uint32_t table = TablePage(page);
    // The output keeps what it already held and gains nothing.
    if (!xPlatform::HasCodePage(table))
        return;
    for (size_t i = 0; i < count; ++i)
        out += xPlatform::CodePageToWide(table, bytes[i]);
}

void EncodeFromWide(const wchar_t* text, size_t count, uint32_t page, std::string& out)
{
    if (page == Encoding::CP_UTF8) {
        EncodeUtf8(text, count, out);
        return;
    }
    const uint32_t table = TablePage(page);
    if (!xPlatform::HasCodePage(table))
        return;
    for (size_t i = 0; i < count; ++i) {
        char c;
        // A character the page lacks becomes '?', so the output gains one byte for each wide
        // character.
        out += xPlatform::WideToCodePage(table, text[i], &c) ? c : '?';
    }
}

} // namespace StdLib::Internal
