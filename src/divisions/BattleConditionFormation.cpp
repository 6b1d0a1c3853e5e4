/*
 * Stores the rules for switching formation, tests the current battle against them and keeps them
 * in lists that own them. A situation and a condition are the same class: IsMetBy runs on the
 * situation and takes its limits from the argument, and small helpers decide whether a limit is
 * set and holds. Single records pass through Read and Write, whose field orders must match. The
 * list has a version number of its own and leaves the loop over its records to the FORMATION_
 * helpers.
 */
#include "divisions/BattleConditionFormation.h"
#include "divisions/FormationRecords.h"

#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/StreamLimits.h"
#include "foundation/SysHooks.h"

namespace
{
// The smallest record a list may announce: version, id, name terminator, eight values, two ids.
constexpr DWORD MIN_CONDITION_BYTES = 4 + 4 + 1 + 32 + 8;

// A float limit of 0.0 means no limit, which is also what a new record starts with. With a limit
// of 1.5, a value of 1.5 holds and 1.4 fails.
bool LowerLimitHolds(float fLimit, float fValue)
{
    return fLimit == 0.0f || fValue >= fLimit;
}
// Whole-number limits use -1 for no limit, so 0 is a real limit here, unlike in the float
// overload. The argument type picks the overload, so changing a member between float and int32_t
// also changes which value switches its test off.
bool LowerLimitHolds(int32_t nLimit, int32_t nValue)
{
    return nLimit == -1 || nValue >= nLimit;
}
bool UpperLimitHolds(float fLimit, float fValue)
{
    return fLimit == 0.0f || fValue <= fLimit;
}
// A measure still at its default of -1 passes an upper limit of 300, as -1 <= 300, whereas it
// fails a lower limit of 0 or more.
bool UpperLimitHolds(int32_t nLimit, int32_t nValue)
{
    return nLimit == -1 || nValue <= nLimit;
}
} // namespace

// The name is a placeholder until Read or CopyFrom replaces it. The limits start at their no-limit
// values, so a condition left untouched is met by any situation.
CBattleConditionFormation::CBattleConditionFormation() : m_szName("Unknown Battle Condition Formation") {}

// Reads the block that all three versions share; only its place before or after the name differs.
// m_nMaxValueG is stored among the lower limits, although the full test in IsMetBy uses it as an
// upper one.
bool CBattleConditionFormation::ReadLowerLimits(CFileStream& stream)
{
    bool bOk = stream.ReadValue(m_dwSituationFlags);
    bOk &= stream.ReadValue(m_fMinRatioA);
    bOk &= stream.ReadValue(m_fMinRatioB);
    bOk &= stream.ReadValue(m_fMinRatioC);
    bOk &= stream.ReadValue(m_nMinDiffA);
    bOk &= stream.ReadValue(m_nMinDiffB);
    bOk &= stream.ReadValue(m_nMinDiffC);
    bOk &= stream.ReadValue(m_nMaxValueG);
    return bOk;
}

bool CBattleConditionFormation::WriteLowerLimits(CFileStream& stream) const
{
    bool bOk = stream.WriteValue(m_dwSituationFlags);
    bOk &= stream.WriteValue(m_fMinRatioA);
    bOk &= stream.WriteValue(m_fMinRatioB);
    bOk &= stream.WriteValue(m_fMinRatioC);
    bOk &= stream.WriteValue(m_nMinDiffA);
    bOk &= stream.WriteValue(m_nMinDiffB);
    bOk &= stream.WriteValue(m_nMinDiffC);
    bOk &= stream.WriteValue(m_nMaxValueG);
    return bOk;
}

