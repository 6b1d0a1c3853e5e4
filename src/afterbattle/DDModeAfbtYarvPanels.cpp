// The Yarv results screen's portraits and panels beyond the Cirn screen's: the family icon and
// the strength bar on each portrait, the level-up arrows and their bobbing, the reward question's
// own frame, and the enemy officers who join the player after the missions that win them over.
#include "afterbattle/DDModeAfbtYarv.h"
#include "campaigndialogs/DDDlgPersonsList.h"

#include "afterbattle/AfbtScreenLayout.h"
#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgClickableMessage.h"
#include "dialogs/DDDlgConfirm.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonDisplay.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "ui/ImageSet.h"
#include "ui/Scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// The second flag word's bit that puts the family icons on the portraits.
constexpr DWORD FEATURE_FAMILY_ICONS = 0x4;
const CPoint2i FAMILY_ICON_AT(2, 2);
// The strength bar lies along the portrait's foot, two above the portrait.
constexpr int32_t STRENGTH_BAR_X = 2;
constexpr int32_t STRENGTH_BAR_ABOVE_FOOT = 29;
constexpr int32_t STRENGTH_BAR_DEPTH = 2;
const CPoint2i ARROW_OFFSET(305, -11);
constexpr int32_t ARROW_DEPTH = 4;
constexpr int32_t ARROW_CELLS = 8;
// The cover hangs under the portrait, one above the portrait's depth.
const CPoint2i COVER_OFFSET(2, 104);
constexpr const char* FAMILY_ICON_PATHS[] = {
    "images\\cmn\\cmn_icon_bigRuler.bmp", "images\\cmn\\cmn_icon_bigSpouse.bmp", "images\\cmn\\cmn_icon_bigChild.bmp",
    "images\\cmn\\cmn_icon_bigOtherRoyalFamilyMember.bmp"};
// The question of a medal: its frame, the question and the two answers within it.
constexpr int32_t FILE_QUESTION_FRAME = 3723;
constexpr int32_t FILE_YES_BUTTON = 215;
constexpr int32_t FILE_NO_BUTTON = 216;
const CPoint2i QUESTION_AT(213, 171);
const CPoint2i YARV_QUESTION_TEXT_AT(50, 30);
const CPoint2i YES_AT(330, 100);
const CPoint2i NO_AT(440, 100);
// The missions after which enemy officers come over, and the campaign's code for each.
struct SDefectorMission
{
    int32_t nMission;
    int32_t nCode;
};
constexpr SDefectorMission DEFECTOR_MISSIONS[] = {{5, 55}, {8, 56}, {12, 57}};
// The joining officers' list stands where the items won stood, in the same frame.
const CPoint2i DEFECTORS_AT(213, 171);
const CPoint2i DEFECTORS_TITLE_AT(65, 35);
constexpr const char* DEFECTORS_TITLE = "LOCALTEXT_Yarv_DIALOG_PERSON_LIST_LABEL_ENEMY_JOIN_US";
} // namespace

void CDDModeAfbtYarv::LoadPanelIconSets()
{
    CDDModeAfbtBexa::LoadPanelIconSets();
    m_pScene->NewImageSet(GAME_GetEditionPath("images\\bttl\\interface\\bttl_icon_IfcMoraleStrengthBar.bmp"),
                          SET_STRENGTH_BAR, STRENGTH_ROWS, 5, nullptr, false);
    for (int32_t k = 0; k < 4; ++k)
        m_pScene->NewImageSet(GAME_GetEditionPath(FAMILY_ICON_PATHS[k]), SET_FIRST_FAMILY_ICON + k, 1, 1, nullptr,
                              true);
    if (!m_pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\general_info_lvlUpArrow.bmp"), SET_LEVEL_UP_ARROW, 1,
                               ARROW_CELLS, nullptr, true))
        LOG_Message(1, "CDDModeAfbtYarv: the level-up arrow does not load\n");
    if (!m_pScene->NewImageSet(GAME_GetEditionPath("images\\cmn\\cmn_portraits_cover.bmp"), SET_PORTRAIT_COVER, 1, 1,
                               nullptr, true))
        LOG_Message(1, "CDDModeAfbtYarv: the portraits' cover does not load\n");
}

int32_t CDDModeAfbtYarv::GetStrengthRow(int32_t nSoldiers, int32_t nFullStrength, int32_t nRows)
{
    if (nRows <= 0)
        return 0;
    const double dShare =
        nFullStrength > 0 ? std::min(1.0, static_cast<double>(std::max(nSoldiers, 0)) / nFullStrength) : 0.0;
    // Half a row rounds up: a division at half strength shows the row above the middle.
    return nRows - 1 - static_cast<int32_t>(std::floor(dShare * (nRows - 1) + 0.5));
}

