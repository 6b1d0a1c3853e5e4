// The preparation screen of the Cirn, Bexa and Dolv editions on the data tree: the weather drawn
// from the campaign date's chances, the hour an attacking computer picks, the general strip's
// counts, sort orders and pages, the slot icons that carry the divisions' behaviours, the band the
// army deploys in, the slot rules through window messages, and OK.
#include "PreparationFixture.h"
#include "SpriteCentre.h"

#include "army/Army.h"
#include "army/ArmyInfo.h"
#include "battle/Battle.h"
#include "campaign/WorldArmy.h"
#include "divisions/Division.h"
#include "foundation/RandStream.h"
#include "platform/VirtualKeys.h"
#include "preparation/ReplayName.h"
#include "shell/OptionsFile.h"
#include "shell/OptionsInfo.h"
#include "ui/DDSprite.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

using namespace prep;

namespace
{
using Screen = CDDModeTctcBexa;

// The campaign's date of the record: spring of an even year (rain 35 / 70 / 10, light fog 45 / 11 / 5,
// dense fog 60 / 10 / 5 at dawn, morning and afternoon; no snow), or winter.
void SetDate(CTctcInfo& record, int32_t nMonth)
{
    record.m_pCampaignData->m_Date = CDate(1040, nMonth, 1, 12, 0);
}

std::u16string TextOf(const Screen& screen, int32_t nID)
{
    const CTextBlock* pBlock = screen.GetScene()->GetTextBlock(nID);
    return pBlock && pBlock->IsVisible() ? std::u16string(pBlock->GetText()) : u"(hidden)";
}

// What the draw r gives at dawn and in the morning of the spring date.
int32_t ExpectedSpringWeather(int32_t nTime, int32_t r)
{
    if (nTime == 0)
        return r < 35 ? Screen::WEATHER_RAIN : r < 60 ? Screen::WEATHER_DENSE_FOG : Screen::WEATHER_LIGHT_FOG;
    // Morning: rain 70 hides the dense fog (10); light fog wins below 10 + 11 only, already rain.
    return r < 70 ? Screen::WEATHER_RAIN : Screen::WEATHER_CLEAR;
}

int32_t DrawOnSeed(DWORD nSeed)
{
    MATH_SeedRandomStream(0, nSeed);
    return MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__);
}
} // namespace

TEST_F(PreparationTest, TheWeatherIsDrawnFromTheDatesChancesOnTheBattlesStream)
{
    CTctcInfo* pRecord = MakeRecord();
    SetDate(*pRecord, 4);
    Screen* pScreen = Open(pRecord);
    ASSERT_NE(pScreen, nullptr);
    int32_t anSeen[6] = {};
    for (int32_t nTime : {0, 1})
        for (DWORD nSeed = 1; nSeed <= 40; ++nSeed)
        {
            const int32_t r = DrawOnSeed(nSeed);
            MATH_SeedRandomStream(0, nSeed);
            ASSERT_TRUE(pScreen->UpdateWeather(nTime, true));
            EXPECT_EQ(pScreen->GetTctcInfo().m_nWeather, ExpectedSpringWeather(nTime, r)) << nTime << " " << r;
            ++anSeen[pScreen->GetTctcInfo().m_nWeather];
        }
    EXPECT_GT(anSeen[Screen::WEATHER_RAIN], 0);
    EXPECT_GT(anSeen[Screen::WEATHER_DENSE_FOG], 0);
    EXPECT_GT(anSeen[Screen::WEATHER_LIGHT_FOG], 0);
    EXPECT_GT(anSeen[Screen::WEATHER_CLEAR], 0);
    // The report shows rain and the dense fog of the last time; spring shows no snow.
    EXPECT_EQ(TextOf(*pScreen, Screen::TEXT_RAIN_CHANCE), u"70%");
    EXPECT_EQ(TextOf(*pScreen, Screen::TEXT_FOG_CHANCE), u"10%");
    EXPECT_EQ(TextOf(*pScreen, Screen::TEXT_SNOW_CHANCE), u"(hidden)");
    // Without a redraw the code stays; a time that is no time of day changes nothing.
    pScreen->GetTctcInfo().m_nWeather = Screen::WEATHER_SNOW;
    EXPECT_TRUE(pScreen->UpdateWeather(3, false));
    EXPECT_EQ(pScreen->GetTctcInfo().m_nWeather, Screen::WEATHER_SNOW);
    EXPECT_FALSE(pScreen->UpdateWeather(2, true));
    EXPECT_EQ(pScreen->GetTctcInfo().m_nWeather, Screen::WEATHER_SNOW);
    // Fog cast: the report says 100 and every draw but 100 is dense fog.
    pScreen->m_nWeatherAtEntry = Screen::WEATHER_DENSE_FOG;
    for (DWORD nSeed = 1; nSeed <= 10; ++nSeed)
    {
        MATH_SeedRandomStream(0, nSeed);
        pScreen->UpdateWeather(1, true);
        EXPECT_EQ(pScreen->GetTctcInfo().m_nWeather, Screen::WEATHER_DENSE_FOG);
    }
    EXPECT_EQ(TextOf(*pScreen, Screen::TEXT_FOG_CHANCE), u"100%");
}

