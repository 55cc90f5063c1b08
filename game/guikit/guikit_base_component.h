#pragma once
// The node of every GUI window: a component has a name, a class, owned
// children, an index of all its descendants by name hash and properties
// held as values indexed by property id. A property may instead be linked
// to a property of a descendant, so that a compound control shows its
// parts' properties as its own. Changed properties mark the component for
// the next Update, which refreshes the marked subtrees.
//
//     class Panel : public GUI::BaseComponent {
//     protected:
//         void FillProperties() override { BaseComponent::FillProperties(); AddProperty("width", GUI::PropertyValue::Int(30)); }
//         void FillEvents() override { BaseComponent::FillEvents(); }
//         void FillChildren() override { BaseComponent::FillChildren(); }
//         void FillMessageHandlers() override { BaseComponent::FillMessageHandlers(); }
//     };
//     root.AddChild(std::move(panel), false);
//     root.FindChildByHash(StrUtils::StringHash("ok"))->SetProperty(widthId, GUI::PropertyValue::Int(80), false);
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_component_class.h"
#include "game/guikit/guikit_event_actions.h"
#include "game/guikit/guikit_linked_property.h"
#include "game/guikit/guikit_message_types.h"
#include "game/guikit/guikit_property_value.h"

namespace DXML {
class Node;
}

namespace GUI {

class Action;
class LocalizerInterface;
struct InterfaceMessage;
class PropertyIdTable;
class VisualComponent;
class VisualWindow;

using NamedValue = std::pair<string, PropertyValue>;
// The actions bound to every message type, indexed by the type.
using EventTable = std::vector<EventActions>;
// The saved links: property id to (child name, child property name), by id.
using LinkTable = std::multimap<int32_t, std::pair<string, string>>;

class GAME_API BaseComponent {
public:
    BaseComponent();
    // Deletes the children, the application told of each.
    virtual ~BaseComponent();
    BaseComponent(const BaseComponent&) = delete;
    BaseComponent& operator=(const BaseComponent&) = delete;
    // Components are kept together in memory of their own, so that a walk
    // over a window's tree finds them one after another.
    static void* operator new(std::size_t size);
    static void operator delete(void* room, std::size_t size) noexcept;

    // The registered class name.
    virtual string GetClassName() const { return className_; }
    // This as a visual component, or null: the input walks skip the others.
    VisualComponent* AsVisualComponent() const { return visual_; }
    // Called on every component of a window when it opens and closes.
    virtual void OnWindowOpened() {}
    virtual void OnWindowClosed() {}
    // The reverse child walk: the last child first, null after the first.
    virtual BaseComponent* GetFirstChild();
    virtual BaseComponent* GetNextChild();
    // The per-frame refresh: a marked component invalidates its children,
    // then visible, marked or effect-running children update.
    virtual bool Update(float dt);
    // Clears the marks and passes them to every child's subtree.
    virtual bool InvalidateChildren();

    // The four fill steps in order; afterwards none may run again.
    void Initialize();
    bool IsInitialized() const { return initialized_; }

