#pragma once
// The two disk folders the repository stands on: the resource folder, under
// which resource names map to files, and the profile folder inside the user's
// documents folder, which "@/" names address.
#include "io/io_api.h"
#include "io/name.h"

namespace xIo {

IO_API const eName<eFileNameTag>& ResourcePath();
IO_API void ResourcePath(const eName<eFileNameTag>& path);

// The profile folder's name, "profile" at start.
IO_API const eName<eFileNameTag>& ProfileName();
IO_API void ProfileName(const eName<eFileNameTag>& name);

// The user's documents folder, found on the first call and kept.
IO_API eName<eFileNameTag> MyDocumentsPath();

// The documents folder joined with the profile name, ending with '/'; the
// folder is created when missing.
IO_API eName<eFileNameTag> ProfilePath();

// The profile twin of a resource: "@" joined with the name, so that
// "/save/slot1.sav" gives "@/save/slot1.sav". When the twin's file exists in
// the profile folder it is mounted at the resolved twin; the twin is returned
// either way, or the empty name when the file is missing and emptyWhenMissing
// is set.
//
//     eName<eResourceNameTag> options = xIo::ProfileResource("/options.set");
IO_API eName<eResourceNameTag> ProfileResource(const eName<eResourceNameTag>& name,
                                               bool emptyWhenMissing = false);
// The same, stored in *result.
IO_API void ProfileResource(eName<eResourceNameTag>* result, const eName<eResourceNameTag>& name,
                            bool emptyWhenMissing = false);

}  // namespace xIo
