// What the preparation screen puts on the screen: the background, the battle map's picture with
// the division slots and the detachments at its edges, the buttons, the formation's description,
// and the slot icons whose pictures carry each division's initial behaviour.
#include "preparation/DDModeTctcBexa.h"

#include "battlefield/Battlefield.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Log.h"
#include "preparation/TctcScreenConstants.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/RenderObjFactory.h"
#include "ui/Scene.h"
#include "ui/TextBlock.h"
#include "ui/TextWrap.h"

#include <cmath>
#include <numbers>
#include <string>

namespace
{
// The FILE_ numbers are looked up through FILE_GetFileName, while the SET_ numbers further down
// name the loaded image sets in the scene. The two ranges are independent of each other.
constexpr int32_t FILE_BACKGROUND = 280;
constexpr int32_t FILE_OK_BUTTON = 282;
constexpr int32_t FILE_LEAVE_BUTTON = 283;
constexpr int32_t FILE_NEXT_FORMATION = 299;
constexpr int32_t FILE_PREVIOUS_FORMATION = 300;
constexpr int32_t FILE_FIRST_UNIT_DOT = 301;
// One dot picture for each nation colour, files 301 to 321. The next number already belongs to the
// division slot, so the count cannot grow without moving it.
constexpr int32_t UNIT_DOT_COLOURS = 21;
constexpr int32_t FILE_DIVISION_SLOT = 322;
// The twelve arrow and delay pictures, image sets 9 to 20 in this order.
constexpr int32_t FILE_FIRST_ARROW = 284;
// Files 284 to 295 are loaded in a loop into consecutive sets from SET_ARROW_DOWN on, so file
// order and set order must stay in step.
constexpr int32_t ARROW_PICTURES = 12;
constexpr int32_t FILE_MOVE_HANDLE = 323;
constexpr int32_t FILE_ROTATE_HANDLE = 324;
constexpr int32_t FILE_NEXT_HANDLE = 325;
constexpr int32_t FILE_PREVIOUS_HANDLE = 326;
// Image-set ids of the screen.
constexpr int32_t SET_OK = 4;
constexpr int32_t SET_LEAVE = 5;
constexpr int32_t SET_AUTO_DEPLOY = 6;
constexpr int32_t SET_NEXT_FORMATION = 7;
constexpr int32_t SET_PREVIOUS_FORMATION = 8;
constexpr int32_t SET_PREVIEW = 21;
constexpr int32_t SET_DOTS = 74;
// In BEXA_LAYOUT the help button uses this set too, as an empty plate with its own label.
constexpr int32_t SET_BEHAVIOUR_BUTTON = 2156;
constexpr int32_t SET_ATTACK_TIME = 2157;
const CPoint2i ATTACK_TIME_AT(815, 505);
const CPoint2i DESCRIPTION_AT(643, 212);
constexpr int32_t BUTTON_DEPTH = 1000;
// Greater depths lie on top, so the handles stay over the buttons and the slots.
constexpr int32_t HANDLE_DEPTH = 32667;
constexpr int32_t DESCRIPTION_FONT = 0;
// The description's lines end within the panel, above its lower arrow.
constexpr int32_t DESCRIPTION_WIDTH = 340;

// Indexed by m_nInitBehaviourMode, 0 to 3. Mode 0 takes the orders stored in the formation; the
// other three impose one behaviour on every slot.
const char* const BEHAVIOUR_TAGS[] = {
    "LOCALTEXT_Yarv_TCTC_INIT_DIV_BEHAVIOUR_PREDEFINED", "LOCALTEXT_Yarv_TCTC_INIT_DIV_BEHAVIOUR_AGGRESSIVE",
    "LOCALTEXT_Yarv_TCTC_INIT_DIV_BEHAVIOUR_DEFENSIVE", "LOCALTEXT_Yarv_TCTC_INIT_DIV_BEHAVIOUR_STAND_GROUND"};
// The nine slot icons in the order of their image sets (2146 on): standard, reserve and
// headquarters, each aggressive, defend, stand ground.
const char* const SLOT_ICON_FILES[] = {
    "tctc_icon_divslot_aggressive",         "tctc_icon_divslot_defend",         "tctc_icon_divslot_standground",
    "tctc_icon_divslot_reserve_aggressive", "tctc_icon_divslot_reserve_defend", "tctc_icon_divslot_reserve_standground",
    "tctc_icon_divslot_HQ_aggressive",      "tctc_icon_divslot_HQ_defend",      "tctc_icon_divslot_HQ_standground"};
// The order must match each group of three in SLOT_ICON_FILES, because the position in this array
// is also the offset of the picture within its group.
constexpr int32_t BEHAVIOURS[] = {CDDModeTctcBexa::BEHAVIOUR_AGGRESSIVE, CDDModeTctcBexa::BEHAVIOUR_DEFEND,
                                  CDDModeTctcBexa::BEHAVIOUR_STAND_GROUND};
// Further pictures by file name under the edition folder.
struct SPicture
{
    int32_t nSet;
    const char* pFile;
    // Number of cells side by side in the picture; for buttons these are the states that
    // SetCellColumn chooses from.
    int32_t nColumns;
};
const SPicture PICTURES[] = {
    {SET_AUTO_DEPLOY, "images\\tctc\\tctc_btn_AutoDeploy.bmp", 3},
    {SET_BEHAVIOUR_BUTTON, "images\\tctc\\tctc_btn_init_div_behaviour.bmp", 3},
};
// Only where the screen has the weather and the time of day.
const SPicture WEATHER_PICTURES[] = {
    {SET_CAST_FOG, "images\\tctc\\tctc_btn_AutoDeploy.bmp", 3},
    {SET_ATTACK_TIME, "images\\tctc\\tctc_btn_attack_time.BMP", 3},
};
constexpr int32_t LAYOUT_SET_NEXT_PAGE = 2135;
constexpr int32_t LAYOUT_SET_PREVIOUS_PAGE = 2136;

// The detachments' places on the picture of an army facing east (direction 2 of 8): three left
// strikes along the top edge (the layout's row), three right strikes along the bottom, the delays
// before them.
const CPoint2i DETACHMENT_PLACES[] = {{373, 0},   {403, 0},   {433, 0}, {373, 707},
                                      {403, 707}, {433, 707}, {343, 0}, {343, 707}};
// Runs parallel to DETACHMENT_PLACES. Where true, the y given there is replaced by the layout's
// nDetachmentTopY before the place is turned; the bottom row keeps its own y.
constexpr bool DETACHMENT_ON_TOP_ROW[] = {true, true, true, false, false, false, true, false};
// Continues the kinds 0 to 2 of SlotKind, as both are written to the icon's m_nUserData1.
constexpr int32_t DETACHMENT_KIND_STRIKE = 3;
constexpr int32_t DETACHMENT_KIND_DELAY = 4;
// Added to an icon's y to give its depth, so an icon lower on the screen lies over one higher up.
constexpr int32_t ICON_DEPTH_OVER_Y_DETACHMENT = 1000;

// The kind word of a formation slot's icon: 0 headquarters, 1 reserve, 2 standard.
int32_t SlotKind(int32_t nSlot)
{
    if (nSlot == 0)
        return 0;
    return nSlot == 7 || nSlot == 11 ? 1 : 2;
}

// Turns each byte into one UTF-16 unit, which is right for ASCII and Latin-1 text. A null pointer
// gives an empty string.
std::u16string Widen(const char* p)
{
    std::u16string text;
    // The step through unsigned char stops sign extension where char is signed: byte 0xE4 becomes
    // 0x00E4 and not 0xFFE4.
    for (; p && *p; ++p)
        text += static_cast<char16_t>(static_cast<unsigned char>(*p));
    return text;
}
} // namespace

