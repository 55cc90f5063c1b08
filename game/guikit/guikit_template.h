#pragma once
// A template: a named component tree that the GUI copies wherever the
// name is used as a class. The first child of a template's node is its
// prototype; instances are clones named after it.
//
//     GUI::Template item;
//     item.TXMLLoad(templates.GetNode("ITEM"));          // the prototype "button"
//     std::unique_ptr<GUI::BaseComponent> copy = item.CreateInstance();   // "button_ITEM"
#include <memory>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"

namespace DXML {
class Node;
}

namespace GUI {

class BaseComponent;

class GAME_API Template {
public:
    Template();
    virtual ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    // Takes the node's name and makes the prototype of its first child; an
    // unknown class is logged and asserted, and nothing is made.
    virtual bool TXMLLoad(const DXML::Node& node);
    // The prototype as a child of the node named by its class; true.
    virtual bool TXMLSave(DXML::Node& node) const;

    const string& GetName() const { return name_; }
    // The prototype or null; still owned by the template.
    BaseComponent* GetPrototype() const { return prototype_.get(); }
    // Owns the component from now on, and takes its name.
    void SetPrototype(std::unique_ptr<BaseComponent> prototype);
    // A clone of the prototype named and aliased with "_" + the name, its
    // components below the root marked as template parts; null (asserted)
    // without a prototype.
    std::unique_ptr<BaseComponent> CreateInstance() const;
    // Appends the templates the prototype instances, depth first.
    void FindDependencies(std::vector<string>& names) const;

private:
    std::unique_ptr<BaseComponent> prototype_;
    string name_;
};

}  // namespace GUI
