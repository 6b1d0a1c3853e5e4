// Keys and mouse of the preparation screen: the formation and behaviour keys, the buttons, the
// rules for dropping a general into a slot, the help pages (F1 or the help button), and OK, which
// asks for the battle once the headquarters has its general. The base handles dragging, the handles and the leave
// button.
#include "preparation/DDModeTctcBexa.h"

#include "battlefield/Battlefield.h"
#include "campaign/CampaignData.h"
#include "foundation/Log.h"
#include "persons/Person.h"
#include "platform/VirtualKeys.h"
#include "preparation/TctcScreenConstants.h"
#include "shell/ModeNumbers.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/Scene.h"

namespace
{
// Added to the highest ID in the list to number a formation the player has changed. With 60 as the
// highest the first kept one becomes 561 and the next 1062, so a new ID cannot meet one already in
// the list.
constexpr int32_t CUSTOM_FORMATION_ID_STEP = 501;
constexpr WPARAM KEY_ENTER = 13;
constexpr WPARAM KEY_LEFT = 37;
constexpr WPARAM KEY_UP = 38;
constexpr WPARAM KEY_RIGHT = 39;
constexpr WPARAM KEY_DOWN = 40;

// A null or hidden sprite counts as not hit, so callers may pass a button that was never created.
bool IsOn(const CDDSprite* pSprite, const CPoint2i& point)
{
    return pSprite && pSprite->IsVisible() && pSprite->ContainsPoint(point, true, false, false);
}
} // namespace

