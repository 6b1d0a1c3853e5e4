// The messenger panel's action buttons: nine groups, one for each kind of target (a nation, one of
// its castles, one of its armies) and the player's relation to its nation. Each group is built
// once from the panel's origin, hidden, and shown alone when its target is chosen; a chosen button
// shows its second look.
#include "palace/DDDlgPalace.h"

#include "dialogs/DialogHelpers.h"
#include "ui/TextBlock.h"

namespace
{
constexpr int32_t ACTIONS_BUTTON_SET = 256259;
const CPoint2i ACTIONS_LABEL_AT(30, 5);
constexpr int32_t ACTIONS_DEPTH = 5;
// Button 4 is the first of the second column, since indexes count from 0.
constexpr int32_t ACTIONS_PER_COLUMN = 4;
constexpr int32_t ACTIONS_COLUMN_STEP = 190;
constexpr int32_t ACTIONS_CHOSEN = 1;

// Building, showing and checking a choice all find a button by this id alone. A group must not
// hold more than ACTION_GROUP_STEP buttons, or its last ids would run into the next group's.
int32_t ActionsButtonID(int32_t nGroup, int32_t nIndex)
{
    return CDDDlgPalace::ACTION_BUTTON_BASE + CDDDlgPalace::ACTION_GROUP_STEP * nGroup + nIndex;
}
} // namespace

void CDDDlgPalace::InitActionButtonGroup(int32_t nGroup, const CPoint2i& origin)
{
    CDDImageSet* pButtons = GetImageSet(ACTIONS_BUTTON_SET);
    if (!pButtons)
        return;
    // The position moves down by each button's own height and goes back to the origin's y for a
    // new column. From an origin of (100, 50), buttons 0 to 3 stand at x 100, and button 4 at
    // (290, 50).
    CPoint2i at = origin;
    for (int32_t i = 0; i < GetActionCount(nGroup); ++i)
    {
        // A fifth button would start a second column beside the first.
        if (i > 0 && i % ACTIONS_PER_COLUMN == 0)
            at = CPoint2i(at.x + ACTIONS_COLUMN_STEP, origin.y);
        CDDSprite* pButton = NewSprite2(pButtons, ActionsButtonID(nGroup, i), at.x, at.y, ACTIONS_DEPTH);
        // The position has not moved yet, so the next button takes the place of one that could not
        // be made.
        if (!pButton)
            continue;
        if (CTextBlock* pLabel = DLG_CopyTextBlock(DLG_GetTextTemplate(GetActionTag(nGroup, i)), 0, ACTIONS_LABEL_AT,
                                                   pButton->m_nDepth + 1))
            pButton->SetLabel(pLabel);
        pButton->SetVisible(false);
        at.y += pButton->m_nHeight;
    }
}

// A button needs three things to be seen: bShow, a messenger, and an action that IsActionOffered
// allows. Without a messenger the whole group stays hidden even when bShow is true. The castle is
// only handed on to IsActionOffered.
void CDDDlgPalace::ShowActionButtonGroup(int32_t nGroup, bool bShow, const CPerson* pMessenger, const CCastle* pCastle)
{
    for (int32_t i = 0; i < GetActionCount(nGroup); ++i)
        if (CDDSprite* pButton = GetSprite(ActionsButtonID(nGroup, i)))
        {
            pButton->SetVisible(bShow && pMessenger && IsActionOffered(nGroup, i, pCastle));
            // The look is set while hiding too, so a button shown again later does not carry an
            // old choice.
            pButton->SetCellColumn(pButton->m_nID == m_nSelectedActionSpriteID ? ACTIONS_CHOSEN : 0);
        }
}

void CDDDlgPalace::InitNationActionButtonsEnemy(const CPoint2i& origin)
{
    InitActionButtonGroup(GROUP_NATION_ENEMY, origin);
}

void CDDDlgPalace::InitNationActionButtonsFriend(const CPoint2i& origin)
{
    InitActionButtonGroup(GROUP_NATION_FRIEND, origin);
}

void CDDDlgPalace::InitNationActionButtonsNeutral(const CPoint2i& origin)
{
    InitActionButtonGroup(GROUP_NATION_NEUTRAL, origin);
}

void CDDDlgPalace::InitCastleActionButtonsEnemy(const CPoint2i& origin)
{
    InitActionButtonGroup(GROUP_CASTLE_ENEMY, origin);
}

void CDDDlgPalace::InitCastleActionButtonsAlly(const CPoint2i& origin)
{
    InitActionButtonGroup(GROUP_CASTLE_ALLY, origin);
}

