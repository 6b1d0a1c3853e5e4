// The talk of a castle's visit on the start campaign: who of the castle's persons speaks (an advisor
// who sees a problem before any complainer; a complainer only of a topic he has not raised in his
// last six talks), whose wish to speak is spent and whose is kept; and on the map, the player's
// click on his castle opens the speaker's words.
#include "WorldMapFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/CastleTalk.h"
#include "campaigndialogs/PersonNameLookup.h"
#include "castles/Castle.h"
#include "dialogs/DDDlgClickableImage.h"
#include "events/DlgCastleTalk.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "persons/PersonNameText.h"
#include "persons/PersonTalkText.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"

#include <memory>
#include <vector>

namespace
{
// Topics are single bits, and the lower bit carries more weight: a person holding both 0x1 and
// 0x800 speaks of 0x1.
constexpr DWORD TALK_TOPIC_FIRST = 0x1;
constexpr DWORD TALK_TOPIC_REWARD = 0x800;
constexpr DWORD TALK_TOPIC_WEAK_RULER = 0x10000000;

// What ApplySetUp writes into one person before the talk is chosen.
struct SPersonSetUp
{
    // Becomes the person's whole notice word, so 0 means he has no wish to speak.
    int32_t nTalkBits;
    DWORD dwTopics;
    // Topics already raised, oldest first, because ApplySetUp appends them in this order.
    std::vector<int32_t> voiced;
};

// One row of the table: the state of two persons of the same castle, the talk expected from it,
// and the notice bits both must hold afterwards. First and second follow the order in which the
// castle lists its persons.
struct STalkCase
{
    const char* pName;
    SPersonSetUp first;
    SPersonSetUp second;
    // Sets the ruler's popularity to 0, which gives an advisor a problem to see.
    bool bRulerUnpopular;
    ECastleTalkKind eKind;
    int32_t nSpeaker; // 0 the first, 1 the second, -1 nobody
    // 0 when nobody speaks, and also for advice, which reports its problems in dwProblems instead.
    DWORD dwTopic;
    int32_t nFirstBitsAfter;
    int32_t nSecondBitsAfter;
};

// In the row with seven voiced topics the reward complaint is the oldest, so the six after it fill
// the window and it may be raised again. With the reward as the sole entry it is still inside the
// window: the first person stays silent but loses his wish, and the turn passes to the second. In
// the last row the advisor is listed second yet speaks, and the complainer before him keeps his
// wish.
const STalkCase TALK_CASES[] = {
    {"nobody wishes to speak",
     {0, TALK_TOPIC_REWARD, {}},
     {0, TALK_TOPIC_REWARD, {}},
     true,
     CASTLE_TALK_NONE,
     -1,
     0,
     0,
     0},
    {"the first complainer speaks of his weightiest topic, the second keeps his wish",
     {PERSON_TALK_COMPLAINT, TALK_TOPIC_REWARD | TALK_TOPIC_FIRST, {}},
     {PERSON_TALK_COMPLAINT, TALK_TOPIC_REWARD, {}},
     false,
     CASTLE_TALK_COMPLAINT,
     0,
     TALK_TOPIC_FIRST,
     0,
     PERSON_TALK_COMPLAINT},
    {"a complaint voiced lately is not raised again: the next complainer speaks",
     {PERSON_TALK_COMPLAINT, TALK_TOPIC_REWARD, {TALK_TOPIC_REWARD}},
     {PERSON_TALK_COMPLAINT, TALK_TOPIC_WEAK_RULER, {}},
     false,
     CASTLE_TALK_COMPLAINT,
     1,
     TALK_TOPIC_WEAK_RULER,
     0,
     0},
    {"a complaint voiced seven talks ago may be raised again",
     {PERSON_TALK_COMPLAINT, TALK_TOPIC_REWARD, {TALK_TOPIC_REWARD, 0x2, 0x4, 0x8, 0x10, 0x40, 0x80}},
     {0, 0, {}},
     false,
     CASTLE_TALK_COMPLAINT,
     0,
     TALK_TOPIC_REWARD,
     0,
     0},
    {"a complainer with nothing to complain of loses his wish and stays silent",
     {PERSON_TALK_COMPLAINT, 0, {}},
     {0, 0, {}},
     false,
     CASTLE_TALK_NONE,
     -1,
     0,
     0,
     0},
    {"an advisor who sees a problem speaks before any complainer",
     {PERSON_TALK_COMPLAINT, TALK_TOPIC_REWARD, {}},
     {PERSON_TALK_ADVICE, 0, {}},
     true,
     CASTLE_TALK_ADVICE,
     1,
     0,
     PERSON_TALK_COMPLAINT,
     0},
};

void ApplySetUp(CPerson& person, const SPersonSetUp& setUp)
{
    person.m_dwNoticeFlags = setUp.nTalkBits;
    person.GetMemory().m_dwComplaintFlags = setUp.dwTopics;
    // Emptied first, so the memory holds just the topics of the set-up and the count of six starts
    // from a known list.
    person.GetMemory().m_lstVoicedComplaints.RemoveAll();
    for (int32_t nTopic : setUp.voiced)
        person.GetMemory().m_lstVoicedComplaints.AddTail(nTopic);
}

struct WorldMapCastleTalkTest : WorldMapTest
{
    // The persons' words as the program's start-up looks them up.
    void SetUp() override
    {
        WorldMapTest::SetUp();
        GAME_InstallPersonNameLookup();
    }
    void TearDown() override
    {
        // The lookups are set through free functions, not held by the fixture, so they are cleared
        // here or they would outlast this test. They go before the base fixture is torn down, the
        // reverse of SetUp.
        PERSON_SetNameTextLookup(nullptr);
        PERSON_SetTextIndexLookup(nullptr);
        WorldMapTest::TearDown();
    }
    // A castle of the player's nation with two persons present who may complain (neither ruler nor
    // agent), in the order the castle lists them; every other person's wish to speak put away.
    static CCastle* FindTalkCastle(CCampaignData& campaign, std::vector<CPerson*>& speakers)
    {
        // The search changes the campaign: persons collected from the castles it tries lose their
        // notice bits and complaint topics, even where the castle is then passed over. ApplySetUp
        // must therefore come after it. Null is returned when no castle yields two speakers.
        for (CCastle* pCastle : campaign.GetCastleList())
        {
            if (!pCastle || pCastle->GetNationID() != WORLD_TEST_NATION)
                continue;
            CPersonList present;
            pCastle->CollectPersons(present, false, false, -1, false, true, true);
            // Started afresh for each castle, or one person from here and one from the next would
            // pass for a pair.
            speakers.clear();
            for (CPerson* pPerson : present)
            {
                pPerson->m_dwNoticeFlags = 0;
                // A topic is lent to the person just long enough for HasComplaint to tell whether
                // he may complain at all; it is taken back below, from the chosen two as well.
                pPerson->GetMemory().m_dwComplaintFlags = TALK_TOPIC_REWARD;
                if (pPerson->HasComplaint() && speakers.size() < 2)
                    speakers.push_back(pPerson);
                pPerson->GetMemory().m_dwComplaintFlags = 0;
            }
            if (speakers.size() == 2)
                return pCastle;
        }
        return nullptr;
    }
};

TEST_F(WorldMapCastleTalkTest, TheFirstPersonWithSomethingToSaySpeaksAndOnlyHeAndThoseBeforeHimSpendTheirWish)
{
    for (const STalkCase& c : TALK_CASES)
    {
        // A fresh campaign for each row, since choosing a talk spends wishes and the row may ruin
        // the ruler's popularity. It also owns the persons that speakers points to, so those
        // pointers are good for this pass only.
        std::unique_ptr<CCampaignData> pCampaign(StartCampaign());
        ASSERT_NE(pCampaign, nullptr);
        std::vector<CPerson*> speakers;
        CCastle* pCastle = FindTalkCastle(*pCampaign, speakers);
        ASSERT_NE(pCastle, nullptr) << "no castle of the player's with two persons who may speak";
        ApplySetUp(*speakers[0], c.first);
        ApplySetUp(*speakers[1], c.second);
        CNation* pNation = pCampaign->FindNation(WORLD_TEST_NATION);
        CPerson* pRuler = pNation->GetRulerNoCheck();
        ASSERT_NE(pRuler, nullptr);
        if (c.bRulerUnpopular)
            pRuler->m_nPopularity = 0;

        const SCastleTalk talk = pCampaign->ChooseCastleTalk(pCastle->m_nCastleID);
        EXPECT_EQ(talk.eKind, c.eKind) << c.pName;
        // The sign is tested before the cast, because -1 turned into size_t would index far
        // outside the vector.
        EXPECT_EQ(talk.pSpeaker, c.nSpeaker < 0 ? nullptr : speakers[static_cast<size_t>(c.nSpeaker)]) << c.pName;
        EXPECT_EQ(talk.dwTopic, c.dwTopic) << c.pName;
        // Which problems the advisor sees depends on the campaign's state, so the row asks only
        // that there be one.
        if (c.eKind == CASTLE_TALK_ADVICE)
        {
            EXPECT_NE(talk.dwProblems, 0u) << c.pName;
        }
        EXPECT_EQ(speakers[0]->m_dwNoticeFlags, c.nFirstBitsAfter) << c.pName;
        EXPECT_EQ(speakers[1]->m_dwNoticeFlags, c.nSecondBitsAfter) << c.pName;
    }
}

TEST_F(WorldMapCastleTalkTest, AnotherNationsCastleHasNobodyStepForwardForThePlayer)
{
    std::unique_ptr<CCampaignData> pCampaign(StartCampaign());
    ASSERT_NE(pCampaign, nullptr);
    for (CCastle* pCastle : pCampaign->GetCastleList())
    {
        // Castles with a negative nation ID are left out too, so what remains belongs to some
        // other nation.
        if (!pCastle || pCastle->GetNationID() == WORLD_TEST_NATION || pCastle->GetNationID() < 0)
            continue;
        CPersonList present;
        pCastle->CollectPersons(present, false, false, -1, false, true, true);
        for (CPerson* pPerson : present)
        {
            // The same wish and topic that make a person of the player's castle speak, given here
            // to everybody present, so that the castle's nation is what keeps them silent.
            pPerson->m_dwNoticeFlags = PERSON_TALK_COMPLAINT;
            pPerson->GetMemory().m_dwComplaintFlags = TALK_TOPIC_REWARD;
        }
        EXPECT_EQ(pCampaign->ChooseCastleTalk(pCastle->m_nCastleID).eKind, CASTLE_TALK_NONE);
        for (CPerson* pPerson : present)
            EXPECT_EQ(pPerson->m_dwNoticeFlags, PERSON_TALK_COMPLAINT) << "a foreign person's wish was spent";
    }
}

// On the map: the player's click on his castle selects it and his discontented officer speaks, his
// complaint written on the speech panel; his memory keeps the topic, so the next visit is quiet.
TEST_F(WorldMapCastleTalkTest, SelectingHisCastleLetsTheComplainerSpeakOnceAndTheNextVisitIsQuiet)
{
    CDDModeWrld* pMap = Open(NewCampaignRecord());
    ASSERT_NE(pMap, nullptr);
    ASSERT_EQ(Pass(), 0);
    // A dialog already open after the first frame would be mistaken below for the talk.
    if (pMap->GetDialog())
        pMap->CloseDialog();
    std::vector<CPerson*> speakers;
    CCastle* pCastle = FindTalkCastle(*pMap->GetCampaignData(), speakers);
    ASSERT_NE(pCastle, nullptr);
    pCastle->SetPolicy(0);
    // Only the first person gets a wish. The second stays without one, so he cannot step in on the
    // next visit and break the quiet expected at the end.
    ApplySetUp(*speakers[0], {PERSON_TALK_COMPLAINT, TALK_TOPIC_REWARD, {}});
    // IDs are kept so that the speaker can be looked up again in the campaign after the talk.
    const int32_t nSpeakerID = speakers[0]->GetID();
    const int32_t nCastleID = pCastle->m_nCastleID;

    pMap->SelectCastle(nCastleID);
    // The cast yields null both when no dialog is open and when the open one is of another kind.
    auto* pTalk = dynamic_cast<CDDDlgClickableImage*>(pMap->GetDialog());
    ASSERT_NE(pTalk, nullptr) << "nobody spoke";
    ASSERT_NE(pTalk->m_pPerson, nullptr);
    EXPECT_EQ(pTalk->m_pPerson->GetID(), nSpeakerID);
    const CTextBlock* pSpeech = pTalk->GetTextBlock(CDlgCastleTalk::SPEECH_TEXT_ID);
    ASSERT_NE(pSpeech, nullptr);
    // This word ties the text on the panel to the reward topic, not merely to some complaint.
    EXPECT_NE(pSpeech->GetTextString().find(u"rewarded"), std::u16string::npos);
    ASSERT_NE(pTalk->m_pPictureSprite, nullptr);
    EXPECT_EQ(pSpeech->m_nWidth, pTalk->m_pPictureSprite->m_nWidth - 45) << "the words do not fit the panel";
    const CPerson* pSpeaker = pMap->GetCampaignData()->FindPerson(nSpeakerID);
    // Two things now hold him back: the wish is spent, and the topic is among those lately voiced.
    EXPECT_EQ(pSpeaker->m_dwNoticeFlags & PERSON_TALK_COMPLAINT, 0);
    EXPECT_TRUE(pSpeaker->GetMemory().m_lstVoicedComplaints.Contains(static_cast<int32_t>(TALK_TOPIC_REWARD)));
    // The panel has to be gone and a frame run before the second visit, or the check for no dialog
    // would find the first talk still open.
    pMap->CloseDialog();
    ASSERT_EQ(Pass(), 0);

    pMap->SelectCastle(nCastleID);
    EXPECT_EQ(pMap->GetDialog(), nullptr) << "the complaint was made twice";
}
} // namespace