void CDDModeAfbtYarv::DecorateGeneralPortrait(CDDSprite* pPortrait, int32_t nIconBase, CPerson* pPerson,
                                              bool bShowUnitType, bool bShowGauge)
{
    CDDModeAfbtBexa::DecorateGeneralPortrait(pPortrait, nIconBase, pPerson, bShowUnitType, bShowGauge);
    if (!pPortrait || !pPerson || m_nCurrentTab != TAB_OWN)
        return;
    if (pPerson == m_pRewardedPerson)
    {
        // The general who just took a medal shows the arrow beside his panel.
        int32_t n = 0;
        for (int32_t d = 0; d < CAfbtInfo::DIVISIONS; ++d)
        {
            if (!m_AfbtInfo.m_OwnResults.m_apDivisionResults[d])
                continue;
            if (m_AfbtInfo.m_aOwnDivGeneralIDs[d] == pPerson->GetID())
            {
                if (CDDSprite* pArrow = NewLevelUpArrow(pPerson, d, n))
                {
                    if (!m_aSpriteLists[LIST_OWN_SIDE].FindById(pArrow->m_nID))
                        m_aSpriteLists[LIST_OWN_SIDE].Add(pArrow);
                    ShowOwnArmyPanel(true);
                }
                break;
            }
            ++n;
        }
    }
    // The campaign's families and soldiers mean nothing in a network battle.
    if (m_AfbtInfo.m_nGameType == GAME_TYPE_NETWORK)
        return;
    if (g_dwFeatureFlags & FEATURE_FAMILY_ICONS)
        AddFamilyIcon(*pPortrait, nIconBase, *pPerson);
    AddStrengthBar(*pPortrait, nIconBase, *pPerson);
}

void CDDModeAfbtYarv::AddFamilyIcon(CDDSprite& portrait, int32_t nIconBase, const CPerson& person)
{
    CPersonList family;
    const CNation* pNation = person.GetNation();
    const CPerson* pRuler = nullptr;
    if (pNation)
    {
        pNation->CollectRulerFamily(false, 0, family, true, true, true);
        pRuler = pNation->GetRuler(false);
    }
    const EPersonFamilyIcon eIcon =
        GAME_GetPersonPortraitMarks(person, pNation ? &family : nullptr, pRuler).eFamilyIcon;
    if (eIcon == PERSON_FAMILY_ICON_NONE)
        return;
    const int32_t k = eIcon - PERSON_FAMILY_ICON_RULER;
    const int32_t nID = SPRITE_FIRST_FAMILY_ICONS[k] + nIconBase;
    if (m_pScene->GetSprite(nID))
        return;
    if (CDDSprite* pIcon =
            m_pScene->NewSlaveSprite1(&portrait, SET_FIRST_FAMILY_ICON + k, nID, FAMILY_ICON_AT.x, FAMILY_ICON_AT.y, 1))
        pIcon->SetVisible(portrait.IsVisible());
}

void CDDModeAfbtYarv::AddStrengthBar(CDDSprite& portrait, int32_t nIconBase, const CPerson& person)
{
    const int32_t nID = SPRITE_FIRST_STRENGTH_BAR + nIconBase;
    CDDSprite* pBar = m_pScene->GetSprite(nID);
    if (!pBar)
        pBar = m_pScene->NewSlaveSprite1(&portrait, SET_STRENGTH_BAR, nID, STRENGTH_BAR_X,
                                         portrait.m_nHeight - STRENGTH_BAR_ABOVE_FOOT, STRENGTH_BAR_DEPTH);
    const CDDImageSet* pSet = m_pScene->GetImageSet(SET_STRENGTH_BAR);
    if (!pBar || !pSet)
        return;
    const int32_t nType = person.GetUnitType();
    pBar->SetCellColumn(0);
    pBar->SetCellRow(
        GetStrengthRow(person.GetUnitTroopCount(nType), CCastle::GetDivisionFullStrength(nType), pSet->GetRows()));
    pBar->SetVisible(portrait.IsVisible());
}

CDDSprite* CDDModeAfbtYarv::NewLevelUpArrow(const CPerson* pGeneral, int32_t nIndex, int32_t n)
{
    if (!pGeneral || (!pGeneral->GetLevelUpNotice() && pGeneral != m_pRewardedPerson))
        return nullptr;
    const int32_t nID = SPRITE_FIRST_LEVEL_UP_ARROW + nIndex;
    CDDSprite* pArrow = m_pScene->GetSprite(nID);
    if (!pArrow)
    {
        const CPoint2i at = GetPanelPosition(n, 0) + ARROW_OFFSET;
        pArrow = m_pScene->NewSprite1(SET_LEVEL_UP_ARROW, nID, at.x, at.y, ARROW_DEPTH);
    }
    if (pArrow)
        pArrow->SetVisible(false);
    return pArrow;
}

void CDDModeAfbtYarv::AddPanelExtras(CPerson* pGeneral, int32_t nIndex, int32_t n, int32_t nList)
{
    AddPortraitCover(nIndex);
    if (CDDSprite* pArrow = NewLevelUpArrow(pGeneral, nIndex, n))
        m_aSpriteLists[nList].Add(pArrow);
}

