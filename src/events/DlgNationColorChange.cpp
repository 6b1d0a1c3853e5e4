/*
 * Fills a picture dialog with a nation's figures while the object is being constructed. The
 * constructor hands the background picture to the base, stores the nation and calls BuildContents,
 * which places the titles first and then the values beside them. The nation is read just then, so
 * later changes to it do not reach the numbers already placed.
 */
#include "events/DlgNationColorChange.h"

#include "events/EventDialogParts.h"
#include "nations/Nation.h"
#include "shell/EditionPaths.h"

#include <string>

namespace
{
const CPoint2i COLOR_CHANGE_AT(213, 171);
const CPoint2i COLOR_BANNER_AT(58, 180);

// Joins the edition's prefix to the ending: "MSG" gives "LOCALTEXT_STD_WRLD_NATIONCOLORCHANGE_MSG"
// in an edition with a flag.
std::string ColorChangeTag(const char* pRest)
{
    return std::string(EVT_IsFlagEdition() ? "LOCALTEXT_STD_WRLD_NATIONCOLORCHANGE_"
                                           : "LOCALTEXT_JUSK_WRLD_NATIONCOLORCHANGE_") +
           pRest;
}

// Widening char by char is enough, as to_string yields nothing but ASCII digits and a minus sign.
std::u16string ColorChangeNumber(int32_t nValue)
{
    const std::string text = std::to_string(nValue);
    return std::u16string(text.begin(), text.end());
}
} // namespace

CDlgNationColorChange::CDlgNationColorChange(CNation* pNation)
    : CDDDlgClickableImage(GAME_GetEditionPath("images\\wrld\\dlgEventWithOptions_bkgndRiseNation.bmp"),
                           COLOR_CHANGE_AT, true),
      m_pNation(pNation)
{
    m_nDialogID = DIALOG_TYPE;
    BuildContents();
}

void CDlgNationColorChange::BuildContents()
{
    // The titles stand a little further left in the editions with a flag; the name's value column
    // is the same in all.
    const bool bFlagged = EVT_IsFlagEdition();
    const int32_t nTitleX = bFlagged ? 50 : 58;
    const int32_t nNumberX = bFlagged ? 150 : 158;
    EVT_AddText(*this, 0, ColorChangeTag("MSG"), CPoint2i(nTitleX, 22));
    EVT_AddText(*this, 1, ColorChangeTag("NATIONNAME_TITLE"), CPoint2i(nTitleX, 100));
    EVT_AddText(*this, 4, ColorChangeTag("TOTALCITIES_TITLE"), CPoint2i(nTitleX, 120));
    EVT_AddText(*this, 3, ColorChangeTag("NATIONPOPULATION_TITLE"), CPoint2i(nTitleX, 140));
    EVT_AddText(*this, 2, ColorChangeTag("NATIONBANNER_TITLE"), CPoint2i(nTitleX, 160));
    // Without a nation the notice keeps its titles and stops here, before the pointer is
    // dereferenced below.
    if (!m_pNation)
        return;
    EVT_AddNationName(*this, TEXT_NAME, *m_pNation, CPoint2i(158, 100));
    EVT_AddPlainText(*this, TEXT_CASTLES, ColorChangeNumber(m_pNation->GetCastleCount()), CPoint2i(nNumberX, 120),
                     EVENT_VALUE_FONT);
    EVT_AddPlainText(*this, TEXT_POPULATION, ColorChangeNumber(m_pNation->GetPopulation()), CPoint2i(nNumberX, 140),
                     EVENT_VALUE_FONT);
    EVT_AddNationFlag(*this, *m_pNation, BACKING_ID, COLOR_BANNER_AT);
}
