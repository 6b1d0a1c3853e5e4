#include "ui/DDDialog.h"

#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "platform/Window.h"
#include "ui/DDBkgnd.h"
#include "ui/FontManager.h"
#include "ui/GameFont.h"
#include "ui/LocalTextManager.h"
#include "ui/MyImage.h"
#include "ui/Scene.h"
#include "ui/TextWrap.h"
#include "ui/UIShellInterface.h"

namespace
{
constexpr DWORD TOOLTIP_GREY = 0x646464;
constexpr int32_t FONT_COUNT = 31;

// The editions whose dialog buttons have a separate pressed cell.
bool HasThreeButtonColumns()
{
    return (g_dwEditionFlags & EDITION_MASK_BEXA_FAMILY) != 0;
}

CPoint2i PointOf(LPARAM lParam)
{
    return CPoint2i(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
}

// The grey box of a dialog's tool tip with its one-pixel black border.
CMyImage* MakeToolTipImage()
{
    auto* pImage = new CMyImage;
    pImage->Create(TOOLTIP_HEIGHT, TOOLTIP_WIDTH, TOOLTIP_WIDTH * 4, IMAGE_FORMAT_B8G8R8A8);
    for (int32_t y = 1; y < TOOLTIP_HEIGHT - 1; ++y)
        for (int32_t x = 1; x < TOOLTIP_WIDTH - 1; ++x)
        {
            BYTE* p = pImage->GetPixels() + y * pImage->GetPitch() + x * 4;
            p[0] = static_cast<BYTE>(TOOLTIP_GREY >> 16);
            p[1] = static_cast<BYTE>(TOOLTIP_GREY >> 8);
            p[2] = static_cast<BYTE>(TOOLTIP_GREY);
        }
    return pImage;
}

// The first font the manager holds, for wrapping a block whose own font is missing.
CGameFont* AnyLoadedFont()
{
    for (int32_t nID = 0; nID < FONT_COUNT; ++nID)
        if (CGameFont* pFont = FONT_GetManager().FindFont(nID))
            return pFont;
    return nullptr;
}
} // namespace

CDDDialog::CDDDialog(const CPoint2i& position, int32_t nDialogID, bool bFullScreen)
{
    Create(position, nDialogID, bFullScreen);
}

CDDDialog::CDDDialog(const char* pBackgroundPath, const CPoint2i& position, int32_t nContext, int32_t nDialogID,
                     bool bFullScreen)
{
    Create(position, nDialogID, bFullScreen);
    m_nContext = nContext == -1 ? 0 : nContext;
    if (pBackgroundPath && *pBackgroundPath)
        NewBackground(pBackgroundPath);
}

void CDDDialog::Create(const CPoint2i& position, int32_t nDialogID, bool bFullScreen)
{
    m_nTextID = -1;
    m_nDialogID = nDialogID;
    m_rcDialog = CRect2i(position.x, position.y, position.x, position.y);
    m_bCoversScreen = bFullScreen;
    m_bCloseRequested = false;
    m_bModal = true;
    m_pSubDialog = nullptr;
    m_pCurrentToolTip = nullptr;
    m_pLastHovered = nullptr;
    m_bClicked = false;
}

CDDDialog::~CDDDialog()
{
    delete m_pBackground;
    m_pBackground = nullptr;
    delete m_pSubDialog;
    m_pSubDialog = nullptr;
    for (CDDRolloverCmdBtn* pButton : m_RolloverButtons)
        m_Sprites.RemoveSprite(pButton);
    m_RolloverButtons.Clear(true);
    m_Sprites.Clear(true);
    m_ImageSets.RemoveAll();
    m_TextBlocks.Clear(true);
}

HRESULT CDDDialog::UpdateRollover()
{
    m_RolloverButtons.UpdateForDialog(m_ptMouse);
    return 0;
}

LRESULT CDDDialog::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn)
{
    bPassOn = false;
    CPoint2i point = PointOf(lParam);
    if (nMessage == WM_LBUTTONDOWN)
    {
        // Only a button the last roll-over update lit is pressed.
        for (CDDRolloverCmdBtn* pButton : m_RolloverButtons)
            if (pButton->ContainsPoint(point, false, false, false) && !pButton->IsTranslucent() &&
                pButton->m_nColumn == BUTTON_COLUMN_HIGHLIGHTED)
                pButton->SetActive(true);
        m_bClicked = false;
    }
    else if (nMessage == WM_LBUTTONUP)
    {
        for (CDDRolloverCmdBtn* pButton : m_RolloverButtons)
            if (pButton->ContainsPoint(point, false, false, false) && !pButton->IsTranslucent() &&
                !pButton->StaysPressed())
                pButton->SetActive(false);
        if (GetSpriteAtPoint(point, false, true, true))
            m_bClicked = true;
    }
    return PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam);
}

