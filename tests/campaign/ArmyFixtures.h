// What the world-army tests share: a campaign record that owns the armies, the castle stand-in of
// the castle tests for the castles' questions, and a stand-in of what an army asks of the campaign
// (castles, territories, nations), with a base castle of a real nation and officers made to order.
#pragma once

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyCampaign.h"

#include "castles/CastleFixtures.h"
#include "castles/TerritoryList.h"
#include "nations/Nation.h"

#include <memory>
#include <vector>

class CTestArmyCampaign : public CWorldArmyCampaign
{
public:
    ~CTestArmyCampaign() override { m_Castles.RemoveAll(false); }

    CCastle* FindCastle(int32_t nCastleID) const override { return m_Castles.FindByID(nCastleID); }
    CCastleList& GetCastleList() override { return m_Castles; }
    CTerritoryList& GetTerritoryList() override { return m_Territories; }
    CNation* FindNation(int32_t nNationID) const override
    {
        for (CNation* pNation : m_Nations)
            if (pNation->GetID() == nNationID)
                return pNation;
        return nullptr;
    }
    int32_t GetPlayerNationID() const override { return m_nPlayerNationID; }

    CCastleList m_Castles;
    CTerritoryList m_Territories;
    std::vector<CNation*> m_Nations;
    int32_t m_nPlayerNationID = -1;
};

// One nation (id 1) with a base castle (id 10) at (100, 100) on a land grid of 60 x 40 cells.
class CArmyWorld
{
public:
    static constexpr int32_t NATION_ID = 1;
    static constexpr int32_t BASE_CASTLE_ID = 10;

    CArmyWorld()
    {
        m_Campaign.m_PathMapInfo.Init(6000, 4000, 60, 40, 1, 0, 0, nullptr, 0.0, 0.0);
        m_Nation.m_nID = NATION_ID;
        m_pBase = AddCastle(BASE_CASTLE_ID, CPoint2i(100, 100), &m_Nation);
        m_ArmyCampaign.m_Nations.push_back(&m_Nation);
        // The castles' new armies are the campaign record's.
        m_CastleCampaign.m_createArmy = [this]
        {
            CWorldArmy* pArmy = m_Campaign.CreateWorldArmy(-1);
            if (pArmy)
                pArmy->m_pArmyCampaign = &m_ArmyCampaign;
            return pArmy;
        };
        m_CastleCampaign.m_deleteArmy = [this](CWorldArmy& army) { m_Campaign.RemoveWorldArmy(&army); };
        m_CastleCampaign.m_findArmy = [this](int32_t nArmyID) { return m_Campaign.m_WorldArmyList.FindByID(nArmyID); };
    }
    ~CArmyWorld()
    {
        // The nation's offices hold persons of this fixture: they are vacated before either goes.
        m_Nation.m_pRuler = nullptr;
    }

    CCastle* AddCastle(int32_t nID, const CPoint2i& pt, CNation* pNation)
    {
        m_Castles.push_back(MakeCastle(nID));
        CCastle* pCastle = m_Castles.back().get();
        pCastle->m_ptMapPosition = pt;
        m_CastleCampaign.AddCastle(*pCastle, pNation ? pNation->GetID() : -1);
        pCastle->SetOwner(pNation ? pNation->GetID() : -1, pNation);
        m_ArmyCampaign.m_Castles.Add(pCastle);
        return pCastle;
    }

    // A new army of the campaign at the base castle.
    CWorldArmy* NewArmy()
    {
        CWorldArmy* pArmy = m_Campaign.CreateWorldArmy(-1);
        pArmy->m_pArmyCampaign = &m_ArmyCampaign;
        pArmy->Init(BASE_CASTLE_ID, m_pBase->m_ptMapPosition, -1, CWorldArmy::KIND_LAND);
        return pArmy;
    }

    // A free-standing alive adult of the id with a unit, troops and leadership.
    CPerson* Person(int32_t nID, int32_t nUnitType = 0, int32_t nTroops = 40, int32_t nLeadership = 50)
    {
        m_Persons.push_back(MakeCastlePerson(nID));
        CPerson* pPerson = m_Persons.back().get();
        pPerson->m_nUnitType = nUnitType;
        pPerson->m_nTroops = nTroops;
        pPerson->m_nLeadership = static_cast<int8_t>(nLeadership);
        pPerson->m_nCharisma = 50;
        pPerson->m_nPopularity = 100;
        return pPerson;
    }

    CCampaignData m_Campaign;
    CTestCastleCampaign m_CastleCampaign;
    CTestArmyCampaign m_ArmyCampaign;
    CNation m_Nation;
    std::vector<std::unique_ptr<CCastle>> m_Castles;
    std::vector<std::unique_ptr<CPerson>> m_Persons;
    CCastle* m_pBase = nullptr;
};
