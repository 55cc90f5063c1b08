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
#include <map>
#include <ostream>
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
    void PushSection(const string& name);
    // Asserts "pushed.back() == name"; one tab less, then </section>.
    void PopSection(const string& name);
    // <attribute key="KEY" type="TYPE">VALUE</attribute>, the value as
    // given; a plain character string is of type "String"; a double in the
    // stream's default form (150, 1, -1; the file export's stream is in the
    // C locale).
    void Attribute(const char* key, const char* value);
    void Attribute(const char* key, const char* type, const string& value);
    void Attribute(const char* key, const char* type, int value);
    void Attribute(const char* key, const char* type, double value);
    // Any line behind the indent.
    void Line(const string& text);

private:
    bool CheckEmpty() const { return pushed.empty(); }
    std::ostream& OpenAttribute(const char* key, const char* type);

    string& indent;
    std::ostream& stream;
    std::vector<string> pushed;
};

// The node ids of the export in progress; empty between exports.
std::map<const IStateTreeItem*, int>& XgmlIds();

}  // namespace GameStates
