/*
 * Splits a text in one pass, remembering where the current token starts and which quote character
 * is open. Each separator or quote ends a piece, which a filter then trims, keeps or drops. The
 * tokens point into the caller's text.
 */
#include "game/stdlib/stdlib_str_tokenizer.h"

#include <cstring>

#include "game/stdlib/stdlib_str_utils.h"

namespace StrUtils {
namespace {

bool OneOf(char c, const char* set)
{
    // strchr also finds the terminating zero, so without the test a zero character would belong to
    // every set.
    return set && c != 0 && std::strchr(set, c) != nullptr;
}

} // namespace

void Tokenizer::Add(const char* start, const char* end, bool quoted)
{
    StdLib::RefString token{start, static_cast<int>(end - start)};
    if (token.len == 0) {
        // An empty quoted token always counts.
        if (quoted || keepEmpty)
            tokens.push_back(token);
        return;
    }
    if (trim)
        TrimRef(token, " ");
    // Trimming can empty a token, and here being quoted no longer saves it: with trim on and
    // keepEmpty off, '' is kept but ' ' is dropped.
    if (token.len > 0 || keepEmpty)
        tokens.push_back(token);
}

void Tokenizer::Tokenize(const char* text, int length)
{
    tokens.clear();
    if (!text || !text[0] || length == 0)
        return;
    if (length < 0)
        length = static_cast<int>(std::strlen(text));
    const char* start = text;
    char quote = 0;
    for (const char* p = text; p < text + length; ++p) {
        const char c = *p;
        if (quote) {
            if (c == quote) {
                Add(start, p, true);
                quote = 0;
                start = p + 1;
            }
        } else if (OneOf(c, quotes)) {
            // A quote also ends the token before it, so ab'cd' gives ab and cd. With keepEmpty, x
            // 'y z' w gives empty tokens on both sides of y z.
            Add(start, p, false);
            quote = c;
            start = p + 1;
        } else if (OneOf(c, separators)) {
            Add(start, p, false);
            start = p + 1;
        }
    }
    // Nothing is left after a final separator, and an open quote drops its
    // rest.
    if (!quote && start < text + length)
        Add(start, text + length, false);
}

} // namespace StrUtils