void CDDModeAfbtYarv::AnimateLevelUpArrows()
{
    const bool bDialog = m_pDialog != nullptr;
    if (!bDialog && m_bArrowsHiddenByDialog)
    {
        // The dialog has closed: the arrows of the side shown come back.
        m_bArrowsHiddenByDialog = false;
        const int32_t nList = LIST_OWN_SIDE + m_nCurrentTab - TAB_OWN;
        for (CDDSprite* pSprite : m_aSpriteLists[nList])
            if (pSprite->m_nID >= SPRITE_FIRST_LEVEL_UP_ARROW && pSprite->m_nID <= SPRITE_LAST_LEVEL_UP_ARROW)
                pSprite->SetVisible(true);
    }
    for (int32_t nID = SPRITE_FIRST_LEVEL_UP_ARROW; nID <= SPRITE_LAST_LEVEL_UP_ARROW; ++nID)
    {
        CDDSprite* pArrow = m_pScene->GetSprite(nID);
        if (!pArrow)
            continue;
        if (bDialog)
        {
            m_bArrowsHiddenByDialog = m_bArrowsHiddenByDialog || pArrow->IsVisible();
            pArrow->SetVisible(false);
        }
        else if (pArrow->IsVisible() && m_nFrameCounter % ARROW_FRAMES == 0)
            pArrow->SetCellColumn(pArrow->IsLastColumn() ? 0 : pArrow->m_nColumn + 1);
    }
}

int32_t CDDModeAfbtYarv::SpecificAction()
{
    if (!m_pDialog && !m_DialogQueue.IsEmpty())
        NewDialog(m_DialogQueue.PopFront());
    if (m_pScene)
        AnimateLevelUpArrows();
    return CDDModeAfbtBexa::SpecificAction();
}

CDDDialog* CDDModeAfbtYarv::NewRewardQuestion()
{
    return new CDDDlgConfirm(QUESTION_AT, FILE_GetFileName(FILE_QUESTION_FRAME), FILE_GetFileName(FILE_YES_BUTTON),
                             FILE_GetFileName(FILE_NO_BUTTON), YARV_QUESTION_TEXT_AT, YES_AT, NO_AT, REWARD_QUESTION,
                             false, QUESTION_STYLE, true);
}

CDDDialog* CDDModeAfbtYarv::NewRewardRefusal()
{
    return new CDDDlgClickableMessage(QUESTION_AT, NO_MORE_MEDALS, FILE_GetFileName(FILE_QUESTION_FRAME),
                                      YARV_QUESTION_TEXT_AT);
}

void CDDModeAfbtYarv::OfferMissionDefectors()
{
    CCampaignData* pCampaign = m_AfbtInfo.m_pCampaignData;
    if (!pCampaign)
        return;
    const auto* pMission =
        std::find_if(std::begin(DEFECTOR_MISSIONS), std::end(DEFECTOR_MISSIONS),
                     [pCampaign](const SDefectorMission& m) { return m.nMission == pCampaign->m_nMissionNumber; });
    if (pMission == std::end(DEFECTOR_MISSIONS))
        return;
    CIntList joined;
    CIntList secondCastle;
    pCampaign->SetUpMissionGenerals(pMission->nCode, true, &joined, &secondCastle);
    CPersonList persons;
    for (int32_t nID : joined)
        if (CPerson* pPerson = pCampaign->FindPerson(nID))
            persons.Add(pPerson);
    LOG_Message(100, "CDDModeAfbtYarv: %d officers join after mission %d\n", persons.GetCount(), pMission->nMission);
    if (persons.GetCount() == 0)
        return;
    char background[256];
    std::snprintf(background, sizeof(background), "%sImages\\wrld\\dlgEngageArmy_bkgnd.bmp", GAME_GetEditionDir());
    m_DialogQueue.Add(
        new CDDDlgPersonsList(DEFECTORS_AT, persons, background, "", DEFECTORS_TITLE, DEFECTORS_TITLE_AT));
}

void CDDModeAfbtYarv::AddPortraitCover(int32_t nIndex)
{
    // Only the own side and the first enemy have covers; the ally's and the second enemy's
    // portraits stand bare.
    const int32_t d = nIndex % PORTRAITS_PER_SIDE;
    const int32_t nSide = nIndex / PORTRAITS_PER_SIDE;
    const int32_t nID = nSide == 0 ? SPRITE_FIRST_OWN_COVER + d : nSide == 2 ? SPRITE_FIRST_ENEMY_COVER + d : -1;
    CDDSprite* pPortrait = m_pScene->GetSprite(SPRITE_FIRST_PORTRAIT + nIndex);
    if (nID < 0 || !pPortrait)
        return;
    // A slave of the portrait, so it shows and hides with it; it belongs to no side's list.
    m_pScene->NewSlaveSprite1(pPortrait, SET_PORTRAIT_COVER, nID, COVER_OFFSET.x, COVER_OFFSET.y, 1);
}
