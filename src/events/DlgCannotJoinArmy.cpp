/*
 * Turns the join flags into a list of text tags and hands it to the picture layout, starting at a
 * point that depends on the edition.
 */
#include "events/DlgCannotJoinArmy.h"

#include "castles/ArmyOrder.h"
#include "events/EventDialogParts.h"
#include "shell/EditionPaths.h"

namespace
{
const CPoint2i CANNOT_JOIN_AT(213, 171);
// The program's message text position beside the stamp; the edition without a stamp starts lower.
const CPoint2i CANNOT_JOIN_TEXT_AT(65, 27);
const CPoint2i CANNOT_JOIN_TEXT_AT_UNSTAMPED(50, 50);

struct SCannotJoinReason
{
    uint32_t nFlag;
    const char* pEnding;
};
// The order of the rows is the order of the reasons on the screen; a flag without a row adds no
// line.
const SCannotJoinReason CANNOT_JOIN_REASONS[] = {
    {ARMY_JOIN_GUEST, "_IS_GUEST"},
    {ARMY_JOIN_NOT_ACTIVE, "_NOT_ACTIVE"},
    {ARMY_JOIN_TOO_YOUNG, "_NOT_OLD_ENOUGH"},
    {ARMY_JOIN_NOT_IN_CITY, "_NOT_IN_CITY"},
    {ARMY_JOIN_OTHER_CASTLE, "_OTHER_CASTLE"},
};
} // namespace

CDlgCannotJoinArmy::CDlgCannotJoinArmy(uint32_t nJoinFlags)
    : CDDDlgClickableImage(GAME_GetEditionPath("images\\wrld\\dlg_bkgnd_default.bmp"), CANNOT_JOIN_AT, false)
{
    BuildLayout6(GetTags(nJoinFlags), EVT_IsFlagEdition() ? CANNOT_JOIN_TEXT_AT : CANNOT_JOIN_TEXT_AT_UNSTAMPED);
}

std::vector<std::string> CDlgCannotJoinArmy::GetTags(uint32_t nJoinFlags)
{
    const std::string message = EVT_IsFlagEdition() ? "LOCALTEXT_STD_WRLD_ARMY_MANAGEMENT_POPUP_PERSON_CANNOT_JOIN_ARMY"
                                                    : "LOCALTEXT_JUSK_ARMY_MANAGEMENT_POP_UP_PERSON_CANNOT_JOIN_ARMY";
    std::vector<std::string> tags = {message};
    // A reason's tag is the whole message tag plus the row's ending, so ARMY_JOIN_NOT_ACTIVE with
    // ARMY_JOIN_OTHER_CASTLE gives three tags: the message, then the same with _NOT_ACTIVE and
    // with _OTHER_CASTLE. Flags of 0 give the message alone.
    for (const SCannotJoinReason& reason : CANNOT_JOIN_REASONS)
        if ((nJoinFlags & reason.nFlag) != 0)
            tags.push_back(message + reason.pEnding);
    return tags;
}