    // Names and navigation.
    const string& GetName() const { return name_; }
    const string& GetAlias() const { return alias_; }
    BaseComponent* GetParent() const { return parent_; }
    VisualWindow* GetWindow() const { return window_; }
    void SetWindow(VisualWindow* window) { window_ = window; }
    // Renames it and keeps the ancestors' indexes right.
    void SetName(const string& name);
    // The strings alone, for components not yet in a tree.
    void AssignName(const string& name)
    {
        name_ = name;
        ++lookupStamp_;
    }
    void AssignAlias(const string& alias) { alias_ = alias; }
    // The topmost ancestor, or this.
    BaseComponent* GetRoot();
    const BaseComponent* GetRoot() const;
    // The window of the nearest of this and its ancestors that has one.
    VisualWindow* FindWindowLink() const;
    // The nearest of this and its ancestors of the name; null for "".
    BaseComponent* FindAncestorByName(const string& name);
    // For a template part: the nearest template instance of this and its ancestors.
    BaseComponent* FindTemplateRoot();
    // The descendant of that name hash, the first one entered; or null.
    BaseComponent* FindChildByHash(uint32_t hash) const;
    // Moves whenever its name or the descendants its index finds may have
    // changed: a look-up by name from here kept while it stays gives the
    // same answer.
    uint64_t GetLookupStamp() const { return lookupStamp_; }
    // This when the name is its own, else the descendant of the name.
    BaseComponent* FindByName(const string& name);
    // The place among the parent's children; 0 without a parent, -1 when not found.
    int GetIndexInParent() const;
    // (name, depth) in pre-order, skipping system children and template parts.
    std::vector<std::pair<string, int>> ListDescendantNames() const;
    // The template names of the instances in the tree, none from inside one.
    void CollectTemplateNames(std::vector<string>& names) const;
    // The base name when free in the root's tree, else the base name and
    // the next value of the program's one counter that gives a free name.
    static string MakeUniqueName(BaseComponent& root, const string& baseName);

    // Children.
    // Takes the child (null: nothing), indexing it and its descendants in
    // this and every ancestor.
    void AddChild(std::unique_ptr<BaseComponent> child, bool atFront);
    void AddChildren(std::vector<std::unique_ptr<BaseComponent>> children);
    // Creates a component of the class through the application and adds it;
    // null when the class cannot be made.
    BaseComponent* CreateChild(const string& className, const string& childName, bool system, bool atFront);
    // Removes and destroys a descendant; true when one was destroyed.
    bool DeleteChild(BaseComponent* child);
    bool DeleteChild(const string& childName);
    // Removes a descendant without destroying it; null when it is none.
    std::unique_ptr<BaseComponent> DetachChild(BaseComponent* child);
    // The first descendant of the name, depth-first, taken out.
    std::unique_ptr<BaseComponent> DetachChildByName(const string& childName);
    // Every child taken out, in order.
    std::vector<std::unique_ptr<BaseComponent>> TakeChildren();
    void DeleteAllChildren();
    size_t GetChildCount() const { return children_.size(); }
    BaseComponent* GetChild(size_t index) const { return children_[index].get(); }
    // The first direct children of the two names exchange places.
    void SwapChildren(const string& a, const string& b);
    // Exchanges places with the child delta places away, held inside the children.
    void MoveInParent(int delta);
    // One place toward the front or the end; false when it cannot move
    // (null or already first / last), else whether it can move further.
    bool MoveChildUp(BaseComponent* child);
    bool MoveChildDown(BaseComponent* child);
    // A deep copy made through the application.
    std::unique_ptr<BaseComponent> Clone() const;

    // Flags.
    bool IsSystemChild() const { return isSystemChild_; }
    bool IsTemplatePart() const { return isTemplatePart_; }
    bool IsTemplateInstance() const { return isTemplateInstance_; }
    const string& GetTemplateName() const { return templateName_; }
    void SetSystemChild(bool flag, bool recursive);
    void SetTemplatePart(bool flag, bool recursive);
    void SetTemplateInstance(bool flag, const string& templateName);
    void SetNeedUpdate(bool flag, bool recursive);
    bool NeedsUpdate() const { return needsUpdate_; }
    bool ChildrenNeedUpdate() const { return childrenNeedUpdate_; }
    int32_t GetTabOrder() const { return tabOrder_; }
    void SetTabOrder(int32_t order) { tabOrder_ = order; }

