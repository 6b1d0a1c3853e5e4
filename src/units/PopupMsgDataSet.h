// A short battle message for the local player: which message (0..56), what it is about, from which
// battle step on it may be shown, and a few values by message id. Each army collects its records in
// a list of its own; the battle screen drains them into its list and shows one due record at a time.
#pragma once

#include "foundation/Point2i.h"

#include <list>

class CPopupMsgDataSet
{
public:
    static constexpr int32_t SHOW_AT_ONCE = -1;

    CPopupMsgDataSet(int32_t nMessageID, void* pSubject, int32_t nParam0, int32_t nShowFrame, int32_t nParam1,
                     int32_t nParam2, const CPoint2i& ptParam0, const CPoint2i& ptParam1);
    CPopupMsgDataSet(const CPopupMsgDataSet& other) = delete;
    CPopupMsgDataSet& operator=(const CPopupMsgDataSet& other) = delete;
    virtual ~CPopupMsgDataSet();

    // Due at the battle step: its show step is at or below it (-1 is due at once).
    bool IsDue(int32_t nFrame) const { return m_nShowFrame <= nFrame; }

    void* m_pSubject = nullptr; // not owned
    int32_t m_nMessageID = 0;
    int32_t m_nShowFrame = SHOW_AT_ONCE;
    int32_t m_nParam0 = 0;
    int32_t m_nParam1 = -1;
    int32_t m_nParam2 = -1;
    CPoint2i m_ptParam0;
    CPoint2i m_ptParam1;
};

// Pop-up records in arrival order. The list that holds a record owns it: its destructor deletes
// what it still holds.
class CPopupMsgList
{
public:
    using const_iterator = std::list<CPopupMsgDataSet*>::const_iterator;

    CPopupMsgList();
    CPopupMsgList(const CPopupMsgList& other) = delete;
    CPopupMsgList& operator=(const CPopupMsgList& other) = delete;
    virtual ~CPopupMsgList();

    // Appends at the end; the record must not be in the list already.
    void Add(CPopupMsgDataSet* pRecord);
    // Appends every record of the other list in its order; the other list is left as it is, and its
    // caller empties it without deleting (DeleteAll(false)), the records now belonging here.
    void AppendAll(const CPopupMsgList& other);
    // Empties the list, deleting the records when asked.
    void DeleteAll(bool bDelete);
    // Moves the first record of the other list (which may be this one) to this list's end without
    // asking the heap, and returns it; null when the other list is empty.
    CPopupMsgDataSet* MoveFirstFrom(CPopupMsgList& other);
    // The first record due at the step, unlinked and handed to the caller; null when none is due.
    CPopupMsgDataSet* TakeFirstDue(int32_t nFrame);

    int32_t GetCount() const { return static_cast<int32_t>(m_lstRecords.size()); }
    bool IsEmpty() const { return m_lstRecords.empty(); }
    bool Contains(const CPopupMsgDataSet* pRecord) const;
    const_iterator begin() const { return m_lstRecords.begin(); }
    const_iterator end() const { return m_lstRecords.end(); }

private:
    std::list<CPopupMsgDataSet*> m_lstRecords;
};
