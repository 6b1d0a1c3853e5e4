// The palace's marriage widgets: a married couple's rows each carry the partner's tiny portrait,
// the marriage page lists its prospects as buttons with their tiny portraits (a married or absent
// prospect's button is dimmed), and a person gone from the realm has his row dimmed or taken out,
// or, killed from the palace, crossed out.
// Three confirmed acts have nothing to do: their operations change nothing.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "dialogs/DialogHelpers.h"
#include "persons/Person.h"
#include "persons/PersonCauses.h"
#include "shell/EditionPaths.h"

namespace
{
constexpr const char* PALACE_PROSPECT_PICTURE = "images\\wrld\\dlgPalace_btn_Specialitems.BMP";
// Key under which the first prospect loads the button picture; later prospects find the set
// through GetImageSet and share it.
constexpr int32_t PALACE_PROSPECT_SET = 204209;
const CPoint2i PALACE_SPOUSE_MARKER_AT(403, 1);
const CPoint2i PALACE_PROSPECT_PORTRAIT_AT(2, 3);
const CPoint2i PALACE_PROSPECT_SPOUSE_AT(342, 3);
// The name clears the tiny portrait before it.
const CPoint2i PALACE_PROSPECT_NAME_AT(30, 0);
constexpr float PALACE_DIMMED_ALPHA = 0.5f;
constexpr float PALACE_GONE_ALPHA = 0.6f;
constexpr float PALACE_AWAY_ALPHA = 0.4f;
// Every cause but the first crosses the row out; the first only sends the person away.
constexpr int32_t KILL_FROM_PALACE_AWAY = KILL_CAUSE_NONE;
// The highest cause KillPersonFromPalace accepts; a cause outside the range is ignored before a
// sprite or the person is touched.
constexpr int32_t KILL_FROM_PALACE_LAST_CAUSE = KILL_CAUSE_DEATH_12;
// Added to a person's ID to make the cross's sprite ID: person 12 has cross 1623239. Finding that
// sprite tells that the row is already crossed out.
constexpr int32_t PALACE_RED_CROSS_BASE = 1623227;
constexpr int32_t PALACE_RED_CROSS_SET = 203105;
constexpr const char* PALACE_RED_CROSS_PICTURE = "images\\bttl\\interface\\bttl_icon_IfcBigRedX.bmp";

// On a person row this lasts until UpdatePersonRows next passes over the person, which sets
// translucency and alpha anew from IsPersonRowDimmed.
void PalaceDim(CDDSprite* pSprite, float fAlpha)
{
    pSprite->SetTranslucent(true, true);
    pSprite->SetAlpha(fAlpha);
}
} // namespace

// A marker hangs from its owner's row but is numbered by the partner: for persons 5 and 9, row 5
// carries SPOUSE_MARKER_BASE + 9 and row 9 carries SPOUSE_MARKER_BASE + 5. The two halves are
// independent, so a spouse without a row does not stop the other's marker.
void CDDDlgPalace::ShowSpousePortraits(CPerson* pPerson, CPerson* pSpouse, bool bRemove)
{
    const std::pair<CPerson*, CPerson*> pairs[] = {{pPerson, pSpouse}, {pSpouse, pPerson}};
    for (const auto& [pOwner, pPartner] : pairs)
    {
        CDDSprite* pRow = pOwner ? GetSprite(PERSON_ROW_BASE + pOwner->GetID()) : nullptr;
        if (!pRow || !pPartner)
            continue;
        CDDSprite* pMarker = GetSprite(SPOUSE_MARKER_BASE + pPartner->GetID());
        if (bRemove)
        {
            // Hidden rather than deleted, so a later call can show the same marker again.
            if (pMarker)
                pMarker->SetVisible(false);
            continue;
        }
        if (!pMarker)
            pMarker = NewSlaveSprite2(pRow, GetTinyPortraitImageSet(*pPartner), SPOUSE_MARKER_BASE + pPartner->GetID(),
                                      PALACE_SPOUSE_MARKER_AT.x, PALACE_SPOUSE_MARKER_AT.y, 1);
        if (pMarker)
        {
            pMarker->m_nUserData1 = pPartner->GetID();
            // The marker follows its row's visibility, so a row scrolled off the page or hidden
            // does not leave a portrait standing alone.
            pMarker->SetVisible(pRow->IsVisible());
        }
    }
}

