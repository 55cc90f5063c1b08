// Fuzz target for the readers of the game's data tables: any input that the
// XML library reads as a document (text or binary form) is read into the
// RPG parameters table and the perks database or reported, never a crash, a
// hang or a leak; the table holds at most its capacity, every row's angle
// block is marked as angles and its distance block is not, and a type that
// is found is found again with the same row; every perk's mask has a bit
// for each slot that holds an effect and no other, and its speed and visor
// factors lie within their bounds. The same root is read as the artefact,
// elixir and enchant tables, whose perks are the perks read from it: each
// holds at most its capacity, its names once each and found again, and only
// perks the perks table knows; an enchant's need is one of the twenty or
// "max". The root's "Rules" and "Presentation" children are read as the
// unit actions' two files: at most 500 descriptions, sorted by their names'
// bytes, each found again (the first of its name), with at most 8 logic
// effects of the kinds 1 to 9 and enumerations among their values. The
// root's "spells" and "ranges" are read as the spells' file: at most 50
// spells, each named one found again (the first of its name), at most five
// dependees and filter classes, percentages within 0 to 100, and at most
// ten cost ranges. The root is also read as the unit asks' table: its skip
// counts stay within 0..255 and every record's probability within 0..1, its
// pause range never negative. The same bytes read as a GraphML graph make an
// inventions base of at most 96 records, sorted by their names' bytes and
// each found again, whose prerequisites are records of the base.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "game/gamestates/gamestates_application.h"
#include "game/inventions/inventions_db.h"
#include "game/inventoryitems/inventoryitems_actions_db.h"
#include "game/inventoryitems/inventoryitems_artefacts_db.h"
#include "game/inventoryitems/inventoryitems_elixirs_db.h"
#include "game/inventoryitems/inventoryitems_enchants_db.h"
#include "game/magic/magic_cost_cache.h"
#include "game/magic/magic_perks_database.h"
#include "game/magic/magic_rpg_params_table.h"
#include "game/magic/magic_spell_book.h"
#include "game/magic/magic_spell_table.h"
#include "game/sound/sound_ask_table.h"
#include "game/world/world_effect_tags.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_stream_memory.h"
#include "game/xml/xml_graphml_graph.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_node.h"
#include "game/xml/xml_value_types.h"
#include "tests/game/support/fuzz_checks.h"

template <class Table>
void CheckTable(const Table& table, size_t capacity)
{
    gameFuzz::Check(table.Size() <= capacity);
    std::vector<string> names;
    table.CollectNames(names);
    for (size_t i = 0; i < names.size(); ++i) {
        const auto* found = table.Find(eTag(names[i].c_str()));
        gameFuzz::Check(found != nullptr);
        gameFuzz::Check(Game::Application::Instance().GetPerksDB()->Find(found->perk) != nullptr);
        for (size_t j = 0; j < i; ++j)
            gameFuzz::Check(eTag(names[i].c_str()) != eTag(names[j].c_str()));
    }
}

void CheckItemTables(const DXML::Node& root)
{
    static const bool created = [] {
        Game::Application::Instance().CreateGlobalObjects();
        return true;
    }();
    (void)created;
    Game::Application::Instance().GetPerksDB()->Build(std::make_unique<DXML::Node>(root));
    Game::ArtefactsDB artefacts;
    artefacts.Read(root);
    CheckTable(artefacts, Game::ArtefactsDB::kCapacity);
    Game::ElixirsDB elixirs;
    elixirs.Read(root);
    CheckTable(elixirs, Game::ElixirsDB::kCapacity);
    Game::EnchantsDB enchants;
    enchants.Read(root);
    CheckTable(enchants, Game::EnchantsDB::kCapacity);
    std::vector<string> names;
    enchants.CollectNames(names);
    for (const string& name : names) {
        const Game::AI::PurchaseType need = enchants.Find(eTag(name.c_str()))->need;
        gameFuzz::Check(need >= 0 && need <= Game::AI::kPurchaseNone);
    }
}

