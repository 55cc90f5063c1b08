// The component tree: the descendant index, removing and reordering
// children, unique names, the class registry, cloning and templates.
#include <gtest/gtest.h>

#include "../support/log_capture.h"
#include "component_classes.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace {

using GuiTest::Id;
using GuiTest::Int;
using GuiTest::Text;

// Builds small trees of boxes and checks lookup, order, ownership and copying through the
// components' own calls. Descendants are looked up by the hash of their name, which this helper
// computes, and a lookup from an ancestor has to stay right when children are added, renamed,
// deleted or detached. Parents own their children through unique_ptr, so the raw pointers the
// tests hold are valid only while the child exists. The later suites cover a fatal second
// initialization and the creation of children from unknown classes.
uint32_t Hash(const char* name) { return StrUtils::StringHash(name); }

class ComponentTree : public GuiTest::ComponentTest {
protected:
    // A root with the children c0 ... c<count - 1>.
    std::unique_ptr<GUI::BaseComponent> Row(int count)
    {
        auto root = MakeBox("root");
        for (int i = 0; i < count; ++i)
            AddBox(*root, ("c" + std::to_string(i)).c_str());
        return root;
    }
    // Lists the names in child order, so that a move can be checked with one comparison: an
    // untouched Row(3) gives c0, c1, c2.
    static std::vector<string> Order(const GUI::BaseComponent& root)
    {
        std::vector<string> names;
        for (size_t i = 0; i < root.GetChildCount(); ++i)
            names.push_back(root.GetChild(i)->GetName());
        return names;
    }
};

TEST_F(ComponentTree, DescendantsAddedWithTheirOwnAreFoundFromEveryAncestor)
{
    auto root = MakeBox("root");
    GUI::BaseComponent* middle = AddBox(*root, "middle");
    // The branch gets its leaf before it joins the tree, so adding the branch has to make the leaf
    // known to the ancestors as well.
    auto branch = MakeBox("branch");
    AddBox(*branch, "leaf");
    // Ownership passes to middle; the local pointer is empty from here on.
    middle->AddChild(std::move(branch), false);
    EXPECT_EQ(root->FindChildByHash(Hash("leaf"))->GetName(), "leaf");
    EXPECT_EQ(middle->FindChildByHash(Hash("leaf"))->GetName(), "leaf");
    EXPECT_EQ(root->FindByName("root"), root.get());
    // Renaming a descendant has to reach the root's index: the old hash finds nothing afterwards
    // and the new one finds the component.
    root->FindChildByHash(Hash("leaf"))->SetName("renamed");
    EXPECT_EQ(root->FindChildByHash(Hash("leaf")), nullptr);
    EXPECT_NE(root->FindChildByHash(Hash("renamed")), nullptr);
}

TEST_F(ComponentTree, NamesakesFindTheFirstAndDeletingTheSecondHidesBoth)
{
    auto root = MakeBox("root");
    GUI::BaseComponent* first = AddBox(*root, "twin");
    GUI::BaseComponent* second = AddBox(*root, "twin");
    EXPECT_EQ(root->FindChildByHash(Hash("twin")), first);
    EXPECT_TRUE(root->DeleteChild(second));
    // The index entry for the shared name goes with the deleted twin. The first twin is still a
    // child, as the count shows, but is no longer found by hash.
    EXPECT_EQ(root->FindChildByHash(Hash("twin")), nullptr);
    EXPECT_EQ(root->GetChildCount(), 1u);
}

TEST_F(ComponentTree, DeletingByName)
{
    auto root = MakeBox("root");
    GUI::BaseComponent* child = AddBox(*root, "child");
    AddBox(*child, "leaf");
    EXPECT_FALSE(root->DeleteChild("nobody"));
    EXPECT_FALSE(root->DeleteChild("root"));  // not its own descendant
    // Deleting the child takes its leaf along, so both hashes must vanish from the root's index.
    EXPECT_TRUE(root->DeleteChild("child"));
    EXPECT_EQ(root->FindChildByHash(Hash("child")), nullptr);
    EXPECT_EQ(root->FindChildByHash(Hash("leaf")), nullptr);
}

