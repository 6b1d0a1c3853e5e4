// The battalions' banners of a real battle of the data tree: the first unit of every battalion of a
// division with its general carries one from the start and it goes where he goes; a motto treasure
// raises no motto banner outside the Bexa edition, and the first of the treasures in their order
// chooses the motto a general's banner shows.
#include "RealBattle.h"

#include "army/Army.h"
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "datatree/SharedTreeTest.h"
#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "foundation/FlagWords.h"
#include "persons/Person.h"
#include "persons/PersonCampaign.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"
#include "units/Unit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace
{
constexpr DWORD BANNERS_SEED = 3;

// A campaign that knows nothing but its treasures, so that the generals own some.
class CBannerItemsCampaign : public CPersonCampaign
{
public:
    void Give(int32_t nType, int32_t nOwnerID)
    {
        m_Items.push_back(std::make_unique<CSpecialItem>());
        m_Items.back()->m_nType = nType;
        m_Items.back()->m_nOwnerID = nOwnerID;
        m_List.Add(m_Items.back().get());
    }
    CSpecialItemList* GetSpecialItems() const override { return const_cast<CSpecialItemList*>(&m_List); }
    int32_t GetCurrentYear() const override { return 1600; }
    CNation* GetNationOfPerson(const CPerson&) const override { return nullptr; }
    int32_t GetRulerID(const CNation&) const override { return -1; }
    bool IsCastleGovernor(const CPerson&) const override { return false; }
    void CollectCastlePersons(const CPerson&, CPersonList&) const override {}
    int32_t GetCastleSoldierCount(const CPerson&) const override { return 0; }
    int32_t GetCastleSpecialUnitID(const CPerson&) const override { return 0; }
    bool HasArmyCommandedBy(const CCastleList&, const CPerson&) const override { return false; }

private:
    std::vector<std::unique_ptr<CSpecialItem>> m_Items;
    CSpecialItemList m_List;
};

class BattleBannersTest : public CSharedTreeTest
{
protected:
    void TearDown() override { g_dwEditionFlags = m_dwSavedFlags; }

    // The carried banners of the field by their bearers.
    static std::multimap<const CUnit*, const CTerrain*> Banners(CBattle& battle)
    {
        std::multimap<const CUnit*, const CTerrain*> banners;
        for (const CBattlefieldTerrain* pEntry : battle.GetBattlefield()->GetTerrainObjects())
        {
            const auto* pObject = dynamic_cast<const CTerrain*>(pEntry);
            if (pObject && (pObject->m_dwTypeFlags & TERRAIN_CARRIED_BANNER))
                banners.emplace(dynamic_cast<const CUnit*>(pObject->m_pCarrier), pObject);
        }
        return banners;
    }
    // Starts three divisions a side, the treasures given to the persons of the given ids, in an
    // edition.
    void Start(CRealBattle& real, DWORD dwEdition, const std::vector<std::pair<int32_t, int32_t>>& items)
    {
        g_dwEditionFlags = (GAME_EDITION_FLAGS & ~EDITION_MASK_ROOTED) | dwEdition;
        SBattleSetupChoice choice;
        choice.nDivisions = 3;
        CBattleInfo& setup = m_Setup;
        real.GetFixture().Make(choice, setup);
        for (const auto& [nType, nOwner] : items)
            m_Campaign.Give(nType, nOwner);
        for (int32_t nArmy = 0; nArmy < 2; ++nArmy)
            for (CPerson* pPerson : setup.m_aArmies[nArmy].GetPersons())
                pPerson->SetCampaign(&m_Campaign);
        ASSERT_TRUE(real.Start(setup, BANNERS_SEED)) << real.GetBattle().GetStartError();
    }

    CBattleInfo m_Setup;
    CBannerItemsCampaign m_Campaign;
    DWORD m_dwSavedFlags = g_dwEditionFlags;
};
} // namespace

TEST_F(BattleBannersTest, EveryBattalionsFirstUnitCarriesABannerThatGoesWithHim)
{
    CRealBattle real;
    // A motto treasure raises no motto banner outside the Bexa edition.
    ASSERT_NO_FATAL_FAILURE(Start(real, EDITION_FLAG_CIRN, {{40, CBattleSetupFixture::PERSON_ID_BASE}}));
    CBattle& battle = real.GetBattle();
    const auto banners = Banners(battle);
    size_t nBattalions = 0;
    for (CArmy* pArmy : battle.GetArmyList())
        for (CDivision* pDivision : pArmy->m_DivList)
            for (CBattalion* pBattalion : pDivision->m_BattList)
            {
                const CUnit* pFirst = pBattalion->GetFirstUnit(false, true, false);
                ASSERT_NE(pFirst, nullptr);
                ++nBattalions;
                ASSERT_EQ(banners.count(pFirst), 1u) << "army " << pArmy->m_nArmyIndex;
                const CTerrain& banner = *banners.find(pFirst)->second;
                EXPECT_EQ(banner.m_dwExtraFlags, 0u);
                EXPECT_EQ(banner.m_nOwnerArmy, pArmy->m_nArmyIndex);
                EXPECT_EQ(banner.GetPosition(), pFirst->GetPosition());
            }
    EXPECT_GT(nBattalions, 6u);
    EXPECT_EQ(banners.size(), nBattalions);

    // Where the bearers march and fight, their banners go.
    int32_t nMoved = 0;
    std::map<const CTerrain*, CPoint2i> start;
    for (const auto& [pBearer, pBanner] : banners)
        start[pBanner] = pBanner->GetPosition();
    real.Fight(1500);
    for (const auto& [pBearer, pBanner] : banners)
    {
        // (A banner takes its step before its bearer takes his.)
        if (pBearer->IsAlive())
        {
            const CPoint2i gap = pBanner->GetPosition() - pBearer->GetPosition();
            EXPECT_LE(std::abs(gap.x) + std::abs(gap.y), 20);
            nMoved += pBanner->GetPosition() != start[pBanner];
        }
    }
    EXPECT_GT(nMoved, 0);
}

TEST_F(BattleBannersTest, TheFirstMottoTreasureInTheirOrderChoosesTheMottoBanner)
{
    // (The Bexa battle that raises it is the battle screen's test of the edition's banners.)
    struct SCase
    {
        std::vector<int32_t> owned;
        DWORD dwMotto;
    };
    const SCase cases[] = {{{}, 0},
                           {{39, 44}, 0},
                           {{40}, TERRAIN_MOTTO_HULV},
                           {{43, 41}, TERRAIN_MOTTO_QUOM},
                           {{42, 43}, TERRAIN_MOTTO_TORV},
                           {{43}, TERRAIN_MOTTO_PLON}};
    const int32_t nOwner = 77;
    for (const SCase& c : cases)
    {
        CBannerItemsCampaign campaign;
        for (int32_t nType : c.owned)
            campaign.Give(nType, nOwner);
        // Another's treasure is not his.
        campaign.Give(40, nOwner + 1);
        CPerson general(true);
        general.m_nID = nOwner;
        general.SetCampaign(&campaign);
        EXPECT_EQ(CBattle::GetMottoFlags(general), c.dwMotto) << c.owned.size();
    }
}
