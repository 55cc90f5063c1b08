// The sensor's block, its instances and its updates.
#include "game/ai/ai_sensor.h"

#include <algorithm>
#include <exception>

#include "base/text.h"
#include "game/ai/ai_visor_factory.h"
#include "game/ai/internal/ai_seen_hub.h"
#include "game/ai/internal/ai_sensor_relations.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/units/units_units_observer.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game::AI::Vision {
namespace {

// Item names reach the loader lower-cased: the factory's class of the
// name whatever its case, else the name as it is.
string ClassName(const VisorFactory* factory, const string& name)
{
    if (factory)
        for (const string& known : factory->Names())
            if (EqualNoCase(known, name))
                return known;
    return name;
}

// The lists of the current scene's sensors hear deletions through its
// units observer.
SeenHub* ScenesHub()
{
    UnitsObserver* observer = UnitsObserver::SE_Find();
    return observer ? &observer->SensorLists() : nullptr;
}

// The current scene's sensors share their relations rows through its
// units observer; a sensor made without one has rows of its own.
std::shared_ptr<SensorRelations> ScenesRelations()
{
    UnitsObserver* observer = UnitsObserver::SE_Find();
    return observer ? observer->SharedRelations() : std::make_shared<SensorRelations>();
}

}  // namespace

Sensor::Sensor()
    : relations_(ScenesRelations()), room_(std::make_shared<std::array<size_t, kLists>>()), seen_(ScenesHub())
{
}
Sensor::~Sensor() = default;

int Sensor::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void Sensor::OnNotify(xEntity::eNotify&)
{
    if (Notify<xEntity::NC_Rix>()) {
    } else if (Notify<xEntity::NC_Spawn>()) {
        if (Owner() && !Owner()->Raw()) {
            GetInfrequentQuantManager().Subscribe(this, updatePeriod, false);
            Update();
        }
    } else if (Notify<xEntity::NC_Delete>()) {
        // What a deleted unit saw is no one's to read.
        seen_.Retire();
    }
}

void Sensor::Update()
{
    // clear keeps each list's room for the next look.
    for (size_t list = 0; list < SeenLists::kLists; ++list)
        seen_.Edit(list).clear();
    if (!IsDead(Owner()))
        for (const std::unique_ptr<Visor>& visor : visors_)
            visor->Look(*this);
    seen_.Summarise();
    for (size_t list = 0; list < SeenLists::kLists; ++list)
        (*room_)[list] = std::max((*room_)[list], seen_.Get(list).size());
}

void Sensor::AddVisor(const string& name)
{
    if (FindVisor(name))
        return;
    const VisorFactory* factory = Application::Instance().GetVisorFactory();
    if (!factory)
        throw VisorFactory::EClassNotFound(name);
    visors_.emplace_back(factory->Create(name));
}

void Sensor::RemoveVisor(const string& name)
{
    std::erase_if(visors_, [&](const std::unique_ptr<Visor>& visor) { return visor->GetName() == name; });
}

Visor* Sensor::FindVisor(const string& name) const
{
    for (const std::unique_ptr<Visor>& visor : visors_)
        if (visor->GetName() == name)
            return visor.get();
    return nullptr;
}

const std::vector<Sensor::KingdomRelation>& Sensor::RelationsOf(const KingdomDescriptor& own)
{
    const Kingdoms* kingdoms = Kingdoms::Get();
    const Diplomacy* diplomacy = Diplomacy::Get();
    if (!kingdoms || !diplomacy)
        return relations_->None();
    return relations_->Of(own, *kingdoms, *diplomacy);
}

void Sensor::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    if (item.IsKey("viewradius"))
        item >> viewRadius;
    else if (item.IsKey("updateperiod"))
        item >> updatePeriod;
    else if (item.IsKey("visors"))
        LoadVisors(item);
    else
        SkipItem(item);
}

void Sensor::LoadVisors(xIo::xSdl::eReaderIterator& block)
{
    xIo::xSdl::eReader& reader = block.Reader();
    // A count of older definitions, read and ignored.
    if (reader.Test(xIo::xSdl::lexInt))
        reader.GetInt();
    const VisorFactory* factory = Application::Instance().GetVisorFactory();
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        it.MarkHandled();
        try {
            const string name = ClassName(factory, string(it.Token().text));
            AddVisor(name);
            FindVisor(name)->Load(it.Reader());
        } catch (const std::exception& error) {
            // Passed over, so that the unit keeps the visors it can make.
            xDebug::Warning(0, kWarnWhere, error.what());
            it.Reader().SkipBlock(true);
        }
    }
}

void Sensor::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const Sensor*>(prototype);
    if (!source)
        return;
    viewRadius = source->viewRadius;
    visors_.clear();
    for (const std::unique_ptr<Visor>& visor : source->visors_)
        visors_.emplace_back(visor->Clone());
    updatePeriod = source->updatePeriod;
    seen_ = source->seen_;
    // The room the instances before it needed, so that a fresh unit's
    // first looks take nothing from the heap.
    room_ = source->room_;
    for (size_t list = 0; list < SeenLists::kLists; ++list)
        seen_.Edit(list).reserve((*room_)[list]);
    seen_.Summarise();
}

}  // namespace Game::AI::Vision
