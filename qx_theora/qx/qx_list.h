#pragma once
// Intrusive lists: a node class links itself, nothing is allocated.
//
//     struct Watcher : qx::ListNode<Watcher> { ... };
//     qx::List<Watcher> watchers;
//     Watcher w;
//     watchers.add(&w);
//     for (qx::ListEnumerator<Watcher> e(watchers); e.valid(); e.next())
//         e.get()->...;
//
// A node is in at most one list; adding it to another moves it. A node's
// destructor takes it out of its list. `AutoList` deletes the nodes still in
// it when it goes; `AutoListNode` adds itself to a list when it is made.
#include <cstdint>

#include "qx_theora/qx/qx_report.h"

namespace qx {

template <class T>
class List;
template <class T>
class AutoListNode;

template <class T>
class ListNode {
public:
    ListNode() = default;
    ListNode(const ListNode&) = delete;
    ListNode& operator=(const ListNode&) = delete;
    // Takes the node out of its list.
    virtual ~ListNode();
    // The list the node is in, or null.
    List<T>* list() const { return _list; }
    T* nextNode() const { return static_cast<T*>(_next); }

private:
    friend class List<T>;
    List<T>* _list = nullptr;
    ListNode* _prev = nullptr;
    ListNode* _next = nullptr;
};

template <class T>
class List {
public:
    List() = default;
    List(const List&) = delete;
    List& operator=(const List&) = delete;
    // A list that still holds nodes is reported and lets them go.
    virtual ~List();

    // Appends node, taking it out of any other list first.
    void add(T* node);
    // Takes node out; a node of another list is reported, one of no list is left alone.
    void remove(T* node);
    // Deletes every node through its virtual destructor.
    void deleteAllObjects();
    T* head() const { return static_cast<T*>(_head); }
    T* tail() const { return static_cast<T*>(_tail); }
    int32_t size() const { return _size; }

protected:
    void releaseAll();

private:
    friend class ListNode<T>;
    friend class AutoListNode<T>;
    // The node forms: a node being made or destroyed is no T yet or any more.
    void addNode(ListNode<T>* node);
    void removeNode(ListNode<T>* node);

    ListNode<T>* _head = nullptr;
    ListNode<T>* _tail = nullptr;
    int32_t _size = 0;
};

// A list that deletes the nodes still in it when it goes.
template <class T>
class AutoList : public List<T> {
public:
    ~AutoList() override;
};

// A node that appends itself to list when it is made.
template <class T>
class AutoListNode : public ListNode<T> {
public:
    explicit AutoListNode(List<T>& list) { list.addNode(this); }
};

// Walks a list from head to tail; stepping past the end is reported.
template <class T, class Item = T>
class BasicListEnumerator {
public:
    explicit BasicListEnumerator(const List<T>& list) : _current(list.head()) {}
    bool valid() const { return _current != nullptr; }
    Item* get() const { return _current; }
    void next()
    {
        if (_current == nullptr) {
            QX_REPORT("qx::ListEnumerator::next", "false", "ListEnumeration was finished");
            return;
        }
        _current = _current->nextNode();
    }

private:
    T* _current;
};
template <class T>
using ListEnumerator = BasicListEnumerator<T, T>;
template <class T>
using ListConstEnumerator = BasicListEnumerator<T, const T>;

} // namespace qx

#include "qx_theora/qx/internal/qx_list_impl.h"
