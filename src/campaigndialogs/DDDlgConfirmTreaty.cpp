/*
 * Extends the yes/no confirmation with two nation panels and, when there is an envoy, his portrait
 * and words. Everything is built once in the constructor, and the order matters: the titles come
 * first because a panel measures its title to place the nation's name, and the flag pictures come
 * before the panels because flags are looked up by set id. Each panel collects the nation's
 * strongest allies and enemies and draws them as rows of flags. Sprite and text ids are derived
 * from nation or person ids plus fixed offsets, which keeps the left and right side apart.
 */
#include "campaigndialogs/DDDlgConfirmTreaty.h"

#include "dialogs/DialogHelpers.h"
#include "events/EventDialogParts.h"
#include "events/PersonPortraitCard.h"
#include "foundation/FlagWords.h"
#include "foundation/MathHelpers.h"

#include "nations/Nation.h"
#include "nations/NationCampaign.h"
#include "nations/NationList.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/NationColorName.h"
#include "shell/TextFitting.h"
#include "shell/TextStartup.h"
#include "ui/DDSprite.h"
#include "ui/LocalTextManager.h"
#include "ui/TextBlock.h"
#include "units/UnitType.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{
const CPoint2i TREATY_LEFT_PANEL(39, 100);
const CPoint2i TREATY_RIGHT_PANEL(315, 100);
const CPoint2i TREATY_LEFT_TITLE(40, 80);
const CPoint2i TREATY_RIGHT_TITLE(320, 80);
const CPoint2i TREATY_INFO_BOX_AT(36, 77);
// Lower than the flag backgrounds at 32666, the flags at 32667 and the panel texts at 32717; keep
// that order, as the box covers the same area as they do.
constexpr int32_t TREATY_INFO_BOX_DEPTH = 32617;
// Counted from the panel's corner, so the values stand at 39 + 165 = 204 on the left and 315 + 165
// = 480 on the right.
constexpr int32_t TREATY_VALUE_X = 165;
constexpr int32_t TREATY_FLAG_GAP = 12;
constexpr int32_t TREATY_NAME_GAP = 8;
const CPoint2i TREATY_ENVOY_AT(10, 32);
const CPoint2i TREATY_ENVOY_TEXT_AT(145, 50);
const CPoint2i TREATY_ENVOY_POINTER_AT(70, 32);

// The edition without a flag words the panels in its own texts.
struct STreatyTags
{
    const char* pOffering;
    const char* pReceiving;
    const char* pMilitary;
    const char* pEconomy;
    const char* pAllies;
    const char* pEnemies;
    const char* pNone;
    const char* pAcceptOffer;
};

// Both tables are filled by position, so a new field has to be added at the same place in each.
// They are static, so the returned reference stays valid after the call.
const STreatyTags& TreatyTags()
{
    static const STreatyTags s_treatyStandard = {"LOCALTEXT_STD_TREATYCONFIRM_OFFERING_NATION",
                                                 "LOCALTEXT_STD_TREATYCONFIRM_RECEIVING_NATION",
                                                 "LOCALTEXT_STD_TREATYCONFIRM_NATION_MILITARY_STRENGTH",
                                                 "LOCALTEXT_STD_TREATYCONFIRM_NATION_ECO_STRENGTH",
                                                 "LOCALTEXT_STD_TREATYCONFIRM_TOP_3_STRONG_ALLIES",
                                                 "LOCALTEXT_STD_TREATYCONFIRM_TOP_3_STRONG_ENEMIES",
                                                 "LOCALTEXT_STD_TREATYCONFIRM_NONE",
                                                 "LOCALTEXT_STD_TREATYCONFIRM_ACCEPT_OFFER"};
    static const STreatyTags s_treatyJusk = {"LOCALTEXT_Jusk_CONFIRMTREATY_OFFERING_NATION",
                                             "LOCALTEXT_Jusk_CONFIRMTREATY_RECEIVING_NATION",
                                             "LOCALTEXT_Jusk_CONFIRMTREATY_NATION_MILITARY_STRENGTH",
                                             "LOCALTEXT_Jusk_CONFIRMTREATY_NATION_ECO_STRENGTH",
                                             "LOCALTEXT_Jusk_TOP_3_STRONG_ALLIES",
                                             "LOCALTEXT_Jusk_CONFIRMTREATY_TOP_3_STRONG_ENEMIES",
                                             "LOCALTEXT_Jusk_CONFIRMTREATY_NONE",
                                             "LOCALTEXT_Jusk_CONFIRMTREATY_ACCEPT_OFFER"};
    return GAME_GetEdition() == EDITION_JUSK ? s_treatyJusk : s_treatyStandard;
}

