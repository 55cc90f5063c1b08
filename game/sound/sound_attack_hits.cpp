// The attack-hit table: which template sounds when an attack of one kind
// meets a target of another, read from the sound root's workbook.
#include <exception>
#include <stdexcept>

#include "base/console.h"
#include "base/format.h"
#include "base/text.h"
#include "game/sound/sound_global_sound_desc.h"
#include "game/utility/utility_engine_file_stream.h"
#include "game/xml/xml_spreadsheet_workbook.h"

namespace Game::Sound {
namespace {

// Flattens a sheet, with attacks across the header row and hits down the first column, into one
// map from a joined key to the cell's text. GetAttackHitMap fills the map and GetAttackHitPlaylist
// queries it; both build their keys through AttackHitKey, so letter case does not matter. A query
// before the fill finds nothing.
constexpr const char* kAttackHitSheet = "attack_hit";

eTag AttackHitKey(const string& attack, const string& hit)
{
    // The attack comes first: "Sword" and "Wood" give "swordwood". Both callers must keep this
    // order.
    string key = attack + hit;
    AsciiLower(&key);
    return eTag(key);
}

}  // namespace

void GlobalSoundDesc::GetAttackHitMap()
{
    const string name = SoundFileName(kAttackHitsFile);
    try {
        Utility::EngineFileStreamIn in(name.c_str());
        if (!in.IsOpen())
            throw std::runtime_error("Cannot open file \"" + name + "\"");
        XMLNotes::Workbook book;
        book.Load(in, false);
        const XMLNotes::Sheet& sheet = book.GetSheet(kAttackHitSheet);
        if (sheet.rows.empty())
            return;
        const std::vector<XMLNotes::Cell>& header = sheet.rows[0].cells;
        for (size_t r = 1; r < sheet.rows.size(); ++r) {
            const std::vector<XMLNotes::Cell>& cells = sheet.rows[r].cells;
            if (cells.empty())
                continue;
            const string hit = cells[0].GetText();
            // Column 0 holds the hit's name, so the templates start at column 1.
            for (size_t c = 1; c < cells.size(); ++c) {
                // A row may be longer than the header; the attack is then empty and the key is the
                // hit alone.
                const string attack = c < header.size() ? header[c].GetText() : string();
                const eTag key = AttackHitKey(attack, hit);
                // A repeated key ends the whole reading. The map is not cleared beforehand, so
                // calling again on a filled map stops at the first key already present.
                if (!attackHits_.emplace(key, cells[c].GetText()).second)
                    throw std::runtime_error((format("%1% already exist!!!") % key.str()).str());
            }
        }
    } catch (const std::exception& error) {
        // What was read before the fault stays.
        xConsole::eWriter(0) << "GlobalSoundDesc::GetAttackHitMap can't parce playlists file \"" << name << "\""
                             << xConsole::endl;
        xConsole::eWriter(0) << error.what() << xConsole::endl;
    }
}

bool GlobalSoundDesc::GetAttackHitPlaylist(const eTag& attack, const eTag& hit, string& playlist) const
{
    // On a miss the caller's playlist is left untouched; an empty cell counts as found and gives
    // an empty text.
    const auto found = attackHits_.find(AttackHitKey(attack.str(), hit.str()));
    if (found == attackHits_.end())
        return false;
    playlist = found->second;
    return true;
}

}  // namespace Game::Sound
