// The trigger table in the scene's files: the mission's triggers through
// reflection, the saved state's list of the triggers that are on.
#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/service.h"
#include "scene/helper/helper_triggers.h"

namespace xHelper {
namespace {

constexpr xDebug::eWhere kStateLoad{"helper_triggers", __LINE__};

}  // namespace

void eTriggers::StoreTo(xIo::xSdl::eWriter& writer, xScene::eExtenderStorePlace place) const
{
    switch (place) {
    case xScene::ESP_Mission:
        xRix::xService::Store(static_cast<const xRix::eVector<eTrigger>*>(this), writer);
        break;
    case xScene::ESP_State:
        for (int i = 0; i < Size(); ++i)
            if (Trigger(i)->On())
                writer << Trigger(i)->Id() << xIo::xSdl::endl;
        break;
    default:
        break;
    }
}

void eTriggers::LoadFrom(xIo::xSdl::eReader& reader, xScene::eExtenderStorePlace place)
{
    switch (place) {
    case xScene::ESP_Mission:
        xRix::xService::Load(static_cast<xRix::eVector<eTrigger>*>(this), reader);
        break;
    case xScene::ESP_State:
        while (reader.Test(xIo::xSdl::lexString)) {
            eRemapableId id;
            xHelper::Load(reader, &id);
            eTrigger* trigger = Find(id);
            if (!trigger) {
                xDebug::Warning(1, kStateLoad, format("Trigger \"%1%\" not found") % id.Name());
                continue;
            }
            // Fired before the save: its action is not run again.
            trigger->SetOnBit(true);
        }
        break;
    default:
        break;
    }
}

}  // namespace xHelper