void CheckUnitActions(const DXML::Node& root)
{
    using namespace Game::UnitActions;
    auto db = std::make_unique<ActionsDB>();
    if (!db->Read(root.GetNode("Rules"), root.GetNode("Presentation"))) {
        gameFuzz::Check(db->Count() == 0);
        return;
    }
    gameFuzz::Check(db->Count() <= ActionsDB::kCapacity && db->Count() == db->All().size());
    const ActionStaticData* previous = nullptr;
    for (const ActionStaticData& data : db->All()) {
        if (previous)
            gameFuzz::Check(!(data.name.str() < previous->name.str()));
        const ActionStaticData* found = db->Find(data.name);
        gameFuzz::Check(found != nullptr && found <= &data && found->name == data.name);
        gameFuzz::Check(data.logicEffects.size() <= ActionStaticData::kMaxLogicEffects);
        for (const ActionLogicEffect& effect : data.logicEffects)
            gameFuzz::Check(effect.kind >= LogicEffectKind::Damage && effect.kind <= LogicEffectKind::HealSelf);
        gameFuzz::Check(int(data.alignment) >= 0 && int(data.alignment) <= 2);
        gameFuzz::Check(int(data.type) >= 0 && int(data.type) <= 2);
        gameFuzz::Check(int(data.usedSkill) >= 0 && int(data.usedSkill) <= 2);
        gameFuzz::Check(data.skillMod > 0.000001f || data.skillMod != data.skillMod);
        gameFuzz::Check(!data.targetGroups[0]);
        previous = &data;
    }
}

void CheckSpells(const DXML::Node& root)
{
    using namespace Game::Magic;
    // A file of more than the table's spells is asserted (answered Cancel)
    // before the first one past it is reported and refused.
    const auto flags = Debug::g_DebugOutputFlags;
    Debug::g_DebugOutputFlags = Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG;
    try {
        BuildSpells(root);
    } catch (const DXML::DXMLException&) {
        // A value of the wrong kind ends the load; the spells before it stay.
    }
    Debug::g_DebugOutputFlags = flags;
    gameFuzz::Check(Spells().size() <= kMaxSpells);
    for (const Spell& spell : Spells()) {
        if (!spell.name.empty()) {
            const Spell* found = SpellBook::FindSpellDescription(spell.name);
            gameFuzz::Check(found != nullptr && found <= &spell && found->name == spell.name);
        }
        gameFuzz::Check(spell.costDependees.size() <= Spell::kClasses && spell.filter.size() <= Spell::kClasses);
        gameFuzz::Check(spell.effects.collectPercent >= 0.0f && spell.effects.collectPercent <= 100.0f);
        gameFuzz::Check(spell.effects.goldMultiplier >= 0.0f && spell.effects.goldMultiplier <= 100.0f);
    }
    SpellBook book;
    gameFuzz::Check(book.spells.size() <= Spells().size());
    CostCache& cache = CostCache::Instance();
    try {
        cache.ReadRanges(root);
    } catch (const DXML::DXMLException&) {
    }
    gameFuzz::Check(cache.ranges.size() <= CostCache::kRanges);
}

void CheckAskTable(const DXML::Node& root)
{
    Game::Sound::AskTable asks;
    asks.MakeTags();
    asks.Reset();
    try {
        asks.Read(root, 100.0f);
    } catch (const std::exception&) {
        // A value of the wrong type: what was read before it stays.
    }
    gameFuzz::Check(asks.RndMin() <= 255 && asks.RndRange() <= 255);
    for (size_t c = 0; c < Game::Sound::AskTable::kClasses; ++c)
        for (size_t a = 0; a < Game::Sound::AskTable::kAsks; ++a) {
            const Game::Sound::AskRecord& record = asks.At(c, a);
            gameFuzz::Check(record.prob >= 0.0f && record.prob <= 1.0f);
            gameFuzz::Check(record.pauseRange >= 0.0f);
        }
}

