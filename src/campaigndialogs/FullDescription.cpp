#include "campaigndialogs/FullDescription.h"

#include "dialogs/DDDlgClickableMessage.h"
#include "shell/TextFitting.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <string>

CDDDialog* CAMPAIGNDLG_NewFullDescription(const char* pKey, const char* pBackground)
{
    auto* pFull = new CDDDlgClickableMessage(FULL_DESCRIPTION_AT, pKey, pBackground, FULL_DESCRIPTION_TEXT_AT);
    if (CTextBlock* pText = pFull->GetTextBlock(CLICKABLE_MESSAGE_TEXT))
    {
        // The text comes wrapped to its own block's width: it is wrapped again to the wider page.
        std::u16string text = pText->GetTextString();
        std::replace(text.begin(), text.end(), u'\n', u' ');
        pText->SetText(text);
        pText->m_nWidth = FULL_DESCRIPTION_WIDTH;
        pText->m_nHeight = 0;
        GAME_GetTextBlockSize(pText, FULL_DESCRIPTION_WIDTH);
    }
    return pFull;
}
