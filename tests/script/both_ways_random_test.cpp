// Random well-formed texts run both ways, in five ways each: as a root
// text, as a function body called from one, from native code, as a thread
// started from native code, and read back from each stored form of the
// first passes. Values, console lines, the log, errors and the stored
// form after every pass must agree. The seeds are fixed: a failure names
// the text, which runs again alone. The fuzz target
// (fuzz/both_ways_fuzz.cpp) runs the same texts from its input.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <utility>

#include "random_text.h"
#include "script/function.h"
#include "stopped_fixture.h"

namespace {

using BothWaysRandom = xTest::StoppedFixture;

TEST_F(BothWaysRandom, TextsDoWhatTheTreeDoes)
{
    constexpr size_t kTurns = 200;
    constexpr size_t kBytes = size_t(1) << 16;
    const auto bounded = [&](auto run) {
        xScript::xInternal::RunBudget(kTurns, kBytes);
        xTest::eRunTrace trace = run();
        xScript::xInternal::RunBudget(0, 0);
        return trace;
    };
    for (unsigned seed = 1; seed <= 1000; ++seed) {
        std::mt19937 random(seed);
        auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        const string text = xTest::eRandomText<decltype(pick)>(pick).Text();
        // The bodies under the timed base, as the texts: "halt" stops there
        // and "fail" throws.
        TimedFunctions(string(xTest::kCallees) + "{f func}{" + text + "}");
        const xScript::eAtom* code = CompileTimed(text);
        const xScript::eAtom* body = CompileTimed("{f}{log 2}");
        const std::pair<string, std::function<xTest::eRunTrace(bool)>> ways[] = {
            {text, [&](bool compiled) { return Run(code, compiled); }},
            {"as a body: " + text, [&](bool compiled) { return Run(body, compiled); }},
            {"run from native code: " + text, [&](bool compiled) { return RunNative("f", {}, compiled); }},
            {"a thread from native code: " + text, [&](bool compiled) { return RunThread("f", {}, compiled); }},
        };
        for (const auto& entry : ways) {
            // Named through the pair: a lambda may not capture a structured
            // binding under every compiler the build uses.
            const auto& way = entry.second;
            const xTest::eRunTrace tree = bounded([&] { return way(false); });
            const xTest::eRunTrace compiled = bounded([&] { return way(true); });
            ExpectSameRuns(tree, compiled, entry.first);
            if (HasFailure())
                return;
        }
    }
}

}  // namespace
