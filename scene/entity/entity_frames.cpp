// The dispatch frames of the whole program.
#include <memory>
#include <vector>

#include "scene/entity/internal/entity_frames.h"

namespace xEntity::xInternal {
namespace {

struct eFrames {
    eFrames() { frames.push_back(std::make_unique<eFrame>()); }

    // Every frame reached so far; the first depth of them are in use.
    std::vector<std::unique_ptr<eFrame>> frames;
    size_t depth = 1;
};

eFrames& Frames()
{
    static eFrames frames;
    return frames;
}

eFrame& Push()
{
    eFrames& all = Frames();
    if (all.depth == all.frames.size())
        all.frames.push_back(std::make_unique<eFrame>());
    return *all.frames[all.depth++];
}

}  // namespace

eFrame& TopFrame()
{
    eFrames& all = Frames();
    return *all.frames[all.depth - 1];
}

eFramePush::eFramePush(int32_t code, std::vector<eRecord>* records, eNotify* notify) : frame_(Push())
{
    frame_.code = code;
    frame_.records = records;
    frame_.notify = notify;
}

eFramePush::~eFramePush()
{
    frame_.records = nullptr;
    frame_.notify = nullptr;
    frame_.code = -1;
    --Frames().depth;
}

}  // namespace xEntity::xInternal