TEST_F(ComponentTree, DetachingUnbindsTheAncestorsLinks)
{
    auto root = MakeBox("root");
    GUI::BaseComponent* child = AddBox(*root, "child");
    GUI::BaseComponent* leaf = AddBox(*child, "leaf");
    ASSERT_GE(child->LinkProperty("caption", "leaf", "text"), 0);
    // Called on the root for a grandchild: the search covers all levels, and the caller becomes
    // the owner of the detached component.
    std::unique_ptr<GUI::BaseComponent> taken = root->DetachChildByName("leaf");
    ASSERT_EQ(taken.get(), leaf);
    EXPECT_EQ(taken->GetParent(), nullptr);
    // The link in the former parent loses its pointer, which could otherwise outlive the leaf, but
    // keeps the name.
    EXPECT_EQ(child->GetLinks().begin()->second.GetComponent(), nullptr);
    EXPECT_EQ(child->GetLinks().begin()->second.GetChildName(), "leaf");
    EXPECT_EQ(root->FindChildByHash(Hash("leaf")), nullptr);
}

TEST_F(ComponentTree, MovingInTheParentSwapsWithTheChildAtTheHeldPlace)
{
    struct Move {
        int index;
        int delta;
        std::vector<string> order;
    };
    // The target place is held within the row and the two children swap; those in between do not
    // shift. Index 0 moved by 3 trades c0 with c3. Index 2 moved by -10 is held at 0 and trades c2
    // with c0. Index 4 moved by 10 is held at 4, so nothing changes.
    const Move moves[] = {
        {0, 3, {"c3", "c1", "c2", "c0", "c4"}},
        {2, -10, {"c2", "c1", "c0", "c3", "c4"}},
        {4, 10, {"c0", "c1", "c2", "c3", "c4"}},
        {1, 0, {"c0", "c1", "c2", "c3", "c4"}},
    };
    for (const Move& move : moves) {
        // A fresh row for every move, so the expected orders do not build on each other.
        auto root = Row(5);
        root->GetChild(static_cast<size_t>(move.index))->MoveInParent(move.delta);
        EXPECT_EQ(Order(*root), move.order) << move.index << " by " << move.delta;
    }
}

TEST_F(ComponentTree, MovingUpAndDownStopAtTheEnds)
{
    auto root = Row(3);
    GUI::BaseComponent* c0 = root->GetChild(0);
    GUI::BaseComponent* c2 = root->GetChild(2);
    // The result tells whether the child can go further, not whether it moved: at an end there is
    // no move and false, while the step that arrives at the end moves and returns false too.
    EXPECT_FALSE(root->MoveChildUp(c0));
    EXPECT_FALSE(root->MoveChildDown(c2));
    EXPECT_FALSE(root->MoveChildDown(nullptr));
    EXPECT_TRUE(root->MoveChildDown(c0));  // to 1, can go further
    EXPECT_EQ(Order(*root), (std::vector<string>{"c1", "c0", "c2"}));
    EXPECT_FALSE(root->MoveChildDown(c0));  // to 2, the end
    EXPECT_EQ(Order(*root), (std::vector<string>{"c1", "c2", "c0"}));
    // From place 2 to place 1, with place 0 still above it, so the result is true.
    EXPECT_TRUE(root->MoveChildUp(c0));
    EXPECT_EQ(Order(*root), (std::vector<string>{"c1", "c0", "c2"}));
}

TEST_F(ComponentTree, UniqueNamesCountOnAcrossCalls)
{
    auto root = Row(2);
    // A name that is not taken comes back unchanged, and so does an empty one.
    EXPECT_EQ(GUI::BaseComponent::MakeUniqueName(*root, "free"), "free");
    EXPECT_EQ(GUI::BaseComponent::MakeUniqueName(*root, ""), "");
    // The number cannot be written into the test, because the counter runs on across calls. It is
    // read from the result instead: if "c0" became "c05", then "c1" must give "c16" and "root"
    // must give "root7".
    const string first = GUI::BaseComponent::MakeUniqueName(*root, "c0");
    // Makes sure that digits follow the two letters of "c0"; stoi would throw on an empty string.
    ASSERT_GT(first.size(), 2u);
    const int counter = std::stoi(first.substr(2));
    EXPECT_EQ(GUI::BaseComponent::MakeUniqueName(*root, "c1"), "c1" + std::to_string(counter + 1));
    // The root's own name counts as taken too.
    EXPECT_EQ(GUI::BaseComponent::MakeUniqueName(*root, "root"), "root" + std::to_string(counter + 2));
}

