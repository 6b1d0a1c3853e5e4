// The nine special points hidden on the Jusk and Yarv maps. An army of the player's that stays
// within reach of an unused point is counted a turn at a time; on the fourth turn in reach the
// point is used and its question asked. The right one of its two options grants a strong ninja
// who joins the player, a special item, or gold; either ends with the point's result message.
#include "campaign/CampaignData.h"

#include "campaign/CampaignInterface.h"
#include "campaign/WorldArmy.h"
#include "campaign/WorldArmyList.h"
#include "castles/Castle.h"
#include "foundation/Log.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"

#include <algorithm>
#include <iterator>

namespace
{
constexpr int32_t CHEAT_OWN_NATION_MASK = 0x20;
// An army asks on the turn its count is already this.
constexpr int32_t CHEAT_TURNS_IN_REACH = 3;
// Subtracted from the current year to set the birth year of a person who joins: in 1560 he is
// given 1545.
constexpr int32_t CHEAT_JOINER_AGE = 15;
constexpr int32_t CHEAT_GOLD = 10000;

// Selects the reward branch in HandleSpecialCheatAnswer. CHEAT_BONUS_NONE has no branch there, so
// a right answer brings its result message alone.
enum ECheatBonus : int32_t
{
    CHEAT_BONUS_PERSON,
    CHEAT_BONUS_ITEM,
    CHEAT_BONUS_GOLD,
    CHEAT_BONUS_NONE,
};

// One point on the map. Its bit serves twice: it marks the point as used in m_nSpecialCheatFlags,
// and it travels with the question so that the answer finds its row again. Each row therefore
// needs a single bit of its own.
struct SSpecialPoint
{
    int32_t nBit;
    CPoint2i pt;
    // Compared directly with the option number in the answer, so it counts from 1 as the option
    // texts do.
    int32_t nRightOption;
    ECheatBonus eBonus;
    // The person who joins, or the item's type.
    int32_t nValue;
    const char* pName;
};

// Joins adjacent string literals at compile time, so both arguments must be literals, not
// variables.
#define CHEAT_KEY(name, part) "LOCALTEXT_JUSK_WRLD_SPECIAL_CHEAT_" name part

// The row index is shared with SPECIAL_POINT_TEXTS; a row added, removed or moved here needs the
// same change there.
const SSpecialPoint SPECIAL_POINTS[] = {
    {0x1, CPoint2i(3387, 1719), 2, CHEAT_BONUS_PERSON, 611, "WORLD_MODE_SUPER_NINJA"},
    {0x2, CPoint2i(3081, 1620), 1, CHEAT_BONUS_PERSON, 612, "BATTLE_MODE_SUPER_NINJA"},
    {0x4, CPoint2i(3606, 2106), 2, CHEAT_BONUS_ITEM, 1, "SPECIAL_ITEM_GOD_OF_WAR_A"},
    {0x8, CPoint2i(1707, 1317), 2, CHEAT_BONUS_ITEM, 2, "SPECIAL_ITEM_GOD_OF_WAR_B"},
    {0x10, CPoint2i(3219, 2538), 1, CHEAT_BONUS_ITEM, 54, "SPECIAL_ITEM_TREATY_NEVER_FAIL_A"},
    {0x20, CPoint2i(2454, 1911), 2, CHEAT_BONUS_ITEM, 55, "SPECIAL_ITEM_TREATY_NEVER_FAIL_B"},
    {0x40, CPoint2i(1116, 1395), 1, CHEAT_BONUS_ITEM, 56, "SPECIAL_ITEM_TREATY_NEVER_FAIL_C"},
    {0x80, CPoint2i(2277, 1515), 1, CHEAT_BONUS_GOLD, 0, "EXTRA_GOLD"},
    {0x100, CPoint2i(3126, 2277), 1, CHEAT_BONUS_NONE, 0, "NEVER_DIE"},
};

// The texts of the points, in the order of the table: question, options, results right and wrong.
struct SSpecialPointTexts
{
    const char* pQuestion;
    const char* pOption1;
    const char* pOption2;
    const char* pRight;
    const char* pWrong;
};
// The keys do not follow one pattern: the last two points have _QUESTION_RESULT_CORRECT and
// _QUESTION_RESULT_WRONG where the others have _RESULT_CORRECT and _RESULT_WRONG. Each is
// therefore written out in full.
const SSpecialPointTexts SPECIAL_POINT_TEXTS[] = {
    {CHEAT_KEY("WORLD_MODE_SUPER_NINJA", "_QUESTION"), CHEAT_KEY("WORLD_MODE_SUPER_NINJA", "_QUESTION_OPTION_1"),
     CHEAT_KEY("WORLD_MODE_SUPER_NINJA", "_QUESTION_OPTION_2"), CHEAT_KEY("WORLD_MODE_SUPER_NINJA", "_RESULT_CORRECT"),
     CHEAT_KEY("WORLD_MODE_SUPER_NINJA", "_RESULT_WRONG")},
    {CHEAT_KEY("BATTLE_MODE_SUPER_NINJA", "_QUESTION"), CHEAT_KEY("BATTLE_MODE_SUPER_NINJA", "_QUESTION_OPTION_1"),
     CHEAT_KEY("BATTLE_MODE_SUPER_NINJA", "_QUESTION_OPTION_2"),
     CHEAT_KEY("BATTLE_MODE_SUPER_NINJA", "_RESULT_CORRECT"), CHEAT_KEY("BATTLE_MODE_SUPER_NINJA", "_RESULT_WRONG")},
    {CHEAT_KEY("SPECIAL_ITEM_GOD_OF_WAR_A", "_QUESTION"), CHEAT_KEY("SPECIAL_ITEM_GOD_OF_WAR_A", "_QUESTION_OPTION_1"),
     CHEAT_KEY("SPECIAL_ITEM_GOD_OF_WAR_A", "_QUESTION_OPTION_2"),
     CHEAT_KEY("SPECIAL_ITEM_GOD_OF_WAR_A", "_RESULT_CORRECT"),
     CHEAT_KEY("SPECIAL_ITEM_GOD_OF_WAR_A", "_RESULT_WRONG")},
    {CHEAT_KEY("SPECIAL_ITEM_GOD_OF_WAR_B", "_QUESTION"), CHEAT_KEY("SPECIAL_ITEM_GOD_OF_WAR_B", "_QUESTION_OPTION_1"),
     CHEAT_KEY("SPECIAL_ITEM_GOD_OF_WAR_B", "_QUESTION_OPTION_2"),
     CHEAT_KEY("SPECIAL_ITEM_GOD_OF_WAR_B", "_RESULT_CORRECT"),
     CHEAT_KEY("SPECIAL_ITEM_GOD_OF_WAR_B", "_RESULT_WRONG")},
    {CHEAT_KEY("SPECIAL_ITEM_TREATY_NEVER_FAIL_A", "_QUESTION"),
     CHEAT_KEY("SPECIAL_ITEM_TREATY_NEVER_FAIL_A", "_QUESTION_OPTION_1"),
     CHEAT_KEY("SPECIAL_ITEM_TREATY_NEVER_FAIL_A", "_QUESTION_OPTION_2"),
     CHEAT_KEY("SPECIAL_ITEM_TREATY_NEVER_FAIL_A", "_RESULT_CORRECT"),
     CHEAT_KEY("SPECIAL_ITEM_TREATY_NEVER_FAIL_A", "_RESULT_WRONG")},
    // This question's key ends in a blank.
    {CHEAT_KEY("SPECIAL_ITEM_TREATY_NEVER_FAIL_B", "_QUESTION "),
     CHEAT_KEY("SPECIAL_ITEM_TREATY_NEVER_FAIL_B", "_QUESTION_OPTION_1"),
     CHEAT_KEY("SPECIAL_ITEM_TREATY_NEVER_FAIL_B", "_QUESTION_OPTION_2"),
     CHEAT_KEY("SPECIAL_ITEM_TREATY_NEVER_FAIL_B", "_RESULT_CORRECT"),
     CHEAT_KEY("SPECIAL_ITEM_TREATY_NEVER_FAIL_B", "_RESULT_WRONG")},
    {CHEAT_KEY("SPECIAL_ITEM_TREATY_NEVER_FAIL_C", "_QUESTION"),
     CHEAT_KEY("SPECIAL_ITEM_TREATY_NEVER_FAIL_C", "_QUESTION_OPTION_1"),
     CHEAT_KEY("SPECIAL_ITEM_TREATY_NEVER_FAIL_C", "_QUESTION_OPTION_2"),
     CHEAT_KEY("SPECIAL_ITEM_TREATY_NEVER_FAIL_C", "_RESULT_CORRECT"),
     CHEAT_KEY("SPECIAL_ITEM_TREATY_NEVER_FAIL_C", "_RESULT_WRONG")},
    {CHEAT_KEY("EXTRA_GOLD", "_QUESTION"), CHEAT_KEY("EXTRA_GOLD", "_QUESTION_OPTION_1"),
     CHEAT_KEY("EXTRA_GOLD", "_QUESTION_OPTION_2"), CHEAT_KEY("EXTRA_GOLD", "_QUESTION_RESULT_CORRECT"),
     CHEAT_KEY("EXTRA_GOLD", "_QUESTION_RESULT_WRONG")},
    {CHEAT_KEY("NEVER_DIE", "_QUESTION"), CHEAT_KEY("NEVER_DIE", "_QUESTION_OPTION_1"),
     CHEAT_KEY("NEVER_DIE", "_QUESTION_OPTION_2"), CHEAT_KEY("NEVER_DIE", "_QUESTION_RESULT_CORRECT"),
     CHEAT_KEY("NEVER_DIE", "_QUESTION_RESULT_WRONG")},
};
// Catches a missing or extra row, but not two rows in a different order.
static_assert(std::size(SPECIAL_POINTS) == std::size(SPECIAL_POINT_TEXTS));

#undef CHEAT_KEY

// The row of the first point whose bit is set in the bits; -1 when none.
int32_t SpecialPointRow(int32_t nBits)
{
    // Callers pass one bit: 0x8 gives row 3. If several were set, the earliest row would win, so
    // 0x6 gives row 1.
    for (size_t i = 0; i < std::size(SPECIAL_POINTS); ++i)
        if ((nBits & SPECIAL_POINTS[i].nBit) != 0)
            return static_cast<int32_t>(i);
    return -1;
}
} // namespace