    // Properties.
    // Declares a property with its default (in FillProperties); the id.
    int32_t AddProperty(const string& name, const PropertyValue& defaultValue);
    bool HasProperty(int32_t id) const;
    // The linked or own value; the empty value when it has none.
    const PropertyValue& GetPropertyValue(int32_t id) const;
    // Sets the value (through links too); false when nothing changed or it
    // may not change. A forced set locks the property.
    bool SetProperty(int32_t id, const PropertyValue& value, bool force);
    // SetProperty unforced; nothing for a locked property.
    void SetPropertyByName(const string& name, const PropertyValue& value);
    bool IsLocked(int32_t id) const { return lockedProperties_.count(id) != 0; }
    const char* GetPropertyTypeName(const string& name) const;
    std::vector<string> GetOwnPropertyNames() const;
    std::vector<string> GetLinkedPropertyNames() const;
    std::vector<string> GetAllPropertyNames() const;
    std::vector<NamedValue> GetAllPropertyValues() const;
    // The published value of the name takes the bool.
    void SetReturnedBool(const string& name, bool value);
    const std::map<string, PropertyValue>& GetReturnedValues() const { return returnedValues_; }
    void ClearReturnedValues() { returnedValues_.clear(); }
    // Localizes every string property in place, then the children's.
    void LocalizeStrings(LocalizerInterface& localizer);

    // Events: the actions bound to each message type.
    // Makes the type an event of the component, dropping its bindings;
    // false outside 0..54.
    bool AddEvent(int32_t type);
    // The type's entry; null outside 0..54 or for an emptied table.
    EventActions* GetEventActions(int32_t type);
    const EventActions* GetEventActions(int32_t type) const;
    // Every entry; an emptied table gives 55 entries of type -1.
    EventTable CopyEventTable() const;
    // The entry's actions into out (asserted to exist).
    void FillEventActions(int32_t type, std::vector<Action*>& out);
    // Binds the action to the type (0..54; others ignored), refilling an
    // emptied table first.
    void AddEventAction(int32_t type, const string& actionName, bool replace);
    // Unbinds the type's one-shot actions.
    void RemoveOneShotActions(int32_t type);
    // Tells the spies, then runs the type's enabled actions with the root,
    // the parent as owner, this as source and the argument; false in
    // design mode, outside 0..54 or with nothing bound.
    bool FireEvent(int32_t type, int argument = 0);
    // The same for a ready message, whose parameters each action gets.
    bool FireEvent(const InterfaceMessage& message);

    // Messages: the handler installed for each type answers it.
    using MessageHandler = MessageHandlerTable::value_type;
    // Installs (null: removes) the type's handler; nothing outside 0..54.
    void SetMessageHandler(int32_t type, MessageHandler handler);
    // The installed handler's answer; a type without one is reported and false.
    bool ResieveMessage(const InterfaceMessage& message);
    // Applies the skin's default runtime values of the class by name.
    virtual void ApplyDefaults();

    // Storage: the window files' form of a component and its children.
    // Writes name, alias, tab order, template marks, the values, the
    // events, the links and the stored children into the node; true.
    virtual bool TXMLSave(DXML::Node& node);
    // Reads them back onto this initialized component; false only when
    // its template cannot be instanced. Missing sections read as empty.
    virtual bool TXMLLoad(const DXML::Node& node);
    // The node's typed values as (name, value); other kinds are reported
    // and skipped.
    void LoadDifferenceList(const DXML::Node& node, std::vector<NamedValue>& out) const;
    // The loaded values set by name, in order.
    void ApplyDifferenceList();
    // Each line of the node binds its type's one action; a later line of
    // a type wins, an unknown type is reported and skipped.
    void LoadEvents(const DXML::Node& node);
    void LoadLinkTable(const DXML::Node& node, LinkTable& out) const;
    // Links each entry whose child is in this tree; the rest are logged.
    void BindLinkedProperties(const LinkTable& list);
    // The own values between two banner lines; a bad stream is logged.
    void DumpProperties(std::ostream& stream) const;
    // Each descendant's name and address, indented by depth.
    void DumpComponentsTree(std::ostream& stream, int depth) const;
    // The bytes the tree holds, written per component when stream is set.
    size_t DumpMemoryUsage(std::ostream* stream, int depth) const;
    // The design-mode selection mark.
    bool IsSelected() const { return selected_; }
    void SetSelected(bool selected) { selected_ = selected; }
    // ApplyDefaults on this component and every descendant.
    void ApplyDefaultsToTree();

