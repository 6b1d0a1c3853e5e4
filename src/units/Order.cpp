/*
 * Holds one battle command, recycles its memory and moves it through streams. Deleted orders go
 * onto a free list of their thread, from which operator new takes its next block; ORDER_StockStore
 * fills that list ahead of need, and a thread-local drain empties it when the thread ends. Set and
 * SetTargetPoint assert their input, while Read checks a record itself and stores its values after
 * the last check.
 */
#include "units/Order.h"
#include "units/OrderStore.h"

#include "foundation/Log.h"
#include "foundation/SysHooks.h"

#include <cmath>

namespace
{
bool IsFacingAllowed(float fDegrees)
{
    // Both limits are exclusive: 999.5 passes and 1000 does not. NaN and the infinities fail at
    // isfinite.
    return std::isfinite(fDegrees) && fDegrees > -COrder::FACING_LIMIT && fDegrees < COrder::FACING_LIMIT;
}

bool IsCoordinateAllowed(int32_t n)
{
    return n >= -COrder::COORDINATE_LIMIT && n <= COrder::COORDINATE_LIMIT;
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang tells of the sanitizer through __has_feature, tested in a nested #if because a compiler
// without it could not parse the call. The second macro leads to the same switch.
#define ORDER_STORE_OFF 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ORDER_STORE_OFF 1
#endif

#ifndef ORDER_STORE_OFF
// A freed order's block, linked through its first bytes.
struct SFreeOrder
{
    SFreeOrder* pNext;
};
static_assert(sizeof(COrder) >= sizeof(SFreeOrder));

// This thread's freed orders. Trivially destroyed, so that an order deleted by a thread-local
// owner after the drain below still finds it (and is then given back to the heap).
struct SOrderStore
{
    SFreeOrder* pFirst;
    bool bClosed;
};
// constinit rules out initialisation at run time, so the list is usable from the thread's first
// order.
thread_local constinit SOrderStore t_OrderStore = {nullptr, false};

// Gives the store's blocks back to the heap when the thread ends.
struct SOrderStoreDrain
{
    ~SOrderStoreDrain()
    {
        // Closed before the loop: an order deleted later in the thread's end then goes to the heap
        // and not onto a list that nobody empties again.
        t_OrderStore.bClosed = true;
        while (SFreeOrder* pBlock = t_OrderStore.pFirst)
        {
            t_OrderStore.pFirst = pBlock->pNext;
            ::operator delete(pBlock);
        }
    }
    // Set at the first store of a block, so that the thread makes its drain.
    bool bArmed = false;
};
thread_local SOrderStoreDrain t_OrderStoreDrain;
#endif
} // namespace

void* COrder::operator new(size_t nBytes)
{
#ifndef ORDER_STORE_OFF
    // A request of another size, as from a derived class, falls through to the heap, since the
    // blocks are cut for a COrder exactly.
    if (nBytes == sizeof(COrder) && t_OrderStore.pFirst)
    {
        SFreeOrder* pBlock = t_OrderStore.pFirst;
        t_OrderStore.pFirst = pBlock->pNext;
        return pBlock;
    }
#endif
    return ::operator new(nBytes);
}

void COrder::operator delete(void* p, size_t nBytes) noexcept
{
#ifndef ORDER_STORE_OFF
    // Through the virtual destructor nBytes is the size of the object's real class, so a larger
    // derived order stays out of the list.
    if (p && nBytes == sizeof(COrder) && !t_OrderStore.bClosed)
    {
        // An order made on another thread is kept by this one's store, which must drain too.
        t_OrderStoreDrain.bArmed = true;
        SFreeOrder* pBlock = static_cast<SFreeOrder*>(p);
        pBlock->pNext = t_OrderStore.pFirst;
        t_OrderStore.pFirst = pBlock;
        return;
    }
#endif
    ::operator delete(p);
}

void ORDER_StockStore(int32_t nOrders)
{
#ifndef ORDER_STORE_OFF
    if (t_OrderStore.bClosed)
        return;
    // Stocking alone must bring the drain into being, or a thread that never deletes an order
    // could leave its blocks behind.
    t_OrderStoreDrain.bArmed = true;
    int32_t nStocked = 0;
    // Counting stops at nOrders. With 150 blocks held and 200 wanted, the next loop allocates 50;
    // with 200 or more held it allocates none.
    for (const SFreeOrder* pBlock = t_OrderStore.pFirst; pBlock && nStocked < nOrders; pBlock = pBlock->pNext)
        ++nStocked;
    for (int32_t i = nStocked; i < nOrders; ++i)
    {
        auto* pBlock = static_cast<SFreeOrder*>(::operator new(sizeof(COrder)));
        pBlock->pNext = t_OrderStore.pFirst;
        t_OrderStore.pFirst = pBlock;
    }
#else
    static_cast<void>(nOrders);
#endif
}

COrder::COrder(int32_t nLine, const char* pFile, int32_t nType, const CPoint2i& ptTarget, int32_t nFormationID,
               const COrientation& facing)
{
    Reset();
    // Set needs some action type, so it gets the one Reset left; the constructor then replaces it
    // with ORDER_NONE.
    Set(nLine, pFile, nType, ptTarget, nFormationID, facing, m_nActionType, -1, -1);
    m_nVersion = 0;
    m_nActionType = ORDER_NONE;
}

COrder::COrder(int32_t nLine, const char* pFile, const COrder& other)
{
    Reset();
    SetEqualTo(nLine, pFile, &other);
}

COrder::~COrder() = default;

void COrder::Reset()
{
    m_nType = ORDER_UNSET;
    m_nFormationID = -1;
    m_ptTarget = CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT);
    m_Facing.SetAngle(0.0f);
    m_nTargetArmy = -1;
    m_nTargetDivNo = -1;
    m_bArmyOrder = false;
    m_nActionType = ORDER_DEFEND;
}

