// The nations' colours on the world map, on the campaign the briefing hands over: the colour index
// of a nation (10 for a colour outside the table, -1 for no nation), the base colours converted from
// purple through the data tree's conversion table, every castle's flag in its nation's flag set and
// its mini-map dot in its nation's colour, every army's symbol at its map point in its nation's
// colour with its nation's flag, and flags reloaded in place.
#include "frontend/FrontendFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "foundation/FileStream.h"
#include "frontend/NewCampaign.h"
#include "nations/Nation.h"
#include "shell/EditionPaths.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/MyImage.h"
#include "worldmap/DDModeWrld.h"

#include <map>
#include <set>
#include <vector>

namespace
{
constexpr const char* COLOURS_BACKGROUND = "Cirn\\images\\wrld\\CampaignLong\\wrld_bkgnd_big.bmp";
constexpr int32_t COLOURS_CAMPAIGN = 2;
constexpr int32_t COLOURS_NATION = 5;

struct WorldMapNationColoursTest : FrontendTest
{
    void SetUp() override
    {
        FrontendTest::SetUp();
        // The tree's own picture is the whole world; a smaller one keeps the tests quick.
        AddPicture(COLOURS_BACKGROUND, 2000, 1500, 0x9CD3A3);
    }

    // With armies: every capital raises one before the map opens, as a castle of the campaign does.
    CDDModeWrld* Open(bool bWithArmies = false)
    {
        CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(COLOURS_CAMPAIGN);
        if (!pCampaign)
            return nullptr;
        FRONTEND_PrepareNewCampaign(*pCampaign, COLOURS_NATION, 2);
        if (bWithArmies)
            for (CCastle* pCastle : pCampaign->GetCastleList())
                if (pCastle->GetNation() && pCampaign->GetCastleList().FindCapitalOf(pCastle->GetNationID()) == pCastle)
                    pCastle->RaiseArmyOfType(CWorldArmy::KIND_LAND, 0x240F, 5, 24, false, 0, false, -1, 0, false, false,
                                             nullptr);
        auto* pRecord = new CDDInterModeData;
        pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, COLOURS_CAMPAIGN);
        GAME_InitMode(MODE_WRLD, pRecord);
        return dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
    }
};
} // namespace

TEST_F(WorldMapNationColoursTest, ANationsColourIndexIsItsTableColourTenOutsideTheTableAndNoneWithoutNation)
{
    CDDModeWrld* pMap = Open();
    ASSERT_NE(pMap, nullptr);
    CNation* pNation = pMap->GetCampaignData()->FindNation(COLOURS_NATION);
    ASSERT_NE(pNation, nullptr);
    const struct
    {
        int32_t nStored;
        int32_t nExpected;
    } cases[] = {{0, 0}, {5, 5}, {10, 10}, {17, 17}, {18, 10}, {-1, 10}, {250, 10}};
    for (const auto& c : cases)
    {
        pNation->m_nColorIndex = c.nStored;
        EXPECT_EQ(pMap->GetNationColorIndex(COLOURS_NATION), c.nExpected) << c.nStored;
    }
    EXPECT_EQ(pMap->GetNationColorIndex(9999), -1);
}

TEST_F(WorldMapNationColoursTest, BaseColoursArePurpleConvertedToEachNationsColour)
{
    CDDModeWrld* pMap = Open();
    ASSERT_NE(pMap, nullptr);
    CNation* pNation = pMap->GetCampaignData()->FindNation(COLOURS_NATION);
    ASSERT_NE(pNation, nullptr);
    // The data tree's colours (0x00BBGGRR): red, the purple nation's own purple, green-blue.
    const struct
    {
        int32_t nColor;
        DWORD dwBase;
    } cases[] = {{0, 0x2020C0}, {5, 0xCC2996}, {3, 0x90A820}};
    for (const auto& c : cases)
    {
        pNation->m_nColorIndex = c.nColor;
        pMap->GetBaseColorForClan();
        EXPECT_EQ(pMap->GetBaseColor(COLOURS_NATION), c.dwBase) << c.nColor;
    }
    // Without a conversion for the colour the base colour is black, purple stays purple.
    CFileStream empty;
    empty.OpenMemoryForWrite();
    CColorConversionDB none;
    none.Write(empty);
    CFileStream in;
    in.OpenMemoryForRead(empty.GetMemory().data(), static_cast<DWORD>(empty.GetMemory().size()));
    pMap->m_ColorConversionDB.Read(in);
    pNation->m_nColorIndex = 0;
    pMap->GetBaseColorForClan();
    EXPECT_EQ(pMap->GetBaseColor(COLOURS_NATION), 0u);
    pNation->m_nColorIndex = 5;
    pMap->GetBaseColorForClan();
    EXPECT_EQ(pMap->GetBaseColor(COLOURS_NATION), 0xCC2996u);
}