TEST_F(PreparationTest, InWinterTheReportShowsSnowAndTheTimeButtonCyclesTheHours)
{
    CTctcInfo* pRecord = MakeRecord();
    SetDate(*pRecord, 1);
    pRecord->m_nWeather = Screen::WEATHER_BATTLE_DECIDES;
    Screen* pScreen = Open(pRecord);
    ASSERT_NE(pScreen, nullptr);
    EXPECT_EQ(TextOf(*pScreen, Screen::TEXT_SNOW_CHANCE), u"30%");
    EXPECT_EQ(TextOf(*pScreen, Screen::TEXT_RAIN_CHANCE), u"(hidden)");
    // Entered with the battle to decide, the screen drew a code at once; the hours change the
    // chances but keep it.
    const int32_t nDrawn = pScreen->GetTctcInfo().m_nWeather;
    EXPECT_NE(nDrawn, Screen::WEATHER_BATTLE_DECIDES);
    EXPECT_EQ(pScreen->m_nAttackTimeChoice, 1);
    const CDDSprite* pTime = pScreen->GetScene()->GetSprite(Screen::SPRITE_ATTACK_TIME);
    ASSERT_NE(pTime, nullptr);
    const int32_t anCycle[] = {3, 0, 1};
    const char16_t* const apFog[] = {u"1%", u"15%", u"2%"}; // winter dense fog 5 x 0.25, 3, 0.5
    for (int32_t i = 0; i < 3; ++i)
    {
        ClickSprite(pTime);
        EXPECT_EQ(pScreen->m_nAttackTimeChoice, anCycle[i]);
        EXPECT_EQ(TextOf(*pScreen, Screen::TEXT_FOG_CHANCE), apFog[i]);
        EXPECT_EQ(pScreen->GetTctcInfo().m_nWeather, nDrawn);
    }
}

TEST_F(PreparationTest, AnAttackingComputerPicksTheFoggiestHourOrWhatSuitsItsTroops)
{
    // The world map's attacker is the enemy's army: the enemy picks the hour and the player cannot
    // change it.
    CTctcInfo* pRecord = MakeRecord();
    SetDate(*pRecord, 4);
    CWorldArmy* pAttacker = pRecord->m_pCampaignData->m_WorldArmyList.FindByCommander(ENEMY_LORD);
    pRecord->m_nOwnWorldArmyID = pAttacker->m_nArmyID;
    Screen* pScreen = Open(pRecord);
    ASSERT_NE(pScreen, nullptr);
    EXPECT_TRUE(pScreen->m_bAttackTimeByEnemy);
    const CDDSprite* pTime = pScreen->GetScene()->GetSprite(Screen::SPRITE_ATTACK_TIME);
    ASSERT_NE(pTime, nullptr);
    EXPECT_TRUE(pTime->IsTranslucent());
    const int32_t nBefore = pScreen->m_nAttackTimeChoice;
    pScreen->CycleAttackTime();
    EXPECT_EQ(pScreen->m_nAttackTimeChoice, nBefore);
    // Spring of an even year: the densest fog at dawn, the likeliest rain in the morning, the most
    // light fog at dawn. Seven rolls in ten take the fog; past it the troops decide: many of the
    // third kind want the light fog (unless rain comes then), many of the second the rain, else a
    // second roll: dawn, morning or afternoon.
    struct SCase
    {
        int32_t nType2, nType3;
    };
    for (const SCase& c : {SCase{0, 0}, SCase{20, 0}, SCase{0, 20}})
    {
        for (CPerson* pPerson : pAttacker->m_Officers)
        {
            pPerson->m_nTroopsType2 = c.nType2;
            pPerson->m_nTroopsType3 = c.nType3;
        }
        for (DWORD nSeed = 1; nSeed <= 30; ++nSeed)
        {
            MATH_SeedRandomStream(0, nSeed);
            const int32_t r = MATH_RandomInRange(1, 10, 0, __FILE__, __LINE__);
            const int32_t r2 = MATH_RandomInRange(1, 10, 0, __FILE__, __LINE__);
            int32_t nExpected = r2 <= 3 ? 0 : r2 <= 6 ? 1 : 3;
            if (r <= 7 || c.nType3 > 0)
                nExpected = 0;
            else if (c.nType2 > 0)
                nExpected = 1;
            MATH_SeedRandomStream(0, nSeed);
            EXPECT_EQ(pScreen->ChooseEnemyAttackTime(), nExpected) << c.nType2 << " " << c.nType3 << " " << nSeed;
        }
    }
}

TEST_F(PreparationTest, TheStripHoldsTheLordAndHisTwentyFourFirstSubordinatesInPagesOfEleven)
{
    SArmyChoice large;
    large.nFollowers = 30;
    Screen* pScreen = Open(MakeRecord(large));
    ASSERT_NE(pScreen, nullptr);
    EXPECT_EQ(pScreen->m_nGeneralCount, 25);
    for (int32_t i = 0; i < CDDModeTctc::ROSTER_SIZE; ++i)
        EXPECT_NE(pScreen->m_aGeneralEntries[i].m_pPerson, nullptr) << i;
    EXPECT_EQ(pScreen->m_aGeneralEntries[0].m_pPerson->GetID(), OWN_LORD);
    // Pages of 11 at the same places; the arrows step 0, 11, 22 and back.
    auto shown = [&]()
    {
        int32_t nFirst = -1, nCount = 0;
        for (int32_t i = 0; i < CDDModeTctc::ROSTER_SIZE; ++i)
            if (pScreen->m_aGeneralEntries[i].m_pRosterSprite->IsVisible())
            {
                nFirst = nFirst == -1 ? i : nFirst;
                ++nCount;
            }
        return std::make_pair(nFirst, nCount);
    };
    EXPECT_EQ(shown(), std::make_pair(0, 11));
    const CDDSprite* pNext = pScreen->GetScene()->GetSprite(Screen::SPRITE_NEXT_PAGE);
    const CDDSprite* pPrevious = pScreen->GetScene()->GetSprite(Screen::SPRITE_PREVIOUS_PAGE);
    ASSERT_NE(pNext, nullptr);
    ASSERT_NE(pPrevious, nullptr);
    ClickSprite(pNext);
    EXPECT_EQ(shown(), std::make_pair(11, 11));
    EXPECT_EQ(pScreen->m_aGeneralEntries[11].m_pRosterSprite->GetPosition(),
              pScreen->m_aGeneralEntries[0].m_pRosterSprite->GetPosition());
    ClickSprite(pNext);
    EXPECT_EQ(shown(), std::make_pair(22, 2));
    ClickSprite(pNext);
    EXPECT_EQ(shown(), std::make_pair(22, 2));
    ClickSprite(pPrevious);
    ClickSprite(pPrevious);
    ClickSprite(pPrevious);
    EXPECT_EQ(shown(), std::make_pair(0, 11));
}

