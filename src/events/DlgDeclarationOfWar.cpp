/*
 * Builds the whole dialog in the constructor, from the notice's nation id and reason code.
 * EVT_IsFlagEdition picks between two sets of text tags and positions, so both branches need
 * checking when the layout changes. The nation is looked up first; without it the dialog keeps
 * just its message. AddFigures then lists the nation's figures, and GetWarReasonKey turns the code
 * into the tag of the ruler's words. Text ids are fixed across the methods: 0 for the message, 1
 * and 2 for the name and its title, 3 to 12 for the figures, 13 for the reason.
 */
#include "events/DlgDeclarationOfWar.h"

#include "campaign/CampaignData.h"
#include "campaign/DiplomacyNotice.h"
#include "dialogs/DialogHelpers.h"
#include "events/EventDialogParts.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "ui/TextBlock.h"

#include <cmath>

namespace
{
const CPoint2i WAR_DIALOG_AT(213, 171);
constexpr int32_t WAR_FLAG_SET = 2;
constexpr int32_t WAR_PORTRAIT_SET = 4;
constexpr int32_t INFO_BOX_SET = 5;
constexpr int32_t SPEECH_SET = 10;
constexpr int32_t ROW_HEIGHT = 20;
constexpr int32_t VALUE_COLUMN = 115;
// The nation's name after its title, beside the flag.
constexpr int32_t NATION_NAME_COLUMN = 60;
// The declaring ruler stands beside his words.
// The ruler stands at the speech panel's right end, his reason beside him.
const CPoint2i WAR_RULER_AT(500, 80);
// Space in pixels kept free between the end of the reason's lines and the portrait.
constexpr int32_t WAR_REASON_GAP = 8;

// The reasons a nation gives, from code 22 on.
constexpr const char* REASONS[] = {"PERSONAL_REVENGE",
                                   "RELIGION",
                                   "SELF_DEFENSE",
                                   "ON_TO_PRASK",
                                   "TRESPASSING",
                                   "PLAYER_ACTION",
                                   "FAILED_MARRIAGE",
                                   "ALLY_CALL",
                                   "CHOOSE_BETWEEN_ALLIES",
                                   "HELP_ALLY",
                                   "I_DONT_LIKE_YOU",
                                   "AGAINST_BIGGEST_NATION",
                                   "SHOGUN_CALL_JOINT_ATTACK",
                                   "ALLY_CALL_JOINT_ATTACK",
                                   "REBEL",
                                   "YOU_ARE_WEAK",
                                   "YOU_ARE_A_WEAK_ALLY"};
// The code of the first entry in REASONS; the rest follow in order, so codes 22 to 38 are known.
// Inserting an entry in the middle would shift the meaning of the codes after it.
constexpr int32_t FIRST_REASON = 22;
constexpr int32_t REASON_COUNT = static_cast<int32_t>(sizeof(REASONS) / sizeof(REASONS[0]));

// Digits and the minus sign are plain ASCII, so copying char by char gives correct UTF-16.
std::u16string Number(int64_t nValue)
{
    const std::string text = std::to_string(nValue);
    return std::u16string(text.begin(), text.end());
}
} // namespace

// m_pNation stays null when the id matches no nation, and the body tests for it before using it.
CDlgDeclarationOfWar::CDlgDeclarationOfWar(const SDiplomacyNotice& notice, CCampaignData& campaign)
    : CDDDlgClickableImage(GAME_GetEditionPath("images\\wrld\\dlgEngageArmy_bkgnd.bmp"), WAR_DIALOG_AT, false),
      m_pNation(campaign.FindNation(notice.nNationID)), m_nReason(notice.nReason)
{
    const bool bFlagged = EVT_IsFlagEdition();
    if (bFlagged)
        AddStamp(STAMP_ID);
    const CPoint2i ptMessage = bFlagged ? CPoint2i(65, 27) : CPoint2i(57, 50);
    EVT_AddText(*this, 0, bFlagged ? "LOCALTEXT_STD_DECLARE_WAR_MAINMESSAGE" : "LOCALTEXT_JUSK_DOW_MAINMESSAGE",
                ptMessage);
    // The code from here on, AddFigures included, dereferences the nation without another test, so
    // this return must stay ahead of it.
    if (!m_pNation)
        return;
    // The corner from which the flag, the name and the figures are measured. It holds for the
    // other editions too, though the panel picture is added just for the flagged ones.
    const CPoint2i box(40, 75);
    if (bFlagged)
        NewImageSetSprite(GAME_GetEditionPath("images\\cmn\\cmn_panel_nation_infobox.BMP"), INFO_BOX_SET, INFO_BOX_SET,
                          1, 1, box.x, box.y, 1, true);
    EVT_AddNationFlag(*this, *m_pNation, WAR_FLAG_SET, box + CPoint2i(10, 10));
    EVT_AddText(*this, TEXT_NATION_TITLE,
                bFlagged ? "LOCALTEXT_STD_DECLARE_WAR_NATIONNAME_TITLE" : "LOCALTEXT_JUSK_DOW_NATIONNAME_TITLE",
                box + CPoint2i(50, 12));
    // The name starts 60 right of its title: x is 40 + 50 + 60 = 150, y is 75 + 12 = 87, on the
    // title's line.
    EVT_AddNationName(*this, 1, *m_pNation, box + CPoint2i(50 + NATION_NAME_COLUMN, 12));
    AddFigures(campaign, box + CPoint2i(10, 45));
    const CPoint2i ptSpeech = bFlagged ? CPoint2i(245, 60) : CPoint2i(182, 0);
    NewImageSetSprite(GAME_GetEditionPath("images\\wrld\\dlgEventWithOptions_DialogRight.bmp"), SPEECH_SET, SPEECH_SET,
                      1, 1, ptSpeech.x, ptSpeech.y, 1, true);
    const CPoint2i ptReason = bFlagged ? CPoint2i(281, 70) : CPoint2i(221, 152);
    // A local copy of the template, so that the width can be changed for this dialog alone. If the
    // tag has no template, the block keeps its default contents.
    CTextBlock reason;
    if (const CTextBlock* pTemplate = DLG_GetTextTemplate(GetWarReasonKey(m_nReason).c_str()))
        reason.CopyFrom(*pTemplate);
    // On the speech panel the reason runs up to the ruler's portrait that stands on it, not under it.
    if (bFlagged)
        reason.m_nWidth = WAR_RULER_AT.x - ptReason.x - WAR_REASON_GAP;
    if (CTextBlock* pReason = NewTextBlock(TEXT_REASON, &reason, ptReason))
        pReason->m_nDepth = EVENT_TEXT_DEPTH;
    // A nation may have no ruler; the reason then stands without a portrait.
    if (CPerson* pRuler = m_pNation->GetRuler(false))
        EVT_AddMediumPortrait(*this, *pRuler, WAR_PORTRAIT_SET, WAR_RULER_AT, false);
}

