/*
 * Each cut skips separators, copies the run after them into the thread's buffer and leaves the
 * cursor where that run ends; the constructors make the first cut, so Token works before any Next,
 * and an empty buffer marks the end.
 */
#include "base/string_parser.h"

#include <cstring>

#include "base/thread_storage.h"

namespace {

struct eTokenBuffer {
    char text[eStringParser::TokenBufSize] = {};
};

}  // namespace

char* eStringParser::TokenBuf()
{
    static eThreadStorage<eTokenBuffer> storage;
    return storage.Get()->text;
}

char* eStringParser::Buffer() { return TokenBuf(); }

eStringParser::eStringParser(const char* text, const char* separators)
    : text_(text ? text : ""), separators_(separators ? separators : "")
{
    Cut();
}

eStringParser::eStringParser(const string& text, const char* separators)
    : copy_(text), separators_(separators ? separators : "")
{
    Cut();
}

const char* eStringParser::Token() const
{
    const char* token = TokenBuf();
    return *token ? token : nullptr;
}

void eStringParser::Next() { Cut(); }

void eStringParser::Parse() { Cut(); }

eStringParser& eStringParser::operator++()
{
    Cut();
    return *this;
}

const char* eStringParser::Text() const { return text_ ? text_ : copy_.c_str(); }

// strchr would match a zero against the set's own terminator, so zero is ruled out first.
bool eStringParser::IsSeparator(char c) const { return c && std::strchr(separators_, c); }

void eStringParser::Cut()
{
    char* token = TokenBuf();
    *token = 0;
    const char* text = Text();
    const char* p = text + cursor_;
    // For " a,b" with the set " ,", successive cuts give "a" (cursor 2), "b" (cursor 4), then
    // nothing.
    while (*p && IsSeparator(*p))
        ++p;
    size_t length = 0;
    for (; *p && !IsSeparator(*p); ++p)
        if (length < TokenBufSize - 1)
            token[length++] = *p;
    token[length] = 0;
    cursor_ = static_cast<size_t>(p - text);
}
