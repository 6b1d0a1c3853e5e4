// The figure rows of the castle's management panel: for each kind of soldier, those in the
// castle's armies, those kept in the castle, the most it holds, what it recruits a month and the
// governor's and the buildings' share of that; the same for the supplies; and for each kind of
// building how many stand and how many are being built. Every figure is the castle's own, asked
// afresh each time the rows are written.
#include "worldmap/DDModeWrld.h"

#include "castles/Castle.h"
#include "castles/CastleCampaign.h"
#include "castles/CastleDevelopmentTypes.h"
#include "dialogs/DialogHelpers.h"
#include "shell/TextFitting.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/FontManager.h"
#include "ui/GameFont.h"
#include "ui/TextBlock.h"

#include <cstdio>
#include <iterator>
#include <string>

namespace
{
constexpr int32_t CITY_ROWS_CELL_SET = 3019;
constexpr int32_t CITY_ROWS_FONT = 28;
constexpr int32_t CITY_ROWS_SEPARATOR_FONT = 0;
constexpr int32_t CITY_ROWS_CELL_WIDTH = 60;
// The last cell holds two figures ("+1315 / +200"): its column starts early enough for them to
// fit the panel's box on one line.
constexpr int32_t CITY_ROWS_WIDE_CELL_WIDTH = 128;
constexpr int32_t CITY_ROWS_SEPARATOR_WIDTH = 12;
// Cell columns of a figure row: in the armies, in the castle, most, a month, shares.
constexpr int32_t CITY_ROWS_COLUMNS[] = {140, 209, 295, 387, 466};
// Within a row the five cells take the row's first id plus these; the separators take +3, +4.
constexpr int32_t CITY_ROWS_CELL_OFFSETS[] = {0, 1, 2, 5, 6};

// The soldier rows, top to bottom: the castle's category of the kind, the armies' category of the
// same soldiers, the row's y, its first sprite and its first text.
struct SCitySoldierRow
{
    int32_t nCastleCategory;
    int32_t nArmyCategory;
    int32_t y;
    int32_t nFirstSprite;
    int32_t nFirstText;
};
constexpr SCitySoldierRow CITY_SOLDIER_ROWS[] = {
    {1, 0, 34, 104148, 71},
    {0, 1, 53, 104155, 78},
    {3, 3, 72, 104162, 85},
    {2, 2, 91, 104169, 92},
};

struct SCityRowSeparator
{
    int32_t nSpriteID;
    int32_t x;
    int32_t y;
    int32_t nTextID;
};
constexpr SCityRowSeparator CITY_ROW_SEPARATORS[] = {
    {104151, 199, 34, 74}, {104152, 284, 34, 75}, {104158, 199, 53, 81}, {104159, 284, 53, 82},   {104165, 199, 72, 88},
    {104166, 284, 72, 89}, {104172, 199, 91, 95}, {104173, 284, 91, 96}, {104185, 199, 142, 108},
};

constexpr int32_t CITY_SUPPLY_ROW_Y = 142;
constexpr int32_t CITY_SUPPLY_SPRITES[] = {104183, 104184, 104186, 104187};
constexpr int32_t CITY_SUPPLY_TEXTS[] = {106, 107, 109, 110};
constexpr int32_t CITY_SUPPLY_COLUMNS[] = {140, 209, 387, 466};

// The buildings in the order of the build buttons, 19 pixels apart.
constexpr int32_t CITY_DEVELOPMENT_TYPES[] = {1, 9, 12, 8, 13, 14, 3, 4};
constexpr int32_t CITY_DEVELOPMENT_FIRST_SPRITE = 104197;
constexpr int32_t CITY_DEVELOPMENT_FIRST_TEXT = 120;
// Beside the buildings' names, inside their box, clear of the build buttons at 550.
constexpr int32_t CITY_DEVELOPMENT_X = 490;
constexpr int32_t CITY_DEVELOPMENT_FIRST_Y = 213;
constexpr int32_t CITY_DEVELOPMENT_ROW_HEIGHT = 19;
constexpr int32_t CITY_DEVELOPMENT_CELL_WIDTH = 58;

// The height of one line in the cell's font; any height (-1) where no font is loaded, since an
// unmeasured text cannot be told to fit.
int32_t CityRowLineHeight(const CTextBlock& text)
{
    const CGameFont* pFont = text.m_nFontID < 0 ? nullptr : FONT_GetManager().GetFont(text.m_nFontID);
    return pFont ? static_cast<int32_t>(pFont->GetHeight()) : -1;
}

std::string CityRowText(const char* pFormat, int32_t a, int32_t b = 0)
{
    char szText[64];
    std::snprintf(szText, sizeof(szText), pFormat, a, b);
    return szText;
}
} // namespace

