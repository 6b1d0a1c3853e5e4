/*
 * Shared building blocks that place texts, flags, names and portraits on an event dialog. The text
 * helpers look up a template or take plain text, have the dialog make the block, and pass it
 * through OnTop so that it lies above the pictures. The name helpers try the text tables first and
 * fall back to plain text in the name font. The portrait helpers all come down to EVT_AddPortrait,
 * which derives the sized picture's file name from the person's own.
 */
#include "events/EventDialogParts.h"

#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/NationColorName.h"
#include "shell/TextStartup.h"
#include "ui/DDDialog.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"

#include <cstdio>

namespace
{
// The index the nation-name lookup gives when the tables know no such nation.
constexpr int32_t NAME_NOT_FOUND = 3177;
// The length of ".bmp", dot included.
constexpr size_t EXTENSION_LENGTH = 4;

std::u16string Widen(const char* pText)
{
    // Each byte becomes the character of the same number, and the unsigned step keeps bytes above
    // 0x7F from turning negative. Null gives an empty text.
    std::u16string text;
    for (const char* p = pText ? pText : ""; *p; ++p)
        text += static_cast<char16_t>(static_cast<unsigned char>(*p));
    return text;
}

CTextBlock* OnTop(CTextBlock* pBlock)
{
    // A null block passes straight through, so callers can wrap the making of a block without
    // checking it first.
    if (pBlock)
        pBlock->m_nDepth = EVENT_TEXT_DEPTH;
    return pBlock;
}
} // namespace

bool EVT_IsFlagEdition()
{
    // One bit of the mask is enough.
    return (g_dwEditionFlags & EDITION_MASK_ROOTED) != 0;
}

std::string EVT_Tag(const char* pRest)
{
    // Every edition with a flag reads the standard family; the edition without one its own.
    return std::string(EVT_IsFlagEdition() ? "LOCALTEXT_STD_" : "LOCALTEXT_JUSK_") + pRest;
}

CTextBlock* EVT_AddText(CDDDialog& dialog, int32_t nID, const std::string& tag, const CPoint2i& point)
{
    return OnTop(dialog.NewTextBlock(nID, DLG_GetTextTemplate(tag.c_str()), point));
}

CTextBlock* EVT_AddTextOnPanel(CDDDialog& dialog, int32_t nID, const CTextBlock* pTemplate, const CPoint2i& point,
                               const CDDSprite* pPanel, int32_t nRightMargin)
{
    // The size is changed on a local copy, so the template, which other dialogs may use, keeps its
    // own. A null template leaves the block as it was constructed.
    CTextBlock text;
    if (pTemplate)
        text.CopyFrom(*pTemplate);
    // The size is set before the block is made, as the block wraps its words when it is made.
    if (pPanel)
    {
        // A panel 300 wide with the default margin of 45 wraps the words at 255.
        text.m_nWidth = pPanel->m_nWidth - nRightMargin;
        text.m_nHeight = pPanel->m_nHeight;
    }
    return OnTop(dialog.NewTextBlock(nID, &text, point));
}

CTextBlock* EVT_AddPlainText(CDDDialog& dialog, int32_t nID, const std::u16string& text, const CPoint2i& point,
                             int32_t nFont)
{
    return OnTop(dialog.NewTextBlockFromText(nID, nFont, text.c_str(), point));
}

// Uses two image set ids, the given one and the next, so the caller must keep both free. The
// depths stack the parts just below the texts: background at 32715, flag at 32716, text at 32717.
void EVT_AddNationFlag(CDDDialog& dialog, const CNation& nation, int32_t nImageSetID, const CPoint2i& point)
{
    char path[256];
    std::snprintf(path, sizeof(path), "images\\cmn\\nationflags\\cmn_btn_NationFlagBkgnd%sMini.bmp",
                  GAME_GetNationColorName(nation.m_nColorIndex));
    dialog.NewImageSetSprite(GAME_GetEditionPath(path), nImageSetID, nImageSetID, 1, 2, point.x, point.y,
                             EVENT_TEXT_DEPTH - 2, false);
    // The buffer is filled anew, which is fine as the background's path has been used by now. Flag
    // 7 gives NationFlag007.
    std::snprintf(path, sizeof(path), "images\\cmn\\nationflags\\cmn_btn_NationFlag%.3d.bmp", nation.m_nNationFlagID);
    if (CDDImageSet* pFlag = dialog.NewButtonImageSet(GAME_GetEditionPath(path), nImageSetID + 1, -1, true))
        dialog.NewSprite2(pFlag, nImageSetID + 1, point.x, point.y, EVENT_TEXT_DEPTH - 1);
}

CTextBlock* EVT_AddNationName(CDDDialog& dialog, int32_t nID, const CNation& nation, const CPoint2i& point)
{
    // The name is held in a local because it is needed twice, for the lookup and for the last
    // fallback.
    const CMyString nationName = nation.GetName();
    const int32_t nIndex = GAME_LookupNationNameId(nationName.GetText());
    // Both zero or less and NAME_NOT_FOUND mean that the tables lack the name. Without the second
    // test the block at that index would be shown as the nation's name.
    if (nIndex > 0 && nIndex != NAME_NOT_FOUND)
        return OnTop(dialog.NewTextBlock(nID, DLG_GetTextTemplate(nIndex), point));
    CPerson* pRuler = nation.GetRuler(false);
    // The nation's raw name is used only when there is no ruler either.
    const std::u16string name = pRuler ? std::u16string(pRuler->GetLocalizedName()) : Widen(nationName.GetText());
    return EVT_AddPlainText(dialog, nID, name, point, EVENT_NAME_FONT);
}

CTextBlock* EVT_AddCityName(CDDDialog& dialog, int32_t nID, const CCastle& castle, const CPoint2i& point)
{
    const int32_t nIndex = GAME_LookupCityNameId(CMyString(castle.GetName()));
    // Only a positive index counts as found; otherwise the castle's own name is shown as plain
    // text.
    if (nIndex > 0)
        return OnTop(dialog.NewTextBlock(nID, DLG_GetTextTemplate(nIndex), point));
    return EVT_AddPlainText(dialog, nID, Widen(castle.GetName()), point, EVENT_NAME_FONT);
}

void EVT_AddMediumPortrait(CDDDialog& dialog, CPerson& person, int32_t nImageSetID, const CPoint2i& point,
                           bool bChildPicture)
{
    EVT_AddPortrait(dialog, person, nImageSetID, point, bChildPicture, "Medium");
}

std::string EVT_GetSizedPortraitPath(CPerson& person, const char* pSize, bool bChildPicture)
{
    std::string path = person.GetPortraitFileName(bChildPicture);
    // The last four characters are cut off unseen, then the size and ".bmp" are added:
    // "face12.bmp" with "Medium" becomes "face12Medium.bmp". A shorter name is left uncut, and a
    // null size counts as the full picture.
    if (path.size() >= EXTENSION_LENGTH)
        path.resize(path.size() - EXTENSION_LENGTH);
    return path + (pSize ? pSize : "") + ".bmp";
}

void EVT_AddPortrait(CDDDialog& dialog, CPerson& person, int32_t nImageSetID, const CPoint2i& point, bool bChildPicture,
                     const char* pSize)
{
    const std::string path = EVT_GetSizedPortraitPath(person, pSize, bChildPicture);
    // The localized name lives in a buffer the next name overwrites: the label copies it at once.
    dialog.NewLabeledImageSprite(path.c_str(), person.GetLocalizedName(), nImageSetID, nImageSetID, EVENT_NAME_FONT, 1,
                                 1, point.x, point.y, -1, false, CPoint2i(-1, -1), true);
}
