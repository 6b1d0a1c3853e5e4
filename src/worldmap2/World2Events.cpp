// The story of the second world map: 28 checks run after each month a visit plays, in a fixed
// order. Each happens once a campaign (its own bit in event word A or B is set when it does),
// either changing the campaign at once and showing a picture, or asking a question.
#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "foundation/Log.h"
#include "foundation/RandStream.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "worldmap2/World2Campaign.h"
#include "worldmap2/World2Economy.h"
#include "worldmap2/World2Tables.h"

namespace
{
// The value three checks compare with (9, 21, 23); nothing on this map chooses one yet.
constexpr int32_t NO_SELECTION = -1;
// The total compared with this runs over every castle of the player's nation, and reaching the
// number is enough: 199 leaves check 5 silent, 200 raises it.
constexpr int32_t CAVALRY_FOR_RIFLES_TRADE = 200;

// The checks read a draw as a chance in a hundred, such as <= 20 or <= 5. Each call moves the
// random stream on, so adding, dropping or reordering a call changes what later draws give.
int32_t StoryDraw()
{
    return MATH_RandomInRange(1, 100, 0, __FILE__, __LINE__);
}

// A check that happened: its own bit set and its dialog appended.
void Happen(std::vector<SWorld2Event>& events, uint32_t& dwWord, uint32_t dwBit, int32_t nCheck, bool bQuestion,
            const char* pKey, int32_t nFileID, const char* pDialogIDKey = nullptr)
{
    // The word comes by reference, so the bit lands in the campaign's own flags and checks further
    // down the same run already see it. The caller must pass the very word and bit it tested, or
    // the event would come again.
    dwWord |= dwBit;
    SWorld2Event event;
    event.nCheck = nCheck;
    event.bQuestion = bQuestion;
    event.strTextKey = std::string("LOCALTEXT_Bexa_EVENTS_") + pKey;
    event.nFileID = nFileID;
    // A question takes its own text key as dialog tag and ignores pDialogIDKey; a picture gets a
    // tag only when the caller names one.
    if (bQuestion)
        event.strDialogIDKey = event.strTextKey;
    else if (pDialogIDKey)
        event.strDialogIDKey = std::string("LOCALTEXT_Bexa_EVENTS_") + pDialogIDKey;
    events.push_back(event);
}

bool IsReadyAtHome(const CPerson* pPerson)
{
    return pPerson && pPerson->m_bAlive && pPerson->IsAdult() && pPerson->m_nAwayState == 0;
}
} // namespace

// An unknown id gives false just as a dead person does, so checks 14 and 22, which ask for
// absence, also go ahead when the campaign has no such person.
bool CWorld2Campaign::IsPersonPresent(int32_t nPersonID) const
{
    const CPerson* pPerson = m_Campaign.FindPerson(nPersonID);
    return pPerson && pPerson->m_bAlive;
}

// A run calls StoryDraw one to three times: once here, once for check 13 while castle 15 is held
// and the offer has not come, and once for check 15 until it has happened.
void CWorld2Campaign::CheckForEvents(std::vector<SWorld2Event>& events)
{
    LOG_Message(25, "Entering CDDModeWrld2::CheckForEvents()\n");
    const CNation* pClan = GetClan();
    // The first draw decides nothing; it keeps the stream where the story expects it.
    StoryDraw();
    // Bits set in the first half count at once in the second, so the body double of check 15 can
    // satisfy check 23 in the same run. Check 11 reads the bit that check 16 sets later on, so it
    // follows a run after it at the earliest.
    CheckStoryEvents(events, pClan);
    CheckLaterEvents(events, pClan);
}

