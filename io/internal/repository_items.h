#pragma once
// Inside the repository: the registries, and the one step every mount ends
// in.
#include <memory>
#include <vector>

#include "io/repository.h"

namespace xIo::xRepository {

// Enters a storage under a name (a part of a multi-part resource, a new item,
// or a later mount of an item that wins or is merged) and tells the mount
// handler. The storage now held for the name; null when it was merged.
eStorage* AddItem(std::unique_ptr<eStorage> storage, const eName<eResourceNameTag>& name, FolderType type);

// Whether every registered mount filter accepts the name.
bool Accepted(const eName<eResourceNameTag>& name, FolderType type);

const std::vector<std::unique_ptr<IFileMerger>>& FileMergers();

// Whether a skip list holds the text.
bool Holds(const eSkipItems& items, const string& text);

}  // namespace xIo::xRepository