std::array<int32_t, 6> CDDModeWrld::GetSoldierRowFigures(const CCastle& castle, int32_t nCastleCategory,
                                                         int32_t nArmyCategory)
{
    // The soldiers of the kind in the armies raised at the castle, as the campaign counts them.
    const int32_t nInArmies =
        castle.m_pCampaignData ? castle.m_pCampaignData->GetArmySoldiers(castle, nArmyCategory) : 0;
    return {nInArmies,
            castle.GetResourceTotal(nCastleCategory, false, false, false, false),
            castle.GetResourceCapacity(nCastleCategory, true),
            castle.GetOutput(nCastleCategory),
            castle.GetOutputWithGovernor(nCastleCategory),
            castle.GetDevelopmentBonus(nCastleCategory)};
}

std::array<std::string, 5> CDDModeWrld::FormatFigureRow(const std::array<int32_t, 6>& figures)
{
    return {CityRowText("%d", figures[0]), CityRowText("%d", figures[1]), CityRowText("%d", figures[2]),
            CityRowText("+%d", figures[3]), CityRowText("+%d / +%d", figures[4], figures[5])};
}

CDDSprite* CDDModeWrld::AddCityPanelItem(int32_t nSpriteID, int32_t nSetID, int32_t x, int32_t y, int32_t nDepth,
                                         int32_t nTextID, const char* pTextKey, const CPoint2i& textAt,
                                         const char* pToolTipKey)
{
    CDDScrollScene* pScene = GetScrollScene();
    CDDSprite* pFrame = pScene ? pScene->GetSprite(CITY_MANAGEMENT_FRAME_SPRITE) : nullptr;
    if (!pFrame)
        return nullptr;
    // Made again, it replaces the last build's item of the same id.
    if (pScene->GetSprite(nSpriteID))
        pScene->RemoveSprite(nSpriteID, true);
    CDDSprite* pItem = pScene->NewOverlaySlaveSprite1(pFrame, nSetID, nSpriteID, x, y, nDepth);
    if (!pItem)
        return nullptr;
    m_CityPanelSpriteIDs.push_back(nSpriteID);
    // Only the label shows: the item's picture is the place it takes and where its tip answers.
    pItem->SetTranslucent(true, false);
    pItem->SetAlpha(0.0f);
    if (pTextKey)
    {
        AttachLabel(pItem, nTextID, pTextKey);
        if (CRenderObj* pLabel = pItem->GetLabel())
        {
            pLabel->m_nX = textAt.x;
            pLabel->m_nY = textAt.y;
        }
    }
    if (const CTextBlock* pTip = pToolTipKey ? DLG_GetTextTemplate(pToolTipKey) : nullptr)
        pScene->NewToolTip(pItem, pTip, 28, 744);
    return pItem;
}

void CDDModeWrld::SetCityRowCell(int32_t nSpriteID, const CPoint2i& at, int32_t nTextID, int32_t nFont, int32_t nWidth,
                                 const std::string& text)
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene)
        return;
    // A cell is made once a build; later writes only change its text.
    if (!pScene->GetSprite(nSpriteID))
    {
        CDDSprite* pCell =
            AddCityPanelItem(nSpriteID, CITY_ROWS_CELL_SET, at.x, at.y, 1, nTextID, nullptr, CPoint2i(0, 0), nullptr);
        if (!pCell)
            return;
        AttachValue(pCell, nTextID, nFont, TEXT_ALIGN_LEFT, nWidth);
    }
    SetPanelText(nSpriteID, text.c_str());
    // One line per cell: a figure too wide for its cell is shortened, never wrapped onto the row
    // below.
    if (const CDDSprite* pCell = pScene->GetSprite(nSpriteID))
        if (auto* pText = dynamic_cast<CTextBlock*>(pCell->GetLabel()))
            GAME_FitTextToWidth(pText, nWidth, CityRowLineHeight(*pText), 1);
}

static CTextBlock* ShowCitySoldierRow(CDDModeWrld& mode, CCastle* pCastle, const SCitySoldierRow& row)
{
    if (!pCastle)
        return nullptr;
    const std::array<std::string, 5> texts = CDDModeWrld::FormatFigureRow(
        CDDModeWrld::GetSoldierRowFigures(*pCastle, row.nCastleCategory, row.nArmyCategory));
    for (int32_t c = 0; c < 5; ++c)
        mode.SetCityRowCell(row.nFirstSprite + CITY_ROWS_CELL_OFFSETS[c], CPoint2i(CITY_ROWS_COLUMNS[c], row.y),
                            row.nFirstText + CITY_ROWS_CELL_OFFSETS[c], CITY_ROWS_FONT,
                            c == 4 ? CITY_ROWS_WIDE_CELL_WIDTH : CITY_ROWS_CELL_WIDTH, texts[c]);
    const CDDSprite* pLast = mode.GetScrollScene()->GetSprite(row.nFirstSprite + CITY_ROWS_CELL_OFFSETS[4]);
    return pLast ? dynamic_cast<CTextBlock*>(pLast->GetLabel()) : nullptr;
}

