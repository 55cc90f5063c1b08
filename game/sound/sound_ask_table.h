#pragma once
// The table of the unit asks: the nineteen ask tags, the unit classes, and
// for each (class, ask) a record of whether the skip counter counts, the
// probability, the pause and up to four recorded variants, read from
// "/gameData/units/ask.xml".
//
//     Game::Sound::AskTable table;
//     table.MakeTags();
//     const float range = table.Load(100.0f);        // the file's "rangeMax", else 100
//     const Game::Sound::AskRecord& fight = table.At(2, 1);   // "peasant_male", "fight"
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/game_api.h"
#include "game/stdlib/stdlib_stack_array.h"
#include "loombase/tag.h"

namespace DXML {
class Node;
}

namespace Game::Sound {

struct AskRecord {
    bool useSkipCounter = true;
    float prob = 0.0f;
    float minPause = 1.1920929e-7f;
    float pauseRange = 0.0f;
    std::array<eTag, 4> sounds;
};

class GAME_API AskTable {
public:
    static constexpr const char* kFile = "/gameData/units/ask.xml";
    static constexpr size_t kAsks = 19;
    static constexpr size_t kClasses = 28;
    static constexpr size_t kRecords = kClasses * kAsks;

    // The ask tags and the twenty class tags, in their order.
    void MakeTags();
    // Every record from the count on takes the defaults; the count becomes
    // kRecords.
    void Reset();
    // Reset, then the file is read. A missing file changes nothing else;
    // one that does not read is reported. The hearing range read, else the
    // one given.
    float Load(float range);
    // The root's values and its "UnitsAskList" into the records: unknown
    // classes and asks, and asks without values, are passed over;
    // probabilities are held to 0..1 and the counts to 0..255; records past
    // the count stay as they are. Throws the reader's error for a value of
    // the wrong type.
    float Read(const DXML::Node& root, float range);

    // The index of the tag, or -1.
    int AskIndex(const eTag& tag) const { return IndexOf(askTags_, tag); }
    int ClassIndex(const eTag& tag) const { return IndexOf(classTags_, tag); }
    const AskRecord& At(size_t classIndex, size_t askIndex) const { return records_[classIndex * kAsks + askIndex]; }

    const StackArray<eTag, kAsks>& AskTags() const { return askTags_; }
    const StackArray<eTag, kClasses>& ClassTags() const { return classTags_; }
    size_t Count() const { return count_; }
    uint32_t RndMin() const { return rndMin_; }
    uint32_t RndRange() const { return rndRange_; }

private:
    template <size_t N>
    static int IndexOf(const StackArray<eTag, N>& tags, const eTag& tag)
    {
        for (size_t i = 0; i < tags.size(); ++i)
            if (tags[i] == tag)
                return int(i);
        return -1;
    }

    StackArray<eTag, kAsks> askTags_;
    StackArray<eTag, kClasses> classTags_;
    std::array<AskRecord, kRecords> records_;
    size_t count_ = 0;
    uint32_t rndMin_ = 0;
    uint32_t rndRange_ = 0;
};

}  // namespace Game::Sound
