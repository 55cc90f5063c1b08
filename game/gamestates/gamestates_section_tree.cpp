// The state graph's section writer and the export's node ids. Each line is
// put together in one buffer and handed to the stream's buffer whole, past
// the stream's per-insertion formatting.
#include "game/gamestates/internal/gamestates_section_tree.h"

#include <charconv>
#include <cstring>
#include <initializer_list>

#include "game/stdlib/stdlib_debug.h"

namespace GameStates {
namespace {

std::map<const IStateTreeItem*, int> xgmlIds;

constexpr std::string_view kAttributeKey = "<attribute key=\"";
constexpr std::string_view kAttributeType = "\" type=\"";
constexpr std::string_view kAttributeValue = "\">";
constexpr std::string_view kAttributeEnd = "</attribute>\n";

// Copies the part to at and answers its end. The pieces of a line are short:
// two copies of a fixed size that may overlap, no call.
inline char* Copy(char* at, std::string_view part)
{
    const char* from = part.data();
    const size_t length = part.size();
    if (length >= 8 && length <= 16) {
        std::memcpy(at, from, 8);
        std::memcpy(at + length - 8, from + length - 8, 8);
    } else if (length >= 4 && length < 8) {
        std::memcpy(at, from, 4);
        std::memcpy(at + length - 4, from + length - 4, 4);
    } else if (length > 16) {
        std::memcpy(at, from, length);
    } else if (length > 0) {
        at[0] = from[0];
        at[length / 2] = from[length / 2];
        at[length - 1] = from[length - 1];
    }
    return at + length;
}

}  // namespace

std::map<const IStateTreeItem*, int>& XgmlIds() { return xgmlIds; }

SectionTree::SectionTree(string& indent, std::ostream& stream) : indent(indent), stream(stream)
{
    pushed.reserve(4);
}

SectionTree::~SectionTree() { Assert(CheckEmpty()); }

void SectionTree::Put(std::initializer_list<std::string_view> parts)
{
    size_t total = indent.size();
    for (const std::string_view part : parts)
        total += part.size();
    // The line's memory is kept from line to line; only its first total
    // characters are this line.
    if (line.size() < total)
        line.resize(total < 2 * line.size() ? 2 * line.size() : total);
    char* at = Copy(line.data(), indent);
    for (const std::string_view part : parts)
        at = Copy(at, part);
    std::streambuf* target = stream.rdbuf();
    const std::streamsize size = std::streamsize(total);
    if (target == nullptr || target->sputn(line.data(), size) != size)
        stream.setstate(std::ios::badbit);
}

void SectionTree::Line(std::string_view text) { Put({text, "\n"}); }

void SectionTree::PushSection(std::string_view name)
{
    Put({"<section name=\"", name, "\">\n"});
    indent += '\t';
    pushed.emplace_back(name);
}

void SectionTree::PopSection(std::string_view name)
{
    // A pop with none open is the same broken nesting as a wrong name.
    if (pushed.empty() || pushed.back() != name)
        Debug::AssertFailed("pushed.back() == name", __FILE__, __PRETTY_FUNCTION__, __LINE__);
    if (!pushed.empty())
        pushed.pop_back();
    if (!indent.empty())
        indent.pop_back();
    Put({"</section>\n"});
}

void SectionTree::Attribute(std::string_view key, std::string_view value) { Attribute(key, "String", value); }

void SectionTree::Attribute(std::string_view key, std::string_view type, std::string_view value)
{
    Put({kAttributeKey, key, kAttributeType, type, kAttributeValue, value, kAttributeEnd});
}

void SectionTree::Attribute(std::string_view key, std::string_view type, int value)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Attribute(key, type, std::string_view(digits, size_t(end - digits)));
}

void SectionTree::Attribute(std::string_view key, std::string_view type, double value)
{
    // The stream's default form (its precision in significant digits, no
    // trailing zeros), always with the C locale's point.
    char digits[64];
    const int precision = int(stream.precision());
    const auto end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, precision).ptr;
    Attribute(key, type, std::string_view(digits, size_t(end - digits)));
}

}  // namespace GameStates
