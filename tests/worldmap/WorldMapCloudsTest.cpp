// The clouds over the world map, on the screen as the game opens it: a new campaign's wind and
// sky, the pool of 50 cloud sprites and their return, the opacity's bounds, clouds blown off the
// map and the ones on their way in, a faint sky emptied, a campaign's clouds given sprites again,
// and the pictures found from the sets and back.
#include "WorldMapFixture.h"

#include "campaign/CampaignData.h"
#include "dialogs/DlgHelp.h"
#include "frontend/NewCampaign.h"
#include "shell/EditionPaths.h"
#include "shell/OptionsInfo.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "worldmap/DDModeWrld.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

// Named: the test programs are built as one unit with the other world-map tests.
namespace world_map_clouds
{
constexpr int32_t FIELD_WIDTH = WORLD_TEST_FIELD_WIDTH;
constexpr int32_t FIELD_HEIGHT = WORLD_TEST_FIELD_HEIGHT;
constexpr int32_t CAMPAIGN = WORLD_TEST_CAMPAIGN;
constexpr int32_t FIRST_CLOUD_SPRITE = 1504330;
constexpr int32_t CLOUD_SPRITES = 50;

struct WorldMapCloudsTest : WorldMapTest
{
    using WorldMapTest::Open;
    CDDModeWrld* Open(CWorldInfo* pInfo) { return Open(Record(pInfo)); }
    CDDModeWrld* OpenNewCampaign() { return Open(NewCampaignRecord()); }
    static std::vector<CWrldAnimatedObj*> Clouds(const CDDModeWrld& map)
    {
        const CWrldAnimatedObjList& list = map.GetCampaignData()->m_AnimatedObjList;
        return std::vector<CWrldAnimatedObj*>(list.begin(), list.end());
    }
    // Every cloud sprite id is either held by a cloud's sprite or free, and none twice.
    static void ExpectEveryIdAccountedFor(const CDDModeWrld& map)
    {
        std::multiset<int32_t> ids(map.m_FreeCloudSpriteIDs.begin(), map.m_FreeCloudSpriteIDs.end());
        for (const CWrldAnimatedObj* pCloud : Clouds(map))
            if (pCloud->m_pSprite)
                ids.insert(pCloud->m_pSprite->m_nID);
        ASSERT_EQ(ids.size(), static_cast<size_t>(CLOUD_SPRITES));
        for (int32_t i = 0; i < CLOUD_SPRITES; ++i)
            EXPECT_EQ(ids.count(FIRST_CLOUD_SPRITE + i), 1u) << FIRST_CLOUD_SPRITE + i;
    }
    static int32_t CloudHeight(const CDDModeWrld& map)
    {
        const CDDImageSet* pSet = map.GetScrollScene()->GetImageSet(CDDModeWrld::CLOUD_SET_FIRST);
        return pSet ? pSet->GetCellHeight() : -1;
    }
};

TEST_F(WorldMapCloudsTest, ANewCampaignsWindBlowsUpTheScreenWithFiftyCloudsSpreadOverTheMap)
{
    CDDModeWrld* pMap = OpenNewCampaign();
    ASSERT_NE(pMap, nullptr);
    ASSERT_FALSE(pMap->IsModeChangePending());
    const CCampaignData& campaign = *pMap->GetCampaignData();
    EXPECT_EQ(campaign.m_ptEffectDirection, CPoint2i(0, -700));
    EXPECT_FLOAT_EQ(campaign.m_fEffectLevel, 1.0f);
    // All 50 ids went to the first clouds.
    const std::vector<CWrldAnimatedObj*> clouds = Clouds(*pMap);
    ASSERT_EQ(clouds.size(), static_cast<size_t>(CLOUD_SPRITES));
    EXPECT_TRUE(pMap->m_FreeCloudSpriteIDs.empty());
    ExpectEveryIdAccountedFor(*pMap);
    // The first 31 over the three areas, in list order; the others wait below the map, upwind.
    struct SArea
    {
        size_t nFirst, nLast;
        float x0, x1, y0, y1;
    };
    const SArea areas[] = {
        {0, 10, 77, 1481, 125, 791}, {11, 20, 2452, 3831, 1786, 2331}, {21, 30, 3921, 5079, 527, 1013}};
    for (const SArea& area : areas)
        for (size_t k = area.nFirst; k <= area.nLast; ++k)
        {
            EXPECT_GE(clouds[k]->m_fX, area.x0) << k;
            EXPECT_LE(clouds[k]->m_fX, area.x1) << k;
            EXPECT_GE(clouds[k]->m_fY, area.y0) << k;
            EXPECT_LE(clouds[k]->m_fY, area.y1) << k;
        }
    const int32_t ch = CloudHeight(*pMap);
    ASSERT_GT(ch, 0);
    for (size_t k = 31; k < clouds.size(); ++k)
    {
        EXPECT_GE(clouds[k]->m_fY, static_cast<float>(FIELD_HEIGHT)) << k;
        EXPECT_LE(clouds[k]->m_fY, static_cast<float>(FIELD_HEIGHT + 2 * ch)) << k;
    }
    // Every cloud is a translucent field sprite that takes no clicks, with the file of its picture.
    for (const CWrldAnimatedObj* pCloud : clouds)
    {
        ASSERT_NE(pCloud->m_pSprite, nullptr);
        EXPECT_TRUE(pCloud->m_pSprite->m_bNoHitTest);
        const int32_t nSet = pCloud->m_pSprite->GetImageSet()->GetID();
        EXPECT_EQ(pCloud->m_strImageFile.GetStdString(), CDDModeWrld::GetCloudImageFile(nSet));
    }
}

TEST_F(WorldMapCloudsTest, TheOpacityMovesByOnePercentAFrameAndStaysBetweenItsBounds)
{
    CDDModeWrld* pMap = OpenNewCampaign();
    ASSERT_NE(pMap, nullptr);
    float& fOpacity = pMap->GetCampaignData()->m_fEffectLevel;
    // (start, lowest and highest after one step): a new campaign's full sky is brought down to the
    // ceiling; the faintest sky always grows (no draw lies below it) but not past the floor's step.
    struct SCase
    {
        float fStart, fLow, fHigh;
    };
    const SCase cases[] = {{1.0f, 0.85f, 0.85f},
                           {0.85f, 0.8415f, 0.85f},
                           {0.5f, 0.495f, 0.505f},
                           {0.001f, 0.005f, 0.005f},
                           {0.005f, 0.00505f, 0.00505f}};
    for (const SCase& c : cases)
        for (int i = 0; i < 20; ++i)
        {
            fOpacity = c.fStart;
            pMap->DriftEffectLevel();
            EXPECT_GE(fOpacity, c.fLow - 1e-6f) << c.fStart;
            EXPECT_LE(fOpacity, c.fHigh + 1e-6f) << c.fStart;
        }
    // A long run never leaves the bounds.
    fOpacity = 0.4f;
    for (int i = 0; i < 5000; ++i)
    {
        pMap->DriftEffectLevel();
        ASSERT_GE(fOpacity, 0.005f);
        ASSERT_LE(fOpacity, 0.85f);
    }
}

TEST_F(WorldMapCloudsTest, ACloudBlownOffTheMapIsRemovedAndItsIdGoesBackToThePool)
{
    CDDModeWrld* pMap = OpenNewCampaign();
    ASSERT_NE(pMap, nullptr);
    pMap->GetCampaignData()->m_fEffectLevel = 0.5f;
    const int32_t ch = CloudHeight(*pMap);
    ASSERT_GT(ch, 0);
    // The first cloud just touches the map's top edge: still on the map for this frame.
    CWrldAnimatedObj* pLeaving = Clouds(*pMap).front();
    pLeaving->m_fX = 200.0f;
    pLeaving->m_fY = static_cast<float>(-ch) - 0.5f;
    const int32_t nID = pLeaving->m_pSprite->m_nID;
    pMap->UpdateClouds();
    // One frame later its picture lies wholly above the map.
    std::vector<CWrldAnimatedObj*> clouds = Clouds(*pMap);
    EXPECT_EQ(std::find(clouds.begin(), clouds.end(), pLeaving), clouds.end());
    EXPECT_EQ(clouds.size(), static_cast<size_t>(CLOUD_SPRITES - 1));
    ASSERT_EQ(pMap->m_FreeCloudSpriteIDs.size(), 1u);
    EXPECT_EQ(pMap->m_FreeCloudSpriteIDs.back(), nID);
    EXPECT_EQ(pMap->GetScrollScene()->GetSprite(nID), nullptr);
    ExpectEveryIdAccountedFor(*pMap);
    // The clouds below the map are on their way in: they stay, and rise.
    for (size_t k = 30; k < clouds.size(); ++k)
        EXPECT_LT(clouds[k]->m_fY, static_cast<float>(FIELD_HEIGHT + 2 * ch)) << k;
}

TEST_F(WorldMapCloudsTest, ThinnedOutTheSkyIsToppedUpFromThePoolUpwind)
{
    CDDModeWrld* pMap = OpenNewCampaign();
    ASSERT_NE(pMap, nullptr);
    pMap->GetCampaignData()->m_fEffectLevel = 0.5f;
    const int32_t ch = CloudHeight(*pMap);
    // Twenty clouds leave at once: 30 are left, fewer than 35, so new ones come from below.
    std::vector<CWrldAnimatedObj*> clouds = Clouds(*pMap);
    for (size_t k = 0; k < 20; ++k)
        clouds[k]->m_fY = static_cast<float>(-ch - 10);
    pMap->UpdateClouds();
    clouds = Clouds(*pMap);
    EXPECT_GT(clouds.size(), 30u);
    EXPECT_LE(clouds.size(), static_cast<size_t>(CLOUD_SPRITES));
    ExpectEveryIdAccountedFor(*pMap);
    for (size_t k = 30; k < clouds.size(); ++k)
        EXPECT_GE(clouds[k]->m_fY, static_cast<float>(FIELD_HEIGHT)) << k;
    // No more than the pool holds: a request beyond it spreads none.
    const size_t nBefore = clouds.size();
    pMap->SpawnClouds(static_cast<int32_t>(pMap->m_FreeCloudSpriteIDs.size()) + 1);
    EXPECT_EQ(Clouds(*pMap).size(), nBefore);
}

TEST_F(WorldMapCloudsTest, AFaintSkyLosesEveryCloudAndGetsNoNewOnes)
{
    CDDModeWrld* pMap = OpenNewCampaign();
    ASSERT_NE(pMap, nullptr);
    pMap->GetCampaignData()->m_fEffectLevel = 0.04f;
    pMap->UpdateClouds();
    EXPECT_TRUE(Clouds(*pMap).empty());
    EXPECT_EQ(pMap->m_FreeCloudSpriteIDs.size(), static_cast<size_t>(CLOUD_SPRITES));
    for (int32_t i = 0; i < CLOUD_SPRITES; ++i)
        EXPECT_EQ(pMap->GetScrollScene()->GetSprite(FIRST_CLOUD_SPRITE + i), nullptr);
    pMap->SpawnClouds(5);
    EXPECT_TRUE(Clouds(*pMap).empty());
    // Seen again, the sky fills.
    pMap->GetCampaignData()->m_fEffectLevel = 0.5f;
    pMap->UpdateClouds();
    EXPECT_FALSE(Clouds(*pMap).empty());
}

TEST_F(WorldMapCloudsTest, ACampaignsOwnCloudsGetSpritesFromAFreshPoolWithCloudOneForAnUnknownPicture)
{
    CCampaignData* pCampaign = StartCampaign();
    ASSERT_NE(pCampaign, nullptr);
    pCampaign->m_ptEffectDirection = CPoint2i(300, 0);
    pCampaign->m_fEffectLevel = 0.6f;
    const char* names[] = {"images\\wrld\\wrld_icon_cloud4.BMP", "no such picture"};
    for (const char* pName : names)
    {
        auto* pCloud = new CWrldAnimatedObj;
        pCloud->m_fX = 100.5f;
        pCloud->m_fY = 200.9f;
        pCloud->m_fAlpha = 0.3f;
        pCloud->m_strImageFile.SetText(pName[0] == 'i' ? GAME_GetEditionPath(pName) : pName);
        pCampaign->m_AnimatedObjList.Add(pCloud);
    }
    CDDModeWrld* pMap = Open(CWorldInfo::ContinueCampaign(pCampaign, CAMPAIGN));
    ASSERT_NE(pMap, nullptr);
    ASSERT_FALSE(pMap->IsModeChangePending());
    // The campaign's wind and sky stand as they were.
    EXPECT_EQ(pMap->GetCampaignData()->m_ptEffectDirection, CPoint2i(300, 0));
    EXPECT_FLOAT_EQ(pMap->GetCampaignData()->m_fEffectLevel, 0.6f);
    const std::vector<CWrldAnimatedObj*> clouds = Clouds(*pMap);
    ASSERT_EQ(clouds.size(), 2u);
    const int32_t expectedSets[] = {CDDModeWrld::CLOUD_SET_FIRST + 3, CDDModeWrld::CLOUD_SET_FIRST};
    for (size_t i = 0; i < 2; ++i)
    {
        const CDDSprite* pSprite = clouds[i]->m_pSprite;
        ASSERT_NE(pSprite, nullptr);
        EXPECT_EQ(pSprite->m_nID, FIRST_CLOUD_SPRITE + static_cast<int32_t>(i));
        EXPECT_EQ(pSprite->GetImageSet()->GetID(), expectedSets[i]);
        EXPECT_EQ(pSprite->GetPosition(), CPoint2i(100, 200));
        EXPECT_TRUE(pSprite->m_bNoHitTest);
    }
    EXPECT_EQ(pMap->m_FreeCloudSpriteIDs.size(), static_cast<size_t>(CLOUD_SPRITES - 2));
    EXPECT_EQ(pMap->m_FreeCloudSpriteIDs.front(), FIRST_CLOUD_SPRITE + 2);
    ExpectEveryIdAccountedFor(*pMap);
}

TEST_F(WorldMapCloudsTest, ThePicturesAreFoundFromTheirSetsAndBackWithCloudOneForAnythingElse)
{
    for (int32_t i = 0; i < 5; ++i)
    {
        const std::string tail = "wrld_icon_cloud" + std::to_string(i + 1) + ".BMP";
        const std::string relative = "images\\wrld\\" + tail;
        const std::string path = CDDModeWrld::GetCloudImageFile(203118 + i);
        EXPECT_EQ(path, GAME_GetEditionPath(relative.c_str()));
        EXPECT_EQ(path.substr(path.size() - tail.size()), tail);
        EXPECT_EQ(CDDModeWrld::GetCloudImageSetID(path), 203118 + i);
    }
    const std::string cloud1 = GAME_GetEditionPath("images\\wrld\\wrld_icon_cloud1.BMP");
    for (int32_t nOther : {203117, 203123, 0, -1})
        EXPECT_EQ(CDDModeWrld::GetCloudImageFile(nOther), cloud1) << nOther;
    // Compared exactly: another case, the bare name or another picture is not a cloud's.
    const std::string others[] = {GAME_GetEditionPath("images\\wrld\\wrld_icon_cloud3.bmp"),
                                  "images\\wrld\\wrld_icon_cloud3.BMP", "", "wrld_icon_cloud5.BMP"};
    for (const std::string& other : others)
        EXPECT_EQ(CDDModeWrld::GetCloudImageSetID(other), 203118) << other;
}
} // namespace world_map_clouds
