#pragma once
// The component classes of the GUI tests, registered with the application
// and their properties frozen into the id table before each test.
//
//     class BoxTest : public ComponentTest {};
//     TEST_F(BoxTest, ...) { auto box = MakeBox("ok"); box->SetProperty(Id("width"), Int(80), false); }
#include <gtest/gtest.h>

#include <memory>

#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_logic_window.h"
#include "game/guikit/guikit_property_id_table.h"

namespace GuiTest {

// A plain component: "visible", "effect_enabled", "left", "width", "text"
// and "caption".
class Box : public GUI::BaseComponent {
public:
    Box() { className_ = "TestBox"; }

protected:
    void FillProperties() override
    {
        BaseComponent::FillProperties();
        AddProperty("visible", GUI::PropertyValue::Bool(true));
        AddProperty("effect_enabled", GUI::PropertyValue::Bool(false));
        AddProperty("left", GUI::PropertyValue::Int(0));
        AddProperty("width", GUI::PropertyValue::Int(30));
        AddProperty("text", GUI::PropertyValue::String(""));
        AddProperty("caption", GUI::PropertyValue::String("caption"));
    }
    void FillEvents() override { BaseComponent::FillEvents(); }
    void FillChildren() override { BaseComponent::FillChildren(); }
    void FillMessageHandlers() override { BaseComponent::FillMessageHandlers(); }
};

// A box that makes two system children, "part_a" and "part_b", and shows
// the first one's "text" as its "label".
class Pair : public Box {
public:
    Pair() { className_ = "TestPair"; }

protected:
    void FillChildren() override
    {
        Box::FillChildren();
        CreateChild("TestBox", "part_a", true, false);
        CreateChild("TestBox", "part_b", true, false);
        LinkProperty("label", "part_a", "text");
    }
};

inline void RegisterClasses()
{
    GUI::Application& application = GUI::GetApplication();
    if (!application.IsComponentClass("TestBox"))
        application.RegisterComponentClass(
            "TestBox", std::make_unique<GUI::ComponentClassRecord>(
                           "TestBox", [] { return std::unique_ptr<GUI::BaseComponent>(new Box); }));
    if (!application.IsComponentClass("TestPair"))
        application.RegisterComponentClass(
            "TestPair", std::make_unique<GUI::ComponentClassRecord>(
                            "TestPair", [] { return std::unique_ptr<GUI::BaseComponent>(new Pair); }));
    // Other tests may have frozen the table with fewer names: ours join it.
    GUI::PropertyIdTable& table = GUI::PropertyIdTable::Instance();
    for (const char* name : {"label", "visible", "effect_enabled", "left", "width", "text", "caption"})
        table.GetId(name);
    table.ThawForTests();
    application.InitComponentFabric();
}

inline int32_t Id(const char* name) { return GUI::PropertyIdTable::Instance().GetId(name); }
inline GUI::PropertyValue Int(int32_t value) { return GUI::PropertyValue::Int(value); }
inline GUI::PropertyValue Text(const char* value) { return GUI::PropertyValue::String(value); }

class ComponentTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterClasses(); }

    static std::unique_ptr<GUI::BaseComponent> Make(const char* className, const char* name)
    {
        std::unique_ptr<GUI::BaseComponent> component = GUI::GetApplication().CreateComponent(className);
        component->AssignName(name);
        return component;
    }
    static std::unique_ptr<GUI::BaseComponent> MakeBox(const char* name) { return Make("TestBox", name); }
    // A box named name added to the parent; the added box.
    static GUI::BaseComponent* AddBox(GUI::BaseComponent& parent, const char* name)
    {
        std::unique_ptr<GUI::BaseComponent> box = MakeBox(name);
        GUI::BaseComponent* added = box.get();
        parent.AddChild(std::move(box), false);
        return added;
    }
};

}  // namespace GuiTest