// Each call counts as one turn for the armies' counters. With one unused point in reach, the first
// three calls take an army's count from 0 to 3, and the fourth asks the question. Without a
// player's nation nothing is counted.
void CCampaignData::CheckForSpecialCheats()
{
    const CNation* pNation = FindNation(m_nPlayerNationID);
    if (!pNation)
        return;
    CWorldArmyList armies;
    m_WorldArmyList.CollectByRelation(&armies, CHEAT_OWN_NATION_MASK, pNation, -1);
    for (CWorldArmy* pArmy : armies)
    {
        if (!pArmy)
            continue;
        // Used points count here too, so an army that stays beside one keeps its count; leaving
        // the reach of all points sets it back to 0.
        const bool bNearAny = std::any_of(std::begin(SPECIAL_POINTS), std::end(SPECIAL_POINTS),
                                          [pArmy](const SSpecialPoint& point) { return pArmy->CanReach(point.pt); });
        if (!bNearAny || pArmy->m_nSpecialPointTurns > CHEAT_TURNS_IN_REACH)
        {
            pArmy->m_nSpecialPointTurns = 0;
            continue;
        }
        for (const SSpecialPoint& point : SPECIAL_POINTS)
        {
            // The flags belong to the campaign and not to an army: a point used by one army is
            // closed to the others, including those later in this same loop.
            if (!pArmy->CanReach(point.pt) || (m_nSpecialCheatFlags & point.nBit) != 0)
                continue;
            if (pArmy->m_nSpecialPointTurns >= CHEAT_TURNS_IN_REACH)
            {
                // Marked before the question goes out, so the point is spent whatever the answer
                // is, and a further check made while the screen handles the question cannot ask it
                // again.
                m_nSpecialCheatFlags |= point.nBit;
                AskSpecialCheatQuestion(point.nBit, *pArmy);
            }
            else
                ++pArmy->m_nSpecialPointTurns;
        }
    }
}

