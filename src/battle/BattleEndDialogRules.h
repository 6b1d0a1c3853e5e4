// The rules of the battle's end dialogs, apart from any window: where each edition lays the
// victory and defeat dialogs out, which options they offer, and what the player's answer does to
// the battle when one closes.
#pragma once

#include "foundation/Edition.h"
#include "foundation/IntList.h"
#include "foundation/Point2i.h"

namespace BTTL3D
{
// Dialog ids of the end dialogs.
constexpr int32_t END_DIALOG_ID = 39;
constexpr int32_t END_DIALOG_VICTORY_ID = 73;
constexpr int32_t END_DIALOG_DEFEAT_ID = 74;
// The options: go on with the battle, leave it.
constexpr int32_t END_OPTION_CONTINUE_TEXT = 2886;
constexpr int32_t END_OPTION_LEAVE_TEXT = 2885;
// The unit-group flag of an army that may not stay on the field after its victory.
constexpr DWORD UNIT_GROUP_NO_CONTINUE = 0x2;
// The battle kind in which the defeat dialog of the Yarv edition offers its options.
constexpr int32_t BATTLE_KIND_DEFEAT_OPTIONS = 4;

struct SEndDialogLayout
{
    CPoint2i position;
    // The options' origin is on the screen; the others are from the dialog's corner.
    CPoint2i ptOptions;
    CPoint2i ptOkButton;
    CPoint2i ptCancelButton;
    CPoint2i ptMessage;
    int32_t nColumnStep = 0;
    int32_t nDialogID = END_DIALOG_ID;
};

// The layout of an edition's end dialog on a screen of the size (the objective rule's dialogs use
// the Yarv layout).
SEndDialogLayout GetEndDialogLayout(EEdition eEdition, bool bVictory, CPoint2i screen);
// The options of an end dialog, as text indices.
CIntList GetEndDialogOptions(EEdition eEdition, bool bVictory, bool bObjectiveRule, DWORD dwLocalUnitGroupFlags,
                             int32_t nBattleKind);
// The background picture and the message tag of the victory or defeat dialog.
const char* GetEndDialogBackground(bool bVictory);
const char* GetEndDialogMessageTag(bool bVictory);

// What closing an end dialog does.
enum EEndAnswer : int32_t
{
    END_ANSWER_NONE,     // nothing changes
    END_ANSWER_CONTINUE, // the battle goes on, the end button shows again
    END_ANSWER_END,      // the end is confirmed and the armies stop
    END_ANSWER_RETRY,    // the end is confirmed and the campaign asks for the battle again (53)
    END_ANSWER_TO_MENU,  // the end is confirmed and the campaign returns to the menu (54)
};
// The outcome of an end dialog of the id closed with the answer (the option's number, -1 when
// cancelled) and built with nOptions options.
EEndAnswer GetEndDialogAnswer(int32_t nDialogID, int32_t nAnswer, int32_t nOptions, int32_t nBattleKind);
} // namespace BTTL3D