    // Links.
    // Links the property to the child's property; the id, or -1 when the
    // child is not in the tree.
    int32_t AddLinkedProperty(const string& propertyName, const string& childName, const string& childPropertyName);
    // The same, reporting a missing child or child property to the GUI log.
    int32_t LinkProperty(const string& propertyName, const string& childName, const string& childPropertyName);
    bool RemoveLinkedProperty(const string& propertyName, const string& childName, const string& childPropertyName);
    void ResolveLinks(BaseComponent& root);
    bool RemoveLinksTo(const BaseComponent* component);
    void RemoveLinksToSubtree(const BaseComponent* component);
    void UnbindLinksTo(const BaseComponent* component);
    // Copies the instance's links into the instances of its template in this tree.
    void UpdateTemplateLinks(const BaseComponent& instance);
    bool HasLinks() const { return (slowPaths_ & kLinked) != 0; }
    const std::multimap<int32_t, LinkedProperty>& GetLinks() const { return links_; }

protected:
    // Whether a child was marked for update or the children changed (added,
    // removed, moved, or a child's own children) since the last call, which
    // clears it: what the visual component keeps of its children is stale.
    bool TakeChildrenChanged()
    {
        const bool changed = childrenChanged_;
        childrenChanged_ = false;
        return changed;
    }
    bool ChildrenChanged() const { return childrenChanged_; }

    // The class's part of initialization; each override calls the base first.
    virtual void FillProperties() = 0;
    virtual void FillEvents() = 0;
    virtual void FillChildren() = 0;
    virtual void FillMessageHandlers() = 0;

    string className_ = "BaseComponent";

private:
    // The most own properties a component holds: places are 16 bits.
    static constexpr size_t kMaxOwnProperties = 65535;
    // Holds the slot table that slotOf_ reads, shared or the component's own.
    std::shared_ptr<const PropertySlotTable> slotTable_;
    std::set<int32_t> lockedProperties_;
    friend class Application;
    friend class LinkedProperty;

    void CheckNotFilled(const char* operation, const char* what) const;
    bool SetPropertyWithin(int32_t id, const PropertyValue& value, bool force, int hops, bool& cut);
    const PropertyValue& ValueWithin(int32_t id, int hops) const;
    // The own value's slot code of a static id, or 0.
    uint32_t OwnCode(int32_t id) const;
    // A slot code: a value held in place has the byte offset of its end
    // from the first value's start ((place + 1) times its size), so that
    // the common access finds its address with one addition; a value past
    // them has kFarCodes + place. 0 stands for no value.
    static uint32_t SlotCode(uint32_t place);
    // The place of a code other than 0.
    static uint32_t PlaceOf(uint32_t code);
    // The own slot of a static id, or null.
    PropertyValue* OwnSlot(int32_t id) const;
    // The own slot of an id below plainBound_: what nearly every access
    // finds. Null otherwise, for the full path.
    PropertyValue* PlainSlot(int32_t id) const;
    // Sets plainBound_ after slowPaths_, the slot table or the static ids changed.
    void RefreshPlainBound();
    // The own value at the place (0-based).
    PropertyValue& ValueAt(uint32_t place) const;
    // The own slot of any id, or null.
    PropertyValue* SlotAt(size_t id) const;
    // The slot table for a change: copied first while shared.
    PropertySlotTable& OwnSlotTable();
    // Takes the class's table when it is the same as its own, else leaves
    // its own table to the class.
    void ShareSlotTable(std::shared_ptr<const PropertySlotTable>& classTable);
    // The same for the handler table.
    void ShareHandlerTable(std::shared_ptr<const MessageHandlerTable>& classTable);
    // Stores a changed value into the slot, marking the subtree.
    bool StoreChanged(PropertyValue& slot, int32_t id, const PropertyValue& value, bool force);
    // Marks this component and every descendant for the next update.
    void MarkChanged();
    // The parent told that this one was marked.
    void NoteMarked()
    {
        if (parent_)
            parent_->childrenChanged_ = true;
    }
    // This and its parent told that its children changed.
    void NoteChildrenChanged();
    bool SetOwnSlot(int32_t id, const PropertyValue& value, bool force);
    bool SetPropertySlow(int32_t id, const PropertyValue& value, bool force);
    const PropertyValue& GetPropertyValueSlow(int32_t id) const;
    void RegisterDescendant(BaseComponent& child);
    void UnregisterDescendant(const BaseComponent& child);
    std::unique_ptr<BaseComponent> TakeOut(size_t index);
    int FindChildIndex(const string& childName) const;
    void LinkMissReport(const string& childName, const string* childPropertyName) const;
    // The four handlers every component has.
    bool OnPropertiesChange(const InterfaceMessage& message);
    bool OnEventHandlersChange(const InterfaceMessage& message);
    bool OnAddComponent(const InterfaceMessage& message);
    bool OnRemoveComponent(const InterfaceMessage& message);
    bool RunActions(EventActions& entry, int argument, const InterfaceMessage* message);
    static BaseComponent* RootOf(BaseComponent* component);

