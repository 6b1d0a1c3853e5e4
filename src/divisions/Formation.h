// The base of the three formation kinds (army, division, battalion): a named, versioned layout of
// slots that a group is placed on, with the members the battle plans carry. Written with version 14;
// versions 7 to 14 are read.
#pragma once

#include "divisions/BattleConditionFormation.h"
#include "divisions/SlotTurn.h"
#include "foundation/FileStream.h"
#include "foundation/IntList.h"

class CFormation
{
public:
    static constexpr int32_t WRITE_VERSION = 14;
    static constexpr int32_t NAME_SIZE = 128; // characters, terminator included

    explicit CFormation(int32_t nID);
    virtual ~CFormation();
    CFormation(const CFormation&) = delete;
    // Copies every stored member except the name and the plan id, which keep their values.
    CFormation& operator=(const CFormation& other);

    virtual bool Write(CFileStream& stream);
    virtual bool Read(CFileStream& stream);

    bool IsRoot() const { return m_nParentID == -1; }
    bool IsBase() const { return m_nSizeClass == 0; }
    bool MatchesUnitTypes(DWORD dwMask) const { return (dwMask & m_dwUnitTypeMask) != 0; }
    // Gives the condition the id count + 1 and appends it; the formation takes it over.
    void AddBattleCondition(CBattleConditionFormation* pCondition);

    const char* GetName() const { return m_szName; }
    // Cut to the name buffer.
    void SetName(const char* pName);

    int32_t m_nID = 0;
    char m_szName[NAME_SIZE] = {};
    BYTE m_nSizeClass = 0;
    float m_fFactor = 0.9f;
    DWORD m_dwUnitTypeMask = 0;
    int32_t m_nValueA = 0;
    int32_t m_nValueB = 0;
    int32_t m_nParentID = -1;
    CIntList m_ChildIDs;
    DWORD m_dwFlagMask = 0;
    float m_afPlanA[3] = {0.0f, 0.0f, 0.0f};
    int32_t m_anPlanA[4] = {-1, -1, -1, -1};
    CBattleConditionFormationList m_BattleConditions;
    int32_t m_nPlanID = -1;
    int32_t m_anPlanB[3] = {-1, -1, -1};
    struct SPlanPair
    {
        int32_t nID = -1;
        float fWeight = 0.0f;
    };
    SPlanPair m_aPlanPairs[3];
    BYTE m_bPlanFlag = 0;
    int32_t m_nBaseFacing = 0;
    // Held by the object, never stored.
    BYTE m_bFlagA = 0;
    BYTE m_bFlagB = 0;

protected:
    // The members the army formation's CopyFrom takes over (not the parent, plan id or conditions).
    void CopyPlanMembersFrom(const CFormation& other);
};

// The smallest formation record a list may announce (version, id, name terminator, size class,
// factor, masks and values, an empty child list).
constexpr DWORD FORMATION_MIN_RECORD_BYTES = 4 + 4 + 1 + 1 + 4 + 4 + 4 + 4 + 4 + 8;

// The base of the formation lists: only its virtual destructor.
class CFormationList
{
public:
    CFormationList() = default;
    virtual ~CFormationList() = default;
    CFormationList(const CFormationList&) = delete;
    CFormationList& operator=(const CFormationList&) = delete;
};
