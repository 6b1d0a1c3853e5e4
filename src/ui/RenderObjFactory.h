// What scenes and dialogs make their sprites, buttons, image sets, text blocks and tool-tip boxes
// with: one factory that puts each object into its owner's containers. The owners keep their own
// builder operations (and their log lines) and hand the making to it, so that a scene and a dialog
// build alike; they differ only where their free objects are placed from (a dialog's top-left
// corner, the screen's for a scene) and in the choices they pass.
#pragma once

#include "foundation/Point2i.h"
#include "foundation/Rect2i.h"
#include "platform/WinTypes.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/TextBlock.h"

class CGameFont;
class CMyImage;

// The tool-tip box: a strip the width of the screen, its text 5 pixels in.
constexpr int32_t TOOLTIP_WIDTH = 970;
constexpr int32_t TOOLTIP_HEIGHT = 22;
constexpr int32_t TOOLTIP_TEXT_INSET = 5;

class CRenderObjFactory
{
public:
    // The owner's containers, which it keeps and deletes; free objects are placed from the
    // top-left corner of pOrigin (null: the screen's corner), read at each build.
    CRenderObjFactory(CDDSpriteMap& sprites, CDDRolloverCmdBtnList& rolloverButtons, CDDImageSetList& imageSets,
                      CTextBlockMap& textBlocks, const CRect2i* pOrigin);
    CRenderObjFactory(const CRenderObjFactory&) = delete;
    CRenderObjFactory& operator=(const CRenderObjFactory&) = delete;

    // Sprites and buttons: null without an image set (or a parent). A depth of -1 is the
    // object's y relative to the origin (dy for children); a child shows when its parent does.
    CDDSprite* NewSprite(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y, int32_t nDepth);
    CDDSprite* NewSlaveSprite(CDDSprite* pParent, CDDImageSet* pImageSet, int32_t nID, int32_t dx, int32_t dy,
                              int32_t nDDepth);
    CDDCmdBtn* NewCmdBtn(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y, int32_t nDepth);
    CDDRolloverCmdBtn* NewRolloverCmdBtn(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y, int32_t nDepth,
                                         bool bStayPressed, const CPoint2i& labelOffset);
    CDDRolloverCmdBtn* NewSlaveRolloverCmdBtn(CDDSprite* pParent, CDDImageSet* pImageSet, int32_t nID, int32_t dx,
                                              int32_t dy, int32_t nDDepth, bool bStayPressed,
                                              const CPoint2i& labelOffset);
    // A sprite with a name label placed as UI_AttachNameLabel places it.
    CDDSprite* NewLabeledSprite(CDDImageSet* pImageSet, int32_t nID, const WCHAR* pText, int32_t nFontID, int32_t x,
                                int32_t y, int32_t nDepth, const CPoint2i& labelOffset, bool bWithLabel);

    // The picture cut into rows x columns cells (a 32-bit picture is an alpha set and never
    // colour-keyed). A picture that does not load becomes a blank 4 x 4 set, not a failure, and
    // its shrink data is not read; bPictureMissing tells the owner, who logs it. With a
    // shrink-data path the cells take the size of the first recorded cell, and a file that
    // cannot be read is a failure (logged). Null for no rows or columns.
    CDDImageSet* NewImageSet(const char* pPath, int32_t nID, int32_t nRows, int32_t nColumns,
                             const char* pShrinkDataPath, bool bColorKey, bool& bPictureMissing);

    // Text blocks at the origin + position, their text wrapped to their width. A copy of the
    // template (an empty block without one); with bAnyFont a block whose font cannot be loaded is
    // wrapped with the first font the font manager holds, otherwise its text becomes empty.
    CTextBlock* NewTextBlock(int32_t nID, const CTextBlock* pTemplate, const CPoint2i& position, bool bAnyFont);
    CTextBlock* NewTextBlockFromText(int32_t nID, int32_t nFontID, const WCHAR* pText, const CPoint2i& position);

    // A tool tip: a hidden sprite of id -1 at (x, y) on the screen, drawn on top, showing the box
    // picture (taken over) with a copy of the text block as its label 5 pixels in. In no
    // container: it lives as the overlay of the sprite it is given to.
    static CDDSprite* NewToolTipSprite(CMyImage* pBox, const CTextBlock* pText, int32_t x, int32_t y);
    // A blank 32-bit picture (every byte 0).
    static CMyImage* NewBlankImage(int32_t nWidth, int32_t nHeight);

private:
    CPoint2i Origin() const;
    int32_t DefaultDepth(int32_t nDepth, int32_t y) const { return nDepth == -1 ? y : nDepth; }
    CDDSprite* AddSlave(CDDSprite* pSlave, CDDSprite* pParent);
    CTextBlock* AddTextBlock(CTextBlock* pBlock, const CPoint2i& position, bool bAnyFont);

    CDDSpriteMap& m_Sprites;
    CDDRolloverCmdBtnList& m_RolloverButtons;
    CDDImageSetList& m_ImageSets;
    CTextBlockMap& m_TextBlocks;
    const CRect2i* m_pOrigin;
};

// The font of an id, loaded on first use; null when it cannot be loaded.
CGameFont* UI_GetFont(int32_t nFontID);
// A new block's text wrapped to its width; empty when the font cannot be loaded.
void UI_WrapBlockText(CTextBlock* pBlock);
// A name label on a sprite, as portraits have it: at the offset, or with (-1, -1) placed under
// the picture by its height, centred and fitted to the width it has there.
void UI_AttachNameLabel(CDDSprite* pSprite, const WCHAR* pName, int32_t nFontID, const CPoint2i& labelOffset);
