/*
 * Builds one notice for two events, a death or a capture, told apart by the sign of the cause. The
 * constructor adds the stamp and title, has AddParticulars fill the info box, adds the portrait
 * and, for a death, ends with the cause text. The campaign is used to look up the nation and the
 * job text during construction, and no reference to it is kept. GetCauseKey turns the cause number
 * into a text key through a table whose order is part of its meaning.
 */
#include "events/DlgPersonDeath.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "events/EventDialogParts.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonJobText.h"
#include "shell/EditionPaths.h"
#include "shell/TextFitting.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <array>
#include <string>

namespace
{
const CPoint2i DEATH_NOTICE_AT(213, 171);
constexpr int32_t DEATH_STAMP_SET = 9;
constexpr int32_t DEATH_PORTRAIT_SET = 1;
constexpr int32_t DEATH_FLAG_SET = 13;
constexpr int32_t DEATH_JOB_X = 351;
constexpr int32_t DEATH_AGE_X = 461;
constexpr int32_t DEATH_AGE_VALUE_OFFSET = 50;
constexpr int32_t DEATH_GAP = 8;
// The causes of death that have a text of their own, from cause 2 on.
constexpr std::array<const char*, 10> DEATH_CAUSE_ENDINGS = {"ASSASSIN",
                                                             "PROTECTING_ASSASSINEE",
                                                             "PERFORMING_ASSASSIN",
                                                             "PERFORMING_NEG",
                                                             "PERFORMING_STEAL",
                                                             "DIED_NATURAL",
                                                             "EX_RULER",
                                                             "BATTLE",
                                                             "CAPTURED",
                                                             "NATION_TAKEN_OVER"};
// Ties the table to the cause numbers: the entry at index i belongs to cause i + 2. Inserting or
// reordering endings changes the text of the causes after them.
constexpr int32_t DEATH_FIRST_NAMED_CAUSE = 2;
} // namespace

CDlgPersonDeath::CDlgPersonDeath(CPerson* pPerson, int32_t nCause, CCampaignData& campaign)
    : CDDDlgClickableImage(GAME_GetEditionPath("images\\wrld\\dlg_bkgnd_default.bmp"), DEATH_NOTICE_AT, true),
      m_nCause(nCause)
{
    // Set in the body because the member belongs to the base class and so cannot stand in the
    // initializer list.
    m_pPerson = pPerson;
    AddStamp(DEATH_STAMP_SET);
    // With no person the dialog has just its background and stamp; the code below dereferences the
    // pointer freely.
    if (!m_pPerson)
        return;
    EVT_AddText(*this, TEXT_TITLE,
                IsCaptureNotice() ? "LOCALTEXT_STD_WRLD_CAPTURED_DLG_NAME" : EVT_Tag("WRLD_DEATH_DLG_NAME"),
                CPoint2i(65, 27));
    AddParticulars(campaign);
    EVT_AddMediumPortrait(*this, *m_pPerson, DEATH_PORTRAIT_SET, CPoint2i(36, 65), false);
    // A capture has no cause to name, and its negative number is a marker rather than an index
    // into the table.
    if (IsCaptureNotice())
        return;
    EVT_AddText(*this, 22, EVT_Tag("WRLD_DEATH_DLG_CAUSE_OF_DEATH_LABEL"), CPoint2i(291, 235));
    EVT_AddText(*this, TEXT_CAUSE, GetCauseKey(m_nCause), CPoint2i(291, 254));
}

// Needs m_pPerson to be set, which the constructor has checked. Labels are added in any case,
// while the nation, flag and city appear only if they are found.
void CDlgPersonDeath::AddParticulars(CCampaignData& campaign)
{
    EVT_AddText(*this, 11, EVT_Tag("WRLD_DEATH_DLG_NAME_LABEL"), CPoint2i(326, 159));
    EVT_AddPlainText(*this, TEXT_NAME, m_pPerson->GetLocalizedName(), CPoint2i(431, 159), EVENT_VALUE_FONT);
    EVT_AddText(*this, 17, EVT_Tag("WRLD_DEATH_DLG_NATION"), CPoint2i(326, 178));
    if (const CNation* pNation = campaign.FindNation(m_pPerson->GetNationID()))
    {
        EVT_AddNationName(*this, TEXT_NATION, *pNation, CPoint2i(431, 178));
        EVT_AddNationFlag(*this, *pNation, DEATH_FLAG_SET, CPoint2i(282, 159));
    }
    EVT_AddText(*this, 19, EVT_Tag("WRLD_DEATH_DLG_JOB"), CPoint2i(291, 197));
    // The age follows the job on its line: a job longer than its place moves the age along rather
    // than running into "Age:".
    int32_t nAgeX = DEATH_AGE_X;
    // The job text depends on the castle list as well as the person. If no block is made, the age
    // keeps its usual place.
    if (CTextBlock* pJob =
            NewTextBlock(20, DLG_GetTextTemplate(GAME_GetPersonJobTextIndex(m_pPerson, &campaign.GetCastleList())),
                         CPoint2i(DEATH_JOB_X, 197)))
    {
        // Measuring works on a copy, so the block already in the dialog is left as it is.
        CTextBlock measured;
        measured.CopyFrom(*pJob);
        // The age moves only when the job is wider than 102, since 351 + 102 + 8 = 461. A job 130
        // wide puts the label at 489 and the number at 539.
        nAgeX = std::max(nAgeX, DEATH_JOB_X + GAME_GetTextBlockSize(&measured, 0).cx + DEATH_GAP);
    }
    EVT_AddText(*this, 13, EVT_Tag("WRLD_DEATH_DLG_AGE"), CPoint2i(nAgeX, 197));
    const std::string age = std::to_string(m_pPerson->GetAge());
    EVT_AddPlainText(*this, TEXT_AGE, std::u16string(age.begin(), age.end()),
                     CPoint2i(nAgeX + DEATH_AGE_VALUE_OFFSET, 197), EVENT_VALUE_FONT);
    EVT_AddText(*this, 15, EVT_Tag("WRLD_DEATH_DLG_CITY"), CPoint2i(291, 216));
    if (const CCastle* pCastle = m_pPerson->GetCastle())
        EVT_AddCityName(*this, TEXT_CITY, *pCastle, CPoint2i(426, 216));
}

// Works from the number alone and accepts any cause. Cause 2 gives the ending "ASSASSIN", cause 7
// "DIED_NATURAL" and cause 11 "NATION_TAKEN_OVER", while 1, 12 or a negative number gives
// "UNKNOWN".
std::string CDlgPersonDeath::GetCauseKey(int32_t nCause)
{
    const int32_t nIndex = nCause - DEATH_FIRST_NAMED_CAUSE;
    // Both bounds are tested before the table is read; the size is cast so that the comparison
    // stays signed.
    const bool bNamed = nIndex >= 0 && nIndex < static_cast<int32_t>(DEATH_CAUSE_ENDINGS.size());
    return EVT_Tag("WRLD_DEATH_DLG_") + (bNamed ? DEATH_CAUSE_ENDINGS[nIndex] : "UNKNOWN");
}
