// The government view of the Yarv and Jusk palace: the nation's six offices, a page of ten of the
// capital's generals and the chosen army's officers, each person a card the player carries from
// seat to seat. A card dropped on an army seat enlists the person, on a general's seat makes him a
// general at home, on a vacant office appoints him. The view has no tab button of its own: a
// hidden marker with the tab's id carries the pressed look so that the tab model finds it current,
// and it is entered through its enter operation. What each move does to the persons is the
// campaign's and the nation's (the same operations the other views and the computer nations use).
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/MyImage.h"
#include "ui/TextBlock.h"

#include <memory>
#include <vector>

namespace
{
// An empty seat shows the faceless portrait; a person's card, of the same size, covers it.
constexpr const char* GOVERNMENT_SEAT_PICTURE = "images\\wrld\\dlgPalace_icon_noGovernorPortraitMini.bmp";
constexpr const char* GOVERNMENT_BUTTON_PICTURE = "images\\wrld\\dlgPalace_actionpaneltab.BMP";
constexpr int32_t GOVERNMENT_SEAT_SET = 213210;
constexpr int32_t GOVERNMENT_BUTTON_SET = 213211;
constexpr int32_t GOVERNMENT_MARKER_SET = 213212;
// The seats: the six offices in the order ruler, prime minister, offices 2, 5, 3 and 4.
constexpr int32_t GOVERNMENT_OFFICE_SEAT = 1212100;
// The office seats take ids 1212100 to 1212105 and the generals' seats start right after at
// 1212106. Adding an office means moving the ids behind it, as well as extending the job and label
// tables.
constexpr int32_t GOVERNMENT_OFFICES = 6;
constexpr int32_t GOVERNMENT_GENERAL_SEAT = 1212106;
constexpr int32_t GOVERNMENT_GENERALS_PER_PAGE = 10;
constexpr int32_t GOVERNMENT_ARMY_SEAT = 1212117;
// Seat 0 is the commander's: it alone carries a caption, and a person dropped on it is sent to the
// army as commander. The seats use ids 1212117 to 1212129.
constexpr int32_t GOVERNMENT_ARMY_SEATS = 13;
constexpr int32_t GOVERNMENT_FIRST_PAGE = 1212131;
// The offset from this id is an index into GetGovernmentArmies: a press on 1212136 picks
// armies[2]. Only the first four armies of that list get a button.
constexpr int32_t GOVERNMENT_ARMY_CHOICE = 1212134;
constexpr int32_t GOVERNMENT_ARMY_CHOICES = 4;
// The ids of fill, rebalance and disband must stay consecutive, because UpdateGovernmentPanel
// recognises the army buttons by the range from this id to GOVERNMENT_DISBAND_ARMY.
constexpr int32_t GOVERNMENT_FILL_ARMY = 1212138;
constexpr int32_t GOVERNMENT_REBALANCE_ARMY = 1212139;
constexpr int32_t GOVERNMENT_DISBAND_ARMY = 1212140;
constexpr int32_t GOVERNMENT_NEXT_PAGE = 1212141;
constexpr int32_t GOVERNMENT_PREVIOUS_PAGE = 1212142;
constexpr int32_t GOVERNMENT_MARKER = 1973271;
constexpr int32_t GOVERNMENT_REBALANCE_PERCENT = 25;
constexpr int32_t GOVERNMENT_ARMY_AWAY_TEXT = 1212143;
// An army away from the capital: the small map where its officers' seats stand, the capital and
// the army marked on it, and the words beside it.
constexpr int32_t GOVERNMENT_SMALL_MAP = 17;
constexpr int32_t GOVERNMENT_CAPITAL_MARK = 18;
constexpr int32_t GOVERNMENT_ARMY_MARK = 19;
constexpr int32_t GOVERNMENT_SMALL_MAP_SET = 213213;
constexpr int32_t GOVERNMENT_WORLD_MAP_SET = 213214;
constexpr int32_t GOVERNMENT_CAPITAL_MARK_SET = 203109;
constexpr int32_t GOVERNMENT_ARMY_MARK_SET = 203110;
constexpr const char* GOVERNMENT_CAPITAL_MARK_PICTURE = "images\\wrld\\dlgPalace_icon_inCity.bmp";
constexpr const char* GOVERNMENT_ARMY_MARK_PICTURE = "images\\wrld\\dlgPalace_icon_inArmy.bmp";
constexpr int32_t GOVERNMENT_MINIMAP_FILE = 2331;
const CPoint2i GOVERNMENT_SMALL_MAP_AT(48, 572);
const CPoint2i GOVERNMENT_ARMY_AWAY_AT(440, 615);
// The cards: the person's own and its translucent copy, shown where he serves in an army.
constexpr int32_t GOVERNMENT_CARD_BASE = 1212144;
// A person's id is added to each base, so person 12 has the card 1212156 and the copy 1262157.
// With ids from 1 to 49999 the own cards end at 1262143, below the first copy, and the two ranges
// cannot meet.
constexpr int32_t GOVERNMENT_CARD_COPY_BASE = 1262145;
constexpr int32_t GOVERNMENT_CARD_FONT = 30;
constexpr float GOVERNMENT_CARD_COPY_ALPHA = 0.5f;
// Card ids below this are persons' cards; the other government sprites lie above.
constexpr int32_t GOVERNMENT_CARD_RANGE = 50000;
constexpr int32_t GOVERNMENT_SEAT_DEPTH = 120;
constexpr int32_t GOVERNMENT_CARD_DEPTH = 130;
// These are cell columns of the button pictures. For the buttons the column is state as well as
// look: the press sets it, and PressGovernmentButton reads it back to learn which button the press
// began on.
constexpr int32_t GOVERNMENT_PRESSED = 2;
constexpr int32_t GOVERNMENT_RELEASED = 0;

// Indexed by the office seat's offset, like the labels below. Both tables must keep the same
// order, or a seat would be captioned with one office and grant another.
const int32_t GOVERNMENT_OFFICE_JOBS[GOVERNMENT_OFFICES] = {PERSON_JOB_RULER,     PERSON_JOB_PRIME_MINISTER,
                                                            PERSON_JOB_MINISTER2, PERSON_JOB_MINISTER5,
                                                            PERSON_JOB_MINISTER3, PERSON_JOB_MINISTER4};
const char* const GOVERNMENT_OFFICE_LABELS[GOVERNMENT_OFFICES] = {
    "LOCALTEXT_PALACE_GOVERNMENT_RULER",   "LOCALTEXT_PALACE_GOVERNMENT_PRIME_MINISTER",
    "LOCALTEXT_PALACE_GOVERNMENT_OFFICE2", "LOCALTEXT_PALACE_GOVERNMENT_OFFICE5",
    "LOCALTEXT_PALACE_GOVERNMENT_OFFICE3", "LOCALTEXT_PALACE_GOVERNMENT_OFFICE4"};

// One row describes one button for the whole view: InitGovernmentPanel builds the sprites from
// these rows, UpdateGovernmentPanel shows them, and the mouse handlers look for the pressed one
// among them.
struct SGovernmentButton
{
    int32_t nID;
    const char* pLabel;
    CPoint2i at;
};
// The order of the rows does not matter, but a new id needs its own case in PressGovernmentButton:
// the default there turns the page, backwards for an id other than GOVERNMENT_NEXT_PAGE.
const SGovernmentButton GOVERNMENT_BUTTONS[] = {
    {GOVERNMENT_FIRST_PAGE, "LOCALTEXT_PALACE_GOVERNMENT_FIRST_PAGE", CPoint2i(850, 408)},
    {GOVERNMENT_PREVIOUS_PAGE, "LOCALTEXT_PALACE_GOVERNMENT_PREVIOUS_PAGE", CPoint2i(850, 438)},
    {GOVERNMENT_NEXT_PAGE, "LOCALTEXT_PALACE_GOVERNMENT_NEXT_PAGE", CPoint2i(850, 468)},
    {GOVERNMENT_FILL_ARMY, "LOCALTEXT_PALACE_GOVERNMENT_FILL_ARMY", CPoint2i(590, 658)},
    {GOVERNMENT_REBALANCE_ARMY, "LOCALTEXT_PALACE_GOVERNMENT_REBALANCE_ARMY", CPoint2i(720, 658)},
    {GOVERNMENT_DISBAND_ARMY, "LOCALTEXT_PALACE_GOVERNMENT_DISBAND_ARMY", CPoint2i(850, 658)},
};

// The view fills the palace's lower panel: the offices and the army choices, the page of
// generals below, the chosen army's seats at the bottom.
CPoint2i GovernmentOfficeAt(int32_t k)
{
    return CPoint2i(60 + 80 * k, 420);
}
// Two columns of two: k = 0 and 1 stand at (580, 408) and (710, 408), k = 2 and 3 at (580, 438)
// and (710, 438).
CPoint2i GovernmentArmyChoiceAt(int32_t k)
{
    return CPoint2i(580 + 130 * (k % 2), 408 + 30 * (k / 2));
}
CPoint2i GovernmentGeneralAt(int32_t k)
{
    return CPoint2i(60 + 80 * k, 512);
}
CPoint2i GovernmentArmySeatAt(int32_t k)
{
    return CPoint2i(48 + 72 * k, 600);
}
// Captions stand under their seats.
const CPoint2i GOVERNMENT_CAPTION_OFFSET(-18, 52);
} // namespace