    string name_;
    string alias_;
    BaseComponent* parent_ = nullptr;
    std::vector<std::unique_ptr<BaseComponent>> children_;
    std::multimap<int32_t, LinkedProperty> links_;
    bool isTemplateInstance_ = false;
    bool parentPointersStale_ = true;
    VisualWindow* window_ = nullptr;
    bool initialized_ = false;
    bool isSystemChild_ = false;
    bool isTemplatePart_ = false;
    string templateName_;
    // The places of the string values, translated by LocalizeStrings.
    std::vector<uint16_t> localizableValues_;
    std::map<string, PropertyValue> returnedValues_;
    std::map<uint32_t, BaseComponent*> descendantIndex_;
    uint64_t lookupStamp_ = 0;
    int iterationPosition_ = -1;  // -1: the walk has ended
    int32_t tabOrder_ = -1;
    EventTable events_;
    // Shared with the components of the class that have the same handlers,
    // copied before a change; null until the first handler is installed.
    std::shared_ptr<const MessageHandlerTable> handlers_;
    std::vector<NamedValue> differenceList_;
    bool selected_ = false;
    bool childrenChanged_ = true;
    static constexpr uint32_t kValuesInPlace = 16;
    static constexpr uint32_t kInPlaceEnd = kValuesInPlace * sizeof(PropertyValue);
    static constexpr uint32_t kFarCodes = 1u << 16;
    uint32_t valueCount_ = 0;
    // The values past the ones held in place.
    mutable std::vector<PropertyValue> moreValues_;

protected:
    // Set by the visual component's constructor: a plain load where the
    // input walks ask every child.
    VisualComponent* visual_ = nullptr;

private:
    // The id table every id refers to.
    const PropertyIdTable& ids_;
    // The ids the slot table covers.
    uint32_t slotOfCount_ = 0;
    // kLinked: some property is linked; kLocked: some property is locked.
    static constexpr uint8_t kLinked = 1;
    static constexpr uint8_t kLocked = 2;
    uint8_t slowPaths_ = 0;

    // What every property access reads, together at the end, just before
    // the first values, which the component holds in itself: their places
    // follow from the component's address alone, and the fields share a
    // cache line with the first of them.
    // The own values side by side, in the order they were declared, and
    // for each id its value's slot code. Components of one class declaring
    // the same properties share the table.
    const uint32_t* slotOf_ = nullptr;
    // The ids below it are static ids the slot table covers, and none of
    // the component's properties is linked or locked: an access by such an
    // id needs no other test. 0 sends every access the full path. The
    // static ids only grow, so a bound taken earlier never admits an id
    // that is no longer static; a component filled before the table froze
    // takes the full path until its next declaration.
    uint32_t plainBound_ = 0;
    bool needsUpdate_ = true;
    bool childrenNeedUpdate_ = false;
    // The own values in the order they were declared: the first ones here,
    // the rest in moreValues_.
    mutable PropertyValue valuesInPlace_[kValuesInPlace];
};

}  // namespace GUI

// The per-frame accessors, inline.
#include "game/guikit/internal/guikit_component_access.h"
