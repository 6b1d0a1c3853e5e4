// The palace's diplomacy tab: the player picks one of his persons in the list as messenger and a
// foreign nation by its flag; the buttons that fit his relation to that nation offer to negotiate a
// treaty or to ask its court to declare war on a third nation, to join his joint attack on it, or
// to ally with it. OK sends the messenger: a negotiation opens the treaty dialog with him as envoy,
// a request first lists the third nations, then asks for confirmation. The court's answer and what
// it changes are the campaign's (CTreatyOptionRequest); the messenger then travels home.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "campaign/TreatyOptionRequest.h"
#include "campaign/WorldArmy.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DDDlgMessageWithOptions.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/IntList.h"
#include "nations/Nation.h"
#include "nations/NationList.h"
#include "palace/JointAttackPanel.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "persons/PersonCauses.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/TextStartup.h"
#include "ui/LocalTextManager.h"
#include "worldmap/DDModeWrld.h"
#include "worldmap/WrldCampaignDialogHooks.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr const char* DIPLOMACY_PANEL_PICTURE = "images\\wrld\\dlgPalace_panel_messenger.BMP";
constexpr const char* DIPLOMACY_BUTTON_PICTURE = "Images\\wrld\\wrld_btn_selection_button.BMP";
constexpr const char* DIPLOMACY_FLAG_PICTURE = "images\\cmn\\nationflags\\cmn_btn_NationFlag%.3d.bmp";
constexpr const char* DIPLOMACY_REQUEST_BACKGROUND = "images\\wrld\\wrld_dlg_bkgnd_treatyOffer.bmp";
constexpr int32_t DIPLOMACY_PANEL_SET = 205746;
// An agent unmasked as envoy: what the other court thinks of it.
constexpr int32_t PALACE_AGENT_CAUGHT_FRIENDLINESS = -100;
constexpr DWORD PALACE_AGENT_CAUGHT_FRIENDLINESS_CAUSE = 4;
constexpr int32_t DIPLOMACY_BUTTON_SET = 256259;
// The small OK picture, apart from the learning page's buttons (256262 and on).
constexpr int32_t DIPLOMACY_OK_SET = 256258;
// A nation's id is added to this, so nation 3 uses set 205757. The panel and arrow sets lie below
// the base and cannot meet a flag's.
constexpr int32_t DIPLOMACY_FLAG_SET_BASE = 205754;
const CPoint2i DIPLOMACY_PANEL_AT(612, 390);
const CPoint2i DIPLOMACY_FLAG_ROW_AT(633, 396);
constexpr int32_t DIPLOMACY_FLAG_GAP = 12;
constexpr const char* DIPLOMACY_LEFT_PICTURE = "images\\wrld\\dlgPalace_btn_flagsleft.bmp";
constexpr const char* DIPLOMACY_RIGHT_PICTURE = "images\\wrld\\dlgPalace_btn_flagsright.bmp";
constexpr int32_t DIPLOMACY_LEFT_SET = 205750;
constexpr int32_t DIPLOMACY_RIGHT_SET = 205751;
const CPoint2i DIPLOMACY_LEFT_AT(612, 391);
const CPoint2i DIPLOMACY_RIGHT_AT(972, 391);
constexpr int32_t DIPLOMACY_FLAGS_IN_VIEW = 6;
// The row's slide: pixels a frame, and a flag's step when the row has no flag to measure.
constexpr int32_t DIPLOMACY_FLAG_SLIDE = 25;
constexpr int32_t DIPLOMACY_FLAG_DEFAULT_STEP = 74;
const CPoint2i DIPLOMACY_TARGET_AT(623, 530);
constexpr int32_t DIPLOMACY_TARGET_NAME_DX = 120;
constexpr int32_t DIPLOMACY_RELATION_DX = 270;
const CPoint2i DIPLOMACY_ACTIONS_AT(630, 556);
const CPoint2i DIPLOMACY_OK_AT(890, 655);
constexpr int32_t DIPLOMACY_PANEL_DEPTH = 1;
constexpr int32_t DIPLOMACY_BUTTON_DEPTH = 5;
constexpr int32_t DIPLOMACY_ARROW_DEPTH = 11;
constexpr int32_t DIPLOMACY_FLAG_DEPTH = 3;
constexpr int32_t DIPLOMACY_PRESSED = 2;
constexpr int32_t DIPLOMACY_CHOSEN = 1;

constexpr int32_t DIPLOMACY_NATION_ACTIONS = 4;
constexpr float DIPLOMACY_OWN_FLAG_ALPHA = 0.25f;
const CPoint2i DIPLOMACY_QUESTION_AT(213, 171);
const CPoint2i DIPLOMACY_QUESTION_TEXT_AT(65, 27);
const CPoint2i DIPLOMACY_YES_AT(333, 298);
const CPoint2i DIPLOMACY_NO_AT(433, 298);
const CPoint2i DIPLOMACY_MENU_OPTIONS_AT(60, 90);
constexpr int32_t DIPLOMACY_MENU_LABELS = 0x1800;

// The nation actions' labels, in button order.
constexpr const char* DIPLOMACY_ACTION_TAGS[DIPLOMACY_NATION_ACTIONS] = {
    "LOCALTEXT_PALACE_MESSENGER_NEGOTIATE", "LOCALTEXT_PALACE_MESSENGER_ASK_WAR",
    "LOCALTEXT_PALACE_MESSENGER_ASK_ATTACK", "LOCALTEXT_PALACE_MESSENGER_ASK_ALLY"};