TEST_F(ComponentTree, TheReverseWalkRunsLastToFirst)
{
    auto root = Row(3);
    std::vector<string> walked;
    // GetNextChild takes no argument: the parent remembers the place in the walk, so GetFirstChild
    // has to come first.
    for (GUI::BaseComponent* child = root->GetFirstChild(); child; child = root->GetNextChild())
        walked.push_back(child->GetName());
    EXPECT_EQ(walked, (std::vector<string>{"c2", "c1", "c0"}));
    EXPECT_EQ(root->GetNextChild(), nullptr);
    auto empty = MakeBox("empty");
    EXPECT_EQ(empty->GetFirstChild(), nullptr);
}

TEST_F(ComponentTree, UpdatesReachVisibleOrMarkedChildren)
{
    auto root = Row(2);
    root->Update(0.0f);
    root->GetChild(0)->Update(0.0f);
    root->GetChild(1)->Update(0.0f);
    // Hiding the child is itself a change and marks it, so it is updated once more to start the
    // real check from clear marks.
    root->GetChild(1)->SetProperty(Id("visible"), GUI::PropertyValue::Bool(false), false);
    root->GetChild(1)->Update(0.0f);
    ASSERT_FALSE(root->GetChild(1)->NeedsUpdate());
    root->SetNeedUpdate(true, true);
    root->Update(0.0f);
    EXPECT_FALSE(root->GetChild(0)->NeedsUpdate());  // visible: updated
    EXPECT_FALSE(root->GetChild(1)->NeedsUpdate());  // hidden but marked: updated
}

TEST_F(ComponentTree, TheClassRegistryKeysUpperCaseNames)
{
    GUI::Application& application = GUI::GetApplication();
    EXPECT_TRUE(application.IsComponentClass("testbox"));
    EXPECT_FALSE(application.IsComponentClass("nothing"));
    // The key differs from the registered TestBox only in case, so it counts as a duplicate and is
    // refused.
    EXPECT_FALSE(application.RegisterComponentClass(
        "testBOX", std::make_unique<GUI::ComponentClassRecord>(
                       "testBOX", [] { return std::unique_ptr<GUI::BaseComponent>(new GuiTest::Box); })));
    EXPECT_EQ(application.CreateComponent("nothing"), nullptr);
    const std::vector<string> names = application.GetComponentClassNames();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    auto made = application.CreateComponent("testpair");
    // The component reports the class name as it was registered, not as it was spelled in the
    // request.
    EXPECT_EQ(made->GetClassName(), "TestPair");
    EXPECT_TRUE(made->IsInitialized());
}

TEST_F(ComponentTree, AClonedTreeKeepsItsSystemChildrenOnceAndItsValues)
{
    auto pair = Make("TestPair", "pair");
    // A TestPair has two children as soon as it is made, before the test adds any.
    ASSERT_EQ(pair->GetChildCount(), 2u);
    AddBox(*pair, "extra")->SetProperty(Id("width"), Int(77), false);
    pair->SetProperty(Id("label"), Text("linked"), false);
    pair->SetProperty(Id("left"), Int(12), false);
    std::unique_ptr<GUI::BaseComponent> clone = pair->Clone();
    // The clone makes its own two system children, so only "extra" may be added to them: 2 + 1 =
    // 3. Copying all three as well would give five.
    ASSERT_EQ(clone->GetChildCount(), 3u);
    EXPECT_EQ(clone->GetName(), "pair");
    EXPECT_EQ(clone->GetChild(2)->GetName(), "extra");
    EXPECT_EQ(clone->GetChild(2)->GetPropertyValue(Id("width")).intValue, 77);
    EXPECT_EQ(clone->GetPropertyValue(Id("left")).intValue, 12);
    EXPECT_EQ(clone->GetPropertyValue(Id("label")).stringValue, "linked");
    // Label is linked to the text of part_a, so the value must arrive in the clone's own part and
    // not only in the clone.
    EXPECT_EQ(clone->FindChildByHash(Hash("part_a"))->GetPropertyValue(Id("text")).stringValue, "linked");
}