// A null text becomes an empty string; building a u16string from a null pointer would be
// undefined.
std::u16string TreatyWide(const WCHAR* pText)
{
    return pText ? std::u16string(pText) : std::u16string();
}

// std::to_string yields only ASCII digits and a minus sign here, so widening it character by
// character is exact.
std::u16string TreatyNumber(int32_t nValue)
{
    const std::string text = std::to_string(nValue);
    return std::u16string(text.begin(), text.end());
}
} // namespace

// With an envoy the base gets a null message tag, because AddEnvoy writes the message beside his
// portrait instead; without one the base shows it.
CDDDlgConfirmTreaty::CDDDlgConfirmTreaty(CPerson* pEnvoy, CNation* pOffering, CNation* pReceiving,
                                         const CPoint2i& position, const char* pBackground, const char* pButton1Image,
                                         const char* pButton2Image, const CPoint2i& ptMessage,
                                         const CPoint2i& ptButton1, const CPoint2i& ptButton2, const char* pMessageTag,
                                         bool bNeutralTitles, int32_t dwFlags)
    : CDDDlgConfirm(position, pBackground, pButton1Image, pButton2Image, ptMessage, ptButton1, ptButton2,
                    pEnvoy ? nullptr : pMessageTag, false, dwFlags, true),
      m_pOfferingNation(pOffering), m_pReceivingNation(pReceiving), m_pEnvoy(pEnvoy), m_bNeutralTitles(bNeutralTitles)
{
    // Has to run before the panels: BuildNationPanel looks up text blocks 1 and 2 to keep the name
    // clear of the title.
    AddTitles();
    // Has to run before the panels too, as AddFlag only fetches image sets that are already
    // loaded.
    LoadFlagImages();
    if (m_pOfferingNation)
        BuildNationPanel(*m_pOfferingNation, TREATY_LEFT_PANEL, true);
    // A nation treating with itself gets the left panel only. Either nation may be null, and its
    // side then shows just the title.
    if (m_pReceivingNation && m_pReceivingNation != m_pOfferingNation)
        BuildNationPanel(*m_pReceivingNation, TREATY_RIGHT_PANEL, false);
    NewImageSetSprite(GAME_GetEditionPath("images\\cmn\\cmn_panel_nation_treaty_infobox.BMP"), INFO_BOX_SET, INFO_BOX,
                      1, 1, TREATY_INFO_BOX_AT.x, TREATY_INFO_BOX_AT.y, TREATY_INFO_BOX_DEPTH, true);
    if (m_pEnvoy)
        AddEnvoy(pMessageTag);
}

void CDDDlgConfirmTreaty::AddTitles()
{
    // The neutral titles use the standard tags in both editions, so this test comes before the one
    // for the edition.
    if (m_bNeutralTitles)
    {
        AddPanelText(1, "LOCALTEXT_STD_TREATYCONFIRM_NATION_A", TREATY_LEFT_TITLE);
        AddPanelText(2, "LOCALTEXT_STD_TREATYCONFIRM_NATION_B", TREATY_RIGHT_TITLE);
        return;
    }
    // The edition without a flag leaves its own titles at the depth its texts come with.
    if (GAME_GetEdition() == EDITION_JUSK)
    {
        NewTextBlock(1, DLG_GetTextTemplate(TreatyTags().pOffering), TREATY_LEFT_TITLE);
        NewTextBlock(2, DLG_GetTextTemplate(TreatyTags().pReceiving), TREATY_RIGHT_TITLE);
        return;
    }
    AddPanelText(1, TreatyTags().pOffering, TREATY_LEFT_TITLE);
    AddPanelText(2, TreatyTags().pReceiving, TREATY_RIGHT_TITLE);
}

