// Scenes: what one screen shows. A scene owns the screen's sprites, buttons, image sets, text
// blocks, lines, rectangles and polygons, its background and the one dialog drawn over it; each
// frame it lists its visible objects in draw order for the renderer, and each mouse event is
// resolved by its hit test to the topmost sprite under the pointer. CDDStaticScene is the fixed
// screen of the menus and front-end modes; CDDScrollScene (DDScrollScene.h) the scrolling field.
#pragma once

#include "foundation/Point2i.h"
#include "foundation/Polygon.h"
#include "foundation/Rect2i.h"
#include "foundation/UIntMap.h"
#include "platform/WinTypes.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/RenderList.h"
#include "ui/RenderObjFactory.h"
#include "ui/RenderShapes.h"
#include "ui/TextBlock.h"

#include <memory>
#include <string>
#include <vector>

class C3DPassSource;
class CDDBkgnd;
class CDDDialog;
class CIntList;

constexpr int32_t SCENE_TYPE_STATIC = 0;
constexpr int32_t SCENE_TYPE_SCROLL = 1;
constexpr int32_t SCENE_TYPE_3D = 2;
constexpr int32_t SCENE_TYPE_3D_SCROLL = 3;

class CScene
{
public:
    CScene() = default;
    CScene(const CScene&) = delete;
    CScene& operator=(const CScene&) = delete;
    // Deletes the dialog, the roll-over buttons, the other sprites, the image sets, the lines,
    // rectangles and polygons, and the text blocks, in this order.
    virtual ~CScene();

    // The visible sprites, the tool tip, the visible text blocks, lines, rectangles and polygons,
    // sorted into the draw order.
    virtual void BuildRenderList();
    virtual void PrepareForRendering() { BuildRenderList(); }
    // What the renderer's 3-D pass draws of a 3-D scene; null for 2-D scenes.
    virtual C3DPassSource* Get3DPassSource() { return nullptr; }
    // Among the visible sprites under the point whose ids lie in no excluded range (pairs low,
    // high of pExcluded; an odd list loses its last value), the one drawn on top; null.
    virtual CDDSprite* GetSpriteAtPoint(const CPoint2i& point, bool bIgnoreTransparency, CIntList* pExcluded,
                                        bool bIncludeChildren, bool bIncludeParent);

    // Builders: each adds what it makes to its container and returns it; null when an image set
    // or parent they need is missing. A depth of -1 is the object's y (dy for children).
    CDDSprite* NewSprite2(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y, int32_t nDepth);
    CDDSprite* NewSprite1(int32_t nImageSetID, int32_t nID, int32_t x, int32_t y, int32_t nDepth);
    CDDSprite* NewSlaveSprite2(CDDSprite* pParent, CDDImageSet* pImageSet, int32_t nID, int32_t dx, int32_t dy,
                               int32_t nDDepth);
    CDDSprite* NewSlaveSprite1(CDDSprite* pParent, int32_t nImageSetID, int32_t nID, int32_t dx, int32_t dy,
                               int32_t nDDepth);
    CDDCmdBtn* NewCmb1(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y, int32_t nDepth);
    CDDCmdBtn* NewCmb2(int32_t nImageSetID, int32_t nID, int32_t x, int32_t y, int32_t nDepth);
    CDDCmdBtn* NewCmb3(const char* pPath, int32_t nImageSetID, int32_t nID, int32_t x, int32_t y, int32_t nDepth,
                       bool bColorKey);
    CDDRolloverCmdBtn* NewRolloverCmb(CDDImageSet* pImageSet, int32_t nID, int32_t x, int32_t y, int32_t nDepth,
                                      bool bStayPressed, const CPoint2i& labelOffset);
    CDDRolloverCmdBtn* NewRolloverCmb2(int32_t nImageSetID, int32_t nID, int32_t x, int32_t y, int32_t nDepth,
                                       bool bStayPressed, const CPoint2i& labelOffset);
    CDDRolloverCmdBtn* NewRolloverCmb3(const char* pPath, int32_t nImageSetID, int32_t nID, int32_t x, int32_t y,
                                       int32_t nDepth, bool bColorKey, bool bStayPressed, const CPoint2i& labelOffset);
    CDDRolloverCmdBtn* NewSlaveRolloverCmb(CDDSprite* pParent, CDDImageSet* pImageSet, int32_t nID, int32_t dx,
                                           int32_t dy, int32_t nDDepth, bool bStayPressed, const CPoint2i& labelOffset);
    // A missing image becomes a blank 4 x 4 set (not a failure); a missing or unreadable
    // shrink-data file is one.
    CDDImageSet* NewImageSet(const char* pPath, int32_t nID, int32_t nRows, int32_t nColumns,
                             const char* pShrinkDataPath, bool bColorKey);
    CDDImageSet* NewAlphaImageSet(const char* pColorPath, const char* pAlphaPath, int32_t nID, int32_t nRows,
                                  int32_t nColumns);
    CDDSprite* NewImageSetSprite(const char* pPath, int32_t nImageSetID, int32_t nSpriteID, int32_t nRows,
                                 int32_t nColumns, int32_t x, int32_t y, int32_t nDepth, bool bColorKey);
    CDDSprite* NewImageSetSlaveSprite(CDDSprite* pParent, const char* pPath, int32_t nImageSetID, int32_t nSpriteID,
                                      int32_t nRows, int32_t nColumns, int32_t dx, int32_t dy, int32_t nDDepth,
                                      bool bColorKey);
    // A sprite with a name label; a label offset of (-1, -1) places the label under the picture
    // by its height and fits the name to it.
    CDDSprite* NewPortraitSprite(CDDImageSet* pImageSet, int32_t nID, const WCHAR* pName, int32_t nFontID, int32_t x,
                                 int32_t y, int32_t nDepth, const CPoint2i& labelOffset, bool bWithLabel);
    CDDSprite* NewPortraitSprite2(int32_t nImageSetID, int32_t nID, const WCHAR* pName, int32_t nFontID, int32_t x,
                                  int32_t y, int32_t nDepth, const CPoint2i& labelOffset, bool bWithLabel);
    CDDSprite* NewPortraitSpriteWithOverlay(CDDImageSet* pImageSet, CDDImageSet* pFrameSet, int32_t nID,
                                            int32_t nFrameID, const WCHAR* pName, int32_t nFontID, int32_t x, int32_t y,
                                            int32_t nDepth, const CPoint2i& labelOffset, bool bWithLabel);
    // A copy of the template with this id at this position, wrapped to the template's width.
    CTextBlock* NewTextBlock(int32_t nID, const CTextBlock* pTemplate, const CPoint2i& position);
    CTextBlock* NewTextBlockFromText(int32_t nID, int32_t nFontID, const WCHAR* pText, const CPoint2i& position);
    CRenderLine* NewRenderLine(int32_t nID, const CPoint2i& a, const CPoint2i& b, DWORD dwColour, int32_t nDepth);
    CRenderRect* NewRenderRect(int32_t nID, const CRect2i& rect, DWORD dwColour, int32_t nDepth);
    CRenderPoly* NewRenderPoly(int32_t nID, const CPolygon& polygon, DWORD dwColour, int32_t nDepth);

