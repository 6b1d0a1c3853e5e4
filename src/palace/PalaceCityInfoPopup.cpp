// The palace's city information pop-up: what the player knows of a castle on the map (its owner,
// name, governor, and its supplies and soldiers where he may see them), and, when another nation
// is selected, how the owner stands toward it and why: the owner's recorded causes of friendliness
// toward that nation, summed by kind. The lines are made on first need and move with the pop-up.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "nations/CauseEffectList.h"
#include "nations/Nation.h"
#include "nations/NationAIData.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"

#include <cstdio>

namespace
{
constexpr const char* CITY_INFO_CAUSES_PICTURE = "images\\wrld\\dlgPalace_info_popup_causes.BMP";
constexpr int32_t CITY_INFO_CAUSES_SET = 205744;
constexpr int32_t CITY_INFO_LINES = 5;
constexpr int32_t CITY_INFO_LINE_HEIGHT = 18;
constexpr int32_t CITY_INFO_CAUSE_HEIGHT = 16;
const CPoint2i CITY_INFO_MARGIN(8, 8);
constexpr int32_t CITY_INFO_VALUE_DX = 84;
constexpr int32_t CITY_INFO_CAUSE_VALUE_DX = 140;
constexpr int32_t CITY_INFO_DEPTH = 1602;

// The five lines: owner, city, governor, supplies, soldiers (label and value text ids follow on).
constexpr const char* CITY_INFO_LINE_TAGS[CITY_INFO_LINES] = {
    "LOCALTEXT_PALACE_CITY_INFO_OWNER", "LOCALTEXT_PALACE_CITY_INFO_CITY", "LOCALTEXT_PALACE_CITY_INFO_GOVERNOR",
    "LOCALTEXT_PALACE_CITY_INFO_SUPPLIES", "LOCALTEXT_PALACE_CITY_INFO_SOLDIERS"};

// Each cause line: its label and the kinds of friendliness change it sums.
struct SCityInfoCause
{
    const char* pTag;
    DWORD dwMask;
};
constexpr SCityInfoCause CITY_INFO_CAUSE_LINES[CDDDlgPalace::CITY_INFO_CAUSES] = {
    {"LOCALTEXT_PALACE_CITY_INFO_CAUSE_COMMON_ENEMY", 0x4000},
    {"LOCALTEXT_PALACE_CITY_INFO_CAUSE_RULER", 0x200},
    {"LOCALTEXT_PALACE_CITY_INFO_CAUSE_ATTACKS", 0x8},
    {"LOCALTEXT_PALACE_CITY_INFO_CAUSE_ARMIES", 0x40},
    {"LOCALTEXT_PALACE_CITY_INFO_CAUSE_HOSTILE_ACTS", 0x80},
    {"LOCALTEXT_PALACE_CITY_INFO_CAUSE_CRIMES", 0x200034},
    {"LOCALTEXT_PALACE_CITY_INFO_CAUSE_MARRIAGES", 0x400000},
    {"LOCALTEXT_PALACE_CITY_INFO_CAUSE_DIPLOMACY", 0x110001},
    {"LOCALTEXT_PALACE_CITY_INFO_CAUSE_BROKEN_TREATIES", 0xe2002},
    {"LOCALTEXT_PALACE_CITY_INFO_CAUSE_TREATIES", 0x809c00},
    {"LOCALTEXT_PALACE_CITY_INFO_CAUSE_TIME", 0x100},
};

std::u16string CityInfoNumber(const char* pFormat, int32_t n)
{
    char text[32];
    std::snprintf(text, sizeof(text), pFormat, n);
    return PalaceWiden(text);
}

// A cause's sum: a plus before a gain, its own minus before a loss, a blank before nothing.
std::u16string CityInfoCauseText(int32_t n)
{
    return CityInfoNumber(n > 0 ? "+%d" : n < 0 ? "%d" : " %d", n);
}

std::u16string CityInfoNationName(CNation& nation)
{
    const CMyString name = nation.GetName();
    if (name.GetLength() > 0)
        return PalaceWiden(name.GetText());
    CPerson* pRuler = nation.GetRuler(false);
    return pRuler ? std::u16string(pRuler->GetName()) : std::u16string();
}
} // namespace

