// One command of the battle: the order type, a target point, the facing to take there, the
// division formation to adopt, optionally an enemy division to engage, and the stance to keep
// afterwards. Divisions, battalions and units use it alike; it travels by pointer and has one owner.
// Record (41 bytes, written as version 3): version, facing record, type, army-order flag (one byte),
// formation id, target point, action type, target army, target division. Version 1 ends after the
// target point, version 2 after the action type.
//
// The operations that set values take the caller's line and file for the assertion hook only.
#pragma once

#include "foundation/FileStream.h"
#include "foundation/Orientation.h"
#include "foundation/Point2i.h"
#include "units/OrderTypes.h"

#include <cstddef>

class COrder
{
public:
    static constexpr int32_t WRITE_VERSION = 3;
    static constexpr DWORD RECORD_SIZE = 41;
    // A version-1 record, the shortest that reads.
    static constexpr DWORD MIN_RECORD_SIZE = 29;
    // Each coordinate of a target point lies within plus or minus this.
    static constexpr int32_t COORDINATE_LIMIT = 100000;
    // A facing lies strictly within plus or minus this many degrees (as the facing class and the
    // army set-up take them); a record read with another is refused.
    static constexpr float FACING_LIMIT = 1000.0f;

    // Reset, then the values given with no target army or division; version 0 and no action type.
    COrder(int32_t nLine, const char* pFile, int32_t nType, const CPoint2i& ptTarget, int32_t nFormationID,
           const COrientation& facing);
    // Reset, then SetEqualTo: the other's action type, never its army-order flag.
    COrder(int32_t nLine, const char* pFile, const COrder& other);
    COrder(const COrder& other) = delete;
    COrder& operator=(const COrder& other) = delete;
    virtual ~COrder();

    // Orders come from a per-thread store of freed ones: the units make and drop way orders every
    // step. (Under the address sanitizer every order is the heap's own, so that it sees misuse.)
    static void* operator new(size_t nBytes);
    static void operator delete(void* p, size_t nBytes) noexcept;

    // Type and formation -1, no target point, facing 0, no target army or division, not an army
    // order, action type ORDER_DEFEND; the version is kept.
    void Reset();
    // Stores the seven values; the army-order flag and the version are kept.
    void Set(int32_t nLine, const char* pFile, int32_t nType, const CPoint2i& ptTarget, int32_t nFormationID,
             const COrientation& facing, int32_t nActionType, int32_t nTargetArmy, int32_t nTargetDivNo);
    // False, nothing changed, for a null order; else Set with the other's seven values.
    bool SetEqualTo(int32_t nLine, const char* pFile, const COrder* pOther);
    // Every value with the army-order flag, not the version.
    void CopyValues(const COrder& other);

    void SetTargetPoint(const CPoint2i& ptTarget, int32_t nLine, const char* pFile);
    CPoint2i GetTargetPoint() const { return m_ptTarget; }
    int32_t GetActionType() const { return m_nActionType; }
    void SetActionType(int32_t nActionType) { m_nActionType = nActionType; }

    // Version 3, always.
    bool Write(CFileStream& stream);
    // Versions 1 to 3; the values an older version lacks are kept. False, the version 0 and the
    // values unchanged, on another version, a record cut short, or a facing that is not finite or
    // beyond FACING_LIMIT, or a target coordinate beyond COORDINATE_LIMIT (with a log line).
    bool Read(CFileStream& stream);

    CPoint2i m_ptTarget = CPoint2i(CPoint2i::NO_POINT, CPoint2i::NO_POINT);
    COrientation m_Facing;
    int32_t m_nType = ORDER_UNSET;
    bool m_bArmyOrder = false;
    int32_t m_nFormationID = -1;
    int32_t m_nTargetArmy = -1;
    int32_t m_nTargetDivNo = -1;
    int32_t m_nVersion = 0;
    int32_t m_nActionType = ORDER_NONE;
};