// The plain plates of help and the behaviour carry their labels; OK, leave and the automatic
// deployment their marks. Help stands at the left of the buttons' panel, the behaviour in the
// right panel below the time of day.
const CDDModeTctcBexa::SLayout CDDModeTctcBexa::BEXA_LAYOUT = {
    .ptPreview = {34, 168},
    .nDetachmentTopY = 170,
    .bHideForbiddenDetachments = true,
    .ptOK = {895, 705},
    .ptLeave = {795, 705},
    .ptHelp = {605, 705},
    .ptAutoDeploy = {877, 151},
    .ptNextFormation = {624, 398},
    .ptPreviousFormation = {624, 188},
    .ptBehaviour = {815, 555},
    .ptNextPage = {986, 19},
    .ptPreviousPage = {20, 19},
    .pNextPageFile = "images\\tctc\\tctc_btn_Next_General_Arrow.bmp",
    .pPreviousPageFile = "images\\tctc\\tctc_btn_Prev_General_Arrow.bmp",
    .nBehaviourSprite = SPRITE_BEHAVIOUR,
    .nHelpSprite = SPRITE_HELP,
    .nHelpSet = SET_BEHAVIOUR_BUTTON,
    .pHelpFile = nullptr,
    .nHelpLabelText = TEXT_HELP_LABEL,
    .pHelpLabelTag = "LOCALTEXT_Bexa_BTTL_BUTTON_LABEL_HELP",
    .nSlotPictureShift = 0,
    .nStrengthBarRows = 30,
    .bWeatherAndTime = true,
    .bSortButtons = true,
    .bToolTips = true,
    .bHealthBars = true,
    .bStrongestFirst = true,
    .ptToolTip = TOOLTIP_AT,
    .bBehaviourPictures = true,
    .bHelpButton = true,
    .bLordHoldsHQ = false,
};

// Makes the scene that the other creation methods draw into, so it has to run before them. The
// description is taken from the working formation as it stands at this moment. A missing
// background is logged and the screen goes on without it.
void CDDModeTctcBexa::CreateScene()
{
    auto* pScene = new CDDStaticScene;
    m_pScene = pScene;
    if (!pScene->NewBackground(FILE_GetFileName(FILE_BACKGROUND)))
        LOG_Message(100, "CDDModeTctcBexa: no background picture\n");
    if (CTextBlock* pText =
            pScene->NewTextBlockFromText(TEXT_FORMATION_DESCRIPTION, DESCRIPTION_FONT,
                                         GetFormationDescription(m_ArmyFormation.m_nID).c_str(), DESCRIPTION_AT))
        pText->m_nDepth = 110;
}

