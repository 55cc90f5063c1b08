#pragma once
// The closed set of interface message types: 55 ids, 0 to 54, and the
// names by which window files and event tables spell them; -1 is none.
//
//     GUI::MessageTypeToName(GUI::MT_EDIT_ENTER);      // "MT_EDIT_ENTER"
//     GUI::MessageTypeFromName("MT_ITEM_CHECK");       // 51; an unknown text -1
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"

namespace GUI {

enum MessageType : int32_t {
    MT_INVALID_MESSAGE = -1,
    MT_PROPERTIES_CHANGE = 0,
    MT_EVENT_HANDLERS_CHANGE,
    MT_ADD_COMPONENT,
    MT_REMOVE_COMPONENT,
    MT_MOUSERDOWN,
    MT_MOUSELDOWN,
    MT_MOUSEMDOWN,
    MT_MOUSERUP,
    MT_MOUSELUP,
    MT_MOUSEMUP,
    MT_MOUSERCLICK,
    MT_MOUSELCLICK,
    MT_MOUSEMCLICK,
    MT_MOUSERDBLCLICK,
    MT_MOUSELDBLCLICK,
    MT_MOUSEMDBLCLICK,
    MT_MOUSEMOVE,
    MT_MOUSEENTER,
    MT_MOUSEEXIT,
    MT_MOUSEWHEEL,
    MT_BEGINDRAG,
    MT_ENDDRAG,
    MT_DRAG,
    MT_DROP,
    MT_KEYDOWN,
    MT_KEYUP,
    MT_SET_BANNER_UNIT_INFO,
    MT_SET_ATTACK_INFO,
    MT_SET_MESH_VIEW_CAMERA_PARAMS,
    MT_SELECT_ITEM,
    MT_SELECT_NEXT_ITEM,
    MT_SELECT_PREV_ITEM,
    MT_ADD_ITEM,
    MT_REMOVE_ITEM,
    MT_REMOVE_ALL_ITEMS,
    MT_ITEM_PROPERTIES_CHANGE,
    MT_SORT_ITEMS,
    MT_SET_SELECTION_ENABLED,
    MT_DESELECT_ALL_ITEMS,
    MT_SET_ITEMS_MOUSEMOVE_PROCESSING,
    MT_SAVE_SCROLLER_POSITION,
    MT_LOAD_SCROLLER_POSITION,
    MT_ITEM_DESELECTED,
    MT_ITEM_MOUSEMOVE,
    MT_ITEM_MOUSEENTER,
    MT_ITEM_MOUSEEXIT,
    MT_ITEM_ADDED,
    MT_ITEM_REMOVED,
    MT_ITEM_SELECTED,
    MT_ITEM_DBL_CLICK,
    MT_BUTTON_SET_CHECKED,
    MT_ITEM_CHECK,
    MT_SET_FOCUS,
    MT_LOST_FOCUS,
    MT_EDIT_ENTER,
    MT_COUNT,  // 55: the size of every per-type table
};

// The type's name; any other number gives "Не зарегистрированный тип сообщения.".
GAME_API const char* MessageTypeToName(int32_t type);
// The id of exactly that name (case included); -1 for any other text.
GAME_API int32_t MessageTypeFromName(const string& name);

}  // namespace GUI
