// The world map's game-status area at the top left: whose turn it is, the era and the year, the
// season's picture, and the player's technology (the progress toward the next point and the points
// he has to spend). The header is written again whenever a turn changes hands; the first turn of an
// old ruler brings the warning that his nation needs an heir.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "dialogs/DDDlgClickableMessage.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/FlagWords.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/Game.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/RenderObj.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
constexpr const char* GAME_STATUS_PATH = "images\\wrld\\Wrld_icon_GameStatus.bmp";
constexpr const char* TECH_POINTS_PATH = "images\\wrld\\wrld_icon_techpoint.bmp";
constexpr const char* TECH_NUMBER_PATH = "images\\wrld\\wrld_icon_techpoint_number.BMP";
const CPoint2i GAME_STATUS_AT(15, 15);
constexpr int32_t GAME_STATUS_DEPTH = 32666;
constexpr int32_t GAME_STATUS_TEXT_DEPTH = 32667;
constexpr int32_t GAME_STATUS_TEXT_Y = 41;
constexpr int32_t GAME_STATUS_ERA_X = 104;
// Left of the layout's 108 and 143: our letters and oblique figures run wider and would meet
// the turn text.
constexpr int32_t GAME_STATUS_YEAR_X = 137;
constexpr int32_t GAME_STATUS_YEAR_FONT = 28;
const CPoint2i TECH_POINTS_OFFSET(75, 47);
const CPoint2i TECH_NUMBER_OFFSET(275, 39);
// The progress picture has a row per step toward the next point, the first empty; the number
// picture a column per point to spend.
constexpr int32_t TECH_PROGRESS_STEPS = 90;
constexpr int32_t TECH_PROGRESS_ROWS = TECH_PROGRESS_STEPS + 1;
constexpr int32_t TECH_NUMBER_COLUMNS = 21;

// An old ruler is warned once, from the third year of the campaign's calendar on.
constexpr int32_t OLD_AGE_FIRST_YEAR = 1548;
constexpr int32_t OLD_AGE_YEARS_IN = 2;
constexpr int32_t OLD_AGE = 45;
constexpr const char* OLD_AGE_KEY = "LOCALTEXT_JUSK_WRLD_OLDAGE_WARNING";
constexpr const char* OLD_AGE_BACKGROUND = "images\\wrld\\dlg_bkgnd_default.bmp";
const CPoint2i OLD_AGE_AT(213, 171);
const CPoint2i OLD_AGE_TEXT_AT(65, 27);

struct SSeasonIcon
{
    int32_t nSpriteID;
    int32_t nSetID;
    const char* pToolTip;
};
// Fall, winter, spring and summer, by their sprite ids.
const SSeasonIcon SEASON_ICONS[] = {
    {CDDModeWrld::FALL_SPRITE, 203124, "LOCALTEXT_STD_TOOLTIP_WRLD_ICON_SEASON_FALL"},
    {CDDModeWrld::WINTER_SPRITE, 203125, "LOCALTEXT_STD_TOOLTIP_WRLD_ICON_SEASON_WINTER"},
    {CDDModeWrld::SPRING_SPRITE, 203126, "LOCALTEXT_STD_TOOLTIP_WRLD_ICON_SEASON_SPRING"},
    {CDDModeWrld::SUMMER_SPRITE, 203127, "LOCALTEXT_STD_TOOLTIP_WRLD_ICON_SEASON_SUMMER"},
};

bool IsGameStatusJusk()
{
    return GAME_GetEdition() == EDITION_JUSK;
}

bool HasWideSeasonOffset()
{
    const int32_t nEdition = GAME_GetEdition();
    return nEdition == EDITION_CIRN || nEdition == EDITION_BEXA || nEdition == EDITION_DOLV;
}

void AttachGameStatusToolTip(CDDScrollScene& scene, CDDSprite* pSprite, const char* pKey)
{
    if (!pSprite)
        return;
    if (const CTextBlock* pTip = DLG_GetTextTemplate(pKey))
        scene.NewToolTip(pSprite, pTip, 28, 744);
}

CTextBlock* NewEmptyStatusText(CDDScrollScene& scene, int32_t nID, int32_t nFont, int32_t x)
{
    CTextBlock* pText = scene.NewTextBlockFromText(nID, nFont, u"", CPoint2i(x, GAME_STATUS_TEXT_Y));
    if (pText)
    {
        pText->m_nDepth = GAME_STATUS_TEXT_DEPTH;
        pText->m_dwFlags |= RENDER_FLAG_OVERLAY;
    }
    return pText;
}
} // namespace

