// The skin's default runtime property values of each component class.
#include <exception>

#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_driver_interfaces.h"
#include "game/guikit/internal/guikit_class_key.h"
#include "game/stdlib/stdlib_report.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"

namespace GUI {
namespace {

// Moves default property values between the current skin's XML files and two per-class maps.
// InitDefaultRuntimePropertiesFromFile fills defaultPropertyValues_ first, by way of
// LoadDefaultRuntimeProperties, and in design mode then lets LoadDefaultPropertyList pick a subset
// of it into defaultPropertyList_. SaveDefaultPropertyValues goes the other way, from fresh
// prototypes to a file, without reading the maps. ReloadDefaultRuntimeProperties repeats the load
// and applies the result to the top window.
constexpr xDebug::eWhere kDefaultsWhere{"GUI/Application", 0};

// The child's value of the name as the type of the declared value; the
// type's zero when the child has none.
PropertyValue ReadDefault(const DXML::Node& child, const string& name, const PropertyValue& declared)
{
    // Only the type of the declared value counts, not its content: with Int(5) declared and no
    // such value in the child, the result is Int(0), not Int(5).
    switch (declared.type) {
    case PT_INT:
        return PropertyValue::Int(child.GetInt(name, 0));
    case PT_BOOL:
        return PropertyValue::Bool(child.GetBool(name, false));
    case PT_FLOAT:
        return PropertyValue::Float(child.GetFloat(name, 0.0f));
    default:
        return PropertyValue::String(child.GetString(name, string()));
    }
}

void WriteDefault(DXML::Node& node, const string& name, const PropertyValue& value)
{
    DXML::Value entry;
    entry.SetName(name);
    switch (value.type) {
    case PT_INT:
        entry.SetInt(value.intValue);
        break;
    case PT_BOOL:
        entry.SetBool(value.boolValue);
        break;
    case PT_FLOAT:
        entry.SetFloat(value.floatValue);
        break;
    case PT_STRING:
        entry.SetString(value.stringValue);
        break;
    // Leaves before SetValue, so a value of any other type, such as an empty one, adds nothing to
    // the node.
    default:
        return;
    }
    node.SetValue(entry);
}

}  // namespace

void Application::InitDefaultRuntimePropertiesFromFile()
{
    // Cleared before the checks, so that without a skin, a provider or a values file no values of
    // an earlier skin remain.
    defaultPropertyValues_.clear();
    const SkinInfo* skin = dataSettings_.GetCurrentSkin();
    if (!skin || !provider_)
        return;
    DXML::Document values;
    if (provider_->Exists((skin->folderPath + "DefaultPropertyValues.xml").c_str()) &&
        provider_->OpenTXML(values, skin->folderPath + "DefaultPropertyValues.xml", DXML::LOAD_DETECT))
        LoadDefaultRuntimeProperties(values.GetRoot());
    if (!designMode_)
        return;
    // LoadDefaultPropertyList appends to the lists, so without this a second load would enter each
    // property twice.
    defaultPropertyList_.clear();
    const string listPath = skin->folderPath + "DefaultPropertyList.xml";
    if (!provider_->Exists(listPath.c_str()))
        return;
    DXML::Document list;
    // A broken file is data: reported, where it was asserted.
    if (provider_->OpenTXML(list, listPath, DXML::LOAD_DETECT))
        LoadDefaultPropertyList(list.GetRoot());
    else
        Game::ReportError(kDefaultsWhere, "Cannot load default runitme properties from " + listPath);
}

// A prototype of each registered class supplies the names and types to look for, so anything else
// in the file is ignored. A class without a node still gets an entry, an empty one.
void Application::LoadDefaultRuntimeProperties(const DXML::Node& node)
{
    for (const auto& [key, record] : componentClasses_) {
        std::unique_ptr<BaseComponent> prototype = CreateComponent(key);
        std::vector<NamedValue> list;
        const DXML::Node* child = prototype ? node.FindNode(key) : nullptr;
        if (child) {
            for (const auto& [name, declared] : prototype->GetAllPropertyValues()) {
                if (declared.type == PT_EMPTY)
                    continue;
                // The try encloses a single property: if the second of three throws, the list
                // still gets the first and the third.
                try {
                    list.emplace_back(name, ReadDefault(*child, name, declared));
                } catch (const std::exception& error) {
                    // A value of another type: the class keeps its own.
                    Game::ReportError(kDefaultsWhere, "InitDefaultRuntimePropertiesFromFile: " + key + "." + name +
                                                          ": " + error.what());
                }
            }
        }
        defaultPropertyValues_[key] = std::move(list);
    }
}

// Takes only names from the node; the values come from defaultPropertyValues_, which must be
// filled beforehand. With left=10 and top=20 loaded and a child that names "LEFT", the list gets
// left=10 alone. A child's name serves as the key just as it is written.
void Application::LoadDefaultPropertyList(const DXML::Node& node)
{
    for (int i = 0; i < node.GetNodeCount(); ++i) {
        const DXML::Node& child = node.GetNode(i);
        CaseBlindNames names;
        for (const DXML::Value& value : child.Values())
            names.insert(value.GetName());
        const std::vector<NamedValue>& values = defaultPropertyValues_[child.GetName()];
        std::vector<NamedValue>& listed = defaultPropertyList_[child.GetName()];
        for (const NamedValue& entry : values)
            if (names.count(entry.first) != 0)
                listed.push_back(entry);
    }
}

// The reference points into the map, so it must not be kept across
// InitDefaultRuntimePropertiesFromFile, which clears it.
std::vector<NamedValue>& Application::GetDefaultPropertyValues(const string& className)
{
    return defaultPropertyValues_[Internal::ClassKey(className)];
}

std::vector<NamedValue>& Application::GetDefaultPropertyList(const string& className)
{
    return defaultPropertyList_[Internal::ClassKey(className)];
}

void Application::SaveDefaultPropertyValues()
{
    const SkinInfo* skin = dataSettings_.GetCurrentSkin();
    if (!skin)
        return;
    DXML::Document document;
    DXML::Node& root = document.CreateRoot("DefaultPropertyValues", true);
    // One try spans all the classes and the save, so an exception from any prototype ends the run
    // before the file is written.
    try {
        for (const auto& [key, record] : componentClasses_) {
            std::unique_ptr<BaseComponent> prototype = record->create();
            if (!prototype)
                continue;
            // The prototype comes straight from the record's create function here, not from
            // CreateComponent, so its properties are filled by hand before they are read.
            prototype->FillProperties();
            DXML::Node& child = root.GetOrAddNode(key);
            for (const auto& [name, value] : prototype->GetAllPropertyValues())
                WriteDefault(child, name, value);
        }
        // Written beside and renamed: a failed write keeps the old file.
        document.Save(skin->editorFolderPath + "DefaultPropertyValues.xml", DXML::SAVE_TEXT_1251);
    } catch (const std::exception& error) {
        Game::ReportError(kDefaultsWhere, error.what());
    }
}

void Application::ReloadDefaultRuntimeProperties()
{
    if (!designMode_)
        return;
    const string top = GetTopWindowName();
    // A window's root bears the window's name, hence the same argument twice. With no top window
    // the name is empty, nothing is found and the values in memory stay as they are.
    if (BaseComponent* root = FindComponent(top, top)) {
        InitDefaultRuntimePropertiesFromFile();
        // Must follow the load, since the tree is meant to take the values just read.
        root->ApplyDefaultsToTree();
    }
}

}  // namespace GUI