TEST_F(ComponentTree, TemplateNamesAndListedDescendants)
{
    auto root = MakeBox("root");
    GUI::BaseComponent* instance = AddBox(*root, "instance");
    instance->SetTemplateInstance(true, "BUTTON_T");
    AddBox(*instance, "inner")->SetTemplateInstance(true, "INNER_T");
    GUI::BaseComponent* part = AddBox(*root, "part");
    part->SetTemplatePart(true, false);
    std::vector<string> names;
    root->CollectTemplateNames(names);
    // INNER_T is missing because its component lies inside another instance: the collection does
    // not go below BUTTON_T.
    EXPECT_EQ(names, std::vector<string>{"BUTTON_T"});
    const auto listed = root->ListDescendantNames();
    // The root has three descendants, of which two are listed. The number beside "inner" is its
    // depth, two levels below the root.
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[1], (std::pair<string, int>{"inner", 2}));
}

TEST_F(ComponentTree, TemplateLinksReachTheInstancesOfTheTemplate)
{
    auto source = MakeBox("source");
    // The source and the copy have different names; the template name "T" is what ties them
    // together.
    source->SetTemplateInstance(true, "T");
    AddBox(*source, "face");
    ASSERT_GE(source->LinkProperty("caption", "face", "text"), 0);
    auto window = MakeBox("window");
    GUI::BaseComponent* instance = AddBox(*window, "copy");
    instance->SetTemplateInstance(true, "T");
    GUI::BaseComponent* face = AddBox(*instance, "face");
    window->UpdateTemplateLinks(*source);
    ASSERT_EQ(instance->GetLinks().size(), 1u);
    // The link is rebuilt by name inside the instance, so it leads to the copy's own face and not
    // to the source's.
    EXPECT_TRUE(instance->GetLinks().begin()->second.RefersTo(face));
    // Updating again must not add the same link a second time.
    window->UpdateTemplateLinks(*source);
    EXPECT_EQ(instance->GetLinks().size(), 1u);
}

}  // namespace

namespace {

// Kept as a suite of its own because GoogleTest runs suites whose names end in DeathTest before
// the others.
class ComponentTreeDeathTest : public GuiTest::ComponentTest {};

TEST_F(ComponentTreeDeathTest, ASecondFillIsFatal)
{
    // In this style the child process starts the test program anew and runs just this test,
    // instead of going on from a fork of the current state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto box = MakeBox("box");
    // MakeBox has already initialized the box, so this call fills the properties a second time and
    // ends the process with code 1. The expected text is a regular expression, hence the escaped
    // brackets and dots.
    EXPECT_EXIT(box->Initialize(), testing::ExitedWithCode(1),
                "BaseComponent::FillProperties\\(\\) - The component's properties are being filled a second time\\. "
                "Component Class Name = TestBox");
}

}  // namespace

namespace {

class ComponentTreeCreation : public GuiTest::ComponentTest {};

TEST_F(ComponentTreeCreation, AChildOfAnUnknownClassIsLoggedAndNotAdded)
{
    auto root = MakeBox("root");
    // Created without being initialized by the test, the child can be found from the root at once,
    // under the name that also serves as its alias.
    GUI::BaseComponent* made = root->CreateChild("TestBox", "made", false, true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetAlias(), "made");
    EXPECT_EQ(root->FindChildByHash(StrUtils::StringHash("made")), made);

    // The assertions' box answered Cancel: the calls go on.
    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    // An unknown class and an empty class name both return null, and the count below shows that
    // neither left a child behind.
    EXPECT_EQ(root->CreateChild("NoSuchClass", "other", false, false), nullptr);
    EXPECT_EQ(root->CreateChild("", "other", false, false), nullptr);
    EXPECT_EQ(root->GetChildCount(), 1u);
    ASSERT_FALSE(errors.Lines().empty());
    EXPECT_NE(errors.Lines()[0].find("[GUI][CreateChild()] Cannot create child component: root NoSuchClass\r\n"),
              std::string::npos)
        << errors.Lines()[0];
    // The assertion for the empty class name may stand anywhere among the captured lines, so all
    // of them are searched; only the first line has a fixed place.
    bool emptyClass = false;
    for (const std::string& line : errors.Lines())
        emptyClass = emptyClass || line.find("AssertEx failed, !class_name_.empty(), Component class name is empty") !=
                                       std::string::npos;
    EXPECT_TRUE(emptyClass);
}

}  // namespace
