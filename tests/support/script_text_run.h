#pragma once
// A script text run at once on a stack of its own, with calls (and texts)
// compiled or all on the tree evaluator, under a bound on the compiled
// run, for tests that compare the two ways another library's atoms run.
//
//     const xTest::eTextRun tree = xTest::RunText(base, "{for i 1 3 {rand}}", false, 0);
//     EXPECT_EQ(xTest::RunText(base, text, true, 1).thrown, "compiled run over its budget");
#include <cstddef>
#include <functional>

#include "base/string.h"

namespace xScript {
class eBase;
class eStack;
}  // namespace xScript

namespace xTest {

struct eTextRun {
    string console;  // the console lines joined
    string thrown;   // what the run threw, empty when nothing
};

// Reads the text with the base and runs it; prepare readies the stack
// first (pushes a context). turns bounds the compiled run, 0 for none.
eTextRun RunText(xScript::eBase& base, const string& text, bool compiled, size_t turns,
                 const std::function<void(xScript::eStack&)>& prepare = {});

}  // namespace xTest
