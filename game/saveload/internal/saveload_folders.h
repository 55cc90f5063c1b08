#pragma once
// How the save manager names its folders and files and finds them on disk.
#include "base/string.h"

namespace Game::SaveLoad::xInternal {

// The name as used in paths: lower-cased, "\" turned into "/".
string PathName(const string& name);
// The resource-name join: one "/" between the parts.
string Join(const string& left, const string& right);
// The disk path of a profile-space or resource name; only what lies below
// the profile root is lower-cased, so that a home spelt with capitals is
// found as it is.
string DiskPath(const string& resource);
// "Save" (any case) followed by one to nine digits.
bool IsSaveFolderName(const string& name);
// The path, or one of its folders from the root on, is a link.
bool LinkOnTheWay(const string& root, const string& path);

}  // namespace Game::SaveLoad::xInternal
