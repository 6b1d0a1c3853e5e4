// The castle record, version 58, in file order (integers 4 bytes, doubles 8, flags 1; "from n":
// the record version that brought the field in, 45 when not named):
//   version; the territory part (a territory record, from 51); value 4; flags 2; target id;
//   value 9; flags; AI flags; map position; castle id; stored value 2; owner nation id; stored
//   value 1; governor id; castle factor; bytes 1 and 2; unrest; texts 3 and 2 and the name; the
//   integer list; the generals' ids; the attribute table; the resource block; value 2; local tax
//   rate; values 11-13 and the order; order change and wealth; value 14 (again below); army-type
//   code; values 1-14; flags 2 and 3; civilization; ratios 1-4; double 1; value 1; doubles 4-6;
//   doubles 2 and 3; philosophy; the shares (11 doubles in 45, 4 in 46-48, else 3); the facility
//   slots (45-56 only); value 10; tax relief, administration, government; in revolt; value 5; the
//   eight texts; the fourteen doubles; payroll factor; the five options (from 47); state flags
//   (from 48); the development ids (from 50); value 7 (from 52); skipped turns (from 53); the six
//   counters and the two marks (from 58).
// Facility slots: 7 of the old layout up to version 53, 11 in 54 (the last is dropped), 10 of the
// new layout in 55 and 56; old layout per slot value, building, start date, value A, level, value
// B, maximum, previous value, previous maximum, the slot's double; the new one begins with the
// active word and ends with two points and (56) value C.
#include "castles/Castle.h"

#include "castles/CastleRecordIO.h"
#include "foundation/Log.h"
#include "persons/Person.h"

#include <algorithm>

namespace
{
template <class T, size_t N> bool ReadArray(CFileStream& stream, T (&values)[N], size_t nFirst = 0)
{
    for (size_t i = nFirst; i < N; ++i)
        if (!stream.ReadValue(values[i]))
            return false;
    return true;
}

template <class T, size_t N> bool WriteArray(CFileStream& stream, const T (&values)[N], size_t nFirst = 0)
{
    for (size_t i = nFirst; i < N; ++i)
        if (!stream.WriteValue(values[i]))
            return false;
    return true;
}

constexpr int32_t MAX_FACILITY_VALUE = 1000000;

int32_t FacilitySlotsOf(int32_t nVersion)
{
    if (nVersion <= 53)
        return 7;
    if (nVersion == 54)
        return 11;
    return nVersion <= 56 ? 10 : 0;
}

double Clamp01(double d)
{
    return d > 1.0 ? 1.0 : (d < 0.0 ? 0.0 : d);
}
} // namespace

bool CCastle::Read(CFileStream& stream)
{
    m_GeneralList.Clear(false);
    int32_t nVersion = 0;
    bool bOk = stream.ReadValue(nVersion);
    if (bOk)
        m_nVersion = nVersion;
    if (bOk && (nVersion < OLDEST_VERSION || nVersion > WRITE_VERSION))
    {
        LOG_Message(100, "CCastle::Read() - Unknown version of castle read in\n");
        bOk = false;
    }
    else if (bOk)
    {
        bOk = ReadFields(stream, nVersion);
        if (!bOk)
            LOG_Message(100, "CCastle::Read() - the record of version %d is cut short or broken\n", nVersion);
    }
    CheckValues();
    return bOk;
}

bool CCastle::ReadFields(CFileStream& stream, int32_t nVersion)
{
    return ReadHead(stream, nVersion) && ReadMiddle(stream, nVersion) && ReadTail(stream, nVersion);
}

