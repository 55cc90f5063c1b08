// Outside XML text parsed by TinyXML within a nesting limit.
#include "game/xml/internal/xml_tiny_document.h"

#include <tinyxml.h>

#include <cstring>

namespace XMLNotes::Internal {
namespace {

// Zeros after a text handed to TinyXML: a UTF-8 character is at most 4 bytes.
constexpr size_t kEndZeros = 4;

// The position after the end mark, or npos.
size_t After(const string& text, size_t from, const char* mark)
{
    const size_t at = text.find(mark, from);
    return at == string::npos ? string::npos : at + std::strlen(mark);
}

}  // namespace

bool NestingWithin(const string& text, int maxDepth)
{
    int depth = 0;
    size_t at = text.find('<');
    while (at != string::npos && at + 1 < text.size()) {
        const char next = text[at + 1];
        size_t end;
        if (text.compare(at, 4, "<!--") == 0)
            end = After(text, at + 4, "-->");
        else if (text.compare(at, 9, "<![CDATA[") == 0)
            end = After(text, at + 9, "]]>");
        else if (next == '?')
            end = After(text, at + 2, "?>");
        else if (next == '!' || next == '/') {
            end = After(text, at + 1, ">");
            if (next == '/')
                --depth;
        } else {
            // An opening tag; '>' inside a quoted attribute value does not end it.
            char quote = 0;
            end = string::npos;
            for (size_t i = at + 1; i < text.size(); ++i) {
                const char c = text[i];
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    end = i + 1;
                    break;
                }
            }
            if (end != string::npos && text[end - 2] != '/' && ++depth > maxDepth)
                return false;
        }
        if (end == string::npos)
            return true;   // an unfinished mark: the parse reports it
        at = text.find('<', end);
    }
    return true;
}

std::unique_ptr<TiXmlDocument> ParseTinyDocument(const string& text, int maxDepth)
{
    if (!NestingWithin(text, maxDepth))
        return nullptr;
    // Blanks at a text's start are data: the cells keep them.
    TiXmlBase::SetCondenseWhiteSpace(false);
    // TinyXML steps over a UTF-8 character's whole length even where the
    // text ends inside it, past the terminating zero: the copy it reads
    // ends in zeros for the longest character's length, so that such a
    // step still lands on the end.
    string padded;
    padded.reserve(text.size() + kEndZeros);
    padded.append(text).append(kEndZeros, '\0');
    auto document = std::make_unique<TiXmlDocument>();
    document->Parse(padded.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    if (document->Error())
        return nullptr;
    return document;
}

}  // namespace XMLNotes::Internal
