// Forming and editing an army in the castle's army panel: the player chooses officers among the
// castle's persons, gives the one he equips a unit type (which fills his troops from the castle's
// stock) and a number of troops, names the marshal and the supplies the army takes along, and
// confirms. The castle's order operations decide: who may join, how many soldiers there are, who
// must command. The panel keeps only the choice, so that Cancel and a refused order change
// nothing of the campaign.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace
{
// Columns of the button picture handed to SetCellColumn: the pressed one marks the officer's unit
// type and the army open for editing.
constexpr int32_t FORMING_LOOK_NORMAL = 0;
constexpr int32_t FORMING_LOOK_PRESSED = 2;
// The alpha SetActive gives a button whose action is not available now; the button stays in view.
constexpr float INACTIVE_ALPHA = 0.35f;
constexpr const char* BUTTON_PATH = "images\\wrld\\wrld_btn_ArmyCommand.bmp";
constexpr const char* ARROW_UP_PATH = "images\\wrld\\wrld_btn_ArmyListUp.bmp";
constexpr const char* ARROW_DOWN_PATH = "images\\wrld\\wrld_btn_ArmyListDown.bmp";
constexpr const char* BAR_PATH = "images\\wrld\\wrld_slider_bar.bmp";
constexpr const char* KNOB_PATH = "images\\wrld\\wrld_slider_knob.bmp";
constexpr const char* GOLD_KNOB_PATH = "images\\wrld\\wrld_slider_knob_gold.bmp";
constexpr const char* TEXT_PATH = "images\\cmn\\cmn_cell_clear.bmp";
// One picture and set serve both the command buttons and the army icons beside them.
constexpr int32_t BUTTON_SET = 203310;
constexpr int32_t ARROW_UP_SET = 203311;
// The list's arrows right of the table, on the frame.
constexpr int32_t LIST_ARROW_X = 581;
constexpr int32_t LIST_ARROW_Y = 50;
constexpr int32_t ARROW_DOWN_SET = 203312;
constexpr int32_t BAR_SET = 203313;
constexpr int32_t KNOB_SET = 203314;
constexpr int32_t GOLD_KNOB_SET = 203315;
constexpr int32_t TEXT_SET = 203304;
// Must equal the riflemen's nType in UNIT_TYPE_BUTTONS, since BuildUnitTypeSelection compares the
// two to leave that button out.
constexpr int32_t FORMING_RIFLEMEN_TYPE = 3;
// The command row under the unit-type panel.
constexpr int32_t COMMAND_ROW_Y = 446;
// Taken from the knob's x so that its middle, not its left edge, marks the value. Building and
// UpdateSlider both use it and must agree, or the knob jumps at its first update.
constexpr int32_t KNOB_HALF_WIDTH = 5;

// A command button on the army panel, placed from the frame's corner. The two texts are keys, not
// the words shown.
struct SControl
{
    int32_t nID;
    int32_t x, y;
    const char* pCaption;
    const char* pToolTip;
};
const SControl COMMAND_BUTTONS[] = {
    {CDDModeWrld::ARMY_OK_BUTTON, 18, COMMAND_ROW_Y, "LOCALTEXT_ARMY_BUTTON_OK",
     "LOCALTEXT_STD_TOOLTIP_ARMY_BUTTON_OK"},
    {CDDModeWrld::ARMY_CANCEL_BUTTON, 134, COMMAND_ROW_Y, "LOCALTEXT_ARMY_BUTTON_CANCEL",
     "LOCALTEXT_STD_TOOLTIP_ARMY_BUTTON_CANCEL"},
    {CDDModeWrld::ARMY_DISBAND_BUTTON, 250, COMMAND_ROW_Y, "LOCALTEXT_ARMY_BUTTON_DISBAND",
     "LOCALTEXT_STD_TOOLTIP_ARMY_BUTTON_DISBAND"},
    {CDDModeWrld::ARMY_MARSHAL_BUTTON, 700, 346, "LOCALTEXT_ARMY_BUTTON_MARSHAL",
     "LOCALTEXT_STD_TOOLTIP_ARMY_BUTTON_MARSHAL"},
    {CDDModeWrld::CLOSE_ARMY_PANEL_BUTTON, 884, COMMAND_ROW_Y, "LOCALTEXT_ARMY_BUTTON_CLOSE",
     "LOCALTEXT_STD_TOOLTIP_ARMY_BUTTON_CLOSE"},
};
// The text cells: sprite, place, width and the caption key (null: a value filled later).
struct STextCell
{
    // nWidth counts only for cells with a null key, which become value fields; a captioned cell
    // goes through AttachLabel and its width is not read.
    int32_t nID;
    int32_t x, y, nWidth;
    const char* pKey;
};
// Places are measured from the army frame, even for the troop count, which hangs on the unit-type
// panel. BuildArmyCreationPanel takes the panel's origin off again, so that cell ends at 268, 69
// within the panel.
const STextCell TEXT_CELLS[] = {
    {CDDModeWrld::ARMY_TITLE_SPRITE, 660, 6, 340, nullptr},
    {CDDModeWrld::ARMY_OFFICERS_LABEL_SPRITE, 18, 298, 90, "LOCALTEXT_ARMY_SELECTION_OFFICERS"},
    // Beside the row of the chosen officers' portraits and its arrows.
    {CDDModeWrld::ARMY_OFFICERS_TEXT_SPRITE, 522, 298, 468, nullptr},
    // The soldiers' count between their caption and their slider on the unit-type panel.
    {CDDModeWrld::ARMY_TROOP_TEXT_SPRITE, CDDModeWrld::UNIT_TYPE_PANEL_X + 268, CDDModeWrld::UNIT_TYPE_PANEL_Y + 69, 94,
     nullptr},
    // The army's supplies right of the unit-type panel, under the marshal's button.
    {CDDModeWrld::ARMY_SUPPLY_LABEL_SPRITE, 614, 384, 90, "LOCALTEXT_ARMY_SELECTION_SUPPLIES"},
    {CDDModeWrld::ARMY_SUPPLY_TEXT_SPRITE, 912, 384, 90, nullptr},
};
// The troop slider on the unit-type panel, the supply slider on the frame.
constexpr int32_t TROOP_BAR_X = CDDModeWrld::UNIT_TYPE_PANEL_X + 366;
// Given from the frame like the text cells: with the panel's origin taken off, the bar stands at
// 366, 76 on the unit-type panel and its knob starts at 361, 72.
constexpr int32_t TROOP_BAR_Y = CDDModeWrld::UNIT_TYPE_PANEL_Y + 76;
constexpr int32_t SUPPLY_BAR_X = 704;
constexpr int32_t SUPPLY_BAR_Y = 390;
// The unit-type buttons: a picture each, two by two left of the officer's portrait, the riflemen's
// under the cavalry's and the spearmen's.
struct SUnitTypeButton
{
    // The type as the castle's order operations number it; GetUnitTypeSpriteID turns it into the
    // button's sprite ID, so the order of the table's rows is free.
    int32_t nType;
    const char* pPath;
    int32_t nSet;
    int32_t x, y;
    const char* pToolTip;
};
// Unlike the text cells, these places are measured from the unit-type panel itself and go to the
// sprites unchanged.
const SUnitTypeButton UNIT_TYPE_BUTTONS[] = {
    {2, "images\\wrld\\wrld_btn_choose_unittype_cavalry.BMP", 203259, 3, 22,
     "LOCALTEXT_STD_TOOLTIP_WRLD_ARMY_SELECTION_BTN_CAVALRY"},
    {0, "images\\wrld\\wrld_btn_choose_unittype_spearman.BMP", 203260, 3, 55,
     "LOCALTEXT_STD_TOOLTIP_WRLD_ARMY_SELECTION_BTN_LINF"},
    {1, "images\\wrld\\wrld_btn_choose_unittype_swordman.BMP", 203261, 64, 22,
     "LOCALTEXT_STD_TOOLTIP_WRLD_ARMY_SELECTION_BTN_HINF"},
    {4, "images\\wrld\\wrld_btn_choose_unittype_archer.BMP", 203262, 64, 55,
     "LOCALTEXT_STD_TOOLTIP_WRLD_ARMY_SELECTION_BTN_ARCHERS"},
    {3, "images\\wrld\\wrld_btn_choose_unittype_rifleman.BMP", 203263, 3, 88,
     "LOCALTEXT_BEXA_TOOLTIP_WRLD_ARMY_SELECTION_BTN_RIFLEMEN"},
};
constexpr const char* UNIT_PANEL_PATH = "images\\wrld\\dlg_Army_selection.bmp";
constexpr int32_t UNIT_PANEL_SET = 203080;

// The officer's soldiers belong to the unit-type panel; the rest of the controls to the army panel.
bool IsOnUnitTypePanel(int32_t nID)
{
    // Both the parent and the offset of a control follow from this list. A control added to the
    // unit-type panel has to be named here, or it is hung on the frame and stays in view when the
    // panel is hidden.
    return nID == CDDModeWrld::ARMY_TROOP_LABEL_SPRITE || nID == CDDModeWrld::ARMY_TROOP_TEXT_SPRITE ||
           nID == CDDModeWrld::TROOP_SLIDER_BAR || nID == CDDModeWrld::TROOP_SLIDER_KNOB;
}

// The digits and the minus sign are plain ASCII, so widening char by char gives correct UTF-16.
std::u16string Number(int32_t n)
{
    const std::string text = std::to_string(n);
    return std::u16string(text.begin(), text.end());
}

// A null key or one without a text block gives an empty string, so callers can join the result
// without a test.
std::u16string KeyText(const char* pKey)
{
    const CTextBlock* pText = pKey ? DLG_GetTextTemplate(pKey) : nullptr;
    return pText ? pText->GetTextString() : std::u16string();
}

// Prefers the localized name and falls back to the full name when that is null or empty.
std::u16string PersonName(CPerson& person)
{
    const WCHAR* pName = person.GetLocalizedName();
    if (pName && *pName)
        return pName;
    // Each byte becomes the code unit of the same number. The cast to unsigned char keeps high
    // bytes positive: where char is signed, 0xE9 would otherwise widen to 0xFFE9 instead of
    // 0x00E9.
    std::u16string text;
    for (const char* p = person.GetFullName(); p && *p; ++p)
        text += static_cast<char16_t>(static_cast<unsigned char>(*p));
    return text;
}

// Shows a button as available or not. A null button is accepted, so the result of GetSprite can be
// passed straight in. The methods behind the buttons still test their own conditions, as
// SetOfficerUnitType does.
void SetActive(CDDSprite* pButton, bool bActive)
{
    if (!pButton)
        return;
    // The alpha reaches the caption only while the button is translucent: an active button is
    // made opaque again after its caption is.
    if (bActive)
        pButton->SetAlpha(1.0f);
    pButton->SetTranslucent(!bActive, true);
    // Here the order is the reverse: the button is already translucent, so the fading reaches its
    // caption too.
    if (!bActive)
        pButton->SetAlpha(INACTIVE_ALPHA);
}
} // namespace

