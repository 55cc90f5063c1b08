// A component's properties: setting by id, update marks, locks, type
// changes, links to children and the bound on link loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "component_classes.h"
#include "game/stdlib/stdlib_report.h"
#include "../support/log_capture.h"

namespace {

using GuiTest::Id;
using GuiTest::Int;
using GuiTest::Text;

// Drives components through the public property calls and checks what comes back: the returned
// bool, the stored value, the update marks and the log. Components start out marked, so a test
// about marks first calls Update until they are clear. The property id table is a single shared
// instance, and an id reaches a slot only after the table has been frozen with its name inside, so
// tests that bring new names register them, then thaw and freeze. Links forward a property of one
// component to a child found by name.
class ComponentProperties : public GuiTest::ComponentTest {};

TEST_F(ComponentProperties, UnchangedSetsMarkNothingAndChangesMarkTheSubtree)
{
    // Three levels deep, so that a mark set on the root has to travel past its direct child.
    auto root = MakeBox("root");
    GUI::BaseComponent* child = AddBox(*root, "child");
    GUI::BaseComponent* grandChild = AddBox(*child, "grand_child");
    root->Update(0.0f);  // a new component is marked: the first update clears it
    root->Update(0.0f);
    child->Update(0.0f);
    grandChild->Update(0.0f);
    // The marks have to be clear here, or the checks after the unchanged set would say nothing.
    ASSERT_FALSE(root->NeedsUpdate());
    ASSERT_FALSE(root->ChildrenNeedUpdate());

    // A new box already has width 30, so this set returns false and leaves both marks alone.
    EXPECT_FALSE(root->SetProperty(Id("width"), Int(30), false));
    EXPECT_FALSE(root->NeedsUpdate());
    EXPECT_FALSE(root->ChildrenNeedUpdate());

    // 31 differs from the stored 30: the set returns true, and the marks reach the grandchild two
    // levels below.
    EXPECT_TRUE(root->SetProperty(Id("width"), Int(31), false));
    EXPECT_TRUE(root->NeedsUpdate());
    EXPECT_TRUE(root->ChildrenNeedUpdate());
    EXPECT_TRUE(grandChild->NeedsUpdate());
    EXPECT_EQ(root->GetPropertyValue(Id("width")).intValue, 31);
}

TEST_F(ComponentProperties, AForcedSetLocks)
{
    auto box = MakeBox("box");
    // The third argument forces the set and locks the property. Afterwards unforced sets are
    // dropped, by id (6) and by name (7), and the value stays 5 until another forced set replaces
    // it with 8.
    EXPECT_TRUE(box->SetProperty(Id("left"), Int(5), true));
    EXPECT_FALSE(box->SetProperty(Id("left"), Int(6), false));
    box->SetPropertyByName("left", Int(7));
    EXPECT_EQ(box->GetPropertyValue(Id("left")).intValue, 5);
    EXPECT_TRUE(box->SetProperty(Id("left"), Int(8), true));
    EXPECT_EQ(box->GetPropertyValue(Id("left")).intValue, 8);
}

TEST_F(ComponentProperties, AStringTurnsAnIntPropertyIntoAStringOne)
{
    auto box = MakeBox("box");
    // Width starts as an int. Setting a string on it is not refused: the property takes over the
    // type together with the value.
    EXPECT_TRUE(box->SetProperty(Id("width"), Text("wide"), false));
    EXPECT_STREQ(box->GetPropertyTypeName("width"), "string");
    EXPECT_EQ(box->GetPropertyValue(Id("width")).stringValue, "wide");
}

// Once marked, a component stores changed values without marking again:
// every member of the value still arrives, strings emptied and replaced.
TEST_F(ComponentProperties, SetsOnAMarkedComponentStoreTheWholeValue)
{
    auto box = MakeBox("box");
    // This set raises both marks, and no Update follows in the test, so the steps below all run on
    // a marked component.
    ASSERT_TRUE(box->SetProperty(Id("left"), Int(1), false));
    ASSERT_TRUE(box->NeedsUpdate());
    ASSERT_TRUE(box->ChildrenNeedUpdate());
    // The order matters: the empty string has to clear the long one, and the float has to replace
    // "short". Neighbouring steps differ, so each set counts as a change.
    const GUI::PropertyValue steps[] = {Text("a caption long enough to live outside the value"), Text(""), Int(4),
                                        Text("short"), GUI::PropertyValue::Float(2.5f)};
    for (const GUI::PropertyValue& step : steps) {
        EXPECT_TRUE(box->SetProperty(Id("caption"), step, false));
        const GUI::PropertyValue& stored = box->GetPropertyValue(Id("caption"));
        // All members are compared, not just the one the type uses, so text or a number left over
        // from the previous step would show up here.
        EXPECT_EQ(stored.type, step.type);
        EXPECT_EQ(stored.intValue, step.intValue);
        EXPECT_EQ(stored.boolValue, step.boolValue);
        EXPECT_EQ(stored.floatValue, step.floatValue);
        EXPECT_EQ(stored.stringValue, step.stringValue);
    }
}

TEST_F(ComponentProperties, IdsMadeAfterFreezingHaveNoSlot)
{
    // The counter outlives a single run of the test. When the test is repeated in one process the
    // name becomes late_name_2, since late_name_1 may have gained a slot through a freeze in
    // between.
    static int made = 0;
    const string name = "late_name_" + std::to_string(++made);
    auto box = MakeBox("box");
    const int32_t late = Id(name.c_str());
    // Without a slot the set is refused, the property counts as absent, and reading it gives an
    // empty value instead of failing.
    EXPECT_FALSE(box->SetProperty(late, Int(1), false));
    EXPECT_FALSE(box->HasProperty(late));
    EXPECT_EQ(box->GetPropertyValue(late).type, GUI::PT_EMPTY);
    // A negative id, such as the -1 a failed link returns, is refused in the same way.
    EXPECT_FALSE(box->SetProperty(-1, Int(1), false));
}

// A property declared while the id table is open again has no slot until
// the table freezes again; then it reads, sets and marks like the others.
TEST_F(ComponentProperties, APropertyDeclaredWhileTheTableIsOpenCountsOnceItFreezes)
{
    static int made = 0;
    const string name = "open_name_" + std::to_string(++made);
    GUI::PropertyIdTable& table = GUI::PropertyIdTable::Instance();
    // The table has to be open before the box declares the property, so that the name is still
    // waiting for its slot.
    table.ThawForTests();
    auto box = MakeBox("box");
    box->AddProperty(name, Int(3));
    const int32_t id = Id(name.c_str());
    // The default 3 has been declared but cannot be read yet, and a set is refused rather than
    // kept for later.
    EXPECT_EQ(box->GetPropertyValue(id).type, GUI::PT_EMPTY);
    EXPECT_FALSE(box->SetProperty(id, Int(4), false));
    // Freezing is enough to make the declared 3 readable; the box does not declare the property
    // again.
    table.Freeze();
    EXPECT_EQ(box->GetPropertyValue(id).intValue, 3);
    // Clears the marks, so that setting the same 3 can be seen to mark nothing and setting 4 can
    // be seen to mark.
    box->Update(0.0f);
    box->Update(0.0f);
    ASSERT_FALSE(box->NeedsUpdate());
    EXPECT_FALSE(box->SetProperty(id, Int(3), false));
    EXPECT_FALSE(box->NeedsUpdate());
    EXPECT_TRUE(box->SetProperty(id, Int(4), false));
    EXPECT_TRUE(box->NeedsUpdate());
    EXPECT_EQ(box->GetPropertyValue(id).intValue, 4);
    // The new slot has not disturbed a property that was there before: width still reads 30.
    EXPECT_EQ(box->GetPropertyValue(Id("width")).intValue, 30);
}

TEST_F(ComponentProperties, ComponentsOfOneClassKeepTheirOwnPropertiesAndValues)
{
    // A name the table holds before it is frozen, declared by one box alone.
    GUI::PropertyIdTable& table = GUI::PropertyIdTable::Instance();
    // The name has to be in the table before the freeze below. An id made after it would have no
    // slot, and the first box could not read its value either.
    const int32_t extra = table.GetId("one_box_extra");
    table.ThawForTests();
    table.Freeze();
    auto first = MakeBox("first");
    auto second = MakeBox("second");
    first->AddProperty("one_box_extra", Int(5));
    EXPECT_TRUE(first->HasProperty(extra));
    EXPECT_EQ(first->GetPropertyValue(extra).intValue, 5);
    EXPECT_FALSE(second->HasProperty(extra));
    EXPECT_FALSE(second->SetProperty(extra, Int(6), false));
    // Made after the first box gained the property, yet without it: a declaration on one component
    // does not change what later ones of its class start with.
    EXPECT_FALSE(MakeBox("third")->HasProperty(extra));
    // Values stay each component's own, and a type change is the one box's.
    EXPECT_TRUE(first->SetProperty(Id("width"), Int(80), false));
    // Declaring width again with another type keeps the current value and converts it, so the
    // second box reads "30" and not the new default "x". The first box keeps its int 80.
    second->AddProperty("width", Text("x"));
    EXPECT_EQ(first->GetPropertyValue(Id("width")).intValue, 80);
    EXPECT_EQ(second->GetPropertyValue(Id("width")).stringValue, "30");
    EXPECT_EQ(MakeBox("fourth")->GetPropertyValue(Id("width")).type, GUI::PT_INT);
    // The one name of difference is one_box_extra. Changing the type of width added no name to the
    // second box.
    EXPECT_EQ(first->GetOwnPropertyNames().size(), second->GetOwnPropertyNames().size() + 1);
}

// A component holds its first values in itself and the rest apart: every
// one of them reads, sets, marks and converts alike.
TEST_F(ComponentProperties, ManyPropertiesEachKeepTheirOwnValue)
{
    GUI::PropertyIdTable& table = GUI::PropertyIdTable::Instance();
    std::vector<string> names;
    for (int i = 0; i < 24; ++i) {
        names.push_back("many_" + std::to_string(i));
        // Registers all 24 names ahead of the thaw and freeze, so that they have slots when the
        // box declares them.
        table.GetId(names.back());
    }
    table.ThawForTests();
    table.Freeze();
    auto box = MakeBox("box");
    // Multiples of three hold strings, the rest ints: in round 1, index 3 gives "t4" and index 4
    // gives 5. Consecutive rounds differ for every index, so moving on a round is a real change.
    const auto valueOf = [](int i, int round) {
        return i % 3 == 0 ? Text(("t" + std::to_string(i + round)).c_str()) : Int(i + round);
    };
    for (int i = 0; i < 24; ++i)
        box->AddProperty(names[size_t(i)], valueOf(i, 0));
    // A box starts with six properties of its own.
    EXPECT_EQ(box->GetOwnPropertyNames().size(), 6u + 24u);
    for (int round = 1; round <= 2; ++round)
        for (int i = 0; i < 24; ++i) {
            const int32_t id = Id(names[size_t(i)].c_str());
            box->Update(0.0f);
            box->Update(0.0f);
            ASSERT_FALSE(box->NeedsUpdate());
            // The value of the round before is what is stored now, in round 1 the declared
            // default, so this set must change and mark nothing. The next one brings the new
            // round's value and must do both.
            EXPECT_FALSE(box->SetProperty(id, valueOf(i, round - 1), false)) << i;
            EXPECT_FALSE(box->NeedsUpdate()) << i;
            EXPECT_TRUE(box->SetProperty(id, valueOf(i, round), false)) << i;
            EXPECT_TRUE(box->NeedsUpdate()) << i;
        }
    // Read back only after all the sets are done, so a value written over another property's place
    // would be found.
    for (int i = 0; i < 24; ++i) {
        const GUI::PropertyValue& stored = box->GetPropertyValue(Id(names[size_t(i)].c_str()));
        EXPECT_TRUE(GUI::IsEqual(stored, valueOf(i, 2))) << i;
    }
    // Index 23 holds the int 23 + 2 = 25, which converts to "25". Its neighbour, index 22, must
    // keep its int 24.
    box->AddProperty(names[23], Text("x"));
    EXPECT_EQ(box->GetPropertyValue(Id(names[23].c_str())).stringValue, "25");
    EXPECT_EQ(box->GetPropertyValue(Id(names[22].c_str())).intValue, 24);
}

TEST_F(ComponentProperties, ADeclarationOfAnotherTypeIsLoggedAndConverts)
{
    auto box = MakeBox("box");
    LogCapture log(StdLib::LogManager::CHANNEL_STD);
    box->AddProperty("width", GUI::PropertyValue::Int(99));  // same type: the first default stays
    EXPECT_EQ(box->GetPropertyValue(Id("width")).intValue, 30);
    // Nothing is logged for the same type, so the eight lines counted below come from the second
    // declaration alone.
    EXPECT_TRUE(log.Lines().empty());
    box->AddProperty("width", Text("x"));
    EXPECT_EQ(box->GetPropertyValue(Id("width")).stringValue, "30");
    ASSERT_EQ(log.Lines().size(), 8u);
    const string slashes(70, '/');
    const char* texts[] = {slashes.c_str(),        "Loaded property type not connected with real type!",
                           "component name = box", "property name = width",
                           "type to assign = string", "type expected = int",
                           "type will be changed!", slashes.c_str()};
    for (size_t i = 0; i < 8; ++i) {
        // Searches within the line instead of comparing all of it, so text ahead of the tag does
        // not matter, while the tag, the message and the line end must match.
        EXPECT_NE(log.Lines()[i].find("[GUI][AddProperty()] " + string(texts[i]) + "\r\n"), std::string::npos)
            << log.Lines()[i];
    }
}

TEST_F(ComponentProperties, ALinkToTwoChildrenSetsBothAndReadsTheFirst)
{
    auto root = MakeBox("root");
    GUI::BaseComponent* first = AddBox(*root, "first");
    GUI::BaseComponent* second = AddBox(*root, "second");
    ASSERT_EQ(root->LinkProperty("caption", "first", "text"), Id("caption"));
    // A second link under the same name is added beside the first and does not replace it.
    ASSERT_EQ(root->LinkProperty("caption", "second", "text"), Id("caption"));
    EXPECT_TRUE(root->SetProperty(Id("caption"), Text("OK"), false));
    EXPECT_EQ(first->GetPropertyValue(Id("text")).stringValue, "OK");
    EXPECT_EQ(second->GetPropertyValue(Id("text")).stringValue, "OK");
    // Changes the second child directly, so the two targets differ and the read below shows which
    // one the root follows.
    second->SetProperty(Id("text"), Text("other"), false);
    EXPECT_EQ(root->GetPropertyValue(Id("caption")).stringValue, "OK");
    // Two links under one name are listed once.
    EXPECT_EQ(root->GetLinkedPropertyNames(), std::vector<string>{"caption"});
}

TEST_F(ComponentProperties, ALinkToTheRootsOwnNameResolvesToTheRoot)
{
    auto root = MakeBox("root");
    GUI::BaseComponent* child = AddBox(*root, "child");
    GUI::LinkedProperty link(child, Id("width"));
    link.Resolve(*root);
    EXPECT_TRUE(link.RefersTo(child));
    GUI::LinkedProperty toRoot(root.get(), Id("width"));
    // Unbinding drops the component but not the name to look for. Until Resolve finds it again,
    // reads are empty and sets are refused.
    toRoot.Unbind();
    EXPECT_EQ(toRoot.GetValue().type, GUI::PT_EMPTY);
    EXPECT_FALSE(toRoot.SetValue(Int(3), false));
    // The lookup by name includes the component it starts from, so a link can lead to the root
    // itself.
    toRoot.Resolve(*root);
    EXPECT_TRUE(toRoot.RefersTo(root.get()));
    EXPECT_EQ(toRoot.GetValue().intValue, 30);
}

TEST_F(ComponentProperties, ALinkLoopIsCutReadEmptyAndRefused)
{
    auto root = MakeBox("root");
    GUI::BaseComponent* child = AddBox(*root, "child");
    ASSERT_GE(root->AddLinkedProperty("width", "child", "width"), 0);
    EXPECT_EQ(child->AddLinkedProperty("width", "root", "width"), -1);  // the child's tree is its own
    ASSERT_GE(child->AddLinkedProperty("left", "child", "left"), 0);   // a link to itself
    ReportRecorder reports;
    // The read and the set each end at the loop with one report, which gives the two lines counted
    // below. The read gives an empty value and the set returns false.
    EXPECT_EQ(child->GetPropertyValue(Id("left")).type, GUI::PT_EMPTY);
    EXPECT_FALSE(child->SetProperty(Id("left"), Int(4), false));
    ASSERT_EQ(reports.lines.size(), 2u);
    EXPECT_EQ(reports.lines[0], "GUI/LinkedProperty(0) : Property link loop: component 'child' property 'left'");
    // Root's width is linked to the child's width, which is not part of a loop, so it still reads
    // through to 30.
    EXPECT_EQ(root->GetPropertyValue(Id("width")).intValue, 30);
}

TEST_F(ComponentProperties, MissingLinkTargetsAreReportedToTheGuiLog)
{
    auto root = MakeBox("root");
    AddBox(*root, "child");
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    // The child exists but lacks the property; in the next call the child itself is missing. Both
    // return -1 and write one line each, with different wording.
    EXPECT_EQ(root->LinkProperty("caption", "child", "no_such"), -1);
    EXPECT_EQ(root->LinkProperty("caption", "nobody", "text"), -1);
    ASSERT_EQ(errors.Lines().size(), 2u);
    EXPECT_NE(errors.Lines()[0].find("[GUI][__WriteErr()] Child component child of component root hasn't property "
                                     "no_such (parent 'NULL', template 'n/a', root 'root', window 'NULL')\r\n"),
              std::string::npos)
        << errors.Lines()[0];
    EXPECT_NE(errors.Lines()[1].find("[GUI][__WriteErr()] Missed child component nobody of component root (parent "
                                     "'NULL', template 'n/a', root 'root', window 'NULL')\r\n"),
              std::string::npos)
        << errors.Lines()[1];
}

TEST_F(ComponentProperties, ReturnedValuesAndPropertyLists)
{
    auto box = MakeBox("box");
    box->SetReturnedBool("checked", true);
    EXPECT_TRUE(box->GetReturnedValues().at("checked").boolValue);
    EXPECT_EQ(box->GetReturnedValues().at("checked").type, GUI::PT_BOOL);
    const std::vector<string> names = box->GetOwnPropertyNames();
    // The returned value "checked" is kept apart from the properties: the box still lists its six.
    EXPECT_EQ(names.size(), 6u);
    EXPECT_NE(std::find(names.begin(), names.end(), "caption"), names.end());
}

}  // namespace
