#include "campaigndialogs/DDDlgConfirmTreaty.h"

#include "campaigndialogs/DDDlgCapturedCityPersonnelChoice.h"
#include "events/EventDialogParts.h"

#include "nations/Nation.h"
#include "nations/NationCampaign.h"
#include "nations/NationList.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/NationColorName.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{
const CPoint2i TREATY_LEFT_PANEL(39, 100);
const CPoint2i TREATY_RIGHT_PANEL(315, 100);
constexpr int32_t TREATY_TITLE_Y = 80;
constexpr int32_t TREATY_VALUE_X = 165;
constexpr int32_t TREATY_LABEL_X = 60;
constexpr int32_t TREATY_ROW_STEP = 88;
const CPoint2i TREATY_ENVOY_AT(14, 27);
const CPoint2i TREATY_ENVOY_TEXT_AT(65, 33);

// The nation's own name, as the castle panel shows it.
std::u16string TreatyWide(const char* pText)
{
    std::u16string text;
    for (const char* p = pText; p && *p; ++p)
        text += static_cast<char16_t>(static_cast<unsigned char>(*p));
    return text;
}

std::u16string TreatyNumber(int32_t nValue)
{
    const std::string text = std::to_string(nValue);
    return std::u16string(text.begin(), text.end());
}
} // namespace

CDDDlgConfirmTreaty::CDDDlgConfirmTreaty(CPerson* pEnvoy, CNation* pOffering, CNation* pReceiving,
                                         const CPoint2i& position, const char* pBackground, const char* pButton1Image,
                                         const char* pButton2Image, const CPoint2i& ptMessage,
                                         const CPoint2i& ptButton1, const CPoint2i& ptButton2, const char* pMessageTag,
                                         bool bNeutralTitles, int32_t dwFlags)
    : CDDDlgConfirm(position, pBackground, pButton1Image, pButton2Image, ptMessage, ptButton1, ptButton2,
                    pEnvoy ? nullptr : pMessageTag, false, dwFlags, true),
      m_pOfferingNation(pOffering), m_pReceivingNation(pReceiving), m_pEnvoy(pEnvoy), m_bNeutralTitles(bNeutralTitles)
{
    EVT_AddText(*this, 1,
                bNeutralTitles ? "LOCALTEXT_STD_TREATYCONFIRM_NATION_A" : "LOCALTEXT_STD_TREATYCONFIRM_OFFERING_NATION",
                CPoint2i(TREATY_LEFT_PANEL.x, TREATY_TITLE_Y));
    EVT_AddText(*this, 2,
                bNeutralTitles ? "LOCALTEXT_STD_TREATYCONFIRM_NATION_B"
                               : "LOCALTEXT_STD_TREATYCONFIRM_RECEIVING_NATION",
                CPoint2i(TREATY_RIGHT_PANEL.x, TREATY_TITLE_Y));
    LoadFlagImages();
    if (m_pOfferingNation)
        BuildNationPanel(*m_pOfferingNation, TREATY_LEFT_PANEL, true);
    if (m_pReceivingNation && m_pReceivingNation != m_pOfferingNation)
        BuildNationPanel(*m_pReceivingNation, TREATY_RIGHT_PANEL, false);
    if (m_pEnvoy)
        AddEnvoy(pMessageTag);
}

void CDDDlgConfirmTreaty::AddEnvoy(const char* pMessageTag)
{
    // The envoy's small picture and his words stand in the strip above the two nations' panels.
    const int32_t nID = m_pEnvoy->GetID();
    const std::string mini = CDDDlgCapturedCityPersonnelChoice::GetSizedPortraitPath(*m_pEnvoy, "Mini");
    NewImageSetSprite(mini.c_str(), ENVOY_PORTRAIT_SET, nID + ENVOY_PORTRAIT, 1, 1, TREATY_ENVOY_AT.x,
                      TREATY_ENVOY_AT.y, 1, false);
    if (CTextBlock* pText =
            EVT_AddText(*this, nID + ENVOY_TEXT, pMessageTag ? pMessageTag : "LOCALTEXT_STD_TREATYCONFIRM_ACCEPT_OFFER",
                        TREATY_ENVOY_TEXT_AT))
        pText->m_nDepth = ENVOY_TEXT_DEPTH;
}

void CDDDlgConfirmTreaty::LoadFlagImages()
{
    // Every colour's background and every nation's flag once: a nation may stand in a panel and in
    // the other's rows.
    for (int32_t nColour = 0; nColour < NATION_COLOURS; ++nColour)
    {
        char path[256];
        std::snprintf(path, sizeof(path), "images\\cmn\\nationflags\\cmn_btn_NationFlagBkgnd%sMini.bmp",
                      GAME_GetNationColorName(nColour));
        NewImageSet(GAME_GetEditionPath(path), FLAG_BACKGROUND_SET + nColour, 1, 2, false);
    }
    const CNation* pAny = m_pOfferingNation ? m_pOfferingNation : m_pReceivingNation;
    const CNationCampaign* pCampaign = pAny ? pAny->GetCampaign() : nullptr;
    if (!pCampaign)
        return;
    for (const CNation* pNation : pCampaign->GetNationList())
    {
        if (!pNation || pNation->GetID() < 0)
            continue;
        char path[256];
        std::snprintf(path, sizeof(path), "images\\cmn\\nationflags\\cmn_btn_NationFlag%.3d.bmp",
                      pNation->m_nNationFlagID >= 0 ? pNation->m_nNationFlagID : NATION_FLAG_DEFAULT);
        NewButtonImageSet(GAME_GetEditionPath(path), FLAG_SET + pNation->GetID(), -1, true);
    }
}

