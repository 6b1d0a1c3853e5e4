// One localised text shown page by page inside a fixed rectangle, beside a looping animation and
// an optional picture. Each click shows the next page; the click after the last page asks to be
// closed. The debriefing screen shows its conversations with it.
#pragma once

#include "foundation/Rect2i.h"
#include "foundation/StringLists.h"
#include "ui/DDDialog.h"

constexpr int32_t CONTINUED_TEXT_ID_ANIMATION = 0;
constexpr int32_t CONTINUED_TEXT_ID_PICTURE = 1;
constexpr int32_t CONTINUED_TEXT_ID_TEXT = 0;

class CDDDlgWithContinuedText : public CDDDialog
{
public:
    // The text rectangle is in screen coordinates; the animation and picture positions are
    // relative to the dialog. An empty picture path with an undefined position means no picture.
    CDDDlgWithContinuedText(const CPoint2i& position, const char* pBackground, const char* pTextTag,
                            const CRect2i& rcText, const char* pAnimationImage, const CPoint2i& ptAnimation,
                            int32_t nAnimationRows, int32_t nAnimationColumns, const char* pPictureImage,
                            const CPoint2i& ptPicture, int32_t nPictureRows, int32_t nPictureColumns);
    ~CDDDlgWithContinuedText() override;

    HRESULT Init() override;
    // The animation's next cell, one a frame; the base's roll-over update is not run.
    HRESULT UpdateRollover() override;
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;

    // The next page into the text block; false when none is left.
    bool ShowNextPage();
    int32_t GetPagesLeft() const { return m_pages.GetCount(); }

    CRect2i m_rcText;
    char m_szBackground[MAX_PATH] = {};
    char m_szTextTag[MAX_PATH] = {};
    char m_szAnimationImage[MAX_PATH] = {};
    char m_szPictureImage[MAX_PATH] = {};
    CPoint2i m_ptAnimation;
    CPoint2i m_ptPicture;
    int32_t m_nAnimationColumns = 0;
    int32_t m_nAnimationRows = 0;
    int32_t m_nPictureColumns = 0;
    int32_t m_nPictureRows = 0;
    CTextBlock* m_pText = nullptr; // owned by the dialog's text blocks
    CMyWideStringList m_pages;     // the pages not shown yet
};
