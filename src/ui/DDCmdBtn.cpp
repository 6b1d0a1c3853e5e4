#include "ui/DDCmdBtn.h"

#include "ui/ImageSet.h"

CDDCmdBtn::CDDCmdBtn(int32_t nID, int32_t x, int32_t y, int32_t nDepth, CDDImageSet* pImageSet)
    : CDDSprite(nID, x, y, nDepth, pImageSet)
{
    m_dwFlags |= RENDER_FLAG_BUTTON;
}

CDDCmdBtn::CDDCmdBtn(int32_t nID, int32_t dx, int32_t dy, int32_t nDDepth, CDDImageSet* pImageSet, CDDSprite* pParent)
    : CDDSprite(nID, dx, dy, nDDepth, pImageSet, pParent)
{
    m_dwFlags |= RENDER_FLAG_BUTTON;
}

CDDCmdBtn::~CDDCmdBtn()
{
    if (m_pLabel == m_pActiveLabel || m_pLabel == m_pInactiveLabel)
        m_pLabel = nullptr;
    if (m_pInactiveLabel != m_pActiveLabel)
        delete m_pInactiveLabel;
    delete m_pActiveLabel;
    m_pActiveLabel = nullptr;
    m_pInactiveLabel = nullptr;
}

void CDDCmdBtn::SetActive(bool bActive)
{
    if (bActive)
    {
        if (m_nColumn == BUTTON_COLUMN_NORMAL)
            m_nColumn = BUTTON_COLUMN_HIGHLIGHTED;
        m_pLabel = m_pActiveLabel;
    }
    else
    {
        m_nColumn = BUTTON_COLUMN_NORMAL;
        m_pLabel = m_pInactiveLabel;
    }
}

void CDDCmdBtn::SetDisabled(bool bDisabled)
{
    if (bDisabled)
        m_nColumn = m_pImageSet ? m_pImageSet->GetColumns() - 1 : 0;
    else
        m_nColumn = BUTTON_COLUMN_NORMAL;
}

void CDDCmdBtn::SetHighlight(bool bHighlight)
{
    m_nColumn = bHighlight ? BUTTON_COLUMN_HIGHLIGHTED : BUTTON_COLUMN_NORMAL;
    m_pLabel = bHighlight ? m_pActiveLabel : m_pInactiveLabel;
}

void CDDCmdBtn::SetTranslucentAlpha(bool bOn, float fAlpha)
{
    SetTranslucent(bOn, true);
    if (bOn)
        SetAlpha(fAlpha);
}

void CDDCmdBtn::MoveLabelTo(const CPoint2i& offset)
{
    if (!m_pLabel)
        return;
    m_pLabel->m_nX = offset.x;
    m_pLabel->m_nY = offset.y;
}

CDDRolloverCmdBtn::CDDRolloverCmdBtn(int32_t nID, int32_t x, int32_t y, int32_t nDepth, CDDImageSet* pImageSet,
                                     bool bStayPressed, const CPoint2i& labelOffset)
    : CDDCmdBtn(nID, x, y, nDepth, pImageSet), m_bStayPressed(bStayPressed), m_ptLabelOffset(labelOffset)
{
    m_bRollover = true;
}

CDDRolloverCmdBtn::CDDRolloverCmdBtn(int32_t nID, int32_t dx, int32_t dy, int32_t nDDepth, CDDImageSet* pImageSet,
                                     CDDSprite* pParent, bool bStayPressed, const CPoint2i& labelOffset)
    : CDDCmdBtn(nID, dx, dy, nDDepth, pImageSet, pParent), m_bStayPressed(bStayPressed), m_ptLabelOffset(labelOffset)
{
    m_bRollover = true;
}

void CDDRolloverCmdBtn::SetActive(bool bActive)
{
    if (bActive)
    {
        m_pLabel = m_pActiveLabel;
        if (m_nColumn == BUTTON_COLUMN_HIGHLIGHTED)
            MoveLabelTo(GetLabelPosition() + m_ptLabelOffset);
        m_nColumn = BUTTON_COLUMN_PRESSED;
    }
    else
    {
        m_pLabel = m_pInactiveLabel;
        if (m_nColumn == BUTTON_COLUMN_PRESSED)
            MoveLabelTo(GetLabelPosition());
        m_nColumn = BUTTON_COLUMN_NORMAL;
    }
}

void CDDRolloverCmdBtnList::Clear(bool bDelete)
{
    if (bDelete)
        for (CDDRolloverCmdBtn* pButton : m_buttons)
            delete pButton;
    m_buttons.clear();
}

CDDRolloverCmdBtn* CDDRolloverCmdBtnList::RemoveById(int32_t nID)
{
    for (auto it = m_buttons.begin(); it != m_buttons.end(); ++it)
        if ((*it)->m_nID == nID)
        {
            CDDRolloverCmdBtn* pButton = *it;
            m_buttons.erase(it);
            return pButton;
        }
    return nullptr;
}

namespace
{
void LeaveButton(CDDRolloverCmdBtn* pButton)
{
    if (!pButton->StaysPressed())
        pButton->SetActive(false);
    else if (!pButton->IsPressed())
        pButton->SetHighlight(false);
}
} // namespace

void CDDRolloverCmdBtnList::UpdateForMode(const CPoint2i& point)
{
    for (CDDRolloverCmdBtn* pButton : m_buttons)
    {
        if (pButton->ContainsPoint(point, false, false, false))
        {
            if (!pButton->IsPressed() && !pButton->IsTranslucent())
                pButton->SetHighlight(true);
        }
        else
            LeaveButton(pButton);
    }
}

void CDDRolloverCmdBtnList::UpdateForDialog(const CPoint2i& point)
{
    for (CDDRolloverCmdBtn* pButton : m_buttons)
    {
        if (pButton->IsTranslucent() || pButton->IsPressed())
            continue;
        if (pButton->ContainsPoint(point, false, false, false))
            pButton->SetHighlight(true);
        else
            LeaveButton(pButton);
    }
}
