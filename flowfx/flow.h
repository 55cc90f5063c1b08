#pragma once
// Flows: what the particles of one emitter do: once at birth ("init"), at
// every step and paint ("common"), and while in a named stage ("stages").
// Each block holds a quant list and a paint list, read from the same items.
//
//     eFlow* flow = new eFlow;
//     loading.flow = flow;
//     for (auto item = reader.begin(); item != reader.end(); ++item)
//         flow->LoadIt(item);          // "init", "common", "stages"; others left
//     flow->Common().quant.Run(particle);
#include <cstdint>
#include <memory>
#include <vector>

#include "flowfx/flowfx_api.h"
#include "flowfx/operator.h"
#include "base/string.h"
#include "loombase/resource.h"

namespace xParticleFlow {

// Two operator lists read from one block.
struct eBlock {
    eOperators quant;
    eOperators paint;
};

class FLOWFX_API eFlow : public eReferenced {
public:
    // An enumeration rather than static data: inline variables would be
    // unique symbols, which keep the library from being unloaded.
    enum : int { maxStages = 254, maxTags = 8 };

    ~eFlow() override;

    // The stage's index, 1 to 254, appended when new; 0 with a warning past
    // the limit.
    uint8_t RegisterStage(const char* name);
    // The tag's bit, appended when new; 0 with a warning past the limit.
    uint8_t RegisterTag(const char* name);

    // Reads "init", "common" or "stages" and marks it handled; any other
    // item is left to the caller.
    void LoadIt(xIo::xSdl::eReaderIterator& item);

    eBlock& Init() { return init_; }
    eBlock& Common() { return common_; }
    // The block of a stage index; null for 0, a stage without a block, or
    // an index past the table.
    const eBlock* Stage(uint32_t index) const
    {
        return index < stages_.size() ? stages_[index].get() : nullptr;
    }
    size_t StageTableSize() const { return stages_.size(); }

private:
    // Reads the current item's block twice: the quant list, then the paint
    // list from the same items.
    static void ReadBlock(xIo::xSdl::eReader& reader, eBlock& block);

    std::vector<string> tags_;
    std::vector<string> stageNames_;
    eBlock init_;
    eBlock common_;
    std::vector<std::unique_ptr<eBlock>> stages_;
};

}  // namespace xParticleFlow
