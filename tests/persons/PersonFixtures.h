// What the person tests share: a campaign that answers a person's questions from a few fields, and
// persons seeded so that their drawn tables are the same in every run.
#pragma once

#include "persons/Person.h"
#include "persons/PersonCampaign.h"
#include "persons/PersonList.h"

#include "foundation/RandStream.h"

#include <memory>

// A stand-in for the campaign's nations and castles: every attached person with a castle belongs
// to the one nation, whose ruler and castle values the test sets.
class CTestCampaign : public CPersonCampaign
{
public:
    int32_t GetCurrentYear() const override { return m_nYear; }
    CNation* GetNationOfPerson(const CPerson&) const override { return m_bHasNation ? NationToken() : nullptr; }
    int32_t GetRulerID(const CNation&) const override { return m_nRulerID; }
    bool IsCastleGovernor(const CPerson& person) const override { return person.m_nID == m_nGovernorID; }
    void CollectCastlePersons(const CPerson&, CPersonList& out) const override { out.Append(&m_castlePersons); }
    int32_t GetCastleSoldierCount(const CPerson&) const override { return m_nSoldiers; }
    int32_t GetCastleSoldiersOfType(const CPerson&, int32_t nDivisionType) const override
    {
        return nDivisionType >= 0 && nDivisionType < 9 ? m_anSoldiersOfType[nDivisionType] : 0;
    }
    int32_t GetCastleSpecialUnitID(const CPerson&) const override { return m_nSpecialUnitID; }
    bool HasArmyCommandedBy(const CCastleList&, const CPerson& person) const override
    {
        return person.m_nID == m_nArmyCommanderID;
    }

    // Attaches a person: his campaign and a castle of his own.
    void Attach(CPerson& person)
    {
        person.SetCampaign(this);
        person.SetBaseCity(reinterpret_cast<CCastle*>(&m_castleToken));
    }

    int32_t m_nYear = 1600;
    bool m_bHasNation = true;
    int32_t m_nRulerID = -1;
    int32_t m_nGovernorID = -1;
    int32_t m_nSoldiers = 0;
    int32_t m_anSoldiersOfType[9] = {};
    int32_t m_nSpecialUnitID = 0;
    int32_t m_nArmyCommanderID = -1;
    CPersonList m_castlePersons;

private:
    // The nation and castle are never looked into: the person only passes them back.
    CNation* NationToken() const { return reinterpret_cast<CNation*>(const_cast<int*>(&m_nationToken)); }
    int m_nationToken = 0;
    int m_castleToken = 0;
};

// A person with full defaults from a seeded default stream.
inline std::unique_ptr<CPerson> MakePerson(int32_t nID, DWORD nSeed = 1)
{
    MATH_SeedRandomStream(0, nSeed);
    auto pPerson = std::make_unique<CPerson>(true);
    pPerson->m_nID = nID;
    return pPerson;
}
