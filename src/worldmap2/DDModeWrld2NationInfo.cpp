// The nation panel of the second world map: a territory's owner, his ruler and his forces over all
// his castles, held and made a month (the month's figures cut as the clan panel's are). It stands
// under the year, out of the way of the territory panel at the bottom right, and shows while the
// player wants it: a right click on a territory brings it, a click on it puts it away.
#include "worldmap2/DDModeWrld2.h"

#include "campaign/CampaignData.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/CodePage1252.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/TextStartup.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/LocalTextManager.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"
#include "worldmap2/World2Economy.h"

#include <cstdio>
#include <string>

namespace
{
constexpr int32_t NATION_PANEL_SPRITE = 38;
constexpr int32_t NATION_PANEL_SET = 1633;
constexpr int32_t NATION_PANEL_DEPTH = 120;
constexpr int32_t NATION_TEXT_DEPTH = 32567;
// The panel's texts: the sprite ids 39..50 of its rows, above the screen's other text blocks.
constexpr int32_t NATION_TEXT_BASE = 6000;
const CPoint2i NATION_PANEL_AT(16, 92);
constexpr int32_t LABEL_X = 14;
constexpr int32_t TOTAL_X = 150;
constexpr int32_t MONTH_X = 226;

// A row of the panel: its label and the one or two values it shows.
struct SNationRow
{
    int32_t nLabel;
    const char* pTag;
    int32_t nValue1;
    int32_t nValue2;
    int32_t nY;
};
constexpr SNationRow NATION_ROWS[] = {
    {40, "LOCALTEXT_Bexa_WRLD2_TERRITORY_INFO_LABLE_CLAN_NAME", 39, -1, 8},
    {42, "LOCALTEXT_Bexa_WRLD2_NATION_INFO_LABEL_RULER", 41, -1, 26},
    {45, "LOCALTEXT_Bexa_WRLD2_CLAN_INFO_LABLE_RIFLE", 43, 44, 62},
    {48, "LOCALTEXT_Bexa_WRLD2_CLAN_INFO_LABLE_CAVALRY", 46, 47, 80},
    {51, "LOCALTEXT_Bexa_WRLD2_CLAN_INFO_LABLE_SOLDIER", 49, 50, 98},
};
// The heading over the two columns of figures.
constexpr int32_t NATION_HEADING = 52;

std::u16string NationWide(const std::string& text)
{
    std::u16string wide;
    for (unsigned char c : text)
        wide += CP1252_ToWide(c);
    return wide;
}

std::u16string NationNumber(int32_t nValue)
{
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%d", nValue);
    return NationWide(buffer);
}
} // namespace

void CDDModeWrld2::BuildNationInfoPanel()
{
    CDDImageSet* pSet = m_pScene->NewImageSet(GAME_GetEditionPath("images\\wrld2\\bexa_wrld_NationInfoPanel.BMP"),
                                              NATION_PANEL_SET, 1, 1, nullptr, false);
    m_pNationPanel =
        pSet ? m_pScene->NewSprite2(pSet, NATION_PANEL_SPRITE, NATION_PANEL_AT.x, NATION_PANEL_AT.y, NATION_PANEL_DEPTH)
             : nullptr;
    if (!m_pNationPanel)
        return;
    m_pNationPanel->SetVisible(false);
    for (const SNationRow& row : NATION_ROWS)
    {
        const CPoint2i at = NATION_PANEL_AT + CPoint2i(0, row.nY);
        MakeLabelText(NATION_TEXT_BASE + row.nLabel, row.pTag, at + CPoint2i(LABEL_X, 0), NATION_TEXT_DEPTH);
        MakeValueText(NATION_TEXT_BASE + row.nValue1, at + CPoint2i(TOTAL_X - (row.nValue2 < 0 ? 40 : 0), 0),
                      NATION_TEXT_DEPTH);
        if (row.nValue2 >= 0)
            MakeValueText(NATION_TEXT_BASE + row.nValue2, at + CPoint2i(MONTH_X, 0), NATION_TEXT_DEPTH);
    }
    MakeLabelText(NATION_TEXT_BASE + NATION_HEADING,
                  "LOCALTEXT_Bexa_WRLD2_TERRITORY_INFO_LABLE_INVENTORY_AND_PRODUCTION",
                  NATION_PANEL_AT + CPoint2i(TOTAL_X, 44), NATION_TEXT_DEPTH);
    HideNationInfo();
}

void CDDModeWrld2::ShowNationInfo(const CNation* pNation)
{
    if (!pNation || !m_pNationPanel || !m_pCampaignData)
        return;
    const int32_t nID = pNation->GetID();
    const int32_t nNameText = GAME_LookupNationNameId(pNation->GetName().GetText());
    const CTextBlock* pName = g_pLocalTextManager ? g_pLocalTextManager->GetTextBlock(nNameText) : nullptr;
    const bool bOwnText = pName && pName->GetTextString() != u"?";
    SetValueText(NATION_TEXT_BASE + 39, bOwnText ? pName->GetTextString() : NationWide(pNation->GetName().GetText()));
    CPerson* pRuler = pNation->GetRulerNoCheck();
    SetValueText(NATION_TEXT_BASE + 41, pRuler ? std::u16string(pRuler->GetLocalizedName()) : u"-");
    const double dFactor = WORLD2_ProductionFactor(pNation);
    const std::pair<int32_t, EWorld2Good> rows[] = {
        {43, WORLD2_GOOD_RIFLES}, {46, WORLD2_GOOD_CAVALRY}, {49, WORLD2_GOOD_SOLDIERS}};
    for (const auto& [nText, eGood] : rows)
    {
        SetValueText(NATION_TEXT_BASE + nText, NationNumber(WORLD2_NationTotal(*m_pCampaignData, nID, eGood, true)));
        SetValueText(
            NATION_TEXT_BASE + nText + 1,
            NationNumber(static_cast<int32_t>(WORLD2_NationProduction(*m_pCampaignData, nID, eGood, true) * dFactor)));
    }
    m_pNationPanel->SetVisible(true);
    for (int32_t nText = 39; nText <= NATION_HEADING; ++nText)
        if (CTextBlock* pText = m_pScene->GetTextBlock(NATION_TEXT_BASE + nText))
            pText->SetVisible(true);
}

void CDDModeWrld2::HideNationInfo()
{
    if (m_pNationPanel)
        m_pNationPanel->SetVisible(false);
    for (int32_t nText = 39; nText <= NATION_HEADING; ++nText)
        if (CTextBlock* pText = m_pScene ? m_pScene->GetTextBlock(NATION_TEXT_BASE + nText) : nullptr)
            pText->SetVisible(false);
}
