// The application's message builder: messages open, take parameters and are
// delivered at once; a handler may send messages of its own, up to 16 deep.
#include <exception>
#include <sstream>

#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_gui_log.h"
#include "game/guikit/guikit_interface_message.h"
#include "game/guikit/guikit_loaded_windows.h"
#include "game/guikit/guikit_property_id_table.h"
#include "game/guikit/guikit_visual_window.h"
#include "game/guikit/internal/guikit_same_text.h"
#include "game/guikit/internal/guikit_value_compare.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_stack_array.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace GUI {
namespace {

// Builds messages in a stack of slots and delivers each one when it is closed. BeginMessage opens
// a slot by names or by pointer, AddParameter and AddParameterToMessage fill the top slot, and
// EndMessage finds the target, calls it and frees the slot. isBuildMessage_ is lowered before
// delivery, so a handler can open a message of its own in the next slot. Found targets are kept
// for each slot and trusted while the change stamps stay equal. The look-ups by name at the end
// also serve property reads.
constexpr size_t kMessageDepth = 16;

// The message stack as its assertions name it.
struct Slots {
    size_t count;
    bool empty() const { return count == 0; }
};
constexpr xDebug::eWhere kMessagesWhere{"GUI/Application", 0};

// The slots, made at the first message: out of the open's line.
[[gnu::noinline]] void MakeSlots(std::unique_ptr<InterfaceMessage[]>& messages)
{
    // The array is made whole and does not grow, so the reference EndMessage holds to its slot
    // stays valid while a handler opens further ones.
    messages = std::make_unique<InterfaceMessage[]>(kMessageDepth);
}

// The names written where they differ from the slot's, out of the open's
// line: a slot mostly goes to the same component again.
[[gnu::noinline]] void Readdress(InterfaceMessage& message, const string& windowName, const string& componentName)
{
    if (!Internal::SameText(message.windowName, windowName))
        message.windowName = windowName;
    if (!Internal::SameText(message.componentName, componentName))
        message.componentName = componentName;
}

// Opens the next slot, or refuses a 17th message with the overflow report.
InterfaceMessage* OpenSlot(std::unique_ptr<InterfaceMessage[]>& messages, size_t& count)
{
    if (count >= kMessageDepth) {
        Game::ReportStackArrayOverflow(kMessagesWhere, kMessageDepth, count + 1);
        return nullptr;
    }
    if (!messages) [[unlikely]]
        MakeSlots(messages);
    // The count goes up on opening, so the open message is at count - 1: the first message raises
    // it from 0 to 1 and sits in slot 0. The slot's old names survive, and BeginMessage compares
    // against them.
    InterfaceMessage& message = messages[count++];
    message.ClearParameters();
    return &message;
}

}  // namespace

void Application::BeginMessage(const string& windowName, const string& componentName, int32_t type)
{
    if (InterfaceMessage* message = OpenMessage(type)) {
        // The same names again keep the slot's look-up.
        if (!Internal::SameText(message->windowName, windowName) ||
            !Internal::SameText(message->componentName, componentName)) [[unlikely]] {
            Readdress(*message, windowName, componentName);
            // OpenMessage has already raised the count, so this is the look-up of the slot just
            // opened. It was made for the old names.
            keptTargets_[messageCount_ - 1].valid = false;
        }
        // The slot may have served a message begun with a pointer, and EndMessage prefers a
        // pointer to the names.
        message->targetComponent = nullptr;
    }
}

void Application::BeginMessage(BaseComponent* component, int32_t type)
{
    if (InterfaceMessage* message = OpenMessage(type)) {
        message->windowName.clear();
        message->componentName.clear();
        // A null component leaves the message without a target: EndMessage then looks up the empty
        // names, FindComponent gives null for an empty component name, and nothing is delivered.
        message->targetComponent = component;
        // Two empty names given later would match this slot and keep its look-up, so it is dropped
        // here as well.
        keptTargets_[messageCount_ - 1].valid = false;
    }
}

