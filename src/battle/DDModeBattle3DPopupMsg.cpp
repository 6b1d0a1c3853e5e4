/*
 * Builds the pop-up in layers, background first, then portrait or card, text and bubble, and turns
 * a press on it into a close request. ConstructVariant3 adds nothing to the constructor's work,
 * while ConstructVariant2 gives it an empty portrait path, puts the card and bubble in itself and
 * hides the anchor sprite. A pop-up made that way needs ShowAnchorAfterPopup at its end, or the
 * anchor stays hidden and locked. Portrait and bubble positions come in as screen points and are
 * turned into dialog offsets with m_rcDialog.
 */
#include "battle/DDModeBattle3DPopupMsg.h"

#include "battle/BattlePopupTable.h"
#include "dialogs/DialogHelpers.h"
#include "dialogs/PersonPortraitCardHook.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "persons/Person.h"
#include "platform/WinWindow.h"
#include "shell/FilePath.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/TextBlock.h"

namespace
{
constexpr int32_t PORTRAIT_SET_ID = 1;
// Added above the sprite id in AddPicture, so with ids from 0 up the sets start at 2 and stay off
// PORTRAIT_SET_ID.
constexpr int32_t FIRST_ADDED_SET_ID = 2;
const CPoint2i POPUP_CARD_AT(15, 50);
} // namespace

CDlgBttlArmyPopupMsg::CDlgBttlArmyPopupMsg(const char* pBackground, const char* pPortrait, const CPoint2i& position,
                                           const CPoint2i& ptPortrait, int32_t nTextIndex, const CPoint2i& ptText)
    : CDDDialog(position, DIALOG_TYPE_CLICKABLE_IMAGE, false), m_nTextIndex(nTextIndex)
{
    m_nTextID = BTTL3D::POPUP_DIALOG_ID;
    m_bModal = false;
    NewBackground(FILE_GetPath(pBackground).c_str());
    if (pPortrait && *pPortrait)
        SetPortraitPicture(pPortrait, ptPortrait);
    CTextBlock* pText = nullptr;
    if (const CTextBlock* pTemplate = DLG_GetTextTemplate(nTextIndex))
        pText = NewTextBlock(BTTL3D::POPUP_TEXT_ID, pTemplate, ptText);
    else
        pText = NewTextBlockFromText(BTTL3D::POPUP_TEXT_ID, 0, u"", ptText);
    if (pText)
        pText->m_nDepth = BTTL3D::POPUP_TEXT_DEPTH;
}

CDlgBttlArmyPopupMsg* CDlgBttlArmyPopupMsg::ConstructVariant3(const char* pBackground, const char* pPortrait,
                                                              const CPoint2i& position, const CPoint2i& ptPortrait,
                                                              int32_t nTextIndex, const CPoint2i& ptText)
{
    return new CDlgBttlArmyPopupMsg(pBackground, pPortrait, position, ptPortrait, nTextIndex, ptText);
}

CDlgBttlArmyPopupMsg* CDlgBttlArmyPopupMsg::ConstructVariant2(CPerson& person, CDDSprite& anchor,
                                                              int32_t nAnchorSpriteID, const char* pBackground,
                                                              const char* pBubble, const CPoint2i& position,
                                                              const CPoint2i& ptBubble, bool bPlaceOnAnchor,
                                                              bool bShowAnchorAfter, int32_t nTextIndex,
                                                              const CPoint2i& ptText)
{
    // The empty path makes the constructor skip the portrait, so the second position is only a
    // filler for ptPortrait.
    auto* pDialog = new CDlgBttlArmyPopupMsg(pBackground, "", position, position, nTextIndex, ptText);
    pDialog->m_nHiddenPortraitSprite = nAnchorSpriteID;
    pDialog->m_bPlaceOnAnchor = bPlaceOnAnchor;
    pDialog->m_bShowAnchorAfter = bShowAnchorAfter;
    CDDSprite* pCard = pDialog->AddSpeakerCard(person);
    pDialog->AddPicture(pBubble, BUBBLE_SPRITE_ID, ptBubble);
    // The card was made at POPUP_CARD_AT and is moved only here; it can be null when no sprite was
    // made.
    if (pCard && bPlaceOnAnchor && (g_dwEditionFlags & EDITION_MASK_OWN_FEATURES))
        pCard->SetPosition(anchor.GetPosition().x, anchor.GetPosition().y, false);
    // Nothing may show the panel's portrait under the card while he speaks.
    anchor.SetVisible(false);
    // Locked only after hiding; ShowAnchorAfterPopup unlocks before it sets the visibility, so
    // neither SetVisible call comes between lock and unlock.
    anchor.SetVisibilitySwitchable(false);
    return pDialog;
}

