#pragma once
// The writer of the state graph's nested sections: each line behind the
// caller's indent, which grows by a tab per open section; the sections
// opened must be closed in reverse order before the writer goes.
//
//     string indent(depth, '\t');
//     SectionTree tree(indent, stream);
//     tree.PushSection("node");                 // <section name="node">
//     tree.Attribute("id", "int", 2);           // \t<attribute key="id" type="int">2</attribute>
//     tree.PopSection("node");                  // </section>
#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/string.h"

namespace GameStates {

class IStateTreeItem;

class SectionTree {
public:
    SectionTree(string& indent, std::ostream& stream);
    // Asserts "CheckEmpty()".
    ~SectionTree();
    SectionTree(const SectionTree&) = delete;
    SectionTree& operator=(const SectionTree&) = delete;

    // The line <section name="NAME">, then one tab more.
    void PushSection(std::string_view name);
    // Asserts "pushed.back() == name"; one tab less, then </section>.
    void PopSection(std::string_view name);
    // <attribute key="KEY" type="TYPE">VALUE</attribute>, the value as
    // given; a plain character string is of type "String"; a double in the
    // stream's default form (150, 1, -1), in the C locale whatever the
    // stream's.
    void Attribute(std::string_view key, std::string_view value);
    void Attribute(std::string_view key, std::string_view type, std::string_view value);
    void Attribute(std::string_view key, std::string_view type, int value);
    void Attribute(std::string_view key, std::string_view type, double value);
    // Any line behind the indent.
    void Line(std::string_view text);

private:
    bool CheckEmpty() const { return pushed.empty(); }
    // Hands the line of the indent and the parts to the stream's buffer in
    // one piece; a short write marks the stream bad.
    void Put(std::initializer_list<std::string_view> parts);

    string& indent;
    std::ostream& stream;
    std::vector<string> pushed;
    // Where each line is put together, its memory kept from line to line.
    std::string line;
};

// The node ids of the export in progress; empty between exports.
std::map<const IStateTreeItem*, int>& XgmlIds();

}  // namespace GameStates
