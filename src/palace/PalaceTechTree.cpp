// The technology tab: eighteen abilities in three branches of six over their own background, and
// the points the nation has left to spend. A press on an ability of an open branch asks whether to
// learn it; on Yes the nation learns it through its own rule (the branch chosen by the first
// ability for good, the points covering the cost), and a picture tells what came of it. The other
// branches are drawn faded once a branch is chosen and take no presses.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "dialogs/DialogHelpers.h"
#include "nations/Nation.h"
#include "palace/PalaceQuestion.h"
#include "palace/PalaceText.h"
#include "shell/EditionPaths.h"
#include "ui/LocalTextManager.h"

#include <string>

namespace
{
constexpr const char* PALACE_TECH_BACKGROUND = "images\\wrld\\dlgPalace_bkgnd_Tech_Tree.bmp";
constexpr int32_t PALACE_TECH_BACKGROUND_SET = 205753;
constexpr int32_t PALACE_TECH_BUTTON_SET_BASE = 256262;
constexpr int32_t PALACE_TECH_POINTS_LABEL = 3832699;
constexpr int32_t PALACE_TECH_SHOWN_DEPTH = 55;
constexpr int32_t PALACE_TECH_HIDDEN_DEPTH = -5;
constexpr int32_t PALACE_TECH_BUTTON_DEPTH = 60;
constexpr float PALACE_TECH_CLOSED_ALPHA = 0.5f;
constexpr int32_t PALACE_TECH_LEARNED = 2;
const CPoint2i PALACE_TECH_BACKGROUND_AT(24, 17);
const CPoint2i PALACE_TECH_LABEL_AT(400, 36);
const CPoint2i PALACE_TECH_VALUE_AT(590, 36);
const CPoint2i PALACE_TECH_TIP_AT(28, 744);
// The local text of bit 0's tip; the others follow by bit.
constexpr int32_t PALACE_TECH_FIRST_TIP = 4815;

struct SPalaceAbility
{
    const char* pStem;
    int32_t x;
    int32_t y;
    int32_t nConfirmID;
};
// By bit: the key stem, where the button stands, and its question's id.
constexpr SPalaceAbility PALACE_ABILITIES[NATION_ABILITY_COUNT] = {
    {"WATCH_TOWER", 89, 234, 4157},       {"CONSCRIPTION", 89, 351, 4159},
    {"CITY_COMMERCE", 89, 467, 4161},     {"FOREIGN_POLICY", 246, 268, 4158},
    {"SOLDIERS_FARMERS", 246, 385, 4160}, {"PRISONER_SOLDIER", 246, 501, 4162},
    {"SUPPLY_WAGON", 405, 234, 4165},     {"AUTO_BOW", 405, 351, 4169},
    {"SIEGE_LADDER", 405, 467, 4172},     {"FIX_MOUNTAIN_ROADS", 562, 268, 4166},
    {"STEEL_MAKING", 562, 385, 4171},     {"BOILING_OIL", 562, 501, 4175},
    {"BATTLE_FORMATION", 722, 234, 4176}, {"WEATHER_PREDICTION", 722, 351, 4180},
    {"LONGIVITY", 722, 467, 4184},        {"7_STAR_TEMPLE", 879, 268, 4179},
    {"STONE_ARMY", 879, 385, 4183},       {"BATTLE_HEAL", 879, 501, 4187},
};

// Two stems have no "_DLG" in their keys.
std::string PalaceTechKey(int32_t nBit, const char* pSuffix)
{
    const std::string stem = PALACE_ABILITIES[nBit].pStem;
    const bool bShort = stem == "LONGIVITY" || stem == "BATTLE_HEAL";
    return "LOCALTEXT_Cirn_PALACE_TECH_TREE_ABILITY_" + stem + (bShort ? "_" : "_DLG_") + pSuffix;
}

int32_t PalaceTechBitOfSprite(const CDDSprite* pSprite)
{
    const int32_t nBit = pSprite ? pSprite->m_nID - CDDDlgPalace::TECH_BUTTON_BASE : -1;
    return nBit >= 0 && nBit < NATION_ABILITY_COUNT ? nBit : -1;
}
} // namespace

int32_t CDDDlgPalace::GetTechBitOfConfirmation(int32_t nID)
{
    for (int32_t nBit = 0; nBit < NATION_ABILITY_COUNT; ++nBit)
        if (PALACE_ABILITIES[nBit].nConfirmID == nID)
            return nBit;
    return -1;
}