int32_t CDDModeWrld::GetSeasonSpriteID(int32_t nMonth)
{
    if (nMonth <= 2)
        return WINTER_SPRITE;
    if (nMonth <= 5)
        return SPRING_SPRITE;
    if (nMonth <= 8)
        return SUMMER_SPRITE;
    return FALL_SPRITE;
}

CPoint2i CDDModeWrld::GetTechPointsCells(int32_t nFinePoints, int32_t nPoints, int32_t nSpentPoints)
{
    if (nFinePoints == 0)
        return CPoint2i(0, 0);
    const int32_t nProgressRow = nFinePoints % TECH_PROGRESS_STEPS + 1;
    const int32_t nToSpend = std::max(nPoints - nSpentPoints, 0);
    return CPoint2i(std::min(nToSpend, TECH_NUMBER_COLUMNS - 1), std::min(nProgressRow, TECH_PROGRESS_ROWS - 1));
}

int32_t CDDModeWrld::GetTurnTextX()
{
    return (g_dwEditionFlags & EDITION_FLAG_TEXT_VARIANTS) != 0 ? 185 : 175;
}

void CDDModeWrld::CreateGameStatusArea()
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene)
        return;
    CDDSprite* pStatus =
        pScene->NewOverlayImageSprite(GAME_GetEditionPath(GAME_STATUS_PATH), GAME_STATUS_SET, GAME_STATUS_SPRITE, 1, 1,
                                      GAME_STATUS_AT.x, GAME_STATUS_AT.y, GAME_STATUS_DEPTH, true);
    if (!pStatus)
        return;
    AttachGameStatusToolTip(*pScene, pStatus, "LOCALTEXT_STD_TOOLTIP_WRLD_ICON_GAMESTATUS");
    NewEmptyStatusText(*pScene, ERA_TEXT, 0, GAME_STATUS_ERA_X);
    NewEmptyStatusText(*pScene, YEAR_TEXT, GAME_STATUS_YEAR_FONT, GAME_STATUS_YEAR_X);
    NewEmptyStatusText(*pScene, TURN_TEXT, 0, GetTurnTextX());
    pScene->NewOverlayImageSetSlaveSprite(pStatus, GAME_GetEditionPath(TECH_POINTS_PATH), TECH_POINTS_SPRITE,
                                          TECH_POINTS_SPRITE, TECH_PROGRESS_ROWS, 1, TECH_POINTS_OFFSET.x,
                                          TECH_POINTS_OFFSET.y, 1, true);
    pScene->NewOverlayImageSetSlaveSprite(pStatus, GAME_GetEditionPath(TECH_NUMBER_PATH), TECH_NUMBER_SPRITE,
                                          TECH_NUMBER_SPRITE, 1, TECH_NUMBER_COLUMNS, TECH_NUMBER_OFFSET.x,
                                          TECH_NUMBER_OFFSET.y, 1, true);
    const CPoint2i seasonAt = HasWideSeasonOffset() ? CPoint2i(21, 15) : CPoint2i(17, 10);
    for (const SSeasonIcon& icon : SEASON_ICONS)
    {
        CDDSprite* pSeason =
            pScene->NewOverlaySlaveSprite1(pStatus, icon.nSetID, icon.nSpriteID, seasonAt.x, seasonAt.y, 1);
        if (!pSeason)
            continue;
        // Shown alone by the header, never with its parent.
        pSeason->m_bIndependent = true;
        pSeason->SetVisible(false);
        AttachGameStatusToolTip(*pScene, pSeason, icon.pToolTip);
    }
}