// The position is both input and output: y moves down by the button's height, so calls in a row
// stack the buttons. With buttons 20 high starting at y 0, three prospects stand at 0, 20 and 40.
// A button that already exists is not moved, but it still advances y; a null person or missing
// panel leaves y alone.
void CDDDlgPalace::AddMarriageProspectButton(CPerson* pPerson, CPoint2i& position)
{
    CDDSprite* pPanel = GetSprite(MARRIAGE_PANEL_SPRITE);
    if (!pPerson || !pPanel)
        return;
    CDDImageSet* pSet = GetImageSet(PALACE_PROSPECT_SET);
    if (!pSet)
        pSet = NewButtonImageSet(GAME_GetEditionPath(PALACE_PROSPECT_PICTURE), PALACE_PROSPECT_SET, 2, true);
    CDDSprite* pButton = GetSprite(PROSPECT_BUTTON_BASE + pPerson->GetID());
    if (!pButton)
        pButton = NewSlaveSprite2(pPanel, pSet, PROSPECT_BUTTON_BASE + pPerson->GetID(), position.x, position.y, 1);
    if (!pButton)
        return;
    // The button leaves here hidden, even if it was showing before; the code that lists the
    // prospects has to show it.
    pButton->SetVisible(false);
    position.y += pButton->m_nHeight;
    // The name is set when the label is made; later calls keep the label as it is.
    if (!pButton->GetLabel())
        if (CTextBlock* pName = DLG_CopyTextBlock(DLG_GetTextTemplate("LOCALTEXT_PALACE_PERSON_ROW"),
                                                  PROSPECT_NAME_BASE + pPerson->GetID(), PALACE_PROSPECT_NAME_AT,
                                                  pButton->m_nDepth + 1))
        {
            pName->SetText(pPerson->GetLocalizedName());
            pButton->SetLabel(pName);
        }
    if (!GetSprite(PROSPECT_PORTRAIT_BASE + pPerson->GetID()))
        NewSlaveSprite2(pButton, GetTinyPortraitImageSet(*pPerson), PROSPECT_PORTRAIT_BASE + pPerson->GetID(),
                        PALACE_PROSPECT_PORTRAIT_AT.x, PALACE_PROSPECT_PORTRAIT_AT.y, 1);
    CCampaignData* pCampaign = GetCampaign();
    // A spouse ID of zero or less means unmarried. An ID the campaign cannot find counts the same
    // here, so it brings neither portrait nor dimming.
    CPerson* pSpouse = pCampaign && pPerson->m_nSpouseID > 0 ? pCampaign->FindPerson(pPerson->m_nSpouseID) : nullptr;
    if (pSpouse)
    {
        if (!GetSprite(SPOUSE_MARKER_BASE + pSpouse->GetID()))
            NewSlaveSprite2(pButton, GetTinyPortraitImageSet(*pSpouse), SPOUSE_MARKER_BASE + pSpouse->GetID(),
                            PALACE_PROSPECT_SPOUSE_AT.x, PALACE_PROSPECT_SPOUSE_AT.y, 1);
        PalaceDim(pButton, PALACE_DIMMED_ALPHA);
    }
    // Same alpha as for a married prospect, so one who is both married and absent is not dimmed
    // twice.
    if (!pPerson->IsAliveAdult())
        PalaceDim(pButton, PALACE_DIMMED_ALPHA);
}