CTextBlock* CDDDlgConfirmTreaty::AddPanelText(int32_t nID, const char* pTag, const CPoint2i& point)
{
    CTextBlock* pBlock = NewTextBlock(nID, DLG_GetTextTemplate(pTag), point);
    if (pBlock)
        pBlock->m_nDepth = PANEL_TEXT_DEPTH;
    return pBlock;
}

void CDDDlgConfirmTreaty::AddEnvoy(const char* pMessageTag)
{
    // The envoy and his words stand in the strip above the two nations' panels, a pointer from him
    // to what he says.
    const int32_t nID = m_pEnvoy->GetID();
    // Sprite ids are offset by the envoy's own id while the image sets have fixed ids, so the
    // dialog has room for one envoy.
    GAME_AddPersonPortraitToDialog(*this, *m_pEnvoy, TREATY_ENVOY_AT, ENVOY_PORTRAIT_SET, nID + ENVOY_PORTRAIT,
                                   ENVOY_ICON_SET, nID + ENVOY_ICON);
    // A null message tag falls back to the edition's text for accepting an offer.
    if (CTextBlock* pText =
            NewTextBlock(nID + ENVOY_TEXT, DLG_GetTextTemplate(pMessageTag ? pMessageTag : TreatyTags().pAcceptOffer),
                         TREATY_ENVOY_TEXT_AT))
        pText->m_nDepth = ENVOY_TEXT_DEPTH;
    NewImageSetSprite(GAME_GetEditionPath("images\\wrld\\dlgEventWithOptions_DialogRight.bmp"), ENVOY_POINTER_SET,
                      ENVOY_POINTER, 1, 1, TREATY_ENVOY_POINTER_AT.x, TREATY_ENVOY_POINTER_AT.y, 1, true);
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
        // The backgrounds take set ids 8 to 25 for colours 0 to 17. FLAG_SET starts at 27, so
        // raising NATION_COLOURS above 19 would run into the flags' ids.
        NewImageSet(GAME_GetEditionPath(path), FLAG_BACKGROUND_SET + nColour, 1, 2, false);
    }
    // Either nation leads to the campaign whose list is walked. Without a campaign no flag is
    // loaded, and AddFlag then returns a width of 0.
    const CNation* pAny = m_pOfferingNation ? m_pOfferingNation : m_pReceivingNation;
    const CNationCampaign* pCampaign = pAny ? pAny->GetCampaign() : nullptr;
    if (!pCampaign)
        return;
    for (const CNation* pNation : pCampaign->GetNationList())
    {
        // A negative id would reach down into the backgrounds' sets: -2 gives 27 - 2 = 25, the
        // last colour's.
        if (!pNation || pNation->GetID() < 0)
            continue;
        char path[256];
        // The number is padded to three digits, so flag 7 loads cmn_btn_NationFlag007.bmp. A
        // negative flag id uses the default flag.
        std::snprintf(path, sizeof(path), "images\\cmn\\nationflags\\cmn_btn_NationFlag%.3d.bmp",
                      pNation->m_nNationFlagID >= 0 ? pNation->m_nNationFlagID : NATION_FLAG_DEFAULT);
        NewButtonImageSet(GAME_GetEditionPath(path), FLAG_SET + pNation->GetID(), -1, false);
    }
}

