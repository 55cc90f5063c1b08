#include "scene/helper/helper_script_term.h"

#include <gtest/gtest.h>

#include "scene/helper/helper_script_items.h"

namespace {

using xHelper::eCompiler;
using xHelper::eScriptTerm;

// A term writing a fixed text.
class eConstant : public eScriptTerm {
public:
    explicit eConstant(const char* text) : text_(text) {}
    const char* IR_Id() const override { return "constant"; }
    void OnStore(eCompiler& compiler) const override { compiler << text_; }

private:
    const char* text_;
};

// A term list writing an operator before its terms.
class eAnd : public xHelper::eScriptTerms {
public:
    const char* IR_Id() const override { return "and"; }
    void OnStore(eCompiler& compiler) const override
    {
        compiler << "{&";
        xHelper::eScriptTerms::OnStore(compiler);
        compiler << "}";
    }
};

TEST(ScriptTermTest, TermListSeparatesItsTermsBySpaces)
{
    eAnd terms;
    eCompiler empty;
    terms.Store(empty);
    EXPECT_EQ(empty.code, "{&}");

    terms.Items().push_back(new eConstant(" 1"));
    // A term is written whether or not it is switched off.
    auto* off = new eConstant(" 0");
    off->Disabled(true);
    terms.Items().push_back(off);
    eCompiler compiler;
    terms.Store(compiler);
    EXPECT_EQ(compiler.code, "{&  1  0 }");
    EXPECT_TRUE(terms.Subleveled());
    EXPECT_FALSE(terms.AddInside());
}

}  // namespace