InterfaceMessage* Application::OpenMessage(int32_t type)
{
    // One message is built at a time; the next may open only after EndMessage has lowered the
    // flag.
    Assert(!IsBuildMessage());
    // Raised even when the slot is refused, so the caller's parameters and EndMessage still pair
    // up; refusedMessageOpen_ makes them do nothing.
    isBuildMessage_ = true;
    InterfaceMessage* message = OpenSlot(messages_, messageCount_);
    refusedMessageOpen_ = message == nullptr;
    if (message)
        message->type = type;
    return message;
}

void Application::AddParameterToMessage(const string& name, const PropertyValue& value)
{
    const Slots messages{messageCount_};
    Assert(IsBuildMessage());
    Assert(!messages.empty());
    // Repeats the asserted conditions as a plain test, so the parameter is dropped instead of
    // written to a slot that does not exist. A refused message ends here without a complaint, as
    // it was reported on opening.
    if (!IsBuildMessage() || refusedMessageOpen_ || messageCount_ == 0)
        return;
    messages_[messageCount_ - 1].AddParameter(name, value);
}

namespace {

// Every typed form: the value wrapped, or the report when nothing is open.
bool AddTo(Application& application, const string& name, const PropertyValue& value)
{
    // The result is true in both cases, so a caller cannot tell from it that no message was open.
    if (!application.IsBuildMessage()) {
        GUI_LOG(StdLib::LogManager::StdErr(), "Message not yet built! parameter=" << GUI::kBlank << name);
        AssertEx(false, "Message not built yet.\r\nSee log for details");
        return true;
    }
    application.AddParameterToMessage(name, value);
    return true;
}

PropertyValue Wrapped(int32_t value) { return PropertyValue::Int(value); }
PropertyValue Wrapped(bool value) { return PropertyValue::Bool(value); }
PropertyValue Wrapped(float value) { return PropertyValue::Float(value); }
PropertyValue Wrapped(const string& value) { return PropertyValue::String(value); }

// The typed forms' long way, out of their line: the value made whole.
template <typename Value>
[[gnu::noinline]] bool AddWrapped(Application& application, const string& name, const Value& value)
{
    return AddTo(application, name, Wrapped(value));
}

}  // namespace

// Hands out the next parameter of the open message for direct writing, or null when the typed form
// must take the long way through AddWrapped. The parameter is counted at once, so the caller has
// to fill in both its value and its name.
inline MessageParameter* Application::NextTypedParameter()
{
    if (!isBuildMessage_ || refusedMessageOpen_ || messageCount_ == 0)
        return nullptr;
    InterfaceMessage& message = messages_[messageCount_ - 1];
    // Stops one short of the array's size and leaves the rest to the message's own AddParameter.
    // With a size of 10, counts 0 to 8 are handed out here and a count of 9 gives null.
    if (message.parameterCount >= MESSAGE_PARAM_SIZE - 1)
        return nullptr;
    return &message.parameters[static_cast<size_t>(message.parameterCount++)];
}

bool Application::AddParameter(const string& name, int32_t value)
{
    MessageParameter* slot = NextTypedParameter();
    if (!slot)
        return AddWrapped(*this, name, value);
    // The value first: nothing is held across a rename.
    Internal::StoreInt(slot->value, value);
    slot->SetName(name);
    return true;
}

bool Application::AddParameter(const string& name, bool value)
{
    MessageParameter* slot = NextTypedParameter();
    if (!slot)
        return AddWrapped(*this, name, value);
    Internal::StoreBool(slot->value, value);
    slot->SetName(name);
    return true;
}

bool Application::AddParameter(const string& name, float value)
{
    MessageParameter* slot = NextTypedParameter();
    if (!slot)
        return AddWrapped(*this, name, value);
    Internal::StoreFloat(slot->value, value);
    slot->SetName(name);
    return true;
}

