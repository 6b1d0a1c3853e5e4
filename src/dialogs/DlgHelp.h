// The help pages of one screen: a picture per page from the edition's help folder, "previous"
// and "next" buttons when there are several, the first page sliding in from the left when asked.
// A left click anywhere but on a shown button closes it once the first page is at rest; a set
// without pages closes at the first click, so that no data tree can lock the game.
#pragma once

#include "foundation/Point2i.h"
#include "ui/DDDialog.h"

#include <cstdint>

constexpr int32_t DIALOG_TYPE_HELP = 56;

class CDlgHelp : public CDDDialog
{
public:
    // The page sets by the screen that opens them.
    static constexpr int32_t HELP_WORLD_MAP = 0;
    static constexpr int32_t HELP_PREPARATION = 3;
    static constexpr int32_t HELP_BATTLE = 4;
    static constexpr int32_t HELP_AFTER_BATTLE = 5;
    static constexpr int32_t MAX_PAGES = 100;
    static constexpr int32_t HINT_TEXT_ID = 5;
    static constexpr int32_t PAGE_COUNTER_ID = 4;
    static constexpr int32_t BUTTON_SET_ID = 101;
    static constexpr int32_t NEXT_BUTTON_ID = 101;
    static constexpr int32_t PREV_BUTTON_ID = 102;
    // The first page slides this far in, one pixel a millisecond.
    static constexpr int32_t SLIDE_DISTANCE = 1000;

    CDlgHelp(int32_t nHelpType, bool bSlideIn);
    HRESULT Init() override { return 0; }
    // The slide-in, then the roll-over of dialogs.
    HRESULT UpdateRollover() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;

    // The file prefix of a page set; empty for a set the game does not have.
    static const char* GetPagePrefix(int32_t nHelpType);

    bool m_bReadyToClose = false;
    DWORD m_dwStartTime = 0;
    int32_t m_nCurrentPage = 0;
    int32_t m_nPageCount = 0;
    int32_t m_nHelpType = 0;
    bool m_bFinishSoundPlayed = false;
    bool m_bSlideIn = false;
    CPoint2i m_ptTarget{0, 0};

private:
    int32_t CountPages(const char* pPrefix) const;
    void LoadPages(const char* pPrefix);
    void AddButtons();
    void CentreBattlePages();
    void SlideIn();
    void PlayArrivalSound();
    // Shows the page nDelta away from the current one (a button's press).
    void TurnPage(int32_t nDelta);
};
