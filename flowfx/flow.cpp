// Flows: their stage and tag names and the reading of their blocks.
#include "flowfx/flow.h"

#include "base/debug.h"
#include "base/format.h"
#include "flowfx/loading.h"
#include "io/sdl_iterator.h"
#include "io/sdl_parser.h"

namespace xParticleFlow {

namespace {
constexpr xDebug::eWhere kTooManyStages{"flow", 40};
constexpr xDebug::eWhere kTooManyTags{"flow", 55};
}  // namespace

eFlow::~eFlow()
{
    // The load state names no flow that is gone.
    if (loading.flow == this)
        loading.flow = nullptr;
    // In order: the stage blocks first, then common and init.
    stages_.clear();
}

// The index is the name's position plus one, which leaves 0 free to mean "no stage". The first
// name gets 1, the third 3, and a repeated name gets its earlier index again.
uint8_t eFlow::RegisterStage(const char* name)
{
    for (size_t i = 0; i < stageNames_.size(); ++i)
        if (stageNames_[i] == name)
            return uint8_t(i + 1);
    if (stageNames_.size() >= size_t(maxStages)) {
        xDebug::Warning(0, kTooManyStages,
                        format("%1%: Can't register particle stage, too many stages per flow (max %2%)") % name %
                            int(maxStages));
        return 0;
    }
    stageNames_.push_back(name);
    return uint8_t(stageNames_.size());
}

// The bit comes from the name's position: the third tag gets 1 << 2, which is 4. Eight tags fill
// the byte; a ninth bit would be cut off to 0 by the cast.
uint8_t eFlow::RegisterTag(const char* name)
{
    for (size_t i = 0; i < tags_.size(); ++i)
        if (tags_[i] == name)
            return uint8_t(1u << i);
    if (tags_.size() >= size_t(maxTags)) {
        xDebug::Warning(0, kTooManyTags,
                        format("%1%: Tag will be not used, too many tags per flow (max %2%)") % name % int(maxTags));
        return 0;
    }
    tags_.push_back(name);
    return uint8_t(1u << (tags_.size() - 1));
}

void eFlow::ReadBlock(xIo::xSdl::eReader& reader, eBlock& block)
{
    const uint32_t pass = loading.pass;
    // The parser's place is noted before the first list is read, as reading it uses up the tokens.
    // Restoring it and stepping back lets the second pass read the same items from the start.
    // During each pass loading.pass says which list is being built, and the caller's value is put
    // back at the end.
    const xIo::xSdl::eParserState start = reader.Parser().StateCurrent();
    loading.pass = ePassQuant;
    LoadOperatorList(reader, block.quant);
    reader.Parser().StatePrev(start);
    reader.Back();
    loading.pass = ePassPaint;
    LoadOperatorList(reader, block.paint);
    loading.pass = pass;
}

void eFlow::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.IsKey("init")) {
        ReadBlock(item.Reader(), init_);
    } else if (item.IsKey("common")) {
        ReadBlock(item.Reader(), common_);
    } else if (item.IsKey("stages")) {
        xIo::xSdl::eReader& reader = item.Reader();
        for (auto stage = reader.begin(); stage != reader.end(); ++stage) {
            stage.MarkHandled();
            const string name = stage.Token().text;
            const uint8_t index = RegisterStage(name.c_str());
            // A refused stage still has its block in the input. It is skipped whole so that the
            // loop goes on with the next stage name and not with the items inside.
            if (index == 0) {
                reader.SkipBlock(true);
                continue;
            }
            // The table is indexed by the stage index itself, so slot 0 stays empty and index 3
            // needs four slots. Stages that were registered by name without a block leave null
            // slots, which Stage() returns as null.
            if (stages_.size() <= index)
                stages_.resize(size_t(index) + 1);
            // A stage that occurs again is read into the block it already has. Blocks are held by
            // pointer, so growing the table does not move them and pointers returned by Stage()
            // remain good.
            if (!stages_[index])
                stages_[index] = std::make_unique<eBlock>();
            ReadBlock(reader, *stages_[index]);
        }
    }
}

}  // namespace xParticleFlow