LRESULT CDDDialog::HandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn)
{
    LOG_Message(25, "Entering CDDDiaglog::HandleMessage\n");
    if (nMessage == WM_MOUSEMOVE)
        m_ptMouse = PointOf(lParam);
    if (m_pSubDialog)
    {
        LRESULT result = m_pSubDialog->HandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
        if (!bPassOn)
            return result;
    }
    return SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}

HRESULT CDDDialog::Action()
{
    if (m_pSubDialog)
    {
        CDDDialog* pChild = m_pSubDialog;
        HRESULT hr = pChild->Action();
        if (pChild->m_bCloseRequested)
        {
            m_pSubDialog = nullptr;
            HandleDialogClosing(pChild);
            delete pChild;
        }
        else if (pChild->m_bModal)
            return hr;
    }
    UpdateToolTip();
    return UpdateRollover();
}

void CDDDialog::UpdateToolTip()
{
    CDDSprite* pSprite = GetSpriteAtPoint(m_ptMouse, false, false, false);
    auto hideCurrent = [this]() {
        if (m_pCurrentToolTip)
            m_pCurrentToolTip->SetVisible(false);
        m_pCurrentToolTip = nullptr;
    };
    if (pSprite)
    {
        if (pSprite != m_pLastHovered)
            m_pLastHovered = pSprite->GetOverlay() ? pSprite : nullptr;
        CDDSprite* pOverlay = pSprite->GetOverlay();
        if (pOverlay != m_pCurrentToolTip)
        {
            hideCurrent();
            if (pSprite->m_bToolTipEnabled)
            {
                m_pCurrentToolTip = pOverlay;
                m_dwToolTipStart = SYS_GetTime();
            }
        }
        else if (!pSprite->m_bToolTipEnabled)
            hideCurrent();
    }
    else
    {
        hideCurrent();
        m_pLastHovered = nullptr;
    }
    if (m_pCurrentToolTip && SYS_GetTime() - m_dwToolTipStart > DIALOG_TOOLTIP_DELAY)
        m_pCurrentToolTip->SetVisible(true);
}

void CDDDialog::BuildRenderList()
{
    m_aRenderList.Clear();
    for (auto& entry : m_Sprites)
        if (entry.second->IsVisible())
            m_aRenderList.Add(entry.second);
    if (m_pCurrentToolTip && m_pCurrentToolTip->IsVisible())
        m_aRenderList.Add(m_pCurrentToolTip);
    for (auto& entry : m_TextBlocks)
        if (entry.second->IsVisible())
            m_aRenderList.Add(entry.second);
    m_aRenderList.Sort();
}

CDDSprite* CDDDialog::GetSpriteAtPoint(const CPoint2i& point, bool bIgnoreTransparency, bool bIncludeChildren,
                                       bool bIncludeParent) const
{
    LOG_Message(25, "CDDDialog::GetSpriteAtPoint(%d, %d, %s)\n", point.x, point.y,
                bIgnoreTransparency ? "true" : "false");
    CDDSprite* pFound = nullptr;
    for (auto& entry : m_Sprites)
    {
        CDDSprite* pSprite = entry.second;
        if (!pSprite->IsVisible() || !pSprite->ContainsPoint(point, bIgnoreTransparency, bIncludeChildren, bIncludeParent))
            continue;
        if (!pFound || RENDER_DrawsBefore(pFound, pSprite))
            pFound = pSprite;
    }
    return pFound;
}

