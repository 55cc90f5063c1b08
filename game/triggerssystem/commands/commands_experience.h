#pragma once
// "Experience": gives units experience through their level extenders, which
// raise their levels as it gathers: the entities bearing a tag ("tag", the
// default), the entity of a unique name, or the units of given prototypes
// ("raw"), of one kingdom or every one, and inside a mission zone ("zone").
// The count goes on as it is, negative too; a locked or topped level keeps
// its experience.
//
//     {sc_experience_tag "raiders" 50}
//     {sc_experience_class "knight archer" -50 ""}     // every kingdom, knights first
//     {sc_experience_zone "gate" "knight" 10 "north"}
#include "base/debug.h"
#include "base/named_enum.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/game_api.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_variant_command.h"
#include "game/utility/utility_browse.h"

namespace Game::TriggerSystem {

using ExperienceTag = RIXTemplatedSelectParam<ParamNameGenerated_Tagname, &BrowseTagsWithEmpty>;
using ExperienceName = RIXTemplatedSelectParam<ParamNameGenerated_Namename, &GetNames>;
using ExperienceUnits = RIXTemplatedSetParam<ParamNameGenerated_Unitsname, &Utility::GetRawUnits>;
using ExperienceCount = Utility::RIXTemplatedParam<int32_t, ParamNameGenerated_Countname>;
using ExperienceKingdom = RIXTemplatedSelectParam<ParamNameGenerated_Kingdomname, &GetKingdoms>;
using ExperienceZone = RIXTemplatedSelectParam<ParamNameGenerated_Zonename, &Utility::GetZones>;

// A variant of the parameters: its keyword call opened by the literal.
template <class... Params>
class ExperienceVariant : public SC_TypeBase, public TriggerParamsList<Params...> {
public:
    explicit ExperienceVariant(const char* literal) : literal_(literal) {}
    void Handle() override { this->Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { this->Call(compiler, literal_); }

protected:
    string Count() const { return std::to_string(this->template Value<ExperienceCount>()); }

private:
    const char* literal_;
};

// "U: <units>; C: <count>; K: <kingdom>".
class GAME_API SC_ExperienceTypeClass : public ExperienceVariant<ExperienceUnits, ExperienceCount, ExperienceKingdom> {
public:
    SC_ExperienceTypeClass() : ExperienceVariant("{sc_experience_class") {}
    void Export(string& text, const xRix::eValueInfo& info) const override;
};
// "T: <tag>; C: <count>".
class GAME_API SC_ExperienceTypeTag : public ExperienceVariant<ExperienceTag, ExperienceCount> {
public:
    SC_ExperienceTypeTag() : ExperienceVariant("{sc_experience_tag") {}
    void Export(string& text, const xRix::eValueInfo& info) const override;
};
// "U: <units>; Z: <zone>; C: <count>; K: <kingdom>": the units first,
// though the zone is the first parameter.
class GAME_API SC_ExperienceTypeZone
    : public ExperienceVariant<ExperienceZone, ExperienceUnits, ExperienceCount, ExperienceKingdom> {
public:
    SC_ExperienceTypeZone() : ExperienceVariant("{sc_experience_zone") {}
    void Export(string& text, const xRix::eValueInfo& info) const override;
};
// "N: <name>; C: <count>".
class GAME_API SC_ExperienceTypeName : public ExperienceVariant<ExperienceName, ExperienceCount> {
public:
    SC_ExperienceTypeName() : ExperienceVariant("{sc_experience_name") {}
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

class GAME_API SC_Eperience : public VariantCommand {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;
    // "raw" 0, "tag" 1, "zone" 2, "name" 3.
    static const xEnumWithNames::eItem kTypes[];
    static constexpr const char* kNoNamed = "Can not find named entity with name == ";
    static constexpr xDebug::eWhere kNoNamedWhere{"TriggersSystem/Commands/Entity/Experience", 96};
    static constexpr xDebug::eWhere kNoLevelWhere{"TriggersSystem/Commands/Entity/Experience", 104};

    // "tag"; hears the check event and checks nothing.
    SC_Eperience();

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;

    // The keywords' actions.
    static void ByTag(const string& tag, const int& count);
    static void ByClass(const string& rawIds, const int& count, const string& kingdom);
    static void InZone(const string& zone, const string& rawIds, const int& count, const string& kingdom);
    static void ByName(const string& name, const int& count);

    SC_ExperienceTypeClass raw;
    SC_ExperienceTypeTag tag;
    SC_ExperienceTypeZone zone;
    SC_ExperienceTypeName name;
};

}  // namespace Game::TriggerSystem
