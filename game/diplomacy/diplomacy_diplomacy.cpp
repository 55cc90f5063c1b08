// Relations between kingdoms: the fixed rows and their cells.
#include "game/diplomacy/diplomacy_diplomacy.h"

#include "base/console.h"
#include "base/text.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_extenders.h"

namespace Game {
namespace {

// Holds the kingdoms in a packed array and each pair's relation once, in the row of the greater
// index. Each change to kingdoms or relations ends in Changed, which raises the revision and
// copies the rows into the full table pairs_. Look-ups by descriptor go through the tag index and
// the rows, while the entity tests read pairs_ with indices remembered in each nationality. A
// change to the held kingdoms must also invalidate the tag index, or tags would be looked up by
// their old places.
struct NamedRelation {
    const char* name;
    Diplomacy::WarRelation code;
};

// The names for messages, ending with a null name.
constexpr NamedRelation kRelationNames[] = {
    {"Neutral", Diplomacy::neutral},
    {"Enemy", Diplomacy::enemy},
    {"Ally", Diplomacy::ally},
    {"Same", Diplomacy::same},
    {nullptr, Diplomacy::neutral},
};

}  // namespace

const char* Diplomacy::RelationName(int32_t relation)
{
    for (const NamedRelation* named = kRelationNames; named->name; ++named)
        if (named->code == relation)
            return named->name;
    return nullptr;
}

Diplomacy::WarRelation Diplomacy::ReadRelation(const string& word)
{
    for (const NamedRelation* named = kRelationNames; named->name; ++named)
        if (EqualNoCase(word, named->name))
            return named->code;
    throw EWarRelationStreamReadError(word);
}

size_t Diplomacy::Held(const KingdomDescriptor& kingdom) const
{
    const int index = IndexOf(kingdom.tag);
    if (index < 0)
        throw EKingdomNotFound(kingdom.Name());
    return static_cast<size_t>(index);
}

bool Diplomacy::AddKingdom(const KingdomDescriptor& kingdom)
{
    if (count_ >= kMaxKingdoms) {
        ReportError(kTooManyWhere, kTooMany);
        return false;
    }
    if (IndexOf(kingdom.tag) >= 0)
        throw EDublicateKingdom(kingdom.Name());
    kingdoms_[count_] = kingdom;
    // Clearing the new row is enough: the new index is greater than every held one, so all its
    // pairs lie in this row.
    rows_[count_].fill(neutral);
    ++count_;
    index_.Invalidate();
    Changed();
    return true;
}

bool Diplomacy::RemoveKingdom(const KingdomDescriptor& kingdom)
{
    const int found = IndexOf(kingdom.tag);
    if (found < 0)
        return false;
    const size_t k = static_cast<size_t>(found);
    // Entry k leaves every later row, then row k and descriptor k go; the
    // later rows keep their other entries, which stay where they belong.
    for (size_t row = k + 1; row < count_; ++row)
        for (size_t entry = k; entry + 1 < row; ++entry)
            rows_[row][entry] = rows_[row][entry + 1];
    // With four kingdoms and k = 1, the relation of kingdoms 2 and 3 was moved from rows_[3][2] to
    // rows_[3][1] above. Here it goes on to rows_[2][1], where Cell looks for it under their new
    // indices 1 and 2.
    for (size_t row = k; row + 1 < count_; ++row) {
        rows_[row] = rows_[row + 1];
        kingdoms_[row] = kingdoms_[row + 1];
    }
    --count_;
    kingdoms_[count_] = KingdomDescriptor();
    // Changed copies the rows past count_ too, so the vacated row is made neutral before it runs.
    rows_[count_].fill(neutral);
    index_.Invalidate();
    Changed();
    return true;
}

void Diplomacy::Clear()
{
    for (size_t index = 0; index < count_; ++index)
        kingdoms_[index] = KingdomDescriptor();
    rows_ = {};
    count_ = 0;
    index_.Invalidate();
    Changed();
}

Diplomacy::WarRelation Diplomacy::GetRelation(const KingdomDescriptor& a, const KingdomDescriptor& b) const
{
    const size_t i = Held(a);
    const size_t j = Held(b);
    return i == j ? same : Cell(i, j);
}

int32_t Diplomacy::FindRelation(const KingdomDescriptor& a, const KingdomDescriptor& b) const
{
    const int i = IndexOf(a.tag);
    const int j = IndexOf(b.tag);
    // -1 equals no WarRelation, so a caller comparing the result with a relation gets false for a
    // kingdom not held.
    if (i < 0 || j < 0)
        return -1;
    return i == j ? same : Cell(size_t(i), size_t(j));
}

void Diplomacy::SetRelation(const KingdomDescriptor& a, const KingdomDescriptor& b, WarRelation relation)
{
    if (a == b)
        throw EEqualKingdomRelation(a.Name());
    const size_t i = Held(a);
    const size_t j = Held(b);
    // Taken by value before the cell is overwritten, as the event reports the old relation too.
    const WarRelation from = Cell(i, j);
    Cell(i, j) = relation;
    Changed();
    // The event carries pointers to the arguments and to locals of this call, so a handler that
    // needs them later must copy the values. Changed has already run, so handlers that ask for the
    // relation get the new one.
    const RelationChanged data(&a, &b, &from, &relation);
    eEvent(kRelationChanged, &data).Send();
    const char* name = RelationName(relation);
    xConsole::eWriter(1) << "Diplomacy relation between kingdom <" << a.Name() << "> and kingdom <" << b.Name()
                         << "> changed to " << (name ? name : "") << xConsole::endl;
}

bool Diplomacy::HasRelationWithEntity(const KingdomDescriptor& kingdom, const xEntity::eEntity* entity,
                                      WarRelation relation)
{
    const EntityNationality* nationality = Extender<EntityNationality>(entity);
    const Diplomacy* diplomacy = SE_Find();
    if (!nationality || !nationality->IsHaveFatherLand() || !diplomacy)
        return false;
    return diplomacy->FindRelation(kingdom, nationality->FatherLand()) == relation;
}

void Diplomacy::Changed()
{
    ++revision_;
    for (size_t i = 0; i < kMaxKingdoms; ++i)
        for (size_t j = 0; j < kMaxKingdoms; ++j)
            pairs_[i * kMaxKingdoms + j] = uint8_t(i == j ? same : Cell(i, j));
}

uint8_t Diplomacy::FindFatherLand(const EntityNationality& nationality) const
{
    const int found = IndexOf(nationality.fatherland_.tag);
    nationality.heldRevision_ = revision_;
    // A miss is stored as 0xFF, which fails the range test in FatherLandIndex, so a fatherland not
    // held is looked up again on each call.
    nationality.heldIndex_ = found < 0 ? kNotHeld : uint8_t(found);
    return nationality.heldIndex_;
}

inline uint8_t Diplomacy::FatherLandIndex(const EntityNationality& nationality) const
{
    const uint8_t hint = nationality.heldIndex_;
    // The revision alone does not prove the hint: the nationality's fatherland may have changed
    // since, or the hint may come from another Diplomacy whose count reached the same number.
    // Comparing the tag settles both, and the range test comes first so that kingdoms_ is not read
    // past its end.
    if (nationality.heldRevision_ == revision_ && hint < count_ && kingdoms_[hint].tag == nationality.fatherland_.tag)
        return hint;
    return FindFatherLand(nationality);
}

const Diplomacy* Diplomacy::WithFatherLand(const xEntity::eEntity* entity, const EntityNationality*& nationality)
{
    // The unit AI asks this of many pairs: the nationality found with one
    // look-up of its kind's number, the diplomacy read in place.
    const xEntity::eExtenders* table = entity ? entity->Extenders() : nullptr;
    nationality = table ? static_cast<const EntityNationality*>(table->FindFast(EntityNationality::FastId())) : nullptr;
    if (!nationality || !nationality->IsHaveFatherLand())
        return nullptr;
    const xScene::eExtenders* scene = xScene::CurrentExtenders();
    return scene ? static_cast<const Diplomacy*>(scene->E_Get(static_info.id)) : nullptr;
}

bool Diplomacy::EntitiesHaveRelation(const xEntity::eEntity* a, const xEntity::eEntity* b, WarRelation relation)
{
    const EntityNationality* first = nullptr;
    const EntityNationality* second = nullptr;
    const Diplomacy* diplomacy = WithFatherLand(a, first);
    if (!diplomacy || !WithFatherLand(b, second))
        return false;
    // An index of kNotHeld makes the test in PairHas fail, for example 3 | 255 = 255, which is not
    // below 16. Two entities of one fatherland that is not held are therefore not even "same".
    return diplomacy->PairHas(diplomacy->FatherLandIndex(*first), diplomacy->FatherLandIndex(*second), relation);
}

bool Diplomacy::EntityHasRelationWithLand(const xEntity::eEntity* entity, const KingdomDescriptor& land,
                                          WarRelation relation)
{
    const EntityNationality* nationality = nullptr;
    const Diplomacy* diplomacy = WithFatherLand(entity, nationality);
    if (!diplomacy)
        return false;
    const int held = diplomacy->IndexOf(land.tag);
    return diplomacy->PairHas(diplomacy->FatherLandIndex(*nationality), held < 0 ? kNotHeld : unsigned(held),
                              relation);
}

}  // namespace Game
