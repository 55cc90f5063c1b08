#pragma once
// The program's file-system vocabulary: queries, the text operations on
// paths, nested folders and folder listings.
//
//     string folder = FileUtils::GetExecutableFolder();               // "/opt/varnholt/bin"
//     string name = FileUtils::ExtractFileName("a\\b\\c.txt", false);   // "c"
//     string map = FileUtils::ChangeFileExt("map.xml", "..bin");       // "map.bin"
//     strings files;
//     if (!FileUtils::GetFileList("data\\units", "*.xml", files, true)) ...   // false: listed
//
// Texts keep the design's '\' (both '\' and '/' are separators wherever a
// path is read). A call that reaches the disk turns '\' into '/', drops a
// drive "X:" and matches each component without regard to case. Listings
// come in name order; "*.*" matches every name, those without a dot too.
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace FileUtils {

using StrUtils::WideString;

// Queries; false for a null or empty path.
// Whether anything stands at the path (a file or a folder); with
// wildcards, whether anything matches.
GAME_API bool FileExists(const char* path);
GAME_API bool DirectoryExists(const char* path);
// The program's executable, and its folder without a trailing separator.
GAME_API string GetExecutablePath();
GAME_API string GetExecutableFolder();
// The user's documents folder; false when there is none.
GAME_API bool GetDocumentsFolder(string& out);
// The last component of the user's profile folder ($HOME); false without
// one.
GAME_API bool GetUserFolderName(string& out);
// A descriptor of the existing file opened for reading; -1 on failure.
GAME_API int OpenFileForRead(const char* path);
// The last write time in 100-nanosecond steps since 1601 (signed); out is
// 0 unless the time was read.
GAME_API bool GetFileWriteTime(const char* path, int64_t& out);
// -1, 0 or 1 by the write times (a older: -1); when only a has no time 1,
// when only b has none -1, when neither has one 0. Null is taken as empty.
GAME_API int CompareFileTimes(const char* a, const char* b);

// Path texts, narrow and wide alike.
// Everything before the last '\' or '/'; empty when there is none.
GAME_API string ExtractFilePath(const string& path);
GAME_API WideString ExtractFilePath(const WideString& path);
// The folder part, title and extension as the flags ask ("a\b\c.txt":
// "c", with the extension "c.txt", with the path "a\b\c", both: all). With
// the path only, the last '.' of the whole path ends it ("dir.old\file"
// gives "dir").
GAME_API string ExtractFileName(const char* path, bool withPath, bool withExt);
GAME_API string ExtractFileName(const string& path, bool withPath, bool withExt);
GAME_API string ExtractFileName(const string& path, bool withExt);
GAME_API WideString ExtractFileName(const wchar_t* path, bool withPath, bool withExt);
GAME_API WideString ExtractFileName(const WideString& path, bool withPath, bool withExt);
GAME_API WideString ExtractFileName(const WideString& path, bool withExt);
// The text after the last '.'; empty when there is none or it ends the
// path. The assertion "(int)filename.length() < 1024" guards the length.
GAME_API string ExtractFileExt(const string& path);
GAME_API WideString ExtractFileExt(const WideString& path);
// The extension replaced or added. Narrow: every leading '.' of ext is
// dropped and one put back ("map.xml" + "..bin" = "map.bin"), an empty path
// gives ext as it is. Wide: one '.' goes before an ext that has none, and an
// empty path gives that dotted ext.
GAME_API string ChangeFileExt(const char* path, const char* ext);
GAME_API string ChangeFileExt(const string& path, const string& ext);
GAME_API WideString ChangeFileExt(const wchar_t* path, const wchar_t* ext);
GAME_API WideString ChangeFileExt(const WideString& path, const WideString& ext);
// Whether the name's extension is ext (leading '.' dropped), ignoring
// case; a name without one has the empty extension.
GAME_API bool CheckFileExt(const char* name, const char* ext);
GAME_API bool CheckFileExt(const string& name, const string& ext);
GAME_API bool CheckFileExt(const wchar_t* name, const wchar_t* ext);
// Every run of separators becomes one '\'; a trailing one added when asked.
GAME_API string NormalizePath(const char* path, int length, bool addTrailingSeparator);
GAME_API string NormalizePath(const string& path, bool addTrailingSeparator);
GAME_API WideString NormalizePath(const WideString& path, bool addTrailingSeparator);
// The path after base (compared ignoring case, separator runs alike); the
// whole path when it does not begin with base.
GAME_API string ExtractRelativePath(const string& path, const string& base);
GAME_API WideString ExtractRelativePath(const WideString& path, const WideString& base);

// Folders and listings.
// Creates every missing folder of the path, one component after another
// from the working folder (or the root), which stays as it is; false at
// the first component that can neither be made nor is a folder (those
// made before it stay).
GAME_API bool CreateDirectories(const char* path);

// Takes the full path of each file a walk meets.
class GAME_API FileApplierInterface {
public:
    virtual ~FileApplierInterface();
    virtual void Apply(const string& path) = 0;
};

// The names (relative to the folder, '\' between levels, a folder's
// content after its own entry) of the files, or the sub-folders, whose
// names match the mask (StrUtils::MatchMask). Note the answer: true when
// the folder cannot be listed, false when the listing ran to its end.
GAME_API bool GetFileList(const char* folder, const char* mask, strings& out, bool recursive);
GAME_API bool GetDirList(const char* folder, const char* mask, strings& out, bool recursive);
// Hands every file of the folder, and of its sub-folders down to depth
// levels, to the applier. Note the answer: true when the walk ran to its
// end, false when the folder cannot be listed.
GAME_API bool ApplyToFiles(const char* folder, FileApplierInterface& applier, int depth);

} // namespace FileUtils
