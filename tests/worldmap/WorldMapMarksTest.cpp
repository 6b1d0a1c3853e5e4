// The marks the world map keeps up every frame and the small pictures on its panels, on the sample
// campaign: a castle's revolt flames and sabotage fire follow its state, the exclamation marks over
// the player's castles call him to a person with a complaint or a report (and never over another
// nation's), the commander's portrait carries his badges and gauge, the army's status icons tell
// what they mean, the town pictures are found by the castle's name, and the music's choice spends
// no draw of the game's streams.
#include "WorldMapFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "castles/Territory.h"
#include "castles/TerritoryList.h"
#include "foundation/FlagWords.h"
#include "foundation/RandStream.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "platform/DirectSound.h"
#include "shell/Game.h"
#include "shell/SoundX.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "worldmap/DDModeWrld.h"
#include "worldmap/PersonGauge.h"

#include <iterator>
#include <string>
#include <vector>

namespace
{
struct WorldMapMarksTest : WorldMapTest
{
    CDDModeWrld* m_pMap = nullptr;
    CCampaignData* m_pCampaign = nullptr;
    CCastle* m_pCapital = nullptr;

    void SetUp() override
    {
        WorldMapTest::SetUp();
        m_pMap = Open(NewCampaignRecord());
        ASSERT_NE(m_pMap, nullptr);
        m_pCampaign = m_pMap->GetCampaignData();
        m_pCapital = m_pCampaign->GetCastleList().FindCapitalOf(WORLD_TEST_NATION);
        ASSERT_NE(m_pCapital, nullptr);
    }
    CDDSprite* Sprite(int32_t nID) const { return m_pMap->GetScrollScene()->GetSprite(nID); }
    // The castle's persons the marks look at, their notices cleared.
    static CPersonList QuietPersons(const CCastle& castle)
    {
        CPersonList persons;
        castle.CollectPersons(persons, false, false, -1, false, true, true);
        for (CPerson* pPerson : castle.m_PersonList)
            if (pPerson)
                pPerson->m_dwNoticeFlags = 0;
        return persons;
    }
    const CCastle* ForeignCastle() const
    {
        for (const CCastle* pCastle : m_pCampaign->GetCastleList())
            if (pCastle->GetNationID() >= 0 && pCastle->GetNationID() != WORLD_TEST_NATION)
                return pCastle;
        return nullptr;
    }
};

int32_t MarksNextColumn(const CDDSprite& sprite)
{
    return (sprite.m_nColumn + 1) % sprite.GetImageSet()->GetColumns();
}
} // namespace

TEST_F(WorldMapMarksTest, TheRevoltFlamesAndTheSabotageFireFollowTheCastlesState)
{
    const int32_t c = m_pCapital->m_nCastleID;
    CDDSprite* pRevolt = Sprite(c + CDDModeWrld::REVOLT_MARK_SPRITE_BASE);
    ASSERT_NE(pRevolt, nullptr);
    m_pMap->UpdateWorld();
    EXPECT_FALSE(pRevolt->IsVisible()) << "flames over a quiet castle";

    m_pCapital->m_bInRevolt = true;
    const int32_t nNext = MarksNextColumn(*pRevolt);
    m_pMap->UpdateWorld();
    EXPECT_TRUE(pRevolt->IsVisible());
    EXPECT_EQ(pRevolt->m_nColumn, nNext) << "the flames did not move on a frame";
    EXPECT_EQ(pRevolt->m_nDepth, pRevolt->m_nY + 18783) << "the flames do not stand over the towns below";
    m_pCapital->m_bInRevolt = false;
    m_pMap->UpdateWorld();
    EXPECT_FALSE(pRevolt->IsVisible()) << "the flames outlived the revolt";

    // Agents at work: the fire is laid at the end of the turn, burns every frame, and goes when they
    // are done (hidden at once, removed at the next end of turn).
    m_pCapital->m_anCounters[2] = 3;
    m_pMap->UpdateCastleStatusMarkers();
    CDDSprite* pFire = Sprite(c + CDDModeWrld::SABOTAGE_SPRITE_BASE);
    ASSERT_NE(pFire, nullptr);
    EXPECT_NE(pFire->GetOverlay(), nullptr) << "the fire has no tool tip";
    const int32_t nFireNext = MarksNextColumn(*pFire);
    m_pMap->UpdateWorld();
    EXPECT_TRUE(pFire->IsVisible());
    EXPECT_EQ(pFire->m_nColumn, nFireNext);
    m_pCapital->m_anCounters[2] = 0;
    m_pMap->UpdateWorld();
    EXPECT_FALSE(pFire->IsVisible());
    m_pMap->UpdateCastleStatusMarkers();
    EXPECT_EQ(Sprite(c + CDDModeWrld::SABOTAGE_SPRITE_BASE), nullptr);
}

