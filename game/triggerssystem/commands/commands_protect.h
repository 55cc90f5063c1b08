#pragma once
// "Protect entity": the units bearing a tag (optionally only of one
// prototype) guard entities picked by tag ("tag", the default) or by
// prototypes ("raw"), of a kingdom and inside a zone when given. The picked
// entities are shuffled on the game's generator and shared out round-robin,
// each protector ordered to keep within the radius and 1.25 times it.
//
//     {sc_protect_tag "guards" "" 20 "north" "king" "castle"}
//     {sc_protect_raw "guards" "knight" 12.5 "" "tower farm" ""}
#include <vector>

#include "base/debug.h"
#include "base/named_enum.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/game_api.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_variant_command.h"
#include "game/utility/utility_browse.h"

namespace xEntity {
class eEntity;
}

namespace Game::TriggerSystem {

using ProtectorTag = RIXTemplatedSelectParam<ParamNameGenerated_Protector_tagname, &BrowseTags>;
using ProtectorRaw = RIXTemplatedSelectParam<ParamNameGenerated_Protector_rawname, &Utility::GetRawUnitsWithSpace>;
// 20: a float cannot be a template argument everywhere yet.
struct ProtectRadiusInitial {
    static float Get() { return 20.0f; }
};
using ProtectRadius = Utility::RIXTemplatedParam<float, ParamNameGenerated_Protect_radiusname, ProtectRadiusInitial>;
using ProtectedKingdom =
    RIXTemplatedSelectParam<ParamNameGenerated_Protected_kingdomname, &GetKingdomsWithSpace>;
using ProtectedTag = RIXTemplatedSelectParam<ParamNameGenerated_Protected_tagname, &BrowseTags>;
using ProtectedRaw =
    RIXTemplatedSetParam<ParamNameGenerated_Protected_rawname, &Utility::GetRawUnitsAndBuildingsWithSpace>;
using ProtectedZone = RIXTemplatedSelectParam<ParamNameGenerated_Protected_zonename, &Utility::GetZones>;

// One variant per way of picking the protected: its literal and the label
// of the kingdom in its summary ("T: <tag>; R: <raw>; S: <kingdom>").
template <class Protected>
class SC_ProtectType
    : public SC_TypeBase,
      public TriggerParamsList<ProtectorTag, ProtectorRaw, ProtectRadius, ProtectedKingdom, Protected, ProtectedZone> {
public:
    SC_ProtectType(const char* literal, const char* kingdomLabel) : literal_(literal), kingdomLabel_(kingdomLabel) {}
    void Handle() override { this->Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { this->Call(compiler, literal_); }
    void Export(string& text, const xRix::eValueInfo&) const override
    {
        text = "T: " + this->template Value<ProtectorTag>() + "; R: " + this->template Value<ProtectorRaw>() +
               kingdomLabel_ + this->template Value<ProtectedKingdom>();
    }

private:
    const char* literal_;
    const char* kingdomLabel_;
};

class GAME_API SC_Protect_Tag : public SC_ProtectType<ProtectedTag> {
public:
    SC_Protect_Tag() : SC_ProtectType("{sc_protect_tag", "; S: ") {}
};
class GAME_API SC_Protect_Raw : public SC_ProtectType<ProtectedRaw> {
public:
    SC_Protect_Raw() : SC_ProtectType("{sc_protect_raw", "; K: ") {}
};

class GAME_API SC_Protect : public VariantCommand {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;
    static const xEnumWithNames::eItem kTypes[];
    static constexpr const char* kNoCandidate = "Can not find entity to protect in script command sc_protect_tag with "
                                                "protected_kingdom = <%1%> and protected_tag = <%2%>";
    static constexpr xDebug::eWhere kNoCandidateWhere{"TriggersSystem/Commands/Entity/ProtectEntityTrigger", 68};

    // "tag"; hears the check event and checks nothing.
    SC_Protect();

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;

    SC_Protect_Tag& Tag() const { return Owned<SC_Protect_Tag>(0); }
    SC_Protect_Raw& Raw() const { return Owned<SC_Protect_Raw>(1); }

    // The keywords' actions.
    static void ByTag(const string& protectorTag, const string& protectorRaw, const float& radius,
                      const string& kingdom, const string& protectedTag, const string& zone);
    static void ByRaw(const string& protectorTag, const string& protectorRaw, const float& radius,
                      const string& kingdom, const string& protectedRaw, const string& zone);
    // The candidates that pass the filter, shuffled, shared out in turn
    // among the protectors of the prototype (all for no valid one).
    static void Assign(const std::vector<xEntity::eEntity*>& protectors, std::vector<xEntity::eEntity*> candidates,
                       const string& zone, const string& kingdom, const string& protectorRaw, float radius);
};

}  // namespace Game::TriggerSystem
