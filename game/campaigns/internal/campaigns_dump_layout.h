#pragma once
// The campaign graph's dump: the graph written field by field in its 32-bit
// little-endian file layout, every address an offset from the record's
// start, so that a dump reads the same whatever the program's pointers are.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/campaigns/campaigns_campaign.h"

namespace Campaigns::Dump {

inline constexpr uint32_t kTag = 614828;  // AC 61 09 00
inline constexpr size_t kGraphSize = 175292;
inline constexpr size_t kCampaignSize = 43504;
inline constexpr size_t kSlotSize = 43508;
inline constexpr size_t kLevelSize = 1448;
inline constexpr size_t kRulesSize = 588;
inline constexpr size_t kCompleteInfoSize = 732;
inline constexpr size_t kSelectionSize = 304;
inline constexpr size_t kSlotsAt = 20;
inline constexpr size_t kGraphPoolAt = 174068;
inline constexpr size_t kCampaignPoolAt = 20;
inline constexpr size_t kCampaignLevelsAt = 1072;

// What the dump needs of the graph.
struct GraphView {
    const std::vector<Campaign>* campaigns = nullptr;
    const CharPool* graphCharPool = nullptr;
    const StdLib::RefString* splashScreens = nullptr;
    size_t splashCount = 0;
    const StdLib::RefString* textInfo = nullptr;
    size_t textCount = 0;
    int32_t currentCampaign = -1;
    StdLib::RefString currentMission;
    // The checkers' first address and their count: written as offsets behind the graph.
    const void* checkers = nullptr;
    size_t checkerSize = 0;
    size_t checkerCount = 0;
};

// The tag and the graph's bytes, kGraphSize + 4 in all, in place of what
// the buffer held (its storage reused).
void Write(const GraphView& graph, std::vector<uint8_t>& bytes);

} // namespace Campaigns::Dump
