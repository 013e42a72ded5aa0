/*
 * A doubly linked list of values: appended at the tail, walked from head
 * to tail. The list owns its nodes; moving a list hands them over, copying
 * is not offered. Not safe for two threads at once.
 */
#ifndef IW_LIST_H
#define IW_LIST_H

#include <stddef.h>

#include <utility>

/* Stores values in separately allocated nodes linked both ways, with the head, the tail and a
   count kept in step by push_back, clear and take. Nodes never move in memory, so an iterator
   stays valid while values are appended, until clear or the destructor deletes its node. */
template <class T>
class CIwList {
    struct Node {
        T value;
        Node* prev;
        Node* next;
    };

public:
    typedef T value_type;

    template <class V, class N>
    class Iterator {
    public:
        /* A null node is the end position, so an end iterator must be neither read nor advanced. */
        explicit Iterator(N* node) : m_Node(node) {}
        V& operator*() const { return m_Node->value; }
        V* operator->() const { return &m_Node->value; }
        Iterator& operator++()
        {
            m_Node = m_Node->next;
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_Node == other.m_Node; }
        bool operator!=(const Iterator& other) const { return m_Node != other.m_Node; }

    private:
        N* m_Node;
    };
    typedef Iterator<T, Node> iterator;
    typedef Iterator<const T, const Node> const_iterator;

    CIwList() {}
    CIwList(const CIwList&) = delete;
    CIwList& operator=(const CIwList&) = delete;
    CIwList(CIwList&& other) noexcept { take(other); }
    CIwList& operator=(CIwList&& other) noexcept
    {
        /* Without this test, assigning a list to itself would delete its own nodes. */
        if (this != &other) {
            clear();
            take(other);
        }
        return *this;
    }
    ~CIwList() { clear(); }

    size_t size() const { return m_Count; }
    bool empty() const { return m_Count == 0; }

    void push_back(T value)
    {
        /* The node is built before any link changes, so a failed allocation leaves the list as it
           was. */
        Node* node = new Node{std::move(value), m_Tail, nullptr};
        if (m_Tail)
            m_Tail->next = node;
        else
            m_Head = node;
        m_Tail = node;
        ++m_Count;
    }

    void clear()
    {
        while (m_Head) {
            /* The link must be read before its node is deleted. */
            Node* next = m_Head->next;
            delete m_Head;
            m_Head = next;
        }
        m_Tail = nullptr;
        m_Count = 0;
    }

    iterator begin() { return iterator(m_Head); }
    iterator end() { return iterator(nullptr); }
    const_iterator begin() const { return const_iterator(m_Head); }
    const_iterator end() const { return const_iterator(nullptr); }

private:
    /* Overwrites the pointers without freeing anything, so this list must be empty beforehand.
       Emptying the other list keeps its destructor from deleting the nodes handed over. */
    void take(CIwList& other)
    {
        m_Head = other.m_Head;
        m_Tail = other.m_Tail;
        m_Count = other.m_Count;
        other.m_Head = other.m_Tail = nullptr;
        other.m_Count = 0;
    }

    Node* m_Head = nullptr;
    Node* m_Tail = nullptr;
    size_t m_Count = 0;
};

#endif