void CheckInventions(const uint8_t* data, size_t size)
{
    // The graph reader's assertions answer Cancel and skip the element.
    const auto flags = Debug::g_DebugOutputFlags;
    Debug::g_DebugOutputFlags = Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG;
    StdLib::MemoryStreamIn in(static_cast<int>(size), data);
    Game::InventionsDB db;
    try {
        db.Load(XMLUtils::GraphmlGraph(in));
    } catch (const std::runtime_error&) {
        Debug::g_DebugOutputFlags = flags;
        return;
    }
    Debug::g_DebugOutputFlags = flags;
    gameFuzz::Check(db.Count() <= Game::InventionsDB::MAX_INVENTIONS_COUNT && db.Count() == db.Inventions().size());
    for (uint32_t i = 0; i < db.Count(); ++i) {
        const Game::InventionInfo* record = db.Inventions()[i];
        if (i > 0)
            gameFuzz::Check(!(record->name.str() < db.Inventions()[i - 1]->name.str()));
        gameFuzz::Check(Game::FindRecordByTag(db, record->name) != nullptr);
        std::vector<eTag> parents;
        db.GetParents(record->name, parents);
        for (const eTag& parent : parents)
            gameFuzz::Check(db.IndexOf(parent) >= 0);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    gameFuzz::QuietLogs();
    // Every reader's assertions answer Cancel and the read goes on: a name
    // of 0xFFFF characters or more in a message is asserted, then the
    // message is written whole.
    Debug::g_DebugOutputFlags = Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG;
    CheckInventions(data, size);
    StdLib::MemoryStreamIn in(static_cast<int>(size), data);
    DXML::Document document;
    try {
        document.Load(in, DXML::LOAD_DETECT, "rpg_params.xml");
    } catch (const DXML::DXMLException&) {
        return 0;
    }
    CheckAskTable(document.GetRoot());
    Game::RpgParamsTable table;
    table.Build(document.GetRoot());
    gameFuzz::Check(table.Size() <= Game::RpgParamsTable::kCapacity);
    const DXML::Node& root = document.GetRoot();
    for (int g = 0; g < root.GetNodeCount(); ++g) {
        const DXML::Node& group = root.GetNode(g);
        for (int r = 0; r < group.GetNodeCount(); ++r) {
            const DXML::Node& row = group.GetNode(r);
            if (row.GetValueType("type") != DXML::TYPE_STRING)
                continue;
            const eTag type(row.GetString("type"));
            try {
                const Game::EffectorValues& found = table.Find(type);
                gameFuzz::Check(&found == &table.Find(type));
                gameFuzz::Check(found.Angle.isAngle == 1 && found.Distance.isAngle == 0);
            } catch (const std::runtime_error&) {
                // A row that did not read whole, or one past the capacity.
            }
        }
    }
    Game::PerksDatabase perks;
    perks.Build(std::make_unique<DXML::Node>(root));
    gameFuzz::Check(perks.Descriptions().size() <= size_t(root.GetNodeCount()));
    const Game::EffectTags& tags = Game::EffectTags::Get();
    for (const auto& perk : perks.Descriptions()) {
        gameFuzz::Check(perks.Find(perk->name) != nullptr);
        for (size_t slot = 0; slot < Game::PerkDescription::kEffects; ++slot) {
            const Game::PerkEffect& effect = perk->effects[slot];
            const bool used = effect.kind != Game::PerkEffect::DummyKind();
            gameFuzz::Check(((perk->mask & Game::PerkDescription::Bit(slot)) != 0) == used);
            if (effect.kind == tags.speed)
                gameFuzz::Check(effect.value >= 0.01f && effect.value <= 5.0f);
            if (effect.kind == tags.visor)
                gameFuzz::Check(effect.value >= 0.01f && effect.value <= 50.0f);
        }
    }
    CheckItemTables(root);
    CheckUnitActions(root);
    CheckSpells(root);
    return 0;
}

#endif
