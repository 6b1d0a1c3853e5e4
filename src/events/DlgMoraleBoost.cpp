/*
 * Shows an officer's portrait beside one of five numbered messages and keeps the army's id for the
 * caller to read through GetBoostedArmyID.
 */
#include "events/DlgMoraleBoost.h"

#include "events/EventDialogParts.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"

#include <string>

namespace
{
const CPoint2i MORALE_BOOST_AT(213, 171);
const CPoint2i MORALE_BOOST_PORTRAIT_AT(36, 65);
// The officer's words stand beside his portrait.
const CPoint2i MORALE_BOOST_TEXT_AT(120, 70);
} // namespace

CDlgMoraleBoost::CDlgMoraleBoost(CPerson* pBooster, int32_t nArmyID, int32_t nMessage)
    : CDDDlgClickableImage(GAME_GetEditionPath("images\\wrld\\dlg_bkgnd_default.bmp"), MORALE_BOOST_AT, false),
      m_nArmyID(nArmyID)
{
    m_pPerson = pBooster;
    EVT_AddText(*this, TEXT_MESSAGE, GetMessageTag(nMessage), MORALE_BOOST_TEXT_AT);
    // Without an officer the words appear alone.
    if (m_pPerson)
        EVT_AddMediumPortrait(*this, *m_pPerson, PORTRAIT_ID, MORALE_BOOST_PORTRAIT_AT, false);
}

std::string CDlgMoraleBoost::GetMessageTag(int32_t nMessage)
{
    // Numbers outside 1 to 5 become 1, so 0 and 6 both give the tag ending in _1, while 3 keeps
    // its own. Raising MESSAGE_COUNT needs a text for each new number.
    const int32_t nShown = nMessage >= 1 && nMessage <= MESSAGE_COUNT ? nMessage : 1;
    return EVT_Tag(("WRLD_SPEC_ABILITY_MORALE_BOOST_" + std::to_string(nShown)).c_str());
}
