/*
 * Runs a dialog's life: construction, messages, per-frame work, draw list and the builders for its
 * contents. HandleMessage stores the mouse position and offers each message to the child first,
 * then to SpecificHandleMessage; Action later uses that stored position to time tool tips and
 * light roll-over buttons. So a press depends on an earlier Action, since only a button already
 * lit reacts to it. The builders go through m_Factory, which holds references to this dialog's own
 * containers and its rectangle. What they register there is released by the destructor.
 */
#include "ui/DDDialog.h"

#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "platform/Window.h"
#include "ui/DDBkgnd.h"
#include "ui/LocalTextManager.h"
#include "ui/MyImage.h"
#include "ui/UIShellInterface.h"

namespace
{
constexpr DWORD TOOLTIP_GREY = 0x646464;

// The editions whose dialog buttons have a separate pressed cell.
bool HasThreeButtonColumns()
{
    // One shared bit is enough. NewRolloverCmb3 and NewButtonImageSet both ask here, so their
    // pictures are cut into the same number of columns.
    return (g_dwEditionFlags & EDITION_MASK_BEXA_FAMILY) != 0;
}

// Unpacks a mouse message's position, x from the low word and y from the high word, each as an
// unsigned 16-bit value. For example, 0x00C80064 gives (100, 200).
CPoint2i PointOf(LPARAM lParam)
{
    return CPoint2i(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
}

// The grey box of a dialog's tool tip with its one-pixel black border.
CMyImage* MakeToolTipImage()
{
    CMyImage* pImage = CRenderObjFactory::NewBlankImage(TOOLTIP_WIDTH, TOOLTIP_HEIGHT);
    // Starting at 1 and stopping one short of each far edge leaves the outermost ring of the blank
    // image untouched, and that ring is the border.
    for (int32_t y = 1; y < TOOLTIP_HEIGHT - 1; ++y)
        for (int32_t x = 1; x < TOOLTIP_WIDTH - 1; ++x)
        {
            // Pixels are four bytes wide and rows are GetPitch() bytes apart, so the row offset
            // must use the pitch and not the width. The fourth byte is left as it was.
            BYTE* p = pImage->GetPixels() + y * pImage->GetPitch() + x * 4;
            p[0] = static_cast<BYTE>(TOOLTIP_GREY >> 16);
            p[1] = static_cast<BYTE>(TOOLTIP_GREY >> 8);
            p[2] = static_cast<BYTE>(TOOLTIP_GREY);
        }
    return pImage;
}
} // namespace

CDDDialog::CDDDialog(const CPoint2i& position, int32_t nDialogID, bool bFullScreen)
{
    Create(position, nDialogID, bFullScreen);
}

CDDDialog::CDDDialog(const char* pBackgroundPath, const CPoint2i& position, int32_t nContext, int32_t nDialogID,
                     bool bFullScreen)
{
    // Create must come before NewBackground, which works out the right and bottom edges from the
    // left and top set here.
    Create(position, nDialogID, bFullScreen);
    m_nContext = nContext == -1 ? 0 : nContext;
    if (pBackgroundPath && *pBackgroundPath)
        NewBackground(pBackgroundPath);
}

// Shared by both constructors. The rectangle starts with no size at the given position; its left
// and top already serve as the builders' origin, and NewBackground gives it a width and height.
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
    // Roll-over buttons are held in m_Sprites as well as in their own list. Taking them out first
    // means each is deleted once, by the list, and not again when m_Sprites is cleared.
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

// The base handling acts on left button presses and releases only, and hands every message on to
// the platform's default procedure. Because bPassOn stays false, a child dialog that keeps this
// version stops all messages from reaching its parent.
LRESULT CDDDialog::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn)
{
    bPassOn = false;
    // Worked out for every message but meaningful only for mouse messages, so it is used only
    // inside the two button branches.
    CPoint2i point = PointOf(lParam);
    if (nMessage == WM_LBUTTONDOWN)
    {
        // Only a button the last roll-over update lit is pressed.
        for (CDDRolloverCmdBtn* pButton : m_RolloverButtons)
            if (pButton->ContainsPoint(point, false, false, false) && !pButton->IsTranslucent() &&
                pButton->m_nColumn == BUTTON_COLUMN_HIGHLIGHTED)
                pButton->SetActive(true);
        // A press clears the click and a release over a visible sprite sets it, so m_bClicked
        // stays true after a click until the next press.
        m_bClicked = false;
    }
    else if (nMessage == WM_LBUTTONUP)
    {
        // The release looks at the buttons under the release point, whichever one was pressed. A
        // button that stays pressed keeps its active state here.
        for (CDDRolloverCmdBtn* pButton : m_RolloverButtons)
            if (pButton->ContainsPoint(point, false, false, false) && !pButton->IsTranslucent() &&
                !pButton->StaysPressed())
                pButton->SetActive(false);
        if (GetSpriteAtPoint(point, false, true, true))
            m_bClicked = true;
    }
    return PLAT_DefWindowProc(hWnd, nMessage, wParam, lParam);
}