void CDDDlgPalace::InitCastleActionButtonsNeutral(const CPoint2i& origin)
{
    InitActionButtonGroup(GROUP_CASTLE_NEUTRAL, origin);
}

void CDDDlgPalace::InitArmyActionButtonsEnemy(const CPoint2i& origin)
{
    InitActionButtonGroup(GROUP_ARMY_ENEMY, origin);
}

void CDDDlgPalace::InitArmyActionButtonsFriend(const CPoint2i& origin)
{
    InitActionButtonGroup(GROUP_ARMY_FRIEND, origin);
}

void CDDDlgPalace::InitArmyActionButtonsNeutral(const CPoint2i& origin)
{
    InitActionButtonGroup(GROUP_ARMY_NEUTRAL, origin);
}

void CDDDlgPalace::ShowNationActionButtonsEnemy(bool bShow)
{
    ShowActionButtonGroup(GROUP_NATION_ENEMY, bShow, GetMessenger(), nullptr);
}

void CDDDlgPalace::ShowNationActionButtonsFriend(bool bShow)
{
    ShowActionButtonGroup(GROUP_NATION_FRIEND, bShow, GetMessenger(), nullptr);
}

void CDDDlgPalace::ShowNationActionButtonsNeutral(bool bShow)
{
    ShowActionButtonGroup(GROUP_NATION_NEUTRAL, bShow, GetMessenger(), nullptr);
}

// The caller gives the messenger and the castle here, while most of the other groups ask
// GetMessenger themselves and pass no castle.
void CDDDlgPalace::ShowCastleActionButtonsEnemy(bool bShow, const CPerson* pMessenger, const CCastle* pCastle)
{
    ShowActionButtonGroup(GROUP_CASTLE_ENEMY, bShow, pMessenger, pCastle);
}

void CDDDlgPalace::ShowCastleActionButtonsAlly(bool bShow)
{
    ShowActionButtonGroup(GROUP_CASTLE_ALLY, bShow, GetMessenger(), nullptr);
}

void CDDDlgPalace::ShowCastleActionButtonsNeutral(bool bShow, const CPerson* pMessenger, const CCastle* pCastle)
{
    ShowActionButtonGroup(GROUP_CASTLE_NEUTRAL, bShow, pMessenger, pCastle);
}

void CDDDlgPalace::ShowArmyActionButtonsEnemy(bool bShow)
{
    ShowActionButtonGroup(GROUP_ARMY_ENEMY, bShow, GetMessenger(), nullptr);
}

void CDDDlgPalace::ShowArmyActionButtonsFriend(bool bShow)
{
    ShowActionButtonGroup(GROUP_ARMY_FRIEND, bShow, GetMessenger(), nullptr);
}

void CDDDlgPalace::ShowArmyActionButtonsNeutral(bool bShow)
{
    ShowActionButtonGroup(GROUP_ARMY_NEUTRAL, bShow, GetMessenger(), nullptr);
}

// Goes through the whole id range whatever group is in view, passing over ids that have no sprite.
// The chosen id itself is not changed, so the next ShowActionButtonGroup marks that button again.
void CDDDlgPalace::ResetActionButtons(bool bClear)
{
    for (int32_t nID = ACTION_BUTTON_FIRST; nID <= ACTION_BUTTON_LAST; ++nID)
        if (CDDSprite* pButton = GetSprite(nID))
            pButton->SetCellColumn(bClear ? 0 : ACTIONS_CHOSEN);
}

// The narrowest target wins: an army before a castle, a castle before the nation. A castle
// therefore counts only while no army is targeted.
int32_t CDDDlgPalace::GetCurrentActionGroup() const
{
    if (const CWorldArmy* pArmy = GetTargetArmy())
        return GetArmyActionGroup(pArmy);
    if (const CCastle* pCastle = GetTargetCastle())
        return GetCastleActionGroup(pCastle);
    return GetNationActionGroup(GetDiplomacyNation());
}

// A choice counts only within the group of the present target.
bool CDDDlgPalace::IsDiplomacyActionChosen() const
{
    const int32_t nGroup = GetCurrentActionGroup();
    if (nGroup < 0 || m_nSelectedActionSpriteID < 0)
        return false;
    // An id left from an earlier group gives a negative index, and one from a later group an index
    // past this group's count, so both fail the range test below.
    const int32_t nIndex = m_nSelectedActionSpriteID - ActionsButtonID(nGroup, 0);
    // The offer is asked about again, because the target may have changed since the button was
    // chosen.
    return nIndex >= 0 && nIndex < GetActionCount(nGroup) && IsActionOffered(nGroup, nIndex, GetTargetCastle());
}
