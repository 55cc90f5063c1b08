// The share of the generated texts (random_text.h, fixed seeds) that run
// compiled in each of their ways with no fall-back to the tree evaluator:
// reported, and held at or above the figure reached, so that a change
// sending more forms to the tree shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "random_text.h"
#include "script/internal/tree_tally.h"
#include "stopped_fixture.h"
#include "support/tree_tally_report.h"

namespace {

using xScript::xInternal::eTreeReason;

// The fall-backs told since the count was last cleared, and the first
// reason of each text that told one; the whole program's tally counts
// them as well.
int told = 0;
xTest::eTally firsts;
void CountTold(eTreeReason reason, const xScript::eAtom* body, const xScript::eAtom* where, eTreeReason cause)
{
    if (told++ == 0)
        xTest::Count(firsts, reason, body, where, cause);
    xTest::CountWhole(reason, body, where, cause);
}

class BothWaysShare : public xTest::StoppedFixture {
protected:
    void SetUp() override { xScript::xInternal::TreeTallyTo(&CountTold); }
    void TearDown() override { xScript::xInternal::TreeTallyTo(&xTest::CountWhole); }
};

// Per cent of the texts, of those seeds, that run compiled throughout.
constexpr unsigned kSeeds = 1000;
constexpr int kShareAtLeast = 40;

TEST_F(BothWaysShare, MostTextsRunCompiledThroughout)
{
    Bound(200, size_t(1) << 16);
    unsigned whole = 0;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        std::mt19937 random(seed);
        auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        const string text = xTest::eRandomText<decltype(pick)>(pick).Text();
        TimedFunctions(string(xTest::kCallees) + "{f func}{" + text + "}");
        const xScript::eAtom* code = CompileTimed(text);
        const xScript::eAtom* body = CompileTimed("{f}{log 2}");
        told = 0;
        (void)Run(code, true);
        (void)Run(body, true);
        (void)RunNative("f", {}, true);
        (void)RunThread("f", {}, true);
        whole += told == 0 ? 1 : 0;
    }
    const int share = int(whole * 100 / kSeeds);
    std::printf("generated texts running compiled with no fall-back: %u of %u (%d%%); the first reason of the"
                " others:\n", whole, kSeeds, share);
    for (const auto& [key, count] : firsts.counts)
        std::printf("  %5zu  %s%s%s%s\n      %s\n", count.runs, xScript::xInternal::TreeReasonName(key.first),
                    key.second.empty() ? "" : " [", key.second.c_str(), key.second.empty() ? "" : "]",
                    count.example.c_str());
    EXPECT_GE(share, kShareAtLeast);
}

}  // namespace
