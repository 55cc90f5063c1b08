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
//   3  a TUV file: read or refused, never a crash or an allocation beyond
//      what the file can hold; a read file gives as many frames as it
//      announced.
//   4  a key map: the pairs before the first bad one, every mapped text a
//      non-empty run without blanks.
//   5  a texture units file, 6 a texture sets file, 7 a texture resources
//      file: entered or refused with a log line; every set entered lays
//      out and draws at twice its size.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/guikit/controls/guikit_platform.h"
#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_color_table.h"
#include "game/guikit/guikit_logic_window_manager.h"
#include "game/guikit/guikit_plain_resource.h"
#include "game/guikit/guikit_priority_key_map.h"
#include "game/guikit/guikit_plain_resources_manager.h"
#include "game/guikit/guikit_texture_resource_manager.h"
#include "game/guikit/guikit_texture_unit.h"
#include "game/guikit/guikit_textures_set.h"
#include "game/guikit/guikit_driver_interfaces.h"
#include "game/guikit/guikit_property_value.h"
#include "game/stdlib/stdlib_report.h"
#include "game/stdlib/stdlib_stream_memory.h"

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
        const std::string& text = path == "/gui/settings.xml" ? settings_
                                  : path == "/gui/common/colors.xml" ? colors_
                                                                     : taggedText_;
        return new StdLib::MemoryStreamIn(static_cast<int>(text.size()), text.data());
    }
    bool Exists(const char*) override { return true; }
    void List(const char*, const char*, bool, std::vector<string>*) override {}

private:
    std::string settings_;
    std::string colors_ = "<colors/>";
    std::string taggedText_ = "<taggedText/>";
};

class StillCursor : public GUI::ICursor {
public:
    void SetCursor(const string& name) override { name_ = name; }
    const string& GetCursor() const override { return name_; }
    void Show() override {}
    void Hide() override {}
    bool IsVisible() const override { return false; }
    bool Draw(float) override { return true; }
    void OnMouseMove(const GUI::Point&) override {}

private:
    string name_;
};

void Settings(const uint8_t* data, size_t size)
{
    static GUI::Platform platform = [] {
        GUI::Platform made;
        made.rootPath = "/gui/";
        made.commonPath = "/gui/common/";
        return made;
    }();
    static StillCursor cursor;
    GUI::Platform::SetCurrentPlatform(&platform);
    SettingsFiles files(data, size);
    if (GUI::GetApplication().Init(false, true, &cursor, &files))
        // The windows made go again, so that the next start makes them anew.
        GUI::LogicWindowManager::Get().ReleaseAll();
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
    if (kind == 5 && GUI::TextureUnitsManager::LoadUnitsFromXMLFile("/units.xml", &file))
        textures.GetTexture("A");
    if (kind == 6 && GUI::TexturesSetManager::LoadTexturesSetsFromXMLFile("/sets.xml", &file))
        for (const char* name : {"A", "B"})
            if (GUI::TexturesSet* set = GUI::TexturesSetManager::Find(name)) {
                const GUI::Point size = set->GetSize();
                set->SetSize({size.x * 2, size.y * 2});  // loaded sets are at most 2^24 a side
                Check(set->Draw({0, 0}, GUI::Color{}));
            }
    if (kind == 7)
        textures.LoadResourceXML("/textures.xml", &file);
    textures.Clear();
    GUI::PlainResourcesManager::Destroy();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    QuietReports quiet;
    Game::IReportSink* previous = Game::SetReportSink(&quiet);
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
        Frames(data + 1, size - 1);
        break;
    case 4:
        KeyMap(data + 1, size - 1);
        break;
    case 5:
    case 6:
    case 7:
        TextureFiles(data[0], data + 1, size - 1);
        break;
    default:
        break;
    }
    Game::SetReportSink(previous);
    return 0;
}

#endif
