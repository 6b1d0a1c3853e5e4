// The details the palace shows beside its map for what the player selected: in the city view the
// city's name and the portrait of the person in charge of it (its governor, the ruler for the
// capital), in the city-details view that person's loyalty, popularity and political skill too,
// and in the army view the army's city, soldiers, morale and supplies with its commander. Each
// view's box is built the first time it is shown, in the map's lower right corner, and then only
// refilled, shown and hidden. A portrait slot keeps the id of the person it shows as its user
// value (-1 for the empty portrait), so that hovering and right-clicking it find the person.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/TextFitting.h"
#include "worldmap/DDModeWrld.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
constexpr const char* MAPDETAILS_BOX_PICTURE = "images\\wrld\\dlgPalace_panel_mapDetails.bmp";
constexpr const char* MAPDETAILS_EMPTY_PORTRAIT = "images\\wrld\\dlgPalace_icon_noGovernorPortraitMini.bmp";
// Not the arriving mark's set (203108), which the lists and the map load for their marks.
constexpr int32_t MAPDETAILS_BOX_SET = 203111;
constexpr int32_t MAPDETAILS_EMPTY_PORTRAIT_SET = 203107;
// Where a box stands (relative to the dialog) and where its parts stand in it.
const CPoint2i MAPDETAILS_BOX_AT(676, 226);
const CPoint2i MAPDETAILS_PORTRAIT_AT(6, 6);
const CPoint2i MAPDETAILS_TITLE_AT(52, 6);
const CPoint2i MAPDETAILS_FIRST_ICON_AT(52, 28);
constexpr int32_t MAPDETAILS_VALUE_DX = 22;
constexpr int32_t MAPDETAILS_ROW_STEP = 20;
constexpr int32_t MAPDETAILS_NAME_WIDTH = 110;
constexpr int32_t MAPDETAILS_BOX_DEPTH = 1199;
constexpr int32_t MAPDETAILS_PORTRAIT_DEPTH = 1201;
constexpr int32_t MAPDETAILS_ICON_DEPTH = 1200;
constexpr int32_t MAPDETAILS_TEXT_DEPTH = 1201;
constexpr int32_t MAPDETAILS_TITLE_FONT = 0;
constexpr int32_t MAPDETAILS_VALUE_FONT = 28;
constexpr double MAPDETAILS_MAX_SUPPLY_TURNS = 6.0;

// One box: its background sprite, its title, its three rows (icon sprite, icon picture, icon set,
// value text) where it has them; a box without rows has 0 ids there.
struct SMapDetailsBox
{
    int32_t nBoxID;
    int32_t nTitleID;
    int32_t anIconIDs[3];
    const char* apIconPaths[3];
    int32_t anIconSets[3];
    int32_t anValueIDs[3];
};
constexpr SMapDetailsBox MAPDETAILS_CITY = {1568209,   10641,    {0, 0, 0}, {nullptr, nullptr, nullptr},
                                            {0, 0, 0}, {0, 0, 0}};
constexpr SMapDetailsBox MAPDETAILS_GOVERNOR = {1569211,
                                                10646,
                                                {1569212, 1569213, 1569214},
                                                {"images\\wrld\\dlgPalace_icon_loyalty.bmp",
                                                 "images\\wrld\\dlgPalace_icon_influence.bmp",
                                                 "images\\wrld\\dlgPalace_icon_satisfaction.bmp"},
                                                {202084, 202085, 202086},
                                                {10647, 10648, 10649}};
constexpr SMapDetailsBox MAPDETAILS_ARMY = {1570216,
                                            10651,
                                            {1570217, 1570218, 1570219},
                                            {"images\\wrld\\dlgPalace_icon_armyUnits.bmp",
                                             "images\\wrld\\dlgPalace_icon_armyMorale.bmp",
                                             "images\\wrld\\dlgPalace_icon_armySupply.bmp"},
                                            {202089, 202087, 202088},
                                            {10652, 10653, 10654}};
