// The shared pieces of the selection's reflection.
#include "scene/helper/internal/helper_selection_support.h"

#include "base/text.h"
#include "rix/vector_info.h"
#include "scene/helper/helper_selection_filter.h"

namespace xHelper::xSelection::xInternal {

void SetKindVectorInfo(xRix::eGenericVector& vector)
{
    // Filter terms and gatherers both take their list abilities from here, so a change affects the
    // two kinds of list alike.
    vector.VectorInfo().Set(xRix::eVectorInfo::eLevels | xRix::eVectorInfo::eAdd | xRix::eVectorInfo::eDelete |
                            xRix::eVectorInfo::eMove | xRix::eVectorInfo::eAddOffered);
}

void ServeLevel(const char* name, xRix::eGenericVector& vector)
{
    // The end call belongs only to a level that was opened, so a refused level returns before its
    // items are served.
    if (!xRix::SublevelBegin(name))
        return;
    xRix::ParamDummy(false);
    vector.RIX_Handle();
    xRix::SublevelEnd();
}

xRix::eValueInfo Browsed(const char* browser, bool notDefault)
{
    xRix::eValueInfo info(xRix::eValueInfo::eStored, notDefault);
    info.itemsKind = xRix::eValueInfo::eItemsBrowser;
    info.source = browser;
    info.SetFlag(xRix::eValueInfo::eBrowse, true);
    info.mask |= xRix::eValueInfo::eMaskSource;
    return info;
}

xRix::eValueInfo BrowsedBy(xRix::eChoiceCallback callback, bool notDefault)
{
    // The select info is made without knowledge of the value, so the stored flag is set
    // afterwards; for an empty tag it is off.
    xRix::eValueInfo info = xRix::MakeSelectInfo(callback, nullptr);
    info.SetFlag(xRix::eValueInfo::eStored, notDefault);
    return info;
}

// Reads both forms that StoreName writes, so the two must change together.
string LoadName(xIo::xSdl::eReader& reader)
{
    if (reader.Test(xIo::xSdl::lexIdent))
        return reader.GetIdent(false);
    return reader.GetString();
}

void StoreName(xIo::xSdl::eWriter& writer, const string& name)
{
    // A name such as boss is written bare, while one with a space, such as big boss, has to be
    // written as a string.
    if (IsIdent(name.c_str()))
        writer << xIo::xSdl::ident(name.c_str());
    else
        writer << name;
}

void ParamTag(eTag& tag)
{
    // The plain text serves editing, while the reader and writer use the identifier-or-string
    // form. Both ways end in a new eTag, so an empty text clears the tag.
    ParamThroughText(
        "tag", BrowsedBy(&GetTags, !tag.empty()), [&] { return tag.str(); },
        [&](const string& text) { tag = eTag(text); }, [&](xIo::xSdl::eWriter& writer) { StoreName(writer, tag.str()); },
        [&](xIo::xSdl::eReader& reader) { tag = eTag(LoadName(reader)); });
}

}  // namespace xHelper::xSelection::xInternal
