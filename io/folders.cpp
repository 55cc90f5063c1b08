/*
 * Holds the resource path and the profile name in one shared object, and joins the profile name to
 * the documents folder anew on each ProfilePath call, so a changed name takes effect at the next
 * call.
 */
#include "io/folders.h"

#include "io/system.h"
#include "platform/documents_folder.h"

namespace xIo {
namespace {

struct eFolders {
    eName<eFileNameTag> resource;
    eName<eFileNameTag> profile{"profile"};
};

eFolders& Folders()
{
    // Built on the first call, so an accessor used during static initialization still finds it
    // constructed.
    static eFolders folders;
    return folders;
}

}  // namespace

const eName<eFileNameTag>& ResourcePath()
{
    return Folders().resource;
}

void ResourcePath(const eName<eFileNameTag>& path)
{
    Folders().resource = path;
}

const eName<eFileNameTag>& ProfileName()
{
    return Folders().profile;
}

void ProfileName(const eName<eFileNameTag>& name)
{
    Folders().profile = name;
}

eName<eFileNameTag> MyDocumentsPath()
{
    static const string documents = xPlatform::DocumentsFolder();
    return eName<eFileNameTag>(documents);
}

eName<eFileNameTag> ProfilePath()
{
    eName<eFileNameTag> documents = MyDocumentsPath();
    eName<eFileNameTag> path;
    {
            // Without a documents folder the profile lies in the working
        // directory, never at the root.
        path = documents.empty() ? Folders().profile : documents / Folders().profile;
    }
    // The empty test comes first because back() needs a character; without a documents folder,
    // "profile" becomes "profile/".
    if (path.empty() || path.back() != '/')
        path.push_back('/');
    xSystem::xPath::Create(path);
    return path;
}

}  // namespace xIo
