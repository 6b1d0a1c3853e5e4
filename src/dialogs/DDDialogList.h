// The queue of dialogs a screen has built but cannot show yet: a mode has at most one open dialog
// and a dialog at most one child, so whatever asks the player something while another dialog is
// open waits here. The holder takes the first one out when nothing is open and opens it, so the
// dialogs appear one after another in the order they were queued.
//
// The list never owns its dialogs: removing an entry or destroying the list frees only its nodes.
#pragma once

#include <cstdint>
#include <list>

class CDDDialog;

// The remove-last operation of the program's pointer lists: the last element, unlinked; null for
// an empty list, which stays as it is.
template <class T> T* PtrList_PopBack(std::list<T*>& list)
{
    if (list.empty())
        return nullptr;
    T* pElement = list.back();
    list.pop_back();
    return pElement;
}

class CDDDialogList
{
public:
    CDDDialogList() = default;
    // Frees the nodes; dialogs still queued are not deleted.
    virtual ~CDDDialogList() = default;
    CDDDialogList(const CDDDialogList&) = delete;
    CDDDialogList& operator=(const CDDDialogList&) = delete;

    void Add(CDDDialog* pDialog) { m_dialogs.push_back(pDialog); }
    // The front dialog, not removed; null when the queue is empty.
    CDDDialog* GetFirst() const { return m_dialogs.empty() ? nullptr : m_dialogs.front(); }
    // Takes the front dialog out; null (and nothing changed) when the queue is empty.
    CDDDialog* PopFront();
    CDDDialog* PopBack() { return PtrList_PopBack(m_dialogs); }
    // Takes out every entry of that dialog, without deleting it. Always true.
    bool Remove(const CDDDialog* pDialog);
    // Empties the queue; with true the dialogs are deleted too.
    void DeleteAll(bool bDeleteDialogs);
    int32_t GetCount() const { return static_cast<int32_t>(m_dialogs.size()); }
    bool IsEmpty() const { return m_dialogs.empty(); }

private:
    std::list<CDDDialog*> m_dialogs;
};
