/*
 * Builds sprites, buttons, image sets and text blocks, and puts them into the owner's containers
 * only once they are made, so a build that returns null adds nothing there. An image set has to
 * exist before the sprites and buttons that show it. Free objects are shifted by Origin(), while
 * children keep their offsets as given and go through AddSlave. Text blocks meet in AddTextBlock,
 * which places and wraps them before adding them. The factory holds references to the containers,
 * so these must outlive it.
 */
#include "ui/RenderObjFactory.h"

#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "ui/FontManager.h"
#include "ui/GameFont.h"
#include "ui/ImageShrinkData.h"
#include "ui/MyImage.h"
#include "ui/RenderObj.h"
#include "ui/TextWrap.h"
#include "ui/UIShellInterface.h"

#include <cstdlib>

namespace
{
constexpr int32_t FONT_COUNT = 31;

// The first font the manager holds, for wrapping a block whose own font is missing.
CGameFont* AnyLoadedFont()
{
    // Ids 0 to 30 are tried in ascending order, so the lowest id that is found wins.
    for (int32_t nID = 0; nID < FONT_COUNT; ++nID)
        if (CGameFont* pFont = FONT_GetManager().FindFont(nID))
            return pFont;
    return nullptr;
}
} // namespace

CGameFont* UI_GetFont(int32_t nFontID)
{
    // A negative id means no font and never reaches the manager.
    return nFontID < 0 ? nullptr : FONT_GetManager().GetFont(nFontID);
}

// Unlike AddTextBlock with bAnyFont, there is no fallback font here. The width and font id must be
// set before the call, as both are read from the block.
void UI_WrapBlockText(CTextBlock* pBlock)
{
    CGameFont* pFont = UI_GetFont(pBlock->m_nFontID);
    if (pFont)
        pBlock->SetText(TEXT_Wrap(*pFont, pBlock->GetTextString(), pBlock->m_nWidth));
    else
        pBlock->SetText(u"");
}

void UI_AttachNameLabel(CDDSprite* pSprite, const WCHAR* pName, int32_t nFontID, const CPoint2i& labelOffset)
{
    auto* pLabel = new CTextBlock;
    pLabel->SetText(pName);
    pLabel->m_nFontID = nFontID;
    // One above the sprite's depth, so the label sorts after its own picture. The sprite's depth
    // must be final by now: a later change to it is not carried over here.
    pLabel->m_nDepth = pSprite->m_nDepth + 1;
    pSprite->SetLabel(pLabel);
    // Only the pair (-1, -1) asks for automatic placing; (-1, 5) is taken as a real offset. A
    // given offset also skips the width, the centring and the fitting below.
    if (labelOffset.x != -1 || labelOffset.y != -1)
    {
        pLabel->m_nX = labelOffset.x;
        pLabel->m_nY = labelOffset.y;
        return;
    }
    // Portrait sheets come in 256 and 128 pixels; their name plates lie at fixed places.
    int32_t h = pSprite->m_nHeight;
    // The line the text's bottom edge rests on. With a font 20 high, a 256 picture puts the label
    // at y 216 (236 - 20), and a picture 100 high puts it at 77 (97 - 20).
    int32_t nBase = h == 256 ? 236 : h == 128 ? 102 : h - 3;
    CGameFont* pFont = UI_GetFont(nFontID);
    // Without a font the height counts as 0, so the label's top lies on the base line itself.
    int32_t nFontHeight = pFont ? static_cast<int32_t>(pFont->GetHeight()) : 0;
    // Any other portrait's name stays within the portrait's own width.
    pLabel->m_nWidth = h == 256 ? 216 : h == 128 ? 78 : pSprite->m_nWidth;
    pLabel->m_nAlignment = TEXT_ALIGN_CENTRE;
    pLabel->m_nX = 0;
    pLabel->m_nY = nBase - nFontHeight;
    UI_GetShellInterface().FitTextToWidth(pLabel, pLabel->m_nWidth, nFontHeight, 3);
}

CRenderObjFactory::CRenderObjFactory(CDDSpriteMap& sprites, CDDRolloverCmdBtnList& rolloverButtons,
                                     CDDImageSetList& imageSets, CTextBlockMap& textBlocks, const CRect2i* pOrigin)
    : m_Sprites(sprites), m_RolloverButtons(rolloverButtons), m_ImageSets(imageSets), m_TextBlocks(textBlocks),
      m_pOrigin(pOrigin)
{
}

// Worked out at each call, so objects built after the owner's rectangle moves use the new corner;
// those already built are not touched.
CPoint2i CRenderObjFactory::Origin() const
{
    return m_pOrigin ? CPoint2i(m_pOrigin->left, m_pOrigin->top) : CPoint2i(0, 0);
}

