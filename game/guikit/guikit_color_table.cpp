// The colour table and its colours file.
#include "game/guikit/guikit_color_table.h"

#include <memory>

#include "game/guikit/guikit_driver_interfaces.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_report.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/utility/utility_text.h"
#include "game/xml/xml_document.h"

namespace Dwcolors {
namespace {

// The current table.
std::unique_ptr<ColorTable> g_ColorTable;

constexpr xDebug::eWhere kColorsFile{"GUI/ColorTable", 0};

}  // namespace

// The table is stored before the file is read, and Load's result is not passed on, so after an
// unreadable file the table exists but is empty. The provider is kept as a plain pointer and must
// outlive every later Load.
void ColorTable::Create(const string& fileName, GUI::IFileStreamProvider* provider)
{
    if (g_ColorTable) {
        Debug::AssertFailed("g_ColorTable == NULL", __FILE__, __PRETTY_FUNCTION__, __LINE__);
        return;
    }
    g_ColorTable = std::make_unique<ColorTable>(provider);
    g_ColorTable->Load(fileName, true);
}

ColorTable& ColorTable::Instance()
{
    if (!g_ColorTable) {
        // The table made here has no provider, so its Load reports an error and returns false.
        // Exists() is true from then on, and Create asserts and loads nothing until Destroy is
        // called.
        Debug::AssertFailed("g_ColorTable != NULL", __FILE__, __PRETTY_FUNCTION__, __LINE__);
        // Going on after the assertion: an empty table answers every name -2.
        g_ColorTable = std::make_unique<ColorTable>(nullptr);
    }
    return *g_ColorTable;
}

void ColorTable::Destroy() { g_ColorTable.reset(); }

bool ColorTable::Exists() { return g_ColorTable != nullptr; }

bool ColorTable::Load(const string& fileName, bool force)
{
    // Only the last file is remembered: loading A, then B, then A again reads A a second time.
    if (fileName == fileName_ && !force)
        return true;
    DXML::Document document;
    if (!provider_ || !provider_->OpenTXML(document, fileName, DXML::LOAD_DETECT)) {
        // A missing or broken colours file is data: the table stays as it is.
        Game::ReportError(kColorsFile, StrUtils::Format("Cannot open stream '%s'", fileName.c_str()));
        return false;
    }
    const DXML::Node& root = document.GetRoot();
    for (int i = 0; i < root.GetNodeCount(); ++i) {
        const DXML::Node& entry = root.GetNode(i);
        const string name = Utility::ToLower(entry.GetAttrString("name", ""));
        // An unreadable value is stored as -2 and still claims its name, so a later entry of that
        // name is ignored and GetColor answers -2 without trying the name as a literal.
        colors_.try_emplace(name, ParseColor(entry.GetAttrString("value", "")));
    }
    fileName_ = fileName;
    return true;
}

int32_t ColorTable::GetColor(const string& name) const
{
    const auto found = colors_.find(Utility::ToLower(name));
    // The table comes first: "face" gives 64206 (hex face) only while no entry has that name.
    return found != colors_.end() ? found->second : ParseColor(name);
}

int32_t ColorTable::ParseColor(const string& text)
{
    // The length counts the prefix, so "0xFF" is read as 255 while "FFF" is refused. It also makes
    // the reads of text[0] and text[1] below valid.
    if (text.size() < 4)
        return kNoColor;
    size_t start = 0;
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        start = 2;
    int value = 0;
    if (!StrUtils::StrToInt(text.c_str() + start, static_cast<int>(text.size() - start), value, 16))
        return kNoColor;
    return value;
}

bool ColorTable::ContainsValue(int32_t value) const
{
    for (const auto& entry : colors_)
        if (entry.second == value)
            return true;
    return false;
}

string ColorTable::GetNameByValue(int32_t value) const
{
    for (const auto& entry : colors_)
        if (entry.second == value)
            return entry.first;
    return string();
}

// The cast makes negative values print as their 32-bit pattern. 255 gives "ff", which is shorter
// than ParseColor accepts.
string ColorTable::ToHexString(int32_t value) { return StrUtils::Format("%x", static_cast<uint32_t>(value)); }

}  // namespace Dwcolors
