#include "scene/helper/helper_script_command.h"

#include <gtest/gtest.h>

#include <vector>

#include "scene/helper/helper_script_items.h"

namespace {

using xHelper::eCompiler;
using xHelper::eScriptCommand;

// A command registered under any name, writing a fixed text of its own.
class eNamed : public eScriptCommand {
public:
    explicit eNamed(const char* name, const char* text = "") : name_(name), text_(text) {}
    const char* IR_Id() const override { return name_; }
    void OnStore(eCompiler& compiler) const override { compiler << text_; }

private:
    const char* name_;
    const char* text_;
};

// A command list registered as "block".
class eBlock : public xHelper::eScriptItems<eScriptCommand, 10> {
public:
    const char* IR_Id() const override { return "block"; }
};

// A command that writes its head to the declarations and its text to the
// code, switching the compiler's buffer while it writes.
class eSplit : public eNamed {
public:
    eSplit() : eNamed("split") {}
    void OnStore(eCompiler& compiler) const override
    {
        compiler.declaring = !compiler.declaring;
        compiler << " x";
        compiler.declaring = !compiler.declaring;
    }
};

// A command that counts the searches reaching it.
class eCounted : public eNamed {
public:
    explicit eCounted(int& count) : eNamed("counted"), count_(count) {}
    void Search(xHelper::eSearch&) override { ++count_; }

private:
    int& count_;
};

eScriptCommand* MakeProbe() { return new eNamed("test.probe"); }
const eIntrusiveRegInfo<eScriptCommand, const char*> probe("test.probe", &MakeProbe);

TEST(ScriptCommandTest, NameIsQuotedUnlessItIsAnIdentifier)
{
    const struct {
        const char* name;
        const char* head;
    } cases[] = {
        {"delay", "delay"},
        {"_x1", "_x1"},
        {"entity.spawn", "\"entity.spawn\""},
        {"b c", "\"b c\""},
        {"1st", "\"1st\""},
        {"", "\"\""},
        {nullptr, "\"\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eNamed(c.name).CommandName(), c.head) << (c.name ? c.name : "null");
}

TEST(ScriptCommandTest, StoreWritesTheStatementToTheSelectedBuffer)
{
    const struct {
        bool disabled;
        bool declaring;
        const char* code;
        const char* declarations;
    } cases[] = {
        {false, false, "{delay 2.5}", ""},
        {false, true, "", "{delay 2.5}"},
        {true, false, "", ""},
        {true, true, "", ""},
    };
    for (const auto& c : cases) {
        eNamed command("delay", " 2.5");
        command.Disabled(c.disabled);
        eCompiler compiler;
        compiler.declaring = c.declaring;
        command.Store(compiler);
        EXPECT_EQ(compiler.code, c.code) << c.disabled << c.declaring;
        EXPECT_EQ(compiler.declarations, c.declarations) << c.disabled << c.declaring;
        EXPECT_EQ(compiler.declaring, c.declaring);
    }
    // Each piece goes where the flag points when it is written.
    eCompiler compiler;
    eSplit().Store(compiler);
    EXPECT_EQ(compiler.code, "{split}");
    EXPECT_EQ(compiler.declarations, " x");
}

TEST(ScriptCommandTest, CommandsAreSubleveledAndTakeNothingInside)
{
    eNamed command("delay");
    EXPECT_TRUE(command.Subleveled());
    EXPECT_FALSE(command.AddInside());
    EXPECT_FALSE(command.Disabled());
    EXPECT_EQ(command.IR_Info(), nullptr);
    EXPECT_STREQ(command.RIX_Name(), "delay");
}

TEST(ScriptCommandTest, BlockWritesEachItemFollowedByALineFeed)
{
    eBlock block;
    eCompiler empty;
    block.Store(empty);
    EXPECT_EQ(empty.code, "{block}");

    block.Items().push_back(new eNamed("a"));
    block.Items().push_back(new eNamed("b c"));
    auto* off = new eNamed("off", " never");
    off->Disabled(true);
    block.Items().push_back(off);
    auto* inner = new eBlock;
    inner->Items().push_back(new eNamed("delay", " 1"));
    block.Items().push_back(static_cast<eScriptCommand*>(inner));
    eCompiler compiler;
    block.Store(compiler);
    EXPECT_EQ(compiler.code, "{block\n{a}\n{\"b c\"}\n\n{block\n{delay 1}\n}\n}");
    EXPECT_STREQ(block.RIX_Name(), "block");
}

TEST(ScriptCommandTest, BlockPassesTheSearchToEachItem)
{
    int count = 0;
    eBlock block;
    auto* inner = new eBlock;
    inner->Items().push_back(new eCounted(count));
    block.Items().push_back(new eCounted(count));
    block.Items().push_back(static_cast<eScriptCommand*>(inner));
    xHelper::eSearch search;
    block.Search(search);
    EXPECT_EQ(count, 2);
}

TEST(ScriptCommandTest, ItemsAreNamedAndMadeByRegisteredName)
{
    eBlock block;
    eNamed named("entity.tags");
    string name;
    block.Item_GetName(name, &named);
    EXPECT_EQ(name, "entity.tags");
    eNamed unnamed(nullptr);
    block.Item_GetName(name, &unnamed);
    EXPECT_EQ(name, "");

    for (const char* path : {"test.probe", "test/probe"}) {
        xRix::eServer* made = block.Item_New(path);
        ASSERT_NE(made, nullptr) << path;
        EXPECT_STREQ(made->RIX_Name(), "test.probe");
        delete made;
    }
    for (const char* path : {"Test.probe", "test.probe ", "unknown", ""})
        EXPECT_EQ(block.Item_New(path), nullptr) << path;
}

TEST(ScriptCommandTest, LibraryCommandsAreRegisteredFirstInOrder)
{
    const std::vector<string> expected = {
        "camera.trajectory", "delay",       "con",          "branch",        "if",
        "while",             "entity.for_each", "entity.tags", "entity.spawn", "entity.delete",
        "sound.spawn",       "script.exec", "script.decl",  "script.call",
    };
    std::vector<string> names;
    for (const auto& info : eScriptCommand::IR_Infos())
        names.push_back(info.key);
    ASSERT_GT(names.size(), expected.size());
    EXPECT_EQ(std::vector<string>(names.begin(), names.begin() + long(expected.size())), expected);
    // Commands registered later, like this program's own, follow them.
    EXPECT_EQ(names[expected.size()], "test.probe");
}

}  // namespace
