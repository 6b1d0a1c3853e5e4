// A rule attached to a formation: when the battle looks like this, switch to that formation. The
// army keeps one record of the same class filled with its current view of the battle and tests the
// stored conditions against it.
#pragma once

#include "foundation/FileStream.h"
#include "foundation/MyString.h"

#include <list>

class CBattleConditionFormation
{
public:
    static constexpr int32_t WRITE_VERSION = 3;

    CBattleConditionFormation();
    virtual ~CBattleConditionFormation() = default;
    CBattleConditionFormation(const CBattleConditionFormation&) = delete;
    CBattleConditionFormation& operator=(const CBattleConditionFormation&) = delete;

    // Versions 1 and 2 are read, 3 is written; members a version does not hold keep their values.
    virtual bool Read(CFileStream& stream);
    virtual bool Write(CFileStream& stream);

    void CopyFrom(const CBattleConditionFormation& other);
    // Called on the current situation with a stored condition: true when every limit holds.
    bool IsMetBy(const CBattleConditionFormation& condition) const;

    CMyString m_szName;
    int32_t m_dwSituationFlags = 0;
    float m_fMinRatioA = 0.0f;
    float m_fMinRatioB = 0.0f;
    float m_fMinRatioC = 0.0f;
    int32_t m_nMinDiffA = -1;
    int32_t m_nMinDiffB = -1;
    int32_t m_nMinDiffC = -1;
    int32_t m_nMaxValueG = -1;
    int32_t m_nTargetFormationID = -1;
    int32_t m_nSourceFormationID = -1;
    int32_t m_nMaxDistance = -1;
    int32_t m_nMaxOffsetA = -1;
    int32_t m_nMaxOffsetB = -1;
    int32_t m_nMaxDiffA = -1;
    float m_fMaxRatioA = 0.0f;
    int32_t m_nMaxDiffB = -1;
    float m_fMaxRatioB = 0.0f;
    int32_t m_nMaxValueK = -1;
    float m_fMaxRatioC = 0.0f;
    BYTE m_bCondFlag = 0;
    int32_t m_nID = 0;

private:
    bool ReadLowerLimits(CFileStream& stream);
    bool WriteLowerLimits(CFileStream& stream) const;
};

// The conditions of one formation, in order. It holds its records: DeleteAll (true) deletes them,
// and so does the destructor of the formation that owns the list.
class CBattleConditionFormationList
{
public:
    CBattleConditionFormationList() = default;
    ~CBattleConditionFormationList();
    CBattleConditionFormationList(const CBattleConditionFormationList&) = delete;
    // Deletes the records held, then appends a copy of each record of the other list.
    CBattleConditionFormationList& operator=(const CBattleConditionFormationList& other);

    bool Write(CFileStream& stream);
    // Appends the records read (those already held stay in front). False on an unknown version or
    // a record the stream does not hold whole.
    bool Read(CFileStream& stream);
    void DeleteAll(bool bDeleteRecords);

    void AddTail(CBattleConditionFormation* pCondition) { m_conditions.push_back(pCondition); }
    int32_t GetCount() const { return static_cast<int32_t>(m_conditions.size()); }
    bool IsEmpty() const { return m_conditions.empty(); }
    std::list<CBattleConditionFormation*>::const_iterator begin() const { return m_conditions.begin(); }
    std::list<CBattleConditionFormation*>::const_iterator end() const { return m_conditions.end(); }

private:
    std::list<CBattleConditionFormation*> m_conditions;
};