TEST_F(WorldMapMarksTest, ThePersonMarksCallThePlayerToHisCastlesOnly)
{
    const int32_t c = m_pCapital->m_nCastleID;
    CDDSprite* pMark = Sprite(c + CDDModeWrld::CASTLE_PERSON_MARK_SPRITE_BASE);
    CDDSprite* pMini = Sprite(c + CDDModeWrld::CASTLE_PERSON_MINI_MARK_SPRITE_BASE);
    ASSERT_TRUE(pMark && pMini);
    CPersonList persons = QuietPersons(*m_pCapital);
    ASSERT_GT(persons.GetCount(), 0);
    CPerson& person = **persons.begin();

    struct SCase
    {
        int32_t nNotice;
        bool bSecondMarker;
        bool bShown;
        bool bMiniShown;
        int32_t nRow;
    };
    // No notice: nothing, whatever the switch. A report: row 0; a complaint (with or without a
    // report): row 1. The mini-map's mark only while the switch is on.
    const SCase cases[] = {{0, true, false, false, -1}, {0, false, false, false, -1}, {1, true, true, true, 0},
                           {2, true, true, true, 1},    {3, true, true, true, 1},     {2, false, true, false, 1}};
    for (const SCase& t : cases)
    {
        person.m_dwNoticeFlags = t.nNotice;
        m_pMap->m_bShowSecondCastleMarker = t.bSecondMarker;
        const int32_t nNext = MarksNextColumn(*pMark);
        m_pMap->UpdateWorld();
        EXPECT_EQ(pMark->IsVisible(), t.bShown) << t.nNotice;
        EXPECT_EQ(pMini->IsVisible(), t.bMiniShown) << t.nNotice << " " << t.bSecondMarker;
        EXPECT_EQ(pMark->m_nColumn, nNext) << "the mark does not blink";
        if (t.nRow >= 0)
        {
            EXPECT_EQ(pMark->m_nRow, t.nRow) << t.nNotice;
            EXPECT_EQ(pMini->m_nRow, t.nRow) << t.nNotice;
            EXPECT_EQ(pMark->m_nDepth, pMark->m_nY + 18683);
        }
    }

    // Another nation's castle never calls the player, whoever complains there.
    const CCastle* pForeign = ForeignCastle();
    ASSERT_NE(pForeign, nullptr);
    CPersonList foreigners = QuietPersons(*pForeign);
    for (CPerson* pPerson : foreigners)
        pPerson->m_dwNoticeFlags = 2;
    m_pMap->UpdateWorld();
    const CDDSprite* pForeignMark = Sprite(pForeign->m_nCastleID + CDDModeWrld::CASTLE_PERSON_MARK_SPRITE_BASE);
    ASSERT_NE(pForeignMark, nullptr);
    EXPECT_FALSE(pForeignMark->IsVisible());
}

