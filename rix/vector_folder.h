#pragma once
// Keeps a generic vector's items as one structured-text file per item in a
// resource folder. An item's name is its file's path inside the folder
// without the extension, lower-cased: names with "/" lie in sub-folders.
//
//     xRix::eVectorFolderSerializer files;
//     files.folder = "/set/gates";
//     files.signature = "gate";
//     files.Create(&gates);
//     files.Load();          // every "/set/gates/**.set" becomes an item
//     files.Store(true);     // changed items written, removed ones deleted
//
// Names that would leave the folder ("..", empty pieces, characters no file
// name may hold) are errors: nothing is written or deleted for them.
#include "base/string.h"
#include "io/name.h"
#include "rix/rix_api.h"

namespace xRix {

class eGenericVector;

class RIX_API eVectorFolderSerializer {
public:
    eVectorFolderSerializer();

    // Binds the vector (not owned) and takes the names it holds.
    void Create(eGenericVector* vector);
    // Deletes the files of items removed since the names were taken, writes
    // every item (only changed ones with changedOnly), removes folders left
    // empty and clears the change marks.
    void Store(bool changedOnly);
    // Clears the vector and makes an item of every file in the folder.
    void Load();
    // Replaces the item stored in the file of that name by what the file
    // holds now.
    void Reload(const xIo::eName<xIo::eResourceNameTag>& name);

    string folder;
    string extension;
    // The outer block's name; empty writes "vector_item" and reads any.
    string signature;

protected:
    // The resource name of an item's file: the folder, one "/", the name
    // lower-cased with backslashes as slashes, the extension.
    xIo::eName<xIo::eResourceNameTag> ItemFile(const string& name) const;
    // Loads one file as a new item.
    void Load(const xIo::eName<xIo::eResourceNameTag>& file);
    // The names of the items, in order.
    void Gather(strings& names) const;
    // Deletes the files of the names that no item bears any more.
    void Apply(const strings& names) const;

private:
    eGenericVector* vector_ = nullptr;
    strings snapshot_;
};

}  // namespace xRix
