#pragma once
// The state of the flow load in progress, and the readers of operator lists.
//
//     loading.flow = flow;
//     loading.pass = ePassQuant;
//     LoadOperatorList(reader, block.quant);   // every item of the block
#include <cstdint>
#include <vector>

#include "flowfx/flowfx_api.h"
#include "flowfx/operator.h"
#include "io/sdl_iterator.h"

namespace xParticleFlow {

class eFlow;

struct eLoading {
    // The flow being read: stages and tags are registered in it.
    eFlow* flow = nullptr;
    // The ePass whose list is being read.
    uint32_t pass = ePassQuant;
    // One entry per operator with nested lists being read, innermost last:
    // the passes of everything nested in it.
    std::vector<uint32_t> passStack;
    // When set, receives the name of every operator accepted.
    std::vector<const char*>* names = nullptr;
};

FLOWFX_API extern eLoading loading;

// Reads every item of the reader's current block with LoadOperatorItem.
FLOWFX_API void LoadOperatorList(xIo::xSdl::eReader& reader, eOperators& list);
// Reads the operator the current item names ("%1%: Unknown particle flow
// operator" for no such name) and appends it to the list when it belongs to
// the current pass, is not empty and, holding a list, has something in it.
FLOWFX_API void LoadOperatorItem(xIo::xSdl::eReaderIterator& item, eOperators& list);

// An operator that holds nested operators: its passes are those of its
// nested content, and its random source follows from them.
class FLOWFX_API eDualOperator : public eOperator {
public:
    // Opens an entry on the pass stack for the nested content.
    eDualOperator();
    uint32_t Passes() const override { return passes_; }
    // Takes the nested content's passes and chooses the source: quant only
    // source 1, paint only source 2, both source 3.
    void LoadEnd() override;
    int32_t SourceNumber() const { return source_; }

private:
    int32_t source_ = 0;
    uint32_t passes_ = ePassQuant | ePassPaint;
};

}  // namespace xParticleFlow