// The common way to make the panel's buttons, on the frame or on the unit-type panel. Caption and
// tooltip are both optional. The result can be null when no sprite was made.
CDDSprite* CDDModeWrld::NewArmyPanelButton(CDDSprite* pFrame, const SArmyPanelButton& button)
{
    CDDScrollScene* pScene = GetScrollScene();
    CDDSprite* pButton = pScene->NewOverlayImageSetSlaveSprite(pFrame, GAME_GetEditionPath(button.pPath), button.nSet,
                                                               button.nID, 1, 3, button.x, button.y, 2, true);
    if (pButton && button.pCaption)
    {
        AttachLabel(pButton, button.nID, button.pCaption);
        // The caption's height has to be set after AttachLabel has made the label;
        // RefreshArmyCreationControls does the same when it changes the caption of the OK button.
        if (CRenderObj* pLabel = pButton->GetLabel())
            pLabel->m_nY = 2;
    }
    // && binds tighter than ?:, so the text is looked up only when there are both a button and a
    // tooltip key; in the other cases pText is null and no tooltip is made.
    if (const CTextBlock* pText = pButton && button.pToolTip ? DLG_GetTextTemplate(button.pToolTip) : nullptr)
        pScene->NewToolTip(pButton, pText, 28, 744);
    return pButton;
}