// The screen's own handling runs first and the base then gets the same message in every case.
// Frozen input or a missing scene skips only the part here, and the result returned is the base's.
LRESULT CDDModeTctcBexa::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    LOG_Message(25, "CDDModeTctcBexa::SpecificHandleMessage\n");
    const CPoint2i ptMouse(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
    if (!m_bInputFrozen && m_pScene)
        switch (nMessage)
        {
        case WM_KEYDOWN:
            HandleKeyDown(wParam);
            break;
        case WM_KEYUP:
            HandleKeyUp(wParam);
            break;
        case WM_MOUSEMOVE:
            UpdateButtonHover(ptMouse);
            break;
        case WM_LBUTTONUP:
            HandleLeftButtonUpHere(ptMouse);
            break;
        case WM_RBUTTONDOWN:
            HandleRightButtonDown(ptMouse);
            break;
        default:
            break;
        }
    return CDDModeTctc::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

// Works together with HandleKeyUp: pressing a key stores or records, releasing it acts. Enter does
// its work here only while the formation has unsaved changes. AddChangedFormation clears that
// flag, so the repeated key-downs of a held Enter do not store a second copy.
void CDDModeTctcBexa::HandleKeyDown(WPARAM wParam)
{
    if (wParam == VK_F1)
        OpenHelp();
    else if (wParam == KEY_ENTER && m_TctcInfo.m_nGameType != GAME_TYPE_NETWORK && m_bFormationModified)
    {
        KeepChangedFormation();
        m_bOKPending = true;
    }
    else if ((wParam == KEY_UP || wParam == KEY_DOWN) && !IsFormationLocked() && m_bFormationModified)
    {
        // Only the wish is noted here; KeepChangedFormation reads these flags after storing the
        // changes. The two directions exclude each other, and asking for a step withdraws a
        // pending OK.
        m_bNextFormationRequested = wParam == KEY_DOWN;
        m_bPrevFormationRequested = wParam == KEY_UP;
        m_bOKPending = false;
    }
}

// Enter confirms on release, by which time HandleKeyDown has already stored a changed formation.
// In a network game Enter does nothing here and the OK button has to be used.
void CDDModeTctcBexa::HandleKeyUp(WPARAM wParam)
{
    switch (wParam)
    {
    case KEY_ENTER:
        if (m_TctcInfo.m_nGameType != GAME_TYPE_NETWORK)
            ConfirmDeployment();
        break;
    case KEY_LEFT:
    case KEY_RIGHT:
        StepBehaviourMode(wParam == KEY_RIGHT);
        break;
    case KEY_UP:
    case KEY_DOWN:
        if (!IsFormationLocked())
            SelectNeighbourFormation(wParam == KEY_DOWN);
        break;
    default:
        break;
    }
}

// Handles a release in three steps: the option buttons, then the end of a drag, then OK and the
// paging buttons. The drop does not depend on which sprite was hit, so a drag ends wherever the
// button is let go.
void CDDModeTctcBexa::HandleLeftButtonUpHere(const CPoint2i& ptMouse)
{
    CDDSprite* pHit = m_pScene->GetSpriteAtPoint(ptMouse, true, nullptr, false, false);
    // A translucent sprite counts as no hit, which makes dimmed buttons deaf to clicks. OK is
    // tested by its own rectangle further down and does not go through this value.
    const int32_t nHit = pHit && !pHit->IsTranslucent() ? pHit->m_nID : -1;
    if (nHit == SPRITE_CAST_FOG)
        ToggleCastFog();
    else if (nHit == SPRITE_ATTACK_TIME)
        CycleAttackTime();
    else if (nHit == m_pLayout->nBehaviourSprite)
        StepBehaviourMode(true);
    else if (nHit == m_pLayout->nHelpSprite)
        OpenHelp();
    else if (nHit == SPRITE_SORT_BRAVERY || nHit == SPRITE_SORT_CAVALRY || nHit == SPRITE_SORT_INFANTRY ||
             nHit == SPRITE_SORT_RIFLE)
        ClickSortButton(nHit);
    // DropGeneral sets the dragged index back to -1, so a second release without a new drag does
    // not come here again.
    if (m_nDraggedGeneral >= 0)
        DropGeneral(ptMouse);
    if (IsOn(m_pOKButton, ptMouse))
        ConfirmDeployment();
    else if (nHit == SPRITE_NEXT_FORMATION && !IsFormationLocked())
        SelectNeighbourFormation(true);
    else if (nHit == SPRITE_PREVIOUS_FORMATION && !IsFormationLocked())
        SelectNeighbourFormation(false);
    else if (nHit == SPRITE_NEXT_PAGE)
        ShowNextPage();
    else if (nHit == SPRITE_PREVIOUS_PAGE)
        ShowPreviousPage();
    UpdateButtonHover(ptMouse);
}

void CDDModeTctcBexa::HandleRightButtonDown(const CPoint2i& ptMouse)
{
    const CDDSprite* pHit = m_pScene->GetSpriteAtPoint(ptMouse, false, nullptr, true, false);
    // The sprite under the mouse may be a child of a roster entry, so the parents are searched
    // until one has a roster ID. Map slots are tried only when no such parent exists.
    for (const CDDSprite* p = pHit; p; p = p->GetParent())
        if (p->m_nID >= SPRITE_FIRST_ROSTER && p->m_nID < SPRITE_FIRST_ROSTER + ROSTER_SIZE)
        {
            OpenPersonalInfo(FindGeneral(p->m_nUserData1));
            return;
        }
    // Only the formation's slots are searched; the detachment slots, which come from
    // FIRST_LEFT_STRIKE on, cannot be selected this way.
    for (int32_t s = 0; s < FORMATION_SLOTS; ++s)
        if (m_aDivisionSlots[s].m_Rect.Contains(ptMouse))
        {
            SelectSlotOnMap(s);
            return;
        }
}

void CDDModeTctcBexa::UpdateButtonHover(const CPoint2i& ptMouse)
{
    if (m_pScene)
        for (int32_t nSort : {SPRITE_SORT_BRAVERY, SPRITE_SORT_CAVALRY, SPRITE_SORT_INFANTRY})
            if (CDDSprite* pSort = m_pScene->GetSprite(nSort))
            {
                // The selected sort button stays pressed whether or not the mouse is over it; the
                // highlight is for the others.
                const bool bSelected = nSort == m_nSelectedSort;
                const bool bOn = IsOn(pSort, ptMouse);
                pSort->SetCellColumn(bSelected ? BUTTON_COLUMN_PRESSED
                                     : bOn     ? BUTTON_COLUMN_HIGHLIGHTED
                                               : BUTTON_COLUMN_NORMAL);
            }
    CDDModeTctc::UpdateButtonHover(ptMouse);
}

// Returns the text tag of the first rule that forbids the drop, or null. Null does not mean that
// the drop is possible: a point outside the slots (-1) or an occupied slot can pass every rule.
// CanDropInSlot adds those tests, so ask it before assigning.
const char* CDDModeTctcBexa::GetDropRefusal(int32_t nSlot, int32_t nEntry) const
{
    const bool bFree = nSlot >= 0 && nSlot < SLOT_COUNT && m_aDivisionSlots[nSlot].m_nPersonID == -1;
    if (CountAssignedGenerals() >= GetDivisionLimit(m_nOwnArmy) && nSlot != -1 && bFree)
        return "LOCALTEXT_Jusk_TCTC_NO_MORE_THAN_MAXGEN_DETACHMENT";
    // The ranges here and below rest on the slot order left strikes, right strikes, left delay,
    // right delay, the same order in which CreateDetachmentSlots fills them.
    if (m_nDetachmentCount >= MAX_DETACHMENTS && nSlot >= FIRST_LEFT_STRIKE && nSlot <= RIGHT_DELAY)
        return "LOCALTEXT_Jusk_TCTC_NO_MORE_THAN_3_DETACHMENT";
    if (!IsLeftStrikeAllowed(m_nOwnArmy) && nSlot >= FIRST_LEFT_STRIKE && nSlot < FIRST_RIGHT_STRIKE)
        return "LOCALTEXT_Jusk_TCTC_LEFT_STRIKE_DETACH_NOT_ALLOWED";
    if (!IsRightStrikeAllowed(m_nOwnArmy) && nSlot >= FIRST_RIGHT_STRIKE && nSlot < LEFT_DELAY)
        return "LOCALTEXT_Jusk_TCTC_RIGHT_STRIKE_DETACH_NOT_ALLOWED";
    if (!IsLeftDelayAllowed(m_nOwnArmy) && nSlot == LEFT_DELAY)
        return "LOCALTEXT_Jusk_TCTC_LEFT_DELAY_DETACH_NOT_ALLOWED";
    if (!IsRightDelayAllowed(m_nOwnArmy) && nSlot == RIGHT_DELAY)
        return "LOCALTEXT_Jusk_TCTC_RIGHT_DELAY_DETACH_NOT_ALLOWED";
    // Where the layout asks for it, only roster entry 0 may take the free headquarters.
    // BEXA_LAYOUT leaves this rule off.
    if (m_pLayout->bLordHoldsHQ && nSlot == 0 && bFree && nEntry != 0)
        return "LOCALTEXT_Jusk_TCTC_MARSHAL_MUST_BE_HQ";
    return nullptr;
}

bool CDDModeTctcBexa::CanDropInSlot(int32_t nSlot, int32_t nEntry) const
{
    // The range is tested before the slot is read, since -1 is a normal value for a drop beside
    // all slots.
    return nSlot >= 0 && nSlot < SLOT_COUNT && m_aDivisionSlots[nSlot].m_nPersonID == -1 &&
           !GetDropRefusal(nSlot, nEntry);
}

bool CDDModeTctcBexa::DropGeneral(const CPoint2i& ptMouse)
{
    const int32_t nEntry = m_nDraggedGeneral;
    // Cleared before any return, so the drag is over whether the drop succeeds, is refused or has
    // a bad index.
    m_nDraggedGeneral = -1;
    if (nEntry < 0 || nEntry >= ROSTER_SIZE)
        return false;
    CGeneralEntry& entry = m_aGeneralEntries[nEntry];
    if (entry.m_pDragSprite)
    {
        entry.m_pDragSprite->SetTranslucent(false, true);
        entry.m_pDragSprite->SetAlpha(1.0f);
    }
    const int32_t nSlot = GetSlotAtPoint(ptMouse);
    // A refusal with a reason is shown to the player; an occupied slot or a miss that breaks no
    // rule sends the general back silently. Both end in the roster state below.
    if (const char* pRefusal = GetDropRefusal(nSlot, nEntry))
        ShowMessage(pRefusal);
    else if (CanDropInSlot(nSlot, nEntry))
    {
        AssignGeneralToSlot(nEntry, nSlot);
        return true;
    }
    // Back to the strip.
    entry.m_nState = STATE_ROSTER;
    if (entry.m_pDragSprite)
        entry.m_pDragSprite->SetVisible(false);
    return false;
}

bool CDDModeTctcBexa::ConfirmDeployment()
{
    if (m_aDivisionSlots[0].m_nPersonID == -1)
    {
        ShowMessage("LOCALTEXT_Jusk_TCTC_MARSHAL_MUST_BE_HQ");
        return false;
    }
    // The behaviours live in the slot icons until now. They must be written into the formation
    // before either path below hands the deployment on.
    ReadSlotBehaviours();
    if (IsNetworkGame())
    {
        SubmitNetworkDeployment();
        return true;
    }
    // The level-up notices were seen on this screen.
    if (m_TctcInfo.m_pCampaignData)
        for (CPerson* pPerson : m_TctcInfo.m_pCampaignData->GetPersonList())
            if (pPerson)
                pPerson->SetLevelUpNotice(false);
    SignalModeChange(MODE_BTTL3D);
    return true;
}

// Stores the working formation as a new entry of the list, with the old one as its parent, and
// then refills the working copy from it. The list takes the new object; the returned pointer is
// for looking at, not for deleting.
CArmyFormation* CDDModeTctcBexa::AddChangedFormation()
{
    CArmyFormationList& list = m_FormationSet.m_ArmyFormations;
    auto* pKept = new CArmyFormation(list.GetHighestID() + CUSTOM_FORMATION_ID_STEP);
    const int32_t nCurrent = m_ArmyFormation.m_nID;
    CopyArmyFormation(*pKept, m_ArmyFormation);
    // Set again after the copy, so the new number holds whatever the copy wrote. The new formation
    // is not in the list yet, so the highest ID is still the one used above.
    pKept->m_nID = list.GetHighestID() + CUSTOM_FORMATION_ID_STEP;
    pKept->m_nParentID = nCurrent;
    // Placed directly behind its parent so that stepping finds it there; if the parent is not in
    // the list it is sorted in instead.
    if (!list.InsertAfterID(nCurrent, pKept))
        list.AddSorted(pKept);
    m_ArmyFormation.m_BattleConditions.DeleteAll(true);
    CopyArmyFormation(m_ArmyFormation, *pKept);
    m_bFormationModified = false;
    return pKept;
}

void CDDModeTctcBexa::KeepChangedFormation()
{
    AddChangedFormation();
    if (m_bNextFormationRequested || m_bPrevFormationRequested)
        SelectNeighbourFormation(m_bNextFormationRequested);
    m_bNextFormationRequested = m_bPrevFormationRequested = false;
    if (m_bOKPending)
    {
        // Cleared before confirming, because ConfirmDeployment can refuse when the headquarters is
        // empty and the request must not stay behind.
        m_bOKPending = false;
        ConfirmDeployment();
    }
}

// Walks the list from the current formation, as filtered by battle map and army, until it meets
// one that is regular or custom. If none is found, or the current or found one is special, nothing
// changes.
void CDDModeTctcBexa::SelectNeighbourFormation(bool bNext)
{
    const CArmyFormationList& list = m_FormationSet.m_ArmyFormations;
    // A temporary list that only points at formations of the main list. It is emptied with false
    // at the end, so the formations themselves survive.
    CArmyFormationList regular(false);
    list.GetRegularFormations(regular);
    const int32_t nCurrent = m_ArmyFormation.m_nID;
    int32_t nID = nCurrent;
    int32_t nFound = -1;
    // The count bounds the walk should the neighbours run in a circle: a list of 5 gives at most 6
    // steps.
    for (int32_t nGuard = 0; nGuard <= list.GetCount(); ++nGuard)
    {
        const CArmyFormation* pStep = bNext ? list.GetNextFormation(nID, m_TctcInfo.m_nBattleMapID, m_nOwnArmy)
                                            : list.GetPreviousFormation(nID, m_TctcInfo.m_nBattleMapID, m_nOwnArmy);
        if (!pStep || pStep->m_nID == nID)
            break;
        nID = pStep->m_nID;
        if (regular.GetFormation(nID) || m_lstCustomFormations.GetFormation(nID))
        {
            nFound = nID;
            break;
        }
    }
    regular.DeleteAll(false);
    if (nFound == -1 || list.IsSpecialFormation(nCurrent) || list.IsSpecialFormation(nFound))
        return;
    // Selecting reloads the working formation from the list, so unsaved changes are dropped here.
    // Callers that want them kept go through KeepChangedFormation.
    m_bFormationModified = false;
    SelectArmyFormation(nFound);
}
