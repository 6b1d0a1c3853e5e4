/*
 * Carries orders with the army, division and step they are meant for, and keeps such records in a
 * list sorted by step. Reading works from the inside out: the order checks itself, the record then
 * checks its ranges through FindBadField, and the list takes its records in once all of them have
 * passed. The list owns its records through raw pointers and mirrors them in m_Held, so a change
 * to one must be made to the other.
 */
#include "units/OrderInformation.h"

#include "foundation/Log.h"
#include "foundation/StreamLimits.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace
{
COrder* MakeDefaultOrder()
{
    return new COrder(__LINE__, __FILE__, ORDER_UNSET, CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT), -1,
                      COrientation());
}
} // namespace

COrderInformation::COrderInformation() = default;

COrderInformation::~COrderInformation() = default;

COrderInformation& COrderInformation::operator=(const COrderInformation& other)
{
    if (&other == this)
        return *this;
    m_nArmyIndex = other.m_nArmyIndex;
    m_nDivNo = other.m_nDivNo;
    m_nExecFrame = other.m_nExecFrame;
    if (other.m_pOrder)
    {
        if (!m_pOrder)
            m_pOrder.reset(MakeDefaultOrder());
        // Copies into this record's own order, so that the two records do not share one.
        m_pOrder->CopyValues(*other.m_pOrder);
    }
    return *this;
}

bool COrderInformation::Write(CFileStream& stream)
{
    m_nVersion = WRITE_VERSION;
    bool bOk = stream.WriteValue(m_nVersion);
    bOk &= stream.WriteValue(m_nArmyIndex);
    bOk &= stream.WriteValue(m_nDivNo);
    bOk &= stream.WriteValue(m_nExecFrame);
    if (m_pOrder)
        bOk &= m_pOrder->Write(stream);
    return bOk;
}

bool COrderInformation::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    int32_t nArmyIndex = 0;
    int32_t nDivNo = 0;
    int32_t nExecFrame = 0;
    bool bOk = stream.ReadValue(nVersion);
    if (bOk && nVersion != WRITE_VERSION)
        LOG_Message(100, "COrderInformation::Read - unknown version %d\n", nVersion);
    bOk = bOk && nVersion == WRITE_VERSION && stream.ReadValue(nArmyIndex) && stream.ReadValue(nDivNo) &&
          stream.ReadValue(nExecFrame);
    std::unique_ptr<COrder> pOrder;
    if (bOk)
    {
        pOrder.reset(MakeDefaultOrder());
        // A record without its whole order must never reach the dispatcher.
        bOk = pOrder->Read(stream);
    }
    if (!bOk)
    {
        m_pOrder.reset();
        m_nVersion = 0;
        return false;
    }
    // Stored before the range check, because FindBadField looks at the members. A refusal there
    // drops the order but leaves these three as read, whereas a record cut short leaves them
    // untouched.
    m_nArmyIndex = nArmyIndex;
    m_nDivNo = nDivNo;
    m_nExecFrame = nExecFrame;
    m_pOrder = std::move(pOrder);
    m_nVersion = nVersion;
    // A peer's or a replay's record names only an army and a division a battle can have.
    if (const char* szField = FindBadField())
    {
        LOG_Message(200, "COrderInformation::Read - refused a record whose %s is out of range\n", szField);
        m_pOrder.reset();
        m_nVersion = 0;
        return false;
    }
    return true;
}

namespace
{
bool IsArmyIndex(int32_t n)
{
    return n >= 0 && n <= COrderInformation::MAX_ARMY_INDEX;
}
bool IsDivisionNumber(int32_t n)
{
    return n >= -1 && n <= COrderInformation::MAX_DIVISION_NUMBER;
}
bool IsCoordinate(int32_t n)
{
    return n >= -COrder::COORDINATE_LIMIT && n <= COrder::COORDINATE_LIMIT;
}
} // namespace

const char* COrderInformation::FindBadField() const
{
    const COrder* pOrder = GetOrder();
    if (!pOrder)
        return "order";
    if (m_nExecFrame < 0)
        return "step";
    if (!IsArmyIndex(m_nArmyIndex))
        return "army";
    if (!IsDivisionNumber(m_nDivNo))
        return "division";
    // An army order has division -1 and the flag, a division's order has neither: division 3 with
    // the flag set is refused, and so is -1 without it.
    if (pOrder->m_bArmyOrder != (m_nDivNo == -1))
        return "army-order flag";
    if (!IsCoordinate(pOrder->m_ptTarget.x) || !IsCoordinate(pOrder->m_ptTarget.y))
        return "target point";
    // Written so that NaN fails too.
    const float fFacing = pOrder->m_Facing.GetAngle();
    // Narrower than the order's own check: a facing of -90 reads as an order but is refused here.
    if (!(fFacing >= 0.0f && fFacing <= MAX_FACING))
        return "facing";
    if (pOrder->m_nTargetArmy != -1 && !IsArmyIndex(pOrder->m_nTargetArmy))
        return "target army";
    if (!IsDivisionNumber(pOrder->m_nTargetDivNo))
        return "target division";
    return nullptr;
}

