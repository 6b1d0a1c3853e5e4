// The clouds that drift over the world map. The campaign keeps them, with the wind and how thick
// they are, so that a loaded game shows its sky as it was; the screen gives each a sprite from a
// fixed pool of ids, moves them every frame, removes those the wind has carried off the map and
// spreads new ones upwind of it. Clouds are looks, not rules: every draw here comes from the view's
// own random stream, so the campaign's draws stay the same with or without them.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "foundation/Log.h"
#include "foundation/Orientation.h"
#include "foundation/RandStream.h"
#include "foundation/Rect2i.h"
#include "shell/EditionPaths.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"

#include <cmath>
#include <vector>

namespace
{
constexpr int32_t VIEW_STREAM = 1;
// The clouds lie just under this sprite; without it, just under the panels' band.
constexpr int32_t CLOUD_DEPTH_SPRITE = 93782;
constexpr int32_t WIND_STRENGTH = 700;
constexpr float WIND_SCALE = 1000.0f;
constexpr float NEW_CAMPAIGN_OPACITY = 1.0f;
constexpr float MIN_OPACITY = 0.005f;
constexpr float MAX_OPACITY = 0.85f;
// Fainter clouds are not seen: they are removed and none are spread.
constexpr float VISIBLE_OPACITY = 0.05f;
// The sky is topped up below this many clouds.
constexpr int32_t FEWEST_CLOUDS = 35;
// Sets of cloud pictures a cloud sprite may show.
constexpr int32_t CLOUD_SET_LAST_ACCEPTED = 203123;
constexpr const char* CLOUD_PATHS[CDDModeWrld::CLOUD_SET_COUNT] = {
    "images\\wrld\\wrld_icon_cloud1.BMP", "images\\wrld\\wrld_icon_cloud2.BMP", "images\\wrld\\wrld_icon_cloud3.BMP",
    "images\\wrld\\wrld_icon_cloud4.BMP", "images\\wrld\\wrld_icon_cloud5.BMP"};

// A new campaign's first clouds stand over three areas of the map.
struct SCloudArea
{
    int32_t nLastCloud;
    CRect2i rcArea; // inclusive bounds of the top-left corner
};
const SCloudArea FIRST_CLOUD_AREAS[] = {
    {10, CRect2i(77, 125, 1481, 791)},
    {20, CRect2i(2452, 1786, 3831, 2331)},
    {30, CRect2i(3921, 527, 5079, 1013)},
};

int32_t ViewRandom(int32_t nLow, int32_t nHigh)
{
    return MATH_RandomInRange(nLow, nHigh, VIEW_STREAM, __FILE__, __LINE__);
}

// Which of the five pictures a new cloud shows: the second is the rarest.
int32_t RandomCloudSet()
{
    const int32_t r = ViewRandom(1, 20);
    if (r <= 4)
        return CDDModeWrld::CLOUD_SET_FIRST;
    if (r <= 7)
        return CDDModeWrld::CLOUD_SET_FIRST + 1;
    if (r <= 11)
        return CDDModeWrld::CLOUD_SET_FIRST + 2;
    if (r <= 15)
        return CDDModeWrld::CLOUD_SET_FIRST + 3;
    return CDDModeWrld::CLOUD_SET_FIRST + 4;
}

// A cloud off the map is gone once the wind carries it further away; one upwind of the map (where
// new clouds are spread) is on its way in.
bool IsBlownOff(const CRect2i& rcCloud, const CRect2i& rcMap, float dx, float dy)
{
    if (dx == 0.0f && dy == 0.0f)
        return true;
    return (dx > 0.0f && rcCloud.left > rcMap.right) || (dx < 0.0f && rcCloud.right < rcMap.left) ||
           (dy > 0.0f && rcCloud.top > rcMap.bottom) || (dy < 0.0f && rcCloud.bottom < rcMap.top);
}

void MakeCloudLook(CDDSprite& sprite, float fAlpha)
{
    sprite.m_bNoHitTest = true;
    sprite.SetTranslucent(true, true);
    sprite.SetAlpha(fAlpha);
}
} // namespace

std::string CDDModeWrld::GetCloudImageFile(int32_t nImageSetID)
{
    const int32_t nIndex = nImageSetID - CLOUD_SET_FIRST;
    const bool bCloud = nIndex >= 0 && nIndex < CLOUD_SET_COUNT;
    return GAME_GetEditionPath(CLOUD_PATHS[bCloud ? nIndex : 0]);
}

int32_t CDDModeWrld::GetCloudImageSetID(const std::string& path)
{
    for (int32_t i = 0; i < CLOUD_SET_COUNT; ++i)
        if (path == GAME_GetEditionPath(CLOUD_PATHS[i]))
            return CLOUD_SET_FIRST + i;
    return CLOUD_SET_FIRST;
}