// Puts label and value pairs in a column from the given point down. Needs m_pNation to be set.
void CDlgDeclarationOfWar::AddFigures(CCampaignData& campaign, const CPoint2i& point)
{
    const bool bFlagged = EVT_IsFlagEdition();
    CPerson* pRuler = m_pNation->GetRuler(false);
    const int64_t nArmies = static_cast<int64_t>(campaign.GetNationArmyCount(m_pNation->GetID()));
    // One line of figures with a label tag for each of the two tag families. A null tag leaves the
    // line out in that family, as with the ruler's name outside the flagged editions.
    struct SRow
    {
        const char* pStd;
        const char* pJusk;
        std::u16string value;
    };
    // The values are worked out for the whole table before a row is chosen, so a missing ruler
    // must be handled here even where his row is not shown; he gives an empty text. The economy
    // rating is rounded to the nearest whole number, halves away from zero.
    const SRow rows[] = {
        {"LOCALTEXT_STD_DECLARE_WAR_NATION_RULER_TITLE", nullptr,
         pRuler ? std::u16string(pRuler->GetLocalizedName()) : std::u16string()},
        {"LOCALTEXT_STD_DECLARE_WAR_CITYCOUNT", "LOCALTEXT_JUSK_DOW_CITYCOUNT", Number(m_pNation->GetCastleCount())},
        {"LOCALTEXT_STD_DECLARE_WAR_ARMYCOUNT", "LOCALTEXT_JUSK_DOW_ARMYCOUNT", Number(nArmies)},
        {"LOCALTEXT_STD_DECLARE_WAR_NATIONSTRENGTH", "LOCALTEXT_JUSK_DOW_NATIONSTRENGTH",
         Number(m_pNation->GetStrength())},
        {"LOCALTEXT_STD_DECLARE_WAR_NATIONECONOMY", "LOCALTEXT_JUSK_DOW_NATIONECONOMY",
         Number(std::lround(m_pNation->GetEconomyRating()))},
    };
    // Counts the rows shown, not the table's entries, so a skipped row leaves no gap and uses no
    // ids. The castle count has ids 5 and 6 and stands 20 down in the flagged editions, but has
    // ids 3 and 4 and stands at the top in the others.
    int32_t nRow = 0;
    for (const SRow& row : rows)
    {
        const char* pTag = bFlagged ? row.pStd : row.pJusk;
        if (!pTag)
            continue;
        const CPoint2i at = point + CPoint2i(0, nRow * ROW_HEIGHT);
        // Labels get odd ids and values the even id after them. Five rows end at id 12, just below
        // TEXT_REASON; a sixth would collide with it.
        EVT_AddText(*this, 3 + 2 * nRow, pTag, at);
        EVT_AddPlainText(*this, 4 + 2 * nRow, row.value, at + CPoint2i(VALUE_COLUMN, 0), EVENT_VALUE_FONT);
        ++nRow;
    }
}

std::string CDlgDeclarationOfWar::GetWarReasonKey(int32_t nReason)
{
    // Code 24 gives index 2, SELF_DEFENSE. Codes 21 and 39 give -1 and 17, both outside the table,
    // and fall back to the dislike text.
    const int32_t nIndex = nReason - FIRST_REASON;
    const char* pName = nIndex >= 0 && nIndex < REASON_COUNT ? REASONS[nIndex] : "I_DONT_LIKE_YOU";
    return std::string(EVT_IsFlagEdition() ? "LOCALTEXT_STD_DECLARE_WAR_REASON_" : "LOCALTEXT_JUSK_DOW_REASON_") +
           pName;
}