// The per-object highlight sprites and portrait slots of each view (+ castle or army id).
constexpr int32_t MAPDETAILS_CITY_FLAG_BASE = 1568210;
constexpr int32_t MAPDETAILS_CITY_FLAG_BACK_BASE = 1568711;
constexpr int32_t MAPDETAILS_CITY_PORTRAIT_BASE = 559071;
constexpr int32_t MAPDETAILS_GOVERNOR_FLAG_BASE = 1569215;
constexpr int32_t MAPDETAILS_GOVERNOR_FLAG_BACK_BASE = 1569716;
constexpr int32_t MAPDETAILS_GOVERNOR_PORTRAIT_BASE = 559572;
constexpr int32_t MAPDETAILS_ARMY_FLAG_BASE = 1570220;
constexpr int32_t MAPDETAILS_ARMY_FLAG_BACK_BASE = 1571721;
constexpr int32_t MAPDETAILS_ARMY_PORTRAIT_BASE = 307565;

std::u16string MapDetailsNumber(int32_t n)
{
    char text[24] = {};
    std::snprintf(text, sizeof(text), "%d", n);
    return PalaceWiden(text);
}
} // namespace

void CDDDlgPalace::ShowMapDetailsBox(int32_t nBox, bool bShow, bool bRows)
{
    const SMapDetailsBox& box = nBox == 0 ? MAPDETAILS_CITY : nBox == 1 ? MAPDETAILS_GOVERNOR : MAPDETAILS_ARMY;
    CDDSprite* pBox = GetSprite(box.nBoxID);
    if (!pBox && bShow)
    {
        CDDImageSet* pSet = GetImageSet(MAPDETAILS_BOX_SET);
        if (!pSet)
            pSet = NewImageSet(GAME_GetEditionPath(MAPDETAILS_BOX_PICTURE), MAPDETAILS_BOX_SET, 1, 1, false);
        pBox = NewSprite2(pSet, box.nBoxID, MAPDETAILS_BOX_AT.x, MAPDETAILS_BOX_AT.y, MAPDETAILS_BOX_DEPTH);
        NewTextBlockFromText(box.nTitleID, MAPDETAILS_TITLE_FONT, u"", MAPDETAILS_BOX_AT + MAPDETAILS_TITLE_AT);
        for (int32_t k = 0; k < 3 && box.anIconIDs[k]; ++k)
        {
            const CPoint2i at = MAPDETAILS_BOX_AT + MAPDETAILS_FIRST_ICON_AT + CPoint2i(0, k * MAPDETAILS_ROW_STEP);
            NewImageSetSprite(GAME_GetEditionPath(box.apIconPaths[k]), box.anIconSets[k], box.anIconIDs[k], 1, 1, at.x,
                              at.y, MAPDETAILS_ICON_DEPTH, true);
            NewTextBlockFromText(box.anValueIDs[k], MAPDETAILS_VALUE_FONT, u"", at + CPoint2i(MAPDETAILS_VALUE_DX, 0));
        }
    }
    if (pBox)
        pBox->SetVisible(bShow);
    if (CTextBlock* pTitle = GetTextBlock(box.nTitleID))
    {
        pTitle->m_nDepth = MAPDETAILS_TEXT_DEPTH;
        pTitle->SetVisible(bShow);
    }
    for (int32_t k = 0; k < 3 && box.anIconIDs[k]; ++k)
    {
        if (CDDSprite* pIcon = GetSprite(box.anIconIDs[k]))
            pIcon->SetVisible(bShow && bRows);
        if (CTextBlock* pValue = GetTextBlock(box.anValueIDs[k]))
        {
            pValue->m_nDepth = MAPDETAILS_TEXT_DEPTH;
            pValue->SetVisible(bShow && bRows);
        }
    }
}

void CDDDlgPalace::SetMapDetailsText(int32_t nTextID, const std::u16string& text, bool bFitName)
{
    CTextBlock* pText = GetTextBlock(nTextID);
    if (!pText)
        return;
    pText->SetText(text);
    if (bFitName)
        GAME_FitTextToWidth(pText, MAPDETAILS_NAME_WIDTH, -1, 3);
}