// Builds the panel hidden, with a button for each unit type of the edition; ShowOfficerTroops
// later shows it, and dims or presses its buttons. Without the panel sprite no unit-type button is
// made.
void CDDModeWrld::BuildUnitTypeSelection(CDDSprite* pFrame)
{
    CDDSprite* pPanel = GetScrollScene()->NewOverlayImageSetSlaveSprite(pFrame, GAME_GetEditionPath(UNIT_PANEL_PATH),
                                                                        UNIT_PANEL_SET, UNIT_TYPE_PANEL_SPRITE, 1, 1,
                                                                        UNIT_TYPE_PANEL_X, UNIT_TYPE_PANEL_Y, 1, true);
    if (!pPanel)
        return;
    // It opens for the officer being equipped, not with the army panel.
    pPanel->m_bIndependent = true;
    pPanel->m_bNoHitTest = true;
    pPanel->SetVisible(false);
    // Riflemen serve in the two editions that know them.
    const EEdition edition = GAME_GetEdition();
    const bool bRiflemen = edition == EDITION_BEXA || edition == EDITION_JUSK;
    // Without riflemen their button does not exist at all, so code that walks through the unit
    // types must expect a null sprite for type 3.
    for (const SUnitTypeButton& button : UNIT_TYPE_BUTTONS)
        if (button.nType != FORMING_RIFLEMEN_TYPE || bRiflemen)
            NewArmyPanelButton(pPanel, {GetUnitTypeSpriteID(button.nType), button.pPath, button.nSet, button.x,
                                        button.y, nullptr, button.pToolTip});
    BuildArmySelectionLabels(pPanel);
}