bool CCastle::ReadHead(CFileStream& stream, int32_t nVersion)
{
    if (nVersion >= 51 && !CTerritory::Read(stream))
        return false;
    int32_t nGovernorID = -1;
    if (!(ReadAll(stream, m_nValue4, m_dwFlags2, m_nTargetID, m_nValue9, m_dwFlags, m_dwAIFlags) &&
          m_ptMapPosition.Read(stream) &&
          ReadAll(stream, m_nCastleID, m_nStoredValue2, m_nOwnerNationID, m_nStoredValue1, nGovernorID, m_dCastleFactor,
                  m_byValue1, m_byValue2, m_nUnrest)))
        return false;
    // Owner and governor stay ids until the link resolution.
    m_pNation = nullptr;
    m_pGovernor = nullptr;
    m_nGovernorID = nGovernorID;
    m_IntList1.Clear();
    return m_strText3.Read(stream) && m_strText2.Read(stream) && m_strName.Read(stream) && m_IntList1.Read(stream) &&
           m_GeneralList.Read(stream, true) && m_Table.Read(stream) && m_Resource.Read(stream);
}

bool CCastle::ReadMiddle(CFileStream& stream, int32_t nVersion)
{
    if (!(ReadAll(stream, m_nValue2, m_dLocalTaxRate, m_nValue11, m_nValue12, m_nValue13, m_nOrder, m_nOrderChange,
                  m_nWealth, m_anValues[14], m_nArmyTypeCode) &&
          ReadArray(stream, m_anValues, 1) &&
          ReadAll(stream, m_bFlag2, m_bFlag3, m_nCivilization, m_dRatio1, m_dRatio2, m_dRatio3, m_dRatio4, m_dValue1,
                  m_nValue1, m_dValue4, m_dValue5, m_dValue6, m_dValue2, m_dValue3, m_nPhilosophy) &&
          ReadArray(stream, m_adPhilosophyShares)))
        return false;
    // Older records kept more shares; the extra ones are dropped.
    const int32_t nDropped = nVersion == 45 ? 8 : (nVersion <= 48 ? 1 : 0);
    for (int32_t i = 0; i < nDropped; ++i)
    {
        double dDropped = 0.0;
        if (!stream.ReadValue(dDropped))
            return false;
    }
    return ReadFacilitySlots(stream, nVersion);
}

bool CCastle::ReadFacilitySlots(CFileStream& stream, int32_t nVersion)
{
    const int32_t nSlots = FacilitySlotsOf(nVersion);
    for (int32_t i = 0; i < nSlots; ++i)
    {
        // A slot beyond the ten the castle keeps is read into scratch and dropped.
        SFacilitySlot scratch;
        double dScratch = 0.0;
        const bool bKept = i < FACILITY_SLOT_COUNT;
        if (!ReadFacilitySlot(stream, bKept ? m_aFacilities[i] : scratch, bKept ? m_adFacilityValues[i] : dScratch,
                              nVersion))
            return false;
    }
    return true;
}

bool CCastle::ReadFacilitySlot(CFileStream& stream, SFacilitySlot& slot, double& dValue, int32_t nVersion)
{
    if (nVersion >= 55 && !stream.ReadValue(slot.m_nActive))
        return false;
    if (!(ReadAll(stream, slot.m_nValue, slot.m_bBuilding) && slot.m_dtStart.Read(stream) &&
          ReadAll(stream, slot.m_nValueA, slot.m_nLevel, slot.m_nValueB, slot.m_nMaxValue, slot.m_nPrevValue,
                  slot.m_nPrevMaxValue, dValue)))
        return false;
    if (nVersion >= 55 && !(slot.m_ptPos1.Read(stream) && slot.m_ptPos2.Read(stream)))
        return false;
    return nVersion < 56 || stream.ReadValue(slot.m_nValueC);
}

bool CCastle::ReadTail(CFileStream& stream, int32_t nVersion)
{
    if (!(ReadAll(stream, m_nValue10, m_dTaxRelief, m_dAdministration, m_dGovernment, m_bInRevolt, m_nValue5)))
        return false;
    for (auto& group : m_aTexts)
        for (CMyString& text : group)
            if (!text.Read(stream))
                return false;
    if (!(ReadArray(stream, m_adValues) && stream.ReadValue(m_dPayrollFactor)))
        return false;
    if (nVersion >= 47 && !ReadArray(stream, m_abOptions))
        return false;
    if (nVersion >= 48 && !stream.ReadValue(m_dwStateFlags))
        return false;
    if (nVersion >= 50)
    {
        m_lstDevelopments.DeleteAll(false);
        if (!m_lstDevelopments.Read(stream, true))
            return false;
    }
    if (nVersion >= 52 && !stream.ReadValue(m_nValue7))
        return false;
    if (nVersion >= 53 && !stream.ReadValue(m_nSkipTurns))
        return false;
    if (nVersion >= 58 && !(ReadArray(stream, m_anCounters) && ReadAll(stream, m_nMark1, m_nMark2)))
        return false;
    // An older castle's output is its base output.
    m_dOutputFactor = 1.0;
    return nVersion < 59 || stream.ReadValue(m_dOutputFactor);
}

