// Command buttons: sprites whose image-set column shows their state (0 normal, 1 highlighted or
// active, 2 pressed, the last column disabled). The roll-over button lights up under the mouse,
// shows its pressed cell while held, may stay pressed, and moves its label while pressed.
#pragma once

#include "ui/DDSprite.h"

#include <list>

constexpr int32_t BUTTON_COLUMN_NORMAL = 0;
constexpr int32_t BUTTON_COLUMN_HIGHLIGHTED = 1;
constexpr int32_t BUTTON_COLUMN_PRESSED = 2;

class CDDCmdBtn : public CDDSprite
{
public:
    CDDCmdBtn(int32_t nID, int32_t x, int32_t y, int32_t nDepth, CDDImageSet* pImageSet);
    CDDCmdBtn(int32_t nID, int32_t dx, int32_t dy, int32_t nDDepth, CDDImageSet* pImageSet, CDDSprite* pParent);
    // Deletes both labels (once when they are the same object).
    ~CDDCmdBtn() override;

    // Plain button: active shows column 1 (a disabled button keeps its column) and the active
    // label; inactive shows column 0 and the inactive label.
    virtual void SetActive(bool bActive);
    // Disabled: the last column; enabled: column 0. Labels unchanged.
    virtual void SetDisabled(bool bDisabled);

    // Column 1 and the active label, or column 0 and the inactive label; labels not moved.
    void SetHighlight(bool bHighlight);
    bool IsActive() const { return m_nColumn != 0; }
    bool IsDisabled() const { return IsLastColumn(); }
    bool IsTranslucent() const { return CRenderObj::IsTranslucent(); }
    void SetTranslucentAlpha(bool bOn, float fAlpha);
    void SetGroup(int32_t nGroup) { m_nGroup = nGroup; }
    int32_t GetGroup() const { return m_nGroup; }
    void SetRefPoint(const CPoint2i& point) { m_ptRef = point; }
    // The resting position of the label: where a roll-over button puts it back when released.
    const CPoint2i& GetLabelPosition() const { return m_ptRef; }
    bool IsRollover() const { return m_bRollover; }

    CRenderObj* m_pActiveLabel = nullptr;   // owned
    CRenderObj* m_pInactiveLabel = nullptr; // owned; may be the active label
    bool m_bRollover = false;
    int32_t m_nGroup = -1;             // radio group, -1 none
    CPoint2i m_ptRef = CPoint2i(0, 3); // label offset of the normal state

protected:
    void MoveLabelTo(const CPoint2i& offset);
};

class CDDRolloverCmdBtn : public CDDCmdBtn
{
public:
    CDDRolloverCmdBtn(int32_t nID, int32_t x, int32_t y, int32_t nDepth, CDDImageSet* pImageSet, bool bStayPressed,
                      const CPoint2i& labelOffset);
    CDDRolloverCmdBtn(int32_t nID, int32_t dx, int32_t dy, int32_t nDDepth, CDDImageSet* pImageSet, CDDSprite* pParent,
                      bool bStayPressed, const CPoint2i& labelOffset);

    // Active: pressed (column 2) with the active label, moved by the label offset when the press
    // comes from the highlighted state. Inactive: normal (column 0) with the inactive label, moved
    // back to the reference point when it was pressed.
    void SetActive(bool bActive) override;
    bool StaysPressed() const { return m_bStayPressed; }
    bool IsPressed() const { return m_nColumn == BUTTON_COLUMN_PRESSED; }

    bool m_bStayPressed = false;
    CPoint2i m_ptLabelOffset = CPoint2i(0, 0);
};

// The roll-over buttons of a scene or dialog in creation order; each is also in the owner's
// sprite map, which deletes it.
class CDDRolloverCmdBtnList
{
public:
    CDDRolloverCmdBtnList() = default;
    virtual ~CDDRolloverCmdBtnList() = default;
    CDDRolloverCmdBtnList(const CDDRolloverCmdBtnList&) = delete;
    CDDRolloverCmdBtnList& operator=(const CDDRolloverCmdBtnList&) = delete;

    void Add(CDDRolloverCmdBtn* pButton) { m_buttons.push_back(pButton); }
    void Clear(bool bDelete);
    // Takes the first button with the id out (not deleted); null when none.
    CDDRolloverCmdBtn* RemoveById(int32_t nID);
    bool IsEmpty() const { return m_buttons.empty(); }
    int32_t GetCount() const { return static_cast<int32_t>(m_buttons.size()); }

    // The mode's per-frame roll-over rule: a button under the point lights up unless it is
    // pressed or translucent; one elsewhere is released unless it stays pressed, and a stay-pressed
    // one that is not pressed loses its highlight.
    void UpdateForMode(const CPoint2i& point);
    // The dialog's rule: translucent and pressed buttons are left alone; otherwise as the mode's.
    void UpdateForDialog(const CPoint2i& point);

    std::list<CDDRolloverCmdBtn*>::const_iterator begin() const { return m_buttons.begin(); }
    std::list<CDDRolloverCmdBtn*>::const_iterator end() const { return m_buttons.end(); }

private:
    std::list<CDDRolloverCmdBtn*> m_buttons;
};
