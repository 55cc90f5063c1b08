#pragma once
// Each distinct text once, with a small index for it: the binary XML form
// writes every name and string through one table and stores the table as
// one block (entry count, character count, the (offset, length) entries,
// the characters).
//
//     StdLib::StringTable table;
//     int id = table.AddString("node");    // 0; the same text again gives 0
//     table.Write(out, false);
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"

namespace StdLib {

class IStreamIn;
class IStreamOut;

class GAME_API StringTable {
public:
    struct Entry {
        int32_t offset;
        int32_t length;
    };

    // The index of the entry with the same bytes, or of a new one.
    int AddString(const string& text);
    // False, with out unchanged, outside the table.
    bool GetString(int index, string& out) const;
    int Count() const { return static_cast<int>(entries_.size()); }
    void Clear();

    // The block; with swapBytes each 32-bit number is written big-endian.
    void Write(IStreamOut& out, bool swapBytes) const;
    // Reads a block written without swapping. False, and the table as it
    // was, when the stream ends early or the block does not hold together
    // (counts beyond the bytes left, an entry outside the characters); the
    // problem is told in *problem.
    bool Read(IStreamIn& in, string* problem = nullptr);

private:
    int Find(const char* text, size_t length, uint64_t hash) const;
    void Index(int id, uint64_t hash);
    void Rebuild();

    std::vector<Entry> entries_;
    std::vector<char> chars_;
    // Open addressing over the entry ids, with each entry's hash beside it,
    // so that adding stays linear in the texts written.
    std::vector<int32_t> slots_;
    std::vector<uint64_t> hashes_;
};

} // namespace StdLib
