/*
 * Maps the result bits of an attempt to one text and shows it on a picture.
 * AssassinationBackground picks the picture, GetResultKey picks the text, and the constructor
 * joins the two.
 */
#include "events/DlgAssassinationResult.h"

#include "events/EventDialogParts.h"
#include "persons/PersonCauses.h"
#include "platform/File.h"
#include "shell/EditionPaths.h"
#include "shell/FilePath.h"

#include <string>

namespace
{
const CPoint2i ASSASSINATION_AT(212, 170);
const CPoint2i ASSASSINATION_TEXT_AT(65, 27);
// A body double took the blade meant for the ruler.
constexpr int32_t ASSASSINATION_BODY_DOUBLE = 0x08;

// The bodyguards' picture; the plain notice background where the tree has none.
std::string AssassinationBackground()
{
    const std::string path = GAME_GetEditionPath("images\\wrld\\dlgEventWithoptions_bkgndAssassianBodyguard.bmp");
    // The existence test uses the path as resolved by FILE_GetPath, but the unresolved path is
    // what goes to the dialog.
    if (PLAT_FileExists(FILE_GetPath(path.c_str()).c_str()))
        return path;
    return GAME_GetEditionPath("images\\wrld\\dlg_bkgnd_default.bmp");
}
} // namespace

const char* CDlgAssassinationResult::GetResultKey(int32_t nResult)
{
    // The order decides when several bits are set: a kill outranks the guards and the guards
    // outrank the double, so guards together with 0x08 reads as blocked by guards. A result of 0
    // falls through to the ruler.
    if (nResult & ASSASSINATION_TARGET_KILLED)
        return (nResult & ASSASSINATION_CHARMED) ? "LOCALTEXT_VISITORDLG_ASSASSIN_SUCCESS_BY_CHARM"
                                                 : "LOCALTEXT_VISITORDLG_ASSASSIN_SUCCESS_BY_FORCE";
    if (nResult & ASSASSINATION_GUARDS)
        return "LOCALTEXT_VISITORDLG_ASSASSIN_BLOCKED_BY_GUARDS";
    if (nResult & ASSASSINATION_BODY_DOUBLE)
        return "LOCALTEXT_VISITORDLG_ASSASSIN_BLOCKED_BY_DOUBLE";
    return "LOCALTEXT_VISITORDLG_ASSASSIN_BLOCKED_BY_RULER";
}

CDlgAssassinationResult::CDlgAssassinationResult(int32_t nResult)
    : CDDDlgClickableImage(AssassinationBackground().c_str(), ASSASSINATION_AT, true)
{
    EVT_AddText(*this, TEXT_RESULT, GetResultKey(nResult), ASSASSINATION_TEXT_AT);
}
