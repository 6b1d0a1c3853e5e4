/*
 * Lays out the message, a line per broken treaty kind, and the nation's flag and name, all placed
 * by offsets from the message.
 */
#include "events/DlgBreakTreaty.h"

#include "events/EventDialogParts.h"
#include "shell/EditionPaths.h"

namespace
{
const CPoint2i DIALOG_AT(213, 171);
const CPoint2i MESSAGE_AT(65, 27);
// Each position builds on an earlier one, so the declarations must keep this order: the flag comes
// to (75, 52), the name to (125, 52) and the first kind to (75, 102).
const CPoint2i FLAG_AT = MESSAGE_AT + CPoint2i(10, 25);
const CPoint2i NAME_AT = FLAG_AT + CPoint2i(50, 0);
const CPoint2i FIRST_KIND_AT = FLAG_AT + CPoint2i(0, 50);
constexpr int32_t KIND_LINE = 25;
constexpr int32_t FLAG_SET = 2;

const char* KindKey(int32_t nKind)
{
    switch (nKind)
    {
    case 1:
        return "WRLD_BREAK_TREATY_MILITARY";
    case 2:
        return "WRLD_BREAK_TREATY_POLITICAL";
    case 3:
        return "WRLD_BREAK_TREATY_TRADE";
    default:
        return nullptr;
    }
}
} // namespace

CDlgBreakTreaty::CDlgBreakTreaty(CNation* pNation, const CIntList& kinds)
    : CDDDlgClickableImage(GAME_GetEditionPath("images\\wrld\\dlg_bkgnd_default.bmp"), DIALOG_AT, true),
      m_pNation(pNation)
{
    for (int32_t nKind : kinds)
        m_BrokenTreatyKinds.AddTail(nKind);
    EVT_AddText(*this, 0, EVT_Tag("WRLD_BREAK_TREATY"), MESSAGE_AT);
    int32_t nLine = 0;
    // A kind the game does not know writes nothing but keeps its line, as the list has it.
    for (int32_t nKind : m_BrokenTreatyKinds)
    {
        // The index sets both id and height: the second kind gets text id 3 at y = 102 + 25 = 127.
        // Ids 0 and 1 belong to the message and the nation's name.
        if (const char* pKey = KindKey(nKind))
            EVT_AddText(*this, FIRST_KIND_TEXT + nLine, EVT_Tag(pKey), FIRST_KIND_AT + CPoint2i(0, nLine * KIND_LINE));
        ++nLine;
    }
    if (!m_pNation)
        return;
    EVT_AddNationFlag(*this, *m_pNation, FLAG_SET, FLAG_AT);
    EVT_AddNationName(*this, 1, *m_pNation, NAME_AT);
}
