#include "scene/helper/helper_script_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "base/text.h"
#include "rix/value_info.h"
#include "scene/helper/helper_script_commands.h"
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

namespace {

using xHelper::eScriptCommands;

TEST(ScriptCommandsTest, ABlockIsKeyedBlockAndIsNeverMadeByName)
{
    eScriptCommands block;
    EXPECT_STREQ(block.RIX_Name(), "block");
    for (const char* name : {"block", "Block", "TEST.PROBE", "test.Probe"})
        EXPECT_EQ(eScriptCommand::IR_Create(name), nullptr) << name;
    const std::unique_ptr<eScriptCommand> made(eScriptCommand::IR_Create("test.probe"));
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->RIX_Name(), "test.probe");
}

TEST(ScriptCommandsTest, ABlockCompilesItsItemsEachFollowedByALineFeed)
{
    const struct {
        std::vector<std::pair<const char*, bool>> items;  // name, disabled
        const char* code;
    } cases[] = {
        {{}, "{block}"},
        {{{"a", true}}, "{block\n\n}"},
        {{{"a", false}, {"b c", false}}, "{block\n{a}\n{\"b c\"}\n}"},
        {{{"entity.spawn", false}, {"delay", true}, {"delay", false}}, "{block\n{\"entity.spawn\"}\n\n{delay}\n}"},
    };
    for (const auto& c : cases) {
        eScriptCommands block;
        for (const auto& [name, disabled] : c.items) {
            auto* item = new eNamed(name);
            item->Disabled(disabled);
            block.Items().push_back(item);
        }
        eCompiler compiler;
        block.Store(compiler);
        EXPECT_EQ(compiler.code, c.code);
        EXPECT_EQ(compiler.declarations, "");
        string exported;
        block.RIX_Export(&exported, xRix::eValueInfo::ZERO);
        EXPECT_EQ(exported, c.code);
    }
    // A disabled block writes nothing, nor does a disabled command export.
    eScriptCommands off;
    off.Items().push_back(new eNamed("a"));
    off.Disabled(true);
    eCompiler compiler;
    off.Store(compiler);
    EXPECT_EQ(compiler.code, "");
    eNamed command("delay", " 1");
    command.Disabled(true);
    string exported = "old";
    command.RIX_Export(&exported, xRix::eValueInfo::ZERO);
    EXPECT_EQ(exported, "");
}

TEST(ScriptCommandsTest, TheEditorTurnsItemsAndLearnsTheirLevelsAndSignature)
{
    eScriptCommands block;
    EXPECT_EQ(block.VectorInfo().Bits() & 0x3F0, 0x3F0);
    EXPECT_FALSE(block.Disabled());
    EXPECT_STREQ(block.CopyPasteSignature(), "helper.script.command");
    EXPECT_STREQ(eNamed("a").CopyPasteSignature(), "helper.script.command");

    eNamed item("a");
    block.Item_Turn(&item, false);
    EXPECT_TRUE(item.Disabled());
    EXPECT_FALSE(block.Item_Turn(static_cast<const xRix::eServer*>(&item)));
    block.Item_Turn(&item, true);
    EXPECT_FALSE(item.Disabled());
    EXPECT_TRUE(block.Item_Turn(static_cast<const xRix::eServer*>(&item)));

    xRix::eVectorItemInfo info;
    block.Item_Info(&item, info);
    EXPECT_EQ(info.Field(xRix::eVectorItemInfo::eFieldLevels), 1u);
    EXPECT_EQ(info.Field(xRix::eVectorItemInfo::eFieldAddOffered), 0u);
    EXPECT_STREQ(info.signature, "helper.script.command");
    // A nested block is subleveled too and takes nothing inside.
    eScriptCommands inner;
    xRix::eVectorItemInfo innerInfo;
    block.Item_Info(static_cast<eScriptCommand*>(&inner), innerInfo);
    EXPECT_EQ(innerInfo.Field(xRix::eVectorItemInfo::eFieldLevels), 1u);
    EXPECT_EQ(innerInfo.Field(xRix::eVectorItemInfo::eFieldAddOffered), 0u);
}

// A command that takes items inside and shows no level of its own.
class eFlat : public eNamed {
public:
    eFlat() : eNamed("flat") {}
    bool Subleveled() const override { return false; }
    bool AddInside() const override { return true; }
    void OnMenu() override { ++menus; }
    int menus = 0;
};

TEST(ScriptCommandsTest, AnItemThatAddsInsideSetsTheAddFieldAndGetsItsMenu)
{
    eScriptCommands block;
    eFlat flat;
    xRix::eVectorItemInfo info;
    block.Item_Info(&flat, info);
    EXPECT_EQ(info.Field(xRix::eVectorItemInfo::eFieldLevels), 3u);
    EXPECT_EQ(info.Field(xRix::eVectorItemInfo::eFieldAddOffered), 1u);
    block.Item_OnMenu(&flat);
    EXPECT_EQ(flat.menus, 1);
}

eScriptCommand* MakeZebra() { return new eNamed("Zebra.stripes"); }
eScriptCommand* MakeApple() { return new eNamed("apple.red"); }

TEST(ScriptCommandsTest, TheOfferedNamesUseSlashesAndSortWithoutCase)
{
    const eIntrusiveRegInfo<eScriptCommand, const char*> zebra("Zebra.stripes", &MakeZebra);
    const eIntrusiveRegInfo<eScriptCommand, const char*> apple("apple.red", &MakeApple);
    eScriptCommands block;
    strings names = {"kept"};
    block.Item_GetList(names);
    // Every registered name once, after the names the list held.
    size_t registered = 0;
    for (const auto& info : eScriptCommand::IR_Infos()) {
        (void)info;
        ++registered;
    }
    ASSERT_EQ(names.size(), registered + 1);
    for (size_t i = 1; i < names.size(); ++i) {
        string a = names[i - 1], b = names[i];
        AsciiLower(&a);
        AsciiLower(&b);
        EXPECT_LE(a, b) << names[i - 1] << " before " << names[i];
    }
    for (const string& name : names)
        EXPECT_EQ(name.find('.'), string::npos) << name;
    const auto at = [&names](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    EXPECT_LT(at("apple/red"), at("Zebra/stripes"));
    EXPECT_LT(at("entity/spawn"), at("kept"));
    EXPECT_NE(at("entity/spawn"), long(names.size()));

    // A name offered turns back into its command.
    const std::unique_ptr<xRix::eServer> made(block.Item_New("Zebra/stripes"));
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->RIX_Name(), "Zebra.stripes");
}

TEST(ScriptCommandsTest, AnUnlinkedRecordLeavesTheOthersInOrder)
{
    const auto names = [] {
        std::vector<string> list;
        for (const auto& info : eScriptCommand::IR_Infos())
            list.push_back(info.key);
        return list;
    };
    const std::vector<string> before = names();
    {
        const eIntrusiveRegInfo<eScriptCommand, const char*> first("test.first", &MakeProbe);
        const eIntrusiveRegInfo<eScriptCommand, const char*> second("test.second", &MakeProbe);
        std::vector<string> expected = before;
        expected.push_back("test.first");
        expected.push_back("test.second");
        EXPECT_EQ(names(), expected);
        {
            const eIntrusiveRegInfo<eScriptCommand, const char*> third("test.third", &MakeProbe);
        }
        EXPECT_EQ(names(), expected);
    }
    EXPECT_EQ(names(), before);
}

}  // namespace