void CDDModeWrld::DriftEffectLevel()
{
    if (!m_pCampaignData)
        return;
    float& fOpacity = m_pCampaignData->m_fEffectLevel;
    const int32_t nDraw = ViewRandom(1, 100);
    fOpacity *= fOpacity * 100.0f < static_cast<float>(nDraw) ? 1.01f : 0.99f;
    fOpacity = std::fmin(std::fmax(fOpacity, MIN_OPACITY), MAX_OPACITY);
}

void CDDModeWrld::InitClouds()
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || !m_pCampaignData)
        return;
    CCampaignData& campaign = *m_pCampaignData;
    const bool bNewCampaign = m_WorldInfo.m_nType == CWorldInfo::TYPE_NEW_CAMPAIGN;
    if (bNewCampaign)
    {
        // Straight up the screen at 0.7 pixel a frame.
        campaign.m_ptEffectDirection.SetFromOrientation(COrientation(360, 0), WIND_STRENGTH, true);
        campaign.m_fEffectLevel = NEW_CAMPAIGN_OPACITY;
    }
    m_FreeCloudSpriteIDs.clear();
    for (int32_t i = 0; i < CLOUD_SPRITE_COUNT; ++i)
        m_FreeCloudSpriteIDs.push_back(CLOUD_SPRITE_FIRST + i);
    // Sprites of an earlier screen went with it.
    for (CWrldAnimatedObj* pCloud : campaign.m_AnimatedObjList)
        pCloud->m_pSprite = nullptr;
    const CDDSprite* pAbove = pScene->GetSprite(CLOUD_DEPTH_SPRITE);
    const int32_t nAboveDepth = pAbove ? pAbove->m_nDepth : SCROLL_OVERLAY_DEPTH;
    if (bNewCampaign)
    {
        SpawnClouds(CLOUD_SPRITE_COUNT);
        int32_t k = 0;
        for (CWrldAnimatedObj* pCloud : campaign.m_AnimatedObjList)
        {
            if (!pCloud->m_pSprite)
                continue;
            const SCloudArea* pArea = nullptr;
            for (const SCloudArea& area : FIRST_CLOUD_AREAS)
                if (!pArea && k <= area.nLastCloud)
                    pArea = &area;
            if (!pArea)
                break;
            pCloud->m_fX = static_cast<float>(ViewRandom(pArea->rcArea.left, pArea->rcArea.right));
            pCloud->m_fY = static_cast<float>(ViewRandom(pArea->rcArea.top, pArea->rcArea.bottom));
            ++k;
        }
        return;
    }
    for (CWrldAnimatedObj* pCloud : campaign.m_AnimatedObjList)
    {
        const int32_t nSet = GetCloudImageSetID(pCloud->m_strImageFile.GetStdString());
        CDDImageSet* pSet = pScene->GetImageSet(nSet);
        if (!pSet || m_FreeCloudSpriteIDs.empty())
        {
            LOG_Message(100, "CDDModeWrld::InitClouds - no cloud picture %d (or no free sprite) for a cloud\n", nSet);
            continue;
        }
        const int32_t nID = m_FreeCloudSpriteIDs.front();
        CDDSprite* pSprite = pScene->NewFieldSprite2(pSet, nID, static_cast<int32_t>(pCloud->m_fX),
                                                     static_cast<int32_t>(pCloud->m_fY), nAboveDepth - 1);
        if (!pSprite)
            continue;
        m_FreeCloudSpriteIDs.pop_front();
        MakeCloudLook(*pSprite, pCloud->m_fAlpha);
        pCloud->m_pSprite = pSprite;
    }
}