// The row and person selections of the previous view are dropped first. The panel must be built
// before it is shown, since showing only touches sprites that already exist.
bool CDDDlgPalace::EnterGovernmentTab()
{
    m_lstSelectedRows.clear();
    m_lstSelectedPersonIDs.clear();
    m_PersonList.Clear(false);
    InitGovernmentPanel();
    ShowGovernmentPanel(true);
    return true;
}

// Builds the fixed sprites once, all of them hidden. The persons' cards, the small map and the
// text about a distant army are made later, when first needed.
void CDDDlgPalace::InitGovernmentPanel()
{
    // The marker doubles as the sign that the panel was already built, so entering the view again
    // creates nothing twice.
    if (GetSprite(GOVERNMENT_MARKER))
        return;
    // The marker that makes the view current, and its twin the tab model looks for: never drawn.
    CDDImageSet* pMarkers =
        NewImageSet(GAME_GetEditionPath(GOVERNMENT_BUTTON_PICTURE), GOVERNMENT_MARKER_SET, 1, 3, true);
    for (int32_t nID : {PALACE_TAB_GOVERNMENT, GOVERNMENT_MARKER})
        if (CDDSprite* pMarker = NewSprite2(pMarkers, nID, 0, 0, 0))
        {
            pMarker->SetVisible(false);
            pMarker->m_bNoHitTest = true;
        }
    CDDImageSet* pSeats = NewImageSet(GAME_GetEditionPath(GOVERNMENT_SEAT_PICTURE), GOVERNMENT_SEAT_SET, 1, 1, false);
    // A seat's label belongs to the seat sprite and is placed one depth step from it. A seat that
    // could not be created is skipped; the code that uses seats checks GetSprite for null.
    auto newSeat = [&](int32_t nID, const CPoint2i& at, const char* pLabel)
    {
        CDDSprite* pSeat = NewSprite2(pSeats, nID, at.x, at.y, GOVERNMENT_SEAT_DEPTH);
        if (!pSeat)
            return;
        if (pLabel)
            if (CTextBlock* pText =
                    DLG_CopyTextBlock(DLG_GetTextTemplate(pLabel), 0, GOVERNMENT_CAPTION_OFFSET, pSeat->m_nDepth + 1))
                pSeat->SetLabel(pText);
        pSeat->SetVisible(false);
    };
    for (int32_t k = 0; k < GOVERNMENT_OFFICES; ++k)
        newSeat(GOVERNMENT_OFFICE_SEAT + k, GovernmentOfficeAt(k), GOVERNMENT_OFFICE_LABELS[k]);
    for (int32_t k = 0; k < GOVERNMENT_GENERALS_PER_PAGE; ++k)
        newSeat(GOVERNMENT_GENERAL_SEAT + k, GovernmentGeneralAt(k), nullptr);
    for (int32_t k = 0; k < GOVERNMENT_ARMY_SEATS; ++k)
        newSeat(GOVERNMENT_ARMY_SEAT + k, GovernmentArmySeatAt(k),
                k == 0 ? "LOCALTEXT_PALACE_GOVERNMENT_COMMANDER" : nullptr);
    CDDImageSet* pButtons =
        NewButtonImageSet(GAME_GetEditionPath(GOVERNMENT_BUTTON_PICTURE), GOVERNMENT_BUTTON_SET, 3, true);
    auto newButton = [&](int32_t nID, const CPoint2i& at, const char* pLabel)
    {
        CDDSprite* pButton = NewSprite2(pButtons, nID, at.x, at.y, GOVERNMENT_SEAT_DEPTH);
        if (!pButton)
            return;
        if (CTextBlock* pText =
                DLG_CopyTextBlock(DLG_GetTextTemplate(pLabel), 0, CPoint2i(0, 3), pButton->m_nDepth + 1))
            pButton->SetLabel(pText);
        pButton->SetVisible(false);
    };
    for (const SGovernmentButton& button : GOVERNMENT_BUTTONS)
        newButton(button.nID, button.at, button.pLabel);
    for (int32_t k = 0; k < GOVERNMENT_ARMY_CHOICES; ++k)
        newButton(GOVERNMENT_ARMY_CHOICE + k, GovernmentArmyChoiceAt(k), "LOCALTEXT_PALACE_GOVERNMENT_ARMY");
}