// The default depth comes from y before the origin is added. With the origin's top at 100, y 20
// and depth -1, the sprite stands at y 120 but has depth 20, so moving the owner does not change
// the order among its objects.
CDDSprite* CRenderObjFactory::NewSprite(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y, int32_t nDepth)
{
    if (!pImageSet)
        return nullptr;
    CPoint2i origin = Origin();
    auto* pSprite = new CDDSprite(nID, origin.x + x, origin.y + y, DefaultDepth(nDepth, y), pImageSet);
    m_Sprites.Add(pSprite);
    return pSprite;
}

CDDSprite* CRenderObjFactory::AddSlave(CDDSprite* pSlave, CDDSprite* pParent)
{
    // A child shows when its parent does.
    pSlave->CRenderObj::SetVisible(pParent->IsVisible());
    m_Sprites.Add(pSlave);
    return pSlave;
}

// dx and dy are passed on without the origin, since they are relative to the parent; adding it
// here would count the owner's corner twice.
CDDSprite* CRenderObjFactory::NewSlaveSprite(CDDSprite* pParent, CDDImageSet* pImageSet, int32_t nID, int32_t dx,
                                             int32_t dy, int32_t nDDepth)
{
    if (!pParent || !pImageSet)
        return nullptr;
    return AddSlave(new CDDSprite(nID, dx, dy, DefaultDepth(nDDepth, dy), pImageSet, pParent), pParent);
}

CDDCmdBtn* CRenderObjFactory::NewCmdBtn(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y, int32_t nDepth)
{
    if (!pImageSet)
        return nullptr;
    CPoint2i origin = Origin();
    auto* pButton = new CDDCmdBtn(nID, origin.x + x, origin.y + y, DefaultDepth(nDepth, y), pImageSet);
    m_Sprites.Add(pButton);
    return pButton;
}

CDDRolloverCmdBtn* CRenderObjFactory::NewRolloverCmdBtn(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y,
                                                        int32_t nDepth, bool bStayPressed, const CPoint2i& labelOffset)
{
    if (!pImageSet)
        return nullptr;
    CPoint2i origin = Origin();
    auto* pButton = new CDDRolloverCmdBtn(nID, origin.x + x, origin.y + y, DefaultDepth(nDepth, y), pImageSet,
                                          bStayPressed, labelOffset);
    m_Sprites.Add(pButton);
    // Both containers now hold the same pointer, so only one of them may delete the button.
    m_RolloverButtons.Add(pButton);
    return pButton;
}

CDDRolloverCmdBtn* CRenderObjFactory::NewSlaveRolloverCmdBtn(CDDSprite* pParent, CDDImageSet* pImageSet, int32_t nID,
                                                             int32_t dx, int32_t dy, int32_t nDDepth, bool bStayPressed,
                                                             const CPoint2i& labelOffset)
{
    if (!pParent || !pImageSet)
        return nullptr;
    auto* pButton =
        new CDDRolloverCmdBtn(nID, dx, dy, DefaultDepth(nDDepth, dy), pImageSet, pParent, bStayPressed, labelOffset);
    AddSlave(pButton, pParent);
    m_RolloverButtons.Add(pButton);
    return pButton;
}

CDDSprite* CRenderObjFactory::NewLabeledSprite(CDDImageSet* pImageSet, int32_t nID, const WCHAR* pText, int32_t nFontID,
                                               int32_t x, int32_t y, int32_t nDepth, const CPoint2i& labelOffset,
                                               bool bWithLabel)
{
    // The depth is resolved before the label is made: y 20 with depth -1 gives a sprite at 20 and
    // its label at 21. Without a label the text, font and offset are not used.
    CDDSprite* pSprite = NewSprite(pImageSet, nID, x, y, nDepth);
    if (pSprite && bWithLabel)
        UI_AttachNameLabel(pSprite, pText, nFontID, labelOffset);
    return pSprite;
}

