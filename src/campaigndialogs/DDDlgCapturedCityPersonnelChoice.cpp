/*
 * Builds a dialog that asks about one person, on top of the message-with-options dialog, which
 * receives the options, their column layout and the OK position. The base is constructed first;
 * the constructor body then adds the portrait, the optional right panel, the fixed panel and the
 * question text. One flag, bMediumPortrait, picks both the portrait's size and the place of the
 * question, so the two have to be changed together.
 */
#include "campaigndialogs/DDDlgCapturedCityPersonnelChoice.h"

#include "campaigndialogs/CampaignDialogFonts.h"
#include "campaigndialogs/PicturePaths.h"
#include "dialogs/DialogHelpers.h"
#include "events/EventDialogParts.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "ui/TextBlock.h"

#include <string>

namespace
{
const CPoint2i DIALOG_AT(213, 171);
const CPoint2i QUESTION_MEDIUM_AT(65, 30);
const CPoint2i QUESTION_SMALL_AT(164, 40);
const CPoint2i MEDIUM_PORTRAIT_AT(36, 65);
const CPoint2i SMALL_PORTRAIT_AT(57, 30);
constexpr int32_t PANEL_DEPTH = 10;
constexpr int32_t QUESTION_DEPTH = 0x7fff;

constexpr int32_t ROW_GAP = 10;
constexpr int32_t OPTIONS_PER_COLUMN = 5;
constexpr int32_t COLUMN_STEP = 195;
const CPoint2i MESSAGE_AT(65, 27);
constexpr int32_t OK_CANCEL_LABELS = 0x1800;
} // namespace

CDDDlgCapturedCityPersonnelChoice::CDDDlgCapturedCityPersonnelChoice(const char* pQuestionTag, CPerson* pPerson,
                                                                     const CIntList* pOptions, bool bRightPanel,
                                                                     const CPoint2i& ptOptions, const CPoint2i& ptOk,
                                                                     bool bMediumPortrait, int32_t dwStyle)
    : CDDDlgMessageWithOptions(DIALOG_AT, nullptr, pOptions,
                               GAME_GetEditionPath("images\\wrld\\dlgEventWithOptions_bkgndEliminationPersonnel.bmp"),
                               ptOptions, ROW_GAP, nullptr, OPTIONS_PER_COLUMN, ptOk, CPoint2i(-1, -1), true, false,
                               COLUMN_STEP, MESSAGE_AT, dwStyle, OK_CANCEL_LABELS),
      m_pPerson(pPerson)
{
    m_nDialogID = DIALOG_TYPE;
    // The place follows the flag even when there is no person and so no portrait.
    const CPoint2i ptQuestion = bMediumPortrait ? QUESTION_MEDIUM_AT : QUESTION_SMALL_AT;
    // AddPortrait dereferences m_pPerson without a test of its own, so this check has to stay in
    // front of it.
    if (m_pPerson)
        AddPortrait(bMediumPortrait);
    if (bRightPanel)
        NewImageSetSprite(GAME_GetEditionPath("images\\wrld\\dlgEventWithOptions_DialogRight.bmp"), SPRITE_RIGHT_PANEL,
                          SPRITE_RIGHT_PANEL, 1, 1, 125, 39, PANEL_DEPTH, true);
    NewImageSetSprite(GAME_GetEditionPath("images\\wrld\\dlgKill_ExileEnemyCityGenerals_panel.BMP"), SPRITE_PANEL,
                      SPRITE_PANEL, 1, 1, 276, 60, PANEL_DEPTH, true);
    if (CTextBlock* pQuestion = NewTextBlock(ID_QUESTION, DLG_GetTextTemplate(pQuestionTag), ptQuestion))
        pQuestion->m_nDepth = QUESTION_DEPTH;
}

// Static and public because the confirmation with person info also takes its medium portraits from
// here.
std::string CDDDlgCapturedCityPersonnelChoice::GetSizedPortraitPath(CPerson& person, const char* pSize)
{
    return EVT_GetSizedPortraitPath(person, pSize);
}

void CDDDlgCapturedCityPersonnelChoice::AddPortrait(bool bMedium)
{
    if (bMedium)
    {
        // The medium picture carries the person's name as its label; the small one below is a bare
        // picture. Both use the same set and sprite ids, so only one of them may be made in a
        // dialog.
        const std::string path = GetSizedPortraitPath(*m_pPerson, "Medium");
        NewLabeledImageSprite(path.c_str(), m_pPerson->GetLocalizedName(), SET_PORTRAIT, SPRITE_PORTRAIT, NAME_FONT, 1,
                              1, MEDIUM_PORTRAIT_AT.x, MEDIUM_PORTRAIT_AT.y, -1, false, CPoint2i(-1, -1), true);
        return;
    }
    // The small portrait without the status icons of the world map.
    const std::string path = GetSizedPortraitPath(*m_pPerson, "Small");
    NewImageSetSprite(path.c_str(), SET_PORTRAIT, SPRITE_PORTRAIT, 1, 1, SMALL_PORTRAIT_AT.x, SMALL_PORTRAIT_AT.y, -1,
                      false);
}
