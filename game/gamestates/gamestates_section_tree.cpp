// The state graph's section writer and the export's node ids.
#include "game/gamestates/internal/gamestates_section_tree.h"

#include <charconv>

#include "game/stdlib/stdlib_debug.h"

namespace GameStates {
namespace {

std::map<const IStateTreeItem*, int> xgmlIds;

}  // namespace

std::map<const IStateTreeItem*, int>& XgmlIds() { return xgmlIds; }

SectionTree::SectionTree(string& indent, std::ostream& stream) : indent(indent), stream(stream)
{
    pushed.reserve(4);
}

SectionTree::~SectionTree() { Assert(CheckEmpty()); }

void SectionTree::Line(const string& text) { stream << indent << text << '\n'; }

// The attribute's line up to its value.
std::ostream& SectionTree::OpenAttribute(const char* key, const char* type)
{
    return stream << indent << "<attribute key=\"" << key << "\" type=\"" << type << "\">";
}

void SectionTree::PushSection(const string& name)
{
    stream << indent << "<section name=\"" << name << "\">\n";
    indent += '\t';
    pushed.push_back(name);
}

void SectionTree::PopSection(const string& name)
{
    // A pop with none open is the same broken nesting as a wrong name.
    if (pushed.empty() || pushed.back() != name)
        Debug::AssertFailed("pushed.back() == name", __FILE__, __PRETTY_FUNCTION__, __LINE__);
    if (!pushed.empty())
        pushed.pop_back();
    if (!indent.empty())
        indent.pop_back();
    stream << indent << "</section>\n";
}

void SectionTree::Attribute(const char* key, const char* value)
{
    OpenAttribute(key, "String") << value << "</attribute>\n";
}

void SectionTree::Attribute(const char* key, const char* type, const string& value)
{
    OpenAttribute(key, type) << value << "</attribute>\n";
}

void SectionTree::Attribute(const char* key, const char* type, int value)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    OpenAttribute(key, type).write(digits, end - digits) << "</attribute>\n";
}

void SectionTree::Attribute(const char* key, const char* type, double value)
{
    // The stream's own default form; the file export writes in the C locale.
    OpenAttribute(key, type) << value << "</attribute>\n";
}

}  // namespace GameStates