// Moves that change posts or armies call this with false before the change and with true after it.
// The first call runs while the old holders are still in office, so UpdateGovernmentPanel can put
// their faded cards back to full opacity; the second lays the cards out from the new state.
void CDDDlgPalace::ShowGovernmentPanel(bool bShow)
{
    if (CDDSprite* pTab = GetSprite(PALACE_TAB_GOVERNMENT))
        pTab->SetCellColumn(bShow ? GOVERNMENT_PRESSED : GOVERNMENT_RELEASED);
    UpdateGovernmentPanel(bShow);
}

// The armies come in the order of the campaign's list, and that order ties a choice button to its
// army. The list is built afresh on each call, so its pointers should not be kept across a change
// to the armies.
std::vector<CWorldArmy*> CDDDlgPalace::GetGovernmentArmies() const
{
    std::vector<CWorldArmy*> armies;
    const CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign || !m_pPlayerNation)
        return armies;
    for (CWorldArmy* pArmy : pCampaign->m_WorldArmyList)
        if (pArmy && pArmy->GetNationID() == m_pPlayerNation->GetID())
            armies.push_back(pArmy);
    return armies;
}

// Searching among the player's own armies means that a stale id, one of another nation's army, or
// -1 gives null instead of an army the view must not command.
CWorldArmy* CDDDlgPalace::GetSelectedGovernmentArmy() const
{
    for (CWorldArmy* pArmy : GetGovernmentArmies())
        if (pArmy->GetID() == m_nSelectedArmyID)
            return pArmy;
    return nullptr;
}

// Gives null both for a vacant office and for a seat number outside 0 to 5. DropCardOnOffice takes
// null to mean vacant, so it must check the seat number first.
CPerson* CDDDlgPalace::GetOfficeHolderOfSeat(int32_t k) const
{
    if (!m_pPlayerNation || k < 0 || k >= GOVERNMENT_OFFICES)
        return nullptr;
    switch (GOVERNMENT_OFFICE_JOBS[k])
    {
    case PERSON_JOB_RULER:
        return m_pPlayerNation->GetRuler(false);
    case PERSON_JOB_PRIME_MINISTER:
        return m_pPlayerNation->GetPrimeMinister(false);
    case PERSON_JOB_MINISTER2:
        return m_pPlayerNation->GetMinister2(false);
    case PERSON_JOB_MINISTER3:
        return m_pPlayerNation->GetMinister3(false);
    case PERSON_JOB_MINISTER4:
        return m_pPlayerNation->GetMinister4(false);
    // Only office 5 is left for this branch, since the table holds no other job.
    default:
        return m_pPlayerNation->GetMinister5(false);
    }
}

// UpdateGovernmentPanel and TurnGovernmentPage both take their list from here, so the page count
// agrees with what is shown. Without a capital the list stays empty and the view has a single
// blank page.
void CDDDlgPalace::CollectGovernmentGenerals(CPersonList& out) const
{
    if (m_pCapital)
        m_pCapital->SelectGeneralsForArmy(&out, true, -1, false, false, 0, nullptr);
}

