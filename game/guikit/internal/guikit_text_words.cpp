// Whole-file reads and the word cursor of the GUI's small text files.
#include "game/guikit/internal/guikit_text_words.h"

#include <charconv>
#include <cmath>

#include "game/stdlib/stdlib_stream.h"

namespace GUI::Internal {
namespace {

// Six ASCII characters count as blank whatever the locale, so a byte above 0x7F belongs to a word.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Succeeds when from_chars uses up the word to its last character: "12" passes, while "12px" stops
// at the p and fails, though value then already holds 12. Callers must therefore go by the result,
// not by value.
template <class Number, class... Base>
bool Whole(std::string_view word, Number& value, Base... base)
{
    if (word.empty())
        return false;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base...);
    return error == std::errc() && end == word.data() + word.size();
}

}  // namespace

string Upper(const string& text)
{
    string upper = text;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

ReadResult ReadWholeStream(StdLib::IStreamIn& in, std::string& text)
{
    // A position at or past the size gives zero or less, which ends as an empty text and Read.
    // With 10 bytes left and 7 arriving, the text keeps 7 and the answer is Short.
    const int left = in.GetSize() - in.GetPos();
    if (left > kMaxTextFileSize)
        return ReadResult::TooLarge;
    text.assign(left > 0 ? static_cast<size_t>(left) : 0u, '\0');
    const int arrived = text.empty() ? 0 : in.Read(text.data(), static_cast<int>(text.size()));
    // Only what arrived is parsed.
    text.resize(arrived > 0 ? static_cast<size_t>(arrived) : 0u);
    return static_cast<int>(text.size()) == (left > 0 ? left : 0) ? ReadResult::Read : ReadResult::Short;
}

std::string_view TextWords::Next()
{
    while (position_ < text_.size() && IsBlank(text_[position_]))
        ++position_;
    const size_t start = position_;
    while (position_ < text_.size() && !IsBlank(text_[position_]))
        ++position_;
    return text_.substr(start, position_ - start);
}

bool TextWords::NextWord(string& word)
{
    const std::string_view next = Next();
    word.assign(next.data(), next.size());
    return !next.empty();
}

// from_chars also accepts "inf" and "nan", so the finite test is what turns those words away.
bool TextWords::NextFloat(float& value) { return Whole(Next(), value) && std::isfinite(value); }

bool TextWords::NextUnsigned(uint64_t& value) { return Whole(Next(), value, 10); }

bool TextWords::NextHex(uint32_t& value)
{
    std::string_view word = Next();
    // A bare "0x" keeps its prefix, and then fails because parsing stops at the x.
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X'))
        word.remove_prefix(2);
    return Whole(word, value, 16);
}

// The line feed itself is consumed, so the next read starts on the following line.
void TextWords::SkipLine(size_t count)
{
    for (size_t i = 0; i < count && position_ < text_.size(); ++i)
        if (text_[position_++] == '\n')
            return;
}

}  // namespace GUI::Internal
