#pragma once
// The font list: a global module of the group "mod" that loads every font
// when first asked for and owns them, sorted by size, equal sizes in load
// order.
#include <memory>
#include <vector>

#include "base/global_module.h"
#include "render/render_api.h"
#include "render/text/text_font.h"

namespace xRender::xText {

class RENDER_LOCAL eFonts : public eGlobalModule {
public:
    static eFonts* Get() { return static_cast<eFonts*>(GM_Get(id)); }
    int GM_Id() const override { return id; }
    // Loads every description under "/interface/font/".
    void GM_Create() override;
    // After the last font of a size not greater than the font's own.
    void Insert(std::unique_ptr<eFont> font);

    std::vector<std::unique_ptr<eFont>> fonts;
    static int id;
};

}  // namespace xRender::xText