// Puts one of the person's two cards in the middle of the seat. RefreshPersonCards creates the
// cards if need be and hides both, so a person placed twice in one pass is seen only at the later
// seat. With bShow false the card is still positioned but stays hidden.
void CDDDlgPalace::PlaceGovernmentCard(CPerson& person, int32_t nSeatID, bool bShow)
{
    RefreshPersonCards(person);
    CDDSprite* pSeat = GetSprite(nSeatID);
    // In an army his own card stands at his army seat; elsewhere the translucent copy marks him.
    const bool bInArmy = person.m_nWorldArmyID != -1 && nSeatID < GOVERNMENT_ARMY_SEAT;
    CDDSprite* pCard = GetSprite((bInArmy ? GOVERNMENT_CARD_COPY_BASE : GOVERNMENT_CARD_BASE) + person.GetID());
    if (!pSeat || !pCard)
        return;
    const CRect2i rcSeat = pSeat->GetRect();
    // Centres the card on the seat: a seat from 60 to 110 and a card 40 wide give (60 + 110 - 40)
    // / 2 = 65, which leaves 5 on either side.
    pCard->SetPosition((rcSeat.left + rcSeat.right - pCard->m_nWidth) / 2,
                       (rcSeat.top + rcSeat.bottom - pCard->m_nHeight) / 2, false);
    pCard->SetDepth(GOVERNMENT_CARD_DEPTH);
    pCard->SetVisible(bShow);
}

// Goes through the sprites by id range, not through the present seat holders, because someone who
// has just lost his seat still owns a card that must vanish.
void CDDDlgPalace::HideGovernmentCards()
{
    for (const auto& [nID, pSprite] : m_Sprites)
        if (pSprite && ((nID > GOVERNMENT_CARD_BASE && nID < GOVERNMENT_CARD_BASE + GOVERNMENT_CARD_RANGE) ||
                        (nID > GOVERNMENT_CARD_COPY_BASE && nID < GOVERNMENT_CARD_COPY_BASE + GOVERNMENT_CARD_RANGE)))
            pSprite->SetVisible(false);
}

// Lays the whole view out from the campaign's present state, and hides it by the same walk with
// bShow false. Nothing about who sits where is stored in the view; only the page number and the
// chosen army's id are kept between calls.
void CDDDlgPalace::UpdateGovernmentPanel(bool bShow)
{
    HideGovernmentCards();
    for (int32_t k = 0; k < GOVERNMENT_OFFICES; ++k)
    {
        if (CDDSprite* pSeat = GetSprite(GOVERNMENT_OFFICE_SEAT + k))
            pSeat->SetVisible(bShow);
        if (CPerson* pHolder = GetOfficeHolderOfSeat(k))
        {
            PlaceGovernmentCard(*pHolder, GOVERNMENT_OFFICE_SEAT + k, bShow);
            // An official away or not grown serves in name only.
            if (CDDSprite* pCard = GetSprite(GOVERNMENT_CARD_BASE + pHolder->GetID()); pCard && k > 0)
                pCard->SetAlpha(bShow && !pHolder->IsActiveAdult() ? GOVERNMENT_CARD_COPY_ALPHA : 1.0f);
        }
    }
    // One list serves all the choice buttons, so button k and armies[k] agree within this pass.
    const std::vector<CWorldArmy*> armies = GetGovernmentArmies();
    for (int32_t k = 0; k < GOVERNMENT_ARMY_CHOICES; ++k)
        if (CDDSprite* pChoice = GetSprite(GOVERNMENT_ARMY_CHOICE + k))
        {
            // Must be tested before armies[k] is read: with two armies, k = 2 and 3 have no entry,
            // and their buttons are hidden and released.
            const bool bExists = k < static_cast<int32_t>(armies.size());
            pChoice->SetVisible(bShow && bExists);
            pChoice->SetCellColumn(bExists && armies[k]->GetID() == m_nSelectedArmyID ? GOVERNMENT_PRESSED
                                                                                      : GOVERNMENT_RELEASED);
        }
    CPersonList generals;
    CollectGovernmentGenerals(generals);
    for (int32_t k = 0; k < GOVERNMENT_GENERALS_PER_PAGE; ++k)
    {
        if (CDDSprite* pSeat = GetSprite(GOVERNMENT_GENERAL_SEAT + k))
            pSeat->SetVisible(bShow);
        // List positions are counted from 1, hence the + 1: page 0 shows positions 1 to 10, page 2
        // shows 21 to 30. Past the end of the list the seats stay empty.
        if (CPerson* pGeneral = generals.GetAt(GOVERNMENT_GENERALS_PER_PAGE * m_nGovernmentPage + k + 1))
            PlaceGovernmentCard(*pGeneral, GOVERNMENT_GENERAL_SEAT + k, bShow);
    }
    CWorldArmy* pChosen = GetSelectedGovernmentArmy();
    // An army away from the capital is only named: its officers are chosen where it stands.
    const bool bAway = pChosen && !pChosen->IsByCastle(m_pCapital, CCastle::ARMY_BY_CASTLE_DISTANCE);
    ShowGovernmentArmyAway(bShow && bAway);
    ShowGovernmentSmallMap(bShow && bAway ? pChosen : nullptr);
    // From here on a distant army counts as none chosen, which hides its seats and the fill,
    // rebalance and disband buttons. As drops and presses act only on visible seats and buttons,
    // this also keeps the player from changing it here.
    CWorldArmy* pArmy = bAway ? nullptr : pChosen;
    for (int32_t k = 0; k < GOVERNMENT_ARMY_SEATS; ++k)
    {
        if (CDDSprite* pSeat = GetSprite(GOVERNMENT_ARMY_SEAT + k))
            pSeat->SetVisible(bShow && pArmy);
        if (CPerson* pOfficer = pArmy ? pArmy->m_Officers.GetAt(k + 1) : nullptr)
            PlaceGovernmentCard(*pOfficer, GOVERNMENT_ARMY_SEAT + k, bShow);
    }
    for (const SGovernmentButton& button : GOVERNMENT_BUTTONS)
        if (CDDSprite* pButton = GetSprite(button.nID))
        {
            const bool bArmyButton = button.nID >= GOVERNMENT_FILL_ARMY && button.nID <= GOVERNMENT_DISBAND_ARMY;
            pButton->SetVisible(bShow && (!bArmyButton || pArmy));
        }
}

