// A unit action's own state: its binding, its cool-down, its pets and its
// stored block.
#include "game/inventoryitems/inventoryitems_unit_action.h"

#include <string>

#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_actions_db.h"
#include "game/stdlib/stdlib_report.h"
#include "game/utility/utility_stored_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"

namespace Game::UnitActions {
namespace {

// Manages what one unit remembers about an action: a pointer to a shared description, the game
// time at which the cool-down ends, and links to summoned pets. The pet links live in raw bytes,
// so constructing, copying and destroying them is done by hand, with petCount_ marking where the
// live links stop. The cool-down is an absolute time on a wrapping millisecond clock, with 0
// reserved for ready. Store turns it into seconds left and Load counts those from the clock of the
// new session, so a saved action does not depend on the old clock.
constexpr xDebug::eWhere kNoData{"Game/Units/Actions/UnitAction", 0};
constexpr xDebug::eWhere kTooManyPets{"Game/Units/Actions/UnitAction", 1};

}  // namespace

UnitAction::UnitAction() { InitTables(); }

UnitAction::UnitAction(const ActionStaticData* description) : data_(description) { InitTables(); }

// The tables are filled afresh rather than copied. petCount_ is already 0 from its member
// initialiser, so the ClearPets inside CopyPets finds nothing to destroy in the raw room.
UnitAction::UnitAction(const UnitAction& other)
    : data_(other.data_), coolDownEnd_(other.coolDownEnd_)
{
    InitTables();
    CopyPets(other);
}

UnitAction& UnitAction::operator=(const UnitAction& other)
{
    // Without this test a self-assignment would lose the pets, because CopyPets empties this
    // object before it reads the other one.
    if (this == &other)
        return *this;
    data_ = other.data_;
    coolDownEnd_ = other.coolDownEnd_;
    CopyPets(other);
    return *this;
}

// The compiler sees petRoom_ as plain bytes and would not run the links' destructors by itself.
UnitAction::~UnitAction() { ClearPets(); }

void UnitAction::PushPet(xEntity::eEntity* pet)
{
    // Builds the link in place in the first free slot. The count rises afterwards, so it does not
    // cover a slot whose link is not yet made.
    new (&PetAt(petCount_)) PetLink(pet);
    ++petCount_;
}

void UnitAction::CopyPets(const UnitAction& other)
{
    ClearPets();
    // Each a copy of the other's link: one that waits for the end of the
    // load waits on.
    for (uint32_t i = 0; i < other.petCount_; ++i) {
        new (&PetAt(petCount_)) PetLink(other.PetAt(i));
        ++petCount_;
    }
}

void UnitAction::ClearPets()
{
    while (petCount_ != 0)
        PetAt(--petCount_).~PetLink();
}

const ActionStaticData& UnitAction::CheckedData() const
{
    // Static because Name hands out a reference into the result, which has to stay valid after the
    // call.
    static const ActionStaticData none;
    if (data_)
        return *data_;
    ReportError(kNoData, "Static data not set");
    return none;
}

const eTag& UnitAction::Name() const { return CheckedData().name; }

float UnitAction::CoolDownSeconds() const { return CheckedData().coolDown; }

void UnitAction::CoolDownFor(float seconds)
{
    // The sum may wrap: 1.5 seconds started at clock 4294966296 ends at 500. IsCoolingDown and
    // CooldownLeft allow for this by taking differences. A sum of exactly 0 would read as ready,
    // so it is moved to 1, one millisecond late.
    coolDownEnd_ = eQuantImpl::current + static_cast<uint32_t>(seconds * 1000.0f);
    // 0 means ready.
    if (coolDownEnd_ == 0)
        coolDownEnd_ = 1;
}

void UnitAction::StartCooldown()
{
    // A cool-down of 0 or less leaves coolDownEnd_ as it was; it does not clear a running one.
    const float seconds = CoolDownSeconds();
    if (seconds > 0.0f)
        CoolDownFor(seconds);
}

bool UnitAction::IsCoolingDown()
{
    if (coolDownEnd_ == 0)
        return false;
    // Unsigned difference: the game clock wraps.
    if (static_cast<int32_t>(coolDownEnd_ - eQuantImpl::current) > 0)
        return true;
    // Forgetting a passed end matters: if it were kept for more than 2^31 milliseconds, about 25
    // days, the signed difference would turn positive again and the action would seem to be
    // cooling down.
    coolDownEnd_ = 0;
    return false;
}

float UnitAction::CooldownLeft() const
{
    if (coolDownEnd_ == 0)
        return 0.0f;
    // The signed cast gives a passed end a small negative value, such as -0.5 for an end of 1000
    // at clock 1500, where an unsigned difference would be huge.
    return static_cast<float>(static_cast<int32_t>(coolDownEnd_ - eQuantImpl::current)) * 0.001f;
}

bool UnitAction::AddPet(xEntity::eEntity* pet)
{
    // Slots of pets that are gone are taken again first.
    for (uint32_t i = 0; i < petCount_; ++i)
        if (!PetAt(i).Get()) {
            // The slot already holds a live link, so it is assigned to and not constructed again,
            // and the count stays the same.
            PetAt(i) = pet;
            return true;
        }
    if (petCount_ >= kMaxPets)
        return false;
    PushPet(pet);
    return true;
}

uint32_t UnitAction::LivePets() const
{
    uint32_t alive = 0;
    for (uint32_t i = 0; i < petCount_; ++i)
        alive += PetAt(i).Get() != nullptr;
    return alive;
}

void UnitAction::CompactPets()
{
    uint32_t kept = 0;
    for (uint32_t i = 0; i < petCount_; ++i)
        if (xEntity::eEntity* pet = PetAt(i).Get()) {
            // kept never runs ahead of i, so no link is overwritten before it has been read. With
            // slots A, gone, C, the link to C moves to slot 1, kept becomes 2 and the third slot
            // is destroyed.
            if (kept != i)
                PetAt(kept) = pet;
            ++kept;
        }
    while (petCount_ > kept)
        PetAt(--petCount_).~PetLink();
}

void UnitAction::Store(xIo::xSdl::eWriter& writer) const
{
    xIo::xSdl::eWriter::eBlock block(writer, "action");
    writer["name"] << Name().str();
    if (coolDownEnd_ != 0) {
        // Store is const and cannot clear a passed end, so the time left may be negative here; the
        // test below then omits the key, and Load takes a missing key as ready.
        const float left = CooldownLeft();
        if (left > 1e-6f)
            writer["cool_down"] << left;
    }
    // Counted with the same test as the loop that writes the ids, so the number written matches
    // the ids that follow even when some links are dead.
    const uint32_t alive = LivePets();
    if (alive == 0)
        return;
    xIo::xSdl::eWriter::eBlock pets(writer, "pets");
    pets << int(alive);
    for (uint32_t i = 0; i < petCount_; ++i)
        if (xEntity::eEntity* pet = PetAt(i).Get())
            xEntity::Store(pet, writer);
}

eTag UnitAction::Load(xIo::xSdl::eReader& reader, const ActionsDB& db)
{
    eTag read;
    coolDownEnd_ = 0;
    ClearPets();
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("name")) {
            string name;
            item >> name;
            read = eTag(name.c_str());
            data_ = db.Find(read);
        } else if (item.IsKey("cool_down")) {
            float left = 0.0f;
            item >> left;
            coolDownEnd_ = 0;
            // The upper bound keeps the end within reach of the signed comparison: just under 1e6
            // seconds is about 1e9 milliseconds, below 2^31. Values outside the range, NaN
            // included, leave the action ready.
            if (left > 1e-6f && left < 1e6f)
                CoolDownFor(left);
        } else if (item.IsKey("pets")) {
            int count = 0;
            item >> count;
            ClearPets();
            // A save of more pets than an action keeps: the first ones are read.
            if (count > int(kMaxPets))
                ReportError(kTooManyPets, "Action \"" + read.str() + "\" stores " + std::to_string(count) +
                                              " pets: " + StackArrayOverflowText(kMaxPets, kMaxPets + 1));
            // A negative count reads no ids. The slot is made before its id is resolved because
            // LinkStoredId works on the link itself, which must already stand in its place in the
            // room.
            for (int i = 0; i < count && i < int(kMaxPets); ++i) {
                int id = -1;
                item >> id;
                // A pet is summoned after its master and stored after it.
                PushPet(nullptr);
                Utility::LinkStoredId(PetAt(petCount_ - 1), id);
            }
            // The ids past the room are left unread.
            if (count > int(kMaxPets))
                item.Reader().SkipBlock(true);
        } else {
            SkipItem(item);
        }
    }
    return read;
}

}  // namespace Game::UnitActions
