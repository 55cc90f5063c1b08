// The texture sets file and the table of sets.
#include <map>
#include <memory>

#include "game/guikit/guikit_driver_interfaces.h"
#include "game/guikit/guikit_gui_log.h"
#include "game/guikit/guikit_textures_set.h"
#include "game/guikit/internal/guikit_text_words.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_exceptions.h"

namespace GUI {
namespace {

// Turns the children of a "TextureSets" document into TexturesSet objects and keeps them in one
// table under their upper-case names. A child is built completely, its lines first, then its
// cells, then its atlas, before it goes into the table, so a set that throws midway leaves no
// trace there. The loader answers false if a child was refused, even though the good ones are in.
// The table owns the sets, and a pointer from Find stays good until Clear runs or a later load
// replaces that name.
std::map<string, std::unique_ptr<TexturesSet>> g_Sets;

// The largest row or column, and the largest set, in pixels.
constexpr int32_t kMaxLine = 1 << 16;
// Whole sets are held to this as they grow, line by line, in ReadSet.
constexpr int32_t kMaxSide = 1 << 24;

// The caller names the value to read, "height" for a row and "width" for a column. The range test
// on autocoef is written as a negation so that NaN, for which both comparisons are false, is
// refused too.
TexturesSet::Line ReadLine(const DXML::Node& node, const char* size)
{
    TexturesSet::Line line;
    const int32_t pixels = node.GetInt(size);
    line.autosize = node.GetBool("autosize");
    line.autocoef = node.GetFloat("autocoef");
    // Sizes and shares a set cannot have refuse it.
    if (pixels < 0 || pixels > kMaxLine || !(line.autocoef >= 0.0f && line.autocoef <= 1.0f))
        throw DXML::DXMLException(StrUtils::Format("%s %d or autocoef %g out of range", size, pixels,
                                                   static_cast<double>(line.autocoef)));
    // Converted only after the range test, since a height of -1 would turn into 4294967295.
    line.baseSize = static_cast<uint32_t>(pixels);
    return line;
}

// One set of the file; a wrong cell count or a missing value throws.
std::unique_ptr<TexturesSet> ReadSet(const DXML::Node& node)
{
    auto set = std::make_unique<TexturesSet>(node.GetString("name"), node.GetString("file"));
    const DXML::Node& structure = node.GetNode("Structure");
    for (int i = 0; i < structure.GetNodeCount(); ++i) {
        const DXML::Node& line = structure.GetNode(i);
        if (line.GetName() == "Row")
            set->AddRow(ReadLine(line, "height"));
        else if (line.GetName() == "Column")
            set->AddColumn(ReadLine(line, "width"));
        // Tested after each child, so the running int totals stay far from overflow: a line adds
        // at most 65536 to a side that was at most 16777216.
        if (set->GetSize().x > kMaxSide || set->GetSize().y > kMaxSide)
            throw DXML::DXMLException("the set is too large");
    }
    // The cells the file holds are counted before any is made.
    const DXML::Node& cells = node.GetNode("Cells");
    if (static_cast<size_t>(cells.GetNodeCount()) != set->Rows().size() * set->Columns().size())
        throw DXML::DXMLException("iCellSize == rows * columns");
    // Needs the final row and column counts; the loop below writes into the cells made here.
    set->SizeCells();
    for (int i = 0; i < cells.GetNodeCount(); ++i) {
        const DXML::Node& cell = cells.GetNode(i);
        // Cells run row by row: with 3 columns, i = 4 is row 1, column 1, counted from 0.
        TexturesSet::Cell& made = set->Cells()[static_cast<size_t>(i)];
        const int tuv = cell.GetInt("tuv");
        // Negative frame numbers all become the one mark for an empty cell.
        made.tuv = tuv < 0 ? -1 : tuv;
        made.mirror = ParseTextureFlag(cell.GetString("mirror"));
        made.mode = ParseCellMode(cell.GetString("stretch"));
        made.filtering = cell.GetBool("filtering");
    }
    // An atlas that is not found does not refuse the set: its layout stays empty and Draw returns
    // true without drawing.
    set->BindResource();
    return set;
}

}  // namespace

bool TexturesSetManager::LoadTexturesSetsFromXMLFile(const string& file, IFileStreamProvider* provider)
{
    DXML::Document document;
    if (!provider || !provider->OpenTXML(document, file, DXML::LOAD_DETECT) || document.GetRoot().GetNodeCount() == 0) {
        GUI_LOG(StdLib::LogManager::StdErr(), "Cannot load texture sets from xml-file: " << file);
        return false;
    }
    const DXML::Node& root = document.GetRoot();
    if (root.GetName() != "TextureSets") {
        GUI_LOG(StdLib::LogManager::StdErr(), "Cannot load texture sets from xml-file: " << file << ": the root is not \"TextureSets\"");
        return false;
    }
    bool all = true;
    for (int i = 0; i < root.GetNodeCount(); ++i) {
        const DXML::Node& node = root.GetNode(i);
        std::unique_ptr<TexturesSet> set;
        try {
            if (node.GetName() != "Texture")
                throw DXML::DXMLException("a child is not \"Texture\"");
            set = ReadSet(node);
        } catch (const DXML::DXMLException& error) {
            // That set is refused; the others are entered.
            GUI_LOG(StdLib::LogManager::StdErr(), "Cannot load texture set " << i << " from xml-file: " << file << ": " << error.what());
            all = false;
            continue;
        }
        const string name = set->GetName();
        if (g_Sets.count(name) != 0)
            GUI_LOG(StdLib::LogManager::StdErr(), "texture set with name \"" << name << "\" is already existing!");
        // A repeated name has only been logged; this assignment destroys the earlier set, so
        // pointers to it must no longer be used.
        g_Sets[name] = std::move(set);
    }
    return all;
}

TexturesSet* TexturesSetManager::Find(const string& name)
{
    // The match is exact and the keys are upper-case, so a lower-case name finds nothing.
    const auto found = g_Sets.find(name);
    return found != g_Sets.end() ? found->second.get() : nullptr;
}

void TexturesSetManager::Clear() { g_Sets.clear(); }

}  // namespace GUI
