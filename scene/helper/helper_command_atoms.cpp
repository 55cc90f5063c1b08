// The atoms "camera.trajectory", "entity.spawn", "sound" and
// "sound_ambient", and the registration of the commands' atoms.
#include "scene/helper/internal/helper_command_atoms.h"

#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_script_values.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/entity/entity_spawn.h"
#include "scene/helper/helper_camera_player.h"
#include "scene/helper/helper_registered_objects.h"
#include "scene/scene/scene_sound.h"
#include "script/base.h"
#include "script/error_marker.h"

namespace xHelper {
namespace {

// Names the place in the code that the warning about an unknown trajectory id is reported from.
constexpr xDebug::eWhere kNoTrajectory{"helper_command_atoms", __LINE__};

// The only operand as a text; false (after the check's warning) when it is
// missing or of another type.
bool Name(const xScript::eAtom& atom, const xRix::eValue* begin, const xRix::eValue* end, string* name)
{
    // The empty range is tested first because *begin must not be read when there is no operand.
    // Operands after the first are not looked at.
    if (begin == end || !atom.ConvertArg(name, *begin, ""))
        return false;
    *name = NormalisedName(*name);
    return true;
}

// Gives each atom class a plain function whose address the registration can take. Every call
// allocates a new object, and nothing here keeps or frees it.
template <class T>
xScript::eAtom* Make()
{
    return new T;
}

}  // namespace

// Works on a copy and leaves the argument alone, so that spellings differing in case or slash
// direction meet in one name: Doors\Gate becomes doors/gate.
string NormalisedName(const string& name)
{
    string normal = name;
    AsciiLower(&normal);
    for (char& c : normal)
        if (c == '\\')
            c = '/';
    return normal;
}

const xScript::eAtom* eAtom_eCameraTrajectory::Eval(xRix::eValue* result, const xRix::eValue* begin,
                                                    const xRix::eValue* end, void*, void**) const
{
    // The error marker goes in first, so each return below leaves it as the result without setting
    // it again.
    xScript::SetErr(result);
    // A missing operand leaves -1, which goes on to the lookup and ends in the warning if nothing
    // is found. An operand that does not convert returns before that lookup.
    int number = -1;
    if (begin != end && !ConvertArg(&number, *begin, ""))
        return nullptr;
    // The static_cast relies on the type passed with the number: the lookup has to match it, since
    // the cast checks nothing itself.
    auto* trajectory = static_cast<const xCamera::eTrajectory*>(RegisteredObject(number, &typeid(xCamera::eTrajectory)));
    if (!trajectory) {
        xDebug::Warning(0, kNoTrajectory, format("%1%: trajectory id not specified") % Name());
        return nullptr;
    }
    if (xCamera::ePlayer* player = xCamera::ePlayer::Get())
        player->Start(trajectory, 0);
    return nullptr;
}

const xScript::eAtom* eAtom_eEntitySpawn::Eval(xRix::eValue* result, const xRix::eValue* begin,
                                               const xRix::eValue* end, void*, void**) const
{
    xScript::SetErr(result);
    string raw;
    // Qualified because the atom has a Name() of its own, which an unqualified call inside the
    // member would find first.
    if (!xHelper::Name(*this, begin, end, &raw))
        return nullptr;
    const xEntity::eEntity* context = xEntity::ScriptContextEntity();
    const xEntity::xRaw::eId id(raw);
    xEntity::eSpawn spawn(id);
    // The new entity starts where the script's context entity stands, or at the origin when the
    // script runs without one.
    spawn.Position(context ? context->Position() : Vec3(0, 0, 0));
    // Without a prototype the builder's end reports it, once; the value
    // stays the error marker, so that no statement works on an entity that
    // is not there.
    if (!id.Entity())
        return nullptr;
    // Only an entity that was really made replaces the error marker; a null from DoSpawn leaves it
    // in place.
    if (xEntity::eEntity* made = spawn.DoSpawn())
        xEntity::Set(made, result);
    return nullptr;
}

const xScript::eAtom* eAtom_sound::Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end,
                                        void*, void**) const
{
    xScript::SetErr(result);
    string sound;
    if (!xHelper::Name(*this, begin, end, &sound))
        return nullptr;
    const xEntity::eEntity* context = xEntity::ScriptContextEntity();
    // The context entity gives the position and is also passed along itself; without one the sound
    // starts at the origin with a null entity.
    xScene::xSound::Start(sound, context ? context->Position() : Vec3(0, 0, 0), false, context, nullptr);
    return nullptr;
}

const xScript::eAtom* eAtom_sound_ambient::Eval(xRix::eValue* result, const xRix::eValue* begin,
                                                const xRix::eValue* end, void*, void**) const
{
    xScript::SetErr(result);
    string sound;
    if (!xHelper::Name(*this, begin, end, &sound))
        return nullptr;
    // Unlike "sound", this takes no position and no entity, so the script's context plays no part.
    xScene::xSound::Start(sound, false);
    return nullptr;
}

namespace xInternal {

// Ties the script names to creator functions. No atom is created here; that happens when a
// registered function is called.
void RegisterCommandAtoms(xScript::eBase& base)
{
    base.AtomRegister("camera.trajectory", &Make<eAtom_eCameraTrajectory>);
    base.AtomRegister("entity.for_each", &Make<eEntityForEach>);
    base.AtomRegister("entity.spawn", &Make<eAtom_eEntitySpawn>);
    base.AtomRegister("sound", &Make<eAtom_sound>);
    base.AtomRegister("sound_ambient", &Make<eAtom_sound_ambient>);
}

}  // namespace xInternal
}  // namespace xHelper
