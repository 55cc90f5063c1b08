/*
 * Makes random ids and turns them into text and back. Create fills 16 bytes from the system and
 * packs them into four words, low byte first; ToString prints the words in fixed-width
 * hexadecimal, and FromString reads that form again. ToShortString gives one word, too few for
 * FromString to accept.
 */
#include "game/stdlib/stdlib_uid.h"

#include <sys/random.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace StdLib {
namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// One "%X": white space, then a hexadecimal number (sign and "0x" allowed),
// kept to 32 bits.
bool ReadWord(const char*& text, uint32_t& word)
{
    while (IsSpace(*text))
        ++text;
    const char* start = text;
    char* end = nullptr;
    // Stops at the first character that is no hexadecimal digit, where the next call goes on;
    // without a number, end stays at start. A "-1" gives FFFFFFFF.
    const unsigned long value = std::strtoul(start, &end, 16);
    if (end == start)
        return false;
    text = end;
    word = static_cast<uint32_t>(value);
    return true;
}

} // namespace

void UID::Create()
{
    unsigned char bytes[16];
    size_t got = 0;
    // getrandom may be interrupted by a signal or give fewer bytes than asked, so the loop asks
    // again for the rest.
    while (got < sizeof bytes) {
        const ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            Debug::FatalError("Cannot create UID for object!");
        got += static_cast<size_t>(n);
    }
    // A random (version 4) UUID of the standard variant.
    bytes[7] = static_cast<unsigned char>((bytes[7] & 0x0F) | 0x40);
    // The version lands in the top digit of word 1 and the variant in the low byte of word 2: 0xAB
    // in bytes[7] becomes 0x4B, and 0xFF in bytes[8] becomes 0xBF. With these bits set, a created
    // id cannot equal the zero UID.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    for (int w = 0; w < 4; ++w)
        words[w] = static_cast<uint32_t>(bytes[w * 4]) | static_cast<uint32_t>(bytes[w * 4 + 1]) << 8 |
                   static_cast<uint32_t>(bytes[w * 4 + 2]) << 16 | static_cast<uint32_t>(bytes[w * 4 + 3]) << 24;
}

bool UID::FromString(const char* text)
{
    // Read into a local, so that a failure at the third number leaves no mix of old and new words.
    UID read;
    bool ok = text && text[0] == '{';
    if (ok) {
        ++text;
        for (int w = 0; w < 4 && ok; ++w)
            ok = ReadWord(text, read.words[w]);
    }
    *this = ok ? read : UID();
    return ok;
}

string UID::ToString() const
{
    return StrUtils::Format("{%08X %08X %08X %08X}", words[0], words[1], words[2], words[3]);
}

string UID::ToShortString() const
{
    return StrUtils::Format("{+%08X}", words[3]);
}

} // namespace StdLib
