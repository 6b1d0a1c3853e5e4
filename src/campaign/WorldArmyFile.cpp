// The world army's record. Each field comes in at the version named beside it; a version reads
// exactly the fields it has, in the record's order.
#include "campaign/WorldArmy.h"

#include "foundation/Log.h"

namespace
{
bool ReadPoint(CFileStream& stream, CPoint2i& point)
{
    // Stops at the first value that fails, leaving the rest of the point as it was.
    return stream.ReadValue(point.x) && stream.ReadValue(point.y);
}

bool WritePoint(CFileStream& stream, const CPoint2i& point)
{
    return stream.WriteValue(point.x) & stream.WriteValue(point.y);
}

// A value that an older version stores and this one drops.
bool SkipInt(CFileStream& stream)
{
    // The value has to be read even though nobody wants it, or the next field would start four
    // bytes too early.
    int32_t nDropped = 0;
    return stream.ReadValue(nDropped);
}
} // namespace

// Writes the newest layout only; the older ones exist just on the reading side. A new field needs
// a higher WRITE_VERSION and a matching version test in the reader at the same place in the
// record, or existing records stop reading.
bool CWorldArmy::Write(CFileStream& stream)
{
    // Goes first because Read chooses the layout by it.
    bool bOk = stream.WriteValue(WRITE_VERSION);
    bOk &= stream.WriteValue(m_bArmyFlag1) & stream.WriteValue(m_bArmyFlag2) & stream.WriteValue(m_bInitialised) &
           stream.WriteValue(m_bArmyFlag3);
    bOk &= stream.WriteValue(m_dMovePoints) & stream.WriteValue(m_dMovePointsLeft) & stream.WriteValue(m_nArmyValue2);
    bOk &= m_PlannedRoute.Write(stream) & m_ReachMap.Write(stream);
    bOk &= stream.WriteValue(m_nBaseCastleID) & stream.WriteValue(m_nState) & stream.WriteValue(m_nArmyID) &
           stream.WriteValue(m_nArmyValue1);
    bOk &= WritePoint(stream, m_ptTarget) & WritePoint(stream, m_ptPosition);
    bOk &= stream.WriteValue(m_nCommanderID) & stream.WriteValue(m_nKind) & stream.WriteValue(m_bEncamped);
    bOk &= stream.WriteValue(m_nSupplies) & stream.WriteValue(m_nMorale);
    bOk &= m_PathPoints.Write(stream) & WritePoint(stream, m_ptDestination);
    bOk &= stream.WriteValue(m_dwUnitFlags) & stream.WriteValue(m_nArmyValue3) & stream.WriteValue(m_nTargetArmyID) &
           stream.WriteValue(m_nTargetCastleID);
    bOk &= stream.WriteValue(m_bNationalArmy) & stream.WriteValue(m_dTroopShare) &
           stream.WriteValue(m_bComputerControlled);
    bOk &= m_Officers.Write(stream, true);
    bOk &=
        stream.WriteValue(m_bArmyFlag4) & stream.WriteValue(m_dWanderReserve) & stream.WriteValue(m_nHiddenEventStep);
    bOk &= m_UnitGroupInfo.Write(stream);
    bOk &= stream.WriteValue(m_bLongMove) & WritePoint(stream, m_ptMoveStart);
    // The order of these counters is part of the format and has to stay the same as in
    // ReadLaterFields.
    for (int32_t nCounter :
         {m_nResupplyCooldown, m_nBurnedSuppliesTurns, m_nResuppliedTurns, m_nRecruitMarker, m_nDelayTurns})
        bOk &= stream.WriteValue(nCounter);
    bOk &= stream.WriteValue(m_nSpecialPointTurns);
    return bOk;
}

// On failure the army is not restored: fields read before the break keep their new values, so the
// caller should not go on using an army for which this gave false.
bool CWorldArmy::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
    {
        LOG_Message(100, "CWorldArmy::Read - the record ends before its version\n");
        return false;
    }
    // A version above WRITE_VERSION has a layout this code does not know, so nothing after the
    // number is read.
    if (nVersion < 1 || nVersion > WRITE_VERSION)
    {
        LOG_Message(100, "CWorldArmy::Read - unknown version %d\n", nVersion);
        return false;
    }
    if (!ReadFields(stream, nVersion))
    {
        LOG_Message(100, "CWorldArmy::Read - the record of version %d does not read whole\n", nVersion);
        return false;
    }
    return true;
}