int32_t CDDDialog::GetImageId(const char* pName)
{
    int32_t nID = 0;
    if (m_ImageNames.Get(pName, nID))
        return nID;
    nID = m_ImageNames.GetCount();
    m_ImageNames.Set(pName, nID);
    return nID;
}

bool CDDDialog::IsTextKey(const char* pName, bool bPlain) const
{
    const char* pKey = UI_GetShellInterface().MakeTextKey(pName, bPlain);
    if (!pKey || !g_pLocalTextManager)
        return false;
    return m_nTextID == g_pLocalTextManager->GetTextIndex(pKey);
}

CDDSprite* CDDDialog::NewSprite2(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y, int32_t nDepth)
{
    LOG_Message(25, "CDDDialog::NewSprite2\n");
    if (!pImageSet)
        return nullptr;
    auto* pSprite = new CDDSprite(nID, m_rcDialog.left + x, m_rcDialog.top + y, DefaultDepth(nDepth, y), pImageSet);
    m_Sprites.Add(pSprite);
    return pSprite;
}

CDDSprite* CDDDialog::AddSlave(CDDSprite* pSlave, CDDSprite* pParent)
{
    pSlave->CRenderObj::SetVisible(pParent->IsVisible());
    m_Sprites.Add(pSlave);
    return pSlave;
}

CDDSprite* CDDDialog::NewSlaveSprite2(CDDSprite* pParent, CDDImageSet* pImageSet, int32_t nID, int32_t dx, int32_t dy,
                                      int32_t nDDepth)
{
    LOG_Message(25, "CDDDialog::NewSprite2\n");
    if (!pParent || !pImageSet)
        return nullptr;
    return AddSlave(new CDDSprite(nID, dx, dy, DefaultDepth(nDDepth, dy), pImageSet, pParent), pParent);
}

CDDCmdBtn* CDDDialog::NewCmb1(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y, int32_t nDepth)
{
    LOG_Message(25, "CDDDialog::NewCmb1\n");
    if (!pImageSet)
        return nullptr;
    auto* pButton = new CDDCmdBtn(nID, m_rcDialog.left + x, m_rcDialog.top + y, DefaultDepth(nDepth, y), pImageSet);
    m_Sprites.Add(pButton);
    return pButton;
}

CDDCmdBtn* CDDDialog::NewCmb3(const char* pPath, int32_t nImageSetID, int32_t nID, int32_t x, int32_t y,
                              int32_t nDepth, bool bColorKey)
{
    LOG_Message(25, "CDDDialog::NewCmb3\n");
    return NewCmb1(NewImageSet(pPath, nImageSetID, 1, 2, bColorKey), nID, x, y, nDepth);
}

CDDRolloverCmdBtn* CDDDialog::NewRolloverCmb(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y, int32_t nDepth,
                                             bool bStayPressed, const CPoint2i& labelOffset)
{
    if (!pImageSet)
        return nullptr;
    auto* pButton = new CDDRolloverCmdBtn(nID, m_rcDialog.left + x, m_rcDialog.top + y, DefaultDepth(nDepth, y),
                                          pImageSet, bStayPressed, labelOffset);
    m_Sprites.Add(pButton);
    m_RolloverButtons.Add(pButton);
    return pButton;
}

CDDRolloverCmdBtn* CDDDialog::NewRolloverCmb3(const char* pPath, int32_t nImageSetID, int32_t nID, int32_t x,
                                              int32_t y, int32_t nDepth, bool bColorKey, bool bStayPressed,
                                              const CPoint2i& labelOffset)
{
    CDDImageSet* pSet = NewImageSet(pPath, nImageSetID, 1, HasThreeButtonColumns() ? 3 : 2, bColorKey);
    return NewRolloverCmb(pSet, nID, x, y, nDepth, bStayPressed, labelOffset);
}