void CDDDlgPalace::InitTechTreePanel()
{
    if (GetSprite(TECH_BACKGROUND_SPRITE))
        return;
    if (CDDSprite* pBackground = NewImageSetSprite(
            GAME_GetEditionPath(PALACE_TECH_BACKGROUND), PALACE_TECH_BACKGROUND_SET, TECH_BACKGROUND_SPRITE, 1, 1,
            PALACE_TECH_BACKGROUND_AT.x, PALACE_TECH_BACKGROUND_AT.y, PALACE_TECH_HIDDEN_DEPTH, false))
        pBackground->SetVisible(false);
    for (int32_t nBit = 0; nBit < NATION_ABILITY_COUNT; ++nBit)
    {
        const std::string path = "images\\wrld\\dlgPalace_btn_tech_tree_upgrade_" + std::to_string(nBit + 1) + ".jpg";
        CDDImageSet* pSet =
            NewButtonImageSet(GAME_GetEditionPath(path.c_str()), PALACE_TECH_BUTTON_SET_BASE + nBit, 3, false);
        const SPalaceAbility& ability = PALACE_ABILITIES[nBit];
        CDDSprite* pButton = NewSprite2(pSet, TECH_BUTTON_BASE + nBit, ability.x, ability.y, PALACE_TECH_BUTTON_DEPTH);
        if (!pButton)
            continue;
        pButton->SetVisible(false);
        // What the ability does, at the foot of the screen while the pointer is on its button.
        if (const CTextBlock* pTip =
                g_pLocalTextManager ? g_pLocalTextManager->GetTextBlock(PALACE_TECH_FIRST_TIP + nBit) : nullptr)
            NewToolTip(pButton, pTip, PALACE_TECH_TIP_AT.x, PALACE_TECH_TIP_AT.y);
    }
    if (CTextBlock* pLabel = NewTextBlock(PALACE_TECH_POINTS_LABEL,
                                          DLG_GetTextTemplate("LOCALTEXT_Cirn_PALACE_TECH_TREE_AVAILABLE_POINTS_LABEL"),
                                          PALACE_TECH_LABEL_AT))
    {
        // Above the page's background, with the buttons.
        pLabel->m_nDepth = PALACE_TECH_BUTTON_DEPTH;
        pLabel->SetVisible(false);
    }
    if (CTextBlock* pValue =
            NewTextBlock(TECH_POINTS_TEXT, DLG_GetTextTemplate("LOCALTEXT_PALACE_INFO_VALUE"), PALACE_TECH_VALUE_AT))
    {
        pValue->m_nDepth = PALACE_TECH_BUTTON_DEPTH;
        pValue->SetVisible(false);
    }
}

void CDDDlgPalace::ShowTechTreePanel(bool bShow)
{
    InitTechTreePanel();
    if (CDDSprite* pBackground = GetSprite(TECH_BACKGROUND_SPRITE))
    {
        pBackground->SetVisible(bShow);
        pBackground->SetDepth(bShow ? PALACE_TECH_SHOWN_DEPTH : PALACE_TECH_HIDDEN_DEPTH);
    }
    for (int32_t nBit = 0; nBit < NATION_ABILITY_COUNT; ++nBit)
        if (CDDSprite* pButton = GetSprite(TECH_BUTTON_BASE + nBit))
            pButton->SetVisible(bShow);
    if (m_pPlayerNation)
        UpdateTechTreeButtons(m_pPlayerNation->m_dwLearnedAbilities);
    for (int32_t nID : {PALACE_TECH_POINTS_LABEL, TECH_POINTS_TEXT})
        if (CTextBlock* pText = GetTextBlock(nID))
            pText->SetVisible(bShow);
    UpdateTechPointsText();
}

