// The plain picture layout of texts by their keys: each text has the next id from 0 in the order of
// its key, stands below the whole wrapped height of the one before with a gap, the first at the
// point given; the stamp shows in the editions that show one; an unknown key makes an empty text
// that still takes its place.
#include "frontend/FrontendFixture.h"

#include "dialogs/DDDlgClickableImage.h"
#include "foundation/Edition.h"
#include "shell/EditionPaths.h"
#include "ui/DDSprite.h"
#include "ui/GameFont.h"
#include "ui/RenderObjFactory.h"
#include "ui/TextBlock.h"
#include "ui/TextWrap.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
using ClickableImageLayout6Test = FrontendTest;

const std::string LAYOUT6_MESSAGE = "LOCALTEXT_STD_WRLD_ARMY_MANAGEMENT_POPUP_PERSON_CANNOT_JOIN_ARMY";

struct SLayout6Case
{
    const char* pName;
    DWORD dwEdition;
    std::vector<std::string> tags;
    bool bStamp;
};

TEST_F(ClickableImageLayout6Test, TextsStandInKeyOrderEachBelowTheWholeOfTheOneBefore)
{
    const SLayout6Case cases[] = {
        {"one text", EDITION_FLAG_CIRN, {LAYOUT6_MESSAGE}, true},
        {"a message and three reasons",
         EDITION_FLAG_CIRN,
         {LAYOUT6_MESSAGE, LAYOUT6_MESSAGE + "_IS_GUEST", LAYOUT6_MESSAGE + "_NOT_ACTIVE",
          LAYOUT6_MESSAGE + "_NOT_IN_CITY"},
         true},
        {"an unknown key between two known",
         EDITION_FLAG_BEXA,
         {LAYOUT6_MESSAGE, "NO_SUCH_KEY", LAYOUT6_MESSAGE},
         true},
        {"no stamp in the edition without one", EDITION_FLAG_YARV, {LAYOUT6_MESSAGE, LAYOUT6_MESSAGE}, false},
        {"no texts at all", EDITION_FLAG_CIRN, {}, true},
    };
    const CPoint2i position(213, 171);
    const CPoint2i at(50, 50);
    for (const SLayout6Case& c : cases)
    {
        UseEdition(c.dwEdition);
        std::unique_ptr<CDDDlgClickableImage> pDialog(CDDDlgClickableImage::ConstructLayout6(
            GAME_GetEditionPath("images\\wrld\\dlg_bkgnd_default.bmp"), position, c.tags, at));
        ASSERT_NE(pDialog, nullptr) << c.pName;
        EXPECT_EQ(pDialog->GetSprite(CDDDlgClickableImage::STAMP_ID) != nullptr, c.bStamp) << c.pName;
        // The texts lie on the screen, at the dialog's corner plus their point.
        int32_t nBelow = position.y + at.y;
        for (size_t i = 0; i < c.tags.size(); ++i)
        {
            const CTextBlock* pText = pDialog->GetTextBlock(static_cast<int32_t>(i));
            ASSERT_NE(pText, nullptr) << c.pName << ": text " << i;
            EXPECT_EQ(pText->m_nX, position.x + at.x) << c.pName;
            EXPECT_GE(pText->m_nY, nBelow) << c.pName << ": text " << i << " overlaps the one before";
            const CGameFont* pFont = UI_GetFont(pText->m_nFontID);
            ASSERT_NE(pFont, nullptr) << c.pName;
            // The lines the text takes at its width, and the gap under them.
            const std::u16string wrapped = TEXT_Wrap(*pFont, pText->GetTextString(), pText->m_nWidth);
            const int32_t nLines = 1 + static_cast<int32_t>(std::count(wrapped.begin(), wrapped.end(), u'\n'));
            nBelow = pText->m_nY + nLines * static_cast<int32_t>(pFont->GetHeight()) + 10;
        }
        EXPECT_EQ(pDialog->GetTextBlock(static_cast<int32_t>(c.tags.size())), nullptr) << c.pName;
    }
}
} // namespace
