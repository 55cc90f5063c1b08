// The vehicle chassis' block: the locomotion loader with its gear lists,
// the fuel bag, the speeds and the stored gear state.
#include <algorithm>
#include <cmath>

#include "base/debug.h"
#include "features/chassis_vehicle.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/scene/scene_manager_flags.h"

namespace xEntity {

namespace {

constexpr xDebug::eWhere kTooManyGears{"chassis_vehicle", 61};
constexpr xDebug::eWhere kGearOrder{"chassis_vehicle", 62};
constexpr xDebug::eWhere kBadTime{"chassis_vehicle", 63};
// Kilometres per hour to metres per second: 36 becomes 10.
constexpr float kKmh = 0.2777778f;
// The low three bits of vehicleFlags_ are the ones an instance takes from its prototype.
constexpr uint8_t kCopiedVehicleFlags = 7;

// Numbers up to the end of the item: at most five, each above the last.
void LoadGears(xIo::xSdl::eReader& reader, eChassisVehicle::eGears& gears)
{
    // Read into a set of its own, so the caller's gears are untouched until the whole list has
    // been read.
    eChassisVehicle::eGears read;
    read.count = 0;
    while (reader.Test(xIo::xSdl::lexFloat)) {
        if (read.count == 5)
            xDebug::Error(kTooManyGears, "Too many gears specified");
        const float ratio = reader.GetFloat();
        // Written as a negated "greater" so that an equal ratio and a NaN are reported as well:
        // 0.2 0.5 0.5 fails at the third number.
        if (read.count > 0 && !(ratio > read.ratio[read.count - 1]))
            xDebug::Error(kGearOrder, "Gear ratios must have ascending order");
        read.ratio[read.count++] = ratio;
    }
    // An empty list keeps the set it had: a set needs one gear at least.
    if (read.count > 0)
        gears = read;
}

}  // namespace

// Most settings are single numbers, found by name in a table of member pointers; a new one needs
// only a member and a row. Keys that match nothing are passed over. The times are checked after
// the whole block is read, so the order of keys doesn't matter.
void eChassisVehicle::eLocomotionLoader::Load(xIo::xSdl::eReader& reader)
{
    struct eKey {
        const char* name;
        float eLocomotionLoader::*value;
    };
    static constexpr eKey keys[] = {
        {"maxspeed", &eLocomotionLoader::maxspeed},   {"starttime", &eLocomotionLoader::starttime},
        {"braketime", &eLocomotionLoader::braketime}, {"stoptime", &eLocomotionLoader::stoptime},
        {"turnradius", &eLocomotionLoader::turnradius}, {"turntime", &eLocomotionLoader::turntime},
        {"turnstart", &eLocomotionLoader::turnstart}, {"turnstop", &eLocomotionLoader::turnstop},
        {"maxslope", &eLocomotionLoader::maxslope},   {"fallslope", &eLocomotionLoader::fallslope},
        {"steeron", &eLocomotionLoader::steeron},     {"steeroff", &eLocomotionLoader::steeroff},
        {"splineradius", &eLocomotionLoader::splineradius},
    };
    for (xIo::xSdl::eReaderIterator it = reader.begin(); it != reader.end(); ++it) {
        // The gear keys carry lists, so they are taken before the table, whose rows read one
        // number.
        if (it.IsKey("gears")) {
            LoadGears(reader, gears);
            continue;
        }
        if (it.IsKey("reargears")) {
            LoadGears(reader, reargears);
            continue;
        }
        for (const eKey& key : keys)
            if (it.IsKey(key.name)) {
                it >> this->*key.value;
                break;
            }
    }
    // The rates divide by these times: one of no length keeps its default.
    const eLocomotionLoader defaults;
    struct eTime {
        const char* name;
        float eLocomotionLoader::*value;
    };
    static constexpr eTime times[] = {{"starttime", &eLocomotionLoader::starttime},
                                      {"braketime", &eLocomotionLoader::braketime},
                                      {"stoptime", &eLocomotionLoader::stoptime},
                                      {"turntime", &eLocomotionLoader::turntime},
                                      {"turnstart", &eLocomotionLoader::turnstart},
                                      {"turnstop", &eLocomotionLoader::turnstop}};
    // The negated test catches zero, negative times and NaN alike. A stoptime of 0 draws a warning
    // and goes back to the loader's default, while the other settings keep what was read.
    for (const eTime& time : times)
        if (!(this->*time.value > 0.00001f)) {
            xDebug::Warning(0, kBadTime, string("locomotion: ") + time.name + " must be above 0.00001, the default is kept");
            this->*time.value = defaults.*time.value;
        }
}

void eChassisVehicle::LoadSpeeds(xIo::xSdl::eReader& reader)
{
    for (xIo::xSdl::eReaderIterator it = reader.begin(); it != reader.end(); ++it) {
        // Only the speeds named in the block change, and the conversion touches just the one read
        // here, so no speed is converted twice.
        float* speed = it.IsKey("slow") ? &slow_ : it.IsKey("normal") ? &normal_ : it.IsKey("fast") ? &fast_ : nullptr;
        if (speed) {
            it >> *speed;
            *speed *= kKmh;
        }
    }
}

void eChassisVehicle::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.Flags() & xIo::xSdl::eReaderIterator::onItem) {
        xIo::xSdl::eReader& reader = item.Reader();
        if (item.IsKey("locomotion")) {
            // A fresh loader starts from its defaults, so a key left out of the block reaches
            // OnLocomotionLoader as the default, not as the value now in force.
            eLocomotionLoader loader;
            loader.Load(reader);
            OnLocomotionLoader(loader);
        } else if (item.IsKey("fuelbag")) {
            fuel_.Load(reader);
        } else if (item.IsKey("speed")) {
            LoadSpeeds(reader);
        } else if (item.IsKey("currentgeardir")) {
            int32_t direction = gearDirection_;
            item >> direction;
            gearDirection_ = eGearDirection(std::clamp(direction, 0, 2));
            directionSign_ = direction != 0 ? -1 : 1;
        } else if (item.IsKey("currentspeed")) {
            item >> currentSpeed_;
        } else if (item.IsKey("currentgear")) {
            item >> currentGear_;
        } else if (item.IsKey("currentturnspeed")) {
            item >> currentTurnSpeed_;
        } else if (item.IsKey("dontuseslope")) {
            bool on = true;
            item >> on;
            // False clears the bit, so an item can also take back a setting made earlier.
            vehicleFlags_ = uint8_t(on ? vehicleFlags_ | VF_DontUseSlope : vehicleFlags_ & ~VF_DontUseSlope);
        } else if (item.IsKey("crashdriverkickass")) {
            bool on = true;
            item >> on;
            crashFlags_ = on ? crashFlags_ | kCrashKickAss : crashFlags_ & ~kCrashKickAss;
        }
    }
    // The base gets every item, including those handled above.
    eChassis::LoadIt(item);
    // A stored gear beyond its set stands for its top gear.
    currentGear_ = std::clamp(currentGear_, 0, Gears().count - 1);
}

