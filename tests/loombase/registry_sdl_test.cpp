/*
 * Checks loading SDL text into a registry subtree and storing it back. The fixture owns a node
 * under loom_test; LoadText fills it, and Shape turns the resulting tree into one line for
 * comparison. Errors are raised as exceptions through the guard, so tests can compare their text.
 */
#include "loombase/registry_sdl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/registry.h"
#include "support/throwing_handler.h"
#include "tests/io/sdl_fixture.h"
#include "tests/support/sdl_text.h"

namespace {

// A registry subtree of its own, removed afterwards.
class RegistrySdl : public testing::Test {
protected:
    // A destructor body runs before the members are destroyed, so the subtree goes while node
    // still exists. Removing the common parent also takes the copy made by the store test.
    ~RegistrySdl() override { eRegistry(true).Remove("loom_test"); }

    void LoadText(const char* text)
    {
        xTest::eTextReader r(text);
        Load(r.reader, &node);
    }

    xTest::eThrowingHandlerGuard guard;
    eRegistry node{"loom_test/node"};
};

// The subtree as "name=value(children)".
std::string Shape(const eRegistry::eNode& node)
{
    std::string text = node.name + "=" + node.value;
    if (!node.children.empty()) {
        text += "(";
        // Comparing addresses finds the first child, so the space goes only between children.
        for (const auto& child : node.children)
            text += (&child == &node.children.front() ? "" : " ") + Shape(*child);
        text += ")";
    }
    return text;
}

TEST_F(RegistrySdl, LoadCreatesChildrenByTheMode)
{
    const struct {
        const char* text;
        // By default a block adds a new child even if the name exists. After & a block reuses the
        // child of that name, so "{a} {& a} {a}" leaves one a, and | returns to adding. A slash in
        // a name makes levels: "p/q" becomes q inside p.
        const char* shape;
    } cases[] = {
        {"top {a 1} {a 2}", "node=top(a=1 a=2)"},
        {"{a {x 1}} {& a {y 2}}", "node=(a=(x=1 y=2))"},
        {"{a} {& a} {a}", "node=(a=)"},                   // the mode holds for later siblings
        {"{a {&b} {b}} {a}", "node=(a=(b=) a=)"},         // not for the parent's later children
        {"{& a {b}} {| a}", "node=(a=(b=) a=)"},
        {"{\"two words\" \"x y\"} {\"p/q\" 3.5}", "node=(two words=x y p=(q=3.5))"},
        {"Ident_Value", "node=Ident_Value"},
    };
    for (const auto& c : cases) {
        // The cases share one node, so children from the previous case must go first.
        node.Clear();
        LoadText(c.text);
        EXPECT_EQ(Shape(*node.Reader()), c.shape) << c.text;
    }
}

TEST_F(RegistrySdl, StoreWritesValuesAndABlockPerChild)
{
    LoadText("root {a 1 {x \"two words\"}} {\"b c\"}");
    const std::string text = xTest::Written([&](xIo::xSdl::eWriter& w) { Store(w, node); });
    // Values as strings, a name bare when it is an identifier.
    for (const char* piece : {"\"root\"\r\n", "{a \"1\"\r\n", "{x \"two words\"}\r\n", "}\r\n", "{\"b c\"}\r\n"})
        EXPECT_THAT(text, testing::HasSubstr(piece));
    // And reads back to the same subtree.
    eRegistry copy("loom_test/copy");
    xTest::eTextReader r(text);
    Load(r.reader, &copy);
    // The top node's own name is not part of the text: the copy takes over the value root but
    // stays named copy.
    EXPECT_EQ(Shape(*copy.Reader()), "copy=root(a=1(x=two words) b c=)");
}

// Loading recurses once per level: a subtree nested deeper than the reader
// allows is the reader's error, not a stack overflow.
TEST_F(RegistrySdl, NestingStopsAtTheReadersLimit)
{
    LoadText(xTest::Nested("{a ", 1000, "leaf").c_str());
    int levels = 0;
    const eRegistry::eNode* at = node.Reader();
    // Each level has a single child, so following the first one counts the whole depth.
    for (; !at->children.empty(); at = at->children.front().get())
        ++levels;
    EXPECT_EQ(levels, 1000);
    EXPECT_EQ(at->value, "leaf");

    // 1001 is the first depth beyond the limit; 36000 is far past it and must stop with the same
    // error.
    for (int depth : {1001, 36000})
        EXPECT_THAT(xTest::ErrorTextOf([&] { LoadText(xTest::Nested("{a ", depth).c_str()); }),
                    testing::StartsWith("SDL: blocks nested deeper than the 1000 levels g_sdlMaxNesting allows "
                                        "(sdl_reader, 165)\n"))
            << depth;
}

TEST_F(RegistrySdl, BadTokensAreErrors)
{
    const struct {
        const char* text;
        // A number cannot name a node, and + is not a known mode mark. Only the start of the
        // message is compared, so text after it may vary.
        const char* error;
    } cases[] = {
        {"'single'", "SDL: unexpected token (sdl, 28)"},
        {"{+ a}", "Unknown registry node operation (sdl, 42)"},
        {"{5}", "SDL: unexpected token (sdl, 53)"},
    };
    for (const auto& c : cases)
        EXPECT_THAT(xTest::ErrorTextOf([&] { LoadText(c.text); }), testing::StartsWith(c.error)) << c.text;
}

}  // namespace
