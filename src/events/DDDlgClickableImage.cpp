/*
 * Builds the event picture dialogs: a background with a stamp, portrait, second picture and texts
 * laid over it. Each Construct method makes the dialog with new, stores the values its layout
 * reads from members, runs the matching Build method and returns the pointer without keeping it.
 * The Build methods share a few Add helpers, which pass work to each other through m_pPerson,
 * m_strPicturePath and m_pPictureSprite, so storing comes before building and the picture before
 * the text written on it. Once the dialog is built, SpecificHandleMessage weighs each message
 * against the public switches and raises m_bCloseRequested when a press should close it.
 */
#include "events/DDDlgClickableImage.h"

#include "dialogs/DialogHelpers.h"
#include "events/EventDialogParts.h"
#include "events/PersonPortraitCard.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "ui/GameFont.h"
#include "ui/LocalTextManager.h"
#include "ui/RenderObjFactory.h"
#include "ui/TextBlock.h"
#include "ui/TextWrap.h"

#include <cstring>
#include <string>

namespace
{
constexpr BYTE KEY_ESCAPE = 27;
const CPoint2i STAMP_AT(30, 25);
// The stamp and the second picture of the layouts with a picture; a medium portrait's stamp.
constexpr int32_t CLICKABLE_IMAGE_PICTURE_ID = 8;
constexpr int32_t CLICKABLE_IMAGE_MEDIUM_STAMP_ID = 9;
// Layout 8 can hold a portrait sprite 0 and a text block 0 at once, so sprite ids and text ids are
// counted apart.
constexpr int32_t CLICKABLE_IMAGE_PORTRAIT_ID = 0;
constexpr int32_t CLICKABLE_IMAGE_ICONS_ID = 1;
constexpr int32_t CLICKABLE_IMAGE_COLUMN_GAP = 20;
// Where a column's height cannot be measured, each text takes this much.
constexpr int32_t CLICKABLE_IMAGE_UNMEASURED_HEIGHT = 50;
// The largest signed 16-bit value, far above the 1 or 100 given to the second picture on which
// these texts are written.
constexpr int32_t CLICKABLE_IMAGE_TOP_DEPTH = 32767;
constexpr int32_t CLICKABLE_IMAGE_MEDIUM_PICTURE_DEPTH = 100;

// Paths longer than this are cut, as the layouts' picture field holds no more.
constexpr size_t CLICKABLE_IMAGE_PATH_LIMIT = 255;
// The warrior monks' attack names its losses under its message.
constexpr const char* CLICKABLE_IMAGE_MONK_KEY = "LOCALTEXT_JUSK_EVENTS_GENERAL_ARMY_ATTACKED_BY_WARRIOR_MONK";
constexpr const char* CLICKABLE_IMAGE_MONK_LOSSES_KEY =
    "LOCALTEXT_JUSK_EVENTS_GENERAL_ARMY_ATTACKED_BY_WARRIOR_MONK_UNITS_LOST_LABEL";
constexpr int32_t CLICKABLE_IMAGE_MONK_LOSSES_X = 135;
constexpr int32_t CLICKABLE_IMAGE_MONK_LOSSES_GAP = 5;

// Gives null for a negative index and also while there is no text manager, so callers can hand on
// an index such as -1 without testing it first.
const CTextBlock* ClickableImageTemplate(int32_t nIndex)
{
    return nIndex >= 0 && g_pLocalTextManager ? g_pLocalTextManager->GetTextBlock(nIndex) : nullptr;
}

// The key is tested here so that the lookup is not called with null; the layouts pass their key on
// unchecked.
const CTextBlock* ClickableImageTemplateByKey(const char* pKey)
{
    return pKey ? DLG_GetTextTemplate(pKey) : nullptr;
}
} // namespace

// Replaces a text point only when both coordinates are -1: (-1, 40) is used as it stands.
// BuildLayout6 does not make this exchange and takes its point literally.
const CPoint2i CDDDlgClickableImage::DEFAULT_TEXT_AT(5, 20);