// What each request shows: its list's title, its question, and the ids of both.
struct SDiplomacyRequest
{
    // The kind goes to CTreatyOptionRequest; the two ids below mark the list and the question, so
    // that a closing dialog can be traced back to its row.
    ETreatyOptionRequest eKind;
    int32_t nMenuID;
    int32_t nConfirmID;
    const char* pTitleTag;
    const char* pQuestionTag;
};
constexpr SDiplomacyRequest DIPLOMACY_REQUESTS[] = {
    {ETreatyOptionRequest::DeclareWar, CDDDlgPalace::MENU_REQUEST_WAR, CDDDlgPalace::CONFIRM_REQUEST_WAR,
     "LOCALTEXT_STD_TREATY_OPTION_REQUEST_DECLARE_WAR",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_CONFIRM_NATION_ACTION_A_WAR_B_MAIN_MSG"},
    {ETreatyOptionRequest::JointAttack, CDDDlgPalace::MENU_REQUEST_ATTACK, CDDDlgPalace::CONFIRM_REQUEST_ATTACK,
     "LOCALTEXT_STD_TREATY_OPTION_JOINT_MILITARY_ATTACK",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_CONFIRM_NATION_ACTION_A_HELP_B_MAIN_MSG"},
    {ETreatyOptionRequest::Ally, CDDDlgPalace::MENU_REQUEST_ALLY, CDDDlgPalace::CONFIRM_REQUEST_ALLY,
     "LOCALTEXT_STD_TREATY_OPTION_REQUEST_ALLY",
     "LOCALTEXT_Cirn_PALACE_DIPLOMACYMODE_MESSENGER_CONFIRM_NATION_ACTION_A_ALLY_B_MAIN_MSG"},
};

// Accepts the id of either the list or the question, so a caller that needs one of the two must
// compare it itself, as HandleDiplomacyClosing does. Null means the dialog belongs to no treaty
// request.
const SDiplomacyRequest* DiplomacyFindRequest(int32_t nID)
{
    for (const SDiplomacyRequest& request : DIPLOMACY_REQUESTS)
        if (request.nMenuID == nID || request.nConfirmID == nID)
            return &request;
    return nullptr;
}

// A kind without a row gets the first one, DeclareWar, so the reference is valid for every input;
// a new kind needs its own row to show its own texts.
const SDiplomacyRequest& DiplomacyRequestOf(ETreatyOptionRequest eKind)
{
    for (const SDiplomacyRequest& request : DIPLOMACY_REQUESTS)
        if (request.eKind == eKind)
            return request;
    return DIPLOMACY_REQUESTS[0];
}

// The id packs group and action into one number: action 3 of group 2 is the base plus two group
// steps plus 3. StartMessengerAction undoes this by subtracting the id of action 0 of the same
// group.
int32_t DiplomacyActionButtonID(int32_t nGroup, int32_t nIndex)
{
    return CDDDlgPalace::ACTION_BUTTON_BASE + CDDDlgPalace::ACTION_GROUP_STEP * nGroup + nIndex;
}

// A nation's name as a text index for a list of options: its own name, else its ruler's.
int32_t DiplomacyNationNameIndex(const CNation& nation)
{
    const int32_t nIndex = GAME_LookupNationNameId(nation.GetName().GetText());
    // Zero and below count as not found. The ruler's name then stands in, and without a ruler or a
    // text manager the result is 0.
    if (nIndex > 0)
        return nIndex;
    const CPerson* pRuler = nation.GetRuler(false);
    return pRuler && g_pLocalTextManager ? g_pLocalTextManager->GetPersonNameIndex(pRuler->GetNameTextKey()) : 0;
}

// How the player stands with the nation, as the target line tells it.
const char* DiplomacyRelationTag(const CNation& player, const CNation& nation)
{
    // The order decides when several relations hold: a military treaty is named before a war, and
    // a war before mere friendship. Peace is what remains.
    if (player.HasMilitaryTreatyWith(&nation))
        return "LOCALTEXT_PALACE_MESSENGER_RELATION_ALLY";
    if (player.IsAtWarWithNation(&nation))
        return "LOCALTEXT_PALACE_MESSENGER_RELATION_WAR";
    if (player.IsFriendlyTo(&nation))
        return "LOCALTEXT_PALACE_MESSENGER_RELATION_FRIEND";
    return "LOCALTEXT_PALACE_MESSENGER_RELATION_PEACE";
}

std::u16string DiplomacyNationName(const CNation& nation)
{
    const CMyString name = nation.GetName();
    return PalaceWiden(name.GetText());
}
} // namespace

// Creates the tab's sprites and texts once, with the panel, OK, arrows and flags hidden;
// ShowDiplomacyPanel brings them up later. The flags come last because their places depend on how
// many of them were made.
void CDDDlgPalace::InitDiplomacyPanel()
{
    CDDImageSet* pPanel = NewImageSet(GAME_GetEditionPath(DIPLOMACY_PANEL_PICTURE), DIPLOMACY_PANEL_SET, 1, 1, false);
    if (CDDSprite* pSprite = NewSprite2(pPanel, MESSENGER_PANEL_SPRITE, DIPLOMACY_PANEL_AT.x, DIPLOMACY_PANEL_AT.y,
                                        DIPLOMACY_PANEL_DEPTH))
        pSprite->SetVisible(false);
    // The target line: what kind of target, and its name.
    if (const CTextBlock* pKind = DLG_GetTextTemplate("LOCALTEXT_PALACE_MESSENGER_TARGET_NATION"))
        if (CTextBlock* pText = NewTextBlock(TARGET_KIND_TEXT, pKind, DIPLOMACY_TARGET_AT))
            pText->m_nDepth = DIPLOMACY_BUTTON_DEPTH;
    if (const CTextBlock* pName = DLG_GetTextTemplate("LOCALTEXT_PALACE_MESSENGER_TARGET_NAME"))
        if (CTextBlock* pText =
                NewTextBlock(TARGET_NAME_TEXT, pName,
                             CPoint2i(DIPLOMACY_TARGET_AT.x + DIPLOMACY_TARGET_NAME_DX, DIPLOMACY_TARGET_AT.y)))
            pText->m_nDepth = DIPLOMACY_BUTTON_DEPTH;
    // The peace text only supplies the look of this block. UpdateMessengerActions replaces the
    // words with the real relation when a nation is chosen.
    if (const CTextBlock* pRelation = DLG_GetTextTemplate("LOCALTEXT_PALACE_MESSENGER_RELATION_PEACE"))
        if (CTextBlock* pText =
                NewTextBlock(TARGET_RELATION_TEXT, pRelation,
                             CPoint2i(DIPLOMACY_TARGET_AT.x + DIPLOMACY_RELATION_DX, DIPLOMACY_TARGET_AT.y)))
            pText->m_nDepth = DIPLOMACY_BUTTON_DEPTH;
    // The groups share their looks; only their ids tell the target and the relation.
    NewButtonImageSet(GAME_GetEditionPath(DIPLOMACY_BUTTON_PICTURE), DIPLOMACY_BUTTON_SET, 2, true);
    // All nine groups are laid on the same spot. That works because UpdateMessengerActions shows
    // at most one of them at a time.
    InitNationActionButtonsEnemy(DIPLOMACY_ACTIONS_AT);
    InitNationActionButtonsFriend(DIPLOMACY_ACTIONS_AT);
    InitNationActionButtonsNeutral(DIPLOMACY_ACTIONS_AT);
    InitCastleActionButtonsEnemy(DIPLOMACY_ACTIONS_AT);
    InitCastleActionButtonsAlly(DIPLOMACY_ACTIONS_AT);
    InitCastleActionButtonsNeutral(DIPLOMACY_ACTIONS_AT);
    InitArmyActionButtonsEnemy(DIPLOMACY_ACTIONS_AT);
    InitArmyActionButtonsFriend(DIPLOMACY_ACTIONS_AT);
    InitArmyActionButtonsNeutral(DIPLOMACY_ACTIONS_AT);
    InitTargetListArrows();
    CDDImageSet* pOk = NewButtonImageSet(FILE_GetFileName(FILEID_BUTTON_OK_SMALL), DIPLOMACY_OK_SET, 3, true);
    if (CDDSprite* pOkButton =
            NewSprite2(pOk, MESSENGER_OK_BUTTON, DIPLOMACY_OK_AT.x, DIPLOMACY_OK_AT.y, DIPLOMACY_BUTTON_DEPTH))
    {
        // The label lies one depth above its button, so it follows if the button's depth is
        // changed.
        if (CTextBlock* pLabel = DLG_CopyTextBlock(DLG_GetTextTemplate("LOCALTEXT_CMN_BTN_OK_LABEL"), 0, CPoint2i(0, 3),
                                                   pOkButton->m_nDepth + 1))
            pOkButton->SetLabel(pLabel);
        pOkButton->SetVisible(false);
    }
    // The arrows either side of the flags, for more nations than the row shows.
    for (const bool bLeft : {true, false})
    {
        CDDImageSet* pArrow =
            NewButtonImageSet(GAME_GetEditionPath(bLeft ? DIPLOMACY_LEFT_PICTURE : DIPLOMACY_RIGHT_PICTURE),
                              bLeft ? DIPLOMACY_LEFT_SET : DIPLOMACY_RIGHT_SET, 3, true);
        const CPoint2i at = bLeft ? DIPLOMACY_LEFT_AT : DIPLOMACY_RIGHT_AT;
        if (CDDSprite* pButton =
                NewSprite2(pArrow, bLeft ? FLAGS_LEFT_BUTTON : FLAGS_RIGHT_BUTTON, at.x, at.y, DIPLOMACY_ARROW_DEPTH))
            pButton->SetVisible(false);
    }
    // The flags of every nation, in the campaign's order.
    m_lstNationFlags.clear();
    if (const CCampaignData* pCampaign = GetCampaign())
        for (const CNation* pNation : pCampaign->GetNationList())
        {
            const int32_t n = pNation ? pNation->GetID() : -1;
            // PressMessengerControls knows a flag by its id lying within OBJECT_RANGE of
            // NATION_FLAG_BASE, so a nation outside that range gets no flag.
            if (n < 0 || n >= OBJECT_RANGE)
                continue;
            char path[96];
            // The number is padded to three digits: flag 7 gives cmn_btn_NationFlag007.bmp. A
            // nation with a negative flag id uses its own id instead.
            std::snprintf(path, sizeof(path), DIPLOMACY_FLAG_PICTURE,
                          pNation->m_nNationFlagID >= 0 ? pNation->m_nNationFlagID : n);
            // The set is numbered by nation and not by flag picture, so two nations with the same
            // picture still have a set each.
            CDDImageSet* pSet = NewButtonImageSet(GAME_GetEditionPath(path), DIPLOMACY_FLAG_SET_BASE + n, 3, false);
            // The x of 0 is a placeholder; LayOutNationFlags gives the flag its place in the row
            // after the loop.
            if (CDDSprite* pFlag =
                    NewSprite2(pSet, NATION_FLAG_BASE + n, 0, DIPLOMACY_FLAG_ROW_AT.y, DIPLOMACY_FLAG_DEPTH))
            {
                pFlag->SetVisible(false);
                // The position in this list is the flag's place in the row, and a flag whose
                // sprite could not be made takes up no place.
                m_lstNationFlags.push_back(pFlag->m_nID);
            }
        }
    LayOutNationFlags(0);
}

// Puts the flag numbered nFirst at the left end of the row and the others around it. With nine
// flags the highest start is 3, so a call with 5 is cut to 3: flag 3 takes slot 0 and flag 2 slot
// -1, left of the window. Visibility is not touched here; UpdateNationFlagVisibility settles it
// from the positions.
void CDDDlgPalace::LayOutNationFlags(int32_t nFirst)
{
    // With six flags or fewer this is 0, which pins the row to its start and keeps the clamp's
    // range valid for an empty list.
    const int32_t nMax = std::max(0, static_cast<int32_t>(m_lstNationFlags.size()) - DIPLOMACY_FLAGS_IN_VIEW);
    m_nFirstNationFlag = std::clamp(nFirst, 0, nMax);
    for (size_t k = 0; k < m_lstNationFlags.size(); ++k)
        if (CDDSprite* pFlag = GetSprite(m_lstNationFlags[k]))
        {
            const int32_t nSlot = static_cast<int32_t>(k) - m_nFirstNationFlag;
            pFlag->SetPosition(GetTopLeft().x + DIPLOMACY_FLAG_ROW_AT.x +
                                   nSlot * (pFlag->m_nWidth + DIPLOMACY_FLAG_GAP),
                               GetTopLeft().y + DIPLOMACY_FLAG_ROW_AT.y, false);
        }
}

void CDDDlgPalace::ForgetDiplomacyChoices()
{
    // The old flag has to be released before its id is forgotten, since the id is the one way to
    // find the sprite again.
    if (CDDSprite* pFlag = GetSprite(m_nSelectedNationSpriteID))
        pFlag->SetCellColumn(0);
    m_nSelectedNationSpriteID = -1;
    m_nSelectedCastleSpriteID = -1;
    m_nSelectedActionSpriteID = -1;
}

bool CDDDlgPalace::EnterDiplomacyTab()
{
    // The list is filled before the panels are shown, and a person half picked on another tab is
    // dropped so that the next mouse release does not make him messenger.
    ListPlayersPersonsAnew();
    m_nPendingPersonID = -1;
    ShowPersonnelPanel(true);
    ShowDiplomacyPanel(true);
    ShowTabPanels(true, true);
    ShowFirstVisitHelp(TabHelpPage(PALACE_TAB_DIPLOMACY));
    return false;
}

// Used for leaving the tab as well as entering it: with false the flags, target line, buttons and
// OK are hidden, while the chosen nation is kept.
void CDDDlgPalace::ShowDiplomacyPanel(bool bShow)
{
    if (CDDSprite* pPanel = GetSprite(MESSENGER_PANEL_SPRITE))
        pPanel->SetVisible(bShow);
    ShowNationFlagRow(bShow);
    UpdateMessengerActions(bShow);
}

void CDDDlgPalace::ShowNationFlagRow(bool bShow)
{
    for (int32_t nID : {FLAGS_LEFT_BUTTON, FLAGS_RIGHT_BUTTON})
        if (CDDSprite* pArrow = GetSprite(nID))
            pArrow->SetVisible(bShow && static_cast<int32_t>(m_lstNationFlags.size()) > DIPLOMACY_FLAGS_IN_VIEW);
    // Has to be set before UpdateNationFlagVisibility runs at the end, which reads it to decide
    // whether a flag may be seen at all.
    m_bNationFlagRowShown = bShow;
    // Hiding the row clears the pressed look but not the selection, so showing it again marks the
    // chosen nation once more.
    for (int32_t nFlag : m_lstNationFlags)
        if (CDDSprite* pFlag = GetSprite(nFlag))
            pFlag->SetCellColumn(bShow && pFlag->m_nID == m_nSelectedNationSpriteID ? DIPLOMACY_PRESSED : 0);
    UpdateNationFlagVisibility();
}

// The window, in screen position, through which the sliding flags are seen. Its size is taken from
// the first flag, so the row relies on flags of equal size.
CRect2i CDDDlgPalace::GetNationFlagRowRect() const
{
    // Six flags wide: a flag that slides past either end leaves the window.
    const CDDSprite* pFirst = m_lstNationFlags.empty() ? nullptr : GetSprite(m_lstNationFlags.front());
    const int32_t nWidth = pFirst ? pFirst->m_nWidth : 0;
    const int32_t nHeight = pFirst ? pFirst->m_nHeight : 0;
    const int32_t x = GetTopLeft().x + DIPLOMACY_FLAG_ROW_AT.x, y = GetTopLeft().y + DIPLOMACY_FLAG_ROW_AT.y;
    // The gap after the sixth flag does not belong to the window. Flags 45 pixels wide give 6 * 57
    // - 12 = 330 pixels.
    return CRect2i(x, y, x + DIPLOMACY_FLAGS_IN_VIEW * (nWidth + DIPLOMACY_FLAG_GAP) - DIPLOMACY_FLAG_GAP, y + nHeight);
}

// Works from the flags' present positions alone, so it has to be called after they move, after the
// row is shown or hidden, and after a change of tab.
void CDDDlgPalace::UpdateNationFlagVisibility()
{
    const CRect2i row = GetNationFlagRowRect();
    // The player cannot send a messenger to himself: on the diplomacy tab his flag is drawn faint
    // and ignores clicks. The nations and marriage tabs list his own nation like any other.
    const bool bOwnFaint = GetCurrentTab() != PALACE_TAB_NATIONS && GetCurrentTab() != PALACE_TAB_MARRIAGE;
    const int32_t nOwnFlag = m_pPlayerNation ? NATION_FLAG_BASE + m_pPlayerNation->GetID() : -1;
    for (int32_t nFlag : m_lstNationFlags)
        if (CDDSprite* pFlag = GetSprite(nFlag))
        {
            // A flag counts as in the row as soon as it overlaps it, so one that is half way in is
            // already drawn. One that merely touches the edge is not.
            const bool bInRow = pFlag->m_nX < row.right && pFlag->m_nX + pFlag->m_nWidth > row.left &&
                                pFlag->m_nY < row.bottom && pFlag->m_nY + pFlag->m_nHeight > row.top;
            pFlag->SetVisible(m_bNationFlagRowShown && bInRow);
            const bool bFaint = bOwnFaint && pFlag->m_nID == nOwnFlag;
            pFlag->SetTranslucent(bFaint, true);
            pFlag->SetAlpha(bFaint ? DIPLOMACY_OWN_FLAG_ALPHA : 1.0f);
        }
}

// Must equal the spacing used by LayOutNationFlags, or a finished slide would leave the flags
// beside their slots.
int32_t CDDDlgPalace::GetNationFlagStep() const
{
    const CDDSprite* pFirst = m_lstNationFlags.empty() ? nullptr : GetSprite(m_lstNationFlags.front());
    return pFirst ? pFirst->m_nWidth + DIPLOMACY_FLAG_GAP : DIPLOMACY_FLAG_DEFAULT_STEP;
}

// Only sets up a slide of nDelta flags, to the left end for negative values; StepNationFlagScroll
// then moves the flags. With nine flags and the first in view at 3, a step of 1 changes nothing,
// while a step of -1 aims at 2.
void CDDDlgPalace::StartNationFlagScroll(int32_t nDelta)
{
    m_bNationFlagsScrollBack = nDelta < 0;
    const int32_t nMax = std::max(0, static_cast<int32_t>(m_lstNationFlags.size()) - DIPLOMACY_FLAGS_IN_VIEW);
    if (m_nFirstNationFlag == 0 && nDelta < 0)
        m_nNationFlagTarget = 0;
    else if (m_nFirstNationFlag < nMax || nDelta < 0)
    {
        // The distance comes from nDelta and not from the clamped target. The two agree for steps
        // of one, which is what the arrows ask for: a start below nMax then cannot pass it.
        m_nNationFlagTarget = std::max(0, m_nFirstNationFlag + nDelta);
        m_nNationFlagScrollPixels = GetNationFlagStep() * std::abs(nDelta);
        m_bNationFlagsScrolling = true;
    }
    else
        m_nNationFlagTarget = m_nFirstNationFlag;
}

// Moves the row by one frame's share and settles the new first flag when the distance is used up.
// A flag 45 pixels wide makes a step of 57, covered in moves of 25, 25 and 7.
void CDDDlgPalace::StepNationFlagScroll()
{
    if (!m_bNationFlagsScrolling)
        return;
    // The row slides a few pixels a frame; flags come into the window and leave it as they pass.
    const int32_t nMove = std::min(DIPLOMACY_FLAG_SLIDE, m_nNationFlagScrollPixels);
    for (int32_t nFlag : m_lstNationFlags)
        if (CDDSprite* pFlag = GetSprite(nFlag))
            pFlag->SetPosition(pFlag->m_nX + (m_bNationFlagsScrollBack ? nMove : -nMove), pFlag->m_nY, false);
    m_nNationFlagScrollPixels -= DIPLOMACY_FLAG_SLIDE;
    if (m_nNationFlagScrollPixels <= 0)
    {
        m_nNationFlagScrollPixels = 0;
        m_bNationFlagsScrolling = false;
        // Until the slide ends this still holds the old start. DiplomacyLeftButtonUp therefore
        // ignores the arrows while the row is moving.
        m_nFirstNationFlag = m_nNationFlagTarget;
        m_nNationFlagTarget = -1;
    }
    UpdateNationFlagVisibility();
}

// The first selected person acts as messenger. Null if none is selected, or if the person list no
// longer holds him.
CPerson* CDDDlgPalace::GetMessenger() const
{
    return m_lstSelectedPersonIDs.empty() ? nullptr : m_PersonList.FindByID(m_lstSelectedPersonIDs.front());
}

// Turns the chosen flag back into its nation. The result is null with no flag chosen, or if the
// campaign no longer has that nation.
CNation* CDDDlgPalace::GetDiplomacyNation() const
{
    const CCampaignData* pCampaign = GetCampaign();
    return pCampaign && m_nSelectedNationSpriteID >= 0
               ? pCampaign->FindNation(m_nSelectedNationSpriteID - NATION_FLAG_BASE)
               : nullptr;
}

// Picks the set of buttons for a nation, or -1 for none and for the player's own. Friendship is
// tested first; after that a nation on which war can be declared is neutral, and whatever is left
// falls to the enemy group.
int32_t CDDDlgPalace::GetNationActionGroup(const CNation* pNation) const
{
    if (!pNation || !m_pPlayerNation || pNation == m_pPlayerNation)
        return -1;
    if (m_pPlayerNation->IsFriendlyTo(pNation))
        return GROUP_NATION_FRIEND;
    if (m_pPlayerNation->CanDeclareWarOn(pNation))
        return GROUP_NATION_NEUTRAL;
    return GROUP_NATION_ENEMY;
}

// Rebuilds the whole messenger area from the present selection and keeps no state of its own, so
// it can be called after any change. Code that alters the messenger, the target or the action has
// to call it, or the buttons and OK go on showing the old choice.
void CDDDlgPalace::UpdateMessengerActions(bool bShow)
{
    const CNation* pNation = GetDiplomacyNation();
    const CCastle* pCastle = GetTargetCastle();
    const CWorldArmy* pArmy = GetTargetArmy();
    CPerson* pMessenger = GetMessenger();
    // A group of -1 matches none of the comparisons below, so without a messenger all the action
    // buttons are hidden.
    const int32_t nGroup = bShow && pMessenger ? GetCurrentActionGroup() : -1;
    // The castle and army rows need just a foreign nation, so the player can look through them
    // before he picks a messenger.
    const bool bLists = bShow && pNation && m_pPlayerNation && pNation != m_pPlayerNation;
    ShowTargetCastleRows(bLists);
    UpdateNationArmyRows(bLists);
    ShowNationActionButtonsEnemy(nGroup == GROUP_NATION_ENEMY);
    ShowNationActionButtonsFriend(nGroup == GROUP_NATION_FRIEND);
    ShowNationActionButtonsNeutral(nGroup == GROUP_NATION_NEUTRAL);
    ShowCastleActionButtonsEnemy(nGroup == GROUP_CASTLE_ENEMY, pMessenger, pCastle);
    ShowCastleActionButtonsAlly(nGroup == GROUP_CASTLE_ALLY);
    ShowCastleActionButtonsNeutral(nGroup == GROUP_CASTLE_NEUTRAL, pMessenger, pCastle);
    ShowArmyActionButtonsEnemy(nGroup == GROUP_ARMY_ENEMY);
    ShowArmyActionButtonsFriend(nGroup == GROUP_ARMY_FRIEND);
    ShowArmyActionButtonsNeutral(nGroup == GROUP_ARMY_NEUTRAL);
    const bool bTarget = bShow && pNation;
    // The target line names the castle chosen, else the nation.
    if (CTextBlock* pKind = GetTextBlock(TARGET_KIND_TEXT))
    {
        pKind->SetVisible(bTarget);
        // An army goes before a castle and a castle before the nation. StartMessengerAction uses
        // the same order, so the line names the kind of target that OK acts on.
        pKind->SetText(PalaceTagText(pArmy     ? "LOCALTEXT_PALACE_MESSENGER_TARGET_ARMY"
                                     : pCastle ? "LOCALTEXT_PALACE_MESSENGER_TARGET_CASTLE"
                                               : "LOCALTEXT_PALACE_MESSENGER_TARGET_NATION"));
    }
    if (CTextBlock* pName = GetTextBlock(TARGET_NAME_TEXT))
    {
        pName->SetVisible(bTarget);
        CPerson* pCommander = pArmy ? pArmy->GetCommander() : nullptr;
        // An army is named by its commander; without one the name falls back to the castle or the
        // nation.
        if (pCommander)
            pName->SetText(pCommander->GetName());
        else if (pCastle)
            pName->SetText(CDDModeWrld::GetCastleDisplayName(*pCastle));
        else if (pNation)
            pName->SetText(DiplomacyNationName(*pNation));
    }
    if (CTextBlock* pRelation = GetTextBlock(TARGET_RELATION_TEXT))
    {
        pRelation->SetVisible(bTarget && m_pPlayerNation);
        if (pNation && m_pPlayerNation)
            pRelation->SetText(PalaceTagText(DiplomacyRelationTag(*m_pPlayerNation, *pNation)));
    }
    // OK is offered once a messenger and a nation are chosen.
    if (CDDSprite* pOk = GetSprite(MESSENGER_OK_BUTTON))
        pOk->SetVisible(bShow && nGroup >= 0 && IsDiplomacyActionChosen());
}

// The flags, action buttons, arrows and OK get the press first. The castle and army rows see it
// only if none of those took it.
void CDDDlgPalace::DiplomacyLeftButtonDown(const CPoint2i& point)
{
    if (!PressMessengerControls(point))
    {
        PressTargetCastleList(point);
        PressTargetArmyList(point);
    }
    UpdateMessengerActions(true);
}

// Returns true if the press was used up, which includes a press on the player's own flag although
// that changes nothing.
bool CDDDlgPalace::PressMessengerControls(const CPoint2i& point)
{
    CDDSprite* pHit = GetSpriteAtPoint(point, false, false, false);
    if (!pHit)
        return false;
    const int32_t nID = pHit->m_nID;
    if (nID == MESSENGER_OK_BUTTON || nID == FLAGS_LEFT_BUTTON || nID == FLAGS_RIGHT_BUTTON)
    {
        // A press only changes the look. DiplomacyLeftButtonUp finds the pressed column and acts
        // if the mouse is released over the same button.
        pHit->SetCellColumn(DIPLOMACY_PRESSED);
        return true;
    }
    if (nID >= ACTION_BUTTON_FIRST && nID <= ACTION_BUTTON_LAST)
    {
        // Choosing an action starts nothing yet; it is carried out when OK is released.
        m_nSelectedActionSpriteID = nID;
        return true;
    }
    const bool bFlag = nID >= NATION_FLAG_BASE && nID < NATION_FLAG_BASE + OBJECT_RANGE;
    if (!bFlag)
        return false;
    const bool bOwnFlag = m_pPlayerNation && nID == NATION_FLAG_BASE + m_pPlayerNation->GetID();
    // Pressing the flag already chosen leaves target and action as they are.
    if (!bOwnFlag && nID != m_nSelectedNationSpriteID)
    {
        // Another nation: the target and action chosen for the last one no longer stand.
        if (CDDSprite* pOld = GetSprite(m_nSelectedNationSpriteID))
            pOld->SetCellColumn(0);
        m_nSelectedNationSpriteID = nID;
        m_nSelectedActionSpriteID = -1;
        m_nSelectedCastleSpriteID = -1;
        m_nSelectedArmySpriteID = -1;
        m_nCastleListScrollPos = 0;
        m_nArmyListScrollPos = 0;
        pHit->SetCellColumn(DIPLOMACY_PRESSED);
    }
    return true;
}

void CDDDlgPalace::DiplomacyLeftButtonUp(const CPoint2i& point)
{
    // A release that ends a drag is a drop and nothing else: the arrows, the lists and OK are not
    // looked at.
    if (m_pDraggedSprite)
    {
        DropOnDiplomacyTarget(point);
        return;
    }
    if (m_nPendingPersonID != -1)
    {
        // The person was pressed but not dragged, so he replaces the whole selection and becomes
        // the messenger.
        m_lstSelectedPersonIDs.assign(1, m_nPendingPersonID);
        m_nPendingPersonID = -1;
    }
    DropDraggedSprite();
    HandleSpreadSheetHeadingClick(point);
    ReleaseTargetCastleList(point);
    ReleaseTargetArmyList(point);
    // The arrows move the row of flags by one nation, within its ends.
    for (const int32_t nArrow : {FLAGS_LEFT_BUTTON, FLAGS_RIGHT_BUTTON})
        if (CDDSprite* pArrow = GetSprite(nArrow); pArrow && pArrow->m_nColumn == DIPLOMACY_PRESSED)
        {
            // The button springs back wherever the mouse is released, so sliding off it before
            // letting go cancels the click.
            pArrow->SetCellColumn(0);
            if (pArrow->ContainsPoint(point, true, false, false) && !m_bNationFlagsScrolling)
            {
                UpdateNationFlagVisibility();
                StartNationFlagScroll(nArrow == FLAGS_LEFT_BUTTON ? -1 : 1);
            }
        }
    if (CDDSprite* pOk = GetSprite(MESSENGER_OK_BUTTON); pOk && pOk->m_nColumn == DIPLOMACY_PRESSED)
    {
        pOk->SetCellColumn(0);
        if (pOk->ContainsPoint(point, true, false, false))
            StartMessengerAction();
    }
    UpdateMessengerActions(true);
}

// Carries out the chosen action against the most precise target: army, then castle, then nation.
// The first two go to their own mission steps, and the nation's buttons are read only when neither
// is chosen.
void CDDDlgPalace::StartMessengerAction()
{
    CPerson* pMessenger = GetMessenger();
    CNation* pNation = GetDiplomacyNation();
    if (CWorldArmy* pArmy = GetTargetArmy())
    {
        StartArmyMission(pMessenger, pArmy);
        return;
    }
    if (CCastle* pCastle = GetTargetCastle())
    {
        StartCastleMission(pMessenger, pCastle);
        return;
    }
    const int32_t nGroup = GetNationActionGroup(pNation);
    if (!pMessenger || nGroup < 0 || m_nSelectedActionSpriteID < 0)
        return;
    // The difference is the action's index within the group. A number that fits none of the cases
    // does nothing.
    switch (m_nSelectedActionSpriteID - DiplomacyActionButtonID(nGroup, 0))
    {
    case ACTION_NEGOTIATE:
        OpenNegotiation(pNation, pMessenger);
        break;
    case ACTION_REQUEST_WAR:
        RequestDeclareWarOption(pNation, pMessenger);
        break;
    case ACTION_REQUEST_ATTACK:
        RequestJointAttackOption(pNation, pMessenger);
        break;
    case ACTION_REQUEST_ALLY:
        RequestAllyOption(pNation, pMessenger);
        break;
    default:
        break;
    }
}

void CDDDlgPalace::RequestAllyOption(CNation* pAsked, CPerson* pMessenger)
{
    OpenTreatyRequestMenu(ETreatyOptionRequest::Ally, pAsked, pMessenger);
}

void CDDDlgPalace::RequestDeclareWarOption(CNation* pAsked, CPerson* pMessenger)
{
    OpenTreatyRequestMenu(ETreatyOptionRequest::DeclareWar, pAsked, pMessenger);
}

void CDDDlgPalace::RequestJointAttackOption(CNation* pAsked, CPerson* pMessenger)
{
    OpenTreatyRequestMenu(ETreatyOptionRequest::JointAttack, pAsked, pMessenger);
}

// Opens the list of third nations for a request. The asked nation, the messenger and the rows'
// nations are stored as ids, because the answer arrives later through OnTreatyRequestMenuClosed.
void CDDDlgPalace::OpenTreatyRequestMenu(ETreatyOptionRequest eKind, CNation* pAsked, CPerson* pMessenger)
{
    CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign || !pAsked || !pMessenger || !m_pPlayerNation)
        return;
    // Asking the very target of the player's own attack to join it makes no sense: nothing opens.
    if (eKind == ETreatyOptionRequest::JointAttack && m_pPlayerNation->m_JointAttack.m_nTargetID == pAsked->GetID())
        return;
    const CTreatyOptionRequest requests(*pCampaign);
    CNationList thirds;
    requests.CollectThirdNations(eKind, *m_pPlayerNation, *pAsked, thirds);
    CIntList texts;
    // This list runs parallel to the texts: row 1 of the menu is entry 0 here. Both are filled in
    // the same loop, so leaving out a nation must leave it out of both.
    m_lstRequestNationIDs.clear();
    for (const CNation* pThird : thirds)
    {
        texts.Add(DiplomacyNationNameIndex(*pThird));
        m_lstRequestNationIDs.push_back(pThird->GetID());
    }
    const SDiplomacyRequest& request = DiplomacyRequestOf(eKind);
    const bool bJoint = eKind == ETreatyOptionRequest::JointAttack;
    // With no room for another nation in the attack the menu still opens, but its message gives
    // the limit in place of the title.
    const bool bFull = bJoint && requests.IsJointAttackFull(*m_pPlayerNation);
    const char* pMessage =
        bFull ? "LOCALTEXT_STD_TREATY_OPTION_JOINT_MILITARY_ATTACK_MAX_JOINED_NATIONS" : request.pTitleTag;
    CDDDlgMessageWithOptions* pMenu = nullptr;
    if (bJoint)
    {
        // The joint attack's targets stand with their flags beside the panel of the attack.
        std::vector<CDDDlgMessageWithOptions::SNationOption> nations;
        for (const CNation* pThird : thirds)
            nations.push_back({pThird->GetID(), pThird->m_nNationFlagID});
        pMenu = CDDDlgMessageWithOptions::CDDDlgMessageWithOptionsForNations(
            nations, DIPLOMACY_QUESTION_AT, pMessage, &texts, nullptr,
            GAME_GetEditionPath(DIPLOMACY_REQUEST_BACKGROUND), CPoint2i(-1, -1), 5, nullptr,
            CTreatyOptionRequest::JOINT_ATTACK_LIST_MAX, DIPLOMACY_YES_AT, DIPLOMACY_NO_AT, !bFull, true, 195,
            CPoint2i(-1, -1), CDDDlgMessageWithOptions::KIND_JOINT_ATTACK, -1, 2, DIPLOMACY_MENU_LABELS);
        pMenu->AddJointAttackPanel(PALACE_GetJointAttackPanel(*pCampaign, *m_pPlayerNation, *pAsked));
    }
    else
        pMenu = new CDDDlgMessageWithOptions(
            DIPLOMACY_QUESTION_AT, pMessage, &texts, GAME_GetEditionPath(DIPLOMACY_REQUEST_BACKGROUND),
            DIPLOMACY_MENU_OPTIONS_AT, 5, nullptr, CTreatyOptionRequest::JOINT_ATTACK_LIST_MAX, DIPLOMACY_YES_AT,
            DIPLOMACY_NO_AT, !bFull, true, 195, DIPLOMACY_QUESTION_TEXT_AT, 2, DIPLOMACY_MENU_LABELS);
    // Both kinds of menu get the id here; without it the closing menu could not be matched to its
    // request.
    pMenu->m_nTextID = request.nMenuID;
    m_nParam1 = pAsked->GetID();
    m_nParam2 = pMessenger->GetID();
    DropDraggedSprite();
    SetSubDialog(pMenu);
}

