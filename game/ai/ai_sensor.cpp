// The sensor's block, its instances and its updates.
#include "game/ai/ai_sensor.h"

#include "base/text.h"
#include "game/ai/ai_visor_factory.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/stdlib/stdlib_report.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game::AI::Vision {
namespace {

// Item names reach the loader lower-cased: the factory's class of the
// name whatever its case, else the name as it is.
string ClassName(const VisorFactory& factory, const string& name)
{
    for (const string& known : factory.Names())
        if (EqualNoCase(known, name))
            return known;
    return name;
}

}  // namespace

Sensor::Sensor() = default;
Sensor::~Sensor() = default;

int Sensor::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void Sensor::OnNotify(xEntity::eNotify&)
{
    if (Notify<xEntity::NC_Spawn>()) {
        Utility::SetQuantNotify(this, true);
        Utility::QuantTimer::Start(timer_, period);
    } else if (Notify<xEntity::NC_Quant>() && (timer_.Expired() || !timer_.IsSet())) {
        Update();
        Utility::QuantTimer::Start(timer_, period);
    }
}

void Sensor::Update()
{
    for (std::vector<xEntity::eEntity*>& list : seen_)
        list.clear();
    if (IsDead(Owner()))
        return;
    for (const std::unique_ptr<Visor>& visor : visors_)
        visor->Look(*this);
}

const std::vector<Sensor::KingdomRelation>& Sensor::RelationsOf(const KingdomDescriptor& own)
{
    const Kingdoms* kingdoms = Kingdoms::Get();
    const Diplomacy* diplomacy = Diplomacy::Get();
    if (!kingdoms || !diplomacy) {
        relations_.clear();
        relationsRead_ = false;
        return relations_;
    }
    if (relationsRead_ && own == relationsOf_ && kingdoms == kingdomsOf_ && diplomacy == diplomacyOf_ &&
        kingdoms->Revision() == kingdomsRevision_ && diplomacy->Revision() == diplomacyRevision_)
        return relations_;
    relations_.clear();
    for (const std::unique_ptr<Kingdom>& kingdom : kingdoms->List()) {
        int relation = -1;
        try {
            relation = diplomacy->GetRelation(own, kingdom->Descriptor());
        } catch (const Diplomacy::KingdomNotFound&) {
            // A kingdom the diplomacy does not know stands in no relation.
        }
        relations_.push_back({&kingdom->Descriptor(), relation});
    }
    relationsOf_ = own;
    kingdomsOf_ = kingdoms;
    diplomacyOf_ = diplomacy;
    kingdomsRevision_ = kingdoms->Revision();
    diplomacyRevision_ = diplomacy->Revision();
    relationsRead_ = true;
    return relations_;
}

void Sensor::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    if (item.IsKey("viewradius"))
        item >> viewRadius;
    else if (item.IsKey("period"))
        item >> period;
    else if (item.IsKey("visors"))
        LoadVisors(item);
    else
        SkipItem(item);
}

void Sensor::LoadVisors(xIo::xSdl::eReaderIterator& block)
{
    const VisorFactory* factory = Application::Instance().GetVisorFactory();
    for (auto it = block.Reader().begin(); it != block.Reader().end(); ++it) {
        const string name(it.Token().text);
        const auto* creator = factory ? factory->Find(ClassName(*factory, name)) : nullptr;
        if (!creator) {
            // Passed over, so that the unit keeps the visors it can make.
            ReportError(kUnknownWhere, VisorFactory::EClassNotFound(name).what());
            SkipItem(it);
            continue;
        }
        it.MarkHandled();
        std::unique_ptr<Visor> visor(creator->Create());
        visor->Load(it.Reader());
        visors_.push_back(std::move(visor));
    }
}

void Sensor::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const Sensor*>(prototype);
    if (!source)
        return;
    viewRadius = source->viewRadius;
    period = source->period;
    visors_.clear();
    for (const std::unique_ptr<Visor>& visor : source->visors_)
        visors_.emplace_back(visor->Clone());
}

}  // namespace Game::AI::Vision
