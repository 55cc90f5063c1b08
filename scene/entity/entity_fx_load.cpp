// The effect's block in an entity description: its settings, its delay
// groups and its views, whose bitmaps are looked for in "/texture/fx/".
#include <memory>

#include "io/name.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "render/bitmap/bitmap.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_fx.h"
#include "scene/view/view.h"

namespace xEntity {
namespace {

// "/texture/fx/" is the default bitmap folder while the block is read, even
// when reading it fails on the way.
class eFxBitmapPath {
public:
    eFxBitmapPath() : folder_("/texture/fx/")
    {
        xIo::NormalizeName(&folder_);
        xRender::xBitmap::PushDefaultPath(folder_);
    }
    ~eFxBitmapPath() { xRender::xBitmap::PopDefaultPath(folder_); }
    eFxBitmapPath(const eFxBitmapPath&) = delete;
    eFxBitmapPath& operator=(const eFxBitmapPath&) = delete;

private:
    string folder_;
};

}  // namespace

void eFxExtender::Load(xIo::xSdl::eReader& reader)
{
    const eFxBitmapPath path;
    eEntity* owner = Owner();
    if (owner) {
        owner->CreateSkeleton();
        owner->Flag(xFlags::storeable, false);
    }
    eSkeleton* skeleton = owner ? owner->Skeleton() : nullptr;
    const auto flag = [&reader, this](uint8_t bit) {
        const bool on = reader.GetBool();
        flags_ = on ? uint8_t(flags_ | bit) : uint8_t(flags_ & ~bit);
    };
    for (xIo::xSdl::eReaderIterator it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("sound")) {
            sound_ = reader.GetString();
        } else if (it.IsKey("fire")) {
            flag(F_FIRE);
        } else if (it.IsKey("fromfxeditor")) {
            flag(F_FROM_EDITOR);
        } else if (it.IsKey("endless")) {
            flag(F_ENDLESS);
        } else if (it.IsKey("delay")) {
            eDelay group;
            ::Load(reader, &group.delay);
            group.drawn = group.delay.centre;
            group.first = static_cast<uint16_t>(skeleton ? skeleton->Views().size() : 0);
            delays_.push_back(group);
        } else if (it.IsKey("storeable")) {
            if (owner)
                owner->Flag(xFlags::storeable, true);
        } else if (it.IsKey("ground")) {
            flags_ |= F_GROUND;
            if (owner)
                owner->ConstrainMode(eEntity::eCM_Ground);
        } else {
            // Any other item is a view of the kind it names; a kind that
            // makes no view adds nothing.
            it.MarkHandled();
            std::unique_ptr<eView> view(skeleton ? eView::IR_Create(it.Token().text.c_str()) : nullptr);
            if (!view) {
                reader.SkipBlock(true);
                continue;
            }
            view->Load(reader);
            skeleton->AddView(view.release());
        }
    }
}

}  // namespace xEntity