// Makes the portrait ahead of need at the corner and keeps it hidden; a second call finds the same
// sprite and hides it again.
void CDDDlgPalace::PrepareMiniPortrait(CPerson* pPerson)
{
    if (!pPerson)
        return;
    CDDSprite* pMini = GetSprite(HIDDEN_MINI_PORTRAIT_BASE + pPerson->GetID());
    if (!pMini)
        pMini = NewSprite2(GetMiniPortraitImageSet(*pPerson), HIDDEN_MINI_PORTRAIT_BASE + pPerson->GetID(), 0, 0, 1);
    if (pMini)
        pMini->SetVisible(false);
}

// Looks the row up without making it, so a person whose row was never listed is passed over.
void CDDDlgPalace::DimPersonRowCells(const CPerson* pPerson)
{
    if (CDDSprite* pRow = pPerson ? GetSprite(PERSON_ROW_BASE + pPerson->GetID()) : nullptr)
        PalaceDim(pRow, PALACE_GONE_ALPHA);
}

// Takes the ID rather than the person, so the row can go after the person object has. Remove
// detaches the sprite from the dialog's list before it is deleted, leaving no dangling entry
// behind.
void CDDDlgPalace::RemovePersonRowCells(int32_t nPersonID)
{
    if (CDDSprite* pRow = m_Sprites.Remove(PERSON_ROW_BASE + nPersonID))
        delete pRow;
}

// The successor reaches Kill only for the away cause; the other causes pass -1 in its place. A
// person without a row is still killed, just with nothing drawn.
void CDDDlgPalace::KillPersonFromPalace(CPerson* pPerson, int32_t nCause, int32_t nSuccessor)
{
    if (!pPerson || nCause < KILL_FROM_PALACE_AWAY || nCause > KILL_FROM_PALACE_LAST_CAUSE)
        return;
    DimPersonRowCells(pPerson);
    CDDSprite* pRow = GetSprite(PERSON_ROW_BASE + pPerson->GetID());
    if (nCause == KILL_FROM_PALACE_AWAY)
    {
        // Gone from the court, not from the world: his row only fades further.
        if (pRow)
            PalaceDim(pRow, PALACE_AWAY_ALPHA);
        pPerson->Kill(nCause, nSuccessor, true);
        return;
    }
    // The cross needs a row to lie on, and the lookup keeps a second call from stacking another
    // cross over the first.
    if (pRow && !GetSprite(PALACE_RED_CROSS_BASE + pPerson->GetID()))
    {
        CDDImageSet* pSet = GetImageSet(PALACE_RED_CROSS_SET);
        if (!pSet)
            pSet = NewImageSet(GAME_GetEditionPath(PALACE_RED_CROSS_PICTURE), PALACE_RED_CROSS_SET, 1, 1, true);
        // Placed at the row's present position, one depth step beyond it, so that it draws over
        // the row.
        NewSprite2(pSet, PALACE_RED_CROSS_BASE + pPerson->GetID(), pRow->m_nX, pRow->m_nY, pRow->m_nDepth + 1);
    }
    pPerson->Kill(nCause, -1, true);
}

// HandleDialogClosing calls this on a Yes to CONFIRM_NOTHING_FIRST, with null and zero arguments,
// and ignores the result.
int32_t CDDDlgPalace::ConfirmedNothingFirst(CPerson* /*pPerson*/, int32_t /*nUnused*/, int32_t /*nValue*/,
                                            CCastle* /*pCastle*/)
{
    return 0;
}

// Answers the question numbered CONFIRM_NOTHING_FIRST + 1 in the same way.
int32_t CDDDlgPalace::ConfirmedNothingSecond(CPerson* /*pPerson*/, bool /*bFlag*/, int32_t /*nFirst*/,
                                             int32_t /*nValue*/, CCastle* /*pCastle*/)
{
    return 0;
}

// Answers CONFIRM_NOTHING_LAST in the same way.
int32_t CDDDlgPalace::ConfirmedNothingThird(CPerson* /*pPerson*/, int32_t /*nValue*/, int32_t /*nFirst*/,
                                            int32_t /*nSecond*/, int32_t /*nJob*/, CCastle* /*pCastle*/)
{
    return 0;
}