void CDDDlgPalace::ShowMapDetailsPortrait(int32_t nSlotID, CPerson* pPerson, bool bShow)
{
    CDDImageSet* pSet = pPerson ? GetMiniPortraitImageSet(*pPerson) : nullptr;
    if (!pSet)
    {
        pSet = GetImageSet(MAPDETAILS_EMPTY_PORTRAIT_SET);
        if (!pSet)
            pSet =
                NewImageSet(GAME_GetEditionPath(MAPDETAILS_EMPTY_PORTRAIT), MAPDETAILS_EMPTY_PORTRAIT_SET, 1, 1, false);
        pPerson = nullptr;
    }
    CDDSprite* pSlot = GetSprite(nSlotID);
    if (!pSlot && bShow)
        pSlot = NewSprite2(pSet, nSlotID, MAPDETAILS_BOX_AT.x + MAPDETAILS_PORTRAIT_AT.x,
                           MAPDETAILS_BOX_AT.y + MAPDETAILS_PORTRAIT_AT.y, MAPDETAILS_PORTRAIT_DEPTH);
    if (!pSlot)
        return;
    if (pSet)
    {
        pSlot->m_pImageSet = pSet;
        pSlot->m_nWidth = pSet->GetCellWidth();
        pSlot->m_nHeight = pSet->GetCellHeight();
    }
    pSlot->SetVisible(bShow);
    pSlot->m_nUserData1 = pPerson ? pPerson->GetID() : -1;
    if (pPerson)
        DecorateMiniPortrait(pSlot, nSlotID - MINI_PORTRAIT_BASE, pPerson);
    // The empty portrait carries no marks: those of an earlier person are put away.
    for (CDDSprite* pChild : pSlot->m_Children)
        pChild->SetVisible(bShow && pPerson != nullptr);
}

void CDDDlgPalace::HideMapDetailsSprites(int32_t nFlagBase, int32_t nBackBase, int32_t nPortraitBase, bool bArmies)
{
    const CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign)
        return;
    auto hide = [this, nFlagBase, nBackBase, nPortraitBase](int32_t nID)
    {
        for (int32_t nBase : {nFlagBase, nBackBase, nPortraitBase})
            if (CDDSprite* pSprite = GetSprite(nBase + nID))
                pSprite->SetVisible(false);
    };
    if (bArmies)
        for (const CWorldArmy* pArmy : pCampaign->m_WorldArmyList)
            hide(pArmy->GetID());
    else
        for (const CCastle* pCastle : pCampaign->GetCastleList())
            hide(pCastle->m_nCastleID);
}

CPerson* CDDDlgPalace::GetCityPersonInCharge(const CCastle& castle) const
{
    const CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign)
        return nullptr;
    // The capital is the ruler's, whoever governs it; any other city its governor's.
    const CNation* pNation = pCampaign->FindNation(castle.GetNationID());
    if (pNation && pNation->m_nCapitalID == castle.m_nCastleID)
        return pNation->GetRulerNoCheck();
    return pCampaign->FindPerson(castle.m_nGovernorID);
}

void CDDDlgPalace::ShowCityViewDetails(bool bShow)
{
    HideMapDetailsSprites(MAPDETAILS_CITY_FLAG_BASE, MAPDETAILS_CITY_FLAG_BACK_BASE, MAPDETAILS_CITY_PORTRAIT_BASE,
                          false);
    const CCampaignData* pCampaign = GetCampaign();
    CCastle* pCastle = pCampaign ? pCampaign->FindCastle(m_nSelectedCastleID) : nullptr;
    const bool bShown = bShow && pCastle;
    ShowMapDetailsBox(0, bShown, false);
    if (!pCastle)
        return;
    for (int32_t nBase : {MAPDETAILS_CITY_FLAG_BASE, MAPDETAILS_CITY_FLAG_BACK_BASE})
        if (CDDSprite* pHighlight = GetSprite(nBase + pCastle->m_nCastleID))
            pHighlight->SetVisible(bShown);
    SetMapDetailsText(MAPDETAILS_CITY.nTitleID, CDDModeWrld::GetCastleDisplayName(*pCastle), true);
    ShowMapDetailsPortrait(MAPDETAILS_CITY_PORTRAIT_BASE + pCastle->m_nCastleID, GetCityPersonInCharge(*pCastle),
                           bShown);
}