// Creates the controls once, with no values in them. What they show comes later from
// RefreshArmyCreationControls, which finds them again by sprite ID.
void CDDModeWrld::BuildArmyCreationPanel(CDDSprite* pFrame)
{
    CDDScrollScene* pScene = GetScrollScene();
    auto newButton = [&](int32_t nID, const char* pPath, int32_t nSet, int32_t x, int32_t y, const char* pCaption,
                         const char* pTip) {
        return NewArmyPanelButton(pFrame, {nID, pPath, nSet, x, y, pCaption, pTip});
    };
    for (const SControl& control : COMMAND_BUTTONS)
        newButton(control.nID, BUTTON_PATH, BUTTON_SET, control.x, control.y, control.pCaption, control.pToolTip);
    // Has to come before the sliders and text cells: the troop controls need the unit-type panel
    // as their parent, and it is looked up on the next line.
    BuildUnitTypeSelection(pFrame);
    CDDSprite* pPanel = pScene->GetSprite(UNIT_TYPE_PANEL_SPRITE);
    // Falls back to the frame when the unit-type panel could not be made; panelOffset tests the
    // same condition, so parent and coordinates stay in step.
    const auto parentOf = [&](int32_t nID) { return pPanel && IsOnUnitTypePanel(nID) ? pPanel : pFrame; };
    const auto panelOffset = [&](int32_t nID, int32_t x, int32_t y) {
        return pPanel && IsOnUnitTypePanel(nID) ? CPoint2i(x - UNIT_TYPE_PANEL_X, y - UNIT_TYPE_PANEL_Y)
                                                : CPoint2i(x, y);
    };
    // The list's arrows stand right of the table, the down arrow under the up arrow.
    CDDSprite* pUp = newButton(ARMY_SCROLL_UP_BUTTON, ARROW_UP_PATH, ARROW_UP_SET, LIST_ARROW_X, LIST_ARROW_Y, nullptr,
                               "LOCALTEXT_STD_TOOLTIP_WRLD_ARMY_MANAGEMENT_UP_ARROW");
    newButton(ARMY_SCROLL_DOWN_BUTTON, ARROW_DOWN_PATH, ARROW_DOWN_SET, LIST_ARROW_X,
              LIST_ARROW_Y + (pUp ? pUp->m_nHeight : 0), nullptr,
              "LOCALTEXT_STD_TOOLTIP_WRLD_ARMY_MANAGEMENT_DN_ARROW");
    // The icons go on in the command row in steps of 116: the first at x 400, the second at 516.
    // They get no caption here; LayoutArmyIcons writes the commander's name once an army is
    // assigned.
    for (int32_t i = 0; i < ARMY_ICON_COUNT; ++i)
        newButton(ARMY_ICON_FIRST + i, BUTTON_PATH, BUTTON_SET, 400 + i * 116, COMMAND_ROW_Y, nullptr, nullptr);
    // Each row holds a bar, its knob, the bar's place on the frame, and the knob's picture and
    // set. Both sprites take their parent from the bar's ID, so UpdateSlider can reckon the knob's
    // x from the bar's.
    for (const auto& [nBar, nKnob, x, y, pKnobPath, nKnobSet] :
         {std::tuple{TROOP_SLIDER_BAR, TROOP_SLIDER_KNOB, TROOP_BAR_X, TROOP_BAR_Y, KNOB_PATH, KNOB_SET},
          std::tuple{SUPPLY_SLIDER_BAR, SUPPLY_SLIDER_KNOB, SUPPLY_BAR_X, SUPPLY_BAR_Y, GOLD_KNOB_PATH, GOLD_KNOB_SET}})
    {
        const CPoint2i at = panelOffset(nBar, x, y);
        pScene->NewOverlayImageSetSlaveSprite(parentOf(nBar), GAME_GetEditionPath(BAR_PATH), BAR_SET, nBar, 1, 1, at.x,
                                              at.y, 2, true);
        // The knob starts at the bar's left end, the place for zero. UpdateSlider later changes
        // its x alone, so the height set here stays.
        pScene->NewOverlayImageSetSlaveSprite(parentOf(nBar), GAME_GetEditionPath(pKnobPath), nKnobSet, nKnob, 1, 1,
                                              at.x - KNOB_HALF_WIDTH, at.y - 4, 3, true);
    }
    for (const STextCell& cell : TEXT_CELLS)
    {
        const CPoint2i at = panelOffset(cell.nID, cell.x, cell.y);
        CDDSprite* pCell = pScene->NewOverlayImageSetSlaveSprite(parentOf(cell.nID), GAME_GetEditionPath(TEXT_PATH),
                                                                 TEXT_SET, cell.nID, 1, 1, at.x, at.y, 2, true);
        if (!pCell)
            continue;
        pCell->m_bNoHitTest = true;
        // A key gives a fixed caption; without one the cell becomes a value field that
        // SetPanelText fills by the same ID.
        if (cell.pKey)
            AttachLabel(pCell, cell.nID, cell.pKey);
        else
            AttachValue(pCell, cell.nID, 0, TEXT_ALIGN_LEFT, cell.nWidth);
    }
    BuildChosenOfficerArrows(pFrame);
    if (m_pSelectedCastle)
        SetPanelText(ARMY_TITLE_SPRITE, KeyText("LOCALTEXT_STD_WRLD_ARMY_MANAGEMENT_TITLE") + u" - " +
                                            GetCastleDisplayName(*m_pSelectedCastle));
}

// The pointer leads into m_ChosenOfficers and is good only until an officer is added or removed.
// Null means the person is not chosen, which also covers the -1 that stands for nobody being
// equipped.
SArmyOfficerOrder* CDDModeWrld::FindChosenOfficer(int32_t nPersonID)
{
    for (SArmyOfficerOrder& officer : m_ChosenOfficers)
        if (officer.nPersonID == nPersonID)
            return &officer;
    return nullptr;
}

// Gathers the panel's choice into the order the castle works on. The supply room and the
// confirmation both start from it, so they judge the same officers and marshal.
SArmyOrder CDDModeWrld::GetArmyOrder() const
{
    SArmyOrder order;
    order.officers = m_ChosenOfficers;
    order.nMarshalID = m_nMarshalID;
    order.nSupplies = m_nArmySupplies;
    return order;
}

void CDDModeWrld::ShowArmyOrderStatus(const char* pKey)
{
    ShowStatusLine(KeyText(pKey));
}

// Choosing a person a second time takes him out again. A new officer must pass two tests in turn,
// the limit on officers and then the castle's own reasons; a refusal shows its message and leaves
// the choice as it was.
void CDDModeWrld::TogglePersonChosen(CPerson& person)
{
    if (!m_pSelectedCastle)
        return;
    if (FindChosenOfficer(person.GetID()))
    {
        std::erase_if(m_ChosenOfficers,
                      [&](const SArmyOfficerOrder& officer) { return officer.nPersonID == person.GetID(); });
        // Another officer has to take over the unit-type panel: the first one left, or nobody (-1)
        // when the list is now empty.
        if (m_nEditedOfficerID == person.GetID())
            m_nEditedOfficerID = m_ChosenOfficers.empty() ? -1 : m_ChosenOfficers.front().nPersonID;
        // No successor is named here. The command stays open until the player names a marshal or
        // chooses a further officer, who then takes it because the ID is -1.
        if (m_nMarshalID == person.GetID())
            m_nMarshalID = -1;
    }
    else if (static_cast<int32_t>(m_ChosenOfficers.size()) >= CCastle::ARMY_MAX_OFFICERS)
        ShowArmyOrderStatus("LOCALTEXT_STD_WRLD_ARMY_MANAGEMENT_POPUP_TOO_MANY_GENERALS_FOR_ARMY");
    else if (const uint32_t nJoinFlags =
                 m_pSelectedCastle->GetArmyJoinFlags(person, m_pCampaignData->FindWorldArmy(m_nEditedArmyID));
             (nJoinFlags & ARMY_JOIN_REFUSALS) != 0)
        ShowCannotJoinReasons(nJoinFlags);
    else
    {
        // A newly chosen officer keeps his unit type and is filled from the castle's stock of it.
        const int32_t nType = std::clamp(person.m_nUnitType, 0, CCastle::ARMY_UNIT_TYPE_COUNT - 1);
        // The clamp above keeps the type a valid index for the castle: a person with type -1, for
        // example, enters as type 0. His own m_nUnitType is not changed, only the order's copy.
        m_ChosenOfficers.push_back({person.GetID(), nType, m_pSelectedCastle->GetFillTroops(nType)});
        // The newcomer is the one being equipped, so the refresh below opens the unit-type panel
        // for him and turns to his page of portraits.
        m_nEditedOfficerID = person.GetID();
        // The ruler and the governor command any army they join; the first officer commands until
        // the player names another.
        if (m_pSelectedCastle->MustCommandArmy(person) || m_nMarshalID == -1)
            m_nMarshalID = person.GetID();
    }
    RefreshArmyPanelTab();
    RefreshArmyCreationControls();
}

