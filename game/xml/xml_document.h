#pragma once
// A document owns one tree and a file name and moves the tree to and from
// streams and files in the text form or the binary form.
//
//     DXML::Document doc;
//     if (!doc.Load("data/units.xml", DXML::LOAD_DETECT, false)) return;   // one log line on failure
//     const DXML::Node& units = doc.GetRoot();       // the shared "Empty" node without a root
//     doc.Save("units.dxml", DXML::SAVE_BINARY);     // throws on failure, keeps the old file
//
// A load builds a new tree and puts it in place only when it succeeded: a
// failed load keeps the old tree.
#include <memory>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/xml/xml_node.h"

namespace StdLib {
class IStreamIn;
class IStreamOut;
} // namespace StdLib

namespace DXML {

class IReader;
class IWriter;

enum eSaveFormat : int {
    SAVE_TEXT_1251 = 0,    // text, declared "windows-1251"
    SAVE_TEXT_UTF8 = 1,    // text, declared "UTF-8"
    SAVE_BINARY = 2,
    SAVE_BINARY_SWAPPED = 3, // binary for the other byte order; this library does not read it
};

enum eLoadFormat : int {
    LOAD_TEXT = 0,
    LOAD_BINARY = 1,
    LOAD_DETECT = 2,
};

class GAME_API Document {
public:
    Document();
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    Node& GetRoot() const;
    Node* GetRootPtr() const { return root_.get(); }
    void SetRoot(Node* root);
    Node& CreateRoot(const string& name, bool replace);
    void SetRootName(const char* name);
    void SetRootName(const string& name) { SetRootName(name.c_str()); }
    void Clear();
    const string& GetFileName() const { return fileName_; }

    bool Load(IReader& reader);
    bool Load(StdLib::IStreamIn& in, int format, const char* name);
    // Catches the library's exceptions: one log line, then false or, with
    // rethrow, the same exception again.
    bool Load(const char* fileName, int format, bool rethrow);
    bool Load(const wchar_t* fileName, int format, bool rethrow);
    bool Load(const string& fileName, int format, bool rethrow) { return Load(fileName.c_str(), format, rethrow); }
    bool Load(const std::wstring& fileName, int format, bool rethrow) { return Load(fileName.c_str(), format, rethrow); }

    bool Save(IWriter& writer);
    bool Save(StdLib::IStreamOut& out, int format, const char* name);
    // Writes beside the file and puts it in place only when every write
    // went through; throws "Cannot save DXML file '<name>'" otherwise, and
    // the old file stays.
    bool Save(const char* fileName, int format);
    bool Save(const wchar_t* fileName, int format);
    bool Save(const string& fileName, int format) { return Save(fileName.c_str(), format); }
    bool Save(const std::wstring& fileName, int format) { return Save(fileName.c_str(), format); }
    bool Save(int format) { return Save(fileName_.c_str(), format); }
    // False when the file did not open or a write failed.
    bool SaveSwappedBinary(const string& fileName);

    // A path of node names split at '\' and '/', the first naming the root;
    // an item with a value prefix ends the walk.
    Node* FindNode(const char* path) const;
    Node* FindNode(const std::vector<string>& path) const;
    Node* GetOrCreateNode(const char* path);
    Node* GetOrCreateNode(const std::vector<string>& path);

private:
    std::unique_ptr<Node> root_;
    string fileName_;
};

// 1 (binary) when the stream begins "dxml" then " bin" or " pak", else 0;
// the stream's position is kept.
GAME_API int DetectFormat(StdLib::IStreamIn& in);
// Throws ESyntaxError "While parsing path='%s' - empty node name at %d".
GAME_API void ParsePath(const char* path, std::vector<string>& out);
// The first '\' or '/' in [first, end), or end.
GAME_API const char* FindPathSeparator(const char* first, const char* end);

} // namespace DXML
