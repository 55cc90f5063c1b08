// The localisation key browser: the keys of the scene's sheet as a tree,
// the search, the key typed, the preview without markup, "value" and the
// engine's text table left as it was.
#include <gtest/gtest.h>

#include <memory>

#include <vector>

#include "game/localization/localization_localizer_text.h"
#include "game/triggerssystem/triggerssystem_browser_param.h"
#include "game/triggerssystem/triggerssystem_localize_box.h"
#include "game/triggerssystem/triggerssystem_markup.h"
#include "game/triggerssystem/triggerssystem_registry.h"
#include "game/utility/utility_tree_path.h"
#include "loombase/text_local.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/scene/scene_location.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/test_localizer.h"
#include "tests/game/triggerssystem/command_texts.h"
#include "tests/render/font_fixture.h"
#include "ui/controls.h"
#include "ui/dialog_class.h"
#include "ui/focus.h"
#include "ui/input.h"
#include "ui/tree.h"

namespace {

using Game::TriggerSystem::eLocalizeBox;

// The items below the item: "name" for a leaf, "name{...}" for a folder.
string Shape(const xUi::eTreeItem& item)
{
    string text;
    for (const auto& child : item.Items()) {
        if (!text.empty())
            text += " ";
        text += child->Name();
        if (child->Folder())
            text += "{" + Shape(*child) + "}";
    }
    return text;
}

xUi::eTreePath Leaf(strings elements) { return {std::move(elements), false}; }

TEST(LocalizeKeys, MarkupIsTakenOutBetweenEachLessAndTheGreaterAfterIt)
{
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"a<b>c<d>e", "ace"}, {"x > y <c> z", "x > y  z"}, {"a<b", "a<b"},   {"a>b", "a>b"},
        {"<<b>>", ">"},       {"<i>a</i><", "a<"},          {"", ""},         {"<>", ""},
    };
    for (const auto& c : cases) {
        string text = c.text;
        Game::TriggerSystem::RemoveMarkup(text);
        EXPECT_EQ(text, c.shown) << c.text;
    }
}

TEST(LocalizeKeys, KeysAndTreePathsBothWays)
{
    const struct {
        const char* key;
        strings elements;
        bool folder;
        const char* joined;
    } cases[] = {
        {"a/b/c", {"a", "b", "c"}, false, "a/b/c"},
        {"a/b/", {"a", "b"}, true, "a/b/"},
        {"", {}, true, ""},
        {"leaf", {"leaf"}, false, "leaf"},
        {"a//b", {"a", "", "b"}, false, "a//b"},
        {"/top", {"", "top"}, false, "/top"},
    };
    for (const auto& c : cases) {
        const xUi::eTreePath path = Utility::SplitPath(c.key);
        EXPECT_EQ(path.elements, c.elements) << c.key;
        EXPECT_EQ(path.folder, c.folder) << c.key;
        EXPECT_EQ(Utility::JoinPath(path), c.joined) << c.key;
    }
    // Elements that end with "/" are not given another.
    EXPECT_EQ(Utility::JoinPath({{"a/", "b"}, false}), "a/b");
    EXPECT_EQ(Utility::JoinPath({{"a", "b/"}, true}), "a/b/");
    EXPECT_EQ(Utility::JoinPath({{"a", "b/"}, false}), "a/b");
}

class LocalizeBox : public testing::Test {
protected:
    LocalizeBox()
    {
        fonts.Both();
        scene.scene.Location(xScene::eLocation("Map1:Mis"));
        texts.Set("#a/b/c", "Gate <b>closed</b>", "MAP1");
        texts.Set("#a/b/d", "Gate open", "map1");
        texts.Set("#q1_title", "The <c(red)>north</c> road", "Map1");
        texts.Set("#other", "Elsewhere", "menus");
    }
    ~LocalizeBox() override { xUi::SetKeyboardFocus(nullptr); }

    std::unique_ptr<eLocalizeBox> Box(string* key = nullptr)
    {
        return std::unique_ptr<eLocalizeBox>(eLocalizeBox::Browse("shown", key));
    }
    static void Search(eLocalizeBox& box, const string& text)
    {
        box.SearchInput().Text(text);
        box.SearchInput().Enter();
    }

    // The preview lays its text out with them.
    xTest::eFontFolder fonts;
    ExtenderScene scene;
    TestLocalizer texts{TestLocalizer::kCurrent};
};

