/*
 * Turns a story notice into a two-button question by handing its picture, texts and button style
 * to CDDDlgConfirm, which holds the answer in m_bYes. The notice is copied, so that whoever takes
 * the answer can read both from the dialog.
 */
#include "events/DlgJuskQuestion.h"

#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "ui/LocalTextManager.h"

namespace
{
const CPoint2i JUSK_QUESTION_AT(213, 171);
// Right of the stamp the flagged editions put in the corner.
const CPoint2i JUSK_QUESTION_TEXT_AT(70, 52);
const CPoint2i JUSK_QUESTION_YES_AT(333, 298);
const CPoint2i JUSK_QUESTION_NO_AT(433, 298);
constexpr int32_t JUSK_QUESTION_YES_BUTTON = 215;
constexpr int32_t JUSK_QUESTION_NO_BUTTON = 216;
// A special point's options stand on the buttons as their own labels.
constexpr int32_t JUSK_OPTION_BUTTONS = CONFIRM_FLAG_BUTTON_YES | CONFIRM_FLAG_BUTTON_NO;

// Gives -1 when there is no key or the text manager does not exist yet, so a notice without
// options can pass null keys.
int32_t JuskTextIndex(const char* pKey)
{
    return g_pLocalTextManager && pKey ? g_pLocalTextManager->GetTextIndex(pKey) : -1;
}
} // namespace

// Each option's text index is passed twice in a row, the first option's pair before the second's.
// Just the cheat question leaves the buttons to plain yes and no flags; other questions use
// CONFIRM_FLAGS_YES_NO.
CDlgJuskQuestion::CDlgJuskQuestion(const SStoryEventNotice& notice)
    : CDDDlgConfirm(JUSK_QUESTION_AT, GAME_GetEditionPath(notice.pPicture), FILE_GetFileName(JUSK_QUESTION_YES_BUTTON),
                    FILE_GetFileName(JUSK_QUESTION_NO_BUTTON), JUSK_QUESTION_TEXT_AT, JUSK_QUESTION_YES_AT,
                    JUSK_QUESTION_NO_AT, JuskTextIndex(notice.pKey), JuskTextIndex(notice.pOption1),
                    JuskTextIndex(notice.pOption1), JuskTextIndex(notice.pOption2), JuskTextIndex(notice.pOption2),
                    notice.eShow == STORY_SHOW_CHEAT_QUESTION ? JUSK_OPTION_BUTTONS : CONFIRM_FLAGS_YES_NO, true),
      m_Notice(notice)
{
}

int32_t CDlgJuskQuestion::GetChosenOption() const
{
    // Option 2 stands for anything but Yes, so it is also the result while m_bYes is still zero.
    return m_bYes ? 1 : 2;
}
