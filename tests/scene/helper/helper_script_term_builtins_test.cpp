#include "scene/helper/helper_script_term_builtins.h"

#include <gtest/gtest.h>

#include <memory>

#include "rix/service.h"
#include "scene/entity/entity_script_base.h"
#include "script/collection.h"
#include "script/conversion.h"
#include "script/instance.h"
#include "script/load.h"
#include "script/stack.h"
#include "support/sdl_text.h"

namespace {

using xHelper::eCompiler;
using xHelper::eScriptTerm;

std::unique_ptr<eScriptTerm> Term(const char* name) { return std::unique_ptr<eScriptTerm>(eScriptTerm::IR_Create(name)); }

// A term container of the named kind holding the named terms.
template <class T>
T* Holding(T* container, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        container->Items().push_back(eScriptTerm::IR_Create(name));
    return container;
}

string Compiled(const eScriptTerm& term)
{
    eCompiler compiler;
    term.Store(compiler);
    return compiler.code;
}

// The truth of the condition's text run as a trigger runs it.
bool Holds(const xHelper::eScriptCondition& condition)
{
    const string text = "{expr " + Compiled(condition) + "}";
    xScript::eInstance instance(nullptr, nullptr, &xEntity::StaticBase());
    std::unique_ptr<xScript::eAtom> root;
    {
        const xScript::eChangeCollection scope(nullptr, &xEntity::StaticBase());
        string error;
        root.reset(xScript::LoadAtom(text, &error));
        EXPECT_EQ(error, "") << text;
    }
    xRix::eValue result;
    bool holds = false;
    if (!root)
        return false;
    xScript::eStack* stack = xScript::eStack::Create(&instance);
    stack->SetCode(root.get());
    instance.Execute(stack, false, &result);
    EXPECT_TRUE(xScript::xConversion::Get(&holds, result)) << text;
    return holds;
}

TEST(ScriptTermsTest, TheLibraryRegistersItsTermsFirstInOrder)
{
    std::vector<string> names;
    for (const auto& info : eScriptTerm::IR_Infos())
        names.push_back(info.key);
    ASSERT_GE(names.size(), 6u);
    EXPECT_EQ(std::vector<string>(names.begin(), names.begin() + 6),
              (std::vector<string>{"script.expr", "not", "false", "true", "and", "or"}));
    for (const char* name : {"script.expr", "not", "false", "true", "and", "or"})
        EXPECT_STREQ(Term(name)->RIX_Name(), name);
    // The editor's path form.
    xHelper::eScriptCondition condition;
    const std::unique_ptr<xRix::eServer> made(condition.Item_New("script/expr"));
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->RIX_Name(), "script.expr");
}

