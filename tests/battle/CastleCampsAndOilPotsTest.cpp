// What a battle puts on the field as it starts besides the armies, and what it does in castle
// battles: every army but the castle's holder pitches its camp behind its first division, and the
// holder whose nation knows boiling oil sets pots on the walls; the defenders tip a pot over on the
// climbers of a ladder beside it, and the pot pours its flames down on the men at the wall's foot.
#include "CastleBattle.h"
#include "persons/PersonFixtures.h"

#include "army/Army.h"
#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "divisions/Division.h"
#include "foundation/MathHelpers.h"
#include "nations/Nation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <vector>

namespace
{
// A campaign whose one nation knows how to boil oil on its walls (or not).
class COilCampaign : public CTestCampaign
{
public:
    CNation* GetNationOfPerson(const CPerson&) const override { return &m_Nation; }
    DWORD GetNationTraits(const CNation&) const override { return m_dwTraits; }
    DWORD m_dwTraits = NATION_ABILITY_BOILING_OIL;

private:
    mutable CNation m_Nation;
};

class CastleCampsAndOilPotsTest : public CCastleBattleTest
{
protected:
    // The holder's generals serve the campaign's nation.
    std::function<void(CBattleInfo&)> HolderOfNation(COilCampaign& campaign)
    {
        return [&campaign](CBattleInfo& setup)
        {
            for (CPerson* pPerson : setup.m_aArmies[1].GetPersons())
                campaign.Attach(*pPerson);
        };
    }

    static std::vector<const CTerrain*> Camps(CBattlefield& field)
    {
        std::vector<const CTerrain*> camps;
        for (const CTerrain* pObject : Structures(field, TERRAIN_CAMP))
            camps.push_back(pObject);
        return camps;
    }

    // The holder's generals serve a nation of a campaign of the world map, held from its castle.
    std::function<void(CBattleInfo&)> HolderOfCampaignNation(CCampaignData& campaign)
    {
        return [&campaign](CBattleInfo& setup)
        {
            CNation* pNation = campaign.FindNation(HOLDER_NATION);
            for (CPerson* pPerson : setup.m_aArmies[1].GetPersons())
            {
                pPerson->SetCampaign(&campaign);
                pPerson->m_nNationID = HOLDER_NATION;
                pPerson->SetBaseCity(campaign.FindCastle(HOLDER_CASTLE));
                ASSERT_EQ(pPerson->GetNation(), pNation);
            }
        };
    }

    static void AddHolderNation(CCampaignData& campaign)
    {
        campaign.CreateNation(HOLDER_NATION);
        auto* pCastle = new CCastle();
        pCastle->m_nCastleID = HOLDER_CASTLE;
        pCastle->m_nOwnerNationID = HOLDER_NATION;
        campaign.AddCastle(pCastle);
        campaign.SetOwnerPointers();
        campaign.ConvertLinkIDsToRealPointers();
    }

    static std::vector<const CTerrain*> PotsOnTheField(CBattlefield& field)
    {
        std::vector<const CTerrain*> pots;
        for (const CTerrain* pObject : Structures(field, TERRAIN_OIL_POT))
            pots.push_back(pObject);
        return pots;
    }

    // A pot stands 50 out from a wall flag point on a wall piece, on the wall's top.
    static bool StandsOnAWall(CBattlefield& field, const CTerrain& pot)
    {
        for (const CPoint2i& point : field.GetBattlefieldInfo().m_PtList5)
        {
            const CPoint2i out = pot.GetPosition() - point;
            if (std::abs(out.x) + std::abs(out.y) == 50 && (out.x == 0 || out.y == 0) &&
                field.GetTerrainAt(point, true, TERRAIN_MASK_WALLS) && pot.GetStoredHeight() > 100.0)
                return true;
        }
        return false;
    }

    static constexpr int32_t HOLDER_NATION = 7;
    static constexpr int32_t HOLDER_CASTLE = 701;
    COilCampaign m_Campaign;
};
} // namespace

