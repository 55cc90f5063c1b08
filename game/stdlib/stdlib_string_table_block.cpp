/*
 * Writes the string table to a stream and reads it back as counts, entries and characters. Read
 * gathers the block in local vectors, checks it and replaces the members last, so a failure leaves
 * the table untouched, though the stream has moved on. The lookup index is not stored; Read drops
 * it, and the next AddString builds it again.
 */
#include "game/stdlib/stdlib_stream.h"
#include "game/stdlib/stdlib_string_table.h"

// The table's block in a stream.
namespace StdLib {
namespace {

uint32_t Swapped(uint32_t value)
{
    return __builtin_bswap32(value);
}

void WriteWord(IStreamOut& out, int32_t value, bool swapBytes)
{
    uint32_t word = static_cast<uint32_t>(value);
    if (swapBytes)
        word = Swapped(word);
    out.Write(&word, 4);
}

} // namespace

// A table of "node" and "id" gives the counts 2 and 6, the entries (0, 4) and (4, 2), then
// "nodeid": 8 + 16 + 6 = 30 bytes. The characters are single bytes and are not swapped.
void StringTable::Write(IStreamOut& out, bool swapBytes) const
{
    WriteWord(out, Count(), swapBytes);
    WriteWord(out, static_cast<int32_t>(chars_.size()), swapBytes);
    for (const Entry& entry : entries_) {
        WriteWord(out, entry.offset, swapBytes);
        WriteWord(out, entry.length, swapBytes);
    }
    if (!chars_.empty())
        out.Write(chars_.data(), static_cast<int>(chars_.size()));
}

bool StringTable::Read(IStreamIn& in, string* problem)
{
    auto fail = [problem](const char* what) {
        if (problem)
            *problem = what;
        return false;
    };
    int32_t counts[2];
    if (in.Read(counts, 8) != 8)
        return fail("the string table ends early");
    const int64_t left = static_cast<int64_t>(in.GetSize()) - in.GetPos();
    // A negative count is taken as zero, so it never reaches the vector sizes.
    const int64_t entryCount = counts[0] > 0 ? counts[0] : 0;
    const int64_t charCount = counts[1] > 0 ? counts[1] : 0;
    // Summed in 64 bits and tested before the vectors are made, so a damaged count cannot ask for
    // more memory than the stream has bytes left. Counts of 2 and 6 need 22 bytes.
    if (entryCount * 8 + charCount > left)
        return fail("the string table is larger than the file");
    std::vector<Entry> entries(static_cast<size_t>(entryCount));
    std::vector<char> chars(static_cast<size_t>(charCount));
    if (entryCount && in.Read(entries.data(), static_cast<int>(entryCount * 8)) != entryCount * 8)
        return fail("the string table ends early");
    if (charCount && in.Read(chars.data(), static_cast<int>(charCount)) != charCount)
        return fail("the string table ends early");
    // A block without entries or characters leaves that part as it was.
    const int64_t charsAfter = charCount ? charCount : static_cast<int64_t>(chars_.size());
    // When the block brings characters but no entries, the entries already held are checked
    // against the new characters. The sum is 64-bit because offset 2147483647 with length 1 would
    // overflow 32 bits.
    for (const Entry& entry : entryCount ? entries : entries_)
        if (entry.offset < 0 || entry.length < 0 || static_cast<int64_t>(entry.offset) + entry.length > charsAfter)
            return fail("a string lies outside the string table");
    if (entryCount)
        entries_ = std::move(entries);
    if (charCount)
        chars_ = std::move(chars);
    slots_.clear();
    hashes_.clear();
    return true;
}

} // namespace StdLib
