// What the paged person list and the paged special-item list share: a background, a title, a strip
// window showing five entries at a time under an upper layer that frames it, an OK button, and,
// with more than five entries, forward and back arrows that slide the strip one entry per click.
// The twins differ by their layout (SEntryStripLayout) and by how an entry is drawn.
#pragma once

#include "campaigndialogs/StripPaging.h"
#include "foundation/Point2i.h"
#include "foundation/Rect2i.h"
#include "ui/DDDialog.h"

struct SEntryStripLayout
{
    int32_t nDialogType;
    // The strip window and the top of the row of entries, relative to the dialog.
    CRect2i rcStrip;
    int32_t nRowTop;
    int32_t nOkID;
    int32_t nForwardID;
    int32_t nBackID;
    int32_t nUpperLayerID;
    // Image sets of the arrows, apart from the upper layer's and the OK button's.
    int32_t nForwardSetID;
    int32_t nBackSetID;
    // The entries' sprite and image-set ids are handed out from here, one per entry, so that no
    // person id or item type meets the ids of the dialog's own sprites.
    int32_t nFirstEntryID;
    CPoint2i ptOk;
    CPoint2i ptForward;
    CPoint2i ptBack;
    const char* pForwardImage;
    const char* pBackImage;
    int32_t nButtonDepth;
    int32_t nUpperLayerDepth;
};

class CDDDlgEntryStrip : public CDDDialog
{
public:
    CDDDlgEntryStrip(const CPoint2i& position, const SEntryStripLayout& layout);

    HRESULT Init() override { return 0; }
    // A running slide moves on, then the roll-over rule of dialogs.
    HRESULT UpdateRollover() override;
    // Arrow keys show the arrows pressed; a release over OK closes, over an arrow slides. While a
    // slide runs, nothing of this is handled.
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;

    // Places entry k at the strip's left edge plus k pitches, on the row.
    void LayoutEntries();
    // An entry is shown exactly when it lies in the strip window.
    void UpdateEntryVisibility();
    void ScrollBy(int32_t nDelta);

    const CStripPaging& GetPaging() const { return m_Paging; }
    const CDDSpriteList& GetEntrySprites() const { return m_lstEntrySprites; }
    CRect2i GetStripRect() const { return m_rcStrip; }

protected:
    // The shared building: background, title, upper layer, OK, the arrows when the entries need
    // them (after the entries are made), then the layout. The subclass's constructor calls it.
    void BuildContents(const char* pBackground, const char* pUpperLayer, const char* pTitleTag,
                       const CPoint2i& ptTitle);
    // The entries in list order, appended to m_lstEntrySprites; returns the pitch.
    virtual int32_t BuildEntries() = 0;
    // Decorations of a twin between the title and the upper layer.
    virtual void AddDecorations() {}
    // The arrow keys' look on a key release (the person list only).
    virtual bool RestoresArrowsOnKeyUp() const { return false; }
    // The entries' count, known before they are made (the arrows depend on it).
    virtual int32_t GetEntryCount() const = 0;

    // The id of the next entry's sprite and image set.
    int32_t AllocateEntryID() { return m_nNextEntryID++; }

    CDDSpriteList m_lstEntrySprites;

private:
    void BuildOkButton();
    void BuildArrows();

    SEntryStripLayout m_Layout;
    CStripPaging m_Paging;
    CRect2i m_rcStrip;
    int32_t m_nNextEntryID = 0;
};