bool CWorldArmy::ReadFields(CFileStream& stream, int32_t nVersion)
{
    bool bOk = stream.ReadValue(m_bArmyFlag1) && stream.ReadValue(m_bArmyFlag2) && stream.ReadValue(m_bInitialised) &&
               stream.ReadValue(m_bArmyFlag3);
    bOk = bOk && stream.ReadValue(m_dMovePoints) && stream.ReadValue(m_dMovePointsLeft) &&
          stream.ReadValue(m_nArmyValue2);
    // Up to version 8 a list of integers stood here. It is read into a temporary to bring the
    // stream to the planned route.
    if (bOk && nVersion <= 8)
    {
        CIntList dropped;
        bOk = dropped.Read(stream);
    }
    bOk = bOk && m_PlannedRoute.Read(stream) && m_ReachMap.Read(stream) && stream.ReadValue(m_nBaseCastleID);
    // Up to version 9 another integer followed the base castle's id.
    if (bOk && nVersion <= 9)
        bOk = SkipInt(stream);
    bOk = bOk && stream.ReadValue(m_nState) && stream.ReadValue(m_nArmyID) && stream.ReadValue(m_nArmyValue1) &&
          ReadPoint(stream, m_ptTarget) && ReadPoint(stream, m_ptPosition);
    // The three calls follow the order of the record, and a failure in one keeps the later ones
    // from reading at a wrong position.
    return bOk && ReadMovement(stream, nVersion) && ReadOrders(stream, nVersion) && ReadLaterFields(stream, nVersion);
}

bool CWorldArmy::ReadMovement(CFileStream& stream, int32_t nVersion)
{
    bool bOk = true;
    // A field the version lacks is left as the army had it. A version 1 record passes through here
    // without reading anything and still succeeds.
    if (nVersion >= 2)
        bOk = stream.ReadValue(m_nCommanderID);
    if (bOk && nVersion >= 3)
        bOk = stream.ReadValue(m_nKind);
    if (bOk && nVersion >= 4)
        bOk = stream.ReadValue(m_bEncamped);
    // Version 4 stores neither value, so its path points follow directly after m_bEncamped.
    // Versions below 4 leave both fields untouched.
    if (nVersion >= 5)
        bOk = bOk && stream.ReadValue(m_nSupplies) && stream.ReadValue(m_nMorale);
    else if (nVersion == 4)
    {
        // The first records with food and morale fields gave armies these when they lacked them.
        m_nSupplies = 500;
        m_nMorale = 75;
    }
    if (bOk && nVersion >= 4)
        bOk = m_PathPoints.Read(stream);
    return bOk;
}

bool CWorldArmy::ReadOrders(CFileStream& stream, int32_t nVersion)
{
    bool bOk = true;
    if (nVersion >= 6)
        bOk = ReadPoint(stream, m_ptDestination) && stream.ReadValue(m_dwUnitFlags) &&
              stream.ReadValue(m_nArmyValue3) && stream.ReadValue(m_nTargetArmyID) &&
              stream.ReadValue(m_nTargetCastleID);
    if (bOk && nVersion >= 7)
        bOk = stream.ReadValue(m_bNationalArmy);
    if (bOk && nVersion >= 8)
        bOk = stream.ReadValue(m_dTroopShare);
    // Versions 9 and 10 add nothing to the orders: they are the ones from which ReadFields no
    // longer meets the list and the integer it drops.
    if (bOk && nVersion >= 11)
        bOk = stream.ReadValue(m_bComputerControlled);
    if (bOk && nVersion >= 12)
        bOk = m_Officers.Read(stream, true);
    return bOk;
}

bool CWorldArmy::ReadLaterFields(CFileStream& stream, int32_t nVersion)
{
    bool bOk = true;
    if (nVersion >= 13)
        bOk = stream.ReadValue(m_bArmyFlag4);
    if (bOk && nVersion >= 14)
        bOk = stream.ReadValue(m_dWanderReserve);
    if (bOk && nVersion >= 15)
        bOk = stream.ReadValue(m_nHiddenEventStep);
    if (bOk && nVersion >= 16)
        bOk = m_UnitGroupInfo.Read(stream);
    if (bOk && nVersion >= 17)
        bOk = stream.ReadValue(m_bLongMove) && ReadPoint(stream, m_ptMoveStart);
    // Pointers, because the values have to land in the members; Write loops over copies. The five
    // counters came in together, so a version 17 record ends before them and leaves them
    // unchanged.
    if (nVersion >= 18)
        for (int32_t* pCounter :
             {&m_nResupplyCooldown, &m_nBurnedSuppliesTurns, &m_nResuppliedTurns, &m_nRecruitMarker, &m_nDelayTurns})
            bOk = bOk && stream.ReadValue(*pCounter);
    if (nVersion >= 19)
        bOk = bOk && stream.ReadValue(m_nSpecialPointTurns);
    return bOk;
}
