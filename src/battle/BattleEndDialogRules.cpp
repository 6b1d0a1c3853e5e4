/*
 * Works out where a battle's end dialog stands, which options it offers and what its closing does
 * to the battle, from the arguments alone and with no state kept between calls. The three steps
 * are tied together: the layout picks the dialog id, and the option list fixes both the count and
 * the order of the answers. GetEndDialogAnswer reads that id, that count and the answer's number,
 * so a change to one step must be followed through the others.
 */
#include "battle/BattleEndDialogRules.h"

namespace BTTL3D
{
namespace
{
// The end dialog's point of the Cirn, Bexa and Dolv editions and of the Yarv edition.
CPoint2i EndPointOwnEditions(CPoint2i screen)
{
    return CPoint2i(screen.x / 2 - 256, screen.y / 2 - 256);
}
CPoint2i EndPointYarv(CPoint2i screen)
{
    // Whole-number division drops the half: a 1024 by 768 screen gives x = 524 / 2 = 262 and y =
    // 109 / 2 = 54.
    return CPoint2i((screen.x - 500) / 2, (screen.y - 159 - 500) / 2);
}
CPoint2i Add(CPoint2i a, int32_t x, int32_t y)
{
    return CPoint2i(a.x + x, a.y + y);
}
} // namespace

SEndDialogLayout GetEndDialogLayout(EEdition eEdition, bool bVictory, CPoint2i screen)
{
    SEndDialogLayout layout;
    switch (eEdition)
    {
    case EDITION_YARV:
    {
        const CPoint2i end = EndPointYarv(screen);
        layout.position = end;
        layout.ptOptions = Add(end, 59, 483);
        layout.ptOkButton = CPoint2i(425, 484);
        layout.ptCancelButton = Add(layout.ptOkButton, 120, 0);
        layout.ptMessage = CPoint2i(56, 438);
        layout.nColumnStep = 150;
        layout.nDialogID = bVictory ? END_DIALOG_VICTORY_ID : END_DIALOG_DEFEAT_ID;
        break;
    }
    case EDITION_BEXA:
        // The values fill SEndDialogLayout in the order its fields are declared; swapping two
        // point fields there would move them here without a compile error.
        layout = {CPoint2i(200, 75),  CPoint2i(362, 474), CPoint2i(200, 455),
                  CPoint2i(300, 455), CPoint2i(160, 430), 150,
                  END_DIALOG_ID};
        break;
    case EDITION_JUSK:
        layout = {CPoint2i(0, 0), CPoint2i(312, 409), CPoint2i(470, 475), CPoint2i(550, 475), CPoint2i(312, 380), 150,
                  END_DIALOG_ID};
        break;
    default: // Cirn and Dolv
    {
        const CPoint2i end = EndPointOwnEditions(screen);
        layout.position = end;
        layout.ptOptions = Add(end, 102, 350);
        layout.ptOkButton = Add(end, -103, 250);
        layout.ptCancelButton = Add(end, -2, 250);
        layout.ptMessage = Add(end, -112, 200);
        layout.nColumnStep = 125;
        layout.nDialogID = END_DIALOG_ID;
        break;
    }
    }
    return layout;
}

CIntList GetEndDialogOptions(EEdition eEdition, bool bVictory, bool bObjectiveRule, DWORD dwLocalUnitGroupFlags,
                             int32_t nBattleKind)
{
    CIntList options;
    // The objective rule comes before edition, battle kind and unit-group flags: a victory offers
    // only leaving, a defeat nothing.
    if (bObjectiveRule)
    {
        if (bVictory)
            options.Add(END_OPTION_LEAVE_TEXT);
        return options;
    }
    if (bVictory)
    {
        if (!(dwLocalUnitGroupFlags & UNIT_GROUP_NO_CONTINUE))
            options.Add(END_OPTION_CONTINUE_TEXT);
        // Leaving stands second after continuing, which is why answer 2 ends the battle. When the
        // flag removes continuing, the count of 1 makes every answer end it.
        options.Add(END_OPTION_LEAVE_TEXT);
        return options;
    }
    // A Yarv defeat of another battle kind keeps the list empty, and GetEndDialogAnswer turns that
    // 0 into a retry.
    if (eEdition != EDITION_YARV || nBattleKind == BATTLE_KIND_DEFEAT_OPTIONS)
    {
        options.Add(END_OPTION_CONTINUE_TEXT);
        options.Add(END_OPTION_LEAVE_TEXT);
    }
    return options;
}

const char* GetEndDialogBackground(bool bVictory)
{
    return bVictory ? "images\\bttl\\bttl_bkgnd_dlgEndBattleVictory.bmp"
                    : "images\\bttl\\bttl_bkgnd_dlgEndBattleDefeat.bmp";
}

const char* GetEndDialogMessageTag(bool bVictory)
{
    return bVictory ? "LOCALTEXT_Jusk_GENDBATTLE_VICTORY" : "LOCALTEXT_Jusk_GENDBATTLE_DEFEAT";
}

EEndAnswer GetEndDialogAnswer(int32_t nDialogID, int32_t nAnswer, int32_t nOptions, int32_t nBattleKind)
{
    // A dialog of one option (or none) ends the battle whatever the player answers.
    const bool bEnds = nAnswer == 2 || nOptions <= 1;
    switch (nDialogID)
    {
    case END_DIALOG_ID:
    case END_DIALOG_VICTORY_ID:
        // With two options a cancel (-1) lets the battle go on, just as answer 1 does.
        return bEnds ? END_ANSWER_END : END_ANSWER_CONTINUE;
    case END_DIALOG_DEFEAT_ID:
        // Here a cancel changes nothing, and the option count is not looked at.
        if (nBattleKind == BATTLE_KIND_DEFEAT_OPTIONS)
            return nAnswer == 1 ? END_ANSWER_CONTINUE : nAnswer == 2 ? END_ANSWER_END : END_ANSWER_NONE;
        // Without options only OK is there to press: it counts as the first answer, so the
        // battle cannot stay waiting behind a dialog that closed without effect.
        if (nOptions == 0 || nAnswer == 1)
            return END_ANSWER_RETRY;
        return nAnswer == 2 ? END_ANSWER_TO_MENU : END_ANSWER_NONE;
    default:
        return END_ANSWER_NONE;
    }
}
} // namespace BTTL3D
