// The skin's templates by name: registration, instances and the ordered save.
#include "game/guikit/guikit_templates_manager.h"

#include <algorithm>

#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_gui_log.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_report.h"
#include "game/xml/xml_node.h"

namespace GUI {
namespace {

// Owns the templates in a map keyed by name and turns names into instances. Loading empties the
// map and refills it in file order, while saving works out an order in which dependencies come
// first. That order is built by a depth-first walk: FillChildTemplates asks a template for the
// names it uses, looks them up here, and appends a template only after them. The map is shared by
// the whole program through the single manager, so clearing or replacing affects every user of it.
constexpr xDebug::eWhere kTemplatesWhere{"GUI/TemplatesManager", 0};

bool Holds(const std::vector<string>& names, const string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

TemplatesManager& TemplatesManager::GetTemplatesManager()
{
    static TemplatesManager manager;
    return manager;
}

bool TemplatesManager::IsRegistered(const string& name) const { return registred_tempates.count(name) != 0; }

Template* TemplatesManager::FindTemplate(const string& name) const
{
    const auto found = registred_tempates.find(name);
    AssertEx(found != registred_tempates.end(), "Template was not registered");
    return found == registred_tempates.end() ? nullptr : found->second.get();
}

std::unique_ptr<BaseComponent> TemplatesManager::IntanceTemplate(const string& name) const
{
    const auto found = registred_tempates.find(name);
    if (found == registred_tempates.end()) {
        GUI_LOG(StdLib::LogManager::StdErr(), "Template is not registered: " << GUI::kBlank << name);
        AssertEx(false, "Template is not registered.\r\nSee log for details");
        return nullptr;
    }
    // The caller owns the instance. Null can come back for a registered name too, when the
    // template has no prototype or cloning gives nothing.
    std::unique_ptr<BaseComponent> instance = found->second->CreateInstance();
    AssertEx(instance, "Template instance not created");
    if (instance)
        instance->SetTemplateInstance(true, name);
    return instance;
}

bool TemplatesManager::RegisterTemplate(std::unique_ptr<Template> templ, bool replace)
{
    if (!templ)
        return false;
    const string name = templ->GetName();
    const auto found = registred_tempates.find(name);
    if (found != registred_tempates.end()) {
        if (!replace) {
            GUI_LOG(StdLib::LogManager::StdErr(), "Trying to register duplicate template: " << GUI::kBlank << name);
            AssertEx(false, "Trying to register duplicate template.\r\nSee log for details");
            return false;
        }
        // The old entry has to go first, because emplace leaves an existing key untouched.
        // Pointers that FindTemplate returned for the old template are invalid from here on.
        registred_tempates.erase(found);
    }
    registred_tempates.emplace(name, std::move(templ));
    return true;
}

void TemplatesManager::Clear() { registred_tempates.clear(); }

bool TemplatesManager::TXMLLoadTemplates(const DXML::Node& node)
{
    // The old templates are gone even if nothing in the new file can be loaded.
    Clear();
    for (int i = 0; i < node.GetNodeCount(); ++i) {
        auto templ = std::make_unique<Template>();
        // A template without its prototype (reported) is not registered:
        // its instances could not be made.
        if (!templ->TXMLLoad(node.GetNode(i)))
            continue;
        // Checking here sends a duplicate in the data to the log and the report, and keeps it from
        // reaching the assertion in RegisterTemplate. Each accepted template is registered before
        // the next is read, so later ones can refer to it.
        if (IsRegistered(templ->GetName())) {
            // Two templates of one name in a file: the first stays.
            GUI_LOG(StdLib::LogManager::StdErr(), "Trying to register duplicate template: " << GUI::kBlank << templ->GetName());
            Game::ReportError(kTemplatesWhere, "Trying to register duplicate template: " + templ->GetName());
            continue;
        }
        RegisterTemplate(std::move(templ), false);
    }
    return true;
}

void TemplatesManager::FillChildTemplates(std::vector<string>& order, const Template& templ,
                                          std::vector<const Template*>& path) const
{
    // The path holds the templates now being expanded, so meeting one again means a cycle. If A
    // uses B and B uses A, the inner visit to A returns at once and the order becomes B, A.
    if (std::find(path.begin(), path.end(), &templ) != path.end()) {
        AssertEx(false, "Cyclic templates dependicies");
        return;
    }
    path.push_back(&templ);
    std::vector<string> dependencies;
    if (templ.GetPrototype())
        templ.FindDependencies(dependencies);
    // Names already placed are skipped, which lets templates share a dependency: if A uses B and
    // C, and both use D, the order is D, B, C, A. An unregistered name is asserted in FindTemplate
    // and left out.
    for (const string& name : dependencies)
        if (!Holds(order, name))
            if (const Template* used = FindTemplate(name))
                FillChildTemplates(order, *used, path);
    if (Holds(order, templ.GetName()))
        AssertEx(false, "Templates order duplicates");
    else
        order.push_back(templ.GetName());
    // Leaving the path again keeps a template reached through two branches from being taken for a
    // cycle.
    path.pop_back();
}

bool TemplatesManager::TXMLSaveTemplates(DXML::Node& node) const
{
    std::vector<string> order;
    order.reserve(registred_tempates.size());
    // The map gives the starting points in name order. With A using C, and B using nothing, the
    // result is C, A, B.
    for (const auto& [name, templ] : registred_tempates) {
        if (Holds(order, name))
            continue;
        std::vector<const Template*> path;
        FillChildTemplates(order, *templ, path);
    }
    AssertEx(order.size() == registred_tempates.size(), "Not all templates are in templates order");
    // at() throws for a missing key, so a template's name must still equal the key it was
    // registered under.
    for (const string& name : order)
        registred_tempates.at(name)->TXMLSave(node.AddNode(name));
    return true;
}

}  // namespace GUI