CDDDlgClickableImage::CDDDlgClickableImage(const char* pBackground, const CPoint2i& position, bool bStamp)
    : CDDDialog(pBackground, position, -1, DIALOG_TYPE, false), m_bStamp(bStamp)
{
    // Init is named with its class because a virtual call from a constructor stops at this class
    // anyway. It reads m_bStamp, which the initialiser list has set by now.
    CDDDlgClickableImage::Init();
}

CDDDlgClickableImage* CDDDlgClickableImage::ConstructFromFileID(int32_t nFileID, const CPoint2i& position, bool bStamp)
{
    return new CDDDlgClickableImage(FILE_GetFileName(nFileID), position, bStamp);
}

CDDDlgClickableImage* CDDDlgClickableImage::ConstructLayout5(const CPoint2i& position, const char* pKey,
                                                             const char* pBackground, const CPoint2i& textAt,
                                                             bool /*bFullScreen*/)
{
    // The layouts pass false for bStamp since their Build methods add the stamp themselves; true
    // would ask for the same sprite id twice.
    auto* pPicture = new CDDDlgClickableImage(pBackground, position, false);
    pPicture->BuildLayout5(pKey, textAt);
    return pPicture;
}

CDDDlgClickableImage* CDDDlgClickableImage::ConstructLayout7(const char* pBackground, const CPoint2i& position,
                                                             const std::vector<int32_t>* pTexts, const CPoint2i& textAt)
{
    auto* pDialog = new CDDDlgClickableImage(pBackground, position, false);
    // A null list counts as an empty one, which leaves the background and the edition's stamp.
    pDialog->BuildLayout7(pTexts ? *pTexts : std::vector<int32_t>(), textAt);
    return pDialog;
}

CDDDlgClickableImage* CDDDlgClickableImage::ConstructLayout8FromFileID(int32_t nFileID, const CPoint2i& position,
                                                                       const CPoint2i& portraitAt, CPerson* pPerson,
                                                                       int32_t nValue, int32_t nTextIndex,
                                                                       const CPoint2i& textAt, bool bMediumPortrait,
                                                                       bool bFlag)
{
    auto* pDialog = new CDDDlgClickableImage(FILE_GetFileName(nFileID), position, false);
    // Must come before BuildLayout8: AddLayoutPortrait takes the person from m_pPerson and adds
    // nothing while that is null. This layout has no second picture, hence the null path.
    pDialog->StoreLayoutValues(pPerson, nValue, bFlag, nullptr);
    pDialog->BuildLayout8(portraitAt, nTextIndex, textAt, bMediumPortrait);
    return pDialog;
}

CDDDlgClickableImage* CDDDlgClickableImage::ConstructLayout9(const char* pBackground, const CPoint2i& position,
                                                             const CPoint2i& portraitAt, CPerson* pPerson,
                                                             int32_t nValue, const char* pKey, const CPoint2i& textAt,
                                                             bool bMediumPortrait, bool bFlag)
{
    auto* pDialog = new CDDDlgClickableImage(pBackground, position, false);
    pDialog->StoreLayoutValues(pPerson, nValue, bFlag, nullptr);
    pDialog->BuildLayout9(portraitAt, pKey, textAt, bMediumPortrait);
    return pDialog;
}

CDDDlgClickableImage* CDDDlgClickableImage::ConstructLayout9FromFileID(int32_t nFileID, const CPoint2i& position,
                                                                       const CPoint2i& portraitAt, CPerson* pPerson,
                                                                       int32_t nValue, const char* pKey,
                                                                       const CPoint2i& textAt, bool bMediumPortrait,
                                                                       bool bFlag)
{
    // The catalogue's buffer lives only until its next call: the path is copied first.
    const std::string background = FILE_GetFileName(nFileID);
    return ConstructLayout9(background.c_str(), position, portraitAt, pPerson, nValue, pKey, textAt, bMediumPortrait,
                            bFlag);
}

