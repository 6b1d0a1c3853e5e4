// The preparation screen of the edition without a flag: the selected army formation's icon, the
// battle recording button (a replay name asked for, or cleared) and the button that deletes a
// formation of the player's own.
#include "preparation/DDModeTctcJusk.h"

#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DDDlgSaveTaticForm.h"
#include "dialogs/DDDlgUserInput.h"
#include "foundation/Log.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "ui/DDCmdBtn.h"
#include "ui/LocalTextManager.h"
#include "ui/Scene.h"

#include <string>

namespace
{
// The icons of army formations 1 to 12, then the custom and the special (castle) formation's.
constexpr const char* JUSK_FORMATION_ICONS[] = {
    "Default", "Fish",  "Wing",  "Half Moon", "Circle",    "Yoke",   "Geese",
    "Spear",   "Wheel", "Tiger", "Dragon",    "Open Wing", "Custom", "Castle",
};
// Also the index of the custom icon in the table above: entries 0 to 11 belong to formations 1 to
// 12, entry 12 is the custom one and entry 13 the special one. The table's order must therefore
// not change.
constexpr int32_t JUSK_REGULAR_FORMATIONS = 12;
// Each icon has an image set of its own, numbered upwards from here: 2121 for the first to 2134
// for the fourteenth.
constexpr int32_t JUSK_FIRST_FORMATION_SET = 2121;
constexpr int32_t JUSK_ICON_DEPTH = 32667;
// Under the formation's name in the right panel.
const CPoint2i JUSK_FORMATION_ICON_AT(644, 245);
constexpr int32_t JUSK_SET_RECORD = 0;
constexpr int32_t JUSK_SET_DELETE = 1;
constexpr const char* JUSK_RECORD_PICTURE = "images\\tctc\\tctc_btn_BttlReplay.bmp";
constexpr const char* JUSK_DELETE_PICTURE = "images\\tctc\\tctc_btn_delCustArmyFormation.bmp";
// Left of leaving, which a quick battle shows where the recording would stand; the deletion
// under the automatic deployment, inside the right panel.
const CPoint2i JUSK_RECORD_AT(700, 710);
const CPoint2i JUSK_DELETE_AT(850, 655);
constexpr int32_t JUSK_BUTTON_DEPTH = 1000;
const CPoint2i JUSK_DIALOG_AT(213, 171);
constexpr int32_t JUSK_FILE_DIALOG_BACKGROUND = 3723;
constexpr const char* JUSK_REPLAY_PROMPT = "LOCALTEXT_Jusk_TCTC_BATTLE_REPLAY_NAME_PROMPT";
constexpr const char* JUSK_DELETE_QUESTION = "LOCALTEXT_Jusk_TCTC_DEL_CUST_ARMY_FORMATION";
constexpr const char* JUSK_QUESTION_BUTTON = "images\\cmn\\cmn_btn_ok.bmp";
} // namespace

// Formation 1 gives sprite 454373 and formation 12 gives 454384. Any other ID, such as 0 or 13,
// gives -1.
int32_t CDDModeTctcJusk::GetFormationIconSprite(int32_t nFormationID)
{
    if (nFormationID >= 1 && nFormationID <= JUSK_REGULAR_FORMATIONS)
        return SPRITE_FORMATION_ICON_BASE + nFormationID;
    return -1;
}

// Creates all the icons at one spot, each hidden. ShowFormationIcon then reveals the one that
// fits, so it has to run after this.
void CDDModeTctcJusk::CreateFormationIcons()
{
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(JUSK_FORMATION_ICONS)); ++i)
    {
        // The table entry becomes part of the file name, spaces included: "Half Moon" leads to
        // tctc_icon_Army_Formation_Half Moon.bmp.
        const std::string path =
            std::string("images\\tctc\\tctc_icon_Army_Formation_") + JUSK_FORMATION_ICONS[i] + ".bmp";
        CDDImageSet* pSet = m_pScene->NewImageSet(GAME_GetEditionPath(path.c_str()), JUSK_FIRST_FORMATION_SET + i, 1, 1,
                                                  nullptr, false);
        // The table counts from 0 and formations from 1, hence i + 1. Index 12 takes the custom
        // sprite and index 13 the special one.
        const int32_t nID = i < JUSK_REGULAR_FORMATIONS    ? GetFormationIconSprite(i + 1)
                            : i == JUSK_REGULAR_FORMATIONS ? SPRITE_CUSTOM_FORMATION_ICON
                                                           : SPRITE_SPECIAL_FORMATION_ICON;
        // If the image set cannot be made, that icon is left out and the loop goes on.
        // ShowFormationIcon copes with a missing sprite.
        if (CDDSprite* pIcon = pSet ? m_pScene->NewSprite2(pSet, nID, JUSK_FORMATION_ICON_AT.x,
                                                           JUSK_FORMATION_ICON_AT.y, JUSK_ICON_DEPTH)
                                    : nullptr)
            pIcon->SetVisible(false);
    }
}