CDDRolloverCmdBtn* CDDDialog::NewSlaveRolloverCmb(CDDSprite* pParent, CDDImageSet* pImageSet, int32_t nID, int32_t dx,
                                                  int32_t dy, int32_t nDDepth, bool bStayPressed,
                                                  const CPoint2i& labelOffset)
{
    LOG_Message(25, "CDDScene::NewSlaveRolloverCmb\n");
    if (!pParent || !pImageSet)
        return nullptr;
    auto* pButton = new CDDRolloverCmdBtn(nID, dx, dy, DefaultDepth(nDDepth, dy), pImageSet, pParent, bStayPressed,
                                          labelOffset);
    AddSlave(pButton, pParent);
    m_RolloverButtons.Add(pButton);
    return pButton;
}

CDDImageSet* CDDDialog::NewImageSet(const char* pPath, int32_t nImageSetID, int32_t nRows, int32_t nColumns,
                                    bool bColorKey)
{
    LOG_Message(25, "Dialog::NewImageSet1\n");
    if (nRows <= 0 || nColumns <= 0)
        return nullptr;
    auto* pImage = new CMyImage;
    if (FAILED(pImage->LoadBmp(pPath)))
    {
        LOG_Message(100, "Error in CDDDialog::NewImageSet - loading image %s failed\n", pPath ? pPath : "");
        delete pImage;
        pImage = new CMyImage;
        pImage->Create(4, 4, 16, IMAGE_FORMAT_B8G8R8A8);
    }
    bool bAlpha = pImage->GetFormat() == IMAGE_FORMAT_B8G8R8A8;
    auto* pSet = new CDDImageSet(nImageSetID, nRows, nColumns, pImage->GetWidth() / nColumns,
                                 pImage->GetHeight() / nRows, bColorKey && !bAlpha, bAlpha, pImage, nullptr);
    m_ImageSets.AddTail(pSet);
    return pSet;
}

CDDImageSet* CDDDialog::NewButtonImageSet(const char* pPath, int32_t nImageSetID, int32_t nColumns, bool bColorKey)
{
    if (nColumns == -1)
        nColumns = HasThreeButtonColumns() ? 3 : 2;
    return NewImageSet(pPath, nImageSetID, 1, nColumns, bColorKey);
}

CDDSprite* CDDDialog::NewImageSetSprite(const char* pPath, int32_t nImageSetID, int32_t nSpriteID, int32_t nRows,
                                        int32_t nColumns, int32_t x, int32_t y, int32_t nDepth, bool bColorKey)
{
    CDDImageSet* pSet = NewImageSet(pPath, nImageSetID, nRows, nColumns, bColorKey);
    return pSet ? NewSprite2(pSet, nSpriteID, x, y, nDepth) : nullptr;
}

CDDSprite* CDDDialog::NewImageSetSlaveSprite(CDDSprite* pParent, const char* pPath, int32_t nImageSetID,
                                             int32_t nSpriteID, int32_t nRows, int32_t nColumns, int32_t dx,
                                             int32_t dy, int32_t nDDepth, bool bColorKey)
{
    if (!pParent)
        return nullptr;
    CDDImageSet* pSet = NewImageSet(pPath, nImageSetID, nRows, nColumns, bColorKey);
    return pSet ? NewSlaveSprite2(pParent, pSet, nSpriteID, dx, dy, nDDepth) : nullptr;
}

CDDSprite* CDDDialog::NewLabeledSprite(CDDImageSet* pImageSet, int32_t nID, const WCHAR* pText, int32_t nFontID,
                                       int32_t x, int32_t y, int32_t nDepth, const CPoint2i& labelOffset,
                                       bool bWithLabel)
{
    CDDSprite* pSprite = NewSprite2(pImageSet, nID, x, y, nDepth);
    if (pSprite && bWithLabel)
        UI_AttachNameLabel(pSprite, pText, nFontID, labelOffset);
    return pSprite;
}