CDDDlgClickableImage* CDDDlgClickableImage::ConstructLayout10(const char* pBackground, const char* pPicture,
                                                              const CPoint2i& position, const CPoint2i& pictureAt,
                                                              const CPoint2i& portraitAt, const CPoint2i& textAt,
                                                              const char* pKey, CPerson* pPerson, int32_t nValue,
                                                              bool bMediumPortrait, bool bFlag)
{
    auto* pDialog = new CDDDlgClickableImage(pBackground, position, false);
    // Both the portrait and the second picture are read back from members, so swapping this line
    // with the next would build the dialog without its person and with no picture path.
    pDialog->StoreLayoutValues(pPerson, nValue, bFlag, pPicture);
    pDialog->BuildLayout10(pKey, portraitAt, pictureAt, textAt, bMediumPortrait);
    return pDialog;
}

CDDDlgClickableImage* CDDDlgClickableImage::ConstructLayout11(
    const char* pBackground, const char* pPicture, const CPoint2i& position, const std::vector<int32_t>& listTexts,
    const CPoint2i& listAt, const CPoint2i& pictureAt, const CPoint2i& portraitAt, const CPoint2i& textAt,
    int32_t nTextIndex, CPerson* pPerson, int32_t nValue, bool bMediumPortrait, bool bFlag)
{
    auto* pDialog = new CDDDlgClickableImage(pBackground, position, false);
    pDialog->StoreLayoutValues(pPerson, nValue, bFlag, pPicture);
    pDialog->BuildLayout11(listTexts, listAt, nTextIndex, portraitAt, pictureAt, textAt, bMediumPortrait);
    return pDialog;
}

// Differs from layout 11 in how the text on the picture is found, by key instead of by index; a
// change to the arrangement belongs in AddListPictureAndPortrait, which serves both.
CDDDlgClickableImage* CDDDlgClickableImage::ConstructLayout12(
    const char* pBackground, const char* pPicture, const CPoint2i& position, const std::vector<int32_t>& listTexts,
    const CPoint2i& listAt, const CPoint2i& pictureAt, const CPoint2i& portraitAt, const CPoint2i& textAt,
    const char* pKey, CPerson* pPerson, int32_t nValue, bool bMediumPortrait, bool bFlag)
{
    auto* pDialog = new CDDDlgClickableImage(pBackground, position, false);
    pDialog->StoreLayoutValues(pPerson, nValue, bFlag, pPicture);
    pDialog->BuildLayout12(listTexts, listAt, pKey, portraitAt, pictureAt, textAt, bMediumPortrait);
    return pDialog;
}

// Keeps what the Build methods and later readers need. The person is borrowed: the class holds the
// bare pointer and does not delete it, so he must outlive its use here. The path is copied, so the
// caller's buffer may go once this returns.
void CDDDlgClickableImage::StoreLayoutValues(CPerson* pPerson, int32_t nValue, bool bFlag, const char* pPicture)
{
    m_pPerson = pPerson;
    m_nValue = nValue;
    m_bFlag = bFlag;
    // The picture's path keeps room for its terminator in the fixed field the layouts were made for.
    m_strPicturePath = pPicture ? std::string(pPicture).substr(0, CLICKABLE_IMAGE_PATH_LIMIT) : "";
}

void CDDDlgClickableImage::BuildLayout5(const char* pKey, const CPoint2i& textAt)
{
    AddEditionStamp();
    AddLayoutText(0, ClickableImageTemplateByKey(pKey), textAt);
}

void CDDDlgClickableImage::BuildLayout7(const std::vector<int32_t>& texts, const CPoint2i& textAt)
{
    AddEditionStamp();
    AddTextColumn(texts, textAt, CLICKABLE_IMAGE_COLUMN_GAP);
}

