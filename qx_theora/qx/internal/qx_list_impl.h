/*
 * Keeps a doubly linked list whose links live inside the items, so adding and removing allocate
 * nothing. A node also knows its list, which limits it to one list at a time and lets its
 * destructor unlink it. add and remove turn null away and pass on to addNode and removeNode, which
 * keep _head, _tail and _size in step. Nothing here locks.
 */
#pragma once
// The intrusive list's operations, kept out of its public header.
#include "qx_theora/qx/qx_list.h"

namespace qx {

template <class T>
ListNode<T>::~ListNode()
{
    if (_list != nullptr)
        _list->removeNode(this);
}

template <class T>
List<T>::~List()
{
    if (_size != 0)
        QX_REPORT("qx::List::~List", "_size == 0", "Some objects was not deleted from list");
    // Leftover nodes are only unlinked, not deleted: a plain List does not own its items.
    releaseAll();
}

template <class T>
void List<T>::releaseAll()
{
    while (_head != nullptr) {
        ListNode<T>* node = _head;
        _head = node->_next;
        // Without this the node's own destructor would later reach back into a list that may be
        // gone.
        node->_list = nullptr;
        node->_prev = node->_next = nullptr;
        --_size;
    }
    _tail = nullptr;
    if (_size != 0)
        QX_REPORT("qx::List::~List", "_size == 0", "Internal List error");
}

template <class T>
void List<T>::add(T* item)
{
    if (item == nullptr) {
        QX_REPORT("qx::List::add", "FALSE", "Wrong arguments");
        return;
    }
    addNode(item);
}

template <class T>
void List<T>::addNode(ListNode<T>* node)
{
    // An item is taken out of its old list first; adding it again to the same list moves it to the
    // end.
    if (node->_list != nullptr)
        node->_list->removeNode(node);
    if (_head == nullptr && _tail != nullptr)
        QX_REPORT("qx::List::add", "_tail == NULL", "Internal List error");
    node->_prev = _tail;
    node->_next = nullptr;
    if (_tail != nullptr)
        _tail->_next = node;
    else
        _head = node;
    _tail = node;
    node->_list = this;
    ++_size;
}

template <class T>
void List<T>::remove(T* item)
{
    if (item == nullptr) {
        QX_REPORT("qx::List::remove", "FALSE", "Wrong arguments");
        return;
    }
    removeNode(item);
}

template <class T>
void List<T>::removeNode(ListNode<T>* node)
{
    if (node->_list == nullptr)
        return;
    if (node->_list != this) {
        QX_REPORT("qx::List::remove", "FALSE", "Item is not a member of this list");
        return;
    }
    // With A, B, C, removing B leaves both ends alone and joins A to C; removing A makes B the
    // head and clears B's _prev.
    if (_head == node)
        _head = node->_next;
    if (_tail == node)
        _tail = node->_prev;
    if (node->_prev != nullptr)
        node->_prev->_next = node->_next;
    if (node->_next != nullptr)
        node->_next->_prev = node->_prev;
    node->_prev = node->_next = nullptr;
    node->_list = nullptr;
    --_size;
}

template <class T>
void List<T>::deleteAllObjects()
{
    // The loop moves on because ~ListNode calls removeNode, which advances _head.
    while (_head != nullptr)
        delete static_cast<T*>(_head);
}

template <class T>
AutoList<T>::~AutoList()
{
    if (this->size() != 0)
        QX_REPORT("qx::AutoList::~AutoList", "size() == 0", "Some objects was not deleted from list");
    // The items are deleted here, so they must have come from new.
    this->deleteAllObjects();
    if (this->size() != 0)
        QX_REPORT("qx::AutoList::~AutoList", "size() == 0", "Internal List error");
}

} // namespace qx