// The results are joined with &=, so a failed read does not stop the later ones, and the record
// may be partly overwritten when this returns false.
bool CBattleConditionFormation::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion < 1 || nVersion > 3)
    {
        SYS_Assert(false, __FILE__, __LINE__);
        return false;
    }
    bool bOk = stream.ReadValue(m_nID);
    // Version 1 has the name ahead of the limits, versions 2 and 3 have it behind them. The wrong
    // order would take name bytes for limits and shift all that follows.
    if (nVersion == 1)
    {
        bOk &= m_szName.Read(stream);
        bOk &= ReadLowerLimits(stream);
    }
    else
    {
        bOk &= ReadLowerLimits(stream);
        bOk &= m_szName.Read(stream);
    }
    bOk &= stream.ReadValue(m_nTargetFormationID);
    bOk &= stream.ReadValue(m_nSourceFormationID);
    // Versions 1 and 2 end here. Reading on would eat into whatever follows, such as the next
    // record of a list.
    if (nVersion < 3)
        return bOk;
    bOk &= stream.ReadValue(m_nMaxDistance);
    bOk &= stream.ReadValue(m_nMaxOffsetA);
    bOk &= stream.ReadValue(m_nMaxOffsetB);
    bOk &= stream.ReadValue(m_nMaxDiffA);
    bOk &= stream.ReadValue(m_fMaxRatioA);
    bOk &= stream.ReadValue(m_nMaxDiffB);
    bOk &= stream.ReadValue(m_fMaxRatioB);
    bOk &= stream.ReadValue(m_nMaxValueK);
    bOk &= stream.ReadValue(m_fMaxRatioC);
    bOk &= stream.ReadValue(m_bCondFlag);
    return bOk;
}

// The order has to stay that of the version 3 path in Read: limits, name, formation ids, then the
// ten later values. A new field needs a higher WRITE_VERSION and a matching step in Read, or older
// records could not be told apart.
bool CBattleConditionFormation::Write(CFileStream& stream)
{
    bool bOk = stream.WriteValue(WRITE_VERSION);
    bOk &= stream.WriteValue(m_nID);
    bOk &= WriteLowerLimits(stream);
    bOk &= m_szName.Write(stream);
    bOk &= stream.WriteValue(m_nTargetFormationID);
    bOk &= stream.WriteValue(m_nSourceFormationID);
    bOk &= stream.WriteValue(m_nMaxDistance);
    bOk &= stream.WriteValue(m_nMaxOffsetA);
    bOk &= stream.WriteValue(m_nMaxOffsetB);
    bOk &= stream.WriteValue(m_nMaxDiffA);
    bOk &= stream.WriteValue(m_fMaxRatioA);
    bOk &= stream.WriteValue(m_nMaxDiffB);
    bOk &= stream.WriteValue(m_fMaxRatioB);
    bOk &= stream.WriteValue(m_nMaxValueK);
    bOk &= stream.WriteValue(m_fMaxRatioC);
    bOk &= stream.WriteValue(m_bCondFlag);
    return bOk;
}

// Copy construction and assignment are deleted, so this is how a record is duplicated, its id
// included. A new member has to be added here by hand, or copied lists would hold its default.
void CBattleConditionFormation::CopyFrom(const CBattleConditionFormation& other)
{
    if (&other == this)
        return;
    m_szName.CopyFrom(other.m_szName);
    m_dwSituationFlags = other.m_dwSituationFlags;
    m_fMinRatioA = other.m_fMinRatioA;
    m_fMinRatioB = other.m_fMinRatioB;
    m_fMinRatioC = other.m_fMinRatioC;
    m_nMinDiffA = other.m_nMinDiffA;
    m_nMinDiffB = other.m_nMinDiffB;
    m_nMinDiffC = other.m_nMinDiffC;
    m_nMaxValueG = other.m_nMaxValueG;
    m_nTargetFormationID = other.m_nTargetFormationID;
    m_nSourceFormationID = other.m_nSourceFormationID;
    m_nMaxDistance = other.m_nMaxDistance;
    m_nMaxOffsetA = other.m_nMaxOffsetA;
    m_nMaxOffsetB = other.m_nMaxOffsetB;
    m_nMaxDiffA = other.m_nMaxDiffA;
    m_fMaxRatioA = other.m_fMaxRatioA;
    m_nMaxDiffB = other.m_nMaxDiffB;
    m_fMaxRatioB = other.m_fMaxRatioB;
    m_nMaxValueK = other.m_nMaxValueK;
    m_fMaxRatioC = other.m_fMaxRatioC;
    m_bCondFlag = other.m_bCondFlag;
    m_nID = other.m_nID;
}

