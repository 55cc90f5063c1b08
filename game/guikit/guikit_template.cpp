// A template's prototype: loaded, saved and copied into instances.
#include "game/guikit/guikit_template.h"

#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_gui_log.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_report.h"
#include "game/xml/xml_node.h"

namespace GUI {
namespace {

// Builds one prototype component from a template node and hands out renamed clones of it. A load
// takes the template's name from the node and the component class from its first child, and lets
// the component read the rest itself. The prototype stays owned by the template, so instances can
// be changed without going through it.
constexpr xDebug::eWhere kTemplateWhere{"GUI/Template", 0};

}  // namespace

Template::Template() = default;

Template::~Template() = default;

bool Template::TXMLLoad(const DXML::Node& node)
{
    // The name is taken before the class check, so a failed load still leaves it changed.
    name_ = node.GetName();
    const DXML::Node& prototypeNode = node.GetNode(0);
    const string& className = prototypeNode.GetName();
    Application& application = GetApplication();
    if (!application.IsComponentClass(className)) {
        const string text = "Невозможно создать объект класса: " + className +
                            " возможно класс незарегистрирован, либо не существует.";
        // A templates file is data: reported, where it was asserted.
        GUI_LOG(StdLib::LogManager::StdErr(), text);
        Game::ReportError(kTemplateWhere, text);
        return false;
    }
    prototype_ = application.CreateComponent(className);
    if (prototype_)
        prototype_->TXMLLoad(prototypeNode);
    return prototype_ != nullptr;
}

bool Template::TXMLSave(DXML::Node& node) const
{
    // The template's own name is not written here: the caller must have given the node that name,
    // as TXMLSaveTemplates does. Without a prototype nothing is added, and the result is still
    // true.
    if (prototype_)
        prototype_->TXMLSave(node.AddNode(prototype_->GetClassName()));
    return true;
}

void Template::SetPrototype(std::unique_ptr<BaseComponent> prototype)
{
    prototype_ = std::move(prototype);
    // Null destroys the old prototype but keeps the old name.
    if (prototype_)
        name_ = prototype_->GetName();
}

std::unique_ptr<BaseComponent> Template::CreateInstance() const
{
    AssertEx(prototype_, "Template has no prototype");
    if (!prototype_)
        return nullptr;
    std::unique_ptr<BaseComponent> instance = prototype_->Clone();
    if (!instance)
        return nullptr;
    // A prototype "button" with alias "ok" in template "ITEM" yields "button_ITEM" and "ok_ITEM".
    // Two instances of one template get equal names.
    const string suffix = "_" + name_;
    instance->AssignName(prototype_->GetName() + suffix);
    instance->AssignAlias(prototype_->GetAlias() + suffix);
    // The whole tree is marked first and the root alone is unmarked after it; in the reverse order
    // the root would stay marked.
    instance->SetTemplatePart(true, true);
    instance->SetTemplatePart(false, false);
    return instance;
}

void Template::FindDependencies(std::vector<string>& names) const
{
    AssertEx(prototype_, "Template has no prototype");
    if (prototype_)
        prototype_->CollectTemplateNames(names);
}

}  // namespace GUI
