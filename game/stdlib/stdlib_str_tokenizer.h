#pragma once
// Cuts a text into reference strings without copying: tokens end at
// separators, and a quote character opens a token that the same character
// closes. The text must outlive the tokens.
//
//     StrUtils::Tokenizer words;
//     words.separators = " ";
//     words.quotes = "'";
//     words.Tokenize(line, length);        // "x 'y z' w" -> x, y z, w
#include <vector>

#include "game/game_api.h"
#include "game/stdlib/stdlib_ref_string.h"

namespace StrUtils {

struct GAME_API Tokenizer {
    Tokenizer() { tokens.reserve(10); }

    const char* separators = nullptr; // may be null
    const char* quotes = nullptr;     // may be null
    bool keepEmpty = false;           // empty tokens between separators too
    bool trim = false;                // tokens lose their spaces at both ends
    std::vector<StdLib::RefString> tokens;

    // Fills tokens from the first length characters (the whole text for a
    // negative length). An unclosed quote drops the rest.
    void Tokenize(const char* text, int length);

private:
    void Add(const char* start, const char* end, bool quoted);
};

} // namespace StrUtils