void CDDDlgConfirmTreaty::AddFlag(const CNation& nation, const CPoint2i& point)
{
    // Each flag shown has sprites of its own on the pictures loaded once.
    const int32_t nBackground = m_nNextFlagSprite++;
    const int32_t nFlag = m_nNextFlagSprite++;
    if (CDDImageSet* pBackground =
            GetImageSet(FLAG_BACKGROUND_SET + std::clamp(nation.m_nColorIndex, 0, NATION_COLOURS - 1)))
        NewSprite2(pBackground, nBackground, point.x, point.y, FLAG_DEPTH - 1);
    if (CDDImageSet* pFlag = GetImageSet(FLAG_SET + nation.GetID()))
        NewSprite2(pFlag, nFlag, point.x, point.y, FLAG_DEPTH);
}

void CDDDlgConfirmTreaty::CollectTopNations(const CNation& nation, int32_t nMask, CNationList& out)
{
    out.Clear(false);
    const CNationCampaign* pCampaign = nation.GetCampaign();
    if (!pCampaign)
        return;
    CNationList related;
    pCampaign->GetNationList().CollectByRelation(related, &nation, nMask);
    related.SortByStrengthDesc();
    for (int32_t i = 1; i <= related.GetCount() && i <= TOP_NATIONS; ++i)
        out.Add(related.GetAt(i));
}

void CDDDlgConfirmTreaty::BuildNationPanel(const CNation& nation, const CPoint2i& point, bool bLeft)
{
    // Ids of the right-hand panel lie apart from the left's, so one nation may stand in both.
    const int32_t nBase = nation.GetID() + (bLeft ? 0 : 1002);
    AddFlag(nation, point);
    EVT_AddPlainText(*this, nBase + ID_NAME, TreatyWide(nation.GetName().GetText()),
                     point + CPoint2i(TREATY_LABEL_X, 0), EVENT_NAME_FONT);
    EVT_AddText(*this, nBase + 511, "LOCALTEXT_STD_TREATYCONFIRM_NATION_MILITARY_STRENGTH",
                point + CPoint2i(TREATY_LABEL_X, 20));
    const CNationCampaign* pCampaign = nation.GetCampaign();
    EVT_AddPlainText(*this, nBase + ID_MILITARY_VALUE,
                     TreatyNumber(pCampaign ? pCampaign->GetMilitaryPowerOf(nation.GetID()) : 0),
                     point + CPoint2i(TREATY_VALUE_X, 20), EVENT_VALUE_FONT);
    EVT_AddText(*this, nBase + 1012, "LOCALTEXT_STD_TREATYCONFIRM_NATION_ECO_STRENGTH",
                point + CPoint2i(TREATY_LABEL_X, 40));
    EVT_AddPlainText(*this, nBase + ID_ECONOMY_VALUE,
                     TreatyNumber(static_cast<int32_t>(nation.GetEconomyRating() * 100.0)),
                     point + CPoint2i(TREATY_VALUE_X, 40), EVENT_VALUE_FONT);
    CNationList allies;
    CollectTopNations(nation, RELATION_MASK_ALLY, allies);
    EVT_AddText(*this, nBase + 3517, "LOCALTEXT_STD_TREATYCONFIRM_TOP_3_STRONG_ALLIES", point + CPoint2i(5, 65));
    AddNationRow(allies, nation, point + CPoint2i(5, 85), nBase + ID_FIRST_ALLY, nBase + ID_NO_ALLY);
    CNationList enemies;
    CollectTopNations(nation, RELATION_MASK_ENEMY, enemies);
    EVT_AddText(*this, nBase + 4018, "LOCALTEXT_STD_TREATYCONFIRM_TOP_3_STRONG_ENEMIES",
                point + CPoint2i(5, 65 + TREATY_ROW_STEP));
    AddNationRow(enemies, nation, point + CPoint2i(5, 85 + TREATY_ROW_STEP), nBase + ID_FIRST_ENEMY,
                 nBase + ID_NO_ENEMY);
}

void CDDDlgConfirmTreaty::AddNationRow(const CNationList& nations, const CNation& /*panelNation*/,
                                       const CPoint2i& point, int32_t nFirstID, int32_t nNoneID)
{
    if (nations.GetCount() == 0)
    {
        EVT_AddText(*this, nNoneID, "LOCALTEXT_STD_TREATYCONFIRM_NONE", point);
        return;
    }
    // Each nation of the row: its flag, its name under it.
    for (int32_t i = 1; i <= nations.GetCount(); ++i)
    {
        const CNation* pNation = nations.GetAt(i);
        const CPoint2i at = point + CPoint2i((i - 1) * 82, 0);
        AddFlag(*pNation, at);
        EVT_AddPlainText(*this, nFirstID + i - 1, TreatyWide(pNation->GetName().GetText()), at + CPoint2i(0, 40),
                         EVENT_NAME_FONT);
    }
}
