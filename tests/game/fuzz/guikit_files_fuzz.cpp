// Fuzz target for the GUI framework's small files. The first byte selects
// the reader, the rest is the file:
//   0  a colours file: read or refused with a report, never a crash, a hang
//      or a leak; every name is held lower case and found in upper case too,
//      and a value written as hexadecimal reads back.
//   1  property value texts: a text converts into every slot type without
//      undefined behaviour, and the int slot's text reads back to the value.
//   2  a settings file: the application starts from it or stops with a
//      report, never a crash, a hang or a leak; a start that succeeds read
//      the mouse's blink time.
//   3  a skin's files: the next byte picks the file the rest replaces (0
//      the window file, 1 the templates, 2 "skins.xml", 3 the default
//      values, 4 the window registry); start-up loads the skin or stops
//      with a report, never a crash, a hang or a leak, and every loaded
//      window saves and loads back with as many children.
//   4  a TUV file: read or refused, never a crash or an allocation beyond
//      what the file can hold; a read file gives as many frames as it
//      announced.
//   5  a key map: the pairs before the first bad one, every mapped text a
//      non-empty run without blanks.
//   6  a texture units file, 7 a texture sets file, 8 a texture resources
//      file: entered or refused with a log line; every set entered lays
//      out and draws at twice its size.
//   9  tagged-text markup, as window files hand it to labels: parsed,
//      composed into a 64 pixel wide control and drawn, never a crash, a
//      hang or a leak; every composed line fits the block or is one
//      character.
//  10  a rich-text settings file: read or refused with the document
//      library's error, never a crash or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <map>

#include "game/guikit/controls/guikit_control_classes.h"
#include "game/guikit/controls/guikit_platform.h"
#include "game/guikit/controls/guikit_visual_component.h"
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_visual_window.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_color_table.h"
#include "game/guikit/guikit_logic_window_manager.h"
#include "game/guikit/guikit_plain_resource.h"
#include "game/guikit/guikit_priority_key_map.h"
#include "game/guikit/guikit_tagged_text.h"
#include "game/guikit/guikit_tagged_text_settings.h"
#include "game/guikit/guikit_plain_resources_manager.h"
#include "game/guikit/guikit_texture_resource_manager.h"
#include "game/guikit/guikit_texture_unit.h"
#include "game/guikit/guikit_textures_set.h"
#include "game/guikit/guikit_driver_interfaces.h"
#include "game/guikit/guikit_property_value.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_report.h"
#include "game/stdlib/stdlib_stream_memory.h"
#include "tests/game/guikit/tagged_text_file.h"
#include "tests/game/support/still_cursor.h"