TEST_F(PreparationTest, FewGeneralsDimThePageArrows)
{
    SArmyChoice small;
    small.nFollowers = 10;
    Screen* pScreen = Open(MakeRecord(small));
    ASSERT_NE(pScreen, nullptr);
    EXPECT_EQ(pScreen->m_nGeneralCount, 11);
    EXPECT_TRUE(pScreen->GetScene()->GetSprite(Screen::SPRITE_NEXT_PAGE)->IsTranslucent());
    EXPECT_TRUE(pScreen->GetScene()->GetSprite(Screen::SPRITE_PREVIOUS_PAGE)->IsTranslucent());
}

TEST(PreparationArrows, EachDetachmentsArrowPointsItsWayInForTheArmysFacing)
{
    using S = CDDModeTctcBexa;
    // Per direction of 8: the left strikes', the right strikes' and the delays' pictures.
    const struct
    {
        int32_t nDirection, nLeft, nRight, nDelay;
    } cases[] = {
        {2, S::SET_ARROW_DOWN, S::SET_ARROW_UP, S::SET_DELAY_RIGHT},
        {6, S::SET_ARROW_UP, S::SET_ARROW_DOWN, S::SET_DELAY_LEFT},
        {4, S::SET_ARROW_LEFT, S::SET_ARROW_RIGHT, S::SET_DELAY_UP},
        {0, S::SET_ARROW_RIGHT, S::SET_ARROW_LEFT, S::SET_DELAY_DOWN},
        {1, S::SET_ARROW_DOWN, S::SET_ARROW_UP, S::SET_DELAY_RIGHT}, // a diagonal as direction 2
    };
    for (const auto& c : cases)
        for (int32_t k = 0; k < 8; ++k)
            EXPECT_EQ(S::GetDetachmentArrowSet(c.nDirection, k), k < 3   ? c.nLeft
                                                                 : k < 6 ? c.nRight
                                                                         : c.nDelay)
                << c.nDirection << " " << k;
}