// Only sends the question and grants nothing. The bit and the army's id go along in the notice
// because HandleSpecialCheatAnswer needs both to act on the reply.
void CCampaignData::AskSpecialCheatQuestion(int32_t nBit, const CWorldArmy& army)
{
    const int32_t nRow = SpecialPointRow(nBit);
    SStoryEventNotice notice;
    notice.eShow = STORY_SHOW_CHEAT_QUESTION;
    notice.nBit = nBit;
    notice.nArmyID = army.m_nArmyID;
    notice.pPicture = "images\\wrld\\wrld_dlg_bkgnd_treatyOffer.BMP";
    if (nRow >= 0)
    {
        const SSpecialPointTexts& texts = SPECIAL_POINT_TEXTS[nRow];
        // The table's pointers are handed over as they are; they refer to string literals, which
        // live as long as the program.
        notice.pKey = texts.pQuestion;
        notice.pOption1 = texts.pOption1;
        notice.pOption2 = texts.pOption2;
    }
    else
        notice.pPicture = "";
    GetCampaignInterface()->OnStoryNotice(notice);
}

// Returns true for a right answer alone. False means either a wrong answer, which still shows its
// result message, or a reply that was turned away without any message.
bool CCampaignData::HandleSpecialCheatAnswer(int32_t nBit, int32_t nOption, int32_t nArmyID)
{
    const int32_t nRow = SpecialPointRow(nBit);
    CNation* pNation = FindNation(m_nPlayerNationID);
    // An option of -1, an army that no longer exists, an unknown bit or a missing player's nation
    // ends the matter here. The army is needed only to exist; the rewards go to the nation or its
    // capital.
    if (nOption == -1 || !FindWorldArmy(nArmyID) || nRow < 0 || !pNation)
        return false;
    const SSpecialPoint& point = SPECIAL_POINTS[nRow];
    const bool bRight = nOption == point.nRightOption;
    CCastle* pCapital = pNation->GetCapital();
    if (bRight && point.eBonus == CHEAT_BONUS_PERSON)
    {
        CPerson* pPerson = FindPerson(point.nValue);
        // The person needs a capital to be sent to. Without one, or without the person, nothing is
        // changed, yet the answer still counts as right.
        if (pPerson && pCapital)
        {
            pPerson->m_nBirthYear = GetCurrentYear() - CHEAT_JOINER_AGE;
            pPerson->m_dwJob = PERSON_JOB_NINJA;
            pPerson->MarkChanged();
            SendPersonToCastle(*pPerson, *pCapital);
        }
    }
    else if (bRight && point.eBonus == CHEAT_BONUS_ITEM)
    {
        // Unlike the person and the gold, the item goes to the nation itself, so it needs no
        // capital.
        if (CSpecialItem* pItem = m_SpecialItemList.FindByType(point.nValue))
        {
            pItem->m_bAvailable = true;
            pItem->GiveToNation(pNation->GetID());
        }
    }
    else if (bRight && point.eBonus == CHEAT_BONUS_GOLD && pCapital)
        pCapital->m_Resource.m_nGold += CHEAT_GOLD;
    // Reached by right and wrong answers alike, after any reward has been given. The result text
    // comes from the same row as the question.
    SStoryEventNotice notice;
    notice.pPicture = "images\\wrld\\dlg_bkgnd_default.bmp";
    notice.pKey = bRight ? SPECIAL_POINT_TEXTS[nRow].pRight : SPECIAL_POINT_TEXTS[nRow].pWrong;
    GetCampaignInterface()->OnStoryNotice(notice);
    LOG_Message(100, "Special point 0x%x answered with option %d (%s)\n", nBit, nOption, bRight ? "right" : "wrong");
    return bRight;
}

// Sets a bit in the same flags that CheckForSpecialCheats reads, where a set bit means the point
// is passed over as if already asked. Calling this again changes nothing, as the bit is merely set
// once more.
void CCampaignData::NoteBattleScreenBuilt()
{
    // The battle point's ninja is for a campaign that has not yet seen a battle of its own.
    m_nSpecialCheatFlags |= SPECIAL_CHEAT_BATTLE_NINJA;
}
