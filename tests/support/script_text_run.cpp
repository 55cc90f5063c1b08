/*
 * Runs one script text in an instance and stack of its own and returns its console output and the
 * message of an exception it threw. The compiled-call switch and budget are process-wide, so they
 * are set before the text is loaded and set again after the run.
 */
#include "script_text_run.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>

#include "console_capture.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/collection.h"
#include "script/function.h"
#include "script/instance.h"
#include "script/load.h"
#include "script/stack.h"

namespace xTest {

eTextRun RunText(xScript::eBase& base, const string& text, bool compiled, size_t turns,
                 const std::function<void(xScript::eStack&)>& prepare)
{
    xScript::xInternal::CompiledCalls(compiled);
    xScript::xInternal::CompiledBudget(turns, turns ? size_t(1) << 20 : 0);
    eTextRun run;
    {
        xScript::eInstance instance(nullptr, nullptr, &base);
        std::unique_ptr<xScript::eAtom> root;
        {
            // The base is the current collection just while the text is loaded; the scope ends
            // before the run.
            xScript::eChangeCollection scope(nullptr, &base);
            string error;
            root.reset(xScript::LoadAtom(text, &error));
            EXPECT_EQ(std::string(error), "") << text;
        }
        if (root) {
            xScript::eStack* stack = xScript::eStack::Create(&instance);
            // The stack is prepared before the code is set, so a pushed context is already there
            // when the run starts.
            if (prepare)
                prepare(*stack);
            stack->SetCode(root.get());
            eConsoleCapture capture;
            try {
                xRix::eValue result;
                instance.Execute(stack, false, &result);
            } catch (const std::exception& e) {
                // A run that threw left its stack to whoever started it.
                run.thrown = e.what();
                stack->Destroy();
            }
            run.console = capture.Text();
        }
    }
    // These are fixed values, no budget and compiled calls on, not whatever the caller had set
    // before.
    xScript::xInternal::CompiledBudget(0, 0);
    xScript::xInternal::CompiledCalls(true);
    return run;
}

}  // namespace xTest