void COrder::Set(int32_t nLine, const char* pFile, int32_t nType, const CPoint2i& ptTarget, int32_t nFormationID,
                 const COrientation& facing, int32_t nActionType, int32_t nTargetArmy, int32_t nTargetDivNo)
{
    SYS_Assert(nFormationID != 0, pFile, nLine);
    SYS_Assert(facing.GetAngle() > -1000.0f, pFile, nLine);
    m_nType = nType;
    SetTargetPoint(ptTarget, nLine, pFile);
    m_nFormationID = nFormationID;
    m_Facing.CopyFrom(facing);
    m_nActionType = nActionType;
    m_nTargetArmy = nTargetArmy;
    m_nTargetDivNo = nTargetDivNo;
}

bool COrder::SetEqualTo(int32_t nLine, const char* pFile, const COrder* pOther)
{
    if (!pOther)
        return false;
    Set(nLine, pFile, pOther->m_nType, pOther->m_ptTarget, pOther->m_nFormationID, pOther->m_Facing,
        pOther->m_nActionType, pOther->m_nTargetArmy, pOther->m_nTargetDivNo);
    return true;
}

void COrder::CopyValues(const COrder& other)
{
    // Assigned straight to the fields, without the assertions of Set, and with the army-order flag
    // that Set leaves alone.
    m_ptTarget = other.m_ptTarget;
    m_Facing.CopyFrom(other.m_Facing);
    m_nType = other.m_nType;
    m_bArmyOrder = other.m_bArmyOrder;
    m_nFormationID = other.m_nFormationID;
    m_nActionType = other.m_nActionType;
    m_nTargetArmy = other.m_nTargetArmy;
    m_nTargetDivNo = other.m_nTargetDivNo;
}

void COrder::SetTargetPoint(const CPoint2i& ptTarget, int32_t nLine, const char* pFile)
{
    SYS_Assert(ptTarget.x >= -COORDINATE_LIMIT && ptTarget.x <= COORDINATE_LIMIT, pFile, nLine);
    SYS_Assert(ptTarget.y >= -COORDINATE_LIMIT && ptTarget.y <= COORDINATE_LIMIT, pFile, nLine);
    m_ptTarget = ptTarget;
}

bool COrder::Write(CFileStream& stream)
{
    m_nVersion = WRITE_VERSION;
    // A failed write does not stop the ones after it; bOk remembers the failure. The order of the
    // fields is the record's layout, and Read must follow it.
    bool bOk = stream.WriteValue(m_nVersion);
    bOk &= m_Facing.Write(stream);
    bOk &= stream.WriteValue(m_nType);
    bOk &= stream.WriteValue(m_bArmyOrder);
    bOk &= stream.WriteValue(m_nFormationID);
    bOk &= m_ptTarget.Write(stream);
    bOk &= stream.WriteValue(m_nActionType);
    bOk &= stream.WriteValue(m_nTargetArmy);
    bOk &= stream.WriteValue(m_nTargetDivNo);
    return bOk;
}

bool COrder::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    bool bOk = stream.ReadValue(nVersion);
    // A version word that could not be read passes by here and is reported below as a record cut
    // short.
    if (bOk && (nVersion < 1 || nVersion > WRITE_VERSION))
    {
        LOG_Message(100, "COrder::Read - unknown version %d\n", nVersion);
        m_nVersion = 0;
        return false;
    }
    // Into locals first, so that a record cut short changes nothing.
    COrientation facing;
    int32_t nType = 0;
    bool bArmyOrder = false;
    int32_t nFormationID = 0;
    CPoint2i ptTarget;
    // These three start from the present values, so a version 1 record of 29 bytes leaves the
    // action type and the targets as they were. Version 2 adds 4 bytes, version 3 another 8.
    int32_t nActionType = m_nActionType;
    int32_t nTargetArmy = m_nTargetArmy;
    int32_t nTargetDivNo = m_nTargetDivNo;
    bOk = bOk && facing.Read(stream) && stream.ReadValue(nType) && stream.ReadValue(bArmyOrder) &&
          stream.ReadValue(nFormationID) && ptTarget.Read(stream);
    if (bOk && nVersion >= 2)
        bOk = stream.ReadValue(nActionType);
    if (bOk && nVersion >= 3)
        bOk = stream.ReadValue(nTargetArmy) && stream.ReadValue(nTargetDivNo);
    if (!bOk)
    {
        LOG_Message(100, "COrder::Read - the record is cut short\n");
        m_nVersion = 0;
        return false;
    }
    // A record from a peer or a replay file is outside input: a facing no facing can hold, or a
    // target no order made here can have, never reaches a division.
    if (!IsFacingAllowed(facing.GetAngle()) || !IsCoordinateAllowed(ptTarget.x) || !IsCoordinateAllowed(ptTarget.y))
    {
        LOG_Message(100, "COrder::Read - refused a record with the facing %g or the target (%d, %d)\n",
                    static_cast<double>(facing.GetAngle()), ptTarget.x, ptTarget.y);
        m_nVersion = 0;
        return false;
    }
    m_Facing.CopyFrom(facing);
    m_nType = nType;
    m_bArmyOrder = bArmyOrder;
    m_nFormationID = nFormationID;
    m_ptTarget = ptTarget;
    m_nActionType = nActionType;
    m_nTargetArmy = nTargetArmy;
    m_nTargetDivNo = nTargetDivNo;
    m_nVersion = nVersion;
    return true;
}