bool CBattleConditionFormation::IsMetBy(const CBattleConditionFormation& c) const
{
    // The no-flag edition knows one measure only, and takes its limit from below.
    if (!(g_dwEditionFlags & EDITION_MASK_OWN_FEATURES))
        return LowerLimitHolds(c.m_nMaxValueG, m_nMaxValueG);

    // A condition with m_nMinDiffA 3 and m_nMaxDistance 400 is met on those two by a situation
    // with 5 and 350, but not by one with 5 and 450. The first limit that fails ends the test.
    return LowerLimitHolds(c.m_fMinRatioA, m_fMinRatioA) && LowerLimitHolds(c.m_fMinRatioB, m_fMinRatioB) &&
           LowerLimitHolds(c.m_fMinRatioC, m_fMinRatioC) && LowerLimitHolds(c.m_nMinDiffA, m_nMinDiffA) &&
           LowerLimitHolds(c.m_nMinDiffB, m_nMinDiffB) && LowerLimitHolds(c.m_nMinDiffC, m_nMinDiffC) &&
           UpperLimitHolds(c.m_fMaxRatioA, m_fMaxRatioA) && UpperLimitHolds(c.m_fMaxRatioB, m_fMaxRatioB) &&
           UpperLimitHolds(c.m_fMaxRatioC, m_fMaxRatioC) && UpperLimitHolds(c.m_nMaxDiffA, m_nMaxDiffA) &&
           UpperLimitHolds(c.m_nMaxDiffB, m_nMaxDiffB) && UpperLimitHolds(c.m_nMaxValueG, m_nMaxValueG) &&
           UpperLimitHolds(c.m_nMaxDistance, m_nMaxDistance) && UpperLimitHolds(c.m_nMaxOffsetA, m_nMaxOffsetA) &&
           UpperLimitHolds(c.m_nMaxOffsetB, m_nMaxOffsetB) && UpperLimitHolds(c.m_nMaxValueK, m_nMaxValueK);
}

CBattleConditionFormationList::~CBattleConditionFormationList()
{
    DeleteAll(true);
}

CBattleConditionFormationList& CBattleConditionFormationList::operator=(const CBattleConditionFormationList& other)
{
    // Assigning a list to itself must stop here, since the next step would delete the very records
    // to be copied.
    if (&other == this)
        return *this;
    DeleteAll(true);
    for (const CBattleConditionFormation* pOther : other.m_conditions)
    {
        // Each list deletes its own records, so sharing the pointers would delete them twice.
        auto* pCopy = new CBattleConditionFormation;
        pCopy->CopyFrom(*pOther);
        m_conditions.push_back(pCopy);
    }
    return *this;
}

// With false only the pointers are dropped, and the caller must hold the records elsewhere or they
// leak. Either way the list ends empty, so a later call, such as the destructor's, does not delete
// a record again.
void CBattleConditionFormationList::DeleteAll(bool bDeleteRecords)
{
    if (bDeleteRecords)
        for (CBattleConditionFormation* pCondition : m_conditions)
            delete pCondition;
    m_conditions.clear();
}

// The 1 is the version of the list, the only one its Read accepts. It is separate from the
// WRITE_VERSION of the records.
bool CBattleConditionFormationList::Write(CFileStream& stream)
{
    return FORMATION_WriteRecords(stream, int32_t(1), m_conditions);
}

bool CBattleConditionFormationList::Read(CFileStream& stream)
{
    LOG_Message(25, "Entering CBattleConditionFormationList::Read\n");
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion != 1)
    {
        LOG_Message(100, "Error in CBattleConditionFormationList::Read - unknown version (%d)\n", nVersion);
        return false;
    }
    // The records have to come from new, because DeleteAll releases them with delete.
    return FORMATION_ReadRecords(stream, m_conditions, MIN_CONDITION_BYTES, "CBattleConditionFormationList",
                                 [] { return new CBattleConditionFormation; });
}
