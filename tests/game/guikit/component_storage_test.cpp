// Components written into their nodes and read back: values, events,
// links and children, what is left out, and what a broken file does.
#include <gtest/gtest.h>

#include <sstream>

#include "../support/log_capture.h"
#include "game/guikit/guikit_component_storage.h"
#include "game/guikit/guikit_driver_interfaces.h"
#include "storage_classes.h"

namespace {

using GuiTest::Id;
using GuiTest::Int;
using GuiTest::Parse;
using GuiTest::Text;

// Most tests here send a component through Saved and Loaded and compare what comes back, while
// others load hand-written text to reach cases that saving would not produce.
class ComponentStorage : public GuiTest::StorageTest {
protected:
    // The component saved into a node "TestClicky", read through the text form.
    static std::unique_ptr<DXML::Node> Saved(GUI::BaseComponent& component)
    {
        // The node is named after the class because Loaded creates the component from the node's
        // name.
        DXML::Node node(component.GetClassName());
        component.TXMLSave(node);
        return GuiTest::ThroughText(node);
    }
    static std::unique_ptr<GUI::BaseComponent> Loaded(const DXML::Node& node)
    {
        // Creation comes before loading: the class first makes its own properties, system children
        // and links, and the node's contents are then applied on top of them.
        std::unique_ptr<GUI::BaseComponent> component = GUI::GetApplication().CreateComponent(node.GetName());
        EXPECT_TRUE(component->TXMLLoad(node));
        return component;
    }
    // Lists the direct children only, in their stored order; deeper ones have to be looked up with
    // FindByName.
    static std::vector<string> Names(const GUI::BaseComponent& component)
    {
        std::vector<string> names;
        for (size_t i = 0; i < component.GetChildCount(); ++i)
            names.push_back(component.GetChild(i)->GetName());
        return names;
    }
};

TEST_F(ComponentStorage, OneActionIsAValueSeveralANodeOfWhichTheFirstLoadsBack)
{
    auto one = Make("TestClicky", "OkButton");
    one->AddEventAction(GUI::MT_MOUSELCLICK, "CloseWindow", false);
    std::unique_ptr<DXML::Node> node = Saved(*one);
    EXPECT_EQ(node->GetNode("events").GetString("MT_MOUSELCLICK"), "CloseWindow");
    std::vector<string> bound;
    // The loaded component is a temporary that lives to the end of this statement, so the names
    // are copied into bound rather than keeping a pointer to its actions.
    Loaded(*node)->GetEventActions(GUI::MT_MOUSELCLICK)->CollectNames(bound);
    EXPECT_EQ(bound, std::vector<string>{"CloseWindow"});

    auto two = Make("TestClicky", "OkButton");
    two->AddEventAction(GUI::MT_MOUSELCLICK, "CloseWindow", false);
    two->AddEventAction(GUI::MT_MOUSELCLICK, "OpenWindow", false);
    node = Saved(*two);
    std::vector<string> written;
    // With two actions the event is no longer a string value but a node of its own, holding the
    // names as an "action_name" list. Loading takes "CloseWindow" from it and leaves "OpenWindow"
    // out.
    node->GetNode("events").GetNode("MT_MOUSELCLICK").LoadList("action_name", written);
    EXPECT_EQ(written, (std::vector<string>{"CloseWindow", "OpenWindow"}));
    bound.clear();
    Loaded(*node)->GetEventActions(GUI::MT_MOUSELCLICK)->CollectNames(bound);
    EXPECT_EQ(bound, std::vector<string>{"CloseWindow"});
}

TEST_F(ComponentStorage, TheHeadValuesAndTemplateMarksAreWrittenOnlyWhenSet)
{
    auto plain = Make("TestClicky", "Plain");
    plain->AssignAlias("pl");
    plain->SetTabOrder(3);
    std::unique_ptr<DXML::Node> node = Saved(*plain);
    EXPECT_EQ(node->GetString("alias"), "pl");
    EXPECT_EQ(node->GetInt("tabOrder"), 3);
    // A component that is no template instance gets no template entries at all, and their absence
    // loads back as an empty name and false.
    EXPECT_FALSE(node->HasValue("template_name"));
    EXPECT_FALSE(node->HasValue("is_template_instance"));
    auto back = Loaded(*node);
    EXPECT_EQ(back->GetName(), "Plain");
    EXPECT_EQ(back->GetTabOrder(), 3);
    EXPECT_TRUE(back->GetTemplateName().empty());
    EXPECT_FALSE(back->IsTemplateInstance());
}

TEST_F(ComponentStorage, AnEmptyValueAndALinkToASystemChildAreNotSaved)
{
    auto pair = Make("TestPair", "Pair");
    pair->SetProperty(Id("label"), Text("Go"), false);
    auto clicky = Make("TestClicky", "Clicky");
    std::unique_ptr<DXML::Node> node = Saved(*clicky);
    EXPECT_FALSE(node->GetNode("difference_list").HasValue("note"));
    // A value equal to the class's default is written too: 30 is the width a bare TestClicky
    // starts with. Only the empty "note" is left out.
    EXPECT_EQ(node->GetNode("difference_list").GetInt("width"), 30);

    node = Saved(*pair);
    // The link and both children come from the class itself, so they are not written; saving them
    // would repeat what creating a TestPair already does.
    EXPECT_EQ(node->GetNode("link_table").GetNodeCount(), 0);
    EXPECT_EQ(node->GetNode("components").GetNodeCount(), 0);
    auto back = Loaded(*node);
    // The class made its system children and the link again.
    EXPECT_EQ(Names(*back), (std::vector<string>{"part_a", "part_b"}));
    EXPECT_EQ(back->GetPropertyValue(Id("label")).stringValue, "Go");
    // No child was saved, so "Go" can reach part_a only through the link that the class has made
    // again.
    EXPECT_EQ(back->FindByName("part_a")->GetPropertyValue(Id("text")).stringValue, "Go");
}

TEST_F(ComponentStorage, ChildrenAndTheirLinksComeBackAndAnIntHoldingAStringStaysAString)
{
    auto root = Make("TestClicky", "MainMenu");
    GUI::BaseComponent* ok = AddBox(*root, "OkButton");
    AddBox(*ok, "OkLabel");
    // The link names a grandchild: OkLabel sits under OkButton, not directly under root. Setting
    // root's caption therefore changes the text of OkLabel, and loading must build the children
    // before it can resolve the link.
    root->LinkProperty("caption", "OkLabel", "text");
    root->SetProperty(Id("caption"), Text("Play"), false);
    // Width starts as an int; a string put into it changes the slot's type, and the file must
    // bring back that type as well as the value.
    root->SetProperty(Id("width"), Text("wide"), false);
    auto back = Loaded(*Saved(*root));
    EXPECT_EQ(Names(*back), std::vector<string>{"OkButton"});
    EXPECT_EQ(back->FindByName("OkLabel")->GetPropertyValue(Id("text")).stringValue, "Play");
    ASSERT_EQ(back->GetLinks().size(), 1u);
    EXPECT_EQ(back->GetPropertyValue(Id("width")).type, GUI::PT_STRING);
    EXPECT_EQ(back->GetPropertyValue(Id("width")).stringValue, "wide");
}

TEST_F(ComponentStorage, AnUnregisteredClassIsSkippedWithItsLineAndTheNextChildLoads)
{
    // The capture has to exist before the loading that writes the line.
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    auto node = Parse("<TestClicky><s_name>Root</s_name><s_alias>r</s_alias><components>"
                      "<NoSuchWidget><s_name>Lost</s_name><s_alias>l</s_alias></NoSuchWidget>"
                      "<TestBox><s_name>Kept</s_name><s_alias>k</s_alias></TestBox>"
                      "</components></TestClicky>");
    auto root = Loaded(*node);
    EXPECT_EQ(Names(*root), std::vector<string>{"Kept"});
    bool told = false;
    // The log may hold other lines too, so it is enough that one of them contains the text.
    for (const std::string& line : errors.Lines())
        told = told || line.find("Failed create object: NoSuchWidget class unregistered!") != std::string::npos;
    EXPECT_TRUE(told);
}

TEST_F(ComponentStorage, ANodeWithoutSectionsLoadsBareAndAMissingLinkChildIsLogged)
{
    auto bare = Loaded(*Parse("<TestClicky><s_name>Bare</s_name><s_alias>b</s_alias></TestClicky>"));
    EXPECT_EQ(bare->GetChildCount(), 0u);
    // A missing tab order gives -1, and a missing value list leaves the class's defaults, such as
    // the width of 30.
    EXPECT_EQ(bare->GetTabOrder(), -1);
    EXPECT_EQ(bare->GetPropertyValue(Id("width")).intValue, 30);
    EXPECT_TRUE(bare->GetLinks().empty());

    LogCapture log(StdLib::LogManager::CHANNEL_STD);
    // The link is resolved by the child's name after the children are loaded. "Gone" is not among
    // them, so the link is logged while the component itself still loads.
    Loaded(*Parse("<TestClicky><s_name>Menu</s_name><s_alias>m</s_alias><link_table><caption>"
                  "<s_child_name>Gone</s_child_name><s_child_property_name>text</s_child_property_name>"
                  "</caption></link_table></TestClicky>"));
    bool told = false;
    for (const std::string& line : log.Lines())
        told = told || line.find("Not found loaded child component to whitch linked property! Component Name = Menu; "
                                 "Child Name = Gone; Property Name = caption; Child Property Name = text") !=
                           std::string::npos;
    EXPECT_TRUE(told);
}

// A file's unknown event type or value kind used to end the program.
TEST_F(ComponentStorage, AnUnknownEventTypeOrValueKindIsReportedAndSkipped)
{
    ReportRecorder reports;
    auto root = Loaded(*Parse("<TestClicky><s_name>Odd</s_name><s_alias>o</s_alias>"
                              "<difference_list><ip2_left x=\"1\" y=\"2\"/><i_width>44</i_width></difference_list>"
                              "<events><s_MT_NO_SUCH>CloseWindow</s_MT_NO_SUCH>"
                              "<s_MT_MOUSELCLICK>OpenWindow</s_MT_MOUSELCLICK></events></TestClicky>"));
    // The bad entry stands before the width in the list, so 44 shows that loading went on past it,
    // while left keeps its default of 0.
    EXPECT_EQ(root->GetPropertyValue(Id("width")).intValue, 44);
    EXPECT_EQ(root->GetPropertyValue(Id("left")).intValue, 0);
    std::vector<string> bound;
    root->GetEventActions(GUI::MT_MOUSELCLICK)->CollectNames(bound);
    EXPECT_EQ(bound, std::vector<string>{"OpenWindow"});
    // The whole list is compared: one report for each bad entry, the property's before the
    // event's, and none for the valid entries.
    EXPECT_EQ(reports.lines,
              (std::vector<std::string>{
                  "GUI/BaseComponent(0) : Cannot determine property type. Component Name = Odd; Property Name = left",
                  "GUI/BaseComponent(0) : event_id != MT_INVALID_MESSAGE: the event type 'MT_NO_SUCH' of component "
                  "'Odd' is skipped"}));
}

// Counts its calls and appends a mark to the text, so a string translated twice would read
// "Play!!" and push the count above the number of slots.
class CountingLocalizer : public GUI::LocalizerInterface {
public:
    bool Localize(string& text) override
    {
        ++calls;
        text += "!";
        return true;
    }
    int calls = 0;
};

// Loading listed the string slots a second time: each was translated twice.
TEST_F(ComponentStorage, EveryStringSlotIsTranslatedOnceAfterLoading)
{
    auto root = Loaded(*Parse("<TestBox><s_name>Menu</s_name><s_alias>m</s_alias><difference_list>"
                              "<s_text>Play</s_text><s_width>wide</s_width></difference_list></TestBox>"));
    CountingLocalizer localizer;
    root->LocalizeStrings(localizer);
    // A second listing of the slots would raise this number.
    EXPECT_EQ(localizer.calls, 3);  // text, caption and the width that became a string
    EXPECT_EQ(root->GetPropertyValue(Id("text")).stringValue, "Play!");
    EXPECT_EQ(root->GetPropertyValue(Id("width")).stringValue, "wide!");
}

// Trees from files were walked by recursion however deep they went.
TEST_F(ComponentStorage, ATreeNestedDeeperThanSixtyFourLevelsIsReportedAndCut)
{
    // A chain of 100 boxes, each the only child of the one before, with Level0 as the root.
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "<TestBox><s_name>Level" + std::to_string(i) + "</s_name><s_alias>a</s_alias><components>";
    for (int i = 0; i < 100; ++i)
        text += "</components></TestBox>";
    auto node = Parse(text);
    ASSERT_TRUE(node);
    ReportRecorder reports;
    // Gives the loader the file name that the report quotes; it must be in scope while the tree
    // loads.
    GUI::LoadingFileScope file("/Gui/Skins/Deep.xml");
    auto root = Loaded(*node);
    int depth = 0;
    // Counts the steps from the root down to the last box, not the boxes. Level0 to Level64 are 65
    // boxes but 64 steps, so Level65 is the first one skipped.
    for (const GUI::BaseComponent* at = root.get(); at->GetChildCount() != 0; at = at->GetChild(0))
        ++depth;
    EXPECT_EQ(depth, GUI::kMaxStoredDepth);
    // One line is enough for all 35 boxes left out, because skipping Level65 drops everything
    // nested in it.
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"GUI/BaseComponent(0) : The component tree of "
                                                       "\"/Gui/Skins/Deep.xml\" nests deeper than 64 levels: "
                                                       "TestBox 'Level65' is skipped"}));
}