// Loads the image sets under their IDs and creates no sprites itself. It must run before
// CreateDivisionSlots, which looks the sets up by ID and skips the buttons and icons whose set it
// does not find.
void CDDModeTctcBexa::CreateInterface()
{
    for (int32_t j = 0; j < ROSTER_SIZE; ++j)
        LoadPortraitImages(j);
    m_pScene->NewImageSet(GetTerrainPicturePath().c_str(), SET_PREVIEW, 1, 1, nullptr, false);
    m_pScene->NewImageSet(FILE_GetFileName(FILE_OK_BUTTON), SET_OK, 1, 3, nullptr, false);
    m_pScene->NewImageSet(FILE_GetFileName(FILE_LEAVE_BUTTON), SET_LEAVE, 1, 3, nullptr, false);
    m_pScene->NewImageSet(FILE_GetFileName(FILE_NEXT_FORMATION), SET_NEXT_FORMATION, 1, 3, nullptr, false);
    m_pScene->NewImageSet(FILE_GetFileName(FILE_PREVIOUS_FORMATION), SET_PREVIOUS_FORMATION, 1, 3, nullptr, false);
    m_pScene->NewImageSet(FILE_GetFileName(FILE_DIVISION_SLOT), SET_PLAIN_SLOT, 1, 1, nullptr, true);
    for (int32_t i = 0; i < ARROW_PICTURES; ++i)
        m_pScene->NewImageSet(FILE_GetFileName(FILE_FIRST_ARROW + i), SET_ARROW_DOWN + i, 1, 1, nullptr, true);
    for (const SPicture& picture : PICTURES)
        m_pScene->NewImageSet(GAME_GetEditionPath(picture.pFile), picture.nSet, 1, picture.nColumns, nullptr, true);
    // Null in BEXA_LAYOUT, whose help button shares the behaviour plate loaded just above; another
    // layout can bring a picture of its own.
    if (m_pLayout->pHelpFile)
        m_pScene->NewImageSet(GAME_GetEditionPath(m_pLayout->pHelpFile), m_pLayout->nHelpSet, 1, 3, nullptr, true);
    if (m_pLayout->bWeatherAndTime)
        for (const SPicture& picture : WEATHER_PICTURES)
            m_pScene->NewImageSet(GAME_GetEditionPath(picture.pFile), picture.nSet, 1, picture.nColumns, nullptr, true);
    m_pScene->NewImageSet(GAME_GetEditionPath(m_pLayout->pNextPageFile), LAYOUT_SET_NEXT_PAGE, 1, 3, nullptr, true);
    m_pScene->NewImageSet(GAME_GetEditionPath(m_pLayout->pPreviousPageFile), LAYOUT_SET_PREVIOUS_PAGE, 1, 3, nullptr,
                          true);
    m_pScene->NewImageSet(GAME_GetEditionPath("images\\tctc\\tctc_icon_HQDivSlot.bmp"), SET_PLAIN_HQ_SLOT, 1, 1,
                          nullptr, true);
    m_pScene->NewImageSet(GAME_GetEditionPath("images\\tctc\\tctc_icon_ReserveDivSlot.bmp"), SET_PLAIN_RESERVE_SLOT, 1,
                          1, nullptr, true);
    // Loads the nine icons in file order, moved by the layout's shift. The same shift is added in
    // SlotPictureOfBehaviour and taken off in SlotBehaviourOfPicture, so all three must agree.
    for (int32_t i = 0; i < 9 && m_pLayout->bBehaviourPictures; ++i)
        m_pScene->NewImageSet(
            GAME_GetEditionPath((std::string("images\\tctc\\") + SLOT_ICON_FILES[i] + ".bmp").c_str()),
            SET_STANDARD_AGGRESSIVE + m_pLayout->nSlotPictureShift + i, 1, 1, nullptr, true);
    const int32_t nColour = m_TctcInfo.m_aNationColor[m_nOwnArmy];
    LoadPortraitIconSets();
    // A colour outside 0 to 20 falls back to the first picture: colour 5 loads file 306, while -1
    // or 21 loads file 301.
    const int32_t nDotFile = FILE_FIRST_UNIT_DOT + (nColour >= 0 && nColour < UNIT_DOT_COLOURS ? nColour : 0);
    m_pScene->NewImageSet(FILE_GetFileName(nDotFile), SET_DOTS, 1, 3, nullptr, false);
}