void CDDDlgPalace::ShowCityGovernorDetails(bool bShow)
{
    HideMapDetailsSprites(MAPDETAILS_GOVERNOR_FLAG_BASE, MAPDETAILS_GOVERNOR_FLAG_BACK_BASE,
                          MAPDETAILS_GOVERNOR_PORTRAIT_BASE, false);
    const CCampaignData* pCampaign = GetCampaign();
    CCastle* pCastle = pCampaign ? pCampaign->FindCastle(m_nSelectedCastleID) : nullptr;
    CPerson* pPerson = pCastle ? GetCityPersonInCharge(*pCastle) : nullptr;
    const bool bShown = bShow && pCastle;
    ShowMapDetailsBox(1, bShown, pPerson != nullptr);
    if (!pCastle)
        return;
    for (int32_t nBase : {MAPDETAILS_GOVERNOR_FLAG_BASE, MAPDETAILS_GOVERNOR_FLAG_BACK_BASE})
        if (CDDSprite* pHighlight = GetSprite(nBase + pCastle->m_nCastleID))
            pHighlight->SetVisible(bShown);
    SetMapDetailsText(MAPDETAILS_GOVERNOR.nTitleID, CDDModeWrld::GetCastleDisplayName(*pCastle), true);
    if (pPerson)
    {
        // A ruler answers to nobody: his loyalty is not a figure.
        SetMapDetailsText(MAPDETAILS_GOVERNOR.anValueIDs[0],
                          pPerson->IsRuler() ? std::u16string(u"--") : MapDetailsNumber(pPerson->GetLoyalty()), false);
        SetMapDetailsText(MAPDETAILS_GOVERNOR.anValueIDs[1], MapDetailsNumber(pPerson->GetPopularity()), false);
        SetMapDetailsText(MAPDETAILS_GOVERNOR.anValueIDs[2], MapDetailsNumber(pPerson->m_nPoliticalSkill), false);
    }
    ShowMapDetailsPortrait(MAPDETAILS_GOVERNOR_PORTRAIT_BASE + pCastle->m_nCastleID, pPerson, bShown);
}

int32_t CDDDlgPalace::GetArmySupplyPercent(const CWorldArmy& army)
{
    // An army that eats nothing has no ratio to tell: its stock lasts, shown as the most.
    const double dTurns = army.GetFoodConsumption(true) > 0 ? army.GetSupplyTurns() : MAPDETAILS_MAX_SUPPLY_TURNS;
    if (!std::isfinite(dTurns))
        return 0;
    return static_cast<int32_t>(std::lround(std::clamp(dTurns, 0.0, MAPDETAILS_MAX_SUPPLY_TURNS) * 100.0));
}

void CDDDlgPalace::ShowArmyDetails(bool bShow)
{
    HideMapDetailsSprites(MAPDETAILS_ARMY_FLAG_BASE, MAPDETAILS_ARMY_FLAG_BACK_BASE, MAPDETAILS_ARMY_PORTRAIT_BASE,
                          true);
    const CCampaignData* pCampaign = GetCampaign();
    CWorldArmy* pArmy = pCampaign && m_lstSelectedArmyIDs.size() == 1
                            ? pCampaign->m_WorldArmyList.FindByID(m_lstSelectedArmyIDs.front())
                            : nullptr;
    const bool bShown = bShow && pArmy;
    ShowMapDetailsBox(2, bShown, true);
    if (!pArmy)
        return;
    for (int32_t nBase : {MAPDETAILS_ARMY_FLAG_BASE, MAPDETAILS_ARMY_FLAG_BACK_BASE})
        if (CDDSprite* pHighlight = GetSprite(nBase + pArmy->GetID()))
            pHighlight->SetVisible(bShown);
    const CCastle* pHome = pCampaign->FindCastle(pArmy->GetBaseCastleID());
    if (CTextBlock* pTitle = GetTextBlock(MAPDETAILS_ARMY.nTitleID))
        pTitle->SetVisible(bShown && pHome);
    if (pHome)
        SetMapDetailsText(MAPDETAILS_ARMY.nTitleID, CDDModeWrld::GetCastleDisplayName(*pHome), true);
    SetMapDetailsText(MAPDETAILS_ARMY.anValueIDs[0], MapDetailsNumber(pArmy->GetSoldiers(-1)), false);
    SetMapDetailsText(MAPDETAILS_ARMY.anValueIDs[1], MapDetailsNumber(pArmy->GetMorale()), false);
    SetMapDetailsText(MAPDETAILS_ARMY.anValueIDs[2], MapDetailsNumber(GetArmySupplyPercent(*pArmy)), false);
    ShowMapDetailsPortrait(MAPDETAILS_ARMY_PORTRAIT_BASE + pArmy->GetID(), pArmy->GetCommander(), bShown);
}
