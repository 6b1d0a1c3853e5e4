/*
 * Unlinks queued dialog pointers, one by one or all at once; only DeleteAll with true destroys the
 * dialogs.
 */
#include "dialogs/DDDialogList.h"

#include "ui/DDDialog.h"

CDDDialog* CDDDialogList::PopFront()
{
    if (m_dialogs.empty())
        return nullptr;
    CDDDialog* pDialog = m_dialogs.front();
    m_dialogs.pop_front();
    return pDialog;
}

bool CDDDialogList::Remove(const CDDDialog* pDialog)
{
    // Duplicates go too, and an absent dialog changes nothing.
    m_dialogs.remove_if([pDialog](const CDDDialog* p) { return p == pDialog; });
    return true;
}

void CDDDialogList::DeleteAll(bool bDeleteDialogs)
{
    if (bDeleteDialogs)
        for (CDDDialog* pDialog : m_dialogs)
            delete pDialog;
    m_dialogs.clear();
}