void CDDModeTctcJusk::ShowFormationIcon()
{
    // SelectArmyFormation calls this without testing for a scene, so the test is made here.
    if (!m_pScene)
        return;
    const int32_t nID = m_ArmyFormation.m_nID;
    // Special is tested first and rules out custom, so a formation found in both places shows the
    // castle icon.
    const bool bSpecial = m_FormationSet.m_ArmyFormations.IsSpecialFormation(nID);
    const bool bCustom = !bSpecial && m_lstCustomFormations.GetFormation(nID) != nullptr;
    // An ID that is neither special, custom nor 1 to 12 gives -1. No icon matches that, so all of
    // them are hidden.
    const int32_t nShown = bSpecial  ? SPRITE_SPECIAL_FORMATION_ICON
                           : bCustom ? SPRITE_CUSTOM_FORMATION_ICON
                                     : GetFormationIconSprite(nID);
    // Every icon is set on each call, which also hides the one shown before. For formation 4 only
    // sprite 454376 stays visible.
    for (int32_t n = 1; n <= JUSK_REGULAR_FORMATIONS; ++n)
        if (CDDSprite* pIcon = m_pScene->GetSprite(GetFormationIconSprite(n)))
            pIcon->SetVisible(pIcon->m_nID == nShown);
    for (int32_t nOther : {SPRITE_CUSTOM_FORMATION_ICON, SPRITE_SPECIAL_FORMATION_ICON})
        if (CDDSprite* pIcon = m_pScene->GetSprite(nOther))
            pIcon->SetVisible(nOther == nShown);
}

void CDDModeTctcJusk::SelectArmyFormation(int32_t nFormationID)
{
    // The base class goes first because ShowFormationIcon reads the selection from
    // m_ArmyFormation, not from nFormationID.
    CDDModeTctcBexa::SelectArmyFormation(nFormationID);
    ShowFormationIcon();
}

// Makes the recording button on every map, but the deletion button only where the formation is not
// locked.
void CDDModeTctcJusk::CreateRecordAndDeleteButtons()
{
    auto button = [this](int32_t nSet, const char* pPicture, int32_t nID, const CPoint2i& at)
    {
        CDDImageSet* pSet = m_pScene->NewImageSet(GAME_GetEditionPath(pPicture), nSet, 1, 2, nullptr, false);
        // Without its image set a button is null, which is why the handlers below test
        // m_pReplayButton before using it.
        return pSet ? m_pScene->NewCmb1(pSet, nID, at.x, at.y, JUSK_BUTTON_DEPTH) : nullptr;
    };
    m_pReplayButton = button(JUSK_SET_RECORD, JUSK_RECORD_PICTURE, SPRITE_RECORD, JUSK_RECORD_AT);
    AddToolTip(m_pReplayButton, "LOCALTEXT_Jusk_TOOLTIP_TCTC_RECORD_BATTLE");
    // A castle's or a siege's formation is the map's: nothing of the player's to delete there.
    if (IsFormationLocked())
        return;
    CDDCmdBtn* pDelete = button(JUSK_SET_DELETE, JUSK_DELETE_PICTURE, SPRITE_DELETE_FORMATION, JUSK_DELETE_AT);
    AddToolTip(pDelete, "LOCALTEXT_Jusk_TOOLTIP_TCTC_DELETE_CUSTOM_FORMATION");
}

// True only if the formation has no change by hand and is not in the player's own list. A changed
// standard formation therefore counts as deletable.
bool CDDModeTctcJusk::IsStandardFormationUnchanged() const
{
    return !m_bFormationModified && !m_lstCustomFormations.GetFormation(m_ArmyFormation.m_nID);
}

// Only marks the button under the mouse as active. The action itself waits for ReleaseJuskButton,
// which acts on buttons that are active.
void CDDModeTctcJusk::PressJuskButton(const CPoint2i& ptMouse)
{
    CDDSprite* pHit = m_pScene->GetSpriteAtPoint(ptMouse, true, nullptr, false, false);
    if (!pHit)
        return;
    if (pHit == m_pReplayButton)
        m_pReplayButton->SetActive(true);
    else if (auto* pDelete = dynamic_cast<CDDCmdBtn*>(pHit); pDelete && pHit->m_nID == SPRITE_DELETE_FORMATION)
        pDelete->SetActive(!IsStandardFormationUnchanged());
}

