#pragma once
// Cuts a text into copied strings: tokens end at separators, a quote
// character opens a token that the same character closes (quoted separators
// are ordinary characters), and empty tokens survive only when asked for.
//
//     Utility::StringTokenizer items(";");
//     items.Tokenize(text.c_str(), int(text.size()));   // "a;;b" -> a, b
//     for (const string& item : items.Tokens()) ...
#include <vector>

#include "base/string.h"
#include "game/game_api.h"

namespace Utility {

class GAME_API StringTokenizer {
public:
    // Null separators are ","; null quotes are none.
    explicit StringTokenizer(const char* separators = nullptr, bool keepEmpty = false, const char* quotes = nullptr);

    // Replaces the tokens by those of the first length characters.
    void Tokenize(const char* text, int length);
    const std::vector<string>& Tokens() const { return tokens_; }

private:
    string separators_;
    string quotes_;
    bool keepEmpty_;
    std::vector<string> tokens_;
};

}  // namespace Utility
