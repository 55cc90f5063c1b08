// Script functions: parameters with types and defaults, calls by position
// and by name, values, recursion, dispatch across modules and calls from
// native code.
#include <gtest/gtest.h>

#include "language_fixture.h"
#include "script/function_executer.h"
#include "support/console_capture.h"

namespace {

using Functions = xTest::LanguageFixture;

TEST_F(Functions, ParametersTakeArgumentsDefaultsAndConversions)
{
    AddModules({{"m", "{sum func {a int} {b int 5}}{{return {+ a b}}}"
                      "{show {con \"shown\"}}"
                      "{any func {x} {y float 0.5}}{{return {+ x y}}}"}});
    // Arguments are converted to the parameter's type before the body runs, so 2.9 and 1 add up to
    // 3. Calls by name may give the parameters in any order, and {a 2} alone gives 2 + 5 = 7, but
    // leaving out a fails because it has no default. "safe_call" returns the error marker without
    // the warning.
    Check({
        {"{sum 1}", "int 6", ""},
        {"{sum 1 2}", "int 3", ""},
        {"{sum 2.9 1}", "int 3", ""},
        {"{sum}", "error", "sum: atom not found\n"},
        {"{sum 1 2 3}", "error", "sum(int, int, int): atom not found\n"},
        {"{sum \"x\"}", "error", "sum(string): atom not found\n"},
        {"{show}", "none", "shown\n"},
        {"{any 1}", "float 1.5", ""},
        {"{any \"s\" 2}", "string s2", ""},
        {"{call sum {b 1} {a 2}}", "int 3", ""},
        {"{call sum {a 2}}", "int 7", ""},
        {"{call sum {b 2}}", "error", "sum(int): atom not found\n"},
        {"{call sum {a 1} {c 2}}", "error", "sum(int, int): atom not found\n"},
        {"{call \"show\"}", "none", "shown\n"},
        {"{call missing}", "error", "missing: atom not found\n"},
        {"{missing 1 2.5}", "error", "missing(int, float): atom not found\n"},
        {"{safe_call missing {a 1}}", "error", ""},
    });
}

TEST_F(Functions, ReturnRecursionAndScopes)
{
    AddModules({{"m", "{fib func {n int}}{{if {< n 2} {return n}} {return {+ {fib {- n 1}} {fib {- n 2}}}}}"
                      "{count func {n int}}{{var s 0} {if {> n 0} {+= s n {count {- n 1}}}} {return s}}"
                      "{early {return 1} {con \"not reached\"}}"
                      "{leave {break}}"
                      "{outer {var x 1} {inner}}"
                      "{inner {con x}}"}});
    // "count" adds 4, 3, 2, 1 and 0; if the nested calls shared one s, the sum would go wrong. A
    // break in "leave" warns and the caller's loop goes on, so both 1 and 2 are printed. "inner"
    // can't see the x of the function that called it.
    Check({
        {"{fib 10}", "int 55", ""},
        // A local of the same name in each nested call is a new variable.
        {"{count 4}", "int 10", ""},
        {"{early}", "int 1", ""},
        // A break finds no loop beyond the call.
        {"{for i 1 2 {leave} {con i}}", "error",
         "break: atom used outside cycle\n1\nbreak: atom used outside cycle\n2\n"},
        {"{outer}", "none", "var 'x' not found\n<error>\n"},
    });
}

TEST_F(Functions, LoadingErrorsAndWarnings)
{
    struct eBad {
        const char* text;
        const char* error;
    };
    // In each expected text \xAB stands where reading stopped. The last case stops only after the
    // whole {b int}, since a default could still have followed the type.
    const eBad bad[] = {
        {"{1}", "SDL: unexpected token (function, 46)\n> \n\n1:\t{1\xAB}"},
        // A module's block names a function: an operator is no name.
        {"{- x {++ x}}", "SDL: unexpected token (function, 46)\n> \n\n1:\t{-\xAB x {++ x}}"},
        {"{f funky}{}", "SDL: unexpected token (function, 66)\n> \n\n1:\t{f funky\xAB}{}"},
        {"{f func {a int 1} {b int}}{}", "b: arg should have default value (function, 94)\n> \n\n1:\t{f func {a int 1} {b int}\xAB}{}"},
    };
    for (const eBad& b : bad)
        EXPECT_EQ(std::string(xTest::ErrorTextOf([&] { LoadModule("m", b.text); })), b.error) << b.text;
    xTest::eConsoleCapture capture;
    // An unknown type is only a warning, given once for each parameter, and the module still
    // loads. The second parameter keeps its mark of having a default, but the 3 is dropped and its
    // value has no type.
    const xScript::eModule* module = LoadModule("m", "{f func {a foo} {b foo 3}}{{con a}}{g func {x int}}\n{{con 1} {con 2}}");
    EXPECT_EQ(std::string(capture.Text()), "foo: unknown type\nfoo: unknown type\n");
    // An assertion that ends the test, as the lines below index into the list.
    ASSERT_EQ(module->functions.size(), 2u);
    EXPECT_TRUE(module->functions[0]->parameters[1].hasDefault);
    EXPECT_FALSE(module->functions[0]->parameters[1].value.Type());
    // The statements of a function with a header are the module's next block.
    EXPECT_EQ(module->functions[1]->code->Children().size(), 2u);
}

TEST_F(Functions, SameSignatureRunsInEveryModuleLatestFirst)
{
    AddModules({{"first", "{OnStart {con \"first\"} {return 1}}"
                          "{Hit func {n int}}{{con n}}"},
                {"second", "{OnStart {con \"second\"} {return 2}}"
                           "{Hit func {n int}}{{con n}}"}});
    // The call's value is that of the function that ran last, here the first module's 1. In the
    // second case the later module's code runs first and doesn't find n, then the first module's
    // prints 4.
    Check({
        {"{OnStart}", "int 1", "second\nfirst\n"},
        // Only the first module's code sees the parameters.
        {"{Hit 4}", "none", "var 'n' not found\n<error>\n4\n"},
    });
}

TEST_F(Functions, ExclusiveIsTheMatchedFunctionsFlag)
{
    // The match is the entry found first from the end: the first module's.
    // Its flag alone decides whether the others sharing its key run.
    AddModules({{"first", "{A func exclusive}{{con \"a1\"}}{B {con \"b1\"}}"},
                {"second", "{A {con \"a2\"}}{B func exclusive}{{con \"b2\"}}"}});
    // For A the match is the first module's exclusive function, so a2 is never printed. For B the
    // match is not exclusive, so both run, and the flag on the second module's B changes nothing.
    Check({
        {"{A}", "none", "a1\n"},
        {"{B}", "none", "b2\nb1\n"},
    });
}

TEST_F(Functions, NativeCallsRunAsThreads)
{
    AddModules({{"m", "{Hit func {n int} {what string \"none\"}}{{con n what}}"
                      "{Wait {pause} {con \"later\"}}"}});
    struct eCall {
        std::vector<xRix::eValue> args;
        bool mustExist;
        const char* console;
    };
    // Boxes by the argument's own type, so texts must be passed as a string and not as a bare
    // literal.
    auto value = [](auto v) {
        xRix::eValue boxed;
        xRix::Pack(v, &boxed);
        return boxed;
    };
    // 2.5 reaches the int parameter as 2, and a missing second argument takes its default. The
    // last two calls differ only in mustExist, which decides whether an unmatched call warns.
    const eCall calls[] = {
        {{value(3)}, false, "3\nnone\n"},
        {{value(2.5f), value(string("fire"))}, false, "2\nfire\n"},
        {{value(string("x"))}, true, "Hit(string): atom not found (instance_call, 52)\n"},
        {{value(string("x"))}, false, ""},
    };
    for (const eCall& c : calls) {
        xTest::eConsoleCapture capture;
        {
            // The call is made when the object is destroyed, not when it is built: the arguments
            // and MustExist are set in between. The inner block ends its life before the console
            // is read.
            xScript::eFunctionExecuter call(instance.get(), "Hit");
            call.args = c.args;
            if (c.mustExist)
                call.MustExist();
        }
        EXPECT_EQ(std::string(capture.Text()), c.console);
    }
    xTest::eConsoleCapture capture;
    {
        xScript::eFunctionExecuter call(instance.get(), "Wait");
        // Moving hands the pending call over. Both objects die at the end of the block, yet only
        // one thread is started.
        xScript::eFunctionExecuter moved(std::move(call));
    }
    EXPECT_EQ(instance->ThreadsCount(), 1);
    // Resumes the thread after its pause and lets it run to its end.
    executor.Execute();
    EXPECT_EQ(std::string(capture.Text()), "later\n");
    {
        xScript::eFunctionExecuter call(instance.get(), "Wait");
        call.Suspened();
    }
    // One and not two: the thread that Execute finished no longer counts.
    EXPECT_EQ(instance->ThreadsCount(), 1);
    EXPECT_EQ(std::string(capture.Text()), "later\n");
}

}  // namespace