// Turns the chosen row into a third nation and asks for confirmation. Nothing has been asked of
// the court yet, so each early return leaves the nations as they were.
void CDDDlgPalace::OnTreatyRequestMenuClosed(const CDDDlgMessageWithOptions& menu)
{
    const SDiplomacyRequest* pRequest = DiplomacyFindRequest(menu.m_nTextID);
    CCampaignData* pCampaign = GetCampaign();
    if (!pRequest || !pCampaign || !menu.m_bAccepted)
        return;
    const int32_t nOption = menu.m_nChosenOption;
    // Rows count from 1. With three nations listed, 1 to 3 are valid and read entries 0 to 2.
    if (nOption < 1 || nOption > static_cast<int32_t>(m_lstRequestNationIDs.size()))
        return;
    // A third nation gone while the list was open asks nothing.
    const CNation* pThird = pCampaign->FindNation(m_lstRequestNationIDs[nOption - 1]);
    if (!pThird || !pCampaign->FindNation(m_nParam1))
        return;
    // The third of the ids that CarryOutTreatyRequest needs; the asked nation and the messenger
    // were stored when the list opened.
    m_nParam3 = pThird->GetID();
    auto* pQuestion =
        new CDDDlgConfirm(DIPLOMACY_QUESTION_AT, FILE_GetFileName(FILEID_DIALOG_BACKGROUND_DEFAULT),
                          FILE_GetFileName(FILEID_BUTTON_OK_SMALL), FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL),
                          DIPLOMACY_QUESTION_TEXT_AT, DIPLOMACY_YES_AT, DIPLOMACY_NO_AT, pRequest->pQuestionTag, false,
                          CONFIRM_FLAGS_YES_NO, true);
    pQuestion->m_nTextID = pRequest->nConfirmID;
    QueueDialog(pQuestion);
}