void CWorld2Campaign::CheckStoryEvents(std::vector<SWorld2Event>& events, const CNation* pClan)
{
    uint32_t& A = EventFlagsA();
    uint32_t& B = EventFlagsB();
    auto owned = [this](int32_t nCastleID) { return IsClanCastle(nCastleID); };
    const bool b3 = IsPart(WORLD2_PART_3A) || IsPart(WORLD2_PART_3B);
    // The castle that counts changes with the part: holding castle 10 in part 2 does not raise
    // this, castle 13 does.
    if (!(A & 0x800000) && ((IsPart(WORLD2_PART_1) && owned(10)) || (IsPart(WORLD2_PART_2) && owned(13))))
        Happen(events, A, 0x800000, 1, false, "COND_OK_TO_BUILD_NINJA", 10236);
    if (!(A & 0x1000000) && ((IsPart(WORLD2_PART_2) && owned(14)) || (b3 && owned(17))))
        Happen(events, A, 0x1000000, 2, false, "COND_OK_TO_BUILD_RIFLE", 10237);
    // Checks 3 and 4 share text and picture but keep separate bits and dialog tags, so castle 23
    // and castle 19 each bring their own showing.
    if (!(A & 0x2000000) && owned(23))
        Happen(events, A, 0x2000000, 3, false, "COND_FOUND_SPECIAL_NINJA_TEAM", 10238,
               "COND_FOUND_SPECIAL_NINJA_TEAM_A");
    if (!(A & 0x4000000) && owned(19))
        Happen(events, A, 0x4000000, 4, false, "COND_FOUND_SPECIAL_NINJA_TEAM", 10238,
               "COND_FOUND_SPECIAL_NINJA_TEAM_B");
    const CNation* pPlayer = GetPlayerNation();
    if (!(B & 0x8000) && pPlayer &&
        WORLD2_NationTotal(m_Campaign, pPlayer->GetID(), WORLD2_GOOD_CAVALRY, true) >= CAVALRY_FOR_RIFLES_TRADE)
        Happen(events, B, 0x8000, 5, true, "QUES_TRADE_HORSES_FOR_RIFLES", 10233);
    const CPerson* pFirstSon = m_Campaign.FindPerson(10106);
    // Part 3A asks only with bit 0x1 set and the son a living adult; part 3B asks without looking
    // at either.
    if (!(B & 0x40) &&
        (((A & 0x1) && pFirstSon && pFirstSon->IsAliveAdult() && IsPart(WORLD2_PART_3A)) || IsPart(WORLD2_PART_3B)))
        Happen(events, B, 0x40, 6, true, "QUES_EXECUTE_FIRST_SON", 10160);
    if (!(B & 0x4) && owned(11))
        Happen(events, B, 0x4, 7, true, "QUES_MARRY_TOLMEK_LADY", 10156);
    const CPerson* pTactician = m_Campaign.FindPerson(10086);
    if (!(B & 0x8) && IsReadyAtHome(pTactician) && NO_SELECTION == 9)
        Happen(events, B, 0x8, 8, true, "QUES_ALLOW_KELVORN_USE_TACTIC", 10157);
    if (!(B & 0x400) && NO_SELECTION == 23)
        Happen(events, B, 0x400, 9, true, "QUES_TURN_SOUTH_ATTACK_DORVELSK", 10164);
    const CTerritory* p4 = m_Campaign.GetTerritoryList().FindByID(4);
    const CTerritory* p20 = m_Campaign.GetTerritoryList().FindByID(20);
    // Territory 4 must exist and be in other hands while the clan holds 20; a territory that is
    // not found stops the question.
    if (!(B & 0x10) && IsPart(WORLD2_PART_1) && pClan && p4 && p4->m_nNationID != WORLD2_CLAN_NATION_ID && p20 &&
        p20->m_nNationID == WORLD2_CLAN_NATION_ID)
        Happen(events, B, 0x10, 10, true, "QUES_HAED_OFF_ALL_PRISONERS", 10158);
    if (!(B & 0x20) && IsPart(WORLD2_PART_1) && owned(10) && (A & 0x200))
        Happen(events, B, 0x20, 11, true, "QUES_ENSLAVE_ALL_CIVILIANS", 10159);
    if (!(B & 0x80) && owned(17))
        Happen(events, B, 0x80, 12, true, "QUES_TAKE_DORVELSK_GOLD", 10161);
    // The draw is made only when the rest of the row holds.
    if (!(B & 0x100) && owned(15) && StoryDraw() <= 20)
        Happen(events, B, 0x100, 13, true, "QUES_ACCEPT_THROSK_PEACE_OFFERING", 10162);
    // This stands before check 15, so a double found in this run is asked about in the next one at
    // the earliest.
    if (!(B & 0x200) && (A & 0x2000) && !IsPersonPresent(10080))
        Happen(events, B, 0x200, 14, true, "QUES_USE_BODY_DOUBLE", 10163);
    // The bit is tested first, so once the double is found this row takes no more draws from the
    // stream.
    if (!(A & 0x2000) && StoryDraw() <= 5)
        Happen(events, A, 0x2000, 15, false, "COND_FOUND_BODY_DOUBLE", 10206);
}