TEST_F(WorldMapMarksTest, TheCommandersPortraitCarriesHisBadgesAndGoesWithTheMarker)
{
    CPersonList ranks;
    m_pCapital->SelectGeneralsForArmy(&ranks, true, 24, false, false, 0, nullptr);
    ranks.Clear(false);
    CWorldArmy* pArmy = m_pCapital->RaiseArmyOfType(CWorldArmy::KIND_LAND, m_pCapital->m_nArmyTypeCode, 8, 24, false, 0,
                                                    true, -1, 0, false, false, nullptr);
    ASSERT_NE(pArmy, nullptr);
    m_pMap->UpdateArmySprite(*pArmy);
    CPerson* pCommander = pArmy->m_Officers.FindByID(pArmy->m_nCommanderID);
    ASSERT_NE(pCommander, nullptr);
    // Seven stars show as the most the badge holds; loyalty 81 fills the gauge's last column.
    pCommander->GetReward().m_nStars = 7;
    pCommander->m_nLoyalty = 81;
    m_pMap->PickWorldArmy(pArmy->GetID());
    const int32_t p = pCommander->GetID();
    CDDSprite* pPortrait = Sprite(CDDModeWrld::COMMANDER_PORTRAIT_BASE + p);
    ASSERT_NE(pPortrait, nullptr);
    EXPECT_TRUE(pPortrait->IsVisible());
    const CDDSprite* pStars = Sprite(p + CDDModeWrld::BADGE_STARS_SPRITE_BASE);
    ASSERT_NE(pStars, nullptr);
    EXPECT_TRUE(pStars->IsVisible());
    EXPECT_EQ(pStars->m_nColumn, 4);
    EXPECT_EQ(pStars->GetParent(), pPortrait);
    const CDDSprite* pGauge = Sprite(p + CDDModeWrld::BADGE_GAUGE_SPRITE_BASE);
    ASSERT_NE(pGauge, nullptr);
    EXPECT_EQ(pGauge->m_nColumn, 4);
    EXPECT_LT(pGauge->m_nDepth, pPortrait->m_nDepth) << "the gauge is drawn over the portrait";
    // The job badge is switched off in our game.
    EXPECT_EQ(Sprite(p + CDDModeWrld::BADGE_TYPE_SPRITE_BASE), nullptr);

    m_pMap->ShowCommanderMarker(*pArmy, false);
    EXPECT_FALSE(pPortrait->IsVisible());
    EXPECT_FALSE(pStars->IsVisible()) << "a badge stayed without its portrait";
    m_pMap->ShowCommanderMarker(*pArmy, true);
    EXPECT_TRUE(pPortrait->IsVisible());
    EXPECT_TRUE(pStars->IsVisible());
}

TEST_F(WorldMapMarksTest, AnArmysStatusIconsTellWhatTheyMeanAndItsRingsLieAroundItsSeaSymbol)
{
    CWorldArmy* pArmy =
        m_pCapital->RaiseArmyOfType(CWorldArmy::KIND_LAND, 0x240F, 9, 24, false, 0, true, -1, 0, false, false, nullptr);
    ASSERT_NE(pArmy, nullptr);
    m_pMap->UpdateArmySprite(*pArmy);
    const int32_t a = pArmy->GetID();
    for (int32_t nBase : {CDDModeWrld::DELAY_ICON_SPRITE_BASE, CDDModeWrld::BURN_SUPPLY_ICON_SPRITE_BASE,
                          CDDModeWrld::FALSE_NEWS_ICON_SPRITE_BASE, CDDModeWrld::RESUPPLY_ICON_SPRITE_BASE,
                          CDDModeWrld::RECRUIT_ICON_SPRITE_BASE})
    {
        const CDDSprite* pIcon = Sprite(a + nBase);
        ASSERT_NE(pIcon, nullptr) << nBase;
        EXPECT_NE(pIcon->GetOverlay(), nullptr) << "icon " << nBase << " has no tool tip";
    }
    const CDDSprite* pSea = m_pMap->GetWorldArmySprite(pArmy);
    ASSERT_NE(pSea, nullptr);
    EXPECT_EQ(pSea->m_nID, a + CDDModeWrld::EMBARKED_SYMBOL_SPRITE_BASE);
    EXPECT_EQ(Sprite(a + CDDModeWrld::MORALE_UPPER_SPRITE_BASE)->m_nDepth, pSea->m_nDepth - 1);
    EXPECT_EQ(Sprite(a + CDDModeWrld::MORALE_LOWER_SPRITE_BASE)->m_nDepth, pSea->m_nDepth + 1);
    EXPECT_EQ(m_pMap->GetWorldArmySprite(nullptr), nullptr);
}

