#pragma once
// A tally of the runs that take the tree evaluator's way while calls run
// compiled, by reason, for a whole test program: each reason with its
// count of runs and of bodies, and one of them with the test that ran it.
//
//     // in one test file of the program:
//     const testing::Environment* const tally = xTest::TreeTallyReport();
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "base/string.h"
#include "script/atom.h"
#include "script/internal/tree_tally.h"

namespace xTest {

// A short text of the atom's tree, as a script would read.
inline void Render(const xScript::eAtom* atom, string* out, size_t depth = 0)
{
    if (out->size() > 110)
        return;
    if (!atom) {
        *out += "<none>";
        return;
    }
    // The keyword, then the name it declares or reads (a "var"'s, a path).
    const char* keyword = atom->RegisteredName();
    string name = keyword ? keyword : "";
    if (const string own = atom->Name(); own != name) {
        if (!name.empty())
            name += " ";
        name += own;
    }
    const std::vector<xScript::eAtom*>& children = atom->Children();
    if (children.empty() && !name.empty()) {
        *out += name;
        return;
    }
    const bool list = name.empty() && depth == 0;
    if (!list)
        *out += "{" + name;
    for (size_t k = 0; k < children.size(); ++k) {
        if (!list || k > 0)
            *out += " ";
        Render(children[k], out, depth + 1);
    }
    if (!list)
        *out += "}";
}

inline string Text(const xScript::eAtom* atom)
{
    string out;
    Render(atom, &out);
    if (out.size() > 110)
        out = out.substr(0, 107) + "...";
    return out;
}

// A reason, refined for an atom without a compiled form by that atom's
// name, and for a callee without one by the callee's own reason.
using eKey = std::pair<xScript::xInternal::eTreeReason, string>;

struct eTally {
    struct eCount {
        size_t runs = 0;
        std::set<const xScript::eAtom*> bodies;
        string example;
    };
    std::map<eKey, eCount> counts;
};

inline eTally& Whole()
{
    static eTally tally;
    return tally;
}

inline string AtomKey(const xScript::eAtom* where)
{
    const char* keyword = where->RegisteredName();
    return keyword && *keyword ? string(keyword) : string(where->Name());
}

inline eKey KeyOf(xScript::xInternal::eTreeReason reason, const xScript::eAtom* where,
                  xScript::xInternal::eTreeReason cause = xScript::xInternal::eTreeReason::count)
{
    using xScript::xInternal::eTreeReason;
    if (reason == eTreeReason::calleeOnTree && cause != eTreeReason::count)
        return {reason, string(xScript::xInternal::TreeReasonName(cause)) +
                            (cause == eTreeReason::atomWithoutCode && where ? ": " + AtomKey(where) : string())};
    if (reason != eTreeReason::atomWithoutCode || !where)
        return {reason, string()};
    return {reason, AtomKey(where)};
}

inline void Count(eTally& tally, xScript::xInternal::eTreeReason reason, const xScript::eAtom* body,
                  const xScript::eAtom* where, xScript::xInternal::eTreeReason cause)
{
    eTally::eCount& count = tally.counts[KeyOf(reason, where, cause)];
    ++count.runs;
    if (count.bodies.insert(body).second && count.example.empty()) {
        // The test that ran it holds the text in full.
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        count.example = Text(body);
        if (test)
            count.example += string("  (") + test->test_suite_name() + "." + test->name() + ")";
    }
}

inline void CountWhole(xScript::xInternal::eTreeReason reason, const xScript::eAtom* body, const xScript::eAtom* where,
                       xScript::xInternal::eTreeReason cause)
{
    Count(Whole(), reason, body, where, cause);
}

// Counts over the whole program, printed at its end.
class eTallyEnvironment : public testing::Environment {
public:
    void SetUp() override { xScript::xInternal::TreeTallyTo(&CountWhole); }
    void TearDown() override
    {
        xScript::xInternal::TreeTallyTo(nullptr);
        std::printf("Runs on the tree evaluator while calls run compiled (runs, bodies: reason [atom], example):\n");
        for (const auto& [key, count] : Whole().counts)
            std::printf("  %6zu %5zu  %s%s%s%s\n      %s\n", count.runs, count.bodies.size(),
                        xScript::xInternal::TreeReasonName(key.first), key.second.empty() ? "" : " [",
                        key.second.c_str(), key.second.empty() ? "" : "]", count.example.c_str());
    }
};

// Installs the tally over the whole program, printed once the tests end.
inline const testing::Environment* TreeTallyReport()
{
    return testing::AddGlobalTestEnvironment(new eTallyEnvironment);
}

}  // namespace xTest
