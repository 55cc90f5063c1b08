#pragma once
// The templates of the current skin by exact name. A templates file lists
// every template after the ones its prototype uses; saving writes them in
// such an order.
//
//     GUI::TemplatesManager& templates = GUI::TemplatesManager::GetTemplatesManager();
//     templates.TXMLLoadTemplates(document.GetRoot());     // the old ones go first
//     if (templates.IsRegistered("ITEM")) row->AddChild(templates.IntanceTemplate("ITEM"), false);
#include <map>
#include <memory>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_template.h"

namespace GUI {

class GAME_API TemplatesManager {
public:
    // The program's manager, made on first use.
    static TemplatesManager& GetTemplatesManager();

    // Whether a template has exactly this name.
    bool IsRegistered(const string& name) const;
    // The template of the name; null (asserted) when none has it.
    Template* FindTemplate(const string& name) const;
    // A new instance of the named template, marked as its instance; null
    // (logged and asserted) for a name not registered.
    std::unique_ptr<BaseComponent> IntanceTemplate(const string& name) const;
    // Stores the template under its name: false for null; a duplicate is
    // refused (logged and asserted) unless replace, which destroys the old.
    bool RegisterTemplate(std::unique_ptr<Template> templ, bool replace);
    // Destroys every template.
    void Clear();
    // Clears, then registers one template per child node in order; true.
    bool TXMLLoadTemplates(const DXML::Node& node);
    // One child per template, each after the templates it uses; true.
    bool TXMLSaveTemplates(DXML::Node& node) const;
    // Appends the template's dependencies, then its name, to order.
    void FillChildTemplates(std::vector<string>& order, const Template& templ,
                            std::vector<const Template*>& path) const;
    // The templates in name order.
    const std::map<string, std::unique_ptr<Template>>& GetTemplates() const { return registred_tempates; }

private:
    TemplatesManager() = default;

    std::map<string, std::unique_ptr<Template>> registred_tempates;
};

}  // namespace GUI
