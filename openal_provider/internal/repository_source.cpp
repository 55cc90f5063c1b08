// Repository streams as decoders' byte sources.
#include "openal_provider/internal/repository_source.h"

#include <algorithm>
#include <climits>

#include "base/set.h"
#include "io/name.h"
#include "io/repository.h"
#include "io/stream.h"

namespace xAudio::xOpenAL {

namespace {

constexpr int kDefaultChunkKb = 256;

class eResourceSource final : public xPlatform::eByteSource {
public:
    explicit eResourceSource(std::unique_ptr<xIo::eStream> stream) : stream_(std::move(stream)) {}

    size_t Read(void* to, size_t count) override
    {
        // A negative count left is raised to 0 before the conversion, as it would otherwise become
        // a huge size. The result never exceeds what is left, so it fits the int that Read takes.
        const size_t n = std::min(count, size_t(std::max(0, stream_->Left())));
        if (n > 0)
            stream_->Read(to, static_cast<int>(n));
        return n;
    }

    bool Seek(int64_t offset) override
    {
        // Tested in 64 bits, before the offset is narrowed to int. The end itself is a valid
        // position.
        if (offset < 0 || offset > stream_->Size())
            return false;
        stream_->Seek(static_cast<int>(offset), xIo::eSeekBegin);
        return true;
    }

    int64_t Tell() const override { return stream_->Position(); }
    int64_t Size() const override { return stream_->Size(); }

private:
    std::unique_ptr<xIo::eStream> stream_;
};

int ChunkBytes()
{
    // Looked up at each opening, so a changed setting applies to streams opened afterwards.
    const auto* setting = static_cast<xSet::eSet<int>*>(xSet::Find("snd_readChunkSizeStreamKb", &typeid(int)));
    const int kb = setting ? setting->Value() : kDefaultChunkKb;
    // The upper bound keeps the product within an int, and a setting of 0 or less still gives 1024
    // bytes.
    return std::clamp(kb, 1, INT_MAX / 1024) * 1024;
}

}  // namespace

std::unique_ptr<xPlatform::eByteSource> OpenResource(const string& name)
{
    const xIo::eName<xIo::eResourceNameTag> resource(name);
    if (name.empty() || !xIo::xRepository::Exist(resource))
        return nullptr;
    std::unique_ptr<xIo::eStream> stream(xIo::GetStream(resource, xIo::eModeRead, ChunkBytes()));
    if (!stream || !stream->IsOpen())
        return nullptr;
    return std::make_unique<eResourceSource>(std::move(stream));
}

}  // namespace xAudio::xOpenAL