void CDDModeWrld::SpawnClouds(int32_t nCount)
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || !m_pCampaignData || nCount <= 0 || m_pCampaignData->m_fEffectLevel < VISIBLE_OPACITY)
        return;
    if (static_cast<int32_t>(m_FreeCloudSpriteIDs.size()) < nCount)
    {
        LOG_Message(100, "CDDModeWrld::SpawnClouds - %d clouds asked for, %d sprite ids free\n", nCount,
                    static_cast<int32_t>(m_FreeCloudSpriteIDs.size()));
        return;
    }
    const CDDImageSet* pFirstSet = pScene->GetImageSet(CLOUD_SET_FIRST);
    if (!pFirstSet)
    {
        LOG_Message(100, "CDDModeWrld::SpawnClouds - the cloud pictures are not loaded\n");
        return;
    }
    CCampaignData& campaign = *m_pCampaignData;
    const CDDSprite* pAbove = pScene->GetSprite(CLOUD_DEPTH_SPRITE);
    const int32_t nDepth = (pAbove ? pAbove->m_nDepth : SCROLL_OVERLAY_DEPTH) - 2;
    const int32_t cw = pFirstSet->GetCellWidth();
    const int32_t ch = pFirstSet->GetCellHeight();
    // New clouds gather upwind of the map (the wind's compass bearing: 0 blows up the screen).
    const float fBearing = campaign.m_ptEffectDirection.GetOrientation(true).GetAngle();
    CPoint2i spawn;
    if (fBearing < 90.0f)
        spawn = CPoint2i(ViewRandom(0, m_nBkgndWidth), m_nBkgndHeight + ch);
    else if (fBearing < 180.0f)
        spawn = CPoint2i(-cw, ViewRandom(0, m_nBkgndHeight));
    else if (fBearing < 270.0f)
        spawn = CPoint2i(ViewRandom(0, m_nBkgndWidth), -ch);
    else
        spawn = CPoint2i(m_nBkgndWidth + cw, ViewRandom(0, m_nBkgndHeight));
    for (int32_t i = 0; i < nCount; ++i)
    {
        const int32_t nSet = RandomCloudSet();
        const int32_t nID = m_FreeCloudSpriteIDs.front();
        CDDSprite* pSprite = pScene->NewFieldSprite1(nSet, nID, 0, 0, nDepth);
        if (!pSprite)
        {
            LOG_Message(100, "CDDModeWrld::SpawnClouds - the cloud picture %d is not loaded\n", nSet);
            continue;
        }
        m_FreeCloudSpriteIDs.pop_front();
        auto* pCloud = new CWrldAnimatedObj;
        pCloud->m_pSprite = pSprite;
        pCloud->m_strImageFile.SetText(GetCloudImageFile(nSet).c_str());
        campaign.m_AnimatedObjList.Add(pCloud);
        pCloud->m_fX = static_cast<float>(spawn.x + ViewRandom(-cw, cw));
        pCloud->m_fY = static_cast<float>(spawn.y + ViewRandom(-ch, ch));
        pSprite->SetPosition(static_cast<int32_t>(pCloud->m_fX), static_cast<int32_t>(pCloud->m_fY), false);
        MakeCloudLook(*pSprite, campaign.m_fEffectLevel);
        pCloud->m_fAlpha = campaign.m_fEffectLevel;
    }
}

void CDDModeWrld::UpdateClouds()
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene || !m_pCampaignData)
        return;
    CCampaignData& campaign = *m_pCampaignData;
    const float dx = static_cast<float>(campaign.m_ptEffectDirection.x) / WIND_SCALE;
    const float dy = static_cast<float>(campaign.m_ptEffectDirection.y) / WIND_SCALE;
    const CRect2i rcMap(0, 0, m_nBkgndWidth, m_nBkgndHeight);
    std::vector<CWrldAnimatedObj*> gone;
    for (CWrldAnimatedObj* pCloud : campaign.m_AnimatedObjList)
    {
        pCloud->m_fX += dx;
        pCloud->m_fY += dy;
        // Now and then a gust carries a cloud a step further, a little off the wind.
        if (ViewRandom(1, 100) <= 5)
        {
            const float fRadians = static_cast<float>(ViewRandom(-2, 2)) * 3.14159265f / 180.0f;
            pCloud->m_fX += dx * std::cos(fRadians) - dy * std::sin(fRadians);
            pCloud->m_fY += dx * std::sin(fRadians) + dy * std::cos(fRadians);
        }
        CDDSprite* pSprite = pCloud->m_pSprite;
        if (!pSprite)
            continue;
        const CDDImageSet* pSet = pSprite->GetImageSet();
        if (!pSet || pSet->GetID() < CLOUD_SET_FIRST || pSet->GetID() > CLOUD_SET_LAST_ACCEPTED)
        {
            LOG_Message(100, "CDDModeWrld::UpdateClouds - cloud sprite %d shows no cloud\n", pSprite->m_nID);
            gone.push_back(pCloud);
            continue;
        }
        pSprite->SetPosition(static_cast<int32_t>(pCloud->m_fX), static_cast<int32_t>(pCloud->m_fY), false);
        const CRect2i rcCloud = pSprite->GetRect();
        const bool bOutside = !rcCloud.Intersects(rcMap);
        if (bOutside)
            pCloud->m_bLeftView = true;
        pSprite->SetAlpha(campaign.m_fEffectLevel);
        pCloud->m_fAlpha = campaign.m_fEffectLevel;
        if ((bOutside && IsBlownOff(rcCloud, rcMap, dx, dy)) || pCloud->m_fAlpha < VISIBLE_OPACITY)
            gone.push_back(pCloud);
    }
    for (CWrldAnimatedObj* pCloud : gone)
    {
        if (pCloud->m_pSprite)
        {
            m_FreeCloudSpriteIDs.push_back(pCloud->m_pSprite->m_nID);
            pScene->RemoveSprite(pCloud->m_pSprite->m_nID, true);
        }
        campaign.m_AnimatedObjList.Remove(pCloud, true);
    }
    const int32_t nClouds = campaign.m_AnimatedObjList.GetCount();
    if (nClouds < FEWEST_CLOUDS)
        SpawnClouds(ViewRandom(1, CLOUD_SPRITE_COUNT - nClouds));
}
