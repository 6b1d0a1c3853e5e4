/*
 * Builds a picture dialog with a stamp and the birth message, then adds the child's portrait and
 * name.
 */
#include "events/DlgBabyBorn.h"

#include "events/EventDialogParts.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"

namespace
{
const CPoint2i BABY_BORN_AT(213, 171);
constexpr int32_t BABY_BORN_STAMP_SET = 9;
constexpr int32_t BABY_BORN_PORTRAIT_SET = 1;
} // namespace

CDlgBabyBorn::CDlgBabyBorn(CPerson* pBaby, CCampaignData&)
    : CDDDlgClickableImage(GAME_GetEditionPath("images\\wrld\\dlgEventWithOptions_bkgndBabyBorn.bmp"), BABY_BORN_AT,
                           true)
{
    m_pPerson = pBaby;
    AddStamp(BABY_BORN_STAMP_SET);
    EVT_AddText(*this, TEXT_MESSAGE, "LOCALTEXT_EVENT_MESS_ETYPE_ID_4_MANATORY_ACT_TEXT", CPoint2i(65, 27));
    // The stamp and the message are already in place, so a null baby still gives the notice,
    // without portrait and name.
    if (!m_pPerson)
        return;
    EVT_AddMediumPortrait(*this, *m_pPerson, BABY_BORN_PORTRAIT_SET, CPoint2i(36, 65), true);
    EVT_AddPlainText(*this, TEXT_NAME, m_pPerson->GetLocalizedName(), CPoint2i(250, 150), EVENT_NAME_FONT);
}