TEST(ScriptTermsTest, TermsCompileToTheirExpressions)
{
    auto* off = Holding(new xHelper::eST_Sequence(1), {"true", "false"});
    static_cast<eScriptTerm*>(off->Items()[1])->Disabled(true);
    auto expr = std::make_unique<xHelper::eST_ScriptExpr>();
    expr->text = "{< {+ 1 2} 5}";
    const struct {
        std::unique_ptr<eScriptTerm> term;
        const char* code;
    } cases[] = {
        {Term("true"), " 1"},
        {Term("false"), " 0"},
        {Term("not"), "{!  0}"},
        {std::unique_ptr<eScriptTerm>(Holding(new xHelper::eST_Not, {"true"})), "{!   1 }"},
        {std::unique_ptr<eScriptTerm>(Holding(new xHelper::eST_Sequence(1), {"true", "false"})), "{&   1  0 }"},
        {std::unique_ptr<eScriptTerm>(Holding(new xHelper::eST_Sequence(0), {"false"})), "{|   0 }"},
        {std::unique_ptr<eScriptTerm>(Holding(new xHelper::eST_Sequence(0), {})), "{| }"},
        // A disabled term inside a sequence is still written.
        {std::unique_ptr<eScriptTerm>(off), "{&   1  0 }"},
        {std::move(expr), "{< {+ 1 2} 5}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Compiled(*c.term), c.code) << c.term->RIX_Name();
}

TEST(ScriptTermsTest, ConditionsOfTermsHoldAsTheirLogicSays)
{
    const struct {
        std::function<eScriptTerm*()> make;
        bool holds;
    } cases[] = {
        {[] { return new xHelper::eST_Not; }, true},
        {[] { return Holding(new xHelper::eST_Not, {"true"}); }, false},
        {[] { return Holding(new xHelper::eST_Not, {"false"}); }, true},
        {[] { return Holding(new xHelper::eST_Sequence(1), {"true", "false"}); }, false},
        {[] { return Holding(new xHelper::eST_Sequence(1), {"true", "true"}); }, true},
        {[] { return Holding(new xHelper::eST_Sequence(0), {"false", "true"}); }, true},
        {[] { return Holding(new xHelper::eST_Sequence(0), {"false", "false"}); }, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        xHelper::eScriptCondition condition;
        condition.Items().push_back(cases[i].make());
        EXPECT_EQ(Holds(condition), cases[i].holds) << Compiled(condition);
    }
    xHelper::eScriptCondition empty;
    EXPECT_TRUE(Holds(empty));
}

TEST(ScriptTermsTest, ANotTakesOneTermAndASequenceAnyFromTheStart)
{
    xHelper::eST_Not negation;
    EXPECT_TRUE(negation.AddInside());
    Holding(&negation, {"true"});
    EXPECT_FALSE(negation.AddInside());
    xHelper::eST_Sequence sequence(1);
    EXPECT_TRUE(sequence.VectorInfo().Has(xRix::eVectorInfo::eAddOffered));
}

TEST(ScriptTermsTest, ASequenceTypeIsShownAndStoredByName)
{
    const struct {
        const char* type;
        int32_t value;
        const char* name;
        const char* code;
    } cases[] = {
        {"and", 1, "and", "{& }"},
        {"or", 0, "or", "{| }"},
        {"xor", -1, "", "{ }"},
        {"AND", -1, "", "{ }"},
    };
    for (const auto& c : cases) {
        xHelper::eST_Sequence sequence(1);
        sequence.Type(c.type);
        EXPECT_EQ(sequence.Type(), c.value) << c.type;
        EXPECT_STREQ(sequence.RIX_Name(), c.name) << c.type;
        EXPECT_EQ(Compiled(sequence), c.code) << c.type;
        // Through the store and back.
        const string stored =
            xTest::Written([&](auto& w) { xRix::xService::Store(static_cast<xHelper::eScriptTerms::eVector*>(&sequence), w); });
        xHelper::eST_Sequence loaded(1);
        xTest::eTextReader in(stored);
        xRix::xService::Load(static_cast<xHelper::eScriptTerms::eVector*>(&loaded), in.reader);
        EXPECT_EQ(loaded.Type(), c.value) << stored;
    }
    // An "and" of two terms stored in a condition comes back as such.
    xHelper::eScriptCondition condition;
    auto* both = Holding(new xHelper::eST_Sequence(1), {"true", "script.expr"});
    static_cast<xHelper::eST_ScriptExpr*>(static_cast<eScriptTerm*>(both->Items()[1]))->text = "{< 3 5}";
    condition.Items().push_back(static_cast<eScriptTerm*>(both));
    const string stored =
        xTest::Written([&](auto& w) { xRix::xService::Store(static_cast<xHelper::eScriptTerms::eVector*>(&condition), w); });
    xHelper::eScriptCondition loaded;
    xTest::eTextReader in(stored);
    xRix::xService::Load(static_cast<xHelper::eScriptTerms::eVector*>(&loaded), in.reader);
    EXPECT_EQ(Compiled(loaded), "{&   1 {< 3 5} }") << stored;
}

}  // namespace