// Moves the unit-type panel to another chosen officer. An ID outside the choice leaves the edited
// officer as he was.
void CDDModeWrld::SelectChosenOfficer(int32_t nPersonID)
{
    if (FindChosenOfficer(nPersonID))
        m_nEditedOfficerID = nPersonID;
    RefreshArmyCreationControls();
}

// Changes the unit type in the order of the officer being equipped; the person himself is not
// touched before the order is confirmed.
void CDDModeWrld::SetOfficerUnitType(int32_t nUnitType)
{
    SArmyOfficerOrder* pOfficer = FindChosenOfficer(m_nEditedOfficerID);
    if (!pOfficer || !m_pSelectedCastle || nUnitType < 0 || nUnitType >= CCastle::ARMY_UNIT_TYPE_COUNT)
        return;
    // Asked again here although ShowOfficerTroops dims such a button, so that the player gets a
    // reason in the status line.
    if (!m_pSelectedCastle->IsDivTypeAvailable(nUnitType))
    {
        ShowArmyOrderStatus("LOCALTEXT_STD_WRLD_ARMY_ORDER_UNIT_TYPE_UNAVAILABLE");
        return;
    }
    pOfficer->nUnitType = nUnitType;
    // A new type means a new stock, so the troops are filled afresh and a number set earlier with
    // the slider is dropped.
    pOfficer->nTroops = m_pSelectedCastle->GetFillTroops(nUnitType);
    RefreshArmyCreationControls();
}

void CDDModeWrld::SetOfficerTroops(int32_t nTroops)
{
    SArmyOfficerOrder* pOfficer = FindChosenOfficer(m_nEditedOfficerID);
    if (!pOfficer)
        return;
    // At least the officer himself, at most a full division or what the stock gives.
    const int32_t nMost = std::max(1, m_pSelectedCastle->GetFillTroops(pOfficer->nUnitType));
    // The lower limit of 1 inside nMost keeps the clamp's bounds in order. If the stock gives 0,
    // nMost is 1 and the result is 1; bounds of 1 and 0 would be undefined for std::clamp.
    pOfficer->nTroops = std::clamp(nTroops, 1, nMost);
    RefreshArmyCreationControls();
}

void CDDModeWrld::SetArmySupplies(int32_t nSupplies)
{
    if (!m_pSelectedCastle)
        return;
    // From now on the refresh keeps the player's number instead of filling the army up. Opening
    // another army or cancelling clears the flag.
    m_bArmySuppliesChosen = true;
    m_nArmySupplies = std::clamp(nSupplies, 0, GetArmySupplyRoom());
    RefreshArmyCreationControls();
}

// How much the army as now chosen can take along, worked out afresh by the castle at each call
// because it depends on the officers. Without a castle it is 0.
int32_t CDDModeWrld::GetArmySupplyRoom() const
{
    if (!m_pSelectedCastle)
        return 0;
    SArmyOrder order = GetArmyOrder();
    // Null tells the castle that the order is for a new army, not for one that already exists.
    const CWorldArmy* pEdited = m_nEditedArmyID != -1 ? m_pCampaignData->FindWorldArmy(m_nEditedArmyID) : nullptr;
    return m_pSelectedCastle->GetArmySupplyRoom(order, pEdited);
}

// Gives the command to the officer being equipped, provided that he is still in the choice and the
// campaign knows him.
void CDDModeWrld::AssignMarshal()
{
    const CPerson* pEdited =
        FindChosenOfficer(m_nEditedOfficerID) ? m_pCampaignData->FindPerson(m_nEditedOfficerID) : nullptr;
    if (!pEdited)
    {
        ShowArmyOrderStatus("LOCALTEXT_STD_WRLD_ARMY_MANAGEMENT_POPUP_SELECT_A_MARSHALL_TO_ASSIGN");
        return;
    }
    // A person found here has a prior claim to the command: the status line names the reason, by
    // ruler or governor, and m_nMarshalID stays as it was.
    if (const CPerson* pPerson = FindChosenRulerOrGovernor(pEdited->GetID()))
    {
        ShowArmyOrderStatus(pPerson->IsRuler() ? "LOCALTEXT_STD_WRLD_ARMY_MANAGEMENT_POPUP_RULER_MUST_BE_MARSHALL"
                                               : "LOCALTEXT_STD_WRLD_ARMY_MANAGEMENT_POPUP_GOVERNOR_MUST_BE_MARSHALL");
        return;
    }
    m_nMarshalID = pEdited->GetID();
    RefreshArmyCreationControls();
}