void CWorld2Campaign::CheckLaterEvents(std::vector<SWorld2Event>& events, const CNation* pClan)
{
    uint32_t& A = EventFlagsA();
    uint32_t& B = EventFlagsB();
    auto owned = [this](int32_t nCastleID) { return IsClanCastle(nCastleID); };
    const int32_t nYear = m_Campaign.m_Date.GetYear();
    if (!(A & 0x200) && nYear >= 1543)
        Happen(events, A, 0x200, 16, false, "COND_FOUND_GOLD_MINE", 10202);
    if (!(A & 0x1000) && nYear >= 1547)
        Happen(events, A, 0x1000, 17, false, "COND_USE_OLBREK_DRAV_FLAG", 10205);
    // Bit 0x10000, which none of the checks sets, must be there first, then the year must reach
    // m_nEventYear: with 1550 there, a run in 1549 does nothing and one in 1550 or later happens.
    if (!(A & 0x20000) && (A & 0x10000) && nYear >= m_Campaign.m_nEventYear)
    {
        // The clan is looked up again because pClan is const. Without a clan this step is skipped,
        // yet the picture still comes and the bit is set.
        if (CNation* pMutableClan = m_Campaign.FindNation(WORLD2_CLAN_NATION_ID))
            pMutableClan->HalveMembersAttribute(0.5);
        Happen(events, A, 0x20000, 18, false, "COND_PRONOUNCE_VAROSA_TORVALM_DEATH", 10208);
    }
    CCastle* pCastle7 = m_Campaign.FindCastle(7);
    // A missing castle 7 holds the whole check back for a later run, while a missing wife or
    // castle 12 only skips the move.
    if (!(A & 0x4000) && nYear >= 1553 && pCastle7)
    {
        CPerson* pWife = m_Campaign.FindPerson(10125);
        CCastle* pCastle12 = m_Campaign.FindCastle(12);
        if (pWife && pCastle12)
            pCastle7->TransferPerson(pWife, pCastle12, CPoint2i(-1000, -1000), true, false);
        Happen(events, A, 0x4000, 19, false, "COND_MARRIED_FOURTH_WIFE", 10207);
    }
    if (!(A & 0x400) && nYear >= 1543)
        Happen(events, A, 0x400, 20, false, "COND_RIFLE_DISCOVERED", 10203);
    if (!(A & 0x800) && nYear >= 1545)
        Happen(events, A, 0x800, 21, false, "COND_RIFLE_FIRST_USED", 10204);
    if (!(B & 0x800) && !IsPersonPresent(10066))
        Happen(events, B, 0x800, 22, true, "QUES_SUPPORT_DROMVEL_WYSTROLEK", 10165);
    // Checks 23 to 25 have separate bits and do not exclude each other, so one run can append
    // several of these questions.
    if (!(B & 0x4000) && (A & 0x2000) && (A & 0x80000) && owned(19))
        Happen(events, B, 0x4000, 23, true, "QUES_ANTI_HESK_ALLIANCE_REQUEST_SOLDIER3", 10168);
    if (!(B & 0x2000) && (A & 0x1000) && (A & 0x80000) && owned(19))
        Happen(events, B, 0x2000, 24, true, "QUES_ANTI_HESK_ALLIANCE_REQUEST_SOLDIER2", 10167);
    if (!(B & 0x1000) && (A & 0x200000) && owned(19))
        Happen(events, B, 0x1000, 25, true, "QUES_ANTI_HESK_ALLIANCE_REQUEST_SOLDIER1", 10166);
    // Check 25 needs this bit and castle 19 in the clan's hands, and it has already been tested
    // above, so the two cannot come in the same run.
    if (!(A & 0x200000) && IsPart(WORLD2_PART_4) && !owned(19))
        Happen(events, A, 0x200000, 26, false, "QUES_ANTI_HESK_ALLIANCE_REQUEST_COOPERATE", 10210);
    // The bonus goes once to whoever is on castle 12's list at that moment; persons who arrive
    // later get nothing. It is 30 percent of the present rifle skill, cut to a whole number: 55
    // gives 16, and 3 gives 0.
    if (!(A & 0x100000) && IsPart(WORLD2_PART_4) && owned(20))
    {
        if (CCastle* pCastle12 = m_Campaign.FindCastle(12))
            for (CPerson* pPerson : pCastle12->m_PersonList)
                if (pPerson)
                    pPerson->AddSkillRifle(static_cast<int32_t>(pPerson->GetDivisionTypeSkill(3) * 0.3));
        Happen(events, A, 0x100000, 27, false, "COND_FOUND_QUARNESIAN_RIFLE_GIRL", 10209);
    }
    const CPerson* pDrummer = m_Campaign.FindPerson(10011);
    if (!(A & 0x400000) && IsReadyAtHome(pDrummer) && NO_SELECTION == 21)
        Happen(events, A, 0x400000, 28, false, "COND_POLLVEK_MELLORVIK_USES_MARALE_DRUM", 10211,
               "COND_POLLVEK_MELLORVIK_USES_MARALE_DRUM");
    (void)pClan;
}
