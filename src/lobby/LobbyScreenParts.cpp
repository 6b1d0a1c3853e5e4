/*
 * Builds the buttons, labels, values and text boxes of a lobby screen as objects of the scene, and
 * finds them again by their ids. Everything with a picture goes through one image-set lookup,
 * while fonts and texts come from text templates found by tag. A text box keeps its content in its
 * field object and stores only the two ids; whatever changes the text or the focus ends in Show,
 * which copies the field into the text block. Build must come first, because until then both ids
 * are -1.
 */
#include "lobby/LobbyScreenParts.h"

#include "dialogs/DialogHelpers.h"
#include "shell/EditionPaths.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"

namespace
{
const CPoint2i LOBBY_PARTS_LABEL_OFFSET(0, 4);
const CPoint2i LOBBY_PARTS_TEXT_INSET(6, 6);
constexpr int32_t LOBBY_PARTS_BOX_DEPTH = 2;
constexpr char16_t LOBBY_PARTS_CARET = u'_';

// The scene is asked for the id before the picture is loaded, so later callers with the same id
// share the first set, and their picture and column count are then ignored.
CDDImageSet* LobbyPartsImageSet(CScene& scene, const char* pPicture, int32_t nImageSet, int32_t nColumns)
{
    if (CDDImageSet* pSet = scene.GetImageSet(nImageSet))
        return pSet;
    return scene.NewImageSet(GAME_GetEditionPath(pPicture), nImageSet, 1, nColumns, nullptr, true);
}
} // namespace

CDDCmdBtn* CLobbyScreenParts::MakeButton(CScene& scene, const char* pPicture, int32_t nImageSet, int32_t nID,
                                         const CPoint2i& at, const char* pLabelTag)
{
    CDDImageSet* pSet = LobbyPartsImageSet(scene, pPicture, nImageSet, 3);
    CDDCmdBtn* pButton = pSet ? scene.NewCmb1(pSet, nID, at.x, at.y, 3) : nullptr;
    if (!pButton || !pLabelTag)
        return pButton;
    if (const CTextBlock* pTemplate = DLG_GetTextTemplate(pLabelTag))
    {
        // One depth above the button, and as wide as it, so that centring the text centres it on
        // the picture.
        CTextBlock* pLabel = DLG_CopyTextBlock(pTemplate, nID, LOBBY_PARTS_LABEL_OFFSET, pButton->m_nDepth + 1);
        pLabel->m_nWidth = pButton->m_nWidth;
        pLabel->m_nAlignment = TEXT_ALIGN_CENTRE;
        // Both label places of the button get the same text block.
        DLG_SetButtonLabels(pButton, pLabel, pLabel);
        pButton->SetRefPoint(LOBBY_PARTS_LABEL_OFFSET);
    }
    return pButton;
}

CTextBlock* CLobbyScreenParts::MakeLabel(CScene& scene, int32_t nID, const char* pTag, const CPoint2i& at)
{
    const CTextBlock* pTemplate = DLG_GetTextTemplate(pTag);
    return pTemplate ? scene.NewTextBlock(nID, pTemplate, at) : nullptr;
}

CTextBlock* CLobbyScreenParts::MakeValue(CScene& scene, int32_t nID, const char* pFontTag, const std::u16string& text,
                                         const CPoint2i& at)
{
    const CTextBlock* pTemplate = DLG_GetTextTemplate(pFontTag);
    // An unknown tag still gives a block, in font 0, unlike MakeLabel, which returns null.
    CTextBlock* pBlock = scene.NewTextBlockFromText(nID, pTemplate ? pTemplate->m_nFontID : 0, text.c_str(), at);
    return pBlock;
}

bool CLobbyScreenParts::IsOn(CScene* pScene, int32_t nSpriteID, const CPoint2i& point)
{
    CDDSprite* pSprite = pScene ? pScene->GetSprite(nSpriteID) : nullptr;
    // A hidden sprite does not count as hit, even when the point lies in its rectangle.
    return pSprite && pSprite->IsVisible() && pSprite->GetRect().Contains(point);
}

void CLobbyTextBox::Build(CScene& scene, const char* pPicture, int32_t nImageSet, int32_t nBoxID, int32_t nTextID,
                          const CPoint2i& at)
{
    m_nBoxID = nBoxID;
    m_nTextID = nTextID;
    if (CDDImageSet* pSet = LobbyPartsImageSet(scene, pPicture, nImageSet, 2))
        scene.NewSprite2(pSet, nBoxID, at.x, at.y, LOBBY_PARTS_BOX_DEPTH);
    // The text block is made even when the box picture could not be loaded.
    CLobbyScreenParts::MakeValue(scene, nTextID, "LOCALTEXT_MULTICONNECT_FIELD_TEXT", m_Field.GetText(),
                                 CPoint2i(at.x + LOBBY_PARTS_TEXT_INSET.x, at.y + LOBBY_PARTS_TEXT_INSET.y));
    if (CTextBlock* pText = scene.GetTextBlock(nTextID))
        pText->m_nDepth = LOBBY_PARTS_BOX_DEPTH + 1;
}

bool CLobbyTextBox::HandleChar(CScene* pScene, WCHAR ch)
{
    if (!m_bFocus)
        return false;
    const ELobbyCharResult eResult = m_Field.HandleChar(ch);
    if (eResult == LOBBY_CHAR_END_EDITING)
        m_bFocus = false;
    // Shown after every result: the end of editing changes no text, but the caret has to go.
    Show(pScene);
    return eResult == LOBBY_CHAR_CHANGED;
}

void CLobbyTextBox::SetFocus(CScene* pScene, bool bFocus)
{
    m_bFocus = bFocus;
    if (CDDSprite* pBox = pScene ? pScene->GetSprite(m_nBoxID) : nullptr)
        pBox->SetCellColumn(bFocus ? 1 : 0);
    Show(pScene);
}

void CLobbyTextBox::SetText(CScene* pScene, const std::u16string& text)
{
    m_Field.SetText(text);
    Show(pScene);
}

void CLobbyTextBox::Show(CScene* pScene)
{
    CTextBlock* pText = pScene ? pScene->GetTextBlock(m_nTextID) : nullptr;
    if (!pText)
        return;
    std::u16string shown = m_Field.GetText();
    // The caret is added to a copy, so GetText never returns it: a focused field holding "AB"
    // shows "AB_" and still gives "AB".
    if (m_bFocus)
        shown += LOBBY_PARTS_CARET;
    pText->SetText(shown);
}