TEST_F(WorldMapMarksTest, ThePickedCastleIsFoundUnderTheInfluenceOverlay)
{
    CDDScrollScene& scene = *m_pMap->GetScrollScene();
    const CPoint2i home = m_pCapital->GetMapPoint();
    scene.CenterOn(home);
    // The town's wall, beside its middle where an army may stand.
    const CPoint2i at = home - scene.m_rcView.GetTopLeft() + CPoint2i(-22, 12);
    ASSERT_EQ(m_pMap->FindCastleAtPoint(at), m_pCapital->m_nCastleID);
    ASSERT_TRUE(m_pMap->HandleMiniMapSwitch(CDDModeWrld::INFLUENCE_ZONES_BUTTON));
    const CDDSprite* pOverlay = Sprite(CDDModeWrld::INFLUENCE_AREA_SPRITE);
    ASSERT_TRUE(pOverlay && pOverlay->IsVisible());
    EXPECT_EQ(m_pMap->FindCastleAtPoint(at), m_pCapital->m_nCastleID);
    EXPECT_TRUE(pOverlay->IsVisible()) << "the hit test left the overlay hidden";
}

TEST_F(WorldMapMarksTest, TheMusicsChoiceSpendsNoDrawOfTheGamesStreams)
{
    PLAT_SetSoundOutputEnabled(false);
    CSoundX sound;
    ASSERT_EQ(sound.Init(nullptr, true), S_OK);
    struct SInstalled
    {
        explicit SInstalled(CSoundX* pSound) { g_pSoundManager = pSound; }
        ~SInstalled() { g_pSoundManager = nullptr; }
    } installed(&sound);
    const DWORD dwGame = MATH_GetRandomStream(0).GetState();
    const DWORD dwCampaign = MATH_GetRandomStream(2).GetState();
    const int32_t nLooks = MATH_GetRandomStream(1).GetDraws();
    m_pMap->PlayRandomBattleMusic();
    EXPECT_EQ(MATH_GetRandomStream(0).GetState(), dwGame);
    EXPECT_EQ(MATH_GetRandomStream(2).GetState(), dwCampaign);
    EXPECT_EQ(MATH_GetRandomStream(1).GetDraws(), nLooks + 1);
}

TEST(WorldMapMusic, TheEditionsTracks)
{
    ASSERT_EQ(CDDModeWrld::GetBattleMusicCount(), 3);
    EXPECT_EQ(CDDModeWrld::GetBattleMusicPath(0), "Cirn\\sound\\cmn\\music\\bttl_bkgnd_track4.wav");
    EXPECT_EQ(CDDModeWrld::GetBattleMusicPath(2), "Cirn\\sound\\cmn\\music\\bttl_bkgnd_track8.wav");
    EXPECT_EQ(CDDModeWrld::GetBattleMusicPath(3), "");
    EXPECT_EQ(CDDModeWrld::GetBattleMusicPath(-1), "");
}

TEST(WorldMapTownPictures, EachCastleFindsItsTownByName)
{
    const std::string two = CDDModeWrld::GetCityIconPath(2);
    EXPECT_EQ(two, "Cirn\\images\\wrld\\wrld_icon_city_Dravessin.BMP");
    EXPECT_EQ(CDDModeWrld::GetCityIconPath(28), two);
    EXPECT_EQ(CDDModeWrld::GetCityIconPath(29), two);
    EXPECT_EQ(CDDModeWrld::GetCityIconPath(10), "Cirn\\images\\wrld\\wrld_icon_city_Sorvetin.bmp");
    EXPECT_EQ(CDDModeWrld::GetCityIconPath(-1), "Cirn\\images\\wrld\\wrld_icon_city_Wessvaro.bmp");
    // Beyond the edition's castles every town looks alike.
    EXPECT_EQ(CDDModeWrld::GetCityIconPath(30), "Cirn\\images\\wrld\\wrld_icon_city.bmp");
    EXPECT_EQ(CDDModeWrld::GetCityIconPath(0), "Cirn\\images\\wrld\\wrld_icon_city.bmp");
}

TEST(WorldMapPersonGauge, LoyaltyChoosesTheColumnAndPopularityTheRow)
{
    const std::pair<int32_t, int32_t> columns[] = {{100, 4}, {81, 4}, {80, 3}, {61, 3}, {60, 2},
                                                   {41, 2},  {40, 1}, {21, 1}, {20, 0}, {-5, 0}};
    for (const auto& [nLoyalty, nColumn] : columns)
        EXPECT_EQ(GAME_GetPersonGaugeColumn(nLoyalty), nColumn) << nLoyalty;
    struct SRowCase
    {
        int32_t nPopularity;
        int32_t nRows;
        int32_t nRow;
    };
    // Popularity out of 5000: 4800 is 96 per cent, 4750 is 95.
    const SRowCase rows[] = {{5000, 20, 0}, {4800, 20, 0}, {4750, 20, 1}, {300, 20, 18}, {250, 20, 19}, {0, 20, 19},
                             {4600, 10, 0}, {4500, 10, 1}, {550, 10, 8},  {500, 10, 9},  {4800, 5, -1}, {4800, 0, -1}};
    for (const SRowCase& t : rows)
        EXPECT_EQ(GAME_GetPersonGaugeRow(t.nPopularity * 100 / 5000, t.nRows), t.nRow)
            << t.nPopularity << " of " << t.nRows << " rows";
}