TEST_F(ComponentStorage, TheDumpsWriteTheirLinesAndALeafHasNoTree)
{
    auto root = MakeBox("Menu");
    std::ostringstream leaf;
    root->DumpComponentsTree(leaf, 0);
    // The dump lists what lies below a component and not the component itself, so a box without
    // children writes nothing.
    EXPECT_EQ(leaf.str(), "");
    GUI::BaseComponent* child = AddBox(*root, "Ok");
    AddBox(*child, "Label");
    std::ostringstream tree;
    root->DumpComponentsTree(tree, 0);
    std::ostringstream expected;
    // The lines contain addresses, so the expected text is put together at run time from the same
    // pointers. Each level below the first is indented by five spaces.
    expected << "Ok - " << static_cast<const void*>(child) << "\n     Label - "
             << static_cast<const void*>(child->GetChild(0)) << "\n";
    EXPECT_EQ(tree.str(), expected.str());

    std::ostringstream properties;
    root->DumpProperties(properties);
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // dump begins.
    EXPECT_EQ(properties.str().rfind("\n/********************************** window Menu properties dump", 0), 0u);
    EXPECT_NE(properties.str().find("\nwidth =  int 30\n"), std::string::npos) << properties.str();
    // Three boxes are counted, Menu, Ok and Label, and what they hold brings the sum above their
    // bare sizes.
    EXPECT_GT(root->DumpMemoryUsage(nullptr, 0), 3 * sizeof(GUI::BaseComponent));
}

}  // namespace
