// The entity's debug text: its sections, its drawing, its flags and the
// console commands that hand it out and take it back.
#include "game/extenders/extenders_entity_debug_info.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_motivator.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_building_section.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_guard_point.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_level.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_build_area.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "render/context/camera.h"
#include "render/draw/line.h"
#include "render/draw/shape.h"
#include "render/text/text.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "rix/value_pack.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_zones.h"
#include "scene/helper/helper_zone.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene.h"
#include "script/atom.h"

namespace Game {
namespace {

// Draws lines of facts above an entity and lets console commands give that text to a whole scene
// or take it away. A paint notice leads to Paint, which has Compose rebuild the text from the
// owner's other extenders, renders it, and then outlines the build area. A piece of a building
// passes the notice on to the building's own text instead. The flags pick the sections, and one
// table of names serves the RIX parameters, the stored form and the loader.
struct FlagName {
    const char* key;
    const char* shown;
};
// Row i names flags_[i], so the rows must stand in the order of the Flag enum. A missing row would
// still compile and leave null names at the end. Files are matched by key, not by position.
constexpr std::array<FlagName, EntityDebugInfo::kFlags> kFlagNames = {{
    {"showfatherland", "ShowFatherland"},
    {"showhealth", "ShowHealth"},
    {"showcurrenttask", "ShowCurrentTask"},
    {"showtreasures", "ShowTreasures"},
    {"showlevelupinfo", "ShowLevelUpInfo"},
    {"showorderflags", "ShowOrderFlags"},
    {"showguardpoints", "ShowGuardPoints"},
    {"showsafetyemittionarea", "ShowSafetyEmittionArea"},
    {"showmotivation", "ShowMotivation"},
    {"showbuildarea", "ShowBuildArea"},
}};

void Append(string& text, int32_t value)
{
    // The longest value, -2147483648, takes 11 characters, so the conversion can't run out of
    // room. to_chars writes no closing zero, hence the append by range.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof(digits), value).ptr;
    text.append(digits, end);
}

// As the formatter writes a float in place of "%1%".
void Append(string& text, float value)
{
    char digits[32];
    // "%g" keeps six significant digits: 12.5 stays 12.5, while 1234567 becomes 1.23457e+06. A
    // negative length, which reports a failure, is turned into 0 below and adds nothing.
    const int length = std::snprintf(digits, sizeof(digits), "%g", double(value));
    text.append(digits, size_t(std::max(0, length)));
}

void Line(string& text, const char* before, int32_t value, const char* after)
{
    text += before;
    Append(text, value);
    text += after;
}

// The money (kind 0) of a keeper, as the formatter writes the float.
void MoneyLine(string& text, const char* before, const TreasureKeeper& keeper)
{
    text += before;
    Append(text, keeper.Get(0));
    text += '\n';
}

// The brownie's mood, then the money of the cash machine's tax and
// personal accounts, each when the machine keeps it.
void BuildingLines(string& text, const Building& building)
{
    text += "Brownie mood: ";
    Append(text, building.brownie.mood.current);
    text += '\n';
    const Utils::CashMachine* machine = building.cashMachine.get();
    // A building without a cash machine still shows its mood.
    if (!machine)
        return;
    if (const TreasureKeeper* tax = machine->GetAccount(Utils::CashCard::kTax))
        MoneyLine(text, "Tax money: ", *tax);
    if (const TreasureKeeper* personal = machine->GetAccount(Utils::CashCard::kPersonal))
        MoneyLine(text, "Personal money: ", *personal);
}

void HealthLine(string& text, const Game::Health& health)
{
    const Utility::ValueBounds<float>& value = health.Value();
    text += "Health : ";
    text += StrUtils::ToString(value.current);
    // Equal bounds give no share: there is nothing to divide by.
    if (value.useMin && value.useMax && value.max != value.min) {
        text += " (";
        // The share is taken from the clamped value, though the figure before it is the raw one.
        // With bounds 0 and 200, a current value of 50 gives 25, and 250 is shown as 250 but gives
        // 100.
        text += StrUtils::ToString((value.Clamp(value.current) - value.min) * 100.0f / (value.max - value.min));
        text += "%)\n";
    } else {
        text += '\n';
    }
}

// One class serves both commands: show_ fixes at construction whether Eval adds the extender or
// removes it.
class ToggleAtom : public xScript::eStandaloneAtom {
public:
    explicit ToggleAtom(bool show) : show_(show) {}
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        if (xScene::eScene* scene = xScene::eScene::the) {
            // Removing changes no entity list: the entities stay.
            for (xEntity::eEntity* entity : scene->Entities()) {
                xEntity::eExtender* info = entity ? entity->ExtenderFind(EntityDebugInfo::FastId()) : nullptr;
                // An entity already in the wanted state is passed over, so a repeated show command
                // adds no second text.
                if (show_ && !info)
                    entity->ExtenderCreate("entitydebuginfo");
                else if (!show_ && info)
                    entity->Extenders()->Remove(info);
            }
        }
        // The command has no answer of its own; a caller that wants a result gets 0.
        if (result)
            xRix::Pack(int32_t(0), result);
        return nullptr;
    }

private:
    bool show_;
};

}  // namespace