bool Application::AddParameter(const string& name, const string& value)
{
    MessageParameter* slot = NextTypedParameter();
    if (!slot)
        return AddWrapped(*this, name, value);
    slot->SetName(name);
    PropertyValue& stored = slot->value;
    // The slot is used again and again, so the number fields are reset, or a value from an earlier
    // message could stay beside the new string.
    stored.intValue = 0;
    stored.boolValue = false;
    stored.floatValue = 0.0f;
    stored.type = PT_STRING;
    stored.stringValue = value;
    return true;
}

inline BaseComponent* Application::FindNamedTarget(size_t slot)
{
    static_assert(kMessageSlots == kMessageDepth, "a kept look-up for every message slot");
    const KeptTarget& kept = keptTargets_[slot];
    // The windows' stamp must be compared first: if the table changed, the kept root may be gone,
    // and the && then stops before reading it. With kept stamps 5 and 2, a table still at 5 and a
    // root now at 3 lead to a new look-up.
    if (kept.valid && kept.windowsStamp == loadedWindows_->GetChangeStamp() &&
        (!kept.root || kept.root->GetLookupStamp() == kept.rootStamp)) [[likely]]
        return kept.target;
    return RefreshKeptTarget(slot);
}

[[gnu::noinline]] BaseComponent* Application::RefreshKeptTarget(size_t slot)
{
    const InterfaceMessage& message = messages_[slot];
    KeptTarget& kept = keptTargets_[slot];
    // The root is read before the look-up: its stamp says when the answer
    // may have changed.
    const VisualWindow* window = loadedWindows_->Find(message.windowName);
    // Without a window there is no root to watch, and the table's stamp alone guards the kept
    // answer.
    kept.root = window ? window->GetRoot() : nullptr;
    kept.rootStamp = kept.root ? kept.root->GetLookupStamp() : 0;
    kept.windowsStamp = loadedWindows_->GetChangeStamp();
    kept.target = FindComponent(message.windowName, message.componentName);
    kept.valid = true;
    return kept.target;
}

void Application::EndMessage()
{
    AssertEx(IsBuildMessage(), "Trying to close not opened message!");
    if (refusedMessageOpen_) {
        // The refused message goes nowhere: nothing of it was stored.
        refusedMessageOpen_ = false;
        isBuildMessage_ = false;
        return;
    }
    const Slots messages{messageCount_};
    Assert(!messages.empty());
    if (messages.empty()) {
        isBuildMessage_ = false;
        return;
    }
    const InterfaceMessage& message = messages_[messageCount_ - 1];
    // Lowered before delivery so that the handler can begin a message. This slot stays counted
    // meanwhile: at count 1 a handler opens slot 1, the count goes to 2 and back to 1 at its
    // EndMessage, and the last line here brings it to 0.
    isBuildMessage_ = false;
    if (spyEnabled_)
        PropertyChangeSpyCheck(message, spyComponentName_, spyPropertyName_);
    // A pointer given at the start wins over the names. The named look-up waits until now, so it
    // sees windows loaded while the message was being built.
    BaseComponent* target = message.targetComponent ? message.targetComponent : FindNamedTarget(messageCount_ - 1);
    if (target) {
        target->ResieveMessage(message);
        // The spies hear of a message after its target has handled it; one without a target is not
        // announced.
        if (!inputSpies_.empty())
            NotifyInputMessagesSpies(target, message.type);
    }
    // The flag was lowered above, so if it is up again a handler began a message and did not end
    // it.
    if (const bool isBuildMessage = isBuildMessage_) {
        GUI_LOG(StdLib::LogManager::StdErr(), "GUI: BeginMessage/EndMessage mismatch!");
        AssertEx(isBuildMessage == false, "GUI: BeginMessage/EndMessage mismatch!");
    }
    if (messageCount_ > 0)
        --messageCount_;
}