// Loads an existing army into the panel's choice, replacing whatever was chosen before. The army
// must be in the selected castle's list; otherwise the present choice is kept.
void CDDModeWrld::OpenArmyForEditing(int32_t nArmyID)
{
    const CWorldArmy* pArmy = m_pCampaignData->FindWorldArmy(nArmyID);
    if (!pArmy || !m_pSelectedCastle || !m_pSelectedCastle->m_WorldArmyList.Contains(pArmy))
        return;
    m_ChosenOfficers.clear();
    // The officers are copied into order entries, so changes in the panel do not reach the army.
    // An officer without troops enters with 1, the same lower limit as in SetOfficerTroops.
    for (const CPerson* pOfficer : pArmy->m_Officers)
        if (pOfficer)
            m_ChosenOfficers.push_back({pOfficer->GetID(), pOfficer->m_nUnitType, std::max(1, pOfficer->m_nTroops)});
    const CPerson* pCommander = pArmy->GetCommander();
    m_nMarshalID = pCommander ? pCommander->GetID() : -1;
    // The marshal is shown first. Without a commander both IDs are -1 and the unit-type panel
    // stays closed until an officer is picked.
    m_nEditedOfficerID = m_nMarshalID;
    m_nArmySupplies = 0;
    // With the flag cleared, the refresh below replaces the 0 by the full supply room.
    m_bArmySuppliesChosen = false;
    // Must be set before the refreshes: the supply room, the caption of the OK button and the
    // disband button all depend on it.
    m_nEditedArmyID = nArmyID;
    RefreshArmyPanelTab();
    RefreshArmyCreationControls();
}

// Returns the choice to its empty state. No army has been changed yet, so clearing these members
// is the whole of it. A new member of the choice would need its reset here and in
// OpenArmyForEditing.
void CDDModeWrld::CancelArmyChoice()
{
    m_ChosenOfficers.clear();
    m_nEditedOfficerID = -1;
    m_nMarshalID = -1;
    m_nArmySupplies = 0;
    m_bArmySuppliesChosen = false;
    m_nEditedArmyID = -1;
    RefreshArmyPanelTab();
    RefreshArmyCreationControls();
}

// Hands the choice to the castle, as a change when an army is open and as a new army otherwise,
// then brings map and panels up to date. Returns true only when the castle carried the order out.
bool CDDModeWrld::ConfirmArmyOrder()
{
    if (!m_pSelectedCastle)
        return false;
    CWorldArmy* pEdited = m_pCampaignData->FindWorldArmy(m_nEditedArmyID);
    const SArmyOrder order = GetArmyOrder();
    CWorldArmy* pArmy = pEdited;
    // FormArmy receives the address of pArmy to hand back the army it raised; after an edit pArmy
    // is still the edited one.
    const EArmyOrderResult result =
        pEdited ? m_pSelectedCastle->EditArmy(*pEdited, order) : m_pSelectedCastle->FormArmy(order, &pArmy);
    if (result != EArmyOrderResult::Done)
    {
        // The choice and the panel stay as they are, so the player can correct the order and
        // confirm again.
        ShowArmyOrderStatus(ARMY_GetOrderResultTextKey(result));
        return false;
    }
    // An edit without officers disbanded the army: its sprites went with it.
    CreateMissingArmySprites();
    // After an edit the pointer may lead to an army that is gone, so the army is looked up by its
    // ID before pArmy is used. For that m_nEditedArmyID must still hold, which is why the panel is
    // closed later. From here on pEdited is only tested for null, to pick the message.
    if (pArmy && (!pEdited || m_pCampaignData->FindWorldArmy(m_nEditedArmyID)))
        UpdateArmySprite(*pArmy);
    ShowArmyOrderStatus(pEdited ? "LOCALTEXT_STD_WRLD_ARMY_ORDER_ARMY_CHANGED"
                                : "LOCALTEXT_STD_WRLD_ARMY_ORDER_ARMY_RAISED");
    UpdateCityInfoPanel(m_pSelectedCastle);
    CloseArmyPanel();
    return true;
}

// Disbands the army open in the panel through the castle, which may refuse; then the reason is
// shown and the panel stays open.
bool CDDModeWrld::DisbandEditedArmy()
{
    CWorldArmy* pArmy = m_pCampaignData->FindWorldArmy(m_nEditedArmyID);
    if (!pArmy || !m_pSelectedCastle)
        return false;
    const EArmyOrderResult result = m_pSelectedCastle->DisbandArmy(*pArmy);
    if (result != EArmyOrderResult::Done)
    {
        ShowArmyOrderStatus(ARMY_GetOrderResultTextKey(result));
        return false;
    }
    // The army has been disbanded, so pArmy is not used from here on.
    ShowArmyOrderStatus("LOCALTEXT_STD_WRLD_ARMY_ORDER_ARMY_DISBANDED");
    UpdateCityInfoPanel(m_pSelectedCastle);
    CloseArmyPanel();
    return true;
}

