#include "scene/helper/helper_script_condition.h"

#include <gtest/gtest.h>

#include "rix/serve_param.h"
#include "rix/service.h"
#include "support/sdl_text.h"

namespace {

using xHelper::eCompiler;
using xHelper::eScriptCondition;

// A term writing a fixed text.
class eConstant : public xHelper::eScriptTerm {
public:
    explicit eConstant(const char* text, bool disabled = false) : text_(text) { Disabled(disabled); }
    const char* IR_Id() const override { return "constant"; }
    void OnStore(eCompiler& compiler) const override { compiler << text_; }

private:
    const char* text_;
};

// The same, made by the name "t.one".
class eOne : public eConstant {
public:
    eOne() : eConstant(" 1") {}
    const char* IR_Id() const override { return "t.one"; }
};
xHelper::eScriptTerm* MakeOne() { return new eOne; }
const eIntrusiveRegInfo<xHelper::eScriptTerm, const char*> one("t.one", &MakeOne);

string Compiled(const xHelper::eScriptTerm& term)
{
    eCompiler compiler;
    term.Store(compiler);
    return compiler.code;
}

bool Adding(const eScriptCondition& condition) { return condition.VectorInfo().Has(xRix::eVectorInfo::eAddOffered); }

TEST(ScriptConditionTest, ItCompilesItsFirstEnabledTermOrTrue)
{
    const struct {
        std::vector<std::pair<const char*, bool>> terms;  // text, disabled
        const char* code;
    } cases[] = {
        {{}, "1"},
        {{{" a", true}}, "1"},
        {{{" a", false}, {" b", false}}, " a"},
        {{{" a", true}, {" b", false}, {" c", false}}, " b"},
    };
    for (const auto& c : cases) {
        eScriptCondition condition;
        for (const auto& [text, disabled] : c.terms)
            condition.Items().push_back(new eConstant(text, disabled));
        EXPECT_EQ(Compiled(condition), c.code);
    }
    eScriptCondition condition;
    EXPECT_STREQ(condition.RIX_Name(), "condition");
    EXPECT_STREQ(condition.CopyPasteSignature(), "helper.script.term");
}

TEST(ScriptConditionTest, AddingIsAllowedExactlyWhileNoTermIsEnabled)
{
    eScriptCondition condition;
    EXPECT_TRUE(Adding(condition));
    auto* term = new eConstant(" a");
    condition.Items().push_back(term);
    condition.UpdateAdding();
    EXPECT_FALSE(Adding(condition));
    condition.Item_Turn(term, false);
    EXPECT_TRUE(Adding(condition));
    condition.Item_Turn(term, true);
    EXPECT_FALSE(Adding(condition));
    condition.Items().clear();
    condition.Item_Delete(term);
    EXPECT_TRUE(Adding(condition));
    // Loading made a term: no more are offered.
    xTest::eTextReader in("{\"t.one\"}");
    xRix::xService::Load(static_cast<xHelper::eScriptTerms::eVector*>(&condition), in.reader);
    ASSERT_EQ(condition.Size(), 1);
    EXPECT_FALSE(Adding(condition));
}

TEST(ScriptCompilerTest, QuotedTextsStayOneStringAndPlainOnesAreWrittenAsBefore)
{
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"units/knight", " \"units/knight\""},
        {"", " \"\""},
        {"a\"}{con \"x", " \"a\\\"}{con \\\"x\""},
        {"back\\slash\nline", " \"back\\\\slash\\nline\""},
    };
    for (const auto& c : cases) {
        eCompiler compiler;
        compiler.Quoted(c.text);
        EXPECT_EQ(compiler.code, c.written);
        xTest::eTextReader in(compiler.code);
        EXPECT_EQ(in.reader.GetString(), c.text);
        EXPECT_TRUE(in.reader.Test(xIo::xSdl::lexEos)) << c.text;
    }
}

// An item that keeps its condition as a folder.
class eHolder : public xRix::eServer {
public:
    void RIX_Handle() override { xHelper::eScriptCommand::FolderParam(Vector(), name); }
    xRix::eServer* Vector() { return static_cast<xHelper::eScriptTerms::eVector*>(&condition); }
    const char* name = "condition";
    eScriptCondition condition;
};

TEST(ScriptConditionTest, AFolderIsStoredInsideItsLevelAndOtherwiseShownAsOneParameter)
{
    eHolder holder;
    holder.condition.Items().push_back(xHelper::eScriptTerm::IR_Create("t.one"));
    const string stored = xTest::Written([&](auto& w) { xRix::xService::Store(&holder, w); });
    EXPECT_NE(stored.find("condition"), string::npos) << stored;
    EXPECT_NE(stored.find("t.one"), string::npos) << stored;
    eHolder loaded;
    xTest::eTextReader in(stored);
    xRix::xService::Load(&loaded, in.reader);
    EXPECT_EQ(Compiled(loaded.condition), " 1");
    ASSERT_EQ(loaded.condition.Size(), 1);
    EXPECT_STREQ(loaded.condition.Item(0)->RIX_Name(), "t.one");

    xRix::eValue value;
    xRix::xRequest::eGet get("", &value, nullptr);
    holder.RIX_Handle();
    xRix::eServer* shown = nullptr;
    xRix::Unpack(&shown, value);
    EXPECT_EQ(shown, holder.Vector());
}

}  // namespace
