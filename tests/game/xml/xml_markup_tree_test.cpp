/*
 * Parses short texts with MarkupTree and checks the order of the nodes, the decoding of entities,
 * the refusal of broken markup and the nesting limit given to Parse. A helper prints the tree as
 * one line, so a whole structure is compared as a single string, while attributes are looked up on
 * nodes reached by sibling and child steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/xml/internal/xml_markup_tree.h"

namespace {

using XMLNotes::Internal::MarkupNode;
using XMLNotes::Internal::MarkupTree;

// The tree as a line: elements as name(children), texts in quotes, other
// marks as '?'.
std::string Shape(const MarkupTree& tree, const MarkupNode* node)
{
    std::string text;
    // Prints the node and the siblings after it, and calls itself for the children. A null node
    // gives an empty text, so an element without children prints as "b()".
    for (; node; node = tree.NextSibling(*node)) {
        if (!text.empty())
            text += " ";
        if (node->kind == MarkupNode::kText)
            text += "'" + std::string(node->value) + "'";
        else if (node->kind == MarkupNode::kOther)
            text += "?";
        else
            text += std::string(node->value) + "(" + Shape(tree, tree.FirstChild(*node)) + ")";
    }
    return text;
}

TEST(MarkupTreeTest, ElementsTextsAndOtherMarksKeepTheirOrder)
{
    MarkupTree tree;
    const std::string text = "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- made -->\n"
                             "<a x='1' y = \"t &lt;&amp;&#65;&#x42;&#xe9;\">\n  <b/>  A &quot;b&quot;  "
                             "<c z=v>&unknown;<![CDATA[ <raw> ]]></c >\n</a> trailing words";
    ASSERT_TRUE(tree.Parse(text, 8));
    // Blank text between marks leaves no node, and the words after the root are dropped. Text that
    // has other characters keeps its outer spaces. The CDATA part is a text node of its own, and
    // an unknown entity stays as written.
    EXPECT_EQ(Shape(tree, tree.First()), "? ? a(b() '  A \"b\"  ' c('&unknown;' ' <raw> '))");
    const MarkupNode* a = tree.NextSibling(*tree.NextSibling(*tree.First()));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(*tree.Attribute(*a, "x"), "1");
    // Decimal 65 is A, hex 42 is B, and hex e9 becomes the two UTF-8 bytes C3 A9.
    EXPECT_EQ(*tree.Attribute(*a, "y"), "t <&AB\xC3\xA9");
    EXPECT_EQ(tree.Attribute(*a, "z"), nullptr);
    // The search by name starts after the given node, so it passes the text between b and c.
    const MarkupNode* c = tree.NextSibling(*tree.FirstChild(*a), "c");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(*tree.Attribute(*c, "z"), "v");
    EXPECT_EQ(tree.NextSibling(*tree.FirstChild(*a), "d"), nullptr);
}

TEST(MarkupTreeTest, BrokenTextIsRefused)
{
    const std::vector<std::string> broken = {
        "",
        "   ",
        "just words",
        "<a>",
        "<a></b>",
        "<a><b></a></b>",
        "<a x=\"1\" x=\"2\"/>",
        "<a x=\"1/>",
        "<a x/>",
        "<a x=1\"/>",
        "<a/",
        "<!-- open",
        "<a><![CDATA[ open</a>",
        "<a>&#;</a>",
        "<a>&#x110000;</a>",
        "<a>&#12</a>",
        "<a>&#0;</a>",
        "</a>",
        "<1a/>",
        "<a>text",
    };
    for (const std::string& text : broken) {
        MarkupTree tree;
        EXPECT_FALSE(tree.Parse(text, 8)) << text;
    }
}

TEST(MarkupTreeTest, NestingPastTheLimitIsRefusedAndTheTextEndsAtAZero)
{
    std::string deep;
    for (int i = 0; i < 4; ++i)
        deep += "<a>";
    std::string closed = deep + "<b/>";
    for (int i = 0; i < 4; ++i)
        closed += "</a>";
    MarkupTree tree;
    // The <b/> has four elements around it, which a limit of 4 admits and a limit of 3 does not.
    EXPECT_TRUE(tree.Parse(closed, 4));
    EXPECT_FALSE(tree.Parse(closed, 3));
    // The length 8 counts the zero at offset 4 and the one that ends the literal. Parsing stops at
    // the first, so the unclosed "<b" is not seen.
    EXPECT_TRUE(tree.Parse(std::string_view("<a/>\0<b", 8), 4));
    EXPECT_EQ(Shape(tree, tree.First()), "a()");
}

}  // namespace
