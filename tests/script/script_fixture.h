#pragma once
// Helpers of the script tests: a base of small test atoms chained to the
// root, a collection that numbers atoms, an instance and text compiled
// through them.
//
// Test keywords (besides the root's):
//   {scope <statement>...}   runs the statements as a continuation (a scope)
//   {let <name> [<value>]}   declares a local holding the value
//   {assign <name> <value>}  sets a variable through VarFind
//   {add <value>...}         int sum (standalone: compiled code runs it)
//   {log <value>...}         appends each value's int or text to Log() (standalone)
//   {pause}                  yields: the thread goes on at the next pass
//   {countdown <n>}          suspends keeping its operand until n passes went
//   {loop <statement>...}    repeats the statements until {stop}
//   {stop}                   LoopBreak
//   {wait_flag <value>}      suspends (re-evaluating the operand) while false
#include <gtest/gtest.h>

#include <memory>

#include "base/string.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/collection.h"
#include "script/instance.h"
#include "script/load.h"
#include "script/stack.h"
#include "support/throwing_handler.h"

namespace xTest {

// The base of the test keywords.
xScript::eBase& TestBase();
// What {log} wrote, in order.
strings& Log();

class ScriptFixture : public testing::Test {
protected:
    ScriptFixture();
    ~ScriptFixture() override;

    // Compiles the text with the collection and test base current; the
    // fixture keeps the tree.
    const xScript::eAtom* Compile(const string& text);
    // A new stack of the instance running the tree.
    xScript::eStack* StackFor(const xScript::eAtom* code);

    eThrowingHandlerGuard guard;
    xScript::eCollection collection{&TestBase(), true};
    xScript::eExecutor executor;
    std::unique_ptr<xScript::eInstance> instance;
    std::vector<std::unique_ptr<xScript::eAtom>> trees;
};

}  // namespace xTest
