// Outside XML text parsed by TinyXML within a nesting limit.
#include "game/xml/internal/xml_tiny_document.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstring>

#include "game/stdlib/stdlib_stream.h"

namespace XMLNotes::Internal {
namespace {

constexpr size_t npos = std::string_view::npos;

// The next place of one character at or after a position. The nesting scan
// only moves forward, so a place found stays the answer until the scan
// passes it, and each character's search covers the text once.
class NextOf {
public:
    NextOf(std::string_view text, char c) : text_(text), c_(c) {}

    size_t From(size_t at)
    {
        if (found_ != npos && (found_ < at || !searched_)) {
            found_ = text_.find(c_, at);
            searched_ = true;
        }
        return found_;
    }

private:
    std::string_view text_;
    char c_;
    size_t found_ = 0;   // npos once none is left
    bool searched_ = false;
};

// The position after the end mark, or npos.
size_t After(std::string_view text, size_t from, std::string_view mark)
{
    const size_t at = text.find(mark, from);
    return at == npos ? npos : at + mark.size();
}

bool StartsAt(std::string_view text, size_t at, std::string_view mark)
{
    return text.substr(at, mark.size()) == mark;
}

}  // namespace

TinyText::TinyText(StdLib::IStreamIn& in) : bytes_(size_t(std::max(in.GetSize(), 0)) + kEndZeros, '\0')
{
    const size_t read = size_t(std::clamp(in.Read(bytes_.data(), int(bytes_.size() - kEndZeros)), 0,
                                          int(bytes_.size() - kEndZeros)));
    bytes_.resize(read);
    bytes_.append(kEndZeros, '\0');
}

TinyText::TinyText(std::string_view text)
{
    bytes_.reserve(text.size() + kEndZeros);
    bytes_.append(text).append(kEndZeros, '\0');
}

bool NestingWithin(std::string_view text, int maxDepth)
{
    NextOf closeMark(text, '>');
    NextOf doubleQuote(text, '"');
    NextOf singleQuote(text, '\'');
    int depth = 0;
    size_t at = text.find('<');
    while (at != npos && at + 1 < text.size()) {
        const char next = text[at + 1];
        size_t end;
        if (next == '!' && StartsAt(text, at, "<!--")) {
            end = After(text, at + 4, "-->");
        } else if (next == '!' && StartsAt(text, at, "<![CDATA[")) {
            end = After(text, at + 9, "]]>");
        } else if (next == '?') {
            end = After(text, at + 2, "?>");
        } else if (next == '!' || next == '/') {
            const size_t close = closeMark.From(at + 1);
            end = close == npos ? npos : close + 1;
            if (next == '/')
                --depth;
        } else {
            // An opening tag; '>' inside a quoted attribute value does not end it.
            size_t from = at + 1;
            end = npos;
            for (;;) {
                const size_t close = closeMark.From(from);
                if (close == npos)
                    break;
                const size_t quote = std::min(doubleQuote.From(from), singleQuote.From(from));
                if (quote > close) {
                    end = close + 1;
                    break;
                }
                const size_t unquote = text.find(text[quote], quote + 1);
                if (unquote == npos)
                    break;
                from = unquote + 1;
            }
            if (end != npos && text[end - 2] != '/' && ++depth > maxDepth)
                return false;
        }
        if (end == npos)
            return true;   // an unfinished mark: the parse reports it
        at = text.find('<', end);
    }
    return true;
}

std::unique_ptr<TiXmlDocument> ParseTinyText(const TinyText& text, int maxDepth, Locations locations)
{
    if (!NestingWithin(text.View(), maxDepth))
        return nullptr;
    // Blanks at a text's start are data: the cells keep them.
    TiXmlBase::SetCondenseWhiteSpace(false);
    auto document = std::make_unique<TiXmlDocument>();
    if (locations == kNoLocations)
        document->SetTabSize(0);
    document->Parse(text.CString(), nullptr, TIXML_DEFAULT_ENCODING);
    if (document->Error())
        return nullptr;
    return document;
}

std::unique_ptr<TiXmlDocument> ParseTinyDocument(const string& text, int maxDepth)
{
    return ParseTinyText(TinyText(text), maxDepth, kWithLocations);
}

}  // namespace XMLNotes::Internal