// A null army hides the map and both marks. Otherwise the map is made on first use, and the marks
// are moved on each call because the army may have marched since the last one.
void CDDDlgPalace::ShowGovernmentSmallMap(const CWorldArmy* pArmy)
{
    CDDSprite* pMap = GetSprite(GOVERNMENT_SMALL_MAP);
    if (!pMap && pArmy)
        pMap = NewGovernmentSmallMap();
    const CDDSprite* pFirst = pMap;
    // The marks are hidden along with the map when it could not be made, so they never stand alone
    // on the panel.
    for (const int32_t nID : {GOVERNMENT_SMALL_MAP, GOVERNMENT_CAPITAL_MARK, GOVERNMENT_ARMY_MARK})
        if (CDDSprite* pSprite = GetSprite(nID))
            pSprite->SetVisible(pArmy && pFirst);
    if (!pArmy || !pMap)
        return;
    // The small map's points are those of its rectangle; the map stands where the seats were.
    const CPoint2i shift = CPoint2i(pMap->m_nX, pMap->m_nY) - CPoint2i(INFO_MAP_RECT.left, INFO_MAP_RECT.top);
    // Creates the mark and its picture set on first use and afterwards only moves it. It is shown
    // explicitly because a new mark did not exist yet when the loop above ran.
    auto mark = [&](int32_t nID, int32_t nSetID, const char* pPicture, const CPoint2i& world)
    {
        CDDSprite* pMark = GetSprite(nID);
        if (!pMark)
        {
            CDDImageSet* pSet = GetImageSet(nSetID);
            if (!pSet)
                pSet = NewImageSet(GAME_GetEditionPath(pPicture), nSetID, 1, 1, true);
            pMark = NewSprite2(pSet, nID, 0, 0, GOVERNMENT_CARD_DEPTH);
        }
        if (!pMark)
            return;
        // WorldToInfoMapPoint answers in the coordinates of INFO_MAP_RECT, and the shift carries
        // the point over to this map. If that rectangle began at x = 20 and the map stood at 48,
        // the shift would be 28 and a point at 120 would land at 148.
        pMark->MoveTo(WorldToInfoMapPoint(world) + shift, true);
        pMark->SetVisible(true);
    };
    // Without a capital the army is still marked, alone on the map.
    if (m_pCapital)
        mark(GOVERNMENT_CAPITAL_MARK, GOVERNMENT_CAPITAL_MARK_SET, GOVERNMENT_CAPITAL_MARK_PICTURE,
             m_pCapital->GetMapPoint());
    mark(GOVERNMENT_ARMY_MARK, GOVERNMENT_ARMY_MARK_SET, GOVERNMENT_ARMY_MARK_PICTURE, pArmy->GetPosition(true));
}

// Returns null when the world picture cannot be had, is empty, or the new image cannot be created.
// The caller then leaves the map and its marks hidden.
CDDSprite* CDDDlgPalace::NewGovernmentSmallMap()
{
    // The world map's own small picture, drawn to the small map's size.
    CDDImageSet* pWorldSet = GetImageSet(GOVERNMENT_WORLD_MAP_SET);
    if (!pWorldSet)
        pWorldSet = NewImageSet(FILE_GetFileName(GOVERNMENT_MINIMAP_FILE), GOVERNMENT_WORLD_MAP_SET, 1, 1, false);
    const CMyImage* pWorld = pWorldSet ? pWorldSet->GetImage() : nullptr;
    if (!pWorld)
        return nullptr;
    const CMyImage& world = *pWorld;
    const int32_t nWidth = INFO_MAP_RECT.Width();
    const int32_t nHeight = INFO_MAP_RECT.Height();
    auto pPicture = std::make_unique<CMyImage>();
    // Three bytes a pixel, with the row rounded up to a multiple of four: a width of 250 needs 750
    // bytes and gets (750 + 3) & ~3 = 752.
    const int32_t nPitch = (nWidth * 3 + 3) & ~3;
    // An empty source has no pixel to copy, so it is turned away before the loops. On any return
    // here the unique_ptr still owns the new image and frees it.
    if (world.GetWidth() <= 0 || world.GetHeight() <= 0 ||
        FAILED(pPicture->Create(nHeight, nWidth, nPitch, IMAGE_FORMAT_B8G8R8)))
        return nullptr;
    // Each target pixel takes the nearest source pixel at or before its place. Scaling 1000 pixels
    // down to 250 reads column 4 for x = 1 and column 996 for x = 249. Multiplying before dividing
    // keeps the fraction and never reaches the source's width.
    for (int32_t y = 0; y < nHeight; ++y)
        for (int32_t x = 0; x < nWidth; ++x)
            pPicture->SetPixel(x, y,
                               world.GetPixelColor(x * world.GetWidth() / nWidth, y * world.GetHeight() / nHeight));
    // release() ends the unique_ptr's ownership, so from here the picture is in the hands of the
    // image set and must not be freed in this function.
    auto* pSet =
        new CDDImageSet(GOVERNMENT_SMALL_MAP_SET, 1, 1, nWidth, nHeight, false, false, pPicture.release(), nullptr);
    m_ImageSets.AddTail(pSet);
    return NewSprite2(pSet, GOVERNMENT_SMALL_MAP, GOVERNMENT_SMALL_MAP_AT.x, GOVERNMENT_SMALL_MAP_AT.y,
                      GOVERNMENT_SEAT_DEPTH);
}