// Works in two passes: first the castle's land armies are given to the icons in list order, then
// each icon is dressed for its army. Fleets are skipped, and armies beyond ARMY_ICON_COUNT get no
// icon.
void CDDModeWrld::LayoutArmyIcons()
{
    m_anArmyIconIDs.fill(-1);
    int32_t i = 0;
    if (m_pSelectedCastle)
        for (const CWorldArmy* pArmy : m_pSelectedCastle->m_WorldArmyList)
            if (pArmy && !pArmy->IsFleet() && i < ARMY_ICON_COUNT)
                m_anArmyIconIDs[i++] = pArmy->GetID();
    // Goes over every icon, not just the assigned ones, so that icons left at -1 are hidden after
    // an army has gone.
    for (i = 0; i < ARMY_ICON_COUNT; ++i)
    {
        CDDSprite* pIcon = m_pScene->GetSprite(ARMY_ICON_FIRST + i);
        if (!pIcon)
            continue;
        const CWorldArmy* pArmy = m_pCampaignData->FindWorldArmy(m_anArmyIconIDs[i]);
        pIcon->SetVisible(pArmy != nullptr);
        pIcon->SetCellColumn(pArmy && pArmy->GetID() == m_nEditedArmyID ? FORMING_LOOK_PRESSED : FORMING_LOOK_NORMAL);
        if (CPerson* pCommander = pArmy ? pArmy->GetCommander() : nullptr)
        {
            // The value field is made the first time an army needs it and is reused in later
            // refreshes.
            if (!pIcon->GetLabel())
                AttachValue(pIcon, pIcon->m_nID, 0, TEXT_ALIGN_CENTRE, pIcon->m_nWidth);
            if (CRenderObj* pLabel = pIcon->GetLabel())
                pLabel->m_nY = 2;
            // Reads as the commander's name and the count of the army's officers, such as "Name
            // (3)".
            SetPanelText(pIcon->m_nID, PersonName(*pCommander) + u" (" + Number(pArmy->m_Officers.GetCount()) + u")");
        }
    }
}

// Redraws everything that depends on the choice, and is called after each change to it. The order
// inside matters: the supplies are settled before their label and knob, and the page before the
// portraits. It does nothing while the panel is closed.
void CDDModeWrld::RefreshArmyCreationControls()
{
    if (!m_pScene || !m_bArmyPanelOpen || !m_pSelectedCastle)
        return;
    std::u16string officers;
    for (const SArmyOfficerOrder& officer : m_ChosenOfficers)
        if (CPerson* pPerson = m_pCampaignData->FindPerson(officer.nPersonID))
        {
            if (!officers.empty())
                officers += u", ";
            // Each officer is listed with his troops and the marshal gets a star, as in "First 200
            // *, Second 150".
            officers += PersonName(*pPerson) + u" " + Number(officer.nTroops);
            if (officer.nPersonID == m_nMarshalID)
                officers += u" *";
        }
    SetPanelText(ARMY_OFFICERS_TEXT_SPRITE, officers);
    const SArmyOfficerOrder* pEdited = FindChosenOfficer(m_nEditedOfficerID);
    ShowOfficerTroops(pEdited ? m_pCampaignData->FindPerson(pEdited->nPersonID) : nullptr);
    // The row shows the page of the officer being equipped.
    for (size_t i = 0; i < m_ChosenOfficers.size(); ++i)
        if (m_ChosenOfficers[i].nPersonID == m_nEditedOfficerID)
            m_nMarshalPage = static_cast<int32_t>(i) / CHOSEN_PORTRAITS_SHOWN;
    // Needs m_nMarshalPage from the loop above, where whole division gives the page: if four
    // portraits were shown, the officer at index 5 would be on page 1. With nobody being equipped
    // the page stays as it was.
    ShowChosenOfficerPortraits(true);
    // The supplies follow the officers: all the army can carry until the player sets them, and
    // never more than that.
    const int32_t nRoom = GetArmySupplyRoom();
    // A number the player set is cut when the room shrinks and does not grow back. With 200 set
    // and the room falling from 300 to 150 it becomes 150, and stays 150 when the room is 300
    // again.
    m_nArmySupplies = m_bArmySuppliesChosen ? std::min(m_nArmySupplies, nRoom) : nRoom;
    ShowSuppliesLabel();
    if (CDDSprite* pOK = m_pScene->GetSprite(ARMY_OK_BUTTON))
    {
        // The same button raises a new army or changes the open one, so its caption is attached
        // anew at each refresh.
        AttachLabel(pOK, ARMY_OK_BUTTON,
                    m_nEditedArmyID != -1 ? "LOCALTEXT_ARMY_BUTTON_CHANGE" : "LOCALTEXT_ARMY_BUTTON_OK");
        if (CRenderObj* pLabel = pOK->GetLabel())
            pLabel->m_nY = 2;
    }
    const bool bChosen = !m_ChosenOfficers.empty();
    SetActive(m_pScene->GetSprite(ARMY_OK_BUTTON), bChosen);
    // Stays active for an open army even after its last officer was taken out, so the player can
    // still leave the edit.
    SetActive(m_pScene->GetSprite(ARMY_CANCEL_BUTTON), bChosen || m_nEditedArmyID != -1);
    SetActive(m_pScene->GetSprite(ARMY_MARSHAL_BUTTON), pEdited != nullptr);
    if (CDDSprite* pDisband = m_pScene->GetSprite(ARMY_DISBAND_BUTTON))
        pDisband->SetVisible(m_nEditedArmyID != -1);
    // An army is being formed once an officer is chosen, and changed while one is open.
    SetCreateArmyMode(bChosen || m_nEditedArmyID != -1, false);
    UpdateSlider(SUPPLY_SLIDER_KNOB);
    LayoutArmyIcons();
}