void CDDDlgPalace::UpdateTechTreeButtons(DWORD dwFlags)
{
    int32_t nChosen = -1;
    for (int32_t nBit = 0; nBit < NATION_ABILITY_COUNT && nChosen == -1; ++nBit)
        if (dwFlags & (1u << nBit))
            nChosen = CNation::GetAbilityBranch(nBit);
    for (int32_t nBit = 0; nBit < NATION_ABILITY_COUNT; ++nBit)
    {
        CDDSprite* pButton = GetSprite(TECH_BUTTON_BASE + nBit);
        if (!pButton)
            continue;
        // A closed branch is drawn faded and lets presses through.
        const bool bClosed = nChosen != -1 && CNation::GetAbilityBranch(nBit) != nChosen;
        pButton->SetTranslucent(bClosed, false);
        pButton->SetAlpha(bClosed ? PALACE_TECH_CLOSED_ALPHA : 1.0f);
        pButton->SetCellColumn((dwFlags & (1u << nBit)) ? PALACE_TECH_LEARNED : 0);
    }
}

void CDDDlgPalace::UpdateTechPointsText()
{
    if (CTextBlock* pValue = GetTextBlock(TECH_POINTS_TEXT); pValue && m_pPlayerNation)
        pValue->SetText(PalaceNumber(
            std::max(0, m_pPlayerNation->GetEarnedTechPoints(false) - m_pPlayerNation->GetSpentTechPoints())));
}

bool CDDDlgPalace::EnterTechTreeTab()
{
    m_nListScrollPos = 0;
    m_lstSelectedRows.clear();
    m_lstSelectedPersonIDs.clear();
    m_PersonList.Clear(false);
    ShowNationListPanel(false, false);
    ShowPersonnelPanel(false);
    ShowPlayersInfo(false);
    ShowTabPanels(false, false);
    ShowTechTreePanel(true);
    m_bInfoPopupShown = false;
    m_nPendingPersonID = -1;
    return false;
}

void CDDDlgPalace::OnTechTreeLButtonDown(HWND /*hWnd*/, UINT /*nMessage*/, WPARAM /*wParam*/, LPARAM lParam,
                                         bool /*bEntered*/)
{
    CDDSprite* pHit = GetSpriteAtPoint(DLG_PointOf(lParam), false, false, false);
    const int32_t nBit = PalaceTechBitOfSprite(pHit);
    if (nBit == -1 || pHit->m_nColumn == PALACE_TECH_LEARNED || !m_pPlayerNation)
        return;
    const int32_t nChosen = m_pPlayerNation->GetChosenBranch();
    if (nChosen == -1 || nChosen == CNation::GetAbilityBranch(nBit))
        pHit->SetCellColumn(PALACE_TECH_LEARNED);
}

void CDDDlgPalace::OnTechTreeLButtonUp(HWND /*hWnd*/, UINT /*nMessage*/, WPARAM /*wParam*/, LPARAM lParam)
{
    const CDDSprite* pHit = GetSpriteAtPoint(DLG_PointOf(lParam), false, false, false);
    const int32_t nBit = PalaceTechBitOfSprite(pHit);
    if (nBit == -1 || !m_pPlayerNation || (m_pPlayerNation->m_dwLearnedAbilities & (1u << nBit)) ||
        pHit->m_nColumn != PALACE_TECH_LEARNED || m_pSubDialog)
        return;
    // A nation's first ability chooses its way for good: the question says so.
    const bool bFirst = (m_pPlayerNation->m_dwLearnedAbilities & NATION_ABILITY_NONE_BOUGHT) != 0;
    const std::string key = PalaceTechKey(nBit, bFirst ? "CONFIRM_PHILOSOPHY_MSG" : "CONFIRM_MSG");
    SetSubDialog(PalaceNewYesNo(key.c_str(), PALACE_ABILITIES[nBit].nConfirmID));
}

void CDDDlgPalace::CarryOutTechLearning(int32_t nID, bool bYes)
{
    const int32_t nBit = GetTechBitOfConfirmation(nID);
    if (nBit == -1 || !m_pPlayerNation)
        return;
    const ETechLearning eResult = bYes ? m_pPlayerNation->LearnAbility(nBit) : ETechLearning::AlreadyLearned;
    UpdateTechTreeButtons(m_pPlayerNation->m_dwLearnedAbilities);
    UpdateTechPointsText();
    if (!bYes)
        return;
    if (eResult == ETechLearning::Learned)
        ShowPictureMessage(PalaceTechKey(nBit, "RESULT_MSG").c_str(), -1, false);
    else if (eResult == ETechLearning::NotEnoughPoints)
        ShowPictureMessage("LOCALTEXT_Cirn_PALACE_TECH_TREE_NOT_ENOUGH_POINTS", -1, false);
}