// The text block is created only when it is first to be shown; hiding it before that does nothing.
void CDDDlgPalace::ShowGovernmentArmyAway(bool bShow)
{
    CTextBlock* pText = GetTextBlock(GOVERNMENT_ARMY_AWAY_TEXT);
    if (!pText && bShow)
        pText = NewTextBlock(GOVERNMENT_ARMY_AWAY_TEXT, DLG_GetTextTemplate("LOCALTEXT_PALACE_GOVERNMENT_ARMY_AWAY"),
                             GOVERNMENT_ARMY_AWAY_AT);
    if (pText)
    {
        pText->m_nDepth = GOVERNMENT_CARD_DEPTH;
        pText->SetVisible(bShow);
    }
}

// Makes sure the person has both cards and leaves both hidden; showing one is up to the caller.
// TransferGeneral calls this too after sending someone to an army, so his card stays out of sight
// until the panel is laid out again.
void CDDDlgPalace::RefreshPersonCards(CPerson& person)
{
    CDDImageSet* pSet = GetMiniPortraitImageSet(person);
    for (int32_t nBase : {GOVERNMENT_CARD_BASE, GOVERNMENT_CARD_COPY_BASE})
    {
        const int32_t nID = nBase + person.GetID();
        CDDSprite* pCard = GetSprite(nID);
        // A new card starts far off the screen, at -1000, and gets its real place from
        // PlaceGovernmentCard.
        if (!pCard)
            pCard = NewLabeledSprite(pSet, nID, person.GetLocalizedName(), GOVERNMENT_CARD_FONT, -1000, -1000,
                                     GOVERNMENT_CARD_DEPTH, CPoint2i(0, 0), true);
        if (!pCard)
            continue;
        pCard->SetVisible(false);
        // The copy only marks where he also belongs. Without hit testing it cannot be picked up,
        // and the pointer finds what lies beneath it.
        if (nBase == GOVERNMENT_CARD_COPY_BASE)
        {
            pCard->SetAlpha(GOVERNMENT_CARD_COPY_ALPHA);
            pCard->m_bNoHitTest = true;
        }
    }
}

// A press on a card starts a drag and a press on an army choice acts at once, while the other
// buttons only take the pressed look and wait for the release.
void CDDDlgPalace::OnGovernmentTabLButtonDown(const CPoint2i& point)
{
    CDDSprite* pHit = GetSpriteAtPoint(point, true, false, false);
    if (!pHit || !pHit->IsVisible())
        return;
    const int32_t nID = pHit->m_nID;
    if (nID > GOVERNMENT_CARD_BASE && nID < GOVERNMENT_CARD_BASE + GOVERNMENT_CARD_RANGE)
    {
        m_pDraggedSprite = pHit;
        return;
    }
    for (const SGovernmentButton& button : GOVERNMENT_BUTTONS)
        if (nID == button.nID)
            pHit->SetCellColumn(GOVERNMENT_PRESSED);
    // The list may hold fewer armies than there are buttons, so the index is checked again before
    // it is used.
    if (nID >= GOVERNMENT_ARMY_CHOICE && nID < GOVERNMENT_ARMY_CHOICE + GOVERNMENT_ARMY_CHOICES)
    {
        const std::vector<CWorldArmy*> armies = GetGovernmentArmies();
        const size_t k = static_cast<size_t>(nID - GOVERNMENT_ARMY_CHOICE);
        if (k < armies.size())
        {
            m_nSelectedArmyID = armies[k]->GetID();
            ShowGovernmentPanel(true);
        }
    }
}

// Without a dragged card the release belongs to a button. With one, the seat rows are tried in
// turn and the view is laid out again, which also sends a card dropped outside the seats back to
// its place.
void CDDDlgPalace::OnGovernmentTabLButtonUp(HWND /*hWnd*/, UINT /*nMessage*/, WPARAM /*wParam*/, LPARAM lParam)
{
    const CPoint2i point = DLG_PointOf(lParam);
    if (!m_pDraggedSprite)
    {
        PressGovernmentButton(point);
        return;
    }
    CCampaignData* pCampaign = GetCampaign();
    CPerson* pPerson = pCampaign ? pCampaign->FindPerson(m_pDraggedSprite->m_nID - GOVERNMENT_CARD_BASE) : nullptr;
    if (pPerson)
    {
        // The card is hidden for a moment so that what lies under it shows.
        const bool bVisible = m_pDraggedSprite->IsVisible();
        m_pDraggedSprite->SetVisible(false);
        CDDSprite* pUnder = GetSpriteAtPoint(point, true, false, false);
        m_pDraggedSprite->SetVisible(bVisible);
        // The handlers for the army and general seats answer true when the point lies on one of
        // their seats, even if they decline the move. A refused drop therefore ends there and is
        // not offered to the next row.
        if (!DropCardOnArmySeat(*pPerson, point, pUnder) && !DropCardOnGeneralSeat(*pPerson, point, pUnder))
            DropCardOnOffice(*pPerson, point);
    }
    // The view is drawn again from the campaign, whatever the drop did.
    ShowGovernmentPanel(false);
    if (CDDSprite* pMarker = GetSprite(GOVERNMENT_MARKER))
        pMarker->SetVisible(false);
    m_pDraggedSprite = nullptr;
    ShowGovernmentPanel(true);
}