void CDDDlgClickableImage::BuildLayout8(const CPoint2i& portraitAt, int32_t nTextIndex, const CPoint2i& textAt,
                                        bool bMediumPortrait)
{
    AddEditionStamp();
    AddLayoutPortrait(portraitAt, bMediumPortrait);
    // With -1 no text block is asked for at all. Other negative indexes do reach AddLayoutText,
    // with a null template.
    if (nTextIndex != -1)
        AddLayoutText(0, ClickableImageTemplate(nTextIndex), textAt);
}

void CDDDlgClickableImage::BuildLayout9(const CPoint2i& portraitAt, const char* pKey, const CPoint2i& textAt,
                                        bool bMediumPortrait)
{
    AddEditionStamp();
    AddLayoutPortrait(portraitAt, bMediumPortrait);
    CTextBlock* pText = AddLayoutText(0, ClickableImageTemplateByKey(pKey), textAt);
    // The key is compared by its characters, so an equal key held in another buffer matches too,
    // while a difference in case does not. The second text is tried only when the first was made,
    // because its place is worked out from that block's height.
    if (pText && pKey && std::strcmp(pKey, CLICKABLE_IMAGE_MONK_KEY) == 0)
        AddLayoutText(MONK_LOSSES_TEXT_ID, ClickableImageTemplateByKey(CLICKABLE_IMAGE_MONK_LOSSES_KEY),
                      CPoint2i(CLICKABLE_IMAGE_MONK_LOSSES_X, pText->m_nHeight + CLICKABLE_IMAGE_MONK_LOSSES_GAP));
}

void CDDDlgClickableImage::BuildLayout10(const char* pKey, const CPoint2i& portraitAt, const CPoint2i& pictureAt,
                                         const CPoint2i& textAt, bool bMediumPortrait)
{
    AddEditionStamp();
    // The picture goes in before the text because AddPictureText reads the sprite stored here. Its
    // depth is 100 for either portrait size, unlike layouts 11 and 12, which use 1 beside the
    // portrait with icons.
    AddPicture(pictureAt, CLICKABLE_IMAGE_MEDIUM_PICTURE_DEPTH);
    AddLayoutPortrait(portraitAt, bMediumPortrait);
    AddPictureText(0, ClickableImageTemplateByKey(pKey), textAt);
}

void CDDDlgClickableImage::AddListPictureAndPortrait(const std::vector<int32_t>& listTexts, const CPoint2i& listAt,
                                                     const CPoint2i& portraitAt, const CPoint2i& pictureAt,
                                                     bool bMediumPortrait)
{
    // The column takes text ids from 0 up to one less than the list's size, which leaves the size
    // itself free for the text on the picture.
    AddTextColumn(listTexts, listAt, CLICKABLE_IMAGE_COLUMN_GAP);
    // The medium portrait's stamp has its own image set and skips the edition test; with the other
    // portrait the stamp depends on the edition.
    if (bMediumPortrait)
        AddStamp(CLICKABLE_IMAGE_MEDIUM_STAMP_ID);
    else
        AddEditionStamp();
    AddPicture(pictureAt, bMediumPortrait ? CLICKABLE_IMAGE_MEDIUM_PICTURE_DEPTH : 1);
    AddLayoutPortrait(portraitAt, bMediumPortrait);
}

void CDDDlgClickableImage::BuildLayout11(const std::vector<int32_t>& listTexts, const CPoint2i& listAt,
                                         int32_t nTextIndex, const CPoint2i& portraitAt, const CPoint2i& pictureAt,
                                         const CPoint2i& textAt, bool bMediumPortrait)
{
    AddListPictureAndPortrait(listTexts, listAt, portraitAt, pictureAt, bMediumPortrait);
    // The id is the length of the list, counting entries of -1 as well. A list of three gives this
    // text id 3 even if one of the three made no block, so the id can be foretold from the list
    // alone.
    AddPictureText(static_cast<int32_t>(listTexts.size()), ClickableImageTemplate(nTextIndex), textAt);
}