TEST_F(WorldMapNationColoursTest, EveryCastleShowsItsNationsFlagAndDotAndEveryArmyItsSymbolAndFlag)
{
    CDDModeWrld* pMap = Open(true);
    ASSERT_NE(pMap, nullptr);
    CDDScrollScene* pScene = pMap->GetScrollScene();
    CCampaignData* pCampaign = pMap->GetCampaignData();
    int32_t nCastles = 0;
    for (const CCastle* pCastle : pCampaign->GetCastleList())
    {
        const int32_t n = pCastle->m_nCastleID;
        const int32_t nNation = pCastle->GetNationID();
        const CDDSprite* pFlag = pScene->GetSprite(n + 30157);
        ASSERT_NE(pFlag, nullptr) << n;
        EXPECT_EQ(pFlag->GetImageSet(), pScene->GetImageSet(nNation + 2805)) << n;
        EXPECT_EQ(pFlag->GetPosition(), pCastle->GetMapPoint() - CPoint2i(100, 76)) << n;
        EXPECT_EQ(pFlag->m_nDepth, pCastle->GetMapPoint().y + 18474) << n;
        const CDDSprite* pDot = pScene->GetSprite(n + 90237);
        ASSERT_NE(pDot, nullptr) << n;
        EXPECT_EQ(pDot->GetImageSet(), pScene->GetImageSet(2934 + pMap->GetNationColorIndex(nNation))) << n;
        const CDDSprite* pIcon = pScene->GetSprite(n + 2);
        ASSERT_NE(pIcon, nullptr) << n;
        EXPECT_EQ(pIcon->GetRect().GetCenter(), pCastle->GetMapPoint()) << n;
        ++nCastles;
    }
    EXPECT_GT(nCastles, 3);
    int32_t nArmies = 0;
    for (const CWorldArmy* pArmy : pCampaign->m_WorldArmyList)
    {
        if (pArmy->IsFleet())
            continue;
        const int32_t a = pArmy->GetID();
        const int32_t nColor = pMap->GetNationColorIndex(pArmy->GetNationID());
        const CDDSprite* pSymbol = pScene->GetSprite(a + 154);
        ASSERT_NE(pSymbol, nullptr) << a;
        // The edition draws civilization 6's symbols in every nation colour.
        EXPECT_EQ(pSymbol->GetImageSet(), pScene->GetImageSet(pArmy->m_bNationalArmy ? 1285 + nColor : 149 + nColor))
            << a;
        // Centred a little above the army's point: the edition's symbols stand 5 pixels higher.
        EXPECT_EQ(pSymbol->GetRect().GetCenter(), pArmy->GetPosition(true) + CPoint2i(0, -5)) << a;
        const CDDSprite* pFlag = pScene->GetSprite(a + 20156);
        ASSERT_NE(pFlag, nullptr) << a;
        EXPECT_EQ(pFlag->GetImageSet(), pScene->GetImageSet(pArmy->GetNationID() + 2350)) << a;
        EXPECT_EQ(pFlag->GetParent(), pSymbol) << a;
        // On the map with its army, not on the screen.
        EXPECT_TRUE(pFlag->m_dwFlags & RENDER_FLAG_FIELD) << a;
        ++nArmies;
    }
    EXPECT_GT(nArmies, 1);
}

