/*
 * Puts a person's picture beside a ready-made yes/no question. The base class builds the question
 * and its two buttons, and the constructor then sets this dialog's own type and adds the labelled
 * portrait. Nothing here handles input, so the answer comes wholly from the base class.
 */
#include "campaigndialogs/DDDlgConfirmWithPortrait.h"

#include "campaigndialogs/CampaignDialogFonts.h"
#include "campaigndialogs/DDDlgCapturedCityPersonnelChoice.h"
#include "dialogs/DialogHelpers.h"
#include "persons/Person.h"
#include "shell/FileCatalogue.h"

#include <string>

namespace
{
constexpr int32_t CONFIRM_PORTRAIT_DEPTH = 2;
} // namespace

CDDDlgConfirmWithPortrait::CDDDlgConfirmWithPortrait(CPerson* pPerson, const CPoint2i& position,
                                                     const CPoint2i& ptPortrait, const char* pBackground,
                                                     const CPoint2i& ptMessage, const CPoint2i& ptButton1,
                                                     const CPoint2i& ptButton2, const char* pMessageTag,
                                                     int32_t dwFlags, bool bRollover, bool bMediumPortrait)
    : CDDDlgConfirm(position, pBackground, FILE_GetFileName(FILEID_BUTTON_OK_SMALL),
                    FILE_GetFileName(FILEID_BUTTON_CANCEL_SMALL), ptMessage, ptButton1, ptButton2, pMessageTag, false,
                    dwFlags, bRollover),
      m_pPerson(pPerson)
{
    // Set in the body, after the base constructor has run, so this type stands whatever the base
    // put there.
    m_nDialogID = DIALOG_TYPE;
    AddPortrait(ptPortrait, bMediumPortrait);
}

void CDDDlgConfirmWithPortrait::AddPortrait(const CPoint2i& ptPortrait, bool bMediumPortrait)
{
    // Without a person the dialog stays a plain question with working buttons.
    if (!m_pPerson)
        return;
    // The path is kept in a local string so that c_str() stays valid until the sprite below is
    // made.
    const std::string portrait = bMediumPortrait
                                     ? CDDDlgCapturedCityPersonnelChoice::GetSizedPortraitPath(*m_pPerson, "Medium")
                                     : std::string(m_pPerson->GetPortraitFileName(true));
    // The localized name lives in a buffer that the next person's name overwrites: the label takes
    // its copy at once.
    const WCHAR* pName = bMediumPortrait ? m_pPerson->GetLocalizedName() : m_pPerson->GetName();
    NewLabeledImageSprite(portrait.c_str(), pName, SPRITE_PORTRAIT, SPRITE_PORTRAIT, NAME_FONT, 1, 1, ptPortrait.x,
                          ptPortrait.y, CONFIRM_PORTRAIT_DEPTH, false, CPoint2i(-1, -1), true);
}