// Runs after a yes. The nations and the messenger are looked up again from the stored ids, and the
// request is dropped if the asked nation is gone.
void CDDDlgPalace::CarryOutTreatyRequest(int32_t nConfirmID)
{
    const SDiplomacyRequest* pRequest = DiplomacyFindRequest(nConfirmID);
    CCampaignData* pCampaign = GetCampaign();
    CNation* pAsked = pCampaign ? pCampaign->FindNation(m_nParam1) : nullptr;
    if (!pRequest || !pAsked || !m_pPlayerNation)
        return;
    CTreatyOptionRequest requests(*pCampaign);
    // The outcome is kept in a member, and its two tags supply the picture: what came of the
    // request and what was said.
    m_LastRequestOutcome = requests.Carry(pRequest->eKind, *m_pPlayerNation, *pAsked, pCampaign->FindNation(m_nParam3),
                                          pCampaign->FindPerson(m_nParam2));
    ShowResultPicture({m_LastRequestOutcome.pResultTag, m_LastRequestOutcome.pSpeechTag});
    m_nParam3 = -1;
    EndMessengerErrand();
}

// Has the treaty dialog made by the builder registered with the world map. Without a builder, or
// if it returns no dialog, nothing opens and the stored ids stay untouched.
void CDDDlgPalace::OpenNegotiation(CNation* pOther, CPerson* pMessenger)
{
    CCampaignData* pCampaign = GetCampaign();
    const CampaignDialogBuilder pBuilder = WRLD_GetCampaignDialogBuilder();
    if (!pCampaign || !pOther || !pMessenger || !m_pPlayerNation || !pBuilder)
        return;
    SWrldCampaignDialogRequest request;
    request.eKind = WRLD_DIALOG_TREATIES;
    request.nOwnNationID = m_pPlayerNation->GetID();
    request.nOtherNationID = pOther->GetID();
    request.nNegotiatorID = pMessenger->GetID();
    CDDDialog* pDialog = pBuilder(request, *pCampaign);
    if (!pDialog)
        return;
    // OnNegotiationClosed finds the other nation and the envoy through these, so they are set
    // before the dialog opens.
    m_nParam1 = pOther->GetID();
    m_nParam2 = pMessenger->GetID();
    SetSubDialog(pDialog);
}