TEST_F(WorldMapNationColoursTest, ReloadedFlagsStayOnTheirSpritesAndANegativeFlagNumberShowsFlagZero)
{
    CDDModeWrld* pMap = Open();
    ASSERT_NE(pMap, nullptr);
    CDDScrollScene* pScene = pMap->GetScrollScene();
    CCampaignData* pCampaign = pMap->GetCampaignData();
    CNation* pNation = pCampaign->FindNation(COLOURS_NATION);
    ASSERT_NE(pNation, nullptr);
    const CCastle* pCapital = pCampaign->GetCastleList().FindCapitalOf(COLOURS_NATION);
    ASSERT_NE(pCapital, nullptr);
    CDDSprite* pFlag = pScene->GetSprite(pCapital->m_nCastleID + 30157);
    ASSERT_NE(pFlag, nullptr);
    const CPoint2i at = pFlag->GetPosition();
    pNation->m_nNationFlagID = -4;
    pMap->LoadNationFlagImages(*pNation);
    const CDDImageSet* pSet = pScene->GetImageSet(COLOURS_NATION + 2805);
    ASSERT_NE(pSet, nullptr);
    EXPECT_EQ(pFlag->GetImageSet(), pSet);
    EXPECT_EQ(pFlag->GetPosition(), at);
    // Flag 000's picture, not the blank stand-in of a picture that does not load.
    CMyImage zero;
    ASSERT_EQ(
        zero.LoadBmp(
            PLAT_ResolvePath(GAME_GetEditionPath("images\\cmn\\nationflags\\cmn_btn_NationFlag000_World.bmp")).c_str()),
        S_OK);
    EXPECT_EQ(pSet->GetCellWidth(), zero.GetWidth());
    EXPECT_GT(pSet->GetCellWidth(), 4);
    // The army flags' sets are drawn with alpha, the castles' with the key colour.
    const CDDImageSet* pArmyFlags = pScene->GetImageSet(COLOURS_NATION + 2350);
    ASSERT_NE(pArmyFlags, nullptr);
    EXPECT_TRUE(pArmyFlags->UsesAlpha());
    EXPECT_EQ(pArmyFlags->GetRows(), 8);
    EXPECT_EQ(pScene->GetImageSet(COLOURS_NATION + 2492)->GetOrigin(), CPoint2i(-36, -77));
    EXPECT_EQ(pScene->GetImageSet(COLOURS_NATION + 2575)->GetOrigin(), CPoint2i(-17, -37));
}

TEST_F(WorldMapNationColoursTest, ArmySymbolsAreRecolouredFromPurpleToEachNationColour)
{
    CDDModeWrld* pMap = Open();
    ASSERT_NE(pMap, nullptr);
    CDDScrollScene* pScene = pMap->GetScrollScene();
    // The middle purple of the symbols (0x00BBGGRR) and the red and blue nations' middle shades.
    constexpr DWORD PURPLE = 0xA82080;
    const struct
    {
        int32_t nColor;
        DWORD dwMid;
    } cases[] = {{0, 0x2020C0}, {4, 0xC04020}};
    for (const auto& c : cases)
    {
        const CDDImageSet* pSet = pScene->GetImageSet(149 + c.nColor);
        ASSERT_NE(pSet, nullptr);
        const CMyImage* pImage = pSet->GetImage();
        ASSERT_NE(pImage, nullptr);
        int32_t nPurple = 0, nNation = 0;
        for (int32_t y = 0; y < pImage->GetHeight(); ++y)
            for (int32_t x = 0; x < pImage->GetWidth(); ++x)
            {
                const DWORD dw = pImage->GetPixelColor(x, y) & 0xFFFFFF;
                nPurple += dw == PURPLE;
                nNation += dw == c.dwMid;
            }
        EXPECT_EQ(nPurple, 0) << c.nColor;
        EXPECT_GT(nNation, 100) << c.nColor;
    }
}

