// A general's word on the battle screen: a talk bubble with his portrait beside the text, open
// while the battle runs on. It closes after its display time (the screen's dialog queue watches
// it) or at a press of either button inside it; every other message, and every press outside it,
// goes on to the battle.
#pragma once

#include "ui/DDDialog.h"

class CDDSprite;
class CPerson;

class CDlgBttlArmyPopupMsg : public CDDDialog
{
public:
    static constexpr int32_t PORTRAIT_SPRITE_ID = 2;
    // The card's marks take the image sets and sprites from this id on.
    static constexpr int32_t CARD_ICON_FIRST_ID = 3;
    static constexpr int32_t CARD_SPRITE_ID = 1;
    static constexpr int32_t BUBBLE_SPRITE_ID = 3;
    static constexpr int32_t MINI_PORTRAIT_ID = 0;
    static constexpr int32_t MINI_PORTRAIT_DEPTH = 32667;
    // Where the small portrait sits in the plain pop-up's corner.
    static constexpr int32_t MINI_PORTRAIT_INSET = 3;

    // The bubble picture at the position, the portrait picture at its screen point (none for an
    // empty path) and the text of the text index at its point inside the dialog; a text index the
    // text file lacks gives an empty text.
    CDlgBttlArmyPopupMsg(const char* pBackground, const char* pPortrait, const CPoint2i& position,
                         const CPoint2i& ptPortrait, int32_t nTextIndex, const CPoint2i& ptText);
    // The talk bubble: the background at its position, the portrait picture at its screen point,
    // the text at its point inside the bubble.
    static CDlgBttlArmyPopupMsg* ConstructVariant3(const char* pBackground, const char* pPortrait,
                                                   const CPoint2i& position, const CPoint2i& ptPortrait,
                                                   int32_t nTextIndex, const CPoint2i& ptText);
    // The general speaking from his portrait on the panel (the anchor, the sprite of that id): the
    // background at its position with his card and its marks at (15, 50) (on the anchor's place
    // when asked, in the editions with a flag of their own) and the bubble at its screen point.
    // The anchor is hidden, and kept hidden, while he speaks; ShowAnchorAfterPopup lets it go.
    static CDlgBttlArmyPopupMsg* ConstructVariant2(CPerson& person, CDDSprite& anchor, int32_t nAnchorSpriteID,
                                                   const char* pBackground, const char* pBubble,
                                                   const CPoint2i& position, const CPoint2i& ptBubble,
                                                   bool bPlaceOnAnchor, bool bShowAnchorAfter, int32_t nTextIndex,
                                                   const CPoint2i& ptText);
    // Releases the anchor the pop-up hid: shown again in the editions with a flag of their own
    // unless the card sat on it, in the others when the opener asked for it.
    void ShowAnchorAfterPopup(CDDSprite& anchor) const;
    // The speaker's portrait picture at its screen point (the plain pop-up's, made without one);
    // false when no sprite can be made.
    bool SetPortraitPicture(const char* pPortrait, const CPoint2i& ptPortrait);
    // The speaker's small portrait in the plain pop-up's top-left corner, above everything in it
    // (image set and sprite 0); kept in m_pPortraitSprite and returned, null when no sprite can be
    // made. A picture that does not load is drawn blank.
    CDDSprite* AddMiniPortrait(const char* pStrip);
    // One more picture at its screen point (the speaking general's bubble beside his face): it takes
    // the clicks as the background does. False when it does not load.
    bool AddPicture(const char* pPath, int32_t nSpriteID, const CPoint2i& ptScreen);
    HRESULT Init() override { return 0; }
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;

    // What the closing handler reads: the text shown and the division it concerns (-1 none).
    int32_t m_nTextIndex = -1;
    int32_t m_nSquareNumber = -1;
    DWORD m_dwDisplayTime = 7000;
    // The panel portrait that the general speaks from, hidden while he speaks (-1 none; the screen
    // finds it by its id, as the scene may go first), whether the card was asked to sit on it and
    // whether it comes back when the bubble closes.
    int32_t m_nHiddenPortraitSprite = -1;
    bool m_bPlaceOnAnchor = false;
    bool m_bShowAnchorAfter = false;
    // The small portrait added by AddMiniPortrait (the dialog owns it).
    CDDSprite* m_pPortraitSprite = nullptr;

private:
    // The speaker's card with his marks at its place in the pop-up; his plain picture while no card
    // builder is registered.
    CDDSprite* AddSpeakerCard(CPerson& person);

    CRect2i m_rcAdded;
};