void CDDDlgClickableImage::BuildLayout12(const std::vector<int32_t>& listTexts, const CPoint2i& listAt,
                                         const char* pKey, const CPoint2i& portraitAt, const CPoint2i& pictureAt,
                                         const CPoint2i& textAt, bool bMediumPortrait)
{
    AddListPictureAndPortrait(listTexts, listAt, portraitAt, pictureAt, bMediumPortrait);
    AddPictureText(static_cast<int32_t>(listTexts.size()), ClickableImageTemplateByKey(pKey), textAt);
}

void CDDDlgClickableImage::AddEditionStamp()
{
    if (DLG_IsBexaFamily())
        AddStamp(STAMP_ID);
}

// Without a person the layout simply goes on with no portrait. The medium form gets one sprite id,
// while the other also needs ids for its status icons, which start at 1 so as not to meet the
// portrait's 0.
void CDDDlgClickableImage::AddLayoutPortrait(const CPoint2i& at, bool bMediumPortrait)
{
    if (!m_pPerson)
        return;
    if (bMediumPortrait)
        EVT_AddMediumPortrait(*this, *m_pPerson, CLICKABLE_IMAGE_PORTRAIT_ID, at, false);
    else
        GAME_AddPersonPortraitToDialog(*this, *m_pPerson, at, CLICKABLE_IMAGE_PORTRAIT_ID, CLICKABLE_IMAGE_PORTRAIT_ID,
                                       CLICKABLE_IMAGE_ICONS_ID, CLICKABLE_IMAGE_ICONS_ID);
}

CTextBlock* CDDDlgClickableImage::AddLayoutText(int32_t nID, const CTextBlock* pTemplate, const CPoint2i& at)
{
    return NewTextBlock(nID, pTemplate, at == CPoint2i(-1, -1) ? DEFAULT_TEXT_AT : at);
}

// Remembers the sprite for AddPictureText. A second call would replace the remembered pointer, so
// a layout calls it once.
void CDDDlgClickableImage::AddPicture(const CPoint2i& at, int32_t nDepth)
{
    m_pPictureSprite = NewImageSetSprite(m_strPicturePath.c_str(), CLICKABLE_IMAGE_PICTURE_ID,
                                         CLICKABLE_IMAGE_PICTURE_ID, 1, 1, at.x, at.y, nDepth, true);
}

// Call it after AddPicture, as m_pPictureSprite is null until then. The depth is set on the
// finished block, and only if one was made.
void CDDDlgClickableImage::AddPictureText(int32_t nID, const CTextBlock* pTemplate, const CPoint2i& at)
{
    CTextBlock* pText =
        EVT_AddTextOnPanel(*this, nID, pTemplate, at == CPoint2i(-1, -1) ? DEFAULT_TEXT_AT : at, m_pPictureSprite);
    if (pText)
        pText->m_nDepth = CLICKABLE_IMAGE_TOP_DEPTH;
}

// Walks down the list with one running point. From y 20 with a gap of 20, a text wrapped to 36
// pixels puts the next at 20 + 36 + 20 = 76; one that cannot be measured counts as 50 and puts it
// at 90.
void CDDDlgClickableImage::AddTextColumn(const std::vector<int32_t>& texts, const CPoint2i& startAt, int32_t nGap)
{
    CPoint2i at = startAt == CPoint2i(-1, -1) ? DEFAULT_TEXT_AT : startAt;
    for (size_t i = 0; i < texts.size(); ++i)
    {
        // A skipped entry takes no room but keeps its number: {12, -1, 15} makes ids 0 and 2, the
        // second directly below the first.
        if (texts[i] == -1)
            continue;
        CTextBlock* pText = NewTextBlock(static_cast<int32_t>(i), ClickableImageTemplate(texts[i]), at);
        // A font is looked up only for a block that exists, so a non-null pFont also vouches for
        // pText in the measurement below.
        const CGameFont* pFont = pText ? UI_GetFont(pText->m_nFontID) : nullptr;
        int32_t nHeight = CLICKABLE_IMAGE_UNMEASURED_HEIGHT;
        // The text is wrapped to the block's own width before it is measured; the raw string would
        // give too small a height for a long text and the next one would overlap it.
        if (pFont)
            nHeight = pFont->GetTextSize(TEXT_Wrap(*pFont, pText->GetTextString(), pText->m_nWidth).c_str(), 1).cy;
        // The point moves on even when no block was made, so a missing text leaves a hole of 50
        // pixels plus the gap.
        at.y += nHeight + nGap;
    }
}

