// A value chosen by name: positions for the editor, names for the mission.
#include "game/triggerssystem/triggerssystem_named_choice.h"

#include <string>

#include "game/stdlib/stdlib_report.h"
#include "rix/context.h"
#include "rix/request.h"
#include "rix/serve_param.h"

namespace Game::TriggerSystem {
namespace {

constexpr xDebug::eWhere kUnknownName{"Game/TriggerSystem/NamedChoice", 1};

// The low byte of the request's kind, as the load and store requests of a
// nested level carry it.
uint32_t RequestKind()
{
    const xRix::eContext* c = xRix::eContext::current;
    return c && c->request ? c->request->Kind() & 0xFF : 0;
}

int32_t PositionOf(const xEnumWithNames::eItem* table, int32_t value)
{
    for (int32_t i = 0; table[i].name; ++i)
        if (table[i].value == value)
            return i;
    return -1;
}

int32_t RowCount(const xEnumWithNames::eItem* table)
{
    int32_t count = 0;
    while (table[count].name)
        ++count;
    return count;
}

}  // namespace

const xEnumWithNames::eItem* ChoiceRow(const xEnumWithNames::eItem* table, int32_t value)
{
    const int32_t at = PositionOf(table, value);
    return at < 0 ? nullptr : &table[at];
}

void GetChoiceNames(xRix::eBrowseItems& items, const void* data, xRix::eGetItemsReason)
{
    for (const auto* row = static_cast<const xEnumWithNames::eItem*>(data); row->name; ++row)
        items.items.push_back(row->name);
}

bool LoadRequest() { return RequestKind() == (xRix::xRequest::eKindLoadOne & 0xFF); }

void ServeNamedChoice(const char* name, int32_t& value, const xEnumWithNames::eItem* table, const char* command,
                      int editorFlag, UnknownName unknown)
{
    const uint32_t kind = RequestKind();
    const xEnumWithNames::eItem* row = ChoiceRow(table, value);
    if (kind == (xRix::xRequest::eKindStorePart & 0xFF)) {
        // A value without a row is not written at all, or, where an
        // unknown name means none, as its number: read back, it is a name
        // of no row again and does not become the first row.
        if (row || unknown == UnknownName::eNone) {
            string text = row ? string(row->name) : std::to_string(value);
            xRix::Param(name, text);
        }
        return;
    }
    if (kind == (xRix::xRequest::eKindLoadOne & 0xFF)) {
        // Read as text, so that the name meets its row whatever its case.
        // A load answers unchanged even when it read; the text tells.
        const string before = row ? row->name : "";
        string text = before;
        xRix::Param(name, text);
        if (text == before)
            return;
        if (const xEnumWithNames::eItem* found = xEnumWithNames::Find(table, text.c_str())) {
            value = found->value;
        } else if (unknown == UnknownName::eNone) {
            value = -1;
            ReportError(kUnknownName, string(command) + ": unknown " + name + " <" + text + ">, set to none");
        } else {
            ReportError(kUnknownName, string(command) + ": unknown " + name + " <" + text + ">, kept " +
                                          (row ? row->name : "none"));
        }
        return;
    }
    int32_t position = PositionOf(table, value);
    xRix::eValueInfo info = xRix::MakeSelectInfoEx(&GetChoiceNames, table);
    if (editorFlag >= 0)
        info.SetFlag(editorFlag, true);
    if (!(xRix::Param(name, position, &info) & xRix::eServeChanged))
        return;
    value = position >= 0 && position < RowCount(table) ? table[position].value : -1;
}

}  // namespace Game::TriggerSystem