void CDDModeWrld::UpdateTurnHeader()
{
    if (!m_pScene || !m_pCampaignData)
        return;
    ShowSeason(m_pCampaignData->GetCurrentDate().GetMonth());
    ShowTechPoints();
    const int32_t nYear = m_pCampaignData->GetCurrentYear();
    const bool bJusk = IsGameStatusJusk();
    const char* pEra =
        nYear < 0 ? (bJusk ? "LOCALTEXT_JUSK_WRLD_GAMEMENU_BCE_PREFIX" : "LOCALTEXT_STD_WRLD_GAMEMENU_BCE_PREFIX")
                  : (bJusk ? "LOCALTEXT_JUSK_WRLD_GAMEMENU_AD_PREFIX" : "LOCALTEXT_STD_WRLD_GAMEMENU_AD_PREFIX");
    const char* pTurn = m_bEndTurnRequested ? (bJusk ? "LOCALTEXT_JUSK_WRLD_GAMEMENU_WRLD_GAMEMENU_COMPUTER_TURN"
                                                     : "LOCALTEXT_STD_WRLD_GAMEMENU_COMPUTER_TURN")
                                            : (bJusk ? "LOCALTEXT_JUSK_WRLD_GAMEMENU_PLAYERS_TURN"
                                                     : "LOCALTEXT_STD_WRLD_GAMEMENU_PLAYERS_TURN");
    SetHeaderText(ERA_TEXT, pEra, GAME_STATUS_ERA_X);
    SetHeaderText(TURN_TEXT, pTurn, GetTurnTextX());
    char szYear[16];
    std::snprintf(szYear, sizeof(szYear), "%d", std::abs(nYear));
    const std::u16string year(szYear, szYear + std::char_traits<char>::length(szYear));
    m_pScene->RemoveTextBlock(YEAR_TEXT, true);
    if (CTextBlock* pYear = m_pScene->NewTextBlockFromText(YEAR_TEXT, GAME_STATUS_YEAR_FONT, year.c_str(),
                                                           CPoint2i(GAME_STATUS_YEAR_X, GAME_STATUS_TEXT_Y)))
        pYear->m_nDepth = GAME_STATUS_TEXT_DEPTH;
}

void CDDModeWrld::SetHeaderText(int32_t nTextID, const char* pKey, int32_t x)
{
    SetText(nTextID, pKey, x, GAME_STATUS_TEXT_Y, -1);
    if (CTextBlock* pText = m_pScene->GetTextBlock(nTextID))
        pText->m_nDepth = GAME_STATUS_TEXT_DEPTH;
}

void CDDModeWrld::ShowSeason(int32_t nMonth)
{
    for (const SSeasonIcon& icon : SEASON_ICONS)
        if (CDDSprite* pSeason = m_pScene->GetSprite(icon.nSpriteID))
            pSeason->SetVisible(false);
    // The ground's winter and summer classes change with the first months of the year; read once
    // a month, as the grid of a month is always the same.
    if (nMonth <= 5 && nMonth != m_nTerrainMonth)
    {
        m_pCampaignData->InitTerrainMapData();
        m_nTerrainMonth = nMonth;
    }
    if (CDDSprite* pSeason = m_pScene->GetSprite(GetSeasonSpriteID(nMonth)))
        pSeason->SetVisible(true);
}

void CDDModeWrld::ShowTechPoints()
{
    const CNation* pNation = m_pCampaignData->FindNation(GetPlayerNationID());
    if (!pNation)
        return;
    const CPoint2i cells = GetTechPointsCells(pNation->GetEarnedTechPoints(true), pNation->GetEarnedTechPoints(false),
                                              pNation->GetSpentTechPoints());
    if (CDDSprite* pProgress = m_pScene->GetSprite(TECH_POINTS_SPRITE))
        pProgress->SetCellRow(cells.y);
    if (CDDSprite* pNumber = m_pScene->GetSprite(TECH_NUMBER_SPRITE))
        pNumber->SetCellColumn(cells.x);
}

bool CDDModeWrld::ShowOldAgeWarning()
{
    const CNation* pNation = m_pCampaignData->FindNation(GetPlayerNationID());
    const CPerson* pRuler = pNation ? pNation->GetRuler(false) : nullptr;
    if (!pRuler || m_pCampaignData->m_bOldAgeWarningShown ||
        m_pCampaignData->GetCurrentYear() - OLD_AGE_FIRST_YEAR <= OLD_AGE_YEARS_IN || pRuler->GetAge() <= OLD_AGE)
        return false;
    m_pCampaignData->m_bOldAgeWarningShown = true;
    // The picture closed by a click, with the warning's text.
    auto* pWarning =
        new CDDDlgClickableMessage(OLD_AGE_AT, OLD_AGE_KEY, GAME_GetEditionPath(OLD_AGE_BACKGROUND), OLD_AGE_TEXT_AT);
    pWarning->m_strName = OLD_AGE_KEY;
    // First in the queue, so that the frame pass opens it before the month's notices and after a
    // dialog already open (the help pages of a first campaign).
    m_DialogQueue.push_front(pWarning);
    return true;
}