// Returns the seat's offset from nFirstID, or -1: with the army seats, a hit on 1212120 gives 3.
// The seats' rectangles are tested directly because a card lying on a seat would be hit first.
// Hidden seats do not count, so the army row takes no drops while it is not shown.
int32_t CDDDlgPalace::FindGovernmentSeatAt(const CPoint2i& point, int32_t nFirstID, int32_t nCount) const
{
    for (int32_t k = 0; k < nCount; ++k)
        if (const CDDSprite* pSeat = GetSprite(nFirstID + k);
            pSeat && pSeat->IsVisible() && pSeat->GetRect().Contains(point))
            return k;
    return -1;
}

// Someone already in an army is not enlisted anew: he can only exchange the command with another
// officer of the same army. Anyone else joins the chosen army while it has room.
bool CDDDlgPalace::DropCardOnArmySeat(CPerson& person, const CPoint2i& point, const CDDSprite* pUnder)
{
    const int32_t nSlot = FindGovernmentSeatAt(point, GOVERNMENT_ARMY_SEAT, GOVERNMENT_ARMY_SEATS);
    if (nSlot < 0)
        return false;
    CCampaignData* pCampaign = GetCampaign();
    CWorldArmy* pServing = pCampaign ? pCampaign->FindWorldArmy(person.m_nWorldArmyID) : nullptr;
    if (pServing)
    {
        // Two officers of one army trade places when one of them commands it.
        const int32_t nOtherID = pUnder ? pUnder->m_nID - GOVERNMENT_CARD_BASE : -1;
        CPerson* pOther = nOtherID > 0 && nOtherID < GOVERNMENT_CARD_RANGE ? pCampaign->FindPerson(nOtherID) : nullptr;
        CPerson* pCommander = pServing->GetCommander();
        // Command passes to whichever of the two does not hold it. If the commander is dropped on
        // officer B, B takes over; if B is dropped on the commander, it is B again. Between two
        // ordinary officers nothing changes.
        if (pOther && pOther != &person && pServing->m_Officers.FindByID(nOtherID) &&
            (pCommander == &person || pCommander == pOther))
            pServing->MakeCommander(pCommander == &person ? pOther : &person);
        return true;
    }
    const CWorldArmy* pArmy = GetSelectedGovernmentArmy();
    // A full army takes nobody, yet the drop still counts as handled.
    if (!pArmy || pArmy->m_Officers.GetCount() < CCastle::ARMY_MAX_OFFICERS)
    {
        SendPersonToArmy(person.GetID(), nSlot);
        if (m_pCapital && !m_pCapital->m_PersonList.FindByID(person.GetID()))
            if (CDDSprite* pCopy = GetSprite(GOVERNMENT_CARD_COPY_BASE + person.GetID()))
                pCopy->SetVisible(true);
    }
    return true;
}

// The slot only tells that a seat was hit. Which seat the new general gets follows from the order
// of the capital's list when the panel is laid out again, not from where the card fell.
bool CDDDlgPalace::DropCardOnGeneralSeat(CPerson& person, const CPoint2i& point, const CDDSprite* pUnder)
{
    const int32_t nSlot = FindGovernmentSeatAt(point, GOVERNMENT_GENERAL_SEAT, GOVERNMENT_GENERALS_PER_PAGE);
    if (nSlot < 0)
        return false;
    const bool bCardUnder =
        pUnder && pUnder->m_nID > GOVERNMENT_CARD_BASE && pUnder->m_nID < GOVERNMENT_CARD_BASE + GOVERNMENT_CARD_RANGE;
    if (!bCardUnder || person.IsRuler())
        MakePersonGeneral(person.GetID(), nSlot);
    return true;
}

// There are three outcomes: a vacant throne makes the person ruler, a vacant office below the
// prime minister appoints him, and otherwise he is taken out of his army, if he serves in one. A
// ruler dropped on a lower office is left as he is.
void CDDDlgPalace::DropCardOnOffice(CPerson& person, const CPoint2i& point)
{
    const int32_t k = FindGovernmentSeatAt(point, GOVERNMENT_OFFICE_SEAT, GOVERNMENT_OFFICES);
    if (k < 0 || !m_pPlayerNation)
        return;
    CCampaignData* pCampaign = GetCampaign();
    const int32_t dwOffice = GOVERNMENT_OFFICE_JOBS[k];
    // Read before anything is changed, since both the choice of case and the later appointment
    // depend on the seat as the player saw it.
    const bool bVacant = GetOfficeHolderOfSeat(k) == nullptr;
    if (dwOffice == PERSON_JOB_RULER && bVacant)
    {
        ShowGovernmentPanel(false);
        // The new ruler comes to the capital and rules from there, with a reign of his own.
        if (pCampaign && m_pCapital && person.m_nBaseCityID != m_pCapital->m_nCastleID)
            pCampaign->TransferPerson(person, m_pCapital->m_nCastleID);
        person.RemoveFromPosts(true);
        if (pCampaign)
            pCampaign->SetNationRuler(m_pPlayerNation->GetID(), &person);
        ShowGovernmentPanel(true);
        return;
    }
    // This comes before the army is touched, so a ruler in the field who is dropped on a
    // minister's seat also stays with his army.
    if (person.IsRuler() && dwOffice != PERSON_JOB_RULER)
        return;
    // Only the vacant offices below the prime minister are given here; a drop on a held office,
    // or on the prime minister's, calls the person home from his army.
    if (!bVacant || dwOffice == PERSON_JOB_RULER || dwOffice == PERSON_JOB_PRIME_MINISTER)
    {
        if (CWorldArmy* pArmy = pCampaign ? pCampaign->FindWorldArmy(person.m_nWorldArmyID) : nullptr)
        {
            // The officer list and the person's own army id must change together. With the id left
            // set, PlaceGovernmentCard would go on showing the translucent copy at his seat.
            pArmy->RemoveOfficer(&person, false);
            person.m_nWorldArmyID = -1;
        }
        return;
    }
    ShowGovernmentPanel(false);
    // The post he held is noted before the appointment replaces it, because the nation's call
    // needs it as an argument.
    const int32_t dwPrevious = person.GetJob();
    if (dwOffice == PERSON_JOB_MINISTER2)
        m_pPlayerNation->ReplaceMinister2(&person, dwPrevious);
    else
        m_pPlayerNation->ReplaceMinister(&person, dwOffice, dwPrevious);
    ShowGovernmentPanel(true);
}

