#pragma once
// A registered component class: its name and the function that makes a
// component of it. The application keeps one per class, keyed by the
// upper-case name.
//
//     GUI::GetApplication().RegisterComponentClass(
//         "Panel", std::make_unique<GUI::ComponentClassRecord>("Panel", [] { return MakePanel(); }));
//     std::unique_ptr<GUI::BaseComponent> panel = GUI::GetApplication().CreateComponent("panel");
#include <memory>

#include "base/string.h"

namespace GUI {

class BaseComponent;

struct ComponentClassRecord {
    using Create = std::unique_ptr<BaseComponent> (*)();

    ComponentClassRecord(const string& name, Create create) : className(name), create(create) {}

    string className;
    // A new component of the class, not yet initialized.
    Create create;
};

}  // namespace GUI
