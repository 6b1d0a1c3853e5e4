// The player's answer to a computer nation's offer: a yes signs each kind of treaty for certain, a
// no is remembered every time; a marriage's yes binds the two houses as they stood to each other
// and tells the player, its no costs friendliness and, with too little left, brings war.
#include "CampaignFixture.h"

#include "campaign/CampaignInterface.h"
#include "campaign/PlayerTreatyAnswer.h"

#include "foundation/RandStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// Plays the player's side of offers made by a computer nation and checks what each answer leaves
// behind. A test builds its own CTwoHouses, puts the nations at war or at a set friendliness where
// needed, and sends a yes or no through Answer. The campaign then reports back to the registered
// CAnswerRecorder, whose keys and flag the tests read beside the nations' treaties, wars and
// friendliness. The recorder keeps only the latest answer, so it has to be read before the next
// one is given.
constexpr int32_t OFFERED_NATION = 1;
constexpr int32_t OFFERING_NATION = 2;
constexpr int32_t GROOM = 20001;
constexpr int32_t BRIDE = 20002;

class CAnswerRecorder : public CEmptyCampaignInterface
{
public:
    void OnTreatyAnswered(const std::vector<std::string>& resultKeys, bool bRelationsChanged) override
    {
        // Replaces the keys of the answer before, so a key from an earlier answer cannot satisfy a
        // later check.
        m_keys = resultKeys;
        m_bChanged = bRelationsChanged;
        ++m_nAnswers;
    }
    std::vector<std::string> m_keys;
    bool m_bChanged = false;
    int32_t m_nAnswers = 0;
};

// Two nations, the player's groom and the computer's bride; each case builds its own.
class CTwoHouses
{
public:
    CTwoHouses()
    {
        FillFixtureCampaign(m_campaign);
        m_campaign.SetCampaignInterface(&m_told, false);
        m_campaign.m_Date = CDate(1550, 0, 1, 0, 0);
        // A fixed seed makes the random draws repeat for every case, whatever ran before it.
        MATH_SeedRandomStream(0, 7);
        AddFixturePerson(m_campaign, GROOM, OFFERED_NATION, 101, PERSON_JOB_GENERAL)->m_bMale = 1;
        AddFixturePerson(m_campaign, BRIDE, OFFERING_NATION, 102, PERSON_JOB_GENERAL)->m_bMale = 0;
    }
    // Members are destroyed in reverse order, m_told before m_campaign, so the campaign must let
    // go of the recorder first or it would hold a dangling pointer.
    ~CTwoHouses() { m_campaign.SetCampaignInterface(nullptr, false); }
    // Dereferences without a check: the ID must be one of the fixture's nations.
    CNation& N(int32_t nID) { return *m_campaign.FindNation(nID); }
    CPerson& Groom() { return *m_campaign.FindPerson(GROOM); }
    // The offer always runs from the computer's nation to the player's. It names groom and bride
    // for every type, so one helper serves treaties and marriages alike.
    void Answer(int32_t nType, bool bYes)
    {
        STreatyOffer offer;
        offer.nType = nType;
        offer.nFromNationID = OFFERING_NATION;
        offer.nToNationID = OFFERED_NATION;
        offer.nManID = GROOM;
        offer.nWomanID = BRIDE;
        m_campaign.AnswerTreatyOffer(offer, bYes);
    }
    bool Told(const std::string& keyEnd) const
    {
        // Compares only the end of each key, so callers can leave out whatever prefix it carries.
        // The size test comes first because the unsigned subtraction would wrap around for a key
        // shorter than the ending.
        return std::any_of(m_told.m_keys.begin(), m_told.m_keys.end(),
                           [&keyEnd](const std::string& key) {
                               return key.size() >= keyEnd.size() &&
                                      key.compare(key.size() - keyEnd.size(), keyEnd.size(), keyEnd) == 0;
                           });
    }

    CCampaignData m_campaign;
    CAnswerRecorder m_told;
};

TEST(PlayerTreatyAnswerTest, AYesSignsEachKindOfTreatyAndEveryNoIsRemembered)
{
    struct SCase
    {
        int32_t nType;
        // Tells whether the treaty holds as seen from the first nation, so calling it both ways
        // round checks both sides. Peace counts as signed when the two are not at war.
        bool (*signed_)(const CNation&, const CNation&);
    };
    const SCase cases[] = {
        {TREATY_OFFER_MILITARY, [](const CNation& a, const CNation& b) { return a.HasMilitaryTreatyWith(&b); }},
        {TREATY_OFFER_POLITICAL, [](const CNation& a, const CNation& b) { return a.HasPoliticalTreatyWith(&b); }},
        {TREATY_OFFER_TRADE, [](const CNation& a, const CNation& b) { return a.HasTradeTreatyWith(&b); }},
        {TREATY_OFFER_PEACE, [](const CNation& a, const CNation& b) { return !a.IsAtWarWithNation(&b); }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nType);
        CTwoHouses w;
        // Peace needs a war to end; without one the check after the two refusals would already
        // find it signed.
        if (c.nType == TREATY_OFFER_PEACE)
            w.N(OFFERING_NATION).DeclareWar(&w.N(OFFERED_NATION), 0, 0, nullptr, nullptr);
        w.Answer(c.nType, false);
        w.Answer(c.nType, false);
        EXPECT_EQ(2, w.N(OFFERING_NATION).m_AIData.m_listRecentRefusals.GetCount()) << "each no is a new entry";
        EXPECT_FALSE(c.signed_(w.N(OFFERED_NATION), w.N(OFFERING_NATION)));
        // The same offer is accepted after two refusals, so remembered refusals must not stand in
        // the way of a yes.
        w.Answer(c.nType, true);
        EXPECT_TRUE(c.signed_(w.N(OFFERED_NATION), w.N(OFFERING_NATION)));
        EXPECT_TRUE(c.signed_(w.N(OFFERING_NATION), w.N(OFFERED_NATION)));
        EXPECT_TRUE(w.m_told.m_bChanged);
        EXPECT_TRUE(w.m_told.m_keys.empty()) << "a treaty's yes needs no result dialog";
    }
}