TEST_F(CastleCampsAndOilPotsTest, EveryArmyButTheCastlesHolderPitchesItsCampBehindItsFirstDivision)
{
    // On the castle map only the assailants (facing south, direction 4 of 8) pitch one: 80 north of
    // their first division. (Before, the camps were only a picture of the screen's.)
    SCastleBattle* pBattle = StartCastle({C10, 2, 2, 1});
    ASSERT_NE(pBattle, nullptr);
    std::vector<const CTerrain*> camps = Camps(pBattle->Field());
    ASSERT_EQ(camps.size(), 1u);
    const CArmy& assailants = *pBattle->GetBattle().GetArmy(0);
    EXPECT_EQ(camps[0]->m_nOwnerArmy, 0);
    EXPECT_EQ(camps[0]->GetOrientation().GetDirection(8), 4);
    // The division has settled on its ground since; the camp stayed where it was pitched.
    const CPoint2i expected = assailants.GetDivision(0, false)->GetPosition() + CPoint2i(0, -80);
    EXPECT_LE(MATH_Distance(camps[0]->GetPosition().x, camps[0]->GetPosition().y, expected.x, expected.y), 200.0);
    EXPECT_TRUE(pBattle->Field().GetWorldRect().Contains(camps[0]->GetPosition()));

    // On a field map both armies pitch theirs, and they stand the battle through.
    CRealBattle field;
    SBattleSetupChoice choice;
    choice.nDivisions = 2;
    ASSERT_TRUE(field.Start(choice, 1)) << field.GetBattle().GetStartError();
    camps = Camps(*field.GetBattle().GetBattlefield());
    ASSERT_EQ(camps.size(), 2u);
    std::set<int32_t> owners;
    for (const CTerrain* pCamp : camps)
        owners.insert(pCamp->m_nOwnerArmy);
    EXPECT_EQ(owners, (std::set<int32_t>{0, 1}));
    field.Fight(300);
    for (const CTerrain* pCamp : Camps(*field.GetBattle().GetBattlefield()))
        EXPECT_NE(pCamp->GetState(), 4);
}

TEST_F(CastleCampsAndOilPotsTest, TheHoldersPotsStandAtTheOuterEdgeOfTheWallsWhenHisNationBoilsOil)
{
    for (DWORD dwTraits : {static_cast<DWORD>(NATION_ABILITY_BOILING_OIL), 0u})
    {
        m_Campaign.m_dwTraits = dwTraits;
        SCastleBattle* pBattle = StartCastle({C10, 2, 2, 1}, HolderOfNation(m_Campaign));
        ASSERT_NE(pBattle, nullptr);
        CBattlefield& field = pBattle->Field();
        const std::vector<CBattle::SOilPot>& pots = pBattle->GetBattle().GetOilPots();
        if (dwTraits == 0)
        {
            EXPECT_TRUE(pots.empty());
            continue;
        }
        // One on every wall flag point of the map, on the walls around the castle.
        const CPt2iList& points = field.GetBattlefieldInfo().m_PtList5;
        ASSERT_GE(points.GetCount(), 8);
        ASSERT_EQ(static_cast<int32_t>(pots.size()), points.GetCount());
        int32_t n = 0;
        for (const CPoint2i& point : points)
        {
            const CTerrain& pot = *pots[n++].pPot;
            EXPECT_EQ(pot.m_nOwnerArmy, 1);
            const auto* pWall = dynamic_cast<const CTerrain*>(field.GetTerrainAt(point, true, TERRAIN_MASK_WALLS));
            ASSERT_NE(pWall, nullptr) << point.x << "," << point.y;
            // It stands on the wall's top, turned as the wall faces, 50 out from the point.
            EXPECT_EQ(pot.GetOrientation().GetAngle(), pWall->GetOrientation().GetAngle());
            EXPECT_DOUBLE_EQ(pot.GetStoredHeight(), pWall->GetHeightAt(point) + 5.0);
            EXPECT_GT(pot.GetStoredHeight(), 100.0);
            const CPoint2i out = pot.GetPosition() - point;
            EXPECT_EQ(std::abs(out.x) + std::abs(out.y), 50);
            // Outward: away from the castle's middle.
            const CPoint2i middle(C10.nCells * CELL / 2, C10.nCells * CELL / 2);
            EXPECT_GT(MATH_SquaredDistance(pot.GetPosition(), middle), MATH_SquaredDistance(point, middle));
        }
    }
}

