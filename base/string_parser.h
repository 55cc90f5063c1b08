#pragma once
// Cuts a text into tokens at the characters of a separator set.
#include <cstddef>

#include "base/base_api.h"
#include "base/point2.h"
#include "base/string.h"

// The current token lives in this thread's token buffer, shared by every
// parser of the thread: it stays valid until any parser of the same thread
// cuts another token. Consecutive separators never give empty tokens; a
// token longer than the buffer keeps its first TokenBufSize - 1 characters
// and the rest of it is skipped.
//
//     for (eStringParser p(text, " ,"); p.Token(); p.Next())
//         Use(p.Token());
class BASE_API eStringParser {
public:
    static constexpr size_t TokenBufSize = 16384;

    // Parses the caller's text in place: it must outlive the parser. The
    // separator set is not copied either. A null text or set is empty.
    eStringParser(const char* text, const char* separators);
    // Parses a private copy of the text.
    eStringParser(const string& text, const char* separators);

    // The current token, or null at the end of the text.
    const char* Token() const;
    // Cuts the next token.
    void Next();
    void Parse();
    eStringParser& operator++();

    // This thread's token buffer (TokenBufSize bytes).
    static char* Buffer();
    static char* TokenBuf();

private:
    const char* Text() const;
    bool IsSeparator(char c) const;
    void Cut();

    string copy_;                 // the private copy, when the parser owns its text
    const char* text_ = nullptr;  // the caller's text, or null when the copy is used
    const char* separators_;
    size_t cursor_ = 0;
};

// Conversions built on the tokenizer (they cut tokens in this thread's
// token buffer).
//
// Both fields 0, then x and y from the first two space-separated tokens;
// missing tokens leave 0.
BASE_API void _FromString(ePoint2Generic<int>* point, const char* text);
// Clears the list, then appends every token of the text.
BASE_API void FromString(strings* list, const char* text, const char* separators);