    CDDSprite* GetSprite(int32_t nID) const { return m_Sprites.Find(nID); }
    CDDImageSet* GetImageSet(int32_t nID) const { return m_ImageSets.GetImageSet(nID); }
    CTextBlock* GetTextBlock(int32_t nID) const { return m_TextBlocks.Find(nID); }
    // Takes the sprite out (also out of the roll-over buttons); with delete, its children are
    // removed and deleted first, recursively.
    void RemoveSprite(int32_t nID, bool bDelete);
    void RemoveImageSet(int32_t nID, bool bDelete);
    void RemoveTextBlock(int32_t nID, bool bDelete);
    void RemoveLine(int32_t nID, bool bDelete);
    // Takes that polygon out; false when the scene does not hold it.
    bool RemovePoly(CRenderPoly* pPoly, bool bDelete);

    void SetDialog(CDDDialog* pDialog) { m_pDialog = pDialog; }
    void ClearDialog() { m_pDialog = nullptr; }
    // The dialog over the scene, or the first of its sub-dialogs, that covers the screen; null.
    CDDDialog* FindCoveringDialog() const;

    // Radio groups: false for a null button or group -1.
    bool AddButtonToGroup(CDDCmdBtn* pButton, int32_t nGroup);
    void SetGroupActive(int32_t nGroup, bool bActive);

    // A hidden tool-tip box at (x, y) with a copy of the text block as its label; not in any
    // container (it lives as the overlay of its sprite).
    CDDSprite* CreateToolTipSprite(const CTextBlock* pText, int32_t x, int32_t y);
    void NewToolTip(CDDSprite* pSprite, const CTextBlock* pText, int32_t x, int32_t y);
    // The tip over the scene: the overlay of the sprite under the mouse (the mode's roll-over
    // handling), shown until the next one replaces it or it is hidden. The scene forgets a tip
    // whose sprite it deletes or whose overlay is replaced.
    void ShowToolTip(CDDSprite* pToolTip);
    void HideToolTip();

    // The mode's default button handling. Every frame: the roll-over rule at the mouse point.
    void UpdateRolloverButtons(const CPoint2i& point) { m_RolloverButtons.UpdateForMode(point); }
    // A left-button press on the hit sprite: a roll-over button that is not translucent is
    // pressed and the other buttons of its group released.
    void PressButton(CDDSprite* pHit);
    // A left-button release: a roll-over button that is neither translucent nor stay-pressed is
    // released.
    void ReleaseButton(CDDSprite* pHit);

    int32_t m_nSceneType = SCENE_TYPE_STATIC;
    CDDSprite* m_pToolTip = nullptr; // not owned
    CDDDialog* m_pDialog = nullptr;  // owned
    bool m_bPaletteTest = false;
    CRenderList m_aRenderList; // rebuilt every frame; grows as needed
    CDDSpriteMap m_Sprites;
    CDDImageSetList m_ImageSets;
    CTextBlockMap m_TextBlocks;
    std::vector<std::unique_ptr<CRenderLine>> m_Lines;
    std::vector<std::unique_ptr<CRenderRect>> m_Rects;
    std::vector<std::unique_ptr<CRenderPoly>> m_Polys;
    CDDRolloverCmdBtnList m_RolloverButtons;
    CUIntMap m_ButtonGroups; // button id -> group id

protected:
    // Whether a listed, visible candidate goes into the draw list (the scrolling scene culls).
    virtual bool IsListed(const CRenderObj* pObject) const;
    void DeleteSpriteTree(CDDSprite* pSprite);

private:
    // Makes what the builders make, placed from the screen's corner.
    CRenderObjFactory m_Factory{m_Sprites, m_RolloverButtons, m_ImageSets, m_TextBlocks, nullptr};
};

class CDDScene : public CScene
{
public:
    CDDScene() = default;
    ~CDDScene() override;

    CDDBkgnd* m_pBackground = nullptr; // owned
};

class CDDStaticScene : public CDDScene
{
public:
    CDDStaticScene() { m_nSceneType = SCENE_TYPE_STATIC; }

    // Replaces the background by the picture; null (and no background) when it does not load.
    CDDBkgnd* NewBackground(const char* pPath);
};

// Shows (true) or hides the system cursor until its display counter says so.
void DDENG_ShowCursor(bool bShow);