TEST_F(CastleCampsAndOilPotsTest, TheDefendersTipAPotOverOnTheClimbersAndItsFlamesBurnTheMenBelow)
{
    // The defenders by a raised ladder tip over the pot nearest its top; the pot pours a flame a step
    // outward and down, 25 in all, and the flames burn the assailants at the wall's foot. (Before,
    // the defenders' look found the ladder itself nearest, and no pot was ever on the walls.)
    int32_t nTipped = 0;
    int32_t nBurned = 0;
    for (DWORD dwSeed : {1u, 2u})
    {
        SCastleBattle* pBattle = StartCastle({C10, 12, 2, dwSeed}, HolderOfNation(m_Campaign));
        ASSERT_NE(pBattle, nullptr);
        CBattlefield& field = pBattle->Field();
        const std::vector<CBattle::SOilPot>& pots = pBattle->GetBattle().GetOilPots();
        std::set<const CUnit*> burned;
        std::set<const CWeatherFadeObj*> flames;
        pBattle->Fight(2500,
                       [&](CBattle&)
                       {
                           for (const CBattle::SOilPot& pot : pots)
                           {
                               const bool bPoured = (pot.pPot->m_dwObjectKind & CTerrain::OBJECT_KIND_KNOCKED_OUT) != 0;
                               EXPECT_LE(pot.nFlames, CBattle::MAX_OIL_POT_FLAMES);
                               EXPECT_TRUE(bPoured || pot.nFlames == 0);
                           }
                           for (const CWeatherFadeObj* pEffect : field.GetWeather().GetActiveEffects())
                           {
                               if (pEffect->m_nType != WEATHER_KIND_FALLING_FIRE)
                                   continue;
                               if (flames.insert(pEffect).second)
                               {
                                   // It falls, and drifts out from the wall at 3 to 15 a step.
                                   EXPECT_EQ(pEffect->m_vVelocity[1], 12.0f);
                                   const float fOut =
                                       std::max(std::fabs(pEffect->m_vVelocity[0]), std::fabs(pEffect->m_vVelocity[2]));
                                   EXPECT_GE(fOut, 3.0f);
                                   EXPECT_LE(fOut, 15.0f);
                               }
                               ForEachStandingUnit(
                                   field, 0,
                                   [&](const CUnit& unit)
                                   {
                                       if (unit.m_nBurnFrames > 0 &&
                                           MATH_IsWithinDistance(unit.GetPosition(), pEffect->m_ptPosition, 100))
                                           burned.insert(&unit);
                                   });
                           }
                           return true;
                       });
        for (const CBattle::SOilPot& pot : pots)
            if (pot.pPot->m_dwObjectKind & CTerrain::OBJECT_KIND_KNOCKED_OUT)
            {
                ++nTipped;
                EXPECT_GE(pot.pPot->GetState(), 3);
            }
        nBurned += static_cast<int32_t>(burned.size());
        EXPECT_LE(static_cast<int32_t>(flames.size()), nTipped * CBattle::MAX_OIL_POT_FLAMES);
    }
    EXPECT_GT(nTipped, 0);
    EXPECT_GT(nBurned, 0);
}