// Settles the envoy's fate in one of three ways: he stays at home if called off, an agent goes
// through EndAgentEnvoy, and anyone else is sent home from the other court. A dialog that gives no
// answer counts as a journey made.
void CDDDlgPalace::OnNegotiationClosed(const CDDDialog* pChild)
{
    const auto* pAnswer = dynamic_cast<const CWrldNegotiationAnswer*>(pChild);
    // Called off before he set out, the envoy stays at home.
    if (pAnswer && pAnswer->WasCalledOff())
    {
        EndMessengerErrand();
        return;
    }
    CCampaignData* pCampaign = GetCampaign();
    CPerson* pMessenger = pCampaign ? pCampaign->FindPerson(m_nParam2) : nullptr;
    CNation* pOther = pCampaign ? pCampaign->FindNation(m_nParam1) : nullptr;
    // The agent's rule needs treaty mode, an answer and the ninja job together. If one is missing,
    // he travels home like any other envoy.
    if (HasTreatyMode() && pMessenger && pAnswer && (pMessenger->GetJob() & PERSON_JOB_NINJA))
        EndAgentEnvoy(*pMessenger, pOther, *pAnswer);
    else if (pMessenger && pOther)
        // The envoy went to the other court: he travels home from its capital, his post kept.
        CTreatyOptionRequest(*pCampaign).SendMessengerHome(*pMessenger, *pOther);
    // A treaty made or broken shows at once on the map: its routes and the player's relations.
    PaintTradeRoutes();
    if (m_pPlayerNation)
        PaintRelationsMap(m_pPlayerNation->GetID(), false);
    EndMessengerErrand();
}