// The scene's sheet only, in any case; the keys as the text table would
// keep them, lower-cased.
TEST_F(LocalizeBox, TheSheetsKeysMakeTheTree)
{
    const auto box = Box();
    EXPECT_EQ(box->Title(), "Localization key browser.");
    EXPECT_EQ(box->Width(), 620);
    EXPECT_EQ(box->Height(), 320 + box->StatusBarHeight());
    EXPECT_EQ(strings(box->Keys().begin(), box->Keys().end()),
              (strings{"#a/b/c", "#a/b/d", "#q1_title"}));
    EXPECT_EQ(Shape(box->Tree().Root()), "#a{b{c d}} #q1_title");
    EXPECT_EQ(box->Tree().Item(-1), nullptr);
    EXPECT_TRUE(box->SearchInput().IsKeyboardFocused());

    box->Tree().Select(Leaf({"#a", "b", "c"}));
    EXPECT_EQ(box->CurrentKey(), "#a/b/c");
    EXPECT_EQ(box->KeyInput().Text(), "#a/b/c");
    EXPECT_EQ(box->Preview().Name(), "#a/b/c");
    box->Tree().Select(Leaf({"#q1_title"}));
    EXPECT_EQ(box->CurrentKey(), "#q1_title");
    EXPECT_EQ(box->Preview().Name(), "The north road");
    // A folder takes the search text instead.
    box->SearchInput().TextQuiet("gate");
    box->Tree().Select({{"#a", "b"}, true});
    ASSERT_NE(box->Tree().Item(-1), nullptr);
    EXPECT_TRUE(box->Tree().Item(-1)->Folder());
    EXPECT_EQ(box->CurrentKey(), "gate");
    EXPECT_EQ(box->KeyInput().Text(), "gate");
}

TEST_F(LocalizeBox, WithoutASheetOfTheScenesNameTheTreeIsEmptyAndATypedKeyStillPreviews)
{
    scene.scene.Location(xScene::eLocation("Map2:Mis"));
    const auto box = Box();
    EXPECT_TRUE(box->Keys().empty());
    EXPECT_EQ(Shape(box->Tree().Root()), "");
    box->KeyInput().Text("#q1_title");
    EXPECT_EQ(box->CurrentKey(), "#q1_title");
    EXPECT_EQ(box->Preview().Name(), "The north road");
}

// The search text lower-cased, compared with the keys as kept; the first
// key holding it.
TEST_F(LocalizeBox, TheSearchSelectsTheFirstKeyHoldingItsText)
{
    const auto box = Box();
    Search(*box, "B/C");
    ASSERT_NE(box->Tree().Item(-1), nullptr);
    EXPECT_EQ(box->Tree().Item(-1)->Path(), Leaf({"#a", "b", "c"}));
    EXPECT_EQ(box->CurrentKey(), "#a/b/c");
    EXPECT_EQ(box->KeyInput().Text(), "#a/b/c");
    Search(*box, "GATE/");
    EXPECT_EQ(box->CurrentKey(), "GATE/");
    Search(*box, "#A");
    EXPECT_EQ(box->CurrentKey(), "#a/b/c");

    // Nothing found: the text as typed, previewed from two characters on.
    Search(*box, "#Other");
    EXPECT_EQ(box->CurrentKey(), "#Other");
    EXPECT_EQ(box->KeyInput().Text(), "#Other");
    EXPECT_EQ(box->Preview().Name(), "Elsewhere");

    // One character without a match, nothing selected before: kept as the
    // current key, neither typed into the key input nor previewed.
    const auto fresh = Box();
    const string before = fresh->Preview().Name();
    Search(*fresh, "z");
    EXPECT_EQ(fresh->CurrentKey(), "z");
    EXPECT_EQ(fresh->KeyInput().Text(), "");
    EXPECT_EQ(fresh->Preview().Name(), before);
}

TEST_F(LocalizeBox, TheTypedKeySelectsItsLeafAndPreviewsFromTwoCharactersOn)
{
    const auto box = Box();
    box->KeyInput().Text("#q1_title");
    EXPECT_EQ(box->CurrentKey(), "#q1_title");
    EXPECT_EQ(box->Preview().Name(), "The north road");
    EXPECT_FALSE(box->Preview().Text().empty());
    box->KeyInput().Text("#");
    EXPECT_EQ(box->CurrentKey(), "#");
    EXPECT_EQ(box->Preview().Name(), "The north road");

    // A change of the search text selects the key input's key when the
    // list has it, and clears the selection otherwise.
    box->KeyInput().TextQuiet("#a/b/d");
    box->SearchInput().Text("d");
    ASSERT_NE(box->Tree().Item(-1), nullptr);
    EXPECT_EQ(box->Tree().Item(-1)->Path(), Leaf({"#a", "b", "d"}));
    EXPECT_EQ(box->CurrentKey(), "#a/b/d");
    box->KeyInput().TextQuiet("#a/b");
    box->SearchInput().Text("dd");
    EXPECT_EQ(box->Tree().Item(-1), nullptr);
    EXPECT_EQ(box->CurrentKey(), "dd");
}

// A key of one character chosen in the tree is previewed all the same.
TEST_F(LocalizeBox, ASelectedKeyOfOneCharacterIsPreviewed)
{
    texts.Set("q", "Q", "map1");
    const auto box = Box();
    box->Tree().Select(Leaf({"q"}));
    EXPECT_EQ(box->CurrentKey(), "q");
    EXPECT_EQ(box->Preview().Name(), "q");
}