// The arrows lie under the detachments' slots, centred on them, and show only where the map allows
// the detachment.
TEST_F(PreparationTest, TheDetachmentsArrowsLieUnderTheirSlots)
{
    Screen* pScreen = Open(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    CScene* pScene = pScreen->GetScene();
    const int32_t nDirection = pScreen->GetTctcInfo().m_aArmyFacing[0].GetDirection(8);
    for (int32_t k = 0; k < 8; ++k)
    {
        SCOPED_TRACE(k);
        const CDDSprite* pArrow = pScene->GetSprite(Screen::SPRITE_FIRST_DETACHMENT_ARROW + k);
        const CDDSprite* pSlot = pScene->GetSprite(Screen::SPRITE_FIRST_DETACHMENT_ICON + k);
        ASSERT_NE(pArrow, nullptr);
        ASSERT_NE(pSlot, nullptr);
        ASSERT_NE(pArrow->GetImageSet(), nullptr);
        EXPECT_EQ(pArrow->GetImageSet()->GetID(), Screen::GetDetachmentArrowSet(nDirection, k));
        EXPECT_EQ(pArrow->GetRect().GetCenter(), pSlot->GetRect().GetCenter());
        EXPECT_LT(pArrow->m_nDepth, pSlot->m_nDepth);
        EXPECT_EQ(pArrow->IsVisible(), pSlot->IsVisible());
    }
}

TEST_F(PreparationTest, TheSortButtonsOrderTheSubordinatesAndKeepThePlacedOnes)
{
    Screen* pScreen = Open(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    // Troops that tell the generals apart: follower k leads 10 k men.
    for (int32_t i = 1; i < 13; ++i)
        pScreen->m_aGeneralEntries[i].m_pPerson->m_nTroops =
            10 * (pScreen->m_aGeneralEntries[i].m_pPerson->GetID() - OWN_LORD);
    // One general stays placed in slot 5 through every sort.
    pScreen->PickUp(Centre(pScreen->m_aGeneralEntries[4].m_pRosterSprite));
    ASSERT_TRUE(pScreen->DropGeneral(Centre(pScreen->m_aDivisionSlots[5].m_pIconSprite)));
    const int32_t nPlacedID = pScreen->m_aGeneralEntries[4].m_pPerson->GetID();
    const CPoint2i placedAt = pScreen->m_aDivisionSlots[5].m_pPortraitSprite->GetPosition();
    struct SCase
    {
        int32_t nSprite;
        void (*sort)(CPersonList&);
    };
    const SCase cases[] = {
        {Screen::SPRITE_SORT_BRAVERY, [](CPersonList& l) { l.SortByBraveryAsc(); }},
        {Screen::SPRITE_SORT_CAVALRY, nullptr},
        {Screen::SPRITE_SORT_INFANTRY, [](CPersonList& l) { l.SortByOwnUnitStrength(true); }},
    };
    for (const SCase& c : cases)
    {
        ClickSprite(pScreen->GetScene()->GetSprite(c.nSprite));
        EXPECT_EQ(pScreen->m_nSelectedSort, c.nSprite);
        EXPECT_EQ(pScreen->GetScene()->GetSprite(c.nSprite)->m_nColumn, 2);
        CPersonList expected;
        for (int32_t i = 1; i < 13; ++i)
            expected.Add(pScreen->m_aGeneralEntries[i].m_pPerson);
        if (c.sort)
            c.sort(expected);
        int32_t k = 1;
        for (CPerson* pPerson : expected)
        {
            EXPECT_EQ(pScreen->m_aGeneralEntries[k].m_pPerson, pPerson) << c.nSprite << " record " << k;
            if (!c.sort && k > 1) // cavalry: the men of type 2, most first
            {
                EXPECT_GE(pScreen->m_aGeneralEntries[k - 1].m_pPerson->GetUnitTroopCount(2),
                          pScreen->m_aGeneralEntries[k].m_pPerson->GetUnitTroopCount(2));
            }
            ++k;
        }
        expected.Clear(false);
        // Every record's portrait stands at its place in the strip.
        for (int32_t i = 0; i < 13; ++i)
            EXPECT_EQ(pScreen->m_aGeneralEntries[i].m_ptHome, pScreen->GetGeneralEntryPosition(i % 11));
        EXPECT_EQ(pScreen->m_aDivisionSlots[5].m_nPersonID, nPlacedID);
        EXPECT_EQ(pScreen->m_aDivisionSlots[5].m_pPortraitSprite->GetPosition(), placedAt);
    }
}

TEST_F(PreparationTest, TheSlotIconsCarryTheDivisionsBehaviourIntoTheBattleSetup)
{
    // The picture of each behaviour for each slot kind and back.
    struct SCase
    {
        int32_t nBehaviour, nSlot, nPicture;
    };
    const SCase cases[] = {{2, 0, 2152},   {512, 0, 2153}, {128, 0, 2154}, {2, 7, 2149},    {512, 11, 2150},
                           {128, 7, 2151}, {2, 3, 2146},   {512, 1, 2147}, {128, 10, 2148}, {16, 3, -1}};
    for (const SCase& c : cases)
    {
        EXPECT_EQ(Screen::PictureOfBehaviour(c.nBehaviour, c.nSlot), c.nPicture) << c.nBehaviour << " " << c.nSlot;
        if (c.nPicture != -1)
        {
            EXPECT_EQ(Screen::BehaviourOfPicture(c.nPicture), c.nBehaviour);
        }
    }
    EXPECT_EQ(Screen::BehaviourOfPicture(2096), 0);

    Screen* pScreen = Open(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    auto icon = [&](int32_t s) { return pScreen->GetScene()->GetSprite(Screen::SPRITE_FIRST_SLOT_ICON + s); };
    // Predefined: the formation's codes; a slot without one of the three shows the plain slot, and
    // from there on every slot stands its ground.
    CArmyFormation& formation = pScreen->m_ArmyFormation;
    const int32_t anCodes[12] = {128, 512, 2, 512, 512, 16, 2, 16, 512, 512, 2, 16};
    for (int32_t s = 0; s < 12; ++s)
        formation.m_anSlotOrderFlags[s] = anCodes[s];
    pScreen->SetSlotBehaviourIcons(-1, 0);
    EXPECT_EQ(icon(0)->GetImageSet()->GetID(), 2154);
    EXPECT_EQ(icon(1)->GetImageSet()->GetID(), 2147);
    EXPECT_EQ(icon(2)->GetImageSet()->GetID(), 2146);
    EXPECT_EQ(icon(5)->GetImageSet()->GetID(), Screen::SET_PLAIN_SLOT);
    pScreen->ReadSlotBehaviours();
    const int32_t anRead[12] = {128, 512, 2, 512, 512, 128, 128, 128, 128, 128, 128, 128};
    for (int32_t s = 0; s < 12; ++s)
        EXPECT_EQ(formation.m_anSlotOrderFlags[s], anRead[s]) << s;
    // A code of -1 keeps the icon the slot had.
    formation.m_anSlotOrderFlags[1] = -1;
    pScreen->SetSlotBehaviourIcons(-1, 0);
    EXPECT_EQ(icon(1)->GetImageSet()->GetID(), 2147);
    // The behaviour keys: Right steps forwards (all attack), Left backwards.
    Key(39);
    EXPECT_EQ(pScreen->m_nInitBehaviourMode, 1);
    for (int32_t s = 0; s < 12; ++s)
        EXPECT_EQ(Screen::BehaviourOfPicture(icon(s)->GetImageSet()->GetID()), 2) << s;
    Key(37);
    Key(37);
    EXPECT_EQ(pScreen->m_nInitBehaviourMode, 3);
    ClickSprite(pScreen->GetScene()->GetSprite(Screen::SPRITE_BEHAVIOUR));
    EXPECT_EQ(pScreen->m_nInitBehaviourMode, 0);
    Key(37);
    EXPECT_EQ(pScreen->m_nInitBehaviourMode, 3);
    // Stand ground everywhere; OK after the deployment hands it to the battle.
    pScreen->AutoDeploy();
    ClickSprite(pScreen->GetScene()->GetSprite(Screen::SPRITE_OK));
    CBattleInfo* pInfo = HandedOver();
    ASSERT_NE(pInfo, nullptr);
    for (DWORD s = 0; s < 12; ++s)
        EXPECT_EQ(pInfo->m_aArmies[0].GetDivInitBehaviour(s), 128) << s;
    delete pInfo->m_pCampaignData;
    pInfo->m_pCampaignData = nullptr;
    delete pInfo->m_pBattlefield;
    pInfo->m_pBattlefield = nullptr;
}

TEST_F(PreparationTest, TheDeploymentBandHoldsTheDivisionNearItsOriginForEachFacing)
{
    // Far outside in every direction the point is pulled to the band's edge (less the marker's
    // size); the band's half sizes in map units by facing: across the map 8000 x 3000, along it
    // 4000 wide and 1500 before, 2750 behind the origin.
    struct SCase
    {
        float fFacing;
        int32_t nEdge;
        int32_t nLeft, nTop, nRight, nBottom;
    };
    const SCase cases[] = {{0.0f, 4, -4000, -1500, 4000, 2750},
                           {90.0f, 6, -8000, -3000, 8000, 3000},
                           {180.0f, 0, -4000, -2750, 4000, 1500},
                           {270.0f, 1, -8000, -3000, 8000, 3000}};
    for (const SCase& c : cases)
    {
        CTctcInfo* pRecord = MakeRecord();
        pRecord->m_aArmyFacing[0].SetAngle(c.fFacing);
        pRecord->m_aDeploymentEdge[0] = c.nEdge;
        Screen* pScreen = Open(pRecord);
        ASSERT_NE(pScreen, nullptr);
        pScreen->SelectSlotOnMap(3);
        const CRect2i marker = pScreen->m_aDivisionSlots[3].m_Rect;
        const CDDSprite* pPreview = pScreen->GetScene()->GetSprite(CDDModeTctc::SPRITE_MAP_PREVIEW);
        const CRect2i world = pScreen->GetBattlefield()->GetWorldRect();
        const float r = static_cast<float>(world.right - world.left) / static_cast<float>(pPreview->m_nWidth);
        const float fMarkerW = static_cast<float>(marker.right - marker.left) * r;
        const float fMarkerH = static_cast<float>(marker.bottom - marker.top) * r;
        const float fTolerance = 2.0f * r + 1.0f;
        // The band ends at the map's edges.
        const CPoint2i o = pScreen->GetDeploymentOrigin(c.nEdge, pScreen->GetTctcInfo().m_aArmyFacing[0], true);
        const float fWidth = static_cast<float>(pPreview->m_nWidth) * r;
        const float fHeight = static_cast<float>(pPreview->m_nHeight) * r;
        const float fLeft = std::max(static_cast<float>(o.x + c.nLeft), 0.0f) - static_cast<float>(o.x);
        const float fTop = std::max(static_cast<float>(o.y + c.nTop), 0.0f) - static_cast<float>(o.y);
        const float fRight = std::min(static_cast<float>(o.x + c.nRight), fWidth) - static_cast<float>(o.x);
        const float fBottom = std::min(static_cast<float>(o.y + c.nBottom), fHeight) - static_cast<float>(o.y);
        bool bInside = true;
        const CPoint2i topLeft = pScreen->ComputeDeploymentPosition(CPoint2i(0, 0), &bInside);
        EXPECT_FALSE(bInside) << c.fFacing;
        bInside = true;
        const CPoint2i bottomRight = pScreen->ComputeDeploymentPosition(CPoint2i(1023, 767), &bInside);
        EXPECT_FALSE(bInside) << c.fFacing;
        EXPECT_NEAR(topLeft.x, fLeft + fMarkerW, fTolerance) << c.fFacing;
        EXPECT_NEAR(topLeft.y, fTop + fMarkerH, fTolerance) << c.fFacing;
        EXPECT_NEAR(bottomRight.x, fRight - fMarkerW, fTolerance) << c.fFacing;
        EXPECT_NEAR(bottomRight.y, fBottom - fMarkerH, fTolerance) << c.fFacing;
        // The origin itself lies inside and maps back onto itself.
        bInside = false;
        const CPoint2i atOrigin(pPreview->m_nX + static_cast<int32_t>(static_cast<float>(o.x) / r),
                                pPreview->m_nY + static_cast<int32_t>(static_cast<float>(o.y) / r));
        const CPoint2i offset = pScreen->ComputeDeploymentPosition(atOrigin, &bInside);
        EXPECT_TRUE(bInside) << c.fFacing;
        EXPECT_NEAR(offset.x, 0, fTolerance) << c.fFacing;
        EXPECT_NEAR(offset.y, 0, fTolerance) << c.fFacing;
        GAME_Release();
    }
}

TEST_F(PreparationTest, DroppedGeneralsFollowTheSlotRulesWithTheirMessages)
{
    Screen* pScreen = Open(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    CBattleSideOptions& side = pScreen->GetBattlefield()->GetBattlefieldInfo().m_aSideOptions[1];
    for (BYTE& bFlag : side.m_abFlag)
        bFlag = 1;
    side.m_nCount = 6;
    // A drag from the strip and a drop on a point, as the mouse does it.
    auto drag = [&](int32_t nEntry, const CPoint2i& to)
    {
        pScreen->m_strLastMessage.clear();
        const CPoint2i from = Centre(pScreen->m_aGeneralEntries[nEntry].m_pRosterSprite);
        Send(WM_LBUTTONDOWN, 0, At(from.x, from.y));
        EXPECT_EQ(pScreen->m_nDraggedGeneral, nEntry);
        Send(WM_MOUSEMOVE, 0, At(to.x, to.y));
        Send(WM_LBUTTONUP, 0, At(to.x, to.y));
        pScreen->SpecificAction(); // a message box closes on the next click
        if (pScreen->GetDialog())
            pScreen->CloseDialog();
        return pScreen->m_aGeneralEntries[nEntry].m_nState;
    };
    auto slotAt = [&](int32_t s) { return Centre(pScreen->m_aDivisionSlots[s].m_pIconSprite); };
    const int32_t PLACED = CDDModeTctc::STATE_PLACED;
    EXPECT_EQ(drag(1, slotAt(0)), PLACED + 0);
    EXPECT_EQ(drag(2, slotAt(12)), PLACED + 12);
    EXPECT_EQ(drag(3, slotAt(15)), PLACED + 15);
    // An occupied slot sends the general back without a word; so does a drop on no slot.
    EXPECT_EQ(drag(4, slotAt(12)), CDDModeTctc::STATE_ROSTER);
    EXPECT_EQ(pScreen->m_strLastMessage, "");
    EXPECT_EQ(drag(4, CPoint2i(580, 700)), CDDModeTctc::STATE_ROSTER);
    EXPECT_EQ(pScreen->m_strLastMessage, "");
    // A detachment the map forbids.
    side.m_abFlag[3] = 0;
    EXPECT_EQ(drag(4, slotAt(19)), CDDModeTctc::STATE_ROSTER);
    EXPECT_EQ(pScreen->m_strLastMessage, "LOCALTEXT_Jusk_TCTC_RIGHT_DELAY_DETACH_NOT_ALLOWED");
    EXPECT_EQ(drag(4, slotAt(18)), PLACED + 18);
    // The fourth detachment, even where the map allows it.
    EXPECT_EQ(drag(5, slotAt(13)), CDDModeTctc::STATE_ROSTER);
    EXPECT_EQ(pScreen->m_strLastMessage, "LOCALTEXT_Jusk_TCTC_NO_MORE_THAN_3_DETACHMENT");
    EXPECT_EQ(pScreen->m_nDetachmentCount, 3);
    // The map's limit of six divisions.
    EXPECT_EQ(drag(5, slotAt(3)), PLACED + 3);
    EXPECT_EQ(drag(6, slotAt(4)), PLACED + 4);
    EXPECT_EQ(drag(7, slotAt(5)), CDDModeTctc::STATE_ROSTER);
    EXPECT_EQ(pScreen->m_strLastMessage, "LOCALTEXT_Jusk_TCTC_NO_MORE_THAN_MAXGEN_DETACHMENT");
    EXPECT_EQ(pScreen->CountAssignedGenerals(), 6);
}

TEST_F(PreparationTest, OkWantsAGeneralInTheHeadquartersThenOpensTheBattle)
{
    Screen* pScreen = Open(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    // Enter with an empty headquarters: the message, and the screen stays.
    Key(13);
    EXPECT_EQ(pScreen->m_strLastMessage, "LOCALTEXT_Jusk_TCTC_MARSHAL_MUST_BE_HQ");
    EXPECT_EQ(HandedOver(), nullptr);
    if (pScreen->GetDialog())
        pScreen->CloseDialog();
    ClickSprite(pScreen->GetScene()->GetSprite(CDDModeTctc::SPRITE_AUTO_DEPLOY));
    ASSERT_NE(pScreen->m_aDivisionSlots[0].m_nPersonID, -1);
    ClickSprite(pScreen->GetScene()->GetSprite(Screen::SPRITE_OK));
    CBattleInfo* pInfo = HandedOver();
    ASSERT_NE(pInfo, nullptr);
    EXPECT_EQ(pScreen->GetInterModeData()->m_nNextMode, MODE_BTTL3D);
    EXPECT_EQ(pInfo->m_aArmies[0].m_nGeneralIDs[0], pScreen->m_aDivisionSlots[0].m_nPersonID);
    delete pInfo->m_pCampaignData;
    pInfo->m_pCampaignData = nullptr;
    delete pInfo->m_pBattlefield;
    pInfo->m_pBattlefield = nullptr;
}

TEST(ReplayName, OnlyPlainFileNamesOfTheReplayFolderAreTaken)
{
    struct SCase
    {
        const char* pName;
        bool bTaken;
    };
    const std::string longest(64, 'a');
    const std::string tooLong(65, 'a');
    const SCase cases[] = {{"siege of the pass", true},
                           {longest.c_str(), true},
                           {tooLong.c_str(), false},
                           {"", false},
                           {nullptr, false},
                           {"..", false},
                           {"a..b", false},
                           {"sub/name", false},
                           {"sub\\name", false},
                           {"C:name", false},
                           {"/etc/passwd", false},
                           {"name.rpd", true}};
    for (const SCase& c : cases)
        EXPECT_EQ(TCTC_IsPlainReplayName(c.pName), c.bTaken) << (c.pName ? c.pName : "(null)");
}

TEST_F(PreparationTest, ARecordedBattleTakesOnlyAPlainReplayName)
{
    for (const char* pName : {"../outside", "evening battle"})
    {
        Screen* pScreen = Open(MakeRecord());
        ASSERT_NE(pScreen, nullptr);
        snprintf(pScreen->m_szReplayName, sizeof(pScreen->m_szReplayName), "%s", pName);
        pScreen->AutoDeploy();
        ASSERT_TRUE(pScreen->ConfirmDeployment());
        CBattleInfo* pInfo = HandedOver();
        ASSERT_NE(pInfo, nullptr);
        const bool bPlain = std::string(pName) == "evening battle";
        EXPECT_EQ(pInfo->m_bRecordReplay != 0, bPlain) << pName;
        EXPECT_EQ(std::string(pInfo->m_szReplayName), bPlain ? pName : "") << pName;
        delete pInfo->m_pCampaignData;
        pInfo->m_pCampaignData = nullptr;
        delete pInfo->m_pBattlefield;
        pInfo->m_pBattlefield = nullptr;
        GAME_Release();
    }
}

TEST_F(PreparationTest, QueuedMessagesOpenOneAfterAnother)
{
    Screen* pScreen = Open(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    pScreen->ShowMessage("LOCALTEXT_Jusk_TCTC_MARSHAL_MUST_BE_HQ");
    CDDDialog* pFirst = pScreen->GetDialog();
    ASSERT_NE(pFirst, nullptr);
    pScreen->ShowMessage("LOCALTEXT_Jusk_TCTC_NO_MORE_THAN_3_DETACHMENT");
    EXPECT_EQ(pScreen->GetDialog(), pFirst);
    EXPECT_NE(pScreen->m_DialogQueue.GetFirst(), nullptr);
    pScreen->SpecificAction();
    EXPECT_EQ(pScreen->GetDialog(), pFirst); // the first is still open
    pScreen->CloseDialog();
    pScreen->SpecificAction();
    EXPECT_NE(pScreen->GetDialog(), nullptr);
    EXPECT_NE(pScreen->GetDialog(), pFirst);
    EXPECT_EQ(pScreen->m_DialogQueue.GetFirst(), nullptr);
}

TEST_F(PreparationTest, CastingFogCoversTheFieldAndASecondClickLiftsIt)
{
    CTctcInfo* pRecord = MakeRecord();
    SetDate(*pRecord, 4);
    pRecord->m_nWeather = Screen::WEATHER_BATTLE_DECIDES;
    Screen* pScreen = Open(pRecord);
    ASSERT_NE(pScreen, nullptr);
    ASSERT_EQ(pScreen->m_nWeatherAtEntry, Screen::WEATHER_BATTLE_DECIDES);
    // No ruler with the weather's command leads this army: no fog button.
    EXPECT_EQ(pScreen->GetScene()->GetSprite(Screen::SPRITE_CAST_FOG), nullptr);
    MATH_SeedRandomStream(0, 3);
    pScreen->ToggleCastFog();
    EXPECT_EQ(pScreen->m_nWeatherAtEntry, Screen::WEATHER_DENSE_FOG);
    EXPECT_EQ(pScreen->GetTctcInfo().m_nWeather, Screen::WEATHER_DENSE_FOG);
    EXPECT_EQ(TextOf(*pScreen, Screen::TEXT_FOG_CHANCE), u"100%");
    // Lifted: the battle decides again, and the screen draws from the morning's chances at once.
    pScreen->ToggleCastFog();
    EXPECT_EQ(pScreen->m_nWeatherAtEntry, Screen::WEATHER_BATTLE_DECIDES);
    EXPECT_NE(pScreen->GetTctcInfo().m_nWeather, Screen::WEATHER_BATTLE_DECIDES);
    EXPECT_EQ(TextOf(*pScreen, Screen::TEXT_FOG_CHANCE), u"10%");
}

TEST_F(PreparationTest, ACampaignWithoutWorldArmiesSaysSoAndGoesBack)
{
    CTctcInfo* pRecord = MakeRecord();
    // The persons stay; their armies are gone.
    for (CPerson* pPerson : pRecord->m_pCampaignData->GetPersonList())
        pPerson->m_nWorldArmyID = -1;
    pRecord->m_pCampaignData->m_WorldArmyList.DeleteAll(true);
    Screen* pScreen = Open(pRecord);
    ASSERT_NE(pScreen, nullptr);
    EXPECT_EQ(pScreen->m_nGeneralCount, 0);
    EXPECT_EQ(g_frontendBoxes.size(), 1u);
    EXPECT_TRUE(IsPending(MODE_MENU));
}

TEST_F(PreparationTest, TheChosenBehaviourIsEveryDivisionsFirstOrderInTheRealBattle)
{
    // All attack (one step forwards) or all defend (two steps).
    struct SCase
    {
        int32_t nSteps, nCode;
    };
    for (const SCase& c : {SCase{1, 2}, SCase{2, 512}})
    {
        Screen* pScreen = Open(MakeRecord());
        ASSERT_NE(pScreen, nullptr);
        for (int32_t i = 0; i < c.nSteps; ++i)
            pScreen->StepBehaviourMode(true);
        pScreen->AutoDeploy();
        ASSERT_TRUE(pScreen->ConfirmDeployment());
        CBattleInfo* pInfo = HandedOver();
        ASSERT_NE(pInfo, nullptr);
        {
            CBattle battle(pInfo);
            battle.SetSeed(1);
            ASSERT_TRUE(battle.Init()) << battle.GetStartError();
            const CArmy* pOwn = battle.GetArmy(0);
            ASSERT_NE(pOwn, nullptr);
            int32_t nChecked = 0;
            for (const CDivision* pDivision : pOwn->m_DivList)
                if (pDivision->m_nDivNo < CDDModeTctc::FORMATION_SLOTS) // the formation's divisions
                {
                    EXPECT_EQ(pDivision->m_Order.GetActionType(), CDivision::GetDefaultActionType(c.nCode))
                        << c.nCode << " division " << pDivision->m_nDivNo;
                    ++nChecked;
                }
            EXPECT_GT(nChecked, 3);
        }
        GAME_Release();
    }
}

TEST_F(PreparationTest, ARightClickOnAGeneralOfTheStripOpensHisGeneralInfo)
{
    CTctcInfo* pRecord = MakeRecord();
    for (CPerson* pPerson : pRecord->m_pCampaignData->GetPersonList())
        pPerson->m_nNationID = pPerson->GetID() < ENEMY_LORD ? 1 : 2;
    Screen* pScreen = Open(pRecord);
    ASSERT_NE(pScreen, nullptr);
    const CPoint2i at = Centre(pScreen->m_aGeneralEntries[2].m_pRosterSprite);
    Send(WM_RBUTTONDOWN, 0, At(at.x, at.y));
    auto* pInfo = dynamic_cast<CDDDlgYarvGeneralInfo*>(Dialog());
    ASSERT_NE(pInfo, nullptr);
    EXPECT_EQ(pInfo->GetPerson(), pScreen->m_aGeneralEntries[2].m_pPerson);
    EXPECT_EQ(pInfo->m_nDialogID, CDDDlgYarvGeneralInfo::DIALOG_TYPE);

    // The player's own general may spend his points; no castle of his holds the battle, so his
    // troops stay as they are. In a network game the opponent's eyes see less.
    const CPerson& general = *pScreen->m_aGeneralEntries[2].m_pPerson;
    CDDDlgYarvGeneralInfo::SOptions options = pScreen->GetGeneralInfoOptions(general);
    EXPECT_TRUE(options.pages[CGeneralInfoPages::SWITCH_LEVEL_UP]);
    EXPECT_TRUE(options.pages[CGeneralInfoPages::SWITCH_DIVISION]);
    EXPECT_FALSE(options.bDivisionEditable);
    EXPECT_FALSE(options.bMultiPlay);
    pScreen->GetTctcInfo().m_nGameType = 2;
    options = pScreen->GetGeneralInfoOptions(general);
    EXPECT_TRUE(options.bMultiPlay);
    EXPECT_FALSE(options.pages[CGeneralInfoPages::SWITCH_DIVISION]);
    EXPECT_FALSE(options.pages[CGeneralInfoPages::SWITCH_ABILITIES]);
    EXPECT_TRUE(options.bDivisionEditable);
    pScreen->GetTctcInfo().m_nGameType = 0;
}

TEST_F(PreparationTest, ClosingTheGeneralInfoShowsItsChangesOnTheStripsPortraits)
{
    Screen* pScreen = Open(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    CPerson* pPerson = pScreen->m_aGeneralEntries[2].m_pPerson;
    ASSERT_NE(pPerson, nullptr);
    pPerson->GetReward().m_nStars = 0;
    // The stars on a portrait are its child, under the person's id.
    const int32_t nStarsID = pPerson->GetID() + 154192;
    pScreen->GetScene()->RemoveSprite(nStarsID, true);
    const CPoint2i at = Centre(pScreen->m_aGeneralEntries[2].m_pRosterSprite);
    Send(WM_RBUTTONDOWN, 0, At(at.x, at.y));
    ASSERT_NE(dynamic_cast<CDDDlgYarvGeneralInfo*>(Dialog()), nullptr);

    // What the pop-up changed (here his reward stars) shows on his portrait once it closes.
    pPerson->GetReward().m_nStars = 3;
    EXPECT_EQ(pScreen->GetScene()->GetSprite(nStarsID), nullptr);
    pScreen->CloseDialog();
    const CDDSprite* pStars = pScreen->GetScene()->GetSprite(nStarsID);
    ASSERT_NE(pStars, nullptr);
    EXPECT_EQ(pStars->m_nColumn, 2);
    EXPECT_TRUE(pStars->IsDescendantOf(pScreen->m_aGeneralEntries[2].m_pRosterSprite));
}

TEST_F(PreparationTest, TheHelpPagesOpenOnTheFirstVisitOnceThenByF1OrTheirButton)
{
    Screen* pScreen = OpenFirstTime(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    auto* pHelp = dynamic_cast<CDlgHelp*>(pScreen->GetDialog());
    ASSERT_NE(pHelp, nullptr);
    EXPECT_EQ(pHelp->m_nHelpType, CDlgHelp::HELP_PREPARATION);
    EXPECT_GT(pHelp->m_nPageCount, 0) << "the data tree holds the screen's pages";
    // The options file remembers that they were shown: read again, the flag is still set.
    g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_PREPARATION] = 0;
    ASSERT_TRUE(GAME_ReadOptions());
    EXPECT_EQ(g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_PREPARATION], 1);
    pScreen->CloseDialog();

    // F1 and the help button bring them back whenever the player asks.
    Key(VK_F1);
    pHelp = dynamic_cast<CDlgHelp*>(pScreen->GetDialog());
    ASSERT_NE(pHelp, nullptr);
    EXPECT_EQ(pHelp->m_nHelpType, CDlgHelp::HELP_PREPARATION);
    pScreen->CloseDialog();
    const CDDSprite* pButton = pScreen->GetScene()->GetSprite(Screen::SPRITE_HELP);
    ASSERT_NE(pButton, nullptr);
    EXPECT_EQ(pButton->GetPosition().x, 605);
    EXPECT_EQ(pButton->GetPosition().y, 705);
    ClickSprite(pButton);
    EXPECT_NE(dynamic_cast<CDlgHelp*>(pScreen->GetDialog()), nullptr);
    pScreen->CloseDialog();

    // The next visit opens without them.
    delete g_pCurrentMode->TakeInterModeData();
    delete g_pCurrentMode;
    g_pCurrentMode = nullptr;
    pScreen = OpenFirstTime(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    EXPECT_EQ(pScreen->GetDialog(), nullptr);
}

// Beside the formation stands what it does, not its name again: every army formation a player's
// army can take (the open field's, the sieges' and the castle holders' of each castle map) has its
// description, and the one the screen opens on is shown.
TEST_F(PreparationTest, EveryArmyFormationIsDescribedBesideItByWhatItDoes)
{
    Screen* pScreen = Open(MakeRecord());
    ASSERT_NE(pScreen, nullptr);
    int32_t nDescribed = 0;
    for (const CArmyFormation* pFormation : pScreen->m_FormationSet.m_ArmyFormations)
    {
        if (pFormation->m_nID <= 0 || pFormation->m_nID > 1000 || pFormation->m_dwUnitTypeMask == 0)
            continue;
        SCOPED_TRACE(pFormation->GetName());
        const std::u16string description = pScreen->GetFormationDescription(pFormation->m_nID);
        EXPECT_FALSE(description.empty());
        EXPECT_NE(description, u"?");
        const std::string name = pFormation->GetName();
        EXPECT_NE(description, std::u16string(name.begin(), name.end()));
        ++nDescribed;
    }
    EXPECT_GT(nDescribed, 40) << "the castle holders' formations among them";
    const CTextBlock* pShown = pScreen->GetScene()->GetTextBlock(CDDModeTctc::TEXT_FORMATION_DESCRIPTION);
    ASSERT_NE(pShown, nullptr);
    EXPECT_EQ(std::u16string(pShown->GetText()), pScreen->GetFormationDescription(pScreen->m_ArmyFormation.m_nID));
}