bool COrderInformation::IsBefore(const COrderInformation& other) const
{
    // A step's records run by army, then by division: (100, 0, 5) comes before (100, 1, -1), and
    // that before (100, 1, 0), so an army order precedes the orders of its divisions. Equal
    // records are not before each other, as sorting and merging require.
    if (m_nExecFrame != other.m_nExecFrame)
        return m_nExecFrame < other.m_nExecFrame;
    if (m_nArmyIndex != other.m_nArmyIndex)
        return m_nArmyIndex < other.m_nArmyIndex;
    return m_nDivNo < other.m_nDivNo;
}

COrderInfoList::COrderInfoList() = default;

COrderInfoList::~COrderInfoList()
{
    DeleteAll(true);
}

void COrderInfoList::DeleteAll(bool bDelete)
{
    // With false the records are let go but stay alive, for a caller that holds them otherwise.
    if (bDelete)
        for (COrderInformation* pRecord : m_lstRecords)
            delete pRecord;
    m_lstRecords.clear();
    m_Held.clear();
}

void COrderInfoList::InsertSorted(COrderInformation* pRecord)
{
    if (!pRecord)
        return;
    // From the back: records mostly come in step order, and then each goes in at once.
    auto it = m_lstRecords.end();
    // Stops behind a record of equal key, so equals keep their order of arrival. With steps 10,
    // 20, 20 held, another 20 of the same army and division goes last, while a 15 moves back past
    // two.
    while (it != m_lstRecords.begin() && pRecord->IsBefore(**std::prev(it)))
        --it;
    m_lstRecords.insert(it, pRecord);
    m_Held.insert(pRecord);
}

void COrderInfoList::InsertAllSorted(std::vector<std::unique_ptr<COrderInformation>>& records)
{
    // The merge below needs both lists sorted by IsBefore; the stable sort also keeps equal
    // records in the order given.
    std::stable_sort(records.begin(), records.end(),
                     [](const std::unique_ptr<COrderInformation>& a, const std::unique_ptr<COrderInformation>& b)
                     { return a->IsBefore(*b); });
    std::list<COrderInformation*> sorted;
    for (std::unique_ptr<COrderInformation>& pRecord : records)
    {
        m_Held.insert(pRecord.get());
        sorted.push_back(pRecord.release());
    }
    records.clear();
    // A merge keeps the held records before the new ones of an equal key.
    m_lstRecords.merge(sorted, [](const COrderInformation* a, const COrderInformation* b) { return a->IsBefore(*b); });
}

bool COrderInfoList::PushBack(COrderInformation* pRecord)
{
    // A record held twice would be deleted twice.
    if (!pRecord || Contains(pRecord))
        return false;
    // Goes to the end whatever its step; the caller answers for the order that InsertSorted and
    // the merge rely on.
    m_lstRecords.push_back(pRecord);
    m_Held.insert(pRecord);
    return true;
}

bool COrderInfoList::Contains(const COrderInformation* pRecord) const
{
    return m_Held.count(pRecord) != 0;
}

COrderInformation* COrderInfoList::RemoveFirst()
{
    if (m_lstRecords.empty())
        return nullptr;
    COrderInformation* pRecord = m_lstRecords.front();
    m_lstRecords.pop_front();
    // The record now belongs to the caller. Without this erase, a later record at the same address
    // would count as held and PushBack would refuse it.
    m_Held.erase(pRecord);
    return pRecord;
}

bool COrderInfoList::Write(CFileStream& stream)
{
    bool bOk = stream.WriteValue(WRITE_VERSION);
    bOk &= stream.WriteValue(GetCount());
    for (COrderInformation* pRecord : m_lstRecords)
        bOk &= pRecord->Write(stream);
    return bOk;
}

bool COrderInfoList::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion != WRITE_VERSION)
    {
        LOG_Message(100, "COrderInfoList::Read - unknown version %d\n", nVersion);
        return false;
    }
    // Every record is at least a version word, three numbers and the shortest order.
    int32_t nCount = 0;
    if (!STREAM_ReadCount(stream, nCount, 16 + COrder::MIN_RECORD_SIZE, "COrderInfoList"))
        return false;
    // All records read before any joins the list: a list with a bad record is refused whole.
    std::vector<std::unique_ptr<COrderInformation>> read;
    read.reserve(static_cast<size_t>(nCount));
    for (int32_t i = 0; i < nCount; ++i)
    {
        read.push_back(std::make_unique<COrderInformation>());
        // On a failure the records read so far are deleted with the vector, and the list stays as
        // it was.
        if (!read.back()->Read(stream))
        {
            LOG_Message(100, "COrderInfoList::Read - record %d of %d does not read\n", i + 1, nCount);
            return false;
        }
    }
    // Adds to the records already held and does not replace them.
    InsertAllSorted(read);
    return true;
}
