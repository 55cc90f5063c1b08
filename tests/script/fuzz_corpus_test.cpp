// Every text of the script fuzz corpus run on the tree evaluator and
// compiled, from its root and as a function body, under one bound on
// loop turns, calls and text lengths that both keep alike: texts that loop
// or grow without end stop at the same point either way, so that every
// text is compared, whatever it does.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "both_ways.h"
#include "language_fixture.h"
#include "script/collection.h"
#include "script/function.h"
#include "script/load.h"
#include "test_paths.h"

namespace {

using FuzzCorpus = xTest::LanguageFixture;

std::vector<std::filesystem::path> CorpusFiles()
{
    const std::filesystem::path corpus = std::filesystem::path(VARN_TEST_DATA) / ".." / "fuzz" / "corpus_script_text";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(corpus))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

string Read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The bound cuts endless texts short; one whose end it decides must end
// there on both ways alike, with the bound's own error.
TEST_F(FuzzCorpus, EveryTextDoesTheSameBothWays)
{
    xTest::eRunBoundScope bound(2000, size_t(1) << 16);
    int stopped = 0;
    const std::vector<std::filesystem::path> files = CorpusFiles();
    ASSERT_GE(files.size(), 6u);
    for (const std::filesystem::path& file : files) {
        const string text = Read(file);
        string error;
        std::unique_ptr<xScript::eAtom> code;
        {
            xScript::eChangeCollection scope(&collection, nullptr);
            code.reset(xScript::LoadAtom(text, &error));
        }
        if (code)
            xTest::ExpectSameBothWays(*instance, code.get(), file.filename().string());
        const xTest::eTrace tree = xTest::TraceBody(*instance, text, false);
        stopped += tree.thrown == xScript::xInternal::eRunBudgetSpent().what();
    }
    // The corpus holds endless texts, which the bound must have ended.
    EXPECT_GE(stopped, 2);
}

// The bound spends a turn where either evaluator would: a text stops
// after as many turns and calls on the tree as compiled, its output cut
// at the same line.
TEST_F(FuzzCorpus, TheBoundStopsBothWaysAtTheSamePoint)
{
    AddModules({{"b", "{echo func {n}}{{con n} {return n}}"}});
    const struct {
        size_t turns;
        const char* text;
        const char* console;
    } cases[] = {
        {3, "{for i 1 9 {con i}}", "1\n2\n3\n4\n"},
        {3, "{var n 1} {while {echo {+ n 0}} {+= n 1}}", "1\n2\n"},
        {4, "{for i 1 9 {echo {+ i 0}}}", "1\n2\n"},
        {4, "{for i 1 {echo 5} {con i}}", "5\n1\n5\n2\n5\n"},
        {2, "{echo 1} {echo 2} {echo 3}", "1\n2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        xTest::eRunBoundScope bound(c.turns, 0);
        const xScript::eAtom* code = Compile(c.text);
        xTest::ExpectSameBothWays(*instance, code, c.text);
        const xTest::eTrace tree = xTest::TraceRun(*instance, code, false);
        EXPECT_EQ(std::string(tree.console), c.console) << c.text;
        EXPECT_EQ(std::string(tree.thrown), xScript::xInternal::eRunBudgetSpent().what()) << c.text;
    }
}

}  // namespace
