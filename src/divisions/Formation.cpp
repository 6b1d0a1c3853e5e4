/*
 * Holds the data common to the formation kinds and moves it to and from a stream. Write puts out
 * the newest layout only, while Read accepts older versions by stopping where their records end.
 * The two follow one field order, so a change to either needs the same change in the other and a
 * new version. The object owns its battle conditions from AddBattleCondition until its destructor
 * deletes them.
 */
#include "divisions/Formation.h"

#include "foundation/Log.h"

#include <cstring>

CFormation::CFormation(int32_t nID) : m_nID(nID)
{
    SetName("Unnamed Formation");
}

CFormation::~CFormation()
{
    m_BattleConditions.DeleteAll(true);
}

void CFormation::SetName(const char* pName)
{
    // strncpy leaves out the terminator when the source fills the space, so the last byte is set
    // by hand. At most 127 characters survive, and a null pointer gives an empty name.
    strncpy(m_szName, pName ? pName : "", NAME_SIZE - 1);
    m_szName[NAME_SIZE - 1] = 0;
}

// The id, the name and the two flags that are never stored are left alone too; operator= adds the
// id, the parent, the children and the conditions on top of this.
void CFormation::CopyPlanMembersFrom(const CFormation& other)
{
    m_nSizeClass = other.m_nSizeClass;
    m_fFactor = other.m_fFactor;
    m_dwUnitTypeMask = other.m_dwUnitTypeMask;
    m_nValueA = other.m_nValueA;
    m_nValueB = other.m_nValueB;
    m_dwFlagMask = other.m_dwFlagMask;
    for (int i = 0; i < 3; ++i)
    {
        m_afPlanA[i] = other.m_afPlanA[i];
        m_anPlanB[i] = other.m_anPlanB[i];
        m_aPlanPairs[i] = other.m_aPlanPairs[i];
    }
    for (int i = 0; i < 4; ++i)
        m_anPlanA[i] = other.m_anPlanA[i];
    m_bPlanFlag = other.m_bPlanFlag;
    m_nBaseFacing = other.m_nBaseFacing;
}

CFormation& CFormation::operator=(const CFormation& other)
{
    if (&other == this)
        return *this;
    m_nID = other.m_nID;
    CopyPlanMembersFrom(other);
    m_nParentID = other.m_nParentID;
    m_ChildIDs = other.m_ChildIDs;
    m_BattleConditions = other.m_BattleConditions;
    return *this;
}

void CFormation::AddBattleCondition(CBattleConditionFormation* pCondition)
{
    if (!pCondition)
        return;
    // The count is taken before the append, so conditions added to an empty list get the ids 1, 2,
    // 3 in order.
    pCondition->m_nID = m_BattleConditions.GetCount() + 1;
    m_BattleConditions.AddTail(pCondition);
}

// Each result is joined with &=, which does not short-circuit: after a failed write the remaining
// fields are still attempted, and the failure shows in the return value.
bool CFormation::Write(CFileStream& stream)
{
    bool bOk = stream.WriteValue(WRITE_VERSION);
    bOk &= stream.WriteValue(m_nID);
    bOk &= stream.WriteString(m_szName);
    bOk &= stream.WriteValue(m_nSizeClass);
    bOk &= stream.WriteValue(m_fFactor);
    bOk &= stream.WriteValue(m_dwUnitTypeMask);
    bOk &= stream.WriteValue(m_nValueA);
    bOk &= stream.WriteValue(m_nValueB);
    bOk &= stream.WriteValue(m_nParentID);
    bOk &= m_ChildIDs.Write(stream);
    bOk &= stream.WriteValue(m_dwFlagMask);
    for (float f : m_afPlanA)
        bOk &= stream.WriteValue(f);
    for (int32_t n : m_anPlanA)
        bOk &= stream.WriteValue(n);
    bOk &= m_BattleConditions.Write(stream);
    bOk &= stream.WriteValue(m_nPlanID);
    for (int32_t n : m_anPlanB)
        bOk &= stream.WriteValue(n);
    for (const SPlanPair& pair : m_aPlanPairs)
    {
        bOk &= stream.WriteValue(pair.nID);
        bOk &= stream.WriteValue(pair.fWeight);
    }
    bOk &= stream.WriteValue(m_bPlanFlag);
    bOk &= stream.WriteValue(m_nBaseFacing);
    return bOk;
}

// A newer version adds fields at the end of the record, apart from the extra value of version 9.
// Members that an older record lacks keep the values they had before the call.
bool CFormation::Read(CFileStream& stream)
{
    int32_t nVersion = 0;
    if (!stream.ReadValue(nVersion))
        return false;
    if (nVersion < 7 || nVersion > 14)
    {
        LOG_Message(75, "CFormation::Read - invalid format (%d).\n", nVersion);
        return false;
    }
    // Item 2: identity, kind and the child list.
    bool bOk = stream.ReadValue(m_nID);
    // A name longer than the buffer is cut to fit; the stream still moves past it.
    stream.ReadString(m_szName, NAME_SIZE);
    bOk &= stream.ReadValue(m_nSizeClass);
    bOk &= stream.ReadValue(m_fFactor);
    bOk &= stream.ReadValue(m_dwUnitTypeMask);
    bOk &= stream.ReadValue(m_nValueA);
    bOk &= stream.ReadValue(m_nValueB);
    bOk &= stream.ReadValue(m_nParentID);
    bOk &= m_ChildIDs.Read(stream);
    // Version 7 ends with the child list. A failure up to here also stops the read, before the
    // longer parts are taken from a stream that is out of step.
    if (nVersion == 7 || !bOk)
        return bOk;
    // Item 3: the flag mask; version 9 carries one more value that is no longer used.
    bOk &= stream.ReadValue(m_dwFlagMask);
    if (nVersion == 9)
    {
        // The value has to be consumed although it is dropped: the version 9 record ends right
        // after it, and the next reader must start behind it.
        int32_t nDropped = 0;
        bOk &= stream.ReadValue(nDropped);
    }
    // Versions 8 to 11 end here; version 12 goes on to the plan id, 13 to the plan flag and 14 to
    // the base facing.
    if (nVersion < 12)
        return bOk;
    // Items 4 to 6: plan values, battle conditions and the plan id.
    for (float& f : m_afPlanA)
        bOk &= stream.ReadValue(f);
    for (int32_t& n : m_anPlanA)
        bOk &= stream.ReadValue(n);
    bOk &= m_BattleConditions.Read(stream);
    bOk &= stream.ReadValue(m_nPlanID);
    if (nVersion == 12)
        return bOk;
    // Items 7 and 8: more plan values and the plan flag.
    for (int32_t& n : m_anPlanB)
        bOk &= stream.ReadValue(n);
    for (SPlanPair& pair : m_aPlanPairs)
    {
        bOk &= stream.ReadValue(pair.nID);
        bOk &= stream.ReadValue(pair.fWeight);
    }
    bOk &= stream.ReadValue(m_bPlanFlag);
    if (nVersion == 13)
        return bOk;
    // Item 9: the base facing.
    bOk &= stream.ReadValue(m_nBaseFacing);
    return bOk;
}