int32_t CDDDlgPalace::SumFriendlinessCauses(const CNation& owner, int32_t nOtherID, DWORD dwMask) const
{
    int32_t nSum = 0;
    for (const CCauseEffect& record : owner.m_AIData.m_CauseEffects.GetRecords())
        if (record.m_nOtherNationID == nOtherID && (static_cast<DWORD>(record.m_nCause) & dwMask) != 0)
            nSum += record.m_nAmount;
    return nSum;
}

void CDDDlgPalace::UpdateCityInfoPopup(const CCastle* pCastle, const CPoint2i& position)
{
    CCampaignData* pCampaign = GetCampaign();
    CDDSprite* pBackground = GetSprite(INFO_POPUP_SPRITE);
    if (!pCastle || !pCampaign || !pBackground)
        return;
    CNation* pOwner = pCampaign->FindNation(pCastle->GetNationID());
    CNation* pSelected = pCampaign->FindNation(m_nSelectedNationID);
    pBackground->SetPosition(position.x, position.y, false);
    // A line's label and value, made on first need at their places beside the pop-up's corner.
    auto line = [&](int32_t nLabelID, const char* pTag, int32_t nRowY, int32_t nValueDX) -> CTextBlock*
    {
        const CPoint2i at(pBackground->m_nX + CITY_INFO_MARGIN.x, pBackground->m_nY + CITY_INFO_MARGIN.y + nRowY);
        // A line without a value (the causes' heading) is given no value offset.
        for (const int32_t nID : {nLabelID, nLabelID + 1})
        {
            if (nID != nLabelID && nValueDX <= 0)
                break;
            CTextBlock* pText = GetTextBlock(nID);
            if (!pText)
                if (const CTextBlock* pTemplate = DLG_GetTextTemplate(nID == nLabelID ? pTag : "LOCALTEXT_PALACE_NONE"))
                    pText = NewTextBlock(nID, pTemplate, at);
            if (!pText)
                continue;
            pText->m_nX = at.x + (nID == nLabelID ? 0 : nValueDX);
            pText->m_nY = at.y;
            pText->m_nDepth = CITY_INFO_DEPTH;
        }
        return nValueDX > 0 ? GetTextBlock(nLabelID + 1) : GetTextBlock(nLabelID);
    };
    std::u16string values[CITY_INFO_LINES];
    CTextBlock* apValues[CITY_INFO_LINES] = {};
    for (int32_t i = 0; i < CITY_INFO_LINES; ++i)
    {
        apValues[i] =
            line(CITY_INFO_FIRST_TEXT + 2 * i, CITY_INFO_LINE_TAGS[i], i * CITY_INFO_LINE_HEIGHT, CITY_INFO_VALUE_DX);
        if (CTextBlock* pLabel = GetTextBlock(CITY_INFO_FIRST_TEXT + 2 * i))
            pLabel->SetVisible(true);
        if (apValues[i])
            apValues[i]->SetVisible(true);
    }
    // Owner: a castle without one leaves the line as it was.
    if (pOwner && apValues[0])
        apValues[0]->SetText(CityInfoNationName(*pOwner));
    if (apValues[1])
        apValues[1]->SetText(CDDModeWrld::GetCastleDisplayName(*pCastle));
    if (apValues[2])
    {
        CPerson* pRuler = pOwner ? pOwner->GetRuler(false) : nullptr;
        if (pCastle->IsCapital())
        {
            if (pRuler)
                apValues[2]->SetText(pRuler->GetName());
        }
        else if (CPerson* pGovernor = pCastle->GetGovernor())
            apValues[2]->SetText(pGovernor->GetName());
        else
            apValues[2]->SetText(PalaceTagText("LOCALTEXT_PALACE_NONE"));
    }
    // Supplies and soldiers are the player's to see only in his own castles and those he watches.
    const bool bKnown = m_pPlayerNation &&
                        (pCastle->GetNationID() == m_pPlayerNation->GetID() || pCastle->IsVisibleTo(m_pPlayerNation));
    if (apValues[3])
        apValues[3]->SetText(bKnown ? CityInfoNumber("%d", pCastle->m_Resource.m_nSupplies) : u"????");
    if (apValues[4])
        apValues[4]->SetText(bKnown ? CityInfoNumber("%d", pCastle->GetTotalSoldiers()) : u"????");
    // The attitude toward the selected nation, on a panel of its own under the pop-up; a castle
    // without owner leaves it as it was.
    if (!pOwner && pSelected)
        return;
    const bool bAttitude = pOwner && pSelected && pOwner != pSelected;
    CDDSprite* pCauses = GetSprite(CITY_INFO_CAUSES_SPRITE);
    if (!pCauses && bAttitude)
        pCauses = NewImageSetSprite(GAME_GetEditionPath(CITY_INFO_CAUSES_PICTURE), CITY_INFO_CAUSES_SET,
                                    CITY_INFO_CAUSES_SPRITE, 1, 1, 0, 0, CITY_INFO_DEPTH - 1, false);
    if (!pCauses)
        return;
    pCauses->m_bNoHitTest = true;
    pCauses->SetPosition(pBackground->m_nX, pBackground->m_nY + pBackground->m_nHeight, false);
    pCauses->SetVisible(bAttitude);
    const int32_t nTop = pBackground->m_nHeight;
    CTextBlock* pFriendliness = line(CITY_INFO_FIRST_TEXT + 2 * CITY_INFO_LINES,
                                     "LOCALTEXT_PALACE_CITY_INFO_FRIENDLINESS", nTop, CITY_INFO_CAUSE_VALUE_DX);
    if (pFriendliness && bAttitude)
        pFriendliness->SetText(CityInfoNumber("%d", pOwner->GetFriendliness(pSelected)));
    line(CITY_INFO_CAUSES_HEADING, "LOCALTEXT_PALACE_CITY_INFO_CAUSES", nTop + CITY_INFO_CAUSE_HEIGHT + 2, 0);
    for (const int32_t nID : {CITY_INFO_FIRST_TEXT + 2 * CITY_INFO_LINES,
                              CITY_INFO_FIRST_TEXT + 2 * CITY_INFO_LINES + 1, CITY_INFO_CAUSES_HEADING})
        if (CTextBlock* pText = GetTextBlock(nID))
            pText->SetVisible(bAttitude);
    for (int32_t k = 0; k < CITY_INFO_CAUSES; ++k)
    {
        const int32_t nLabelID = CITY_INFO_FIRST_CAUSE + 2 * k;
        CTextBlock* pValue = line(nLabelID, CITY_INFO_CAUSE_LINES[k].pTag, nTop + (k + 2) * CITY_INFO_CAUSE_HEIGHT + 4,
                                  CITY_INFO_CAUSE_VALUE_DX);
        if (pValue && bAttitude)
            pValue->SetText(
                CityInfoCauseText(SumFriendlinessCauses(*pOwner, pSelected->GetID(), CITY_INFO_CAUSE_LINES[k].dwMask)));
        for (const int32_t nID : {nLabelID, nLabelID + 1})
            if (CTextBlock* pText = GetTextBlock(nID))
                pText->SetVisible(bAttitude);
    }
}

void CDDDlgPalace::SetCityInfoAlpha(float fAlpha)
{
    // The lines and the causes' panel are not the background's children: they fade with it here.
    for (int32_t nID = CITY_INFO_FIRST_TEXT; nID < CITY_INFO_FIRST_CAUSE + 2 * CITY_INFO_CAUSES; ++nID)
        if (CTextBlock* pText = GetTextBlock(nID))
            pText->SetAlpha(fAlpha);
    if (CDDSprite* pCauses = GetSprite(CITY_INFO_CAUSES_SPRITE))
    {
        if (!pCauses->IsTranslucent())
            pCauses->SetTranslucent(true, false);
        pCauses->SetAlpha(fAlpha);
    }
}