void eChassisVehicle::Store(xIo::xSdl::eWriter& writer, const eResource* base) const
{
    eChassis::Store(writer, base);
    // A base of another type gives null here, and the fuel is then stored with no prototype to
    // compare against.
    const auto* prototype = dynamic_cast<const eChassisVehicle*>(base);
    fuel_.Store(writer, prototype ? &prototype->fuel_ : nullptr);
    // What follows is the state of motion, written only when state is being stored. The fuel above
    // goes out in either case.
    if (!xScene::Storing(xScene::ESF_STATE))
        return;
    // Speeds too small to matter are left out, as are gear 0 and the neutral direction below; an
    // item that is absent leaves the loaded chassis with the value it has.
    if (std::fabs(currentSpeed_) >= 0.00001f)
        writer["currentspeed"] << currentSpeed_;
    if (currentGear_ != 0)
        writer["currentgear"] << currentGear_;
    if (gearDirection_ != GD_Neutral)
        writer["currentgeardir"] << int32_t(gearDirection_);
    if (std::fabs(currentTurnSpeed_) >= 0.00001f)
        writer["currentturnspeed"] << currentTurnSpeed_;
}

// Copies the settings that came from the prototype's block. The state of motion, such as the
// current speed, gear and direction, isn't copied here.
void eChassisVehicle::MakeInstance(const eResource* base, unsigned long key)
{
    eChassis::MakeInstance(base, key);
    const auto* prototype = dynamic_cast<const eChassisVehicle*>(base);
    // With a base of another type only the base class's part is done, and the speed isn't set
    // anew.
    if (!prototype)
        return;
    maxSpeed_ = prototype->maxSpeed_;
    accStarting_ = prototype->accStarting_;
    brakeDeceleration_ = prototype->brakeDeceleration_;
    stopDeceleration_ = prototype->stopDeceleration_;
    turnSpeed_ = prototype->turnSpeed_;
    turnRadius_ = prototype->turnRadius_;
    wheelRadius_ = prototype->wheelRadius_;
    maxSlope_ = prototype->maxSlope_;
    fallSlope_ = prototype->fallSlope_;
    forwardGears_ = prototype->forwardGears_;
    rearGears_ = prototype->rearGears_;
    fuel_ = prototype->fuel_;
    // Must follow the assignment, which replaces the whole bag: the copy has to belong to this
    // chassis, not to the prototype.
    fuel_.Owner(this);
    slow_ = prototype->slow_;
    normal_ = prototype->normal_;
    fast_ = prototype->fast_;
    // Takes the copied bits from the prototype and the rest from the instance: 8 here and 5 there
    // give 13.
    vehicleFlags_ = uint8_t((vehicleFlags_ & ~kCopiedVehicleFlags) | (prototype->vehicleFlags_ & kCopiedVehicleFlags));
    crashFlags_ = (crashFlags_ & ~kCrashKickAss) | (prototype->crashFlags_ & kCrashKickAss);
    // Comes after the copies, since SetMovementSpeed caps by maxSpeed_ and picks the mode by
    // comparing with slow_ and normal_.
    SetMovementSpeed(GetMovementSpeed(GetMovementMode(), MT_Normal));
}

}  // namespace xEntity