// Draws the colour background and the flag over it at the same point. Nation 5 gets flag 514 and
// background 13 on the left, 1516 and 1015 on the right.
int32_t CDDDlgConfirmTreaty::AddFlag(const CNation& nation, const CPoint2i& point, bool bLeft)
{
    int32_t nFlag = nation.GetID() + (bLeft ? FLAG_LEFT : FLAG_RIGHT);
    int32_t nBackground = nation.GetID() + (bLeft ? BACKGROUND_LEFT : BACKGROUND_RIGHT);
    // A nation shown twice on one side (a panel's nation in the other's rows) gets ids of its own.
    if (GetSprite(nFlag) || GetSprite(nBackground))
    {
        // Both ids are replaced even if only one was taken, so the first such flag uses 60000 and
        // 60001, the next 60002 and 60003.
        nFlag = m_nNextSpareSprite++;
        nBackground = m_nNextSpareSprite++;
    }
    // The clamp keeps the set id among the loaded backgrounds: colour 20 uses set 25, colour -1
    // uses set 8. A missing background does not keep the flag from being drawn.
    if (CDDImageSet* pBackground =
            GetImageSet(FLAG_BACKGROUND_SET + std::clamp(nation.m_nColorIndex, 0, NATION_COLOURS - 1)))
        NewSprite2(pBackground, nBackground, point.x, point.y, FLAG_DEPTH - 1);
    CDDImageSet* pSet = GetImageSet(FLAG_SET + nation.GetID());
    CDDSprite* pFlag = pSet ? NewSprite2(pSet, nFlag, point.x, point.y, FLAG_DEPTH) : nullptr;
    return pFlag ? pFlag->m_nWidth : 0;
}

void CDDDlgConfirmTreaty::CollectTopNations(const CNation& nation, int32_t nMask, CNationList& out)
{
    // Cleared before anything can fail, so a nation without a campaign gives an empty list and not
    // the caller's old entries.
    out.Clear(false);
    const CNationCampaign* pCampaign = nation.GetCampaign();
    if (!pCampaign)
        return;
    CNationList related;
    pCampaign->GetNationList().CollectByRelation(related, &nation, nMask);
    // Sorting has to come before the cut below, or the first three found would be taken instead of
    // the strongest. GetAt counts from 1.
    related.SortByStrengthDesc();
    for (int32_t i = 1; i <= related.GetCount() && i <= TOP_NATIONS; ++i)
        out.Add(related.GetAt(i));
}

// Tries three sources in turn: the local text found for the nation's name, the ruler's localized
// name, and last the raw name.
std::u16string CDDDlgConfirmTreaty::GetShownName(CNation& nation)
{
    // An id below 1 counts as no text, and the text manager may be null; both lead on to the
    // ruler.
    const int32_t nText = GAME_LookupNationNameId(nation.GetName().GetText());
    if (const CTextBlock* pBlock =
            nText >= 1 && g_pLocalTextManager ? g_pLocalTextManager->GetTextBlock(nText) : nullptr)
        return TreatyWide(pBlock->GetText());
    if (CPerson* pRuler = nation.GetRuler(false))
        return TreatyWide(pRuler->GetLocalizedName());
    // A nation without a text and without a ruler still has a name.
    const char* pName = nation.GetName().GetText();
    // Each byte goes through unsigned char before it is widened. Where char is signed, byte 0xE9
    // would otherwise become U+FFE9 instead of U+00E9.
    std::u16string name;
    for (const char* p = pName; p && *p; ++p)
        name += static_cast<char16_t>(static_cast<unsigned char>(*p));
    return name;
}

int32_t CDDDlgConfirmTreaty::GetShownMilitaryStrength(const CNation& nation)
{
    // The strength is divided by the default unit factor and rounded, so 900 with a factor of 1.5
    // reads 600. A factor of zero or less cannot be divided by sensibly, and the raw strength is
    // shown.
    const double dFactor = UNIT_GetDefaultFactor();
    return dFactor > 0.0 ? MATH_RoundFloat(static_cast<float>(nation.GetStrength() / dFactor)) : nation.GetStrength();
}

