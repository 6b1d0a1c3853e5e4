/*
 * Passes pop-up records between lists as bare pointers. AppendAll leaves a record in both lists,
 * while MoveFirstFrom and TakeFirstDue unlink it from its source. A list deletes what it holds
 * when destroyed, so by then no record may be in two lists.
 */
#include "units/PopupMsgDataSet.h"

#include <algorithm>

CPopupMsgDataSet::CPopupMsgDataSet(int32_t nMessageID, void* pSubject, int32_t nParam0, int32_t nShowFrame,
                                   int32_t nParam1, int32_t nParam2, const CPoint2i& ptParam0, const CPoint2i& ptParam1)
    : m_pSubject(pSubject), m_nMessageID(nMessageID), m_nShowFrame(nShowFrame), m_nParam0(nParam0), m_nParam1(nParam1),
      m_nParam2(nParam2), m_ptParam0(ptParam0), m_ptParam1(ptParam1)
{
}

CPopupMsgDataSet::~CPopupMsgDataSet() = default;

CPopupMsgList::CPopupMsgList() = default;

CPopupMsgList::~CPopupMsgList()
{
    DeleteAll(true);
}

void CPopupMsgList::Add(CPopupMsgDataSet* pRecord)
{
    if (pRecord)
        m_lstRecords.push_back(pRecord);
}

void CPopupMsgList::AppendAll(const CPopupMsgList& other)
{
    // Appending a list to itself would grow it while it is walked, and the loop would never end.
    if (&other == this)
        return;
    for (CPopupMsgDataSet* pRecord : other.m_lstRecords)
        Add(pRecord);
}

void CPopupMsgList::DeleteAll(bool bDelete)
{
    if (bDelete)
        for (CPopupMsgDataSet* pRecord : m_lstRecords)
            delete pRecord;
    m_lstRecords.clear();
}

CPopupMsgDataSet* CPopupMsgList::MoveFirstFrom(CPopupMsgList& other)
{
    if (other.m_lstRecords.empty())
        return nullptr;
    // Splicing relinks the existing node, so the record ends up last here even when both lists are
    // the same.
    m_lstRecords.splice(m_lstRecords.end(), other.m_lstRecords, other.m_lstRecords.begin());
    return m_lstRecords.back();
}

CPopupMsgDataSet* CPopupMsgList::TakeFirstDue(int32_t nFrame)
{
    // Arrival order decides, not the show step: with show steps 50, -1, 10 at step 20, the -1
    // record is taken and 50 stays in front.
    auto it = std::find_if(m_lstRecords.begin(), m_lstRecords.end(),
                           [nFrame](const CPopupMsgDataSet* pRecord) { return pRecord->IsDue(nFrame); });
    if (it == m_lstRecords.end())
        return nullptr;
    CPopupMsgDataSet* pRecord = *it;
    m_lstRecords.erase(it);
    return pRecord;
}

bool CPopupMsgList::Contains(const CPopupMsgDataSet* pRecord) const
{
    return std::find(m_lstRecords.begin(), m_lstRecords.end(), pRecord) != m_lstRecords.end();
}