namespace
{
TEST_F(WorldMapMarksTest, EachGateAndVillageOfTheCampaignHasItsMarkerWithItsToolTip)
{
    struct STerritoryCase
    {
        DWORD dwKind;
        CPoint2i centre;
        int32_t nSet;
        bool bTranslucent;
    };
    const STerritoryCase cases[] = {
        {TERRITORY_KIND_GATE, CPoint2i(2437, 3358), 203271, true},
        {TERRITORY_KIND_VILLAGE, CPoint2i(2600, 3400), 203272, false},
        // A building of a castle is no gate nor village: it has its symbol in the castle's panel.
        {TERRITORY_KIND_DEVELOPMENT, CPoint2i(2700, 3500), -1, false},
    };
    std::vector<int32_t> ids;
    for (const STerritoryCase& c : cases)
    {
        CTerritory* pTerritory = m_pCampaign->CreateTerritory(-1);
        pTerritory->m_dwKindFlags = c.dwKind;
        pTerritory->m_ptCenter = c.centre;
        ids.push_back(pTerritory->m_nTerritoryID);
    }
    // Made twice, as a screen built again makes them: one marker each, where it was.
    for (int nPass = 0; nPass < 2; ++nPass)
    {
        m_pMap->CreateTerritoryGateSprites();
        m_pMap->CreateVillageSprites();
    }
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const STerritoryCase& c = cases[i];
        const CDDSprite* pMarker = Sprite(ids[i] + CDDModeWrld::TERRITORY_MARKER_SPRITE_BASE);
        if (c.nSet < 0)
        {
            EXPECT_EQ(pMarker, nullptr) << "kind " << c.dwKind;
            continue;
        }
        ASSERT_NE(pMarker, nullptr) << "kind " << c.dwKind;
        ASSERT_NE(pMarker->GetImageSet(), nullptr);
        EXPECT_EQ(pMarker->GetImageSet()->GetID(), c.nSet);
        EXPECT_EQ(pMarker->GetRect().GetCenter(), c.centre) << "kind " << c.dwKind;
        EXPECT_TRUE(pMarker->IsVisible());
        EXPECT_EQ(pMarker->IsTranslucent(), c.bTranslucent) << "kind " << c.dwKind;
        EXPECT_NE(pMarker->GetOverlay(), nullptr) << "kind " << c.dwKind << " has no tool tip";
        // The territory stays where the campaign put it: the screen changes nothing of it.
        EXPECT_EQ(m_pCampaign->GetTerritoryList().FindByID(ids[i])->m_ptCenter, c.centre);
    }
}
} // namespace

// A building's symbol takes one of its type's two looks; research has one only, and a type
// without a symbol (the stone is drawn on its own) has none.
TEST(WorldMapDevelopmentSymbolTest, EachTypeHasItsLooksAndResearchOnlyOne)
{
    struct SLook
    {
        int32_t nType;
        int32_t nFirst;
        int32_t nSecond;
    };
    const SLook looks[] = {{1, 203243, 203244}, {3, 203254, 203255},  {4, 203256, 203257},  {8, 203248, 203249},
                           {9, 203245, 203246}, {12, 203247, 203247}, {13, 203250, 203251}, {14, 203252, 203253},
                           {16, -1, -1},        {2, -1, -1}};
    for (const SLook& look : looks)
    {
        EXPECT_EQ(look.nFirst, CDDModeWrld::GetDevelopmentSymbolSet(look.nType, 0)) << "type " << look.nType;
        EXPECT_EQ(look.nSecond, CDDModeWrld::GetDevelopmentSymbolSet(look.nType, 1)) << "type " << look.nType;
    }
}