// Creates the sprites from the sets loaded by CreateInterface. The map picture has to come first,
// because CreateDetachmentSlots measures it to find the centre about which the places turn.
void CDDModeTctcBexa::CreateDivisionSlots()
{
    m_pScene->NewSprite1(SET_PREVIEW, SPRITE_MAP_PREVIEW, m_pLayout->ptPreview.x, m_pLayout->ptPreview.y, -1);
    CreateDetachmentSlots();
    CreateButtons();
    CreatePageAndSortButtons();
    CreateSlotIcons();
    for (int32_t j = 0; j < ROSTER_SIZE; ++j)
        CreateRosterEntry(j);
    m_nRosterFirst = 0;
    // The dots start far off the screen and get their places later. IDs run slot by slot: slot s,
    // dot d has SPRITE_FIRST_DOT + s * DOTS_PER_SLOT + d, so changing DOTS_PER_SLOT shifts every
    // ID after the first slot.
    if (CDDImageSet* pDots = m_pScene->GetImageSet(SET_DOTS))
        for (int32_t s = 0; s < FORMATION_SLOTS; ++s)
            for (int32_t d = 0; d < DOTS_PER_SLOT; ++d)
                m_aUnitDots[s][d] =
                    m_pScene->NewSprite2(pDots, SPRITE_FIRST_DOT + s * DOTS_PER_SLOT + d, -1000, -1000, -1);
    const struct
    {
        int32_t nFile, nSprite;
        const char* pTip;
    } handles[] = {{FILE_ROTATE_HANDLE, SPRITE_ROTATE_HANDLE, "LOCALTEXT_STD_TOOLTIP_TCTC_ICON_DIVSLOTROTATE"},
                   {FILE_MOVE_HANDLE, SPRITE_MOVE_HANDLE, "LOCALTEXT_STD_TOOLTIP_TCTC_ICON_DIVSLOTMOVE"},
                   {FILE_PREVIOUS_HANDLE, SPRITE_PREVIOUS_HANDLE, "LOCALTEXT_STD_TOOLTIP_TCTC_ICON_DIVSLOTPREVFORM"},
                   {FILE_NEXT_HANDLE, SPRITE_NEXT_HANDLE, "LOCALTEXT_STD_TOOLTIP_TCTC_ICON_DIVSLOTNEXTFORM"}};
    // There is one set of four handles for the whole screen, not one for each slot, and they start
    // hidden. Each handle's image set takes the sprite's ID plus 2000.
    for (const auto& handle : handles)
        if (CDDSprite* pHandle = m_pScene->NewImageSetSprite(FILE_GetFileName(handle.nFile), handle.nSprite + 2000,
                                                             handle.nSprite, 1, 1, -1, -1, HANDLE_DEPTH, true))
        {
            pHandle->SetVisible(false);
            AddToolTip(pHandle, handle.pTip);
        }
}

// Accepts a null sprite, so the callers can pass the result of a failed creation straight on. All
// tips appear at the layout's one fixed point and not beside their sprites.
void CDDModeTctcBexa::AddToolTip(CDDSprite* pSprite, const char* pTag)
{
    const CPoint2i& at = m_pLayout->ptToolTip;
    // A tag the text file lacks leaves the sprite without a tip; a layout without tips has none.
    if (!m_pLayout->bToolTips)
        return;
    if (const CTextBlock* pTip = pSprite && m_pScene ? DLG_GetTextTemplate(pTag) : nullptr)
        m_pScene->NewToolTip(pSprite, pTip, at.x, at.y);
}

// Places the eight detachment slots and their arrows around the map picture. Index k means left
// strikes for 0 to 2, right strikes for 3 to 5, then the left and the right delay; GetDropRefusal
// and GetDetachmentArrowSet count on this order.
void CDDModeTctcBexa::CreateDetachmentSlots()
{
    const CDDSprite* pPreview = m_pScene->GetSprite(SPRITE_MAP_PREVIEW);
    CDDImageSet* pSlotSet = m_pScene->GetImageSet(SET_PLAIN_SLOT);
    if (!pPreview || !pSlotSet)
        return;
    // The places are given for a map of the picture's size at the layout's corner; the army's
    // facing turns them about the picture's centre.
    const CPoint2i corner = m_pLayout->ptPreview;
    const CPoint2i c(corner.x + pPreview->m_nWidth / 2, corner.y + pPreview->m_nHeight / 2);
    const int32_t nDirection = m_TctcInfo.m_aArmyFacing[m_nOwnArmy].GetDirection(8);
    // The table is drawn for direction 2, which needs no turn. Directions 6, 4 and 0 turn by a
    // half or a quarter circle; any other value is treated like 2, as in GetDetachmentArrowSet.
    const double dTurn = nDirection == 6   ? std::numbers::pi
                         : nDirection == 4 ? std::numbers::pi / 2
                         : nDirection == 0 ? -std::numbers::pi / 2
                                           : 0.0;
    // The order must match nRule below: left strike, right strike, left delay, right delay.
    const bool abAllowed[] = {IsLeftStrikeAllowed(m_nOwnArmy), IsRightStrikeAllowed(m_nOwnArmy),
                              IsLeftDelayAllowed(m_nOwnArmy), IsRightDelayAllowed(m_nOwnArmy)};
    for (int32_t k = 0; k < 8; ++k)
    {
        CPoint2i place = DETACHMENT_PLACES[k];
        if (DETACHMENT_ON_TOP_ROW[k])
            place.y = m_pLayout->nDetachmentTopY;
        // Turning works about the origin, so the centre is taken off first and added again
        // afterwards. With a picture of 500 by 500 at (34, 168) the centre is (284, 418). The
        // place (373, 170) becomes (89, -248), a half turn makes it (-89, 248), and it ends at
        // about (195, 666).
        place = place - c;
        place.Rotate(dTurn, false);
        place = place + c;
        // Maps the eight places to the four permissions: 0 to 2 give 0, 3 to 5 give 1, 6 gives 2
        // and 7 gives 3.
        const int32_t nRule = k < 3 ? 0 : k < 6 ? 1 : k == 6 ? 2 : 3;
        // The arrow shows where the detachment goes in; its slot lies over it.
        CDDSprite* pArrow = nullptr;
        if (CDDImageSet* pArrowSet = m_pScene->GetImageSet(GetDetachmentArrowSet(nDirection, k)))
            pArrow = m_pScene->NewSprite2(pArrowSet, SPRITE_FIRST_DETACHMENT_ARROW + k, place.x, place.y,
                                          place.y + ICON_DEPTH_OVER_Y_DETACHMENT);
        if (pArrow)
        {
            pArrow->MoveTo(place, true);
            pArrow->SetVisible(abAllowed[nRule] || !m_pLayout->bHideForbiddenDetachments);
        }
        CDivisionSlotEntry& slot = m_aDivisionSlots[FIRST_LEFT_STRIKE + k];
        // One deeper than the arrow at the same place, which keeps the slot on top: for y 170 the
        // arrow has depth 1170 and the slot 1171.
        slot.m_pIconSprite = m_pScene->NewSprite2(pSlotSet, SPRITE_FIRST_DETACHMENT_ICON + k, place.x, place.y,
                                                  place.y + ICON_DEPTH_OVER_Y_DETACHMENT + 1);
        if (!slot.m_pIconSprite)
            continue;
        slot.m_pIconSprite->MoveTo(place, true);
        slot.m_pIconSprite->m_nUserData1 = k <= 5 ? DETACHMENT_KIND_STRIKE : DETACHMENT_KIND_DELAY;
        AddToolTip(slot.m_pIconSprite,
                   k <= 5 ? "LOCALTEXT_STD_TOOLTIP_TCTC_DIV_SLOT_STRIKE" : "LOCALTEXT_STD_TOOLTIP_TCTC_DIV_SLOT_DELAY");
        // Read after the move, so that it is the final place on the screen. It is filled for a
        // forbidden detachment as well, even when its icon is then hidden.
        slot.m_Rect = slot.m_pIconSprite->GetRect();
        slot.m_pIconSprite->SetVisible(abAllowed[nRule] || !m_pLayout->bHideForbiddenDetachments);
    }
}