CDDSprite* CDlgBttlArmyPopupMsg::AddSpeakerCard(CPerson& person)
{
    if (PersonPortraitCardBuilder pBuilder = DLG_GetPersonPortraitCardBuilder())
        return pBuilder(*this, person, POPUP_CARD_AT, CARD_SPRITE_ID, CARD_SPRITE_ID, CARD_ICON_FIRST_ID,
                        CARD_ICON_FIRST_ID);
    return NewImageSetSprite(FILE_GetPath(person.GetPortraitFileName(true)).c_str(), CARD_SPRITE_ID, CARD_SPRITE_ID, 1,
                             1, POPUP_CARD_AT.x, POPUP_CARD_AT.y, BTTL3D::POPUP_PORTRAIT_DEPTH, false);
}

void CDlgBttlArmyPopupMsg::ShowAnchorAfterPopup(CDDSprite& anchor) const
{
    anchor.SetVisibilitySwitchable(true);
    const bool bFlagged = (g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) != 0;
    // Each edition reads one wish and ignores the other: with the flag, a card placed on the
    // anchor leaves it hidden even if m_bShowAnchorAfter is true.
    anchor.SetVisible(bFlagged ? !m_bPlaceOnAnchor : m_bShowAnchorAfter);
}

bool CDlgBttlArmyPopupMsg::SetPortraitPicture(const char* pPortrait, const CPoint2i& ptPortrait)
{
    // Screen point to dialog offset: with the dialog's left edge at 200, a portrait at x 230 is
    // placed at 30.
    return NewImageSetSprite(FILE_GetPath(pPortrait).c_str(), PORTRAIT_SET_ID, PORTRAIT_SPRITE_ID, 1, 1,
                             ptPortrait.x - m_rcDialog.left, ptPortrait.y - m_rcDialog.top,
                             BTTL3D::POPUP_PORTRAIT_DEPTH, false) != nullptr;
}

CDDSprite* CDlgBttlArmyPopupMsg::AddMiniPortrait(const char* pStrip)
{
    // Our small portraits hold one picture each, in every edition: the strip is one cell wide.
    m_pPortraitSprite = NewImageSetSprite(FILE_GetPath(pStrip).c_str(), MINI_PORTRAIT_ID, MINI_PORTRAIT_ID, 1, 1,
                                          MINI_PORTRAIT_INSET, MINI_PORTRAIT_INSET, MINI_PORTRAIT_DEPTH, false);
    // A failed call stores null as well, so readers of m_pPortraitSprite must check it.
    return m_pPortraitSprite;
}

bool CDlgBttlArmyPopupMsg::AddPicture(const char* pPath, int32_t nSpriteID, const CPoint2i& ptScreen)
{
    const CPoint2i offset(ptScreen.x - m_rcDialog.left, ptScreen.y - m_rcDialog.top);
    CDDSprite* pSprite = NewImageSetSprite(FILE_GetPath(pPath).c_str(), FIRST_ADDED_SET_ID + nSpriteID, nSpriteID, 1, 1,
                                           offset.x, offset.y, BTTL3D::POPUP_PORTRAIT_DEPTH, false);
    const CDDImageSet* pSet = pSprite ? pSprite->GetImageSet() : nullptr;
    // Without a set or a cell width there is no area to click, and m_rcAdded keeps its former
    // value. On success the new rectangle replaces it, so only the latest picture takes clicks
    // outside the dialog.
    if (!pSet || pSet->GetCellWidth() <= 0)
        return false;
    // The bubble may stand left of the face it comes from; it takes the clicks as the face does.
    m_rcAdded = CRect2i(ptScreen.x, ptScreen.y, ptScreen.x + pSet->GetCellWidth(), ptScreen.y + pSet->GetCellHeight());
    return true;
}

LRESULT CDlgBttlArmyPopupMsg::SpecificHandleMessage(HWND /*hWnd*/, UINT nMessage, WPARAM /*wParam*/, LPARAM lParam,
                                                    bool& bPassOn)
{
    const bool bPress = nMessage == WM_LBUTTONDOWN || nMessage == WM_RBUTTONDOWN;
    // The casts keep the sign: a low word of 0xFFF6 means -10, left of the client area, where the
    // bare word would read 65526.
    const CPoint2i point(static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam)));
    if (bPress && (m_rcDialog.Contains(point) || m_rcAdded.Contains(point)))
    {
        // Only a request: the dialog is not destroyed inside its own handler. Clearing bPassOn
        // keeps this press from also acting on the battle beneath.
        m_bCloseRequested = true;
        bPassOn = false;
        return 0;
    }
    bPassOn = true;
    return 0;
}