// flags_ has no initializer in the class, so without this fill its values would be indeterminate.
// Everything is shown until a prototype, a file or an edit says otherwise.
EntityDebugInfo::EntityDebugInfo() { flags_.fill(true); }

int EntityDebugInfo::FastId()
{
    // The id is taken on the first call and stays the same for the rest of the run.
    static const int id = xEntity::NextFastId();
    return id;
}

xScript::eAtom* EntityDebugInfo::MakeShowCommand() { return new ToggleAtom(true); }
xScript::eAtom* EntityDebugInfo::MakeHideCommand() { return new ToggleAtom(false); }

void EntityDebugInfo::OnNotify(xEntity::eNotify& notify)
{
    if (uint32_t(notify) == xEntity::NOTIFY_OWNER_SET && Owner()) {
        // Set from the owner rather than stored or copied from a prototype. RIX_Handle can switch
        // it afterwards, which hides or shows the building lines.
        buildingInfo_ = Extender<Building>(Owner()) != nullptr;
    } else if (Notify<xEntity::NC_Rix>()) {
    } else if (Notify<xEntity::NC_Paint>()) {
        // A piece draws its building's text, when the building has one.
        if (const BuildingPiece* piece = Extender<BuildingPiece>(Owner())) {
            if (EntityDebugInfo* building = Extender<EntityDebugInfo>(piece->BuildingEntity()))
                if (building != this)
                    building->Paint();
            // A piece never draws its own text, even when its building has none to draw.
            return;
        }
        Paint();
    }
}

void EntityDebugInfo::Compose()
{
    // The string is reused from paint to paint, so the old lines must go first. This also leaves
    // it empty when there is no owner.
    text_.clear();
    const xEntity::eEntity* owner = Owner();
    if (!owner)
        return;
    // The building is looked up again because buildingInfo_ only tells whether to show it and may
    // be out of step with the owner's extenders.
    if (buildingInfo_)
        if (const Building* building = Extender<Building>(owner))
            BuildingLines(text_, *building);
    if (Shows(kFatherland))
        if (const EntityNationality* nationality = Extender<EntityNationality>(owner)) {
            text_ += "FatherLand : ";
            text_ += nationality->FatherLand().Name();
            text_ += '\n';
        }
    if (Shows(kHealth))
        if (const Game::Health* health = Extender<Game::Health>(owner))
            HealthLine(text_, *health);
    if (Shows(kCurrentTask)) {
        if (const AI::Behaviour* behaviour = Extender<AI::Behaviour>(owner)) {
            const char* task = behaviour->CurrentTaskName();
            text_ += "Task: ";
            text_ += task ? task : "none";
            text_ += '\n';
        }
        // This assigns instead of appending: the lines gathered so far, such as kingdom and
        // health, are dropped for a dead owner, while the sections below still add theirs. Moving
        // a section across this point changes what a dead entity shows. With the task flag off,
        // the death line doesn't appear at all.
        if (IsDead(owner))
            text_ = "death\n\n";
    }
    if (Shows(kTreasures))
        if (const Unit* unit = Extender<Unit>(owner)) {
            MoneyLine(text_, "TaxMoney: ", unit->taxCard.keeper);
            MoneyLine(text_, "PersonalMoney: ", unit->personalCard.keeper);
        }
    if (Shows(kLevelUpInfo))
        if (const Level* level = Extender<Level>(owner)) {
            Line(text_, "Level: ", level->CurrentLevel(), ".\n");
            text_ += "Experience: ";
            Append(text_, level->Experience());
            text_ += ".\n";
        }
    if (Shows(kGuardPoints))
        if (const GuardPoint* post = Extender<GuardPoint>(owner))
            Line(text_, "Guards count: ", int32_t(post->Guards().size()), "\n");
    if (Shows(kMotivation))
        if (const AI::Motivator* motives = Extender<AI::Motivator>(owner)) {
            text_ += "Current motive: ";
            text_ += AI::Motivator::MotiveName(motives->CurrentMotive());
            text_ += ".\n";
            // The values of these two motives are listed whichever motive is current.
            for (int32_t motive : {AI::kWork, AI::kRelaxation}) {
                text_ += AI::Motivator::MotiveName(motive);
                text_ += ": ";
                Append(text_, motives->MotiveValue(motive));
                text_ += ".\n";
            }
        }
}

