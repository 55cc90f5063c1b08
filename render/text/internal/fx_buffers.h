#pragma once
// The two 1024 x 64 scratch sprites that texts drawn with the companion
// effects ("shadow_ex", "highlight") are composed in: a global module of
// the group "app". Usable from (5, 5), so 1019 x 59 pixels of a text.
#include "base/global_module.h"
#include "render/render_api.h"
#include "render/text/text_parser.h"

namespace xRender::xText {

class RENDER_LOCAL eFxBuffers : public eGlobalModule {
public:
    static eFxBuffers* Get() { return static_cast<eFxBuffers*>(GM_Get(id)); }
    int GM_Id() const override { return id; }
    eFxBuffers();
    ~eFxBuffers() override;

    // For effects 3 and 4: clears both sprites and sends the target to the
    // main one.
    void Begin(eTarget& target, uint32_t effect);
    // For effects 3 and 4: composes both sprites into the target as it was
    // passed to the draw.
    void End(const eTarget& target, uint32_t effect);

    xSprite::eSprite* main = nullptr;
    xSprite::eSprite* effect = nullptr;
    static int id;

private:
    static constexpr int kBorder = 5, kWidth = 1024, kHeight = 64;
    enum class eMode { Over, Add };
    void Composite(xSprite::eSprite* source, const eTarget& target, eMode mode) const;

    eRect saved_;
};

}  // namespace xRender::xText
