// Tokens copied out of the shared cutting.
#include "game/utility/utility_string_tokenizer.h"

#include "game/stdlib/stdlib_str_tokenizer.h"

namespace Utility {

StringTokenizer::StringTokenizer(const char* separators, bool keepEmpty, const char* quotes)
    : separators_(separators ? separators : ","), quotes_(quotes ? quotes : ""), keepEmpty_(keepEmpty)
{
    tokens_.reserve(10);
}

void StringTokenizer::Tokenize(const char* text, int length)
{
    // Cleared before the check, so null or empty text leaves no tokens rather than those of the
    // previous call.
    tokens_.clear();
    if (!text || length <= 0)
        return;
    StrUtils::Tokenizer cutter;
    cutter.separators = separators_.c_str();
    // The cutter borrows the members' characters for this call only; no quotes are passed as null,
    // not as an empty text.
    cutter.quotes = quotes_.empty() ? nullptr : quotes_.c_str();
    cutter.keepEmpty = keepEmpty_;
    cutter.Tokenize(text, length);
    for (const StdLib::RefString& token : cutter.tokens)
        tokens_.emplace_back(token.str, size_t(token.len));
}

}  // namespace Utility
