/*
 * Answers edition questions from the global flags and prepares text blocks for dialogs. A label
 * usually travels from DLG_GetTextTemplate through DLG_CopyTextBlock, which makes a separate
 * block, to DLG_SetButtonLabels, which hands it to a button. Missing managers, tags and templates
 * come through as null.
 */
#include "dialogs/DialogHelpers.h"

#include "shell/GameFlags.h"
#include "ui/DDCmdBtn.h"
#include "ui/LocalTextManager.h"
#include "ui/TextBlock.h"

bool DLG_IsBexaFamily()
{
    return (g_dwEditionFlags & EDITION_MASK_BEXA_FAMILY) != 0;
}

bool DLG_IsYarvBexaCirn()
{
    return (g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) != 0;
}

bool DLG_IsYarvEdition()
{
    return GAME_GetEdition() == EDITION_YARV;
}

bool DLG_IsPlainEdition()
{
    return (g_dwEditionFlags & (EDITION_FLAG_CIRN | EDITION_FLAG_BEXA | EDITION_FLAG_YARV)) == 0;
}

CTextBlock* DLG_GetTextTemplate(const char* pTag)
{
    return g_pLocalTextManager && pTag ? g_pLocalTextManager->GetTextBlockByTag(pTag) : nullptr;
}

CTextBlock* DLG_GetTextTemplate(int32_t nIndex)
{
    return g_pLocalTextManager ? g_pLocalTextManager->GetTextBlock(nIndex) : nullptr;
}

// The result is a new object that the caller owns until it passes it on; the template stays
// unchanged.
CTextBlock* DLG_CopyTextBlock(const CTextBlock* pTemplate, int32_t nID, const CPoint2i& position, int32_t nDepth)
{
    if (!pTemplate)
        return nullptr;
    auto* pBlock = new CTextBlock;
    pBlock->CopyFrom(*pTemplate);
    pBlock->m_nID = nID;
    pBlock->m_nX = position.x;
    pBlock->m_nY = position.y;
    pBlock->m_nDepth = nDepth;
    pBlock->SetVisible(true);
    return pBlock;
}

void DLG_SetButtonLabels(CDDCmdBtn* pButton, CTextBlock* pActive, CTextBlock* pInactive)
{
    // The labels are taken over even without a button, so they are deleted here; one block passed
    // for both roles is deleted once.
    if (!pButton)
    {
        delete pActive;
        if (pInactive != pActive)
            delete pInactive;
        return;
    }
    CRenderObj* pOldActive = pButton->m_pActiveLabel;
    CRenderObj* pOldInactive = pButton->m_pInactiveLabel;
    pButton->m_pActiveLabel = pActive;
    pButton->m_pInactiveLabel = pInactive;
    // Setting a label that the button already holds must not delete it, even if it changes roles.
    auto kept = [pActive, pInactive](const CRenderObj* p) { return p == pActive || p == pInactive; };
    if (pOldActive && !kept(pOldActive))
        delete pOldActive;
    if (pOldInactive && pOldInactive != pOldActive && !kept(pOldInactive))
        delete pOldInactive;
    // Must be refreshed, since m_pLabel may still point to a label just deleted.
    pButton->m_pLabel = pButton->IsActive() ? pButton->m_pActiveLabel : pButton->m_pInactiveLabel;
}