// Runs from the constructor and adds the stamp for dialogs built with bStamp. The layouts leave
// m_bStamp false, so for them it does nothing and returns 0 as well.
HRESULT CDDDlgClickableImage::Init()
{
    if (m_bStamp)
        AddEditionStamp();
    return 0;
}

// The one id serves both as the sprite's id and as the image set's, so stamps 6 and 9 are separate
// sprites at the same point.
void CDDDlgClickableImage::AddStamp(int32_t nImageSetID)
{
    NewImageSetSprite(GAME_GetEditionPath(DIALOG_STAMP_IMAGE), nImageSetID, nImageSetID, 1, 1, STAMP_AT.x, STAMP_AT.y,
                      1, true);
}

// All four edges count as inside: with left 100 and right 300, x = 300 is still a hit. The Win32
// PtInRect would leave out the right and bottom edges, so it is no drop-in replacement.
bool CDDDlgClickableImage::IsInside(const CPoint2i& point) const
{
    return point.x >= m_rcDialog.left && point.x <= m_rcDialog.right && point.y >= m_rcDialog.top &&
           point.y <= m_rcDialog.bottom;
}

// First decides whether the message concerns this dialog, then whether it closes it, and last
// hands it to the base class. m_bPassMessages outranks every other switch, and m_bClicksOnly drops
// keys before the key test, so Esc does not close such a dialog.
LRESULT CDDDlgClickableImage::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                                    bool& bPassOn)
{
    bPassOn = false;
    const bool bPress = nMessage == WM_LBUTTONDOWN || nMessage == WM_RBUTTONDOWN;
    // A dialog that handles nothing, or only clicks on itself, lets the rest go by.
    if (m_bPassMessages || (m_bClicksOnly && !bPress))
    {
        bPassOn = true;
        return 0;
    }
    // For a key message lParam holds no position, so the point means something only for mouse
    // messages; each use below is tied to a button press.
    const CPoint2i point = DLG_PointOf(lParam);
    // A clicks-only dialog also lets presses beside it go by, so for it m_bCloseOnClick works like
    // m_bCloseOnClickInside.
    if (bPress && m_bClicksOnly && !IsInside(point))
    {
        bPassOn = true;
        return 0;
    }
    // Esc closes the dialog whatever m_bCloseOnAnyKey says; that switch widens the test to the
    // other keys.
    if (nMessage == WM_KEYDOWN && (m_bCloseOnAnyKey || (wParam & 0xFF) == KEY_ESCAPE))
        m_bCloseRequested = true;
    // m_bCloseOnClick takes a left press anywhere, even outside the rectangle, and starts out
    // true. An opener who wants m_bCloseOnClickInside to matter has to clear it first.
    if (nMessage == WM_LBUTTONDOWN && (m_bCloseOnClick || (m_bCloseOnClickInside && IsInside(point))))
        m_bCloseRequested = true;
    if (nMessage == WM_RBUTTONDOWN && m_bCloseOnRightClick)
        m_bCloseRequested = true;
    // Closing is only requested above, so the dialog still exists here and the base class sees the
    // closing press too. It receives bPassOn by reference and may change the answer.
    return CDDDialog::SpecificHandleMessage(hWnd, nMessage, wParam, lParam, bPassOn);
}