void CDDDlgPalace::EndAgentEnvoy(CPerson& agent, CNation* pOther, const CWrldNegotiationAnswer& answer)
{
    // An agent who spoke for the court is one no court trusts again: unmasked, he dies and his
    // masters are hated for it; else his service ends as he comes back.
    if (answer.WasEnvoyLost())
    {
        KillPersonFromPalace(&agent, KILL_CAUSE_NEGOTIATING, -1);
        // Without the other nation the agent still dies and the message still appears; only the
        // change in friendliness is left out.
        if (m_pPlayerNation && pOther)
            m_pPlayerNation->AdjustFriendliness(pOther, PALACE_AGENT_CAUGHT_FRIENDLINESS,
                                                PALACE_AGENT_CAUGHT_FRIENDLINESS_CAUSE);
        ShowPictureMessage("LOCALTEXT_PALACE_AGENT_ENVOY_CAUGHT", -1, false);
    }
    else if (answer.DidEnvoyReturn())
        KillPersonFromPalace(&agent, KILL_CAUSE_NONE, 1);
}

// The common end of an errand, whether carried out or called off. The list is rebuilt first, as
// the errand may have changed or removed the messenger; then the selection and the chosen action
// go.
void CDDDlgPalace::EndMessengerErrand()
{
    DropDraggedSprite();
    RefreshPersonList(m_nPersonSortOrder);
    ClearSelection();
    m_nSelectedActionSpriteID = -1;
    ResetActionButtons(true);
    // The actions are hidden with the selection gone; the next mouse press or release on the tab
    // builds them again.
    UpdateMessengerActions(false);
    if (GetCurrentTab() == PALACE_TAB_DIPLOMACY)
        ShowPersonnelPanel(true);
}

