#pragma once
// What the storage tests of the GUI share: a box that also has a "top",
// an empty "note" and a click event, registered with the other test
// classes, and the text form of a node read back into a tree.
//
//     class StoreTest : public GuiTest::StorageTest {};
//     auto node = GuiTest::Parse("<TestClicky><s_name>ok</s_name><s_alias>a</s_alias></TestClicky>");
#include <memory>
#include <string>
#include <vector>

#include "../support/log_capture.h"
#include "component_classes.h"
#include "game/guikit/controls/guikit_control_classes.h"
#include "game/guikit/guikit_application.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"

namespace GuiTest {

class Clicky : public Box {
public:
    Clicky() { className_ = "TestClicky"; }

protected:
    void FillProperties() override
    {
        Box::FillProperties();
        AddProperty("top", GUI::PropertyValue::Int(0));
        AddProperty("note", GUI::PropertyValue{});
    }
    void FillEvents() override
    {
        Box::FillEvents();
        AddEvent(GUI::MT_MOUSELCLICK);
    }
};

inline std::unique_ptr<DXML::Node> Parse(const std::string& text)
{
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    return std::unique_ptr<DXML::Node>(DXML::Node::LoadFromXML(bytes, DXML::LOAD_TEXT, "test.xml"));
}

// The node in the text form, read again: what a file would give back.
inline std::unique_ptr<DXML::Node> ThroughText(const DXML::Node& node)
{
    std::vector<uint8_t> bytes;
    DXML::Node::SaveToXML(&node, bytes, DXML::SAVE_TEXT_UTF8);
    return std::unique_ptr<DXML::Node>(DXML::Node::LoadFromXML(bytes, DXML::LOAD_DETECT, "test.xml"));
}

class StorageTest : public ComponentTest {
protected:
    void SetUp() override
    {
        GUI::Application& application = GUI::GetApplication();
        if (!application.IsComponentClass("TestClicky"))
            application.RegisterComponentClass(
                "TestClicky", std::make_unique<GUI::ComponentClassRecord>(
                                  "TestClicky", [] { return std::unique_ptr<GUI::BaseComponent>(new Clicky); }));
        GUI::RegisterControlClasses(application);
        for (const char* name : {"top", "note"})
            GUI::PropertyIdTable::Instance().GetId(name);
        ComponentTest::SetUp();
    }

    // The assertions' box answered Cancel: the calls go on.
    OutputFlagsGuard flags{Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG};
};

}  // namespace GuiTest
