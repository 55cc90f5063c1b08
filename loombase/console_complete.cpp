/*
 * Scores names against a typed pattern, taking for each pattern character its first occurrence
 * after the previous one. Complete filters names through Match before handing them to Process,
 * which repeats the same walk to count points and stores the result. Sort is a separate last step,
 * so matches stay in the order of arrival until it is called.
 */
#include "loombase/console_complete.h"

#include <algorithm>

#include "base/text.h"
#include "loombase/console_script.h"
#include "script/base.h"

namespace xConsole {

namespace {


// The next place of c in text at or after from, without regard to case.
size_t FindNoCase(const string& text, char c, size_t from)
{
    const char lower = AsciiLower(c);
    for (size_t i = from; i < text.size(); ++i)
        if (AsciiLower(text[i]) == lower)
            return i;
    return string::npos;
}

}  // namespace

bool ePatternedText::Match(const string& candidate) const
{
    size_t from = 0;
    for (char c : pattern_) {
        const size_t at = FindNoCase(candidate, c, from);
        if (at == string::npos)
            return false;
        // Going past the match uses each candidate character once: "oo" needs two o's.
        from = at + 1;
    }
    return true;
}

void ePatternedText::Process(const string& candidate)
{
    int score = 0;
    size_t from = 0;
    // "gmd" on "god_mode" scores 3: g at 0 earns two points (adjacent, own place), m at 4 one for
    // following '_', d at 6 none.
    for (size_t k = 0; k < pattern_.size(); ++k) {
        const size_t at = FindNoCase(candidate, pattern_[k], from);
        if (at == string::npos)
            break;
        score += at == from ? 1 : 0;                                      // next to the previous match
        score += at == k ? 1 : 0;                                         // in the pattern's own place
        score += (candidate[at] >= 'A' && candidate[at] <= 'Z') ||        // at the start of a word
                         (at > 0 && candidate[at - 1] == '_')
                     ? 1
                     : 0;
        from = at + 1;
    }
    matches_.push_back({score, candidate});
}

void ePatternedText::Sort()
{
    std::stable_sort(matches_.begin(), matches_.end(), [](const eMatch& a, const eMatch& b) {
        // Equal score and length keep the order in which Process added them.
        return a.score != b.score ? a.score > b.score : a.name.size() < b.name.size();
    });
}

void Complete(ePatternedText& text)
{
    const auto& names = StaticBase().Get<xScript::eAtomFactory>();
    for (auto it = names.rbegin(); it != names.rend(); ++it)
        if (text.Match(it->first))
            text.Process(it->first);
}

}  // namespace xConsole