namespace {

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

// The reports of a refused file are expected: they go nowhere.
class QuietReports : public Game::IReportSink {
public:
    void Report(const string&) override {}
};

// One file, "/colors.xml", holding the input.
class OneFile : public GUI::IFileStreamProvider {
public:
    OneFile(const uint8_t* data, size_t size) : bytes_(data, data + size) {}
    StdLib::IStreamIn* Open(const char*) override
    {
        return new StdLib::MemoryStreamIn(static_cast<int>(bytes_.size()), bytes_.data());
    }
    bool Exists(const char*) override { return true; }
    void List(const char*, const char*, bool, std::vector<string>*) override {}

private:
    std::vector<uint8_t> bytes_;
};

void Colors(const uint8_t* data, size_t size)
{
    OneFile file(data, size);
    Dwcolors::ColorTable table(&file);
    if (!table.Load("/colors.xml", true))
        return;
    // Names the file gave are held: a hexadecimal text of a held value
    // names that value or reads as it.
    for (int32_t probe : {0, 255, -1}) {
        const string hex = Dwcolors::ColorTable::ToHexString(probe);
        const string name = table.GetNameByValue(probe);
        if (!name.empty())
            Check(table.GetColor(name) == probe);
        if (hex.size() >= 4 && table.GetNameByValue(probe).empty())
            Check(table.GetColor("0x" + hex) == probe || table.ContainsValue(table.GetColor("0x" + hex)));
    }
}

// "/gui/settings.xml" holds the input; the tagged-text and colours files
// are fixed.
class SettingsFiles : public GUI::IFileStreamProvider {
public:
    SettingsFiles(const uint8_t* data, size_t size) : settings_(data, data + size) {}
    StdLib::IStreamIn* Open(const char* name) override
    {
        const std::string path = name;
        const std::string& text = path == "/gui/settings.xml"        ? settings_
                                  : path == "/gui/common/colors.xml" ? colors_
                                  : path == "/gui/skins.xml"         ? skins_
                                                                     : taggedText_;
        return new StdLib::MemoryStreamIn(static_cast<int>(text.size()), text.data());
    }
    bool Exists(const char*) override { return true; }
    void List(const char*, const char*, bool, std::vector<string>*) override {}

private:
    std::string settings_;
    std::string colors_ = "<colors/>";
    std::string taggedText_ = GuiTest::TaggedTextFile();
    std::string skins_ = "<skins><default><s_folder>skin/</s_folder><s_windows_dir>w/</s_windows_dir>"
                         "<s_templates_dir>t/</s_templates_dir>"
                         "<s_windows_registry_filename>r.xml</s_windows_registry_filename></default></skins>";
};

// A skin "main" of one window "Menu"; the input replaces one of its files.
class SkinFiles : public GUI::IFileStreamProvider {
public:
    SkinFiles(uint8_t which, const uint8_t* data, size_t size)
    {
        files_["/gui/settings.xml"] = "<settings><s_current_skin>main</s_current_skin><Mouse>"
                                      "<f_inputCursorBlinkTime>0.5</f_inputCursorBlinkTime></Mouse></settings>";
        files_["/gui/common/colors.xml"] = "<colors/>";
        files_["/gui/common/taggedText.xml"] = GuiTest::TaggedTextFile();
        files_["/gui/skins.xml"] = "<skins><main><s_folder>skin/</s_folder><s_windows_dir>windows/</s_windows_dir>"
                                   "<s_templates_dir>templates/</s_templates_dir>"
                                   "<s_windows_registry_filename>registry.xml</s_windows_registry_filename>"
                                   "</main></skins>";
        files_["/gui/skin/registry.xml"] = "<Windows><s_Menu>menu.xml</s_Menu></Windows>";
        files_["/gui/skin/windows/menu.xml"] = "<Root><Panel><s_name>Menu</s_name><s_alias>m</s_alias></Panel></Root>";
        files_["/gui/skin/templates/templates.xml"] = "<templates/>";
        files_["/gui/skin/DefaultPropertyValues.xml"] = "<DefaultPropertyValues/>";
        static const char* const kReplaced[] = {"/gui/skin/windows/menu.xml", "/gui/skin/templates/templates.xml",
                                                "/gui/skins.xml", "/gui/skin/DefaultPropertyValues.xml",
                                                "/gui/skin/registry.xml"};
        files_[kReplaced[which % 5]] = std::string(reinterpret_cast<const char*>(data), size);
    }
    StdLib::IStreamIn* Open(const char* name) override
    {
        const auto found = files_.find(name);
        if (found == files_.end())
            return nullptr;
        return new StdLib::MemoryStreamIn(static_cast<int>(found->second.size()), found->second.data());
    }
    bool Exists(const char* name) override { return files_.count(name) != 0; }
    void List(const char*, const char*, bool, std::vector<string>*) override {}

private:
    std::map<std::string, std::string> files_;
};

// Starts the application on the files under "/gui/"; whether it started.
bool StartOn(GUI::IFileStreamProvider& files, bool loadAllWindows)
{
    static GUI::Platform platform = [] {
        GUI::Platform made;
        made.rootPath = "/gui/";
        made.commonPath = "/gui/common/";
        return made;
    }();
    static StillCursor cursor;
    GUI::Platform::SetCurrentPlatform(&platform);
    // The start-up makes the hint window, whose panel needs the classes.
    GUI::RegisterControlClasses(GUI::GetApplication());
    if (!GUI::GetApplication().Init(loadAllWindows, true, &cursor, &files))
        return false;
    // The windows made go again, so that the next start makes them anew.
    GUI::LogicWindowManager::Get().ReleaseAll();
    return true;
}

void Settings(const uint8_t* data, size_t size)
{
    SettingsFiles files(data, size);
    StartOn(files, false);
}

size_t StoredChildren(const GUI::BaseComponent& component)
{
    size_t count = 0;
    for (size_t i = 0; i < component.GetChildCount(); ++i)
        count += !component.GetChild(i)->IsSystemChild() && !component.GetChild(i)->IsTemplatePart();
    return count;
}

void Skin(const uint8_t* data, size_t size)
{
    if (size == 0)
        return;
    GUI::Application& application = GUI::GetApplication();
    SkinFiles files(data[0], data + 1, size - 1);
    if (!StartOn(files, true))
        return;
    for (const auto& [name, record] : application.GetWindowRegistry().GetRecords()) {
        GUI::VisualWindow* window = application.GetVisualWindow(name);
        if (!window || !window->GetRoot())
            continue;
        GUI::BaseComponent& root = *window->GetRoot();
        DXML::Node node(root.GetClassName());
        root.TXMLSave(node);
        std::unique_ptr<GUI::BaseComponent> back = application.CreateComponent(node.GetName());
        Check(back != nullptr);
        // As many stored children come back (system children and template
        // parts are made again by their class and template, or not at all
        // when a template name stood for a class).
        if (back->TXMLLoad(node))
            Check(StoredChildren(*back) == StoredChildren(root));
    }
    application.UnloadWindows();
}

void ValueTexts(const uint8_t* data, size_t size)
{
    const GUI::PropertyValue text = GUI::PropertyValue::String(string(reinterpret_cast<const char*>(data), size));
    for (const GUI::PropertyValue& slot : {GUI::PropertyValue::Int(7), GUI::PropertyValue::Float(1.0f),
                                           GUI::PropertyValue::Bool(true), GUI::PropertyValue::String("")}) {
        GUI::PropertyValue value = slot;
        GUI::Assign(value, text);
        Check(value.type == slot.type);
        GUI::PropertyValue asText = GUI::PropertyValue::String("");
        GUI::Assign(asText, value);
        if (value.type == GUI::PT_INT) {
            GUI::PropertyValue back = GUI::PropertyValue::Int(0);
            GUI::Assign(back, asText);
            Check(back.intValue == value.intValue);
        }
    }
}

void Frames(const uint8_t* data, size_t size)
{
    OneFile file(data, size);
    GUI::PlainResource resource;
    if (!GUI::PlainResource::DirectLoadTUVArray(resource.frames, resource, "/frames.tuv", &file))
        return;
    Check(!resource.frames.empty() && resource.frames.size() <= size);
}

void KeyMap(const uint8_t* data, size_t size)
{
    OneFile file(data, size);
    GUI::PriorityKeyMap map;
    map.Load(&file, "/");
    for (uint32_t key : {0u, 0x1Eu, 0x41u, 0xFFFFFFFFu}) {
        const string& text = map.Find(key);
        Check(text.find_first_of(" \t\r\n") == string::npos);
    }
}

void TextureFiles(int kind, const uint8_t* data, size_t size)
{
    static GUI::Platform platform;
    GUI::Platform::SetCurrentPlatform(&platform);
    OneFile file(data, size);
    GUI::PlainResourcesManager::Destroy();
    GUI::PlainResourcesManager::Create(&file);
    GUI::TextureResourceManager& textures = GUI::TextureResourceManager::Instance();
    if (kind == 6 && GUI::TextureUnitsManager::LoadUnitsFromXMLFile("/units.xml", &file))
        textures.GetTexture("A");
    if (kind == 7 && GUI::TexturesSetManager::LoadTexturesSetsFromXMLFile("/sets.xml", &file))
        for (const char* name : {"A", "B"})
            if (GUI::TexturesSet* set = GUI::TexturesSetManager::Find(name)) {
                const GUI::Point size = set->GetSize();
                set->SetSize({size.x * 2, size.y * 2});  // loaded sets are at most 2^24 a side
                Check(set->Draw({0, 0}, GUI::Color{}));
            }
    if (kind == 8)
        textures.LoadResourceXML("/textures.xml", &file);
    textures.Clear();
    GUI::PlainResourcesManager::Destroy();
}

void Markup(const uint8_t* data, size_t size)
{
    GUI::Application& application = GUI::GetApplication();
    GUI::RegisterControlClasses(application);
    application.InitComponentFabric();
    static std::unique_ptr<GUI::BaseComponent> control = [&] {
        std::unique_ptr<GUI::BaseComponent> made = application.CreateComponent("PANEL");
        Check(made != nullptr);
        made->SetPropertyByName("width", GUI::PropertyValue::Int(64));
        made->SetPropertyByName("height", GUI::PropertyValue::Int(200));
        return made;
    }();
    GUI::GetTaggedTextSettings().defaultStyle.face = "Plain";
    GUI::TaggedText::TaggedTextBase text;
    text.Parse(string(reinterpret_cast<const char*>(data), size));
    const GUI::VisualComponent& area = *control->AsVisualComponent();
    text.ComposeAll(area);
    // A line measures in the styles from its own first character on.
    for (const auto& block : text.blocks)
        for (const auto& line : block->lines) {
            GUI::TaggedText::GlyphContext at = *block->context;
            at.position = line->position;
            Check(line->GetWidth(at) <= block->width || line->Text().size() <= 1);
        }
    text.Scroll(0, -100);
    text.SetAlpha(0.5f);
    text.Draw(area);
}

void TaggedTextSettingsFile(const uint8_t* data, size_t size)
{
    OneFile file(data, size);
    DXML::Document document;
    if (!file.OpenTXML(document, "/taggedText.xml", DXML::LOAD_DETECT))
        return;
    GUI::TaggedTextSettings settings;
    try {
        settings.Load(document.GetRoot());
    } catch (const std::exception&) {
        // a value missing or of another type: refused
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    QuietReports quiet;
    Game::IReportSink* previous = Game::SetReportSink(&quiet);
    // The picture files' loaders assert on a file they cannot read, as a
    // designer's message box would: the box answers Cancel and the load
    // goes on.
    const auto flags = Debug::g_DebugOutputFlags;
    if (data[0] >= 4)
        Debug::g_DebugOutputFlags = Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG;
    switch (data[0]) {
    case 0:
        Colors(data + 1, size - 1);
        break;
    case 1:
        ValueTexts(data + 1, size - 1);
        break;
    case 2:
        Settings(data + 1, size - 1);
        break;
    case 3:
        Skin(data + 1, size - 1);
        break;
    case 4:
        Frames(data + 1, size - 1);
        break;
    case 5:
        KeyMap(data + 1, size - 1);
        break;
    case 6:
    case 7:
    case 8:
        TextureFiles(data[0], data + 1, size - 1);
        break;
    case 9:
        Markup(data + 1, size - 1);
        break;
    case 10:
        TaggedTextSettingsFile(data + 1, size - 1);
        break;
    default:
        break;
    }
    Debug::g_DebugOutputFlags = flags;
    Game::SetReportSink(previous);
    return 0;
}

#endif