TEST_F(WorldMapNationColoursTest, NationsWhoseColourTheCampaignChangesAreRedrawnAndAnnounced)
{
    CDDModeWrld* pMap = Open(true);
    ASSERT_NE(pMap, nullptr);
    CDDScrollScene* pScene = pMap->GetScrollScene();
    CCampaignData* pCampaign = pMap->GetCampaignData();
    // A nation without a colour, whose second choice no nation shows: the campaign gives it that
    // one, which its castles and armies on the map do not show yet.
    std::vector<CNation*> nations(pCampaign->GetNationList().begin(), pCampaign->GetNationList().end());
    ASSERT_GE(nations.size(), 2u);
    std::set<int32_t> used;
    for (const CNation* pNation : nations)
        used.insert(pNation->m_nColorIndex);
    int32_t nUnused = 0;
    while (used.count(nUnused) || nUnused == 10)
        ++nUnused;
    nations[1]->m_nColorIndex = -1;
    nations[1]->m_nAltColorIndex = nUnused;
    std::map<int32_t, int32_t> before;
    for (const CNation* pNation : nations)
        before[pNation->GetID()] = pNation->m_nColorIndex;
    pMap->m_NationColourNotices.clear();
    pMap->RefreshNationColours();
    std::vector<int32_t> changed;
    for (const CNation* pNation : nations)
        if (pNation->m_nColorIndex != before[pNation->GetID()] && pNation->m_nColorIndex != 10)
            changed.push_back(pNation->GetID());
    ASSERT_EQ(nations[1]->m_nColorIndex, nUnused);
    EXPECT_EQ(pMap->m_NationColourNotices, changed);
    for (const CCastle* pCastle : pCampaign->GetCastleList())
    {
        const CDDSprite* pDot = pScene->GetSprite(pCastle->m_nCastleID + 90237);
        ASSERT_NE(pDot, nullptr);
        EXPECT_EQ(pDot->GetImageSet(), pScene->GetImageSet(2934 + pCastle->GetNation()->m_nColorIndex))
            << pCastle->m_nCastleID;
    }
    for (const CWorldArmy* pArmy : pCampaign->m_WorldArmyList)
    {
        const CDDSprite* pSymbol = pScene->GetSprite(pArmy->GetID() + 154);
        ASSERT_NE(pSymbol, nullptr);
        const int32_t nColor = pCampaign->FindNation(pArmy->GetNationID())->m_nColorIndex;
        EXPECT_EQ(pSymbol->GetImageSet(), pScene->GetImageSet(pArmy->m_bNationalArmy ? 1285 + nColor : 149 + nColor))
            << pArmy->GetID();
    }
}

TEST_F(WorldMapNationColoursTest, ANationGivingItselfUpShowsItsCastlesInTheTakersColours)
{
    CDDModeWrld* pMap = Open();
    ASSERT_NE(pMap, nullptr);
    CDDScrollScene* pScene = pMap->GetScrollScene();
    CCampaignData* pCampaign = pMap->GetCampaignData();
    // The first other nation of the list gives itself up to the player's, as the player accepts.
    int32_t nGivingID = -1;
    for (const CCastle* pCastle : pCampaign->GetCastleList())
        if (pCastle->GetNationID() != COLOURS_NATION && pCastle->GetNationID() != -1)
        {
            nGivingID = pCastle->GetNationID();
            break;
        }
    ASSERT_NE(nGivingID, -1);
    std::vector<int32_t> castles;
    for (const CCastle* pCastle : pCampaign->GetCastleList())
        if (pCastle->GetNationID() == nGivingID)
            castles.push_back(pCastle->m_nCastleID);

    pCampaign->ProcessNationAnnexation(COLOURS_NATION, nGivingID);

    ASSERT_EQ(pCampaign->FindNation(nGivingID), nullptr);
    const int32_t nColor = pMap->GetNationColorIndex(COLOURS_NATION);
    for (int32_t n : castles)
    {
        ASSERT_EQ(pCampaign->FindCastle(n)->GetNationID(), COLOURS_NATION) << n;
        const CDDSprite* pFlag = pScene->GetSprite(n + 30157);
        ASSERT_NE(pFlag, nullptr) << n;
        EXPECT_EQ(pFlag->GetImageSet(), pScene->GetImageSet(COLOURS_NATION + 2805)) << n;
        const CDDSprite* pDot = pScene->GetSprite(n + 90237);
        ASSERT_NE(pDot, nullptr) << n;
        EXPECT_EQ(pDot->GetImageSet(), pScene->GetImageSet(2934 + nColor)) << n;
    }
}
