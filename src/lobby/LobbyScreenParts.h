// What the join, host and set-up screens build alike: labelled buttons of the lobby's button
// picture, text blocks made from a tag's template, and text boxes whose text block shows what a
// CLobbyTextField holds (with a caret while the box has the focus).
#pragma once

#include "foundation/Point2i.h"
#include "lobby/LobbyTextField.h"

#include <string>

class CDDCmdBtn;
class CScene;
class CTextBlock;

// The lobby's common button picture (three cells: normal, highlighted, pressed).
constexpr const char* LOBBY_BUTTON_PICTURE = "Images\\multi\\multiconnect_btn_HostJoin.bmp";
// The two text-box pictures: the long box (names, addresses) and the short one (ports, gold).
constexpr const char* LOBBY_LONG_BOX_PICTURE = "Images\\multi\\multiconnect_btn_IP_entry_box.bmp";
constexpr const char* LOBBY_SHORT_BOX_PICTURE = "Images\\multi\\multiconnect_btn_port_entry_box.bmp";

class CLobbyScreenParts
{
public:
    // A button of the picture at (x, y) whose label is the tag's text, centred on it; null when the
    // picture cannot be loaded. The image set is loaded once per id.
    static CDDCmdBtn* MakeButton(CScene& scene, const char* pPicture, int32_t nImageSet, int32_t nID,
                                 const CPoint2i& at, const char* pLabelTag);
    // A text block of the tag's template at the point (its text and font); null when the tag is unknown.
    static CTextBlock* MakeLabel(CScene& scene, int32_t nID, const char* pTag, const CPoint2i& at);
    // A text block in the font of the tag's template, with the given text.
    static CTextBlock* MakeValue(CScene& scene, int32_t nID, const char* pFontTag, const std::u16string& text,
                                 const CPoint2i& at);
    // Whether the point lies on a shown sprite of the scene.
    static bool IsOn(CScene* pScene, int32_t nSpriteID, const CPoint2i& point);
};

// One text box of a lobby screen: its picture (a sprite), the text block that shows its text and
// the rule of what it takes.
class CLobbyTextBox
{
public:
    CLobbyTextBox(ELobbyFieldChars eChars, int32_t nMaxChars, bool bEnterNeedsText = false)
        : m_Field(eChars, nMaxChars, bEnterNeedsText)
    {
    }
    // The box picture at (x, y) as sprite nBoxID, and its text block nTextID inside it.
    void Build(CScene& scene, const char* pPicture, int32_t nImageSet, int32_t nBoxID, int32_t nTextID,
               const CPoint2i& at);
    // A typed character while the box has the focus; true when the text changed.
    bool HandleChar(CScene* pScene, WCHAR ch);
    void SetFocus(CScene* pScene, bool bFocus);
    bool HasFocus() const { return m_bFocus; }
    void SetText(CScene* pScene, const std::u16string& text);
    const std::u16string& GetText() const { return m_Field.GetText(); }
    int32_t GetBoxID() const { return m_nBoxID; }

private:
    void Show(CScene* pScene);

    CLobbyTextField m_Field;
    int32_t m_nBoxID = -1;
    int32_t m_nTextID = -1;
    bool m_bFocus = false;
};
