// The structured-data form of tag lists.
#include "base/debug.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/internal/tag_edit.h"
#include "loombase/tag_list.h"

using namespace xIo::xSdl;
using xLoom::xInternal::eTagListEditor;
using xLoom::xInternal::HoldsTag;

namespace {

constexpr const char* kSource = "tag_list";
constexpr int kClearExpectedLine = 61;

string Converted(const string& name, eTagNameConverter converter)
{
    return converter ? converter(name) : name;
}

}  // namespace

void Store(eWriter& writer, const std::vector<eTag>& list, const std::vector<eTag>* defaults)
{
    size_t count = 0;
    string last;
    const auto write = [&](const string& edit) {
        writer << edit;
        ++count;
        last = edit;
    };
    for (const eTag& tag : list)
        if (!defaults || !HoldsTag(*defaults, tag))
            write(tag.str());
    if (defaults)
        for (const eTag& tag : *defaults)
            if (!HoldsTag(list, tag))
                write("-" + tag.str());
    // A string standing alone is read back split at blanks. One that holds
    // a blank is written twice: two strings are read as one edit each, and
    // the second does what the first did already (a tag is never added
    // twice, and a removed default is there once).
    if (count == 1 && last.find(' ') != string::npos)
        writer << last;
}

void Load(eReader& reader, std::vector<eTag>* list, eTagNameConverter converter)
{
    if (reader.Test(lexIdent)) {
        if (reader.GetIdent(true) != "clear")
            xDebug::Error(kSource, kClearExpectedLine, eReader::defaultError);
        list->clear();
    }
    if (!reader.Test(lexString))
        return;
    eTagListEditor edit(*list);
    const string first = Converted(reader.GetString(), converter);
    // A string standing alone holds edits separated by blanks.
    if (reader.Test(lexString))
        edit.Apply(first);
    else
        edit.ApplyAll(first, ' ');
    while (reader.Test(lexString))
        edit.Apply(Converted(reader.GetString(), converter));
}