void CDDDialog::SetSubDialog(CDDDialog* pDialog)
{
    // Without this test, setting the same child again would delete it and then keep the dangling
    // pointer.
    if (pDialog == m_pSubDialog)
        return;
    delete m_pSubDialog;
    m_pSubDialog = pDialog;
}

LRESULT CDDDialog::HandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn)
{
    LOG_Message(25, "Entering CDDDiaglog::HandleMessage\n");
    // Stored before the child is asked, so this dialog's tool tips and roll-over buttons follow
    // the mouse even when the child keeps the message.
    if (nMessage == WM_MOUSEMOVE)
        m_ptMouse = PointOf(lParam);
    if (m_pSubDialog)
    {
        LRESULT result = m_pSubDialog->HandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
        if (!bPassOn)
            return result;
    }
    // The handler resets bPassOn, so a message the child let through goes further up only if this
    // dialog lets it through too.
    return SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}

// Returns the child's result while a modal child stays open, otherwise the result of
// UpdateRollover. A child that is not modal runs first and this dialog still does its own work in
// the same frame.
HRESULT CDDDialog::Action()
{
    if (m_pSubDialog)
    {
        CDDDialog* pChild = m_pSubDialog;
        HRESULT hr = pChild->Action();
        if (pChild->m_bCloseRequested)
        {
            // The member is cleared before the handler runs, so the handler may call SetSubDialog
            // to open a follow-up dialog. Were it still set, SetSubDialog would delete pChild and
            // the delete below would free it a second time.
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

// A tip has two stages: it becomes current, and the clock starts, when the mouse reaches its
// sprite; it becomes visible only after the delay. Moving within the same sprite does not restart
// the clock.
void CDDDialog::UpdateToolTip()
{
    CDDSprite* pSprite = GetSpriteAtPoint(m_ptMouse, false, false, false);
    auto hideCurrent = [this]()
    {
        if (m_pCurrentToolTip)
            m_pCurrentToolTip->SetVisible(false);
        m_pCurrentToolTip = nullptr;
    };
    if (pSprite)
    {
        // Only a sprite with an overlay is remembered; reaching one without an overlay stores
        // null.
        if (pSprite != m_pLastHovered)
            m_pLastHovered = pSprite->GetOverlay() ? pSprite : nullptr;
        CDDSprite* pOverlay = pSprite->GetOverlay();
        if (pOverlay != m_pCurrentToolTip)
        {
            // The old tip must be hidden before the pointer moves on, or it would keep its visible
            // state. If the new sprite has no overlay, the current tip simply becomes null.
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
    // The comparison is strict: with a start of 1000, the tip is still hidden at 1499 and shows at
    // 1500.
    if (m_pCurrentToolTip && SYS_GetTime() - m_dwToolTipStart > DIALOG_TOOLTIP_DELAY)
        m_pCurrentToolTip->SetVisible(true);
}

void CDDDialog::BuildRenderList()
{
    m_aRenderList.Clear();
    for (auto& entry : m_Sprites)
        if (entry.second->IsVisible())
            m_aRenderList.Add(entry.second);
    // NewToolTip hangs the tip on its sprite as an overlay without entering it in m_Sprites, so
    // the loop above does not find it.
    if (m_pCurrentToolTip && m_pCurrentToolTip->IsVisible())
        m_aRenderList.Add(m_pCurrentToolTip);
    for (auto& entry : m_TextBlocks)
        if (entry.second->IsVisible())
            m_aRenderList.Add(entry.second);
    // Sprites, tip and text blocks were gathered group by group; sorting is what mixes them into
    // one draw order.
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
        if (!pSprite->IsVisible() ||
            !pSprite->ContainsPoint(point, bIgnoreTransparency, bIncludeChildren, bIncludeParent))
            continue;
        // When sprites overlap, the one drawn later wins, so the result is the sprite the player
        // sees on top. Null means nothing visible was hit.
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
    // The count is read before the name is entered, which is why ids start at 0. They stay unique
    // as long as no name is removed.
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
    return m_Factory.NewSprite(pImageSet, nID, x, y, nDepth);
}

CDDSprite* CDDDialog::NewSlaveSprite2(CDDSprite* pParent, CDDImageSet* pImageSet, int32_t nID, int32_t dx, int32_t dy,
                                      int32_t nDDepth)
{
    LOG_Message(25, "CDDDialog::NewSprite2\n");
    return m_Factory.NewSlaveSprite(pParent, pImageSet, nID, dx, dy, nDDepth);
}

CDDCmdBtn* CDDDialog::NewCmb1(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y, int32_t nDepth)
{
    LOG_Message(25, "CDDDialog::NewCmb1\n");
    return m_Factory.NewCmdBtn(pImageSet, nID, x, y, nDepth);
}

// Cuts the picture into one row of two cells in every edition, unlike NewRolloverCmb3.
CDDCmdBtn* CDDDialog::NewCmb3(const char* pPath, int32_t nImageSetID, int32_t nID, int32_t x, int32_t y, int32_t nDepth,
                              bool bColorKey)
{
    LOG_Message(25, "CDDDialog::NewCmb3\n");
    return NewCmb1(NewImageSet(pPath, nImageSetID, 1, 2, bColorKey), nID, x, y, nDepth);
}

CDDRolloverCmdBtn* CDDDialog::NewRolloverCmb(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y, int32_t nDepth,
                                             bool bStayPressed, const CPoint2i& labelOffset)
{
    return m_Factory.NewRolloverCmdBtn(pImageSet, nID, x, y, nDepth, bStayPressed, labelOffset);
}

CDDRolloverCmdBtn* CDDDialog::NewRolloverCmb3(const char* pPath, int32_t nImageSetID, int32_t nID, int32_t x, int32_t y,
                                              int32_t nDepth, bool bColorKey, bool bStayPressed,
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
    return m_Factory.NewSlaveRolloverCmdBtn(pParent, pImageSet, nID, dx, dy, nDDepth, bStayPressed, labelOffset);
}

CDDImageSet* CDDDialog::NewImageSet(const char* pPath, int32_t nImageSetID, int32_t nRows, int32_t nColumns,
                                    bool bColorKey)
{
    LOG_Message(25, "Dialog::NewImageSet1\n");
    bool bPictureMissing = false;
    CDDImageSet* pSet = m_Factory.NewImageSet(pPath, nImageSetID, nRows, nColumns, nullptr, bColorKey, bPictureMissing);
    // A missing picture is only logged; the set is still returned, so callers can go on building
    // sprites from it.
    if (bPictureMissing)
        LOG_Message(100, "Error in CDDDialog::NewImageSet - loading image %s failed\n", pPath ? pPath : "");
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
                                             int32_t nSpriteID, int32_t nRows, int32_t nColumns, int32_t dx, int32_t dy,
                                             int32_t nDDepth, bool bColorKey)
{
    // Checked before the image set is made, so a missing parent does not leave an unused set
    // behind.
    if (!pParent)
        return nullptr;
    CDDImageSet* pSet = NewImageSet(pPath, nImageSetID, nRows, nColumns, bColorKey);
    return pSet ? NewSlaveSprite2(pParent, pSet, nSpriteID, dx, dy, nDDepth) : nullptr;
}

CDDSprite* CDDDialog::NewLabeledSprite(CDDImageSet* pImageSet, int32_t nID, const WCHAR* pText, int32_t nFontID,
                                       int32_t x, int32_t y, int32_t nDepth, const CPoint2i& labelOffset,
                                       bool bWithLabel)
{
    LOG_Message(25, "CDDDialog::NewSprite2\n");
    return m_Factory.NewLabeledSprite(pImageSet, nID, pText, nFontID, x, y, nDepth, labelOffset, bWithLabel);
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
    // The old background goes before the new picture is tried, so a failed load leaves the dialog
    // with none.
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
    // For example, a dialog at left 100 with a picture 320 wide gets a right edge of 420.
    m_rcDialog.right = m_rcDialog.left + m_pBackground->GetWidth();
    m_rcDialog.bottom = m_rcDialog.top + m_pBackground->GetHeight();
    return m_pBackground;
}

CTextBlock* CDDDialog::NewTextBlock(int32_t nID, const CTextBlock* pTemplate, const CPoint2i& position)
{
    return m_Factory.NewTextBlock(nID, pTemplate, position, true);
}

CTextBlock* CDDDialog::NewTextBlockFromText(int32_t nID, int32_t nFontID, const WCHAR* pText, const CPoint2i& position)
{
    return m_Factory.NewTextBlockFromText(nID, nFontID, pText, position);
}

// Attaches the box that UpdateToolTip later finds through GetOverlay. With a null sprite no image
// is made, as nothing would hold it.
void CDDDialog::NewToolTip(CDDSprite* pSprite, const CTextBlock* pText, int32_t x, int32_t y)
{
    if (pSprite)
        pSprite->SetOverlay(CRenderObjFactory::NewToolTipSprite(MakeToolTipImage(), pText, x, y));
}