// Shows the unit-type panel for an officer of the choice, or hides it for null and for anyone
// else.
void CDDModeWrld::ShowOfficerTroops(CPerson* pOfficer)
{
    if (!m_pScene || !m_pSelectedCastle)
        return;
    // Only an officer of the army's choice is equipped: anyone else leaves the block empty.
    const SArmyOfficerOrder* pOrder = pOfficer ? FindChosenOfficer(pOfficer->GetID()) : nullptr;
    if (CDDSprite* pPanel = m_pScene->GetSprite(UNIT_TYPE_PANEL_SPRITE))
        pPanel->SetVisible(pOrder != nullptr && m_bArmyPanelOpen);
    ShowOfficerCaptions(pOrder ? pOfficer : nullptr);
    for (int32_t k = 0; k < CCastle::ARMY_UNIT_TYPE_COUNT; ++k)
        if (CDDSprite* pButton = m_pScene->GetSprite(GetUnitTypeSpriteID(k)))
        {
            // Types the castle cannot supply are dimmed but stay in place; the type in the order
            // is shown pressed.
            SetActive(pButton, pOrder && m_pSelectedCastle->IsDivTypeAvailable(k));
            pButton->SetCellColumn(pOrder && pOrder->nUnitType == k ? FORMING_LOOK_PRESSED : FORMING_LOOK_NORMAL);
        }
    // The count and the knob take the officer from m_nEditedOfficerID, not from pOfficer. The
    // caller should pass that same officer, as the refresh does, or name and numbers would belong
    // to different persons.
    ShowTroopLabel();
    UpdateSlider(TROOP_SLIDER_KNOB);
}

// Records whether an army is being formed or changed and shows the order's controls to match.
void CDDModeWrld::SetCreateArmyMode(bool bOn, bool bDimCancel)
{
    m_bCreateArmyMode = bOn;
    SetArmyCreationControls(bOn, bDimCancel);
}

void CDDModeWrld::SetArmyCreationControls(bool bOn, bool bDimCancel)
{
    if (!m_pScene)
        return;
    // The order's own controls: nothing to confirm, cancel, command or supply before an army is
    // being formed or changed.
    for (int32_t nID : {ARMY_OK_BUTTON, ARMY_CANCEL_BUTTON, ARMY_MARSHAL_BUTTON, SUPPLY_SLIDER_BAR, SUPPLY_SLIDER_KNOB,
                        ARMY_SUPPLY_LABEL_SPRITE, ARMY_SUPPLY_TEXT_SPRITE})
        if (CDDSprite* pSprite = m_pScene->GetSprite(nID))
            pSprite->SetVisible(bOn);
    // Comes after the loop, which has just made the button visible; it is dimmed, not hidden.
    if (bOn && bDimCancel)
        SetActive(m_pScene->GetSprite(ARMY_CANCEL_BUTTON), false);
    // Nothing chosen, nothing to page through.
    if (!bOn)
        for (int32_t nID : {CHOSEN_PAGE_PREVIOUS_BUTTON, CHOSEN_PAGE_NEXT_BUTTON})
            if (CDDSprite* pArrow = m_pScene->GetSprite(nID))
                pArrow->SetVisible(false);
}

// The second number is a full division, not the castle's stock, so an officer can be at the most
// he can get and still show less than full. With nobody being equipped the text is cleared.
void CDDModeWrld::ShowTroopLabel()
{
    const SArmyOfficerOrder* pEdited = FindChosenOfficer(m_nEditedOfficerID);
    SetPanelText(ARMY_TROOP_TEXT_SPRITE, pEdited ? Number(pEdited->nTroops) + u" / " +
                                                       Number(CCastle::GetDivisionFullStrength(pEdited->nUnitType))
                                                 : std::u16string());
}

void CDDModeWrld::ShowSuppliesLabel()
{
    if (m_pSelectedCastle)
        SetPanelText(ARMY_SUPPLY_TEXT_SPRITE, Number(m_nArmySupplies) + u" / " + Number(GetArmySupplyRoom()));
}

// Places a knob by its share of the bar's width. An ID other than the troop knob's is treated as
// the supply slider. Without knob, bar or width nothing moves.
void CDDModeWrld::UpdateSlider(int32_t nKnobID)
{
    CDDSprite* pKnob = m_pScene->GetSprite(nKnobID);
    const CDDSprite* pBar = m_pScene->GetSprite(nKnobID == TROOP_SLIDER_KNOB ? TROOP_SLIDER_BAR : SUPPLY_SLIDER_BAR);
    if (!pKnob || !pBar || pBar->m_nWidth <= 0)
        return;
    // Stays 0 when there is no supply room, which puts the knob at the left end and avoids a
    // division by zero.
    double dFraction = 0.0;
    if (nKnobID == TROOP_SLIDER_KNOB)
    {
        const SArmyOfficerOrder* pEdited = FindChosenOfficer(m_nEditedOfficerID);
        pKnob->SetVisible(pEdited != nullptr);
        // The cast comes before the division, as whole numbers would give 0 for anything short of
        // full: 50 of 200 is 0.25. The measure is the full division, so a short stock stops the
        // knob before the bar's end.
        if (pEdited)
            dFraction = static_cast<double>(pEdited->nTroops) / CCastle::GetDivisionFullStrength(pEdited->nUnitType);
    }
    else if (const int32_t nRoom = GetArmySupplyRoom(); nRoom > 0)
        dFraction = static_cast<double>(m_nArmySupplies) / nRoom;
    // For a bar at x 704 and 200 wide, a fraction of 0.25 gives 704 + 50 - 5 = 749, which puts the
    // knob's middle at 754.
    pKnob->SetPosition(pBar->m_nX + static_cast<int32_t>(dFraction * pBar->m_nWidth) - KNOB_HALF_WIDTH, pKnob->m_nY,
                       false);
}
