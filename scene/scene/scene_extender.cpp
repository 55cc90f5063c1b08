// The scene-extender base: its defaults, the creation guard and the two
// look-ups through the current scene.
#include "scene/scene/scene_extender.h"

#include <typeinfo>

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_reader.h"
#include "rix/service.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_extenders.h"

namespace xScene {
namespace {

constexpr xDebug::eWhere kIllegal{"extender", 49};

}  // namespace

eEventable::~eEventable() { RemoveHandlers(); }

eEventRouter* eEventable::Router() { return CurrentRouter(); }

eExtender::eStaticInfo::eStaticInfo(const char* name, eCreator create, eFallback dummy, bool autoCreate)
    : eClassExtender<eExtender, 1>::eIR_Info(name, create), dummy(dummy), autoCreate(autoCreate ? 1 : 0)
{
}

eExtender::eExtender()
{
    // The dynamic type is still this base while it is constructed.
    if (!E_CreationEnabled())
        xDebug::Error(kIllegal, format("%1%: illeal constructing") % xDebug::TypeName(typeid(*this)));
}

eExtender::~eExtender() = default;

xRix::eServer* eExtender::RIX_Server() { return nullptr; }
void eExtender::Quant() {}
void eExtender::Destroy() {}
void eExtender::Init() {}
int eExtender::RixFlags() const { return ERF_Scene; }
eExtender::eQuantInfo eExtender::QuantInfo() const { return {}; }
eExtenderStorePlace eExtender::StorePlace() const { return ESP_None; }
void eExtender::GetDebugInfo(xDebug::eProcess*) {}
string eExtender::GetDump() const { return string(); }
void eExtender::PaintPrepare() {}
void eExtender::Paint() {}
void eExtender::Sync(eSyncer&) const {}

void eExtender::LoadFrom(xIo::xSdl::eReader& reader, eExtenderStorePlace)
{
    if (!(RixFlags() & ERF_Store)) {
        Load(reader);
        return;
    }
    // A kind without a server has nothing to read: its block is passed over.
    if (xRix::eServer* server = RIX_Server())
        xRix::xService::Load(server, reader);
    else
        reader.SkipBlock(true);
}

void eExtender::StoreTo(xIo::xSdl::eWriter& writer, eExtenderStorePlace) const
{
    if (!(RixFlags() & ERF_Store)) {
        Store(writer, nullptr);
        return;
    }
    // The server is the extender's own state; asking for it changes nothing.
    if (const xRix::eServer* server = const_cast<eExtender*>(this)->RIX_Server())
        xRix::xService::Store(server, writer);
}

eExtender* eExtender::SE_Get(const eStaticInfo& info)
{
    eExtenders* extenders = CurrentExtenders();
    if (!extenders)
        return info.dummy ? E_SafeCreateObject(info.dummy) : nullptr;
    return extenders->Demand(info);
}

eExtender* eExtender::SE_Find(int id)
{
    eExtenders* extenders = CurrentExtenders();
    return extenders ? extenders->E_Get(id) : nullptr;
}

eExtender* eExtender::SE_Dummy() { return nullptr; }

}  // namespace xScene
