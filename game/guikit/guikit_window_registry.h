#pragma once
// The skin's window registry: each window name (exact) with the file of its
// layout, relative to the skin's windows folder; and the small cache of
// documents the binary data files are read through.
//
//     GUI::WindowRegistry registry;
//     registry.LoadFromNode(document.GetRoot());      // <s_MainMenu>main.xml</s_MainMenu>
//     if (const GUI::WindowRecord* record = registry.Find("MainMenu")) Load(windowsPath + record->fileName);
//     const DXML::Node& windows = cache.Get(skinPath + "windows.bin");
#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "base/string.h"
#include "game/game_api.h"

namespace DXML {
class Document;
class Node;
}  // namespace DXML

namespace GUI {

class IFileStreamProvider;

struct WindowRecord {
    string windowName;
    string fileName;
};

class GAME_API WindowRegistry {
public:
    // Replaces the map by the node's string values: name to file, a later
    // value of a name winning.
    void LoadFromNode(const DXML::Node& node);
    // The record of the exact name, or null.
    const WindowRecord* Find(const string& windowName) const;
    const std::map<string, WindowRecord>& GetRecords() const { return records_; }

private:
    std::map<string, WindowRecord> records_;
};

class GAME_API TXMLCache {
public:
    static constexpr size_t kSlots = 5;

    explicit TXMLCache(IFileStreamProvider* provider);
    ~TXMLCache();
    TXMLCache(const TXMLCache&) = delete;
    TXMLCache& operator=(const TXMLCache&) = delete;

    // The root of the document of exactly that path, loaded into the least
    // used slot (the lowest of equal ones) on a miss; an unreadable file is
    // reported and answers the empty node.
    const DXML::Node& Get(const string& path);
    // How often the slot was asked for; 0 while unused.
    int32_t GetUseCount(size_t slot) const { return useCounts_[slot]; }
    const string& GetFileName(size_t slot) const;

private:
    std::array<std::unique_ptr<DXML::Document>, kSlots> documents_;
    std::array<int32_t, kSlots> useCounts_{};
    IFileStreamProvider* provider_;
};

}  // namespace GUI