// Chooses the picture that fits the army's facing, using the same grouping of k as the slots. For
// direction 6 and k = 4, a right strike, the result is SET_ARROW_DOWN, since the turned bottom row
// now lies at the top.
int32_t CDDModeTctcBexa::GetDetachmentArrowSet(int32_t nDirection, int32_t k)
{
    // Per direction: the left strikes', the right strikes' and the delays' pictures.
    struct SArrows
    {
        int32_t nLeft, nRight, nDelay;
    };
    const SArrows arrows = nDirection == 6   ? SArrows{SET_ARROW_UP, SET_ARROW_DOWN, SET_DELAY_LEFT}
                           : nDirection == 4 ? SArrows{SET_ARROW_LEFT, SET_ARROW_RIGHT, SET_DELAY_UP}
                           : nDirection == 0 ? SArrows{SET_ARROW_RIGHT, SET_ARROW_LEFT, SET_DELAY_DOWN}
                                             : SArrows{SET_ARROW_DOWN, SET_ARROW_UP, SET_DELAY_RIGHT};
    return k < 3 ? arrows.nLeft : k < 6 ? arrows.nRight : arrows.nDelay;
}

// Creates the buttons at the places the layout gives. A button whose image set is missing comes
// back as null, so each direct use of one is guarded. The behaviour button comes last, because a
// layout without behaviour pictures returns before it.
void CDDModeTctcBexa::CreateButtons()
{
    auto button = [this](int32_t nSet, int32_t nID, const CPoint2i& at) { return NewScreenButton(nSet, nID, at); };
    // OK, leave and the automatic deployment carry their marks (a tick, a cross, three dots) in
    // their pictures.
    const SLayout& layout = *m_pLayout;
    m_pOKButton = button(SET_OK, SPRITE_OK, layout.ptOK);
    AddToolTip(m_pOKButton, "LOCALTEXT_STD_TOOLTIP_TCTC_BTN_OK");
    m_pLeaveButton = button(SET_LEAVE, SPRITE_LEAVE, layout.ptLeave);
    CDDCmdBtn* pHelp = layout.bHelpButton ? button(layout.nHelpSet, layout.nHelpSprite, layout.ptHelp) : nullptr;
    SetButtonLabel(pHelp, layout.nHelpLabelText, layout.pHelpLabelTag, CPoint2i(2, 2));
    AddToolTip(pHelp, "LOCALTEXT_STD_TOOLTIP_TCTC_BTN_HELP");
    // The label belongs to the button; it is centred on the plate.
    if (auto* pLabel = pHelp ? dynamic_cast<CTextBlock*>(pHelp->m_pActiveLabel) : nullptr)
    {
        // The label starts 2 pixels inside the plate, so 4 less than the button's width leaves an
        // equal margin on both sides: a plate of 100 gives 96. This has to follow SetButtonLabel,
        // which the label comes from.
        pLabel->m_nWidth = pHelp->m_nWidth - 4;
        pLabel->m_nAlignment = TEXT_ALIGN_CENTRE;
    }
    AddToolTip(button(SET_AUTO_DEPLOY, SPRITE_AUTO_DEPLOY, layout.ptAutoDeploy),
               "LOCALTEXT_STD_TOOLTIP_TCTC_BTN_AUTODEPLOY");
    CDDCmdBtn* pNext = button(SET_NEXT_FORMATION, SPRITE_NEXT_FORMATION, layout.ptNextFormation);
    CDDCmdBtn* pPrevious = button(SET_PREVIOUS_FORMATION, SPRITE_PREVIOUS_FORMATION, layout.ptPreviousFormation);
    AddToolTip(pNext, "LOCALTEXT_STD_TOOLTIP_TCTC_BTN_NEXTFORMATION");
    AddToolTip(pPrevious, "LOCALTEXT_STD_TOOLTIP_TCTC_BTN_PREVFORMATION");
    // On a map with fixed deployment the arrows stay visible but dim. HandleLeftButtonUpHere and
    // HandleKeyUp test the lock as well, so the look is not the only bar.
    for (CDDCmdBtn* pFormationButton : {pNext, pPrevious})
        if (pFormationButton && IsFormationLocked())
            pFormationButton->SetTranslucentAlpha(true, DIM_ALPHA);
    // The mode indexes BEHAVIOUR_TAGS below, so a value out of range is brought back to 0 before
    // any use.
    if (m_nInitBehaviourMode < 0 || m_nInitBehaviourMode > 3)
        m_nInitBehaviourMode = 0;
    if (layout.bWeatherAndTime)
        CreateAttackTimeButton();
    if (!layout.bBehaviourPictures)
        return;
    CDDCmdBtn* pBehaviour = button(SET_BEHAVIOUR_BUTTON, layout.nBehaviourSprite, layout.ptBehaviour);
    SetButtonLabel(pBehaviour, TEXT_FIRST_BEHAVIOUR + m_nInitBehaviourMode, BEHAVIOUR_TAGS[m_nInitBehaviourMode],
                   CPoint2i(2, 2));
    AddToolTip(pBehaviour, "LOCALTEXT_STD_TOOLTIP_TCTC_DIV_BEHAVIOUR_BUTTON");
}

