#pragma once
// How the structured-data reader and writer reach resources: opening,
// existence, name resolution and the thread's current path. Internal to the
// io library.
#include <memory>

#include "io/name.h"
#include "io/stream.h"

namespace xIo::xSdl::xSource {

// The resource name resolved against the thread's current path.
eName<eResourceNameTag> Resolve(const eName<eResourceNameTag>& name);
bool Exists(const eName<eResourceNameTag>& name);
// Opens a resolved name for reading (mode 1, a 0x8000-byte buffer).
std::unique_ptr<eStream> OpenRead(const eName<eResourceNameTag>& resolved);
// Opens a resource for writing (create empty, retry and ask).
std::unique_ptr<eStream> OpenWrite(const eName<eResourceNameTag>& name);
// Makes the folder of a resolved name the thread's current path, and back.
void PushPath(const eName<eResourceNameTag>& resolved);
void PopPath();

}  // namespace xIo::xSdl::xSource