// A button acts only if the press marked it, it is still visible, and the release falls on it. The
// marking comes from OnGovernmentTabLButtonDown.
void CDDDlgPalace::PressGovernmentButton(const CPoint2i& point)
{
    // Looked up before the loop, so the chosen army is the one in force when the button was
    // released.
    CWorldArmy* pArmy = GetSelectedGovernmentArmy();
    for (const SGovernmentButton& button : GOVERNMENT_BUTTONS)
    {
        CDDSprite* pButton = GetSprite(button.nID);
        if (!pButton || !pButton->IsVisible() || pButton->m_nColumn != GOVERNMENT_PRESSED ||
            !pButton->ContainsPoint(point, true, false, false))
            continue;
        ShowGovernmentPanel(false);
        switch (button.nID)
        {
        case GOVERNMENT_FIRST_PAGE:
            m_nGovernmentPage = 0;
            break;
        case GOVERNMENT_FILL_ARMY:
            if (m_pCapital && pArmy)
                m_pCapital->FillArmyWithGenerals(pArmy);
            break;
        case GOVERNMENT_REBALANCE_ARMY:
            if (m_pCapital && pArmy)
                m_pCapital->RebalanceArmy(pArmy, GOVERNMENT_REBALANCE_PERCENT);
            break;
        case GOVERNMENT_DISBAND_ARMY:
            if (pArmy)
                pArmy->Disband(0.0, false, 0, false);
            // The chosen id must not outlive the army; with -1 the next layout finds none chosen
            // and hides the army's seats and buttons.
            m_nSelectedArmyID = -1;
            break;
        default:
            TurnGovernmentPage(button.nID == GOVERNMENT_NEXT_PAGE ? 1 : -1);
            break;
        }
        ShowGovernmentPanel(true);
        pButton->SetCellColumn(GOVERNMENT_RELEASED);
    }
}

// Turns in a circle: 25 generals make 25 / 10 + 1 = 3 pages, and one step back from page 0 gives
// (0 + 3 - 1) % 3 = 2. Adding nPages keeps the sum from going negative, and the + 1 keeps the
// divisor above zero when there are no generals.
void CDDDlgPalace::TurnGovernmentPage(int32_t nStep)
{
    CPersonList generals;
    CollectGovernmentGenerals(generals);
    const int32_t nPages = generals.GetCount() / GOVERNMENT_GENERALS_PER_PAGE + 1;
    m_nGovernmentPage = (m_nGovernmentPage + nPages + nStep) % nPages;
}

// The army is not passed on: TransferGeneral reads m_nSelectedArmyID, so that must be set first.
// The person's castle is handed over only because TransferGeneral does nothing without one; the
// move to an army does not otherwise use it. No warning is asked for.
void CDDDlgPalace::SendPersonToArmy(int32_t nPersonID, int32_t nSlot)
{
    CCampaignData* pCampaign = GetCampaign();
    CPerson* pPerson = pCampaign ? pCampaign->FindPerson(nPersonID) : nullptr;
    if (!pPerson)
        return;
    ShowGovernmentPanel(false);
    TransferGeneral(pPerson->GetCastle(), pPerson, nullptr, false, true, nSlot == 0, false);
    ShowGovernmentPanel(true);
}

// Passing his own castle makes TransferGeneral change his post without moving him, and someone who
// is a general there already is left alone. As warnings are on, a risky demotion only puts a
// question to the player, and the change waits for HandleTransferWarningClosing.
void CDDDlgPalace::MakePersonGeneral(int32_t nPersonID, int32_t /*nSlot*/)
{
    CCampaignData* pCampaign = GetCampaign();
    CPerson* pPerson = pCampaign ? pCampaign->FindPerson(nPersonID) : nullptr;
    if (!pPerson || pPerson->IsRuler())
        return;
    ShowGovernmentPanel(false);
    TransferGeneral(pPerson->GetCastle(), pPerson, nullptr, true, false, false, false);
    ShowGovernmentPanel(true);
}

// Drops the player's armies that have no officers left, and the choice with them if the chosen
// army is among them.
void CDDDlgPalace::RemoveEmptyArmies()
{
    CCampaignData* pCampaign = GetCampaign();
    if (!pCampaign)
        return;
    // Collected first: the campaign's list changes as each goes.
    std::vector<CWorldArmy*> empty;
    for (CWorldArmy* pArmy : GetGovernmentArmies())
        if (pArmy->m_Officers.GetCount() == 0)
            empty.push_back(pArmy);
    for (CWorldArmy* pArmy : empty)
    {
        // The id is compared before the removal, since the army may no longer be read after it.
        if (pArmy->GetID() == m_nSelectedArmyID)
            m_nSelectedArmyID = -1;
        pCampaign->RemoveWorldArmy(pArmy);
    }
}