// Completes a click begun in PressJuskButton. Letting go away from the button cancels it.
void CDDModeTctcJusk::ReleaseJuskButton(const CPoint2i& ptMouse)
{
    // Active can mean two things here: just pressed, or a recording already chosen. The replay
    // name tells them apart, so this branch also runs for clicks elsewhere while a name stands.
    if (m_pReplayButton && m_pReplayButton->IsActive())
    {
        if (!m_pReplayButton->ContainsPoint(ptMouse, true, false, false))
            m_pReplayButton->SetActive(m_szReplayName[0] != '\0');
        else if (m_szReplayName[0] != '\0')
        {
            // A second click stops the recording.
            m_szReplayName[0] = '\0';
            m_pReplayButton->SetActive(false);
        }
        else
            AskReplayName();
    }
    // The button is looked up by its sprite number because no member keeps it. If there is no such
    // sprite, the cast gives null and nothing happens.
    auto* pDelete = dynamic_cast<CDDCmdBtn*>(m_pScene->GetSprite(SPRITE_DELETE_FORMATION));
    if (pDelete && pDelete->IsActive())
    {
        // Switched off before the question opens, so a later release of the mouse does not ask
        // again.
        pDelete->SetActive(false);
        if (pDelete->ContainsPoint(ptMouse, true, false, false))
            AskDeleteFormation();
    }
}

// Opens the name entry on m_szReplayName, with the size of that buffer as the limit. The outcome
// is picked up in HandleDialogClosing, not here.
void CDDModeTctcJusk::AskReplayName()
{
    const std::string background = FILE_GetFileName(JUSK_FILE_DIALOG_BACKGROUND);
    auto* pPrompt =
        new CDDDlgUserInput(JUSK_DIALOG_AT, CPoint2i(425, 283), CPoint2i(505, 283), CPoint2i(50, 50), CPoint2i(50, 80),
                            m_szReplayName, static_cast<int32_t>(sizeof(m_szReplayName)), JUSK_REPLAY_PROMPT,
                            background.c_str(), GAME_GetEditionPath(USER_INPUT_ENTRY_BAR_IMAGE));
    NewDialog(pPrompt);
}

// Only opens the question; nothing is deleted here. HandleDialogClosing in this class has no case
// for this dialog and leaves its answer to the base class.
void CDDModeTctcJusk::AskDeleteFormation()
{
    const std::string button = GAME_GetEditionPath(JUSK_QUESTION_BUTTON);
    auto* pQuestion = new CDDDlgConfirm(JUSK_DIALOG_AT, FILE_GetFileName(JUSK_FILE_DIALOG_BACKGROUND), button.c_str(),
                                        button.c_str(), CPoint2i(50, 50), CPoint2i(333, 298), CPoint2i(433, 298),
                                        JUSK_DELETE_QUESTION, false, CONFIRM_FLAGS_YES_NO, false);
    NewDialog(pQuestion);
}

LRESULT CDDModeTctcJusk::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    // The low word of lParam is x and the high word y: 0x00C80064 gives x 100 and y 200.
    const CPoint2i ptMouse(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
    // While input is frozen or there is no scene, this class ignores the mouse, but the base class
    // still receives the message.
    if (m_pScene && !m_bInputFrozen)
    {
        if (nMessage == WM_LBUTTONDOWN)
        {
            PressJuskButton(ptMouse);
            AskSaveFormation(ptMouse);
        }
        else if (nMessage == WM_LBUTTONUP)
            ReleaseJuskButton(ptMouse);
    }
    return CDDModeTctcBexa::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

// Tells the dialogs apart by their type, takes what it needs from them and then passes each one on
// to the base class, whose result is returned.
int32_t CDDModeTctcJusk::HandleDialogClosing(CDDDialog* pDialog)
{
    if (auto* pQuestion = dynamic_cast<CDDDlgSaveTaticForm*>(pDialog))
        AnswerSaveFormation(pQuestion->m_bYes != 0);
    // The name entry: recording while a name stands (Cancel leaves it empty).
    if (dynamic_cast<CDDDlgUserInput*>(pDialog) && m_pReplayButton)
    {
        // The button follows the name after either answer, so it is lit only if the battle is to
        // be recorded.
        m_pReplayButton->SetActive(m_szReplayName[0] != '\0');
        LOG_Message(100, "CDDModeTctcJusk: the battle is %srecorded\n", m_szReplayName[0] ? "" : "not ");
    }
    return CDDModeTctcBexa::HandleDialogClosing(pDialog);
}
