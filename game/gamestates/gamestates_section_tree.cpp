// The state graph's section writer and the export's node ids.
#include "game/gamestates/internal/gamestates_section_tree.h"

#include <locale>
#include <sstream>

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

void SectionTree::PushSection(const string& name)
{
    Line("<section name=\"" + name + "\">");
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
    Line("</section>");
}

void SectionTree::Attribute(const char* key, const char* value) { Attribute(key, "String", string(value)); }

void SectionTree::Attribute(const char* key, const char* type, const string& value)
{
    Line("<attribute key=\"" + string(key) + "\" type=\"" + type + "\">" + value + "</attribute>");
}

void SectionTree::Attribute(const char* key, const char* type, int value)
{
    Attribute(key, type, string(std::to_string(value)));
}

void SectionTree::Attribute(const char* key, const char* type, double value)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    Attribute(key, type, string(text.str()));
}

}  // namespace GameStates