void CCastle::CheckValues()
{
    m_dRatio1 = Clamp01(m_dRatio1);
    m_dRatio3 = Clamp01(m_dRatio3);
    m_dRatio2 = Clamp01(m_dRatio2);
    m_dRatio4 = Clamp01(m_dRatio4);
    HoldOutputFactor();
    const int32_t nSlots = m_nVersion < 54 ? 7 : FACILITY_SLOT_COUNT;
    for (int32_t i = 0; i < nSlots; ++i)
    {
        SFacilitySlot& slot = m_aFacilities[i];
        if (slot.m_nActive == 0)
            continue;
        slot.m_nValue = std::clamp(slot.m_nValue, 0, MAX_FACILITY_VALUE);
        slot.m_nMaxValue = std::min(std::max(slot.m_nMaxValue, std::max(slot.m_nValue, 1)), MAX_FACILITY_VALUE);
        slot.m_nPrevValue = slot.m_nValue;
        slot.m_nPrevMaxValue = slot.m_nMaxValue;
    }
}

bool CCastle::Write(CFileStream& stream)
{
    m_nVersion = WRITE_VERSION;
    const int32_t nGovernorID = m_pGovernor ? m_pGovernor->GetID() : m_nGovernorID;
    bool bOk = stream.WriteValue(WRITE_VERSION) && CTerritory::Write(stream) &&
               WriteAll(stream, m_nValue4, m_dwFlags2, m_nTargetID, m_nValue9, m_dwFlags, m_dwAIFlags) &&
               m_ptMapPosition.Write(stream) &&
               WriteAll(stream, m_nCastleID, m_nStoredValue2, m_nOwnerNationID, m_nStoredValue1, nGovernorID,
                        m_dCastleFactor, m_byValue1, m_byValue2, m_nUnrest) &&
               m_strText3.Write(stream) && m_strText2.Write(stream) && m_strName.Write(stream) &&
               m_IntList1.Write(stream) && m_GeneralList.Write(stream, true) && m_Table.Write(stream) &&
               m_Resource.Write(stream);
    bOk = bOk &&
          WriteAll(stream, m_nValue2, m_dLocalTaxRate, m_nValue11, m_nValue12, m_nValue13, m_nOrder, m_nOrderChange,
                   m_nWealth, m_anValues[14], m_nArmyTypeCode) &&
          WriteArray(stream, m_anValues, 1) &&
          WriteAll(stream, m_bFlag2, m_bFlag3, m_nCivilization, m_dRatio1, m_dRatio2, m_dRatio3, m_dRatio4, m_dValue1,
                   m_nValue1, m_dValue4, m_dValue5, m_dValue6, m_dValue2, m_dValue3, m_nPhilosophy) &&
          WriteArray(stream, m_adPhilosophyShares) &&
          WriteAll(stream, m_nValue10, m_dTaxRelief, m_dAdministration, m_dGovernment, m_bInRevolt, m_nValue5);
    for (auto& group : m_aTexts)
        for (CMyString& text : group)
            bOk = bOk && text.Write(stream);
    return bOk && WriteArray(stream, m_adValues) && stream.WriteValue(m_dPayrollFactor) &&
           WriteArray(stream, m_abOptions) && stream.WriteValue(m_dwStateFlags) &&
           m_lstDevelopments.Write(stream, true) && WriteAll(stream, m_nValue7, m_nSkipTurns) &&
           WriteArray(stream, m_anCounters) && WriteAll(stream, m_nMark1, m_nMark2) &&
           stream.WriteValue(m_dOutputFactor);
}
