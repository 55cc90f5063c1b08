// The name extender: the unique script name, the display name on spawn and
// the stored form.
#include "game/extenders/extenders_name.h"

#include "base/debug.h"
#include "base/text.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_entity_classes.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game {
namespace {

// Gives an entity a script name that the name manager keeps unique, and holds its display name.
// Name changes go through SetName, whose helper Move asks the manager to swap the old registration
// for the new one; name_ follows only when that succeeds, so it stays in step with the manager.
// Spawning draws the display name, and storing and loading cover both names.
constexpr xDebug::eWhere kNameTaken{"EntityExtenders/Name", 296};

}  // namespace

int NameExtender::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

NameExtender::~NameExtender()
{
    // An entity that never got a name has no registration to give up.
    if (!name_.empty())
        Move(string());
}

bool NameExtender::Move(const string& name)
{
    NameManager* manager = NameManager::SE_Find();
    // Without a manager each name is accepted unchecked.
    return !manager || manager->Register(Owner(), name_, name);
}

void NameExtender::SetName(const string& name, bool renumber)
{
    if (Move(name)) {
        name_ = name;
        return;
    }
    // On refusal name_ and its registration stay as they were.
    if (!renumber) {
        xDebug::Warning(0, kNameTaken, "Entity with name \"" + name + "\" already exists!");
        return;
    }
    // With "guard" and "guard_2" taken, the loop settles on "guard_3". Each failed try leaves the
    // old registration in place, so the next one can start from name_ again.
    for (int n = 2;; ++n) {
        const string candidate = name + "_" + std::to_string(n);
        if (Move(candidate)) {
            name_ = candidate;
            return;
        }
    }
}

void NameExtender::OnNotify(xEntity::eNotify& notify)
{
    if (Notify<xEntity::NC_Spawn>()) {
        const xEntity::eEntity* owner = Owner();
        // Raw entities are passed over, so no name is drawn for them.
        if (owner && !owner->Raw() &&
            (EntityClasses::IsHero(owner) || EqualNoCase(owner->RawId().Text(), "tavern")))
            localized_.Generate(owner);
    } else if (Notify<xEntity::NC_Rix>()) {
    }
}

void NameExtender::RIX_Handle()
{
    // The console edits a copy; a name that is taken leaves name_ unchanged.
    string name = name_;
    if (xRix::Param("name", name) & xRix::eServeChanged)
        SetName(name, false);
    eExtender::RIX_Handle();
}

void NameExtender::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    const auto* base = dynamic_cast<const NameExtender*>(prototype);
    // A name shared with the prototype is left out, while the display name below is written each
    // time.
    if (!base || name_ != base->name_)
        writer["name"] << name_;
    xIo::xSdl::eWriter::eBlock block(writer, "locname");
    localized_.Store(writer);
}

void NameExtender::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const NameExtender*>(prototype);
    if (!source)
        return;
    // No number is added here: if the source's name is taken, the instance keeps its own and a
    // warning is logged.
    SetName(source->name_, false);
    localized_ = source->localized_;
}

void NameExtender::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // The marks that open and close the block carry no value for this class, so they go to the
    // base class and SkipItem isn't called.
    if (item.Flags() & (xIo::xSdl::eReaderIterator::opening | xIo::xSdl::eReaderIterator::closing)) {
        eExtender::LoadIt(item);
    } else if (item.IsKey("name")) {
        string name;
        item >> name;
        // Renumbers, so a loaded entity whose name is already in use still gets a unique one.
        SetName(name, true);
    } else if (item.IsKey("locname")) {
        localized_.Load(item.Reader());
    } else {
        eExtender::LoadIt(item);
        SkipItem(item);
    }
}

}  // namespace Game
