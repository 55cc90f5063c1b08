#pragma once
// Runs script texts of the language tests and describes what they did: the
// value of the first statement and every console line (printed values and
// warnings) in order.
//
//     const xTest::eOutcome run = Run("{con {+ 1 2}}");
//     EXPECT_EQ(run.console, "3\n");
#include <vector>

#include "base/string.h"
#include "rix/value.h"
#include "script/module.h"
#include "script_fixture.h"

namespace xTest {

struct eOutcome {
    string value;    // "int 3", "float 3.5", "bool 1", "string ab", "error", "none"
    string console;  // the console lines joined
};

// The type's name and the value's text, "error" for the error marker and
// "none" for a value without type.
string Describe(const xRix::eValue& value);

// One script text and what it must do.
struct eCase {
    const char* text;
    const char* value;
    const char* console;
};

class LanguageFixture : public ScriptFixture {
protected:
    // Compiles the text and runs it at once to its end (or its first wait),
    // after running it on copies of the instance with calls compiled and
    // not, which must do the same (both_ways.h).
    eOutcome Run(const string& text);
    // Runs each case's text and compares its outcome.
    void Check(const std::vector<eCase>& cases);
    // Reads a module from the text into the collection.
    const xScript::eModule* LoadModule(const string& name, const string& text);
    // Reads the modules and adds them to the instance in order.
    void AddModules(const std::vector<std::pair<string, string>>& modules);
};

}  // namespace xTest