// Composes anew on each call, so changed flags and facts show in the next paint. The text and the
// build area are independent: an empty text doesn't stop the outline.
void EntityDebugInfo::Paint()
{
    Compose();
    if (!text_.empty()) {
        xRender::xText::TextPrepare(this, 0);
        xRender::xText::TextSet("<e(shadow)> " + text_);
        // Compose leaves the text empty without an owner, so a text to draw means that Owner() is
        // not null here.
        xRender::xText::TextRender(Owner()->Position(), xRender::L_DIALOG, 0);
    }
    if (Shows(kBuildArea))
        PaintBuildArea();
}

// Takes the outline of the placed build area, finds the middle of its extent, and draws it flat at
// the land's height there. It gives up quietly when there is no area, no supported shape or no
// view of it.
void EntityDebugInfo::PaintBuildArea() const
{
    const xEntity::eZone* area = GetBuildAreaZone(Owner());
    const xGeometry::eBoundingObject* bound = area ? area->Placed() : nullptr;
    if (!bound)
        return;
    // The outline's kinds; others (concave and compound areas) draw nothing.
    const xGeometry::eObjectType* kind = bound->Shape().second;
    const xGeometry::eObjectType* kinds[] = {&xGeometry::type_eBox2, &xGeometry::type_eObb2, &xGeometry::type_eCircle2,
                                             &xGeometry::type_eCapsule2, &xGeometry::type_ePolygon2};
    if (!kind || std::none_of(std::begin(kinds), std::end(kinds), [&](const auto* k) { return k->type == kind->type; }))
        return;
    xRender::eShape shape;
    const std::vector<xRender::xLine::eVertex>& outline = shape.Area(bound).Points();
    // Both front() and the index size() - 2 further down rely on at least two points.
    if (outline.size() < 2)
        return;
    // The extent starts from the first point and grows to hold the others. Corners at (0, 0) and
    // (10, 4) give the centre (5, 2).
    Vec2 low(outline.front().position.x, outline.front().position.y), high = low;
    for (const xRender::xLine::eVertex& vertex : outline) {
        const Vec2 point(vertex.position.x, vertex.position.y);
        low = Vec2(std::min(low.x, point.x), std::min(low.y, point.y));
        high = Vec2(std::max(high.x, point.x), std::max(high.y, point.y));
    }
    const Vec2 centre((low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f);
    const float height = xScene::LandAltitude(centre);
    // The centre alone stands for the whole area in this test, and without a perspective camera
    // nothing is drawn.
    if (!xRender::cameraPerspective || !xRender::cameraPerspective->InView(Vec3(centre.x, centre.y, height)))
        return;
    const xRender::xLine::eLiner liner(xRender::L_DEBUG, true);
    shape.Color(xColors::BLUE).Height(height).Draw(liner);
    // Only polygons get the red mark. A square's outline of five points, the fifth closing it, has
    // the mark at index 3, its fourth corner.
    if (dynamic_cast<const xGeometry::eBoundingTemplate<xGeometry::ePolygon2>*>(bound))
    {
        // The last point before the one closing the outline.
        const Vec3& last = outline[outline.size() - 2].position;
        xHelper::DrawGroundedCircle(Vec3(last.x, last.y, height), 0.1f, xColors::RED, liner, 0.0f);
    }
}

void EntityDebugInfo::RIX_Handle()
{
    // The switch is offered only where it has an effect, since Compose writes building lines for a
    // Building alone.
    if (Extender<Building>(Owner()))
        xRix::Param("ShowBuildingInfo", buildingInfo_);
    for (size_t i = 0; i < kFlagNames.size(); ++i)
        xRix::Param(kFlagNames[i].shown, flags_[i]);
    eExtender::RIX_Handle();
}

void EntityDebugInfo::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    // The flags are written whether or not they equal the prototype's. The text and buildingInfo_
    // are left out, as they are worked out again from the owner.
    eExtender::Store(writer, prototype);
    for (size_t i = 0; i < kFlagNames.size(); ++i)
        writer[kFlagNames[i].key] << flags_[i];
}

void EntityDebugInfo::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    // The cast gives null for a missing prototype or one of another class, and the constructor's
    // flags then stand.
    if (const auto* source = dynamic_cast<const EntityDebugInfo*>(prototype)) {
        flags_ = source->flags_;
        text_ = source->text_;
    }
}

void EntityDebugInfo::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.Flags() & xIo::xSdl::eReaderIterator::onItem) {
        for (size_t i = 0; i < kFlagNames.size(); ++i)
            if (item.IsKey(kFlagNames[i].key)) {
                item >> flags_[i];
                return;
            }
        // Keys of older files.
        if (item.IsKey("showsatiety") || item.IsKey("showjoy") || item.IsKey("showname")) {
            // The value must be skipped as well as marked, because no field here reads it.
            item.MarkHandled();
            item.Reader().SkipBlock(true);
            return;
        }
    }
    // The base class gets its chance first; SkipItem then passes over the item only if it is still
    // unmatched. In the other order the base's own keys would be lost.
    eExtender::LoadIt(item);
    SkipItem(item);
}

}  // namespace Game