CDDSprite* CDDDialog::NewLabeledImageSprite(const char* pPath, const WCHAR* pText, int32_t nImageSetID,
                                            int32_t nSpriteID, int32_t nFontID, int32_t nRows, int32_t nColumns,
                                            int32_t x, int32_t y, int32_t nDepth, bool bColorKey,
                                            const CPoint2i& labelOffset, bool bWithLabel)
{
    CDDImageSet* pSet = NewImageSet(pPath, nImageSetID, nRows, nColumns, bColorKey);
    return pSet ? NewLabeledSprite(pSet, nSpriteID, pText, nFontID, x, y, nDepth, labelOffset, bWithLabel) : nullptr;
}

CDDBkgnd* CDDDialog::NewBackground(const char* pPath)
{
    LOG_Message(25, "CDDDialog::NewBackground(%s)\n", pPath ? pPath : "");
    delete m_pBackground;
    m_pBackground = nullptr;
    auto* pImage = new CMyImage;
    if (FAILED(pImage->LoadBmp(pPath)))
    {
        LOG_Message(100, "Failed to create background from bitmap %s.\n", pPath ? pPath : "");
        delete pImage;
        m_rcDialog.right = 0;
        m_rcDialog.bottom = 0;
        return nullptr;
    }
    m_pBackground = new CDDBkgnd(pImage);
    m_rcDialog.right = m_rcDialog.left + m_pBackground->GetWidth();
    m_rcDialog.bottom = m_rcDialog.top + m_pBackground->GetHeight();
    return m_pBackground;
}

CTextBlock* CDDDialog::AddTextBlock(CTextBlock* pBlock, const CPoint2i& position, bool bFallBackToAnyFont)
{
    pBlock->m_nX = m_rcDialog.left + position.x;
    pBlock->m_nY = m_rcDialog.top + position.y;
    CGameFont* pFont = UI_GetFont(pBlock->m_nFontID);
    if (!pFont && bFallBackToAnyFont)
        pFont = AnyLoadedFont();
    if (pFont)
        pBlock->SetText(TEXT_Wrap(*pFont, pBlock->GetTextString(), pBlock->m_nWidth));
    else
        pBlock->SetText(u"");
    m_TextBlocks.Add(pBlock);
    return pBlock;
}

CTextBlock* CDDDialog::NewTextBlock(int32_t nID, const CTextBlock* pTemplate, const CPoint2i& position)
{
    auto* pBlock = new CTextBlock;
    if (pTemplate)
        pBlock->CopyFrom(*pTemplate);
    pBlock->m_nID = nID;
    return AddTextBlock(pBlock, position, true);
}

CTextBlock* CDDDialog::NewTextBlockFromText(int32_t nID, int32_t nFontID, const WCHAR* pText, const CPoint2i& position)
{
    auto* pBlock = new CTextBlock;
    pBlock->m_nID = nID;
    pBlock->m_nFontID = nFontID;
    pBlock->SetText(pText);
    return AddTextBlock(pBlock, position, false);
}

void CDDDialog::NewToolTip(CDDSprite* pSprite, const CTextBlock* pText, int32_t x, int32_t y)
{
    if (!pSprite)
        return;
    auto* pSet = new CDDImageSet(-1, 1, 1, TOOLTIP_WIDTH, TOOLTIP_HEIGHT, false, true, MakeToolTipImage(), nullptr);
    auto* pTip = new CDDSprite(-1, x, y, RENDER_MAX_SPRITE_DEPTH, pSet);
    pSprite->SetOverlay(pTip);
    pTip->CRenderObj::SetVisible(false);
    auto* pLabel = new CTextBlock;
    if (pText)
        pLabel->CopyFrom(*pText);
    pLabel->m_nX = TOOLTIP_TEXT_INSET;
    pLabel->m_nY = TOOLTIP_TEXT_INSET;
    pTip->SetLabel(pLabel);
}
