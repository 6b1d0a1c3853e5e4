// The plainest of the picture dialogs: a column of texts by their keys over the background, each a
// little below the wrapped height of the one before, closed by a click. Notices that say one thing
// and then list its reasons use it.
#include "dialogs/DDDlgClickableImage.h"

#include "dialogs/DialogHelpers.h"
#include "ui/GameFont.h"
#include "ui/RenderObjFactory.h"
#include "ui/TextBlock.h"
#include "ui/TextWrap.h"

namespace
{
constexpr int32_t CLICKABLE_LAYOUT6_GAP = 10;
// Where a text cannot be measured (no font loaded), each takes this much.
constexpr int32_t CLICKABLE_LAYOUT6_UNMEASURED_HEIGHT = 50;
} // namespace

CDDDlgClickableImage* CDDDlgClickableImage::ConstructLayout6(const char* pBackground, const CPoint2i& position,
                                                             const std::vector<std::string>& tags,
                                                             const CPoint2i& textAt)
{
    auto* pDialog = new CDDDlgClickableImage(pBackground, position, false);
    pDialog->BuildLayout6(tags, textAt);
    return pDialog;
}

void CDDDlgClickableImage::BuildLayout6(const std::vector<std::string>& tags, const CPoint2i& textAt)
{
    if (DLG_IsBexaFamily())
        AddStamp(STAMP_ID);
    CPoint2i at = textAt;
    for (size_t i = 0; i < tags.size(); ++i)
    {
        CTextBlock* pText = NewTextBlock(static_cast<int32_t>(i), DLG_GetTextTemplate(tags[i].c_str()), at);
        const CGameFont* pFont = pText ? UI_GetFont(pText->m_nFontID) : nullptr;
        const int32_t nHeight =
            pFont ? pFont->GetTextSize(TEXT_Wrap(*pFont, pText->GetTextString(), pText->m_nWidth).c_str(), 1).cy
                  : CLICKABLE_LAYOUT6_UNMEASURED_HEIGHT;
        at.y += nHeight + CLICKABLE_LAYOUT6_GAP;
    }
}