// Sends a closing child to its handler, by dialog kind first and then by text id. The menus, the
// treaty dialog and the confirmations each end here, so a new dialog of the tab needs its own
// branch.
void CDDDlgPalace::HandleDiplomacyClosing(CDDDialog* pChild)
{
    if (!pChild)
        return;
    if (pChild->m_nDialogID == KIND_MESSAGE_WITH_OPTIONS)
    {
        if (const auto* pMenu = dynamic_cast<const CDDDlgMessageWithOptions*>(pChild))
        {
            // Both menus are of the same class, so the text id has to tell them apart. An id that
            // fits no request is ignored further on.
            if (pMenu->m_nTextID == MENU_DIPLOMACY_DROP)
                OnDiplomacyDropMenuClosed(*pMenu);
            else
                OnTreatyRequestMenuClosed(*pMenu);
        }
        return;
    }
    if (pChild->m_nDialogID == KIND_TREATIES)
    {
        OnNegotiationClosed(pChild);
        return;
    }
    const auto* pConfirm = dynamic_cast<const CDDDlgConfirm*>(pChild);
    // Castle and army missions also ask through this dialog class, so their ids are sorted out
    // before the treaty requests are searched.
    if (pConfirm && IsMissionConfirmation(pChild->m_nTextID))
    {
        if (pConfirm->m_bYes)
            CarryOutMessengerMission(pChild->m_nTextID);
        return;
    }
    const SDiplomacyRequest* pRequest = pConfirm ? DiplomacyFindRequest(pChild->m_nTextID) : nullptr;
    // The search accepts the list's id as well, so the question's id is checked once more here.
    if (!pRequest || pRequest->nConfirmID != pChild->m_nTextID)
        return;
    // No leaves the nations as they were and the messenger at home.
    if (pConfirm->m_bYes)
        CarryOutTreatyRequest(pChild->m_nTextID);
    // Cleared after yes and no alike, so that a later question cannot pick up this third nation.
    m_nParam3 = -1;
}

// Groups below GROUP_CASTLE_ENEMY are the nation's and share one set of labels, whatever the
// relation. The castle and army groups take theirs from GetCastleActionTag. An index outside the
// nation's four actions gives null.
const char* CDDDlgPalace::GetActionTag(int32_t nGroup, int32_t nIndex)
{
    if (nGroup < GROUP_CASTLE_ENEMY)
        return nIndex >= 0 && nIndex < DIPLOMACY_NATION_ACTIONS ? DIPLOMACY_ACTION_TAGS[nIndex] : nullptr;
    return GetCastleActionTag(nGroup, nIndex);
}
