// What each column of the palace's person table says of a person. Names and the castle a person is
// at are always shown; his post, age and sex too (the palace's edition hides none of them); every
// other figure only of a person in one of the player's castles or in a castle the player spies on,
// else "?" (the ruler's family mark stays empty). The ruler owes no loyalty ("--"); a mark column
// holds "X" for a person who has the skill or belongs to the ruling family.
#include "palace/DDDlgPalace.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "nations/Nation.h"
#include "palace/PalaceText.h"
#include "persons/Person.h"
#include "worldmap/DDModeWrld.h"

namespace
{
enum class EPalaceCell
{
    Name,
    Job,
    Age,
    Political,
    Intelligence,
    Popularity,
    Loyalty,
    Location,
    Family,
    Sex,
    Leadership,
    Combat,
    DivisionSkill,
    Bravery,
    Battles,
    Flags,
    Heads,
    Spouse,
    Ability,
};

struct SPalaceCellColumn
{
    int32_t nButtonID;
    EPalaceCell eCell;
    // The division type or the ability bit the column reads.
    int32_t nArgument;
};

using enum EPalaceCell;
constexpr SPalaceCellColumn PALACE_CELL_COLUMNS[] = {
    {7706658, Name, 0},          {7706659, Job, 0},           {7706660, Age, 0},           {7706661, Political, 0},
    {7706662, Intelligence, 0},  {7706663, Popularity, 0},    {7706664, Loyalty, 0},       {7706665, Location, 0},
    {7706666, Family, 0},        {7706667, Sex, 0},           {7706670, Name, 0},          {7706671, Leadership, 0},
    {7706672, Combat, 0},        {7706673, DivisionSkill, 0}, {7706674, DivisionSkill, 1}, {7706675, DivisionSkill, 4},
    {7706676, DivisionSkill, 2}, {7706677, Family, 0},        {7706678, Sex, 0},           {7706681, Name, 0},
    {7706682, Bravery, 0},       {7706683, Battles, 0},       {7706684, Flags, 0},         {7706685, Heads, 0},
    {7706686, Family, 0},        {7706687, Sex, 0},           {7706688, Spouse, 0},        {7706691, Name, 0},
    {7706692, Ability, 0x1},     {7706693, Ability, 0x2},     {7706694, Ability, 0x10},    {7706695, Ability, 0x20},
    {7706696, Ability, 0x10000}, {7706697, Ability, 0x80},    {7706698, Ability, 0x100},   {7706699, Ability, 0x200},
    {7706702, Name, 0},          {7706703, Ability, 0x400},   {7706704, Ability, 0x1000},  {7706705, Ability, 0x800},
    {7706706, Ability, 0x2000},  {7706707, Ability, 0x4000},
};

// Columns shown whatever the player knows of the person.
bool PalaceCellAlwaysShown(EPalaceCell eCell)
{
    return eCell == Name || eCell == Location || eCell == Job || eCell == Age || eCell == Sex;
}
} // namespace

const char* CDDDlgPalace::GetJobTag(const CPerson& person)
{
    return (person.GetJob() & PERSON_JOB_RULER)      ? "LOCALTEXT_PALACE_JOB_RULER"
           : (person.GetJob() & PERSON_JOB_GOVERNOR) ? "LOCALTEXT_PALACE_JOB_GOVERNOR"
           : (person.GetJob() & PERSON_JOB_GENERAL)  ? "LOCALTEXT_PALACE_JOB_GENERAL"
                                                     : "LOCALTEXT_PALACE_JOB_COURT";
}

bool CDDDlgPalace::IsPersonKnown(const CPerson& person) const
{
    const CCampaignData* pCampaign = GetCampaign();
    const CCastle* pHome = pCampaign ? pCampaign->FindCastle(person.m_nBaseCityID) : nullptr;
    return pHome && m_pPlayerNation &&
           (pHome->GetNationID() == m_pPlayerNation->GetID() || pHome->IsSpiedOnBy(m_pPlayerNation));
}

std::u16string CDDDlgPalace::GetSpreadSheetCellText(int32_t nButtonID, CPerson& person) const
{
    const SPalaceCellColumn* pColumn = nullptr;
    for (const SPalaceCellColumn& column : PALACE_CELL_COLUMNS)
        if (column.nButtonID == nButtonID)
            pColumn = &column;
    const CCampaignData* pCampaign = GetCampaign();
    if (!pColumn || !pCampaign)
        return {};
    const EPalaceCell eCell = pColumn->eCell;
    if (!PalaceCellAlwaysShown(eCell) && !IsPersonKnown(person))
        return eCell == Family ? std::u16string() : u"?";
    const CNation* pNation = pCampaign->FindNation(person.GetNationID());
    const CPerson* pRuler = pNation ? pNation->GetRulerNoCheck() : nullptr;
    switch (eCell)
    {
    case Name:
        return person.GetLocalizedName();
    case Job:
        return PalaceTagText(GetJobTag(person));
    case Age:
        // Ages are counted at the date the world map holds.
        return PalaceNumber(
            person.GetAge(m_pModeWrld ? m_pModeWrld->GetCurrentDate().GetYear() : pCampaign->GetCurrentYear()));
    case Political:
        return PalaceNumber(person.m_nPoliticalSkill);
    case Intelligence:
        return PalaceNumber(person.GetIntelligence(true));
    case Popularity:
        return PalaceNumber(person.GetPopularity());
    case Loyalty:
        return &person == pRuler ? u"--" : PalaceNumber(person.GetLoyalty());
    case Location:
    {
        const CCastle* pHome = pCampaign->FindCastle(person.m_nBaseCityID);
        return pHome ? CDDModeWrld::GetCastleDisplayName(*pHome) : std::u16string();
    }
    case Family:
        return pRuler && (&person == pRuler || person.IsCloseRelativeOf(*pRuler)) ? u"X" : u"";
    case Sex:
        return PalaceTagText(person.m_bMale ? "LOCALTEXT_STD_MALE_ABBREVIATION" : "LOCALTEXT_STD_FEMALE_ABBREVIATION");
    case Leadership:
        return PalaceNumber(person.GetLeadership(true));
    case Combat:
        return PalaceNumber(person.GetCombatSkill(true));
    case DivisionSkill:
        return PalaceNumber(person.GetDivisionTypeSkill(pColumn->nArgument));
    case Bravery:
        return PalaceNumber(person.GetBraveryScore());
    case Battles:
        return PalaceNumber(person.GetBattleCount());
    case Flags:
        return PalaceNumber(person.GetFlagsTaken());
    case Heads:
        return PalaceNumber(person.GetHeadsTaken());
    case Spouse:
    {
        CPerson* pSpouse = person.m_nSpouseID > 0 ? pCampaign->FindPerson(person.m_nSpouseID) : nullptr;
        return pSpouse ? std::u16string(pSpouse->GetLocalizedName()) : std::u16string();
    }
    case Ability:
        return (person.GetAbilityFlags() & pColumn->nArgument) != 0 ? u"X" : u"";
    }
    return {};
}