void Application::SafeConvertCurrentMessage()
{
    // With nothing being built, or with a refused message, no slot holds anything to detach.
    if (!isBuildMessage_ || refusedMessageOpen_)
        return;
    const Slots messages{messageCount_};
    Assert(!messages.empty());
    if (!messages.empty()) {
        messages_[messageCount_ - 1].DetachTarget();
        // Dropped with the pointer, so EndMessage searches anew by the names the slot holds then.
        keptTargets_[messageCount_ - 1].valid = false;
    }
}

void Application::SetPropertyChangeSpy(bool enabled, const string& componentName, const string& propertyName)
{
    spyEnabled_ = enabled;
    spyComponentName_ = componentName;
    spyPropertyName_ = propertyName;
}

void Application::PropertyChangeSpyCheck(const InterfaceMessage& message, const string& componentName,
                                         const string& propertyName) const
{
    // The window name is not compared, so components of the same name in different windows all
    // match. A message begun with a pointer starts with empty names and does not match a spy set
    // on a named component.
    if (!spyEnabled_ || message.type != MT_PROPERTIES_CHANGE || message.componentName != componentName)
        return;
    for (int32_t i = 0; i < message.GetParameterCount(); ++i)
        if (message.parameters[static_cast<size_t>(i)].name == propertyName) {
            GUI_LOG(StdLib::LogManager::StdLog(),
                    "component name = " << spyComponentName_ << " property name = " << spyPropertyName_);
            // One line is logged per message, even if the property appears in it twice.
            return;
        }
}

void Application::DumpMessage(const InterfaceMessage& message) const
{
    // A type without a name (none, or out of range) shows as nothing.
    const bool named = message.type >= 0 && message.type < MT_COUNT;
    const string header = "/+++++++++++++++ message " + string(named ? MessageTypeToName(message.type) : "") + " for window " +
                          message.windowName + " +++++++++++++++/";
    // As long as the header: for a header of 60 characters, 58 plus signs between two slashes.
    const string footer = "/" + string(header.size() - 2, '+') + "/";
    std::ostream& log = StdLib::LogManager::StdLog();
    GUI_LOG(log, header);
    // Collected first, so the whole body goes to the log as one entry.
    std::ostringstream body;
    message.Dump(body);
    GUI_LOG(log, body.str());
    GUI_LOG(log, footer);
}

BaseComponent* Application::FindComponent(const string& windowName, const string& componentName) const
{
    const VisualWindow* window = loadedWindows_->Find(windowName);
    // An empty component name finds nothing, not the root.
    if (window == nullptr || componentName.empty())
        return nullptr;
    BaseComponent* root = window->GetRoot();
    if (root == nullptr)
        return nullptr;
    if (root->GetName() == componentName)
        return root;
    // The hash of the last name asked for is kept, so repeated look-ups of one component hash it
    // once. Name and hash have to change together, or the search would run for the wrong
    // component.
    if (!Internal::SameText(componentName, lastComponentName_)) {
        lastComponentName_ = componentName;
        lastComponentHash_ = StrUtils::StringHash(componentName);
    }
    return root->FindChildByHash(lastComponentHash_);
}

BaseComponent* Application::FindComponentInTopWindow(const string& componentName) const
{
    return FindComponent(GetTopWindowName(), componentName);
}

PropertyValue Application::GetComponentProperty(const string& windowName, const string& componentName,
                                                const string& propertyName) const
{
    const BaseComponent* component = FindComponent(windowName, componentName);
    // A missing component gives a default value, with no report.
    if (component == nullptr)
        return PropertyValue();
    return component->GetPropertyValue(PropertyIdTable::Instance().GetId(propertyName));
}

PropertyValue Application::GetWindowProperty(const string& windowName, const string& propertyName) const
{
    try {
        const VisualWindow* window = loadedWindows_->Find(windowName);
        const BaseComponent* root = window ? window->GetRoot() : nullptr;
        return root ? root->GetPropertyValue(PropertyIdTable::Instance().GetId(propertyName)) : PropertyValue();
    } catch (const std::exception&) {
        return PropertyValue();
    }
}

}  // namespace GUI
