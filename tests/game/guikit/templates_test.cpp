// Templates: loading in dependency order, instances, exact names, the
// ordered save and its cycle check.
#include <gtest/gtest.h>

#include "../support/log_capture.h"
#include "game/guikit/guikit_templates_manager.h"
#include "storage_classes.h"

namespace {

using GuiTest::Parse;

class Templates : public GuiTest::StorageTest {
protected:
    // The manager is a single object shared by the whole program, so a template left registered by
    // one test would still be there in the next. A leftover one would, for example, add a name to
    // the list that the saving test compares exactly.
    void TearDown() override { manager.Clear(); }

    // A template of the name whose prototype (a box named like the
    // template, lower-cased) holds an instance of each template used.
    static std::unique_ptr<GUI::Template> Made(const char* name, std::vector<const char*> uses)
    {
        auto prototype = MakeBox(name);
        for (const char* used : uses) {
            GUI::BaseComponent* part = AddBox(*prototype, (std::string("part_") + used).c_str());
            // The use is recorded by name only. The named template need not be registered yet,
            // which lets a test register ROW before CELL, or build two templates that name each
            // other.
            part->SetTemplateInstance(true, used);
        }
        auto templ = std::make_unique<GUI::Template>();
        // The template's name comes from the prototype it is given, so MakeBox(name) above also
        // decides the name it will be registered under.
        templ->SetPrototype(std::move(prototype));
        return templ;
    }
    // Looks for the text anywhere within a line, so whatever the log puts before or after the
    // message does not matter.
    static bool Logged(const LogCapture& log, const std::string& text)
    {
        for (const std::string& line : log.Lines())
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

    GUI::TemplatesManager& manager = GUI::TemplatesManager::GetTemplatesManager();
};

// B's prototype is a plain box; A's holds an instance of B.
constexpr const char* kTemplateB =
    "<B><TestBox><s_name>bee</s_name><s_alias>b</s_alias><components>"
    "<TestBox><s_name>sting</s_name><s_alias>s</s_alias></TestBox></components></TestBox></B>";
// The box "inner" has no components of its own, so children found in it after loading can only
// have come from B.
constexpr const char* kTemplateA =
    "<A><TestBox><s_name>ay</s_name><s_alias>a</s_alias><components>"
    "<TestBox><s_name>inner</s_name><s_alias>i</s_alias><s_template_name>B</s_template_name>"
    "<b_is_template_instance>true</b_is_template_instance></TestBox></components></TestBox></A>";

TEST_F(Templates, ATemplateLoadsAfterTheOneItUsesAndFailsBeforeIt)
{
    manager.TXMLLoadTemplates(*Parse(std::string("<templates>") + kTemplateB + kTemplateA + "</templates>"));
    // These stop the test on failure because the result of FindTemplate is dereferenced right
    // below.
    ASSERT_TRUE(manager.IsRegistered("A"));
    ASSERT_TRUE(manager.IsRegistered("B"));
    const GUI::BaseComponent* inner = manager.FindTemplate("A")->GetPrototype()->GetChild(0);
    EXPECT_EQ(inner->GetName(), "inner");
    EXPECT_TRUE(inner->IsTemplateInstance());
    // The instance's children are B's, taken over.
    ASSERT_EQ(inner->GetChildCount(), 1u);
    EXPECT_EQ(inner->GetChild(0)->GetName(), "sting");
    EXPECT_TRUE(inner->GetChild(0)->IsTemplatePart());

    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    // A now stands before B. The expected error also shows that a load drops what was registered
    // before: B from the first load is not found while A is read. The pointer "inner" belongs to
    // the first A and must not be used from here on.
    manager.TXMLLoadTemplates(*Parse(std::string("<templates>") + kTemplateA + kTemplateB + "</templates>"));
    EXPECT_TRUE(Logged(errors, "Template is not registered:  B"));
    // A itself is still registered and keeps its "inner" box, but with nothing taken over from B
    // the box is empty.
    EXPECT_EQ(manager.FindTemplate("A")->GetPrototype()->GetChild(0)->GetChildCount(), 0u);
}

TEST_F(Templates, AnInstanceIsNamedAfterItsTemplateAndOnlyItsPartsAreMarked)
{
    auto prototype = MakeBox("button");
    prototype->AssignAlias("btn");
    AddBox(*prototype, "label");
    auto templ = std::make_unique<GUI::Template>();
    templ->SetPrototype(std::move(prototype));
    // Given a prototype directly, the template is called after it. The one loaded below is called
    // ITEM after its outer element, although its prototype is a "button" too.
    EXPECT_EQ(templ->GetName(), "button");
    auto loaded = std::make_unique<GUI::Template>();
    loaded->TXMLLoad(*Parse("<ITEM><TestBox><s_name>button</s_name><s_alias>btn</s_alias><components>"
                            "<TestBox><s_name>label</s_name><s_alias>l</s_alias></TestBox></components>"
                            "</TestBox></ITEM>"));
    ASSERT_TRUE(manager.RegisterTemplate(std::move(loaded), false));

    std::unique_ptr<GUI::BaseComponent> instance = manager.IntanceTemplate("ITEM");
    ASSERT_TRUE(instance);
    // Name and alias are built alike, from the prototype's own, an underscore and the template's
    // name: "button" and ITEM give "button_ITEM".
    EXPECT_EQ(instance->GetName(), "button_ITEM");
    EXPECT_EQ(instance->GetAlias(), "btn_ITEM");
    EXPECT_TRUE(instance->IsTemplateInstance());
    EXPECT_EQ(instance->GetTemplateName(), "ITEM");
    // The two marks are separate: the root of an instance is an instance but not a part, while the
    // child it got from the prototype is a part.
    EXPECT_FALSE(instance->IsTemplatePart());
    EXPECT_TRUE(instance->GetChild(0)->IsTemplatePart());
    // The class registry answers for upper-case template names in any case.
    EXPECT_TRUE(GUI::GetApplication().IsComponentClass("item"));
    // Creating by class name ends in the same template as IntanceTemplate, and the suffix keeps
    // the template's own spelling, ITEM, not the "Item" asked for.
    EXPECT_EQ(GUI::GetApplication().CreateComponent("Item")->GetName(), "button_ITEM");
}

TEST_F(Templates, NamesAreExactAndADuplicateIsRefusedUnlessReplaced)
{
    ASSERT_TRUE(manager.RegisterTemplate(Made("BUTTON_BIG", {}), false));
    EXPECT_TRUE(manager.IsRegistered("BUTTON_BIG"));
    EXPECT_FALSE(manager.IsRegistered("button_big"));
    // A null template is refused with false, whatever the replace flag would have allowed for a
    // real one.
    EXPECT_FALSE(manager.RegisterTemplate(nullptr, false));

    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    EXPECT_FALSE(manager.RegisterTemplate(Made("BUTTON_BIG", {}), false));
    EXPECT_TRUE(Logged(errors, "Trying to register duplicate template:  BUTTON_BIG"));
    std::unique_ptr<GUI::Template> replacement = Made("BUTTON_BIG", {});
    // The plain pointer is taken before the move empties the unique_ptr. Comparing it afterwards
    // proves that the manager holds this very object, where a comparison of names could not tell
    // the old template from the new.
    const GUI::Template* kept = replacement.get();
    EXPECT_TRUE(manager.RegisterTemplate(std::move(replacement), true));
    EXPECT_EQ(manager.FindTemplate("BUTTON_BIG"), kept);

    EXPECT_EQ(manager.IntanceTemplate("NOPE"), nullptr);
    EXPECT_TRUE(Logged(errors, "Template is not registered:  NOPE"));
}

TEST_F(Templates, SavingWritesEachTemplateAfterTheOnesItUses)
{
    // ROW is registered before the CELL it uses, so the order of registration cannot produce the
    // expected result by itself.
    manager.RegisterTemplate(Made("ROW", {"CELL"}), false);
    manager.RegisterTemplate(Made("CELL", {}), false);
    manager.RegisterTemplate(Made("AXIS", {}), false);
    DXML::Node node("templates");
    manager.TXMLSaveTemplates(node);
    std::vector<string> order;
    for (int i = 0; i < node.GetNodeCount(); ++i)
        order.push_back(node.GetNode(i).GetName());
    // Use demands only that CELL comes before ROW. AXIS neither uses nor is used, so its first
    // place pins down how unrelated templates are ordered.
    EXPECT_EQ(order, (std::vector<string>{"AXIS", "CELL", "ROW"}));
    EXPECT_EQ(node.GetNode("ROW").GetNode(0).GetName(), "TestBox");

    // Read back, the file gives the same templates.
    manager.TXMLLoadTemplates(*GuiTest::ThroughText(node));
    // The three are still registered when the text is loaded, and the count stays at three because
    // the load starts afresh.
    EXPECT_EQ(manager.GetTemplates().size(), 3u);
    EXPECT_EQ(manager.FindTemplate("ROW")->GetPrototype()->GetChild(0)->GetTemplateName(), "CELL");
}

TEST_F(Templates, TwoTemplatesUsingEachOtherAreReportedAsACycle)
{
    // Registering does not check uses, so both calls go through and the cycle first shows when the
    // save looks for an order.
    manager.RegisterTemplate(Made("PING", {"PONG"}), false);
    manager.RegisterTemplate(Made("PONG", {"PING"}), false);
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    DXML::Node node("templates");
    manager.TXMLSaveTemplates(node);
    EXPECT_TRUE(Logged(errors, "Cyclic templates dependicies"));
}

TEST_F(Templates, APrototypeOfAnUnknownClassIsLoggedInRussian)
{
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    // The template is loaded on its own, without the manager, so the null prototype can be checked
    // directly.
    GUI::Template templ;
    templ.TXMLLoad(*Parse("<T><Widget><s_name>w</s_name><s_alias>w</s_alias></Widget></T>"));
    EXPECT_EQ(templ.GetPrototype(), nullptr);
    EXPECT_TRUE(Logged(errors, "Невозможно создать объект класса: Widget возможно класс незарегистрирован, либо не "
                               "существует."));
}

// A templates file's unknown prototype class or second template of a name
// is data: reported, where an assertion ended the program.
TEST_F(Templates, AFilesBrokenTemplatesAreReportedAndNotRegistered)
{
    ReportRecorder reports;
    // The load goes on after each broken entry: Odd fails first, yet both Twin entries are still
    // read.
    manager.TXMLLoadTemplates(*Parse("<templates><Odd><Widget><s_name>w</s_name><s_alias>w</s_alias></Widget></Odd>"
                                     "<Twin><TestBox><s_name>first</s_name><s_alias>f</s_alias></TestBox></Twin>"
                                     "<Twin><TestBox><s_name>second</s_name><s_alias>s</s_alias></TestBox></Twin>"
                                     "</templates>"));
    EXPECT_FALSE(manager.IsRegistered("Odd"));
    ASSERT_TRUE(manager.IsRegistered("Twin"));
    // On a repeated name within one file the earlier template stays and the later one is dropped.
    EXPECT_EQ(manager.FindTemplate("Twin")->GetPrototype()->GetName(), "first");
    ASSERT_EQ(reports.lines.size(), 2u);
    // rfind with position 0 can match only at the start, so a result of 0 means the line begins
    // with this text. The rest of the line is left open.
    EXPECT_EQ(reports.lines[0].rfind("GUI/Template(0) : Невозможно создать объект класса: Widget", 0), 0u);
    EXPECT_EQ(reports.lines[1], "GUI/TemplatesManager(0) : Trying to register duplicate template: Twin");
}

}  // namespace