// "value" gives the text without markup and writes the typed key back;
// set, the bound key comes back into the key input.
TEST_F(LocalizeBox, TheValueWritesTheKeyBackIntoTheBoundString)
{
    string key = "#Q1_title";
    const auto box = Box(&key);
    EXPECT_EQ(box->KeyInput().Text(), "#q1_title");
    EXPECT_EQ(box->Preview().Name(), "The north road");
    ASSERT_NE(box->Tree().Item(-1), nullptr);
    EXPECT_EQ(box->Tree().Item(-1)->Path(), Leaf({"#q1_title"}));
    box->KeyInput().Text("#other");
    xRix::eValue value;
    ASSERT_TRUE(xRix::xService::Get(box.get(), "value", &value, &typeid(string)));
    string shown;
    xRix::Unpack(&shown, value);
    EXPECT_EQ(shown, "Elsewhere");
    EXPECT_EQ(key, "#other");

    // A key the sheet does not list is kept as it is, not read back empty.
    string unlisted = "#menu_title";
    const auto other = Box(&unlisted);
    EXPECT_EQ(other->KeyInput().Text(), "#menu_title");
    ASSERT_TRUE(xRix::xService::Get(other.get(), "value", &value, &typeid(string)));
    EXPECT_EQ(unlisted, "#menu_title");

    key = "#a/b/d";
    xRix::Pack(string("ignored"), &value);
    EXPECT_TRUE(xRix::xService::Set(box.get(), "value", value, &typeid(string)));
    EXPECT_EQ(box->KeyInput().Text(), "#a/b/d");
    EXPECT_EQ(box->CurrentKey(), "#a/b/d");
    EXPECT_EQ(box->SearchInput().SelectionTo(), int(box->SearchInput().Text().size()));

    // Made by name: bound to nothing, the value given is typed in.
    std::unique_ptr<xUi::eDialog> named(xUi::Dialog("localize_box", nullptr));
    auto* unbound = dynamic_cast<eLocalizeBox*>(named.get());
    ASSERT_NE(unbound, nullptr);
    EXPECT_EQ(unbound->KeyInput().Text(), "");
    xRix::Pack(string("#q1_title"), &value);
    EXPECT_TRUE(xRix::xService::Set(unbound, "value", value, &typeid(string)));
    EXPECT_EQ(unbound->KeyInput().Text(), "#q1_title");
}

// The box lists its keys apart: the engine's own texts keep theirs.
TEST_F(LocalizeBox, TheEnginesTextTableKeepsItsTexts)
{
    xText::xLocal::eItems& table = xText::xLocal::eItems::Get();
    table.Insert("menu/box_probe", "Start");
    const size_t before = table.Items().size();
    {
        const auto box = Box();
        EXPECT_EQ(table.Items().size(), before);
        EXPECT_STREQ(_LT("menu/box_probe"), "Start");
        EXPECT_EQ(table.Find("#a/b/c"), nullptr);
    }
    table.Erase("menu/box_probe");
}

// A parameter of a key: files hold the key, the editor the text.
struct TitleName {
    static const char* Get() { return "Title"; }
};
class TitleServer : public xRix::eServer {
public:
    void RIX_Handle() override
    {
        title.Declare();
        xRix::eServer::RIX_Handle();
    }
    Game::TriggerSystem::RIXTemplatedBrowserParam<TitleName> title;
};

TEST_F(LocalizeBox, ABrowserParameterStoresTheKeyAndShowsItsText)
{
    TitleServer server;
    LoadFrom(server, "{Title \"#q1_title\"}");
    EXPECT_EQ(server.title.key, "#q1_title");
    EXPECT_EQ(server.title.value, "The north road");
    EXPECT_EQ(Stored(server), "{Title \"#q1_title\"}\r\n");
    xRix::eValue value;
    ASSERT_TRUE(xRix::xService::Get(&server, "Title", &value, &typeid(string)));
    string shown;
    xRix::Unpack(&shown, value);
    EXPECT_EQ(shown, "The north road");
    xHelper::eCompiler compiler;
    server.title.Write(compiler);
    EXPECT_EQ(compiler.code, " \"#q1_title\"");

    // A key without a text shows as itself.
    LoadFrom(server, "{Title \"plain <b>words</b>\"}");
    EXPECT_EQ(server.title.value, "plain words");
    // The box the editor opens is bound to the key.
    const auto box = std::unique_ptr<eLocalizeBox>(eLocalizeBox::Browse(server.title.value, &server.title.key));
    box->KeyInput().Text("#other");
    ASSERT_TRUE(xRix::xService::Get(box.get(), "value", &value, &typeid(string)));
    EXPECT_EQ(server.title.key, "#other");
}

// A list that fills stops taking keys with one report.
TEST_F(LocalizeBox, AFullKeyListTakesNoMoreWithOneReport)
{
    static Localization::KeyList keys;
    keys.clear();
    while (keys.size() + 1 < eLocalizeBox::kMaxKeys)
        keys.TryPushBack("#k");
    ReportRecorder reports;
    texts->GetSheetKeys("map1", keys);
    EXPECT_EQ(keys.size(), eLocalizeBox::kMaxKeys);
    EXPECT_EQ(keys.back(), "#A/B/C");
    EXPECT_EQ(reports.lines.size(), 1u);
    keys.clear();
}

}  // namespace
