#pragma once
// Completion of a typed fragment against the console's command names: a
// name matches when the pattern's characters occur in it in order (without
// regard to case), and scores higher the more of them stand adjacent, in
// the pattern's own places, or at the start of a word.
//
//     xConsole::ePatternedText typed("gmd");
//     xConsole::Complete(typed);
//     typed.Sort();
//     for (const auto& match : typed.Matches()) ...   // "god_mode" first
#include <vector>

#include "base/string.h"
#include "loombase/loombase_api.h"

namespace xConsole {

class LOOMBASE_API ePatternedText {
public:
    struct eMatch {
        int score;
        string name;
    };

    explicit ePatternedText(const string& pattern) : pattern_(pattern) {}
    virtual ~ePatternedText() = default;

    // Whether the pattern's characters occur in the candidate in order; the
    // empty pattern matches everything.
    bool Match(const string& candidate) const;
    // Appends the candidate with its score.
    virtual void Process(const string& candidate);
    // Highest score first (stable); equal scores put the shorter name first.
    void Sort();

    const string& Pattern() const { return pattern_; }
    const std::vector<eMatch>& Matches() const { return matches_; }

private:
    string pattern_;
    std::vector<eMatch> matches_;
};

// Offers every name registered in the console base itself (not its parents)
// that matches, from the last name in name order to the first.
LOOMBASE_API void Complete(ePatternedText& text);

}  // namespace xConsole