// Gives null when the image set was not loaded; callers have to allow for that.
CDDRolloverCmdBtn* CDDModeTctcBexa::NewScreenButton(int32_t nSet, int32_t nID, const CPoint2i& at)
{
    CDDImageSet* pSet = m_pScene->GetImageSet(nSet);
    return pSet ? m_pScene->NewRolloverCmb(pSet, nID, at.x, at.y, BUTTON_DEPTH, false, CPoint2i(0, 3)) : nullptr;
}

// Brings the stored choice into order before it labels the button. Valid choices are 0, 1 and 3;
// anything else becomes 3.
void CDDModeTctcBexa::CreateAttackTimeButton()
{
    auto button = [this](int32_t nSet, int32_t nID, const CPoint2i& at) { return NewScreenButton(nSet, nID, at); };
    if (m_nAttackTimeChoice != 0 && m_nAttackTimeChoice != 1)
        m_nAttackTimeChoice = 3;
    // The choices have a gap but the labels do not, so choice 3 uses label 2, while 0 and 1 are
    // their own labels.
    const int32_t nTimeLabel = m_nAttackTimeChoice == 3 ? 2 : m_nAttackTimeChoice;
    CDDCmdBtn* pTime = button(SET_ATTACK_TIME, SPRITE_ATTACK_TIME, ATTACK_TIME_AT);
    SetButtonLabel(pTime, TEXT_FIRST_ATTACK_TIME + nTimeLabel, ATTACK_TIME_TAGS[nTimeLabel], CPoint2i(2, 2));
    // The tip says why the hour cannot be chosen when it cannot.
    AddToolTip(pTime, m_TctcInfo.m_nGameType == GAME_TYPE_NETWORK
                          ? "LOCALTEXT_STD_TOOLTIP_TCTC_ATTACK_TIME_BUTTON_MULTIPLAY"
                      : m_bAttackTimeByEnemy ? "LOCALTEXT_STD_TOOLTIP_TCTC_ATTACK_TIME_BUTTON_DIMMED"
                                             : "LOCALTEXT_STD_TOOLTIP_TCTC_ATTACK_TIME_BUTTON");
    if (pTime && (m_TctcInfo.m_nGameType == 2 || m_bAttackTimeByEnemy))
        pTime->SetTranslucentAlpha(true, 0.5f);
}

// Without a battlefield the formation counts as free to change.
bool CDDModeTctcBexa::IsFormationLocked() const
{
    return m_pBattlefield && m_pBattlefield->IsFixedDeploymentMap();
}

// Creates one icon for each formation slot, off the screen until it is placed. With behaviour
// pictures each begins as stand ground, and ReadSlotBehaviours would read that back for a slot
// whose icon is never changed.
void CDDModeTctcBexa::CreateSlotIcons()
{
    for (int32_t s = 0; s < FORMATION_SLOTS; ++s)
    {
        CDivisionSlotEntry& slot = m_aDivisionSlots[s];
        const int32_t nPicture = m_pLayout->bBehaviourPictures ? SlotPictureOfBehaviour(BEHAVIOUR_STAND_GROUND, s)
                                 : s == 0                      ? SET_PLAIN_HQ_SLOT
                                 : SlotKind(s) == 1            ? SET_PLAIN_RESERVE_SLOT
                                                               : SET_PLAIN_SLOT;
        CDDImageSet* pSet = m_pScene->GetImageSet(nPicture);
        slot.m_pIconSprite = pSet ? m_pScene->NewSprite2(pSet, SPRITE_FIRST_SLOT_ICON + s, -1000, -1000, -1) : nullptr;
        if (!slot.m_pIconSprite)
            continue;
        // The kind stays with the icon even when its picture changes to show another behaviour.
        slot.m_pIconSprite->m_nUserData1 = SlotKind(s);
        AddToolTip(slot.m_pIconSprite,
                   s == 0 ? "LOCALTEXT_STD_TOOLTIP_TCTC_DIV_SLOT_HQ" : "LOCALTEXT_STD_TOOLTIP_TCTC_DIV_SLOT");
    }
}

