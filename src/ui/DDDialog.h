// The base of every dialog: a panel drawn over a mode's scene that owns its sprites, buttons,
// image sets, text blocks and background, placed relative to its own top-left corner. It keeps
// its own draw list, shows tool tips after the mouse has rested, updates its roll-over buttons,
// and may hold one child dialog that gets every message and frame before it.
#pragma once

#include "foundation/MyString.h"
#include "foundation/Point2i.h"
#include "foundation/Rect2i.h"
#include "foundation/TextMaps.h"
#include "platform/WinWindow.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/RenderList.h"
#include "ui/RenderObjFactory.h"
#include "ui/TextBlock.h"

class CDDBkgnd;

// The Esc menu's dialog id: the mode sends its closing to its own Esc-menu operation.
constexpr int32_t DIALOG_ID_ESC_MENU = 57;
// A tool tip shows once the mouse has rested on its sprite longer than this (milliseconds).
constexpr DWORD DIALOG_TOOLTIP_DELAY = 499;

class CDDDialog
{
public:
    CDDDialog(const CPoint2i& position, int32_t nDialogID, bool bFullScreen);
    // With the background picture of the path (an empty path: none); a context of -1 is kept as 0.
    CDDDialog(const char* pBackgroundPath, const CPoint2i& position, int32_t nContext, int32_t nDialogID,
              bool bFullScreen);
    CDDDialog(const CDDDialog&) = delete;
    CDDDialog& operator=(const CDDDialog&) = delete;
    // Deletes the background, the child, the roll-over buttons, the other sprites, the image sets
    // and the text blocks, in this order.
    virtual ~CDDDialog();