void CDDDlgConfirmTreaty::BuildNationPanel(CNation& nation, const CPoint2i& point, bool bLeft)
{
    // The shift keeps the two panels' texts apart: the name of nation 5 has id 15 on the left and
    // 1017 on the right.
    const int32_t nBase = nation.GetID() + (bLeft ? 0 : RIGHT_PANEL_SHIFT);
    const STreatyTags& tags = TreatyTags();
    // Drawn first because its width places the labels and spaces the rows further down.
    const int32_t nFlagWidth = AddFlag(nation, point, bLeft);
    // The name stands right of the panel's title, clear of a long title.
    CPoint2i nameAt = point + CPoint2i(TREATY_VALUE_X, -20);
    // The title's m_nX includes the dialog's corner while the name is placed relative to the
    // dialog, so the corner is taken off. On the left the name stands at 204 by default. A title
    // 150 wide ends at 40 + 150 + 8 = 198 and changes nothing; one 180 wide pushes the name to
    // 228.
    if (CTextBlock* pTitle = GetTextBlock(bLeft ? 1 : 2))
        nameAt.x =
            std::max(nameAt.x, pTitle->m_nX - GetTopLeft().x + GAME_GetTextBlockSize(pTitle, -1).cx + TREATY_NAME_GAP);
    if (CTextBlock* pName = EVT_AddPlainText(*this, nBase + ID_NAME, GetShownName(nation), nameAt, EVENT_NAME_FONT))
        pName->m_nDepth = PANEL_TEXT_DEPTH;
    // A flag 32 wide puts the labels 42 right of the panel's corner; without a flag picture they
    // move in to 10.
    const int32_t nLabelX = nFlagWidth + 10;
    AddPanelText(nBase + ID_MILITARY_LABEL, tags.pMilitary, point + CPoint2i(nLabelX, 0));
    if (CTextBlock* pValue =
            EVT_AddPlainText(*this, nBase + ID_MILITARY_VALUE, TreatyNumber(GetShownMilitaryStrength(nation)),
                             point + CPoint2i(TREATY_VALUE_X, 0), EVENT_VALUE_FONT))
        pValue->m_nDepth = PANEL_TEXT_DEPTH;
    AddPanelText(nBase + ID_ECONOMY_LABEL, tags.pEconomy, point + CPoint2i(nLabelX, 20));
    // The rating is a fraction shown as a whole number, so 0.37 reads 37.
    if (CTextBlock* pValue =
            EVT_AddPlainText(*this, nBase + ID_ECONOMY_VALUE,
                             TreatyNumber(MATH_RoundFloat(static_cast<float>(nation.GetEconomyRating() * 100.0))),
                             point + CPoint2i(TREATY_VALUE_X, 20), EVENT_VALUE_FONT))
        pValue->m_nDepth = PANEL_TEXT_DEPTH;
    CNationList allies;
    CollectTopNations(nation, RELATION_MASK_ALLY, allies);
    AddPanelText(nBase + ID_ALLIES_LABEL, tags.pAllies, point + CPoint2i(5, 50));
    // The point of the flags and the point of the text for an empty list are given separately, as
    // the text stands 5 higher than the flags would.
    AddNationRow(allies, point + CPoint2i(5, 75), nFlagWidth, bLeft, nBase + ID_NO_ALLY, point + CPoint2i(5, 70));
    CNationList enemies;
    CollectTopNations(nation, RELATION_MASK_ENEMY, enemies);
    AddPanelText(nBase + ID_ENEMIES_LABEL, tags.pEnemies, point + CPoint2i(5, 125));
    AddNationRow(enemies, point + CPoint2i(5, 150), nFlagWidth, bLeft, nBase + ID_NO_ENEMY, point + CPoint2i(5, 145));
}

// The step comes from the width of the panel nation's own flag, not from each flag in the row.
// With a width of 30 the three flags start at 0, 42 and 84; with a width of 0 they are only 12
// apart.
void CDDDlgConfirmTreaty::AddNationRow(const CNationList& nations, const CPoint2i& point, int32_t nFlagWidth,
                                       bool bLeft, int32_t nNoneID, const CPoint2i& ptNone)
{
    if (nations.GetCount() == 0)
    {
        AddPanelText(nNoneID, TreatyTags().pNone, ptNone);
        return;
    }
    // The flags stand side by side, a small gap between them.
    for (int32_t i = 1; i <= nations.GetCount(); ++i)
        AddFlag(*nations.GetAt(i), point + CPoint2i((i - 1) * (nFlagWidth + TREATY_FLAG_GAP), 0), bLeft);
}