// Finds the picture for a behaviour and a slot, before the layout's shift, or -1 for a code that
// is none of the three. For BEHAVIOUR_DEFEND in slot 7 the offset is 1 and the kind is reserve,
// which gives SET_RESERVE_AGGRESSIVE + 1.
int32_t CDDModeTctcBexa::PictureOfBehaviour(int32_t nBehaviour, int32_t nSlot)
{
    int32_t nIndex = -1;
    for (int32_t i = 0; i < 3; ++i)
        if (BEHAVIOURS[i] == nBehaviour)
            nIndex = i;
    if (nIndex < 0)
        return -1;
    const int32_t nKind = SlotKind(nSlot);
    const int32_t nFirst = nKind == 0   ? SET_HQ_AGGRESSIVE
                           : nKind == 1 ? SET_RESERVE_AGGRESSIVE
                                        : SET_STANDARD_AGGRESSIVE;
    return nFirst + nIndex;
}

int32_t CDDModeTctcBexa::SlotPictureOfBehaviour(int32_t nBehaviour, int32_t nSlot) const
{
    const int32_t nPicture = PictureOfBehaviour(nBehaviour, nSlot);
    // The -1 must pass through unshifted, or SetSlotBehaviourIcons would take it for a real image
    // set.
    return nPicture == -1 ? -1 : nPicture + m_pLayout->nSlotPictureShift;
}

// The reverse of SlotPictureOfBehaviour: the shift comes off before the lookup.
int32_t CDDModeTctcBexa::SlotBehaviourOfPicture(int32_t nImageSetID) const
{
    return BehaviourOfPicture(nImageSetID - m_pLayout->nSlotPictureShift);
}

// The nine pictures lie in a row, three for each kind, so the remainder by 3 drops the kind and
// leaves the behaviour. Offset 5, the last reserve picture, gives 5 % 3 = 2, stand ground. Any
// other set, such as the plain slot, gives 0, which ReadSlotBehaviours takes as no behaviour.
int32_t CDDModeTctcBexa::BehaviourOfPicture(int32_t nImageSetID)
{
    const int32_t nIndex = nImageSetID - SET_STANDARD_AGGRESSIVE;
    return nIndex >= 0 && nIndex < 9 ? BEHAVIOURS[nIndex % 3] : 0;
}

// Loads the given formation into the working copy and then sets the slot icons for the mode. The
// icons are more than display: ReadSlotBehaviours later takes the orders from their image sets.
// With -1, or an ID not in the list, the working copy stays as it is.
void CDDModeTctcBexa::SetSlotBehaviourIcons(int32_t nFormationID, int32_t nMode)
{
    if (nFormationID != -1)
        if (const CArmyFormation* pFormation = m_FormationSet.m_ArmyFormations.GetFormation(nFormationID))
        {
            // The old conditions are cleared before the copy, as in AddChangedFormation. This part
            // runs even without a scene, so the formation changes when no icons can be drawn.
            m_ArmyFormation.m_BattleConditions.DeleteAll(true);
            CopyArmyFormation(m_ArmyFormation, *pFormation);
        }
    if (!m_pScene || !m_pLayout->bBehaviourPictures)
        return;
    for (int32_t s = 0; s < FORMATION_SLOTS; ++s)
    {
        int32_t nBehaviour = 0;
        if (nMode == 1)
            nBehaviour = BEHAVIOUR_AGGRESSIVE;
        else if (nMode == 2)
            nBehaviour = BEHAVIOUR_DEFEND;
        else if (nMode == 3)
            nBehaviour = BEHAVIOUR_STAND_GROUND;
        else if (nMode == 0)
        {
            // Mode 0 takes the formation's own code for this slot. With -1 the slot goes on
            // showing whatever it showed before, be it from an earlier formation or from another
            // mode.
            const int32_t nCode = m_ArmyFormation.m_anSlotOrderFlags[s];
            if (nCode == -1)
                continue; // the slot keeps its icon
            nBehaviour = nCode;
        }
        else
            continue;
        // A code of none of the three shows the plain slot.
        const int32_t nPicture = SlotPictureOfBehaviour(nBehaviour, s);
        CDDImageSet* pSet = m_pScene->GetImageSet(nPicture == -1 ? SET_PLAIN_SLOT : nPicture);
        // Only the picture is exchanged; the sprite, its place and its tip remain. If the image
        // set is not loaded the old picture stays, and with it the behaviour that will be read
        // back.
        if (CDDSprite* pIcon = m_pScene->GetSprite(SPRITE_FIRST_SLOT_ICON + s); pIcon && pSet)
            pIcon->m_pImageSet = pSet;
    }
}