TEST(PlayerTreatyAnswerTest, AMarriageRefusedCostsFriendlinessAndBelowFortyBringsWar)
{
    struct SCase
    {
        int32_t nFriendlinessBefore;
        bool bWar;
    };
    // A refusal costs 10, and war comes when the rest is below 40: 49 falls to 39 and brings war,
    // 50 falls to exactly 40 and does not, 80 falls to 70.
    for (const SCase c : {SCase{49, true}, SCase{50, false}, SCase{80, false}})
    {
        SCOPED_TRACE(c.nFriendlinessBefore);
        CTwoHouses w;
        CNation& computer = w.N(OFFERING_NATION);
        CNation& player = w.N(OFFERED_NATION);
        // AdjustFriendliness takes a change, not a level, so the present value is subtracted to
        // land on the case's number.
        computer.AdjustFriendliness(&player, c.nFriendlinessBefore - computer.GetFriendliness(&player), 0);
        w.Answer(TREATY_OFFER_MARRIAGE, false);
        EXPECT_EQ(c.bWar, computer.IsAtWarWithNation(&player));
        // Without a war the refusal's cost is all that changed (a war sets its own friendliness).
        if (!c.bWar)
        {
            EXPECT_EQ(c.nFriendlinessBefore - 10, computer.GetFriendliness(&player));
            // Only the computer's side was adjusted above, yet the player's side must show the
            // same level.
            EXPECT_EQ(c.nFriendlinessBefore - 10, player.GetFriendliness(&computer));
        }
        EXPECT_EQ(c.bWar, w.Told("PALACE_MARRIAGEMODE_OTHER_NATION_DECLARES_WAR"));
        EXPECT_EQ(c.bWar, !w.m_told.m_keys.empty()) << "without a war nothing is shown";
        // The refusal is kept by the nation that offered, under the ID of the one that refused,
        // with or without a war.
        EXPECT_TRUE(computer.m_AIData.m_listRecentRefusals.Contains(OFFERED_NATION));
        EXPECT_EQ(-1, w.Groom().m_nSpouseID);
    }
}

TEST(PlayerTreatyAnswerTest, AMarriageAcceptedBindsTheHousesAsTheyStoodAndIsShown)
{
    {
        // Strangers become allies both ways.
        CTwoHouses w;
        w.Answer(TREATY_OFFER_MARRIAGE, true);
        EXPECT_EQ(BRIDE, w.Groom().m_nSpouseID);
        EXPECT_TRUE(w.N(OFFERED_NATION).HasMilitaryTreatyWith(&w.N(OFFERING_NATION)));
        EXPECT_TRUE(w.N(OFFERING_NATION).HasMilitaryTreatyWith(&w.N(OFFERED_NATION)));
        EXPECT_TRUE(w.Told("PALACE_MARRIAGEMODE_MARRIAGE_SUCCESSFUL"));
        EXPECT_TRUE(w.Told("PALACE_MARRIAGEMODE_ALLIANCE_FORMED"));

        // Allies grow friendlier.
        w.N(OFFERING_NATION)
            .AdjustFriendliness(&w.N(OFFERED_NATION), 60 - w.N(OFFERING_NATION).GetFriendliness(&w.N(OFFERED_NATION)),
                                0);
        // The same couple is used again; what counts now is that the houses are already allied, so
        // friendliness rises by 10, from 60 to 70, on both sides.
        w.Answer(TREATY_OFFER_MARRIAGE, true);
        EXPECT_EQ(70, w.N(OFFERED_NATION).GetFriendliness(&w.N(OFFERING_NATION)));
        EXPECT_EQ(70, w.N(OFFERING_NATION).GetFriendliness(&w.N(OFFERED_NATION)));
        EXPECT_TRUE(w.Told("PALACE_MARRIAGEMODE_FRIENDLINESS_INCREASED"));
        // The first answer did report an alliance, so this also shows that the second answer
        // brought keys of its own.
        EXPECT_FALSE(w.Told("PALACE_MARRIAGEMODE_ALLIANCE_FORMED"));
    }
    // Enemies make peace.
    CTwoHouses w;
    w.N(OFFERING_NATION).DeclareWar(&w.N(OFFERED_NATION), 0, 0, nullptr, nullptr);
    // Makes sure the war has begun for the player's side too; otherwise the peace checked below
    // would prove nothing.
    ASSERT_TRUE(w.N(OFFERED_NATION).IsAtWarWithNation(&w.N(OFFERING_NATION)));
    w.Answer(TREATY_OFFER_MARRIAGE, true);
    EXPECT_FALSE(w.N(OFFERED_NATION).IsAtWarWithNation(&w.N(OFFERING_NATION)));
    EXPECT_TRUE(w.Told("PALACE_MARRIAGEMODE_PEACE_OFFER_ACCEPTED"));
}
} // namespace
