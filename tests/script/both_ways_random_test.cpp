// Random well-formed texts run both ways, in five ways each: as a root
// text, as a function body called from one, from native code, as a thread
// started from native code, and read back from each stored form of the
// first passes. Values, console lines, the log, errors and the stored
// form after every pass must agree. The seeds are fixed: a failure names
// the text, which runs again alone. The fuzz target
// (fuzz/both_ways_fuzz.cpp) runs the same texts from its input.
#include <gtest/gtest.h>

#include <random>

#include "random_text.h"
#include "script/function.h"
#include "stopped_fixture.h"

namespace {

class BothWaysRandom : public xTest::StoppedFixture {
protected:
    // The texts of the seeds up to the last given, each run every way.
    void ExpectSeedsAlike(unsigned last)
    {
        for (unsigned seed = 1; seed <= last; ++seed) {
            std::mt19937 random(seed);
            auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
            const string text = xTest::eRandomText<decltype(pick)>(pick).Text();
            // The bodies under the timed base, as the texts: "halt" stops
            // there and "fail" throws.
            ExpectSameEveryWay(text, xTest::kCallees);
            if (HasFailure())
                return;
        }
    }
};

TEST_F(BothWaysRandom, TextsDoWhatTheTreeDoes)
{
    // Each run, the resumed ones as well, under the run bound; where it
    // ends a run only what came before is compared.
    Bound(200, size_t(1) << 16);
    ExpectSeedsAlike(2000);
}

// With no bound the loops and calls, which a bound counts turn by turn,
// take the compiled form's quick way.
TEST_F(BothWaysRandom, TextsDoWhatTheTreeDoesUnbounded)
{
    ExpectSeedsAlike(1000);
}

}  // namespace