// Writes the final order of every slot into the working formation, so that after this call none is
// left at -1. ConfirmDeployment calls it before the deployment goes on.
void CDDModeTctcBexa::ReadSlotBehaviours()
{
    // Without behaviour pictures the formation's own codes stand; one it leaves unset stands its
    // ground.
    if (!m_pLayout->bBehaviourPictures)
    {
        for (int32_t s = 0; s < FORMATION_SLOTS; ++s)
            if (m_ArmyFormation.m_anSlotOrderFlags[s] == -1)
                m_ArmyFormation.m_anSlotOrderFlags[s] = BEHAVIOUR_STAND_GROUND;
        return;
    }
    // Once set, this stays set for the remaining slots. If slots 0 and 1 show aggressive, slot 2
    // is plain and slot 3 shows defend, then 0 and 1 keep aggressive and everything from slot 2
    // on, slot 3 included, stands its ground.
    bool bBroken = false;
    for (int32_t s = 0; s < FORMATION_SLOTS; ++s)
    {
        const CDDSprite* pIcon = m_pScene ? m_pScene->GetSprite(SPRITE_FIRST_SLOT_ICON + s) : nullptr;
        // A missing scene, icon or image set gives 0, the same as a picture without a behaviour.
        const int32_t nCode = pIcon && pIcon->GetImageSet() ? SlotBehaviourOfPicture(pIcon->GetImageSet()->GetID()) : 0;
        // From the first slot without a behaviour picture on, every slot stands its ground.
        bBroken = bBroken || nCode == 0;
        m_ArmyFormation.m_anSlotOrderFlags[s] = bBroken ? BEHAVIOUR_STAND_GROUND : nCode;
    }
}

void CDDModeTctcBexa::StepBehaviourMode(bool bForwards)
{
    // Plain slots carry the formation's own orders: there is no mode to step.
    if (!m_pLayout->bBehaviourPictures)
        return;
    // Adding 3 modulo 4 is one step back without going negative: from 0 it leads to 3, and from 3
    // a step forwards leads to 0.
    m_nInitBehaviourMode = (m_nInitBehaviourMode + (bForwards ? 1 : 3)) % 4;
    if (m_pScene)
        if (auto* pButton = dynamic_cast<CDDCmdBtn*>(m_pScene->GetSprite(m_pLayout->nBehaviourSprite)))
            SetButtonLabel(pButton, TEXT_FIRST_BEHAVIOUR + m_nInitBehaviourMode, BEHAVIOUR_TAGS[m_nInitBehaviourMode],
                           CPoint2i(2, 2));
    // Selecting the same formation again is what redraws the icons for the new mode. It also
    // reloads the working copy from the list when the list has that ID.
    SelectArmyFormation(m_ArmyFormation.m_nID);
}

// The working copy and the icons are brought up to date first, so the base finds the new formation
// already in place when it runs.
void CDDModeTctcBexa::SelectArmyFormation(int32_t nFormationID)
{
    SetSlotBehaviourIcons(nFormationID, m_nInitBehaviourMode);
    CDDModeTctc::SelectArmyFormation(nFormationID);
}

// Takes -1 to mean the working formation. IDs from 1 to m_nHighestReadFormationID have a tag of
// their own; any other ID uses the common text for none. If the text found is empty or a lone
// question mark, the formation's name is used, and an unknown formation gives an empty string.
std::u16string CDDModeTctcBexa::GetFormationDescription(int32_t nFormationID)
{
    const int32_t nID = nFormationID == -1 ? m_ArmyFormation.m_nID : nFormationID;
    const std::string tag = nID >= 1 && nID <= m_nHighestReadFormationID
                                ? "LOCALTEXT_Bexa_TCTC_ARMY_FORMATION_DESC_FORMATION_ID" + std::to_string(nID)
                                : std::string("LOCALTEXT_Jusk_TCTC_ARMY_FORMATION_DESC_NONE");
    const CTextBlock* pTemplate = DLG_GetTextTemplate(tag.c_str());
    const std::u16string text = pTemplate ? std::u16string(pTemplate->GetText()) : std::u16string();
    if (!text.empty() && text != u"?")
    {
        // The text is broken into lines to fit the panel; without the font it cannot be measured
        // and is returned unbroken.
        const CGameFont* pFont = UI_GetFont(DESCRIPTION_FONT);
        return pFont ? TEXT_Wrap(*pFont, text, DESCRIPTION_WIDTH) : text;
    }
    // A formation without its own text shows its name.
    const CArmyFormation* pFormation = m_FormationSet.m_ArmyFormations.GetFormation(nID);
    return pFormation ? Widen(pFormation->GetName()) : std::u16string();
}

// Keeps the working formation if the list still has it, and otherwise takes the first in the list.
// The result is -1 when the list is empty, so the caller must be ready for that.
int32_t CDDModeTctcBexa::ChooseStartFormation() const
{
    if (m_ArmyFormation.m_nID != -1 && m_FormationSet.m_ArmyFormations.GetFormation(m_ArmyFormation.m_nID))
        return m_ArmyFormation.m_nID;
    const CArmyFormationList& armies = m_FormationSet.m_ArmyFormations;
    // The count is tested first because the first element of an empty list must not be read.
    return armies.GetCount() > 0 ? (*armies.begin())->m_nID : -1;
}
