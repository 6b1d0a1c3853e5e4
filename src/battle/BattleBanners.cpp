// The battalions' banners: the first unit of every battalion of a division with its general carries
// one from the start (the leading battalion the general's big banner, the others a small one). In
// the Bexa edition a general who owns one of the four motto treasures has his leading battalion
// carry his motto banner as well, a little behind the first. Banners are terrain objects of the
// battlefield (it owns them) that follow their bearers each step and fall when they fall; the
// screen dresses them in the general's colours.
#include "battle/Battle.h"

#include "army/Army.h"
#include "battlefield/Battlefield.h"
#include "battlefield/Terrain.h"
#include "divisions/Battalion.h"
#include "divisions/Division.h"
#include "foundation/FlagWords.h"
#include "persons/Person.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"
#include "units/Unit.h"

namespace
{
// The motto treasures in the order they are looked for, with the extra flags of their banners.
struct SBannerMotto
{
    int32_t nItemType;
    DWORD dwExtraFlags;
};
constexpr SBannerMotto BANNER_MOTTOS[] = {
    {40, TERRAIN_MOTTO_HULV}, {41, TERRAIN_MOTTO_QUOM}, {42, TERRAIN_MOTTO_TORV}, {43, TERRAIN_MOTTO_PLON}};
} // namespace

DWORD CBattle::GetMottoFlags(const CPerson& general)
{
    CSpecialItemList items;
    general.GetSpecialItems(&items);
    for (const SBannerMotto& motto : BANNER_MOTTOS)
        for (int32_t i = 0; i < items.GetCount(); ++i)
            if (items.GetAt(i)->m_nType == motto.nItemType)
                return motto.dwExtraFlags;
    return 0;
}

void CBattle::RaiseBattalionBanners()
{
    if (!m_pBattlefield)
        return;
    const bool bMottos = GAME_GetEdition() == EDITION_BEXA;
    for (CArmy* pArmy : m_ArmyList)
        for (CDivision* pDivision : pArmy->m_DivList)
        {
            const CPerson* pGeneral = pDivision->GetGeneral();
            if (!pGeneral)
                continue;
            int32_t nBattalion = 0;
            for (CBattalion* pBattalion : pDivision->m_BattList)
            {
                CUnit* pBearer = pBattalion->GetFirstUnit(false, true, false);
                const bool bLeading = nBattalion++ == 0;
                if (!pBearer)
                    continue;
                RaiseBanner(*pArmy, *pBearer, 0);
                const DWORD dwMotto = bMottos && bLeading ? GetMottoFlags(*pGeneral) : 0;
                if (dwMotto)
                    RaiseBanner(*pArmy, *pBearer, dwMotto);
            }
        }
}

void CBattle::RaiseBanner(const CArmy& army, CUnit& bearer, DWORD dwMotto)
{
    CPoint2i at = bearer.GetPosition();
    // The motto banner rides behind the bearer's own (its step keeps it there).
    if (dwMotto)
        at.y += TERRAIN_MOTTO_OFFSET;
    auto* pBanner = new CTerrain(TERRAIN_BUILT_IN_TYPE, GetNextTerrainID(), bearer.GetOrientation(), at, at);
    pBanner->m_dwTypeFlags = TERRAIN_CARRIED_BANNER;
    pBanner->m_dwExtraFlags = dwMotto;
    pBanner->CreateStates(nullptr, m_pBattlefield);
    pBanner->m_nOwnerArmy = army.m_nArmyIndex;
    m_pBattlefield->AddTerrainObject(pBanner);
    pBanner->SetCarrier(&bearer);
}
