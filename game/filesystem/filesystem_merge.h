#pragma once
// The merging of a game data file mounted again: the node merge, the two
// rules built on it and the table of the files merged so.
//
//     DXML::Document first, second;                 // two versions of "/spells.xml"
//     FileSystem::MergeXMLSections(first, second, FileSystem::g_MergeFileInfo[12]);
//     // first's "spells" now holds its own children, then second's
#include "base/string.h"
#include "game/game_api.h"

namespace DXML {
class Document;
class Node;
} // namespace DXML

namespace FileSystem {

struct MergeFileInfo;

// Merges the source document into the destination, by the row's rule.
using MergeFunc = void (*)(DXML::Document& destination, const DXML::Document& source, const MergeFileInfo& row);

struct MergeFileInfo {
    const char* suffix;      // the end of the resource names of the row
    MergeFunc pFunc;
    const char* sections[4]; // the sections merged by name, null-padded
};

// The thirteen rows, in the order they are tried.
constexpr int kMergeFileCount = 13;
GAME_API extern const MergeFileInfo g_MergeFileInfo[kMergeFileCount];

// The first row whose suffix ends the name, ignoring case; -1 for none.
GAME_API int FindMergeFileRow(const char* name);

// Every attribute of the source set or added by name, every typed value
// set by name (the same type, else DXML::EInvalidType "SetValue") or
// appended, and a deep copy of every child appended. Children are never
// matched by name.
GAME_API void MergeXMLNode(DXML::Node& destination, const DXML::Node& source);
// The source root into the destination root.
GAME_API void MergeXMLRoots(DXML::Document& destination, const DXML::Document& source, const MergeFileInfo& row);
// For each section of the row in order, the source root's child of that
// name into the destination root's (made when missing).
GAME_API void MergeXMLSections(DXML::Document& destination, const DXML::Document& source, const MergeFileInfo& row);

} // namespace FileSystem
