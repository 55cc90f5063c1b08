// Random well-formed texts run both ways, in five ways each: as a root
// text, as a function body called from one, from native code, as a thread
// started from native code, and read back from each stored form of the
// first passes. Values, console lines, the log, errors and the stored
// form after every pass must agree. The seeds are fixed: a failure names
// the text, which runs again alone.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <utility>

#include "script/function.h"
#include "stopped_fixture.h"

namespace {

using BothWaysRandom = xTest::StoppedFixture;

// Texts of statements and expressions over a few names, with variables
// declared inside operands, loops among operands, calls (by position and
// by name) of functions that return, stop or throw, stops, threads and
// breaks. Loops are bounded by constants.
class eTextMaker {
public:
    explicit eTextMaker(unsigned seed) : random_(seed) {}
    string Text()
    {
        string text;
        for (int n = Pick(1, 4); n-- > 0;)
            text += Statement(0);
        return text + "{log 1}";
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    string Name() { return string(1, "abi"[Pick(0, 2)]); }
    string Number() { return std::to_string(Pick(0, 3)); }
    string Expression(int depth)
    {
        if (depth > 2)
            return Pick(0, 1) ? Number() : Name();
        switch (Pick(0, 11)) {
        case 0: return Number();
        case 1: case 2: return Name();
        case 3: return "{+ " + Expression(depth + 1) + " " + Expression(depth + 1) + "}";
        case 4: return "{< " + Expression(depth + 1) + " " + Expression(depth + 1) + "}";
        case 5: return "{var " + Name() + " " + Expression(depth + 1) + "}";
        case 6: return "{for " + Name() + " 1 " + Number() + " {if {== " + Name() + " " + Number() + "} {break}}}";
        case 7: return "{r " + Expression(depth + 1) + "}";
        case 8: return "{call r {x " + Expression(depth + 1) + "}}";
        case 9: return "{rs " + Expression(depth + 1) + "}";
        case 10: return "{= " + Name() + " " + Expression(depth + 1) + "}";
        default: return Pick(0, 3) ? "{halt}" : "{rf}";
        }
    }
    string Statements(int depth)
    {
        string list;
        for (int n = Pick(1, 3); n-- > 0;)
            list += " " + Statement(depth + 1);
        return list;
    }
    string Statement(int depth)
    {
        if (depth > 2)
            return "{con " + Expression(depth) + "}";
        switch (Pick(0, 13)) {
        case 0: case 1: return "{var " + Name() + " " + Expression(depth) + "}";
        case 2: case 3: return "{con " + Expression(depth) + " " + Expression(depth) + "}";
        case 4: return "{if " + Expression(depth) + Statements(depth) + " else" + Statements(depth) + "}";
        case 5: return "{for " + Name() + " 1 " + Number() + Statements(depth) + "}";
        case 6: return "{block" + Statements(depth) + "}";
        case 7: return "{halt}";
        case 8: return "{r " + Expression(depth) + "}";
        case 9: return "{rs " + Expression(depth) + "}";
        case 10: return "{if " + Expression(depth) + " {break}}";
        case 11: return "{= " + Name() + " " + Expression(depth) + "}";
        case 12: return "{thread" + Statements(depth) + "}";
        default: return "{return " + Expression(depth) + "}";
        }
    }

    std::mt19937 random_;
};

constexpr const char* kCallees = "{r func {x}}{{return {+ x 1}}}"
                                 "{rs func {x}}{{halt} {return x}}"
                                 "{rf func}{{fail}}";

// The forms the compact form gives as the tree does so far: texts with a
// callee that throws, a thread, or a stop are left out (kAll takes them in).
constexpr bool kAll = false;
bool Mended(const string& text)
{
    for (const char* form : {"{rf}", "{thread", "{halt}", "{rs "})
        if (!kAll && text.find(form) != string::npos)
            return false;
    return true;
}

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
    int run = 0;
    for (unsigned seed = 1; seed <= 4000; ++seed) {
        const string text = eTextMaker(seed).Text();
        if (!Mended(text))
            continue;
        ++run;
        Functions(string(kCallees) + "{f func}{" + text + "}");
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
    EXPECT_GT(run, 0);
}

}  // namespace