CDDImageSet* CRenderObjFactory::NewImageSet(const char* pPath, int32_t nID, int32_t nRows, int32_t nColumns,
                                            const char* pShrinkDataPath, bool bColorKey, bool& bPictureMissing)
{
    // Set before the first return, so the caller can read it even when the row or column count is
    // refused.
    bPictureMissing = false;
    if (nRows <= 0 || nColumns <= 0)
        return nullptr;
    auto* pImage = new CMyImage;
    if (FAILED(pImage->LoadBmp(pPath)))
    {
        bPictureMissing = true;
        delete pImage;
        pImage = NewBlankImage(4, 4);
        // The shrink data describes the picture that failed to load, so its cell sizes would not
        // fit the blank one.
        pShrinkDataPath = nullptr;
    }
    // Read after the possible replacement: the blank picture is 32-bit too, so a missing picture
    // yields an alpha set without a colour key.
    bool bAlpha = pImage->GetFormat() == IMAGE_FORMAT_B8G8R8A8;
    // Whole-number division: a picture 100 wide in 3 columns gives cells of 33, and the last pixel
    // column belongs to none.
    int32_t nCellWidth = pImage->GetWidth() / nColumns;
    int32_t nCellHeight = pImage->GetHeight() / nRows;
    CImageShrinkData* pShrink = nullptr;
    if (pShrinkDataPath)
    {
        pShrink = new CImageShrinkData;
        CFileStream file;
        // The order matters: the file is read only once open, and cell (0, 0) is looked up only
        // after a good read. That cell must exist because its rectangle sets the size for the
        // whole set.
        if (!file.Open(pShrinkDataPath, "rb") || !pShrink->Read(file) || !pShrink->HasCell(0, 0))
        {
            LOG_Message(100, "Error in NewImageSet: unable to find image shrink data file %s\n", pShrinkDataPath);
            delete pShrink;
            // No set has been made yet to take the picture, so it is released here along with the
            // shrink data.
            delete pImage;
            return nullptr;
        }
        nCellWidth = std::abs(pShrink->GetFullRect(0, 0).Width());
        nCellHeight = std::abs(pShrink->GetFullRect(0, 0).Height());
    }
    auto* pSet =
        new CDDImageSet(nID, nRows, nColumns, nCellWidth, nCellHeight, bColorKey && !bAlpha, bAlpha, pImage, pShrink);
    m_ImageSets.AddTail(pSet);
    return pSet;
}

// Both callers set the id and font id first. The block is added even when no font is found, so the
// result is never null.
CTextBlock* CRenderObjFactory::AddTextBlock(CTextBlock* pBlock, const CPoint2i& position, bool bAnyFont)
{
    CPoint2i origin = Origin();
    pBlock->m_nX = origin.x + position.x;
    pBlock->m_nY = origin.y + position.y;
    CGameFont* pFont = UI_GetFont(pBlock->m_nFontID);
    if (!pFont && bAnyFont)
        pFont = AnyLoadedFont();
    if (pFont)
        pBlock->SetText(TEXT_Wrap(*pFont, pBlock->GetTextString(), pBlock->m_nWidth));
    else
        pBlock->SetText(u"");
    m_TextBlocks.Add(pBlock);
    return pBlock;
}

CTextBlock* CRenderObjFactory::NewTextBlock(int32_t nID, const CTextBlock* pTemplate, const CPoint2i& position,
                                            bool bAnyFont)
{
    auto* pBlock = new CTextBlock;
    if (pTemplate)
        pBlock->CopyFrom(*pTemplate);
    // Set after the copy, so that the requested id stands whatever the template brought.
    pBlock->m_nID = nID;
    return AddTextBlock(pBlock, position, bAnyFont);
}

// No width is passed in, so the text is wrapped to the width a new CTextBlock starts with.
CTextBlock* CRenderObjFactory::NewTextBlockFromText(int32_t nID, int32_t nFontID, const WCHAR* pText,
                                                    const CPoint2i& position)
{
    auto* pBlock = new CTextBlock;
    pBlock->m_nID = nID;
    pBlock->m_nFontID = nFontID;
    pBlock->SetText(pText);
    return AddTextBlock(pBlock, position, false);
}

CMyImage* CRenderObjFactory::NewBlankImage(int32_t nWidth, int32_t nHeight)
{
    auto* pImage = new CMyImage;
    // Create takes the height before the width. A row is 4 bytes a pixel: 970 pixels make 3880
    // bytes.
    pImage->Create(nHeight, nWidth, nWidth * 4, IMAGE_FORMAT_B8G8R8A8);
    return pImage;
}

// pBox must not be null, as its size is read at once; pText may be, which leaves the label empty.
CDDSprite* CRenderObjFactory::NewToolTipSprite(CMyImage* pBox, const CTextBlock* pText, int32_t x, int32_t y)
{
    auto* pSet = new CDDImageSet(-1, 1, 1, pBox->GetWidth(), pBox->GetHeight(), false, true, pBox, nullptr);
    auto* pTip = new CDDSprite(-1, x, y, RENDER_MAX_SPRITE_DEPTH, pSet);
    pTip->CRenderObj::SetVisible(false);
    auto* pLabel = new CTextBlock;
    if (pText)
        pLabel->CopyFrom(*pText);
    // Placed after the copy, so the inset replaces the position the text block had.
    pLabel->m_nX = TOOLTIP_TEXT_INSET;
    pLabel->m_nY = TOOLTIP_TEXT_INSET;
    pTip->SetLabel(pLabel);
    return pTip;
}
