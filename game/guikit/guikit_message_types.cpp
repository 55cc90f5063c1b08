// The message types' names.
#include "game/guikit/guikit_message_types.h"

#include <array>

namespace GUI {
namespace {

// Translates message types to their names and back through one table indexed by the type's value,
// so the names must stand in the order of the enum: value 0 is "MT_PROPERTIES_CHANGE" and value 4
// "MT_MOUSERDOWN". A surplus name fails to compile, but a forgotten one leaves a null at the end
// and shifts the names after the gap.
constexpr std::array<const char*, MT_COUNT> kNames = {
    "MT_PROPERTIES_CHANGE", "MT_EVENT_HANDLERS_CHANGE", "MT_ADD_COMPONENT", "MT_REMOVE_COMPONENT",
    "MT_MOUSERDOWN", "MT_MOUSELDOWN", "MT_MOUSEMDOWN", "MT_MOUSERUP", "MT_MOUSELUP", "MT_MOUSEMUP",
    "MT_MOUSERCLICK", "MT_MOUSELCLICK", "MT_MOUSEMCLICK", "MT_MOUSERDBLCLICK", "MT_MOUSELDBLCLICK",
    "MT_MOUSEMDBLCLICK", "MT_MOUSEMOVE", "MT_MOUSEENTER", "MT_MOUSEEXIT", "MT_MOUSEWHEEL", "MT_BEGINDRAG",
    "MT_ENDDRAG", "MT_DRAG", "MT_DROP", "MT_KEYDOWN", "MT_KEYUP", "MT_SET_BANNER_UNIT_INFO",
    "MT_SET_ATTACK_INFO", "MT_SET_MESH_VIEW_CAMERA_PARAMS", "MT_SELECT_ITEM", "MT_SELECT_NEXT_ITEM",
    "MT_SELECT_PREV_ITEM", "MT_ADD_ITEM", "MT_REMOVE_ITEM", "MT_REMOVE_ALL_ITEMS", "MT_ITEM_PROPERTIES_CHANGE",
    "MT_SORT_ITEMS", "MT_SET_SELECTION_ENABLED", "MT_DESELECT_ALL_ITEMS", "MT_SET_ITEMS_MOUSEMOVE_PROCESSING",
    "MT_SAVE_SCROLLER_POSITION", "MT_LOAD_SCROLLER_POSITION", "MT_ITEM_DESELECTED", "MT_ITEM_MOUSEMOVE",
    "MT_ITEM_MOUSEENTER", "MT_ITEM_MOUSEEXIT", "MT_ITEM_ADDED", "MT_ITEM_REMOVED", "MT_ITEM_SELECTED",
    "MT_ITEM_DBL_CLICK", "MT_BUTTON_SET_CHECKED", "MT_ITEM_CHECK", "MT_SET_FOCUS", "MT_LOST_FOCUS",
    "MT_EDIT_ENTER",
};

// Russian, kept byte for byte: "unregistered message type".
constexpr const char* kUnregistered = "Не зарегистрированный тип сообщения.";

}  // namespace

const char* MessageTypeToName(int32_t type)
{
    // Both bounds are checked before the cast, which would turn -1 into a huge index.
    return type >= 0 && type < MT_COUNT ? kNames[static_cast<size_t>(type)] : kUnregistered;
}

int32_t MessageTypeFromName(const string& name)
{
    // Compares exactly, case included: "MT_DRAG" is found, "mt_drag" gives MT_INVALID_MESSAGE, and
    // so does the text for unregistered types.
    for (size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i])
            return static_cast<int32_t>(i);
    return MT_INVALID_MESSAGE;
}

}  // namespace GUI