CTextBlock* CDDModeWrld::ShowSoldierRowCategory1(CCastle* pCastle)
{
    return ShowCitySoldierRow(*this, pCastle, CITY_SOLDIER_ROWS[0]);
}

CTextBlock* CDDModeWrld::ShowSoldierRowCategory0(CCastle* pCastle)
{
    return ShowCitySoldierRow(*this, pCastle, CITY_SOLDIER_ROWS[1]);
}

CTextBlock* CDDModeWrld::ShowSoldierRowCategory3(CCastle* pCastle)
{
    return ShowCitySoldierRow(*this, pCastle, CITY_SOLDIER_ROWS[2]);
}

CTextBlock* CDDModeWrld::ShowSoldierRowCategory2(CCastle* pCastle)
{
    return ShowCitySoldierRow(*this, pCastle, CITY_SOLDIER_ROWS[3]);
}

void CDDModeWrld::BuildCityPanelSeparators()
{
    for (const SCityRowSeparator& separator : CITY_ROW_SEPARATORS)
        SetCityRowCell(separator.nSpriteID, CPoint2i(separator.x, separator.y), separator.nTextID,
                       CITY_ROWS_SEPARATOR_FONT, CITY_ROWS_SEPARATOR_WIDTH, "/");
}

void CDDModeWrld::BuildSuppliesRows(CCastle* pCastle)
{
    if (!pCastle)
        return;
    // The stock without what armies and persons carry, the most the castle stores with its
    // buildings, the month's harvest, and the governor's and the buildings' shares of it.
    const int32_t nCategory = CASTLE_CATEGORY_SUPPLIES;
    const std::string texts[] = {
        CityRowText("%d", pCastle->GetResourceTotal(nCategory, false, false, false, false)),
        CityRowText("%d", pCastle->GetResourceCapacity(nCategory, true)),
        CityRowText("+%d", pCastle->GetOutput(nCategory)),
        CityRowText("+%d / +%d", pCastle->GetOutputWithGovernor(nCategory), pCastle->GetDevelopmentBonus(nCategory))};
    for (int32_t c = 0; c < static_cast<int32_t>(std::size(texts)); ++c)
        SetCityRowCell(CITY_SUPPLY_SPRITES[c], CPoint2i(CITY_SUPPLY_COLUMNS[c], CITY_SUPPLY_ROW_Y),
                       CITY_SUPPLY_TEXTS[c], CITY_ROWS_FONT, c == 3 ? CITY_ROWS_WIDE_CELL_WIDTH : CITY_ROWS_CELL_WIDTH,
                       texts[c]);
}

void CDDModeWrld::BuildDevelopmentRows(CCastle* pCastle)
{
    if (!pCastle)
        return;
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(CITY_DEVELOPMENT_TYPES)); ++i)
    {
        // Standing, and ordered but not yet finished.
        const int32_t nType = CITY_DEVELOPMENT_TYPES[i];
        const int32_t nFinished = pCastle->CountDevelopments(nType, DEVELOPMENT_FINISHED);
        const int32_t nOrdered = pCastle->CountDevelopments(nType, 0) - nFinished;
        SetCityRowCell(CITY_DEVELOPMENT_FIRST_SPRITE + i,
                       CPoint2i(CITY_DEVELOPMENT_X, CITY_DEVELOPMENT_FIRST_Y + i * CITY_DEVELOPMENT_ROW_HEIGHT),
                       CITY_DEVELOPMENT_FIRST_TEXT + i, CITY_ROWS_FONT, CITY_DEVELOPMENT_CELL_WIDTH,
                       CityRowText("+%d (%d)", nFinished, nOrdered));
    }
}

void CDDModeWrld::RefreshCityPanelRows()
{
    if (!m_pSelectedCastle)
        return;
    ShowSoldierRowCategory1(m_pSelectedCastle);
    ShowSoldierRowCategory0(m_pSelectedCastle);
    ShowSoldierRowCategory3(m_pSelectedCastle);
    ShowSoldierRowCategory2(m_pSelectedCastle);
    BuildSuppliesRows(m_pSelectedCastle);
    BuildDevelopmentRows(m_pSelectedCastle);
    // The status area above shows the same stock.
    UpdateCityInfoPanel(m_pSelectedCastle);
}