TEST_F(CastleCampsAndOilPotsTest, TheCastleMapsCarryNoPotsOfTheirOwnOnlyTheHoldersOnTheWalls)
{
    // A holder whose nation does not boil oil has no pot anywhere on the field; one whose nation
    // does has his pots and no others, each on a wall. (Before, every castle map carried two pots of
    // its own in the courtyard behind the gates, where no ladder ever came.)
    for (const SCastleMap& map : {C1, C6, C10})
        for (DWORD dwTraits : {static_cast<DWORD>(NATION_ABILITY_BOILING_OIL), 0u})
        {
            m_Campaign.m_dwTraits = dwTraits;
            SCastleBattle* pBattle = StartCastle({map, 2, 2, 1}, HolderOfNation(m_Campaign));
            ASSERT_NE(pBattle, nullptr);
            CBattlefield& field = pBattle->Field();
            const std::vector<const CTerrain*> onField = PotsOnTheField(field);
            const std::vector<CBattle::SOilPot>& pots = pBattle->GetBattle().GetOilPots();
            ASSERT_EQ(onField.size(), pots.size()) << map.szMap << " traits " << dwTraits;
            EXPECT_EQ(pots.empty(), dwTraits == 0) << map.szMap;
            for (const CTerrain* pPot : onField)
            {
                EXPECT_EQ(pPot->m_nOwnerArmy, 1) << map.szMap;
                EXPECT_TRUE(StandsOnAWall(field, *pPot))
                    << map.szMap << " pot at " << pPot->GetPosition().x << "," << pPot->GetPosition().y;
            }
        }
}

TEST_F(CastleCampsAndOilPotsTest, ANationOfTheCampaignThatHasBoilingOilInEffectTipsItsPotsOnTheClimbers)
{
    // The campaign's nation that has bought boiling oil and has it in effect sets its pots on the
    // walls of the castle it holds, and its defenders tip some of them on the climbers; a nation
    // that has only learned it, or another ability, sets none. (Before, no ability of a campaign
    // nation reached the battle.)
    struct SCase
    {
        const char* szName;
        DWORD dwLearned;
        DWORD dwActive;
        bool bPots;
    };
    const DWORD OIL = NATION_ABILITY_BOILING_OIL;
    const DWORD NONE_BOUGHT = NATION_ABILITY_NONE_BOUGHT;
    const std::vector<SCase> cases = {
        {"in effect", OIL, OIL, true},
        {"in effect among others", OIL | 0x101, OIL | 0x101, true},
        {"learned, not in effect", OIL, 0, false},
        {"nothing bought", NONE_BOUGHT, NONE_BOUGHT, false},
        {"another ability", 0x100, 0x100, false},
    };
    for (const SCase& c : cases)
    {
        CCampaignData campaign;
        AddHolderNation(campaign);
        CNation& nation = *campaign.FindNation(HOLDER_NATION);
        nation.m_dwLearnedAbilities = c.dwLearned;
        nation.m_dwActiveAbilities = c.dwActive;
        const bool bFight = c.bPots;
        int32_t nPlaced = 0;
        int32_t nTipped = 0;
        for (DWORD dwSeed : bFight ? std::vector<DWORD>{1u, 2u, 3u} : std::vector<DWORD>{1u})
        {
            SCastleBattle* pBattle = StartCastle({C10, 12, 2, dwSeed}, HolderOfCampaignNation(campaign));
            ASSERT_NE(pBattle, nullptr) << c.szName;
            CBattlefield& field = pBattle->Field();
            const std::vector<CBattle::SOilPot>& pots = pBattle->GetBattle().GetOilPots();
            EXPECT_EQ(static_cast<int32_t>(pots.size()), c.bPots ? field.GetBattlefieldInfo().m_PtList5.GetCount() : 0)
                << c.szName;
            nPlaced += static_cast<int32_t>(pots.size());
            if (!bFight)
                continue;
            for (const CBattle::SOilPot& pot : pots)
                EXPECT_TRUE(StandsOnAWall(field, *pot.pPot)) << c.szName;
            pBattle->Fight(2500);
            for (const CBattle::SOilPot& pot : pots)
                nTipped += (pot.pPot->m_dwObjectKind & CTerrain::OBJECT_KIND_KNOCKED_OUT) ? 1 : 0;
        }
        EXPECT_EQ(nPlaced > 0, c.bPots) << c.szName;
        if (bFight)
        {
            EXPECT_GT(nTipped, 0) << c.szName;
        }
    }
}