    // Builds the content; each subclass's constructor calls it.
    virtual HRESULT Init() = 0;
    // A child dialog asked to close; called before it is deleted.
    virtual HRESULT HandleDialogClosing(CDDDialog* /*pChild*/) { return 0; }
    // Per frame: the roll-over rule of dialogs at the last mouse position.
    virtual HRESULT UpdateRollover();
    // The dialog's own message handling. Sets bPassOn to false first, and to true only to let
    // the message go on to its owner.
    virtual LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn);
    // The visible sprites, the current tool tip and the visible text blocks, in draw order.
    virtual void BuildRenderList();

    // The child first; this dialog's own handling only when the child passed the message on.
    LRESULT HandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn);
    // Per frame: the child's work (closing it when it asks; stopping here while a modal child is
    // open), then the tool tip and the roll-over update.
    HRESULT Action();
    CDDSprite* GetSpriteAtPoint(const CPoint2i& point, bool bIgnoreTransparency, bool bIncludeChildren,
                                bool bIncludeParent) const;
    CDDSprite* GetSprite(int32_t nID) const { return m_Sprites.Find(nID); }
    CDDImageSet* GetImageSet(int32_t nID) const { return m_ImageSets.GetImageSet(nID); }
    CTextBlock* GetTextBlock(int32_t nID) const { return m_TextBlocks.Find(nID); }
    // 0 for the first name, 1 for the second, and the same id again for a name already entered.
    int32_t GetImageId(const char* pName);
    // Takes ownership of the child (null: none).
    // The child is owned: one put in its place (or none) deletes the one open before.
    void SetSubDialog(CDDDialog* pDialog);
    // The dialog's text id is the index of the key the shell builds from the name.
    bool IsTextKey(const char* pName, bool bPlain) const;
    CPoint2i GetTopLeft() const { return CPoint2i(m_rcDialog.left, m_rcDialog.top); }

    // Builders: positions relative to the dialog's top-left corner, a depth of -1 the relative y
    // (dy for children); null when an image set or parent is missing.
    CDDSprite* NewSprite2(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y, int32_t nDepth);
    CDDSprite* NewSlaveSprite2(CDDSprite* pParent, CDDImageSet* pImageSet, int32_t nID, int32_t dx, int32_t dy,
                               int32_t nDDepth);
    CDDCmdBtn* NewCmb1(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y, int32_t nDepth);
    CDDCmdBtn* NewCmb3(const char* pPath, int32_t nImageSetID, int32_t nID, int32_t x, int32_t y, int32_t nDepth,
                       bool bColorKey);
    CDDRolloverCmdBtn* NewRolloverCmb(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y, int32_t nDepth,
                                      bool bStayPressed, const CPoint2i& labelOffset);
    // Three button columns in the Cirn, Bexa and Dolv editions, two in the others.
    CDDRolloverCmdBtn* NewRolloverCmb3(const char* pPath, int32_t nImageSetID, int32_t nID, int32_t x, int32_t y,
                                       int32_t nDepth, bool bColorKey, bool bStayPressed, const CPoint2i& labelOffset);
    CDDRolloverCmdBtn* NewSlaveRolloverCmb(CDDSprite* pParent, CDDImageSet* pImageSet, int32_t nID, int32_t dx,
                                           int32_t dy, int32_t nDDepth, bool bStayPressed, const CPoint2i& labelOffset);
    // A missing image becomes a blank 4 x 4 set.
    CDDImageSet* NewImageSet(const char* pPath, int32_t nImageSetID, int32_t nRows, int32_t nColumns, bool bColorKey);
    // One row; nColumns -1: the edition's button columns.
    CDDImageSet* NewButtonImageSet(const char* pPath, int32_t nImageSetID, int32_t nColumns, bool bColorKey);
    CDDSprite* NewImageSetSprite(const char* pPath, int32_t nImageSetID, int32_t nSpriteID, int32_t nRows,
                                 int32_t nColumns, int32_t x, int32_t y, int32_t nDepth, bool bColorKey);
    CDDSprite* NewImageSetSlaveSprite(CDDSprite* pParent, const char* pPath, int32_t nImageSetID, int32_t nSpriteID,
                                      int32_t nRows, int32_t nColumns, int32_t dx, int32_t dy, int32_t nDDepth,
                                      bool bColorKey);
    CDDSprite* NewLabeledSprite(CDDImageSet* pImageSet, int32_t nID, const WCHAR* pText, int32_t nFontID, int32_t x,
                                int32_t y, int32_t nDepth, const CPoint2i& labelOffset, bool bWithLabel);
    CDDSprite* NewLabeledImageSprite(const char* pPath, const WCHAR* pText, int32_t nImageSetID, int32_t nSpriteID,
                                     int32_t nFontID, int32_t nRows, int32_t nColumns, int32_t x, int32_t y,
                                     int32_t nDepth, bool bColorKey, const CPoint2i& labelOffset, bool bWithLabel);
    // Replaces the background; null (and none) when the picture does not load.
    CDDBkgnd* NewBackground(const char* pPath);
    CTextBlock* NewTextBlock(int32_t nID, const CTextBlock* pTemplate, const CPoint2i& position);
    CTextBlock* NewTextBlockFromText(int32_t nID, int32_t nFontID, const WCHAR* pText, const CPoint2i& position);
    // A hidden grey tool-tip box at (x, y) on the screen, the sprite's overlay, with a copy of the
    // text block as its label.
    void NewToolTip(CDDSprite* pSprite, const CTextBlock* pText, int32_t x, int32_t y);

    int32_t m_nTextID = -1;
    CMyString m_strName;
    CStrToIntMap m_ImageNames;
    int32_t m_nDialogID = 0;
    CRenderList m_aRenderList; // grows as needed
    const char* m_pszImageDir = "images\\dialogs\\";
    CDDImageSetList m_ImageSets;
    CDDSpriteMap m_Sprites;
    CTextBlockMap m_TextBlocks;
    CDDBkgnd* m_pBackground = nullptr; // owned
    CRect2i m_rcDialog;
    int32_t m_nContext = 0;
    bool m_bCoversScreen = false;
    bool m_bCloseRequested = false;
    bool m_bModal = true;
    CDDDialog* m_pSubDialog = nullptr; // owned
    CPoint2i m_ptMouse = CPoint2i(0, 0);
    CDDSprite* m_pLastHovered = nullptr;
    DWORD m_dwToolTipStart = 0;
    CDDSprite* m_pCurrentToolTip = nullptr;
    CDDRolloverCmdBtnList m_RolloverButtons;
    bool m_bClicked = false;

private:
    void Create(const CPoint2i& position, int32_t nDialogID, bool bFullScreen);
    void UpdateToolTip();

    // Makes what the builders make, placed from the dialog's top-left corner.
    CRenderObjFactory m_Factory{m_Sprites, m_RolloverButtons, m_ImageSets, m_TextBlocks, &m_rcDialog};
};
