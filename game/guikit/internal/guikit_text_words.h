#pragma once
// The GUI's small text files read whole and walked word by word: a read
// bounded in size that keeps what arrived, and a cursor over white-space
// separated words with the number forms those files use.
//
//     std::string text;
//     if (GUI::Internal::ReadWholeStream(*in, text) == GUI::Internal::ReadResult::Read) {
//         GUI::Internal::TextWords words(text);
//         uint32_t code = 0;
//         string token;
//         while (words.NextHex(code) && words.NextWord(token)) ...
//     }
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/string.h"

namespace StdLib {
class IStreamIn;
}

namespace GUI::Internal {

// The most bytes a GUI text file may hold.
constexpr int kMaxTextFileSize = 1 << 20;

enum class ReadResult {
    Read,      // the whole stream arrived
    Short,     // fewer bytes than the stream's size arrived; those are kept
    TooLarge,  // the stream is larger than kMaxTextFileSize; nothing read
};

// The text with its ASCII letters upper-cased, whatever the locale.
string Upper(const string& text);

// Reads the stream from its position to its size into text.
ReadResult ReadWholeStream(StdLib::IStreamIn& in, std::string& text);

class TextWords {
public:
    explicit TextWords(std::string_view text) : text_(text) {}

    // The next run of non-blank characters; false at the end.
    bool NextWord(string& word);
    // The next word read whole as a decimal number; false when it is none.
    bool NextFloat(float& value);
    // The next word read whole as unsigned decimal digits (at most 64 bits).
    bool NextUnsigned(uint64_t& value);
    // The next word read whole as a 32-bit hexadecimal number, "0x" allowed.
    bool NextHex(uint32_t& value);
    // Skips up to count characters, stopping after the first line feed.
    void SkipLine(size_t count);
    // The characters not yet read.
    size_t Remaining() const { return text_.size() - position_; }

private:
    std::string_view Next();

    std::string_view text_;
    size_t position_ = 0;
};

}  // namespace GUI::Internal
