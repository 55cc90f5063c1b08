#pragma once
// Property changes for one window at a time: the root's changes gathered
// into one message, each child's change sent at once in call order.
//
//     GUI::BeginChangePropertiesForWindow("SYSTEM_MSG");
//     GUI::ChangeProperty("win_text", "Quit?");             // the root
//     GUI::ChangeProperty("but_ok", "text", "#uiStdOk");    // a child, sent now
//     GUI::EndChangeProperties();                           // the root's message sent
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_property_value.h"

namespace GUI {

// Misuse (a change open already, none open) is logged and changes nothing.
GAME_API void BeginChangePropertiesForWindow(const string& windowName);
GAME_API void ChangeProperty(const string& property, const PropertyValue& value);
GAME_API void ChangeProperty(const string& component, const string& property, const PropertyValue& value);
GAME_API void EndChangeProperties();

namespace xInternal {
// Test seam: sees each property change as it is sent, with its window and
// its component ("" for the window's root); null: none.
using PropertyChangeWatch = void (*)(const string& window, const string& component, const string& property,
                                     const PropertyValue& value);
GAME_API void WatchPropertyChanges(PropertyChangeWatch watch);
}  // namespace xInternal

inline void ChangeProperty(const string& property, bool value) { ChangeProperty(property, PropertyValue::Bool(value)); }
inline void ChangeProperty(const string& property, int32_t value) { ChangeProperty(property, PropertyValue::Int(value)); }
inline void ChangeProperty(const string& property, float value)
{
    ChangeProperty(property, PropertyValue::Float(value));
}
inline void ChangeProperty(const string& property, const string& value)
{
    ChangeProperty(property, PropertyValue::String(value));
}
inline void ChangeProperty(const string& property, const char* value)
{
    ChangeProperty(property, PropertyValue::String(value ? value : ""));
}
inline void ChangeProperty(const string& component, const string& property, bool value)
{
    ChangeProperty(component, property, PropertyValue::Bool(value));
}
inline void ChangeProperty(const string& component, const string& property, int32_t value)
{
    ChangeProperty(component, property, PropertyValue::Int(value));
}
inline void ChangeProperty(const string& component, const string& property, float value)
{
    ChangeProperty(component, property, PropertyValue::Float(value));
}
inline void ChangeProperty(const string& component, const string& property, const string& value)
{
    ChangeProperty(component, property, PropertyValue::String(value));
}
inline void ChangeProperty(const string& component, const string& property, const char* value)
{
    ChangeProperty(component, property, PropertyValue::String(value ? value : ""));
}

}  // namespace GUI
