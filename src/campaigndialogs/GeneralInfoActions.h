// The personnel actions of the general-info pop-up: which of the fire, execute and retire buttons
// a person shows (his nation against the player's, whether he rules it), and the outcome the
// pop-up reports to its opener after a confirmed question. The execution is carried out by the
// person's nation; a retirement is only reported, the opener carries it out.
#pragma once

#include <cstdint>

class CCampaignData;
class CNation;
class CPerson;

// At most one flag is set per pop-up.
struct SGeneralInfoOutcome
{
    bool bFired = false;
    bool bRebelled = false;
    bool bExecuted = false;
    bool bSentAway = false;
    bool bRetire = false;
};

class CGeneralInfoActions
{
public:
    CGeneralInfoActions(CCampaignData* pCampaign, bool bMultiPlay);

    // In a network game a person without a commander rules; otherwise the ruler of his nation.
    bool IsRuler(const CPerson& person) const;
    // In a network game every person is the player's; otherwise his nation is the player's nation.
    bool IsOwnNation(const CPerson& person) const;
    // The player's other generals may be fired or executed; his ruler may retire.
    bool ShowsFireAndExecute(const CPerson& person) const { return IsOwnNation(person) && !IsRuler(person); }
    bool ShowsRetire(const CPerson& person) const { return IsOwnNation(person) && IsRuler(person); }

    // The nation's answers to a dismissal (0 dismissed, 1 rebelled) and to an execution (0 executed,
    // 1 sent away, 2 rebelled); -1, the nation refused, changes nothing. True when the pop-up closes.
    bool TakeDismissalAnswer(int32_t nAnswer);
    bool TakeExecutionAnswer(int32_t nAnswer);
    // A confirmed execution, carried out by the nation of the person's castle. The person may be
    // gone afterwards. True when the pop-up closes.
    bool Execute(CPerson& person);
    // A confirmed dismissal: the player's ruler leaves his marriage to the person first, then the
    // nation of the person's castle dismisses him. True when the pop-up closes.
    bool Fire(CPerson& person);
    // Before the person is dismissed: the player's ruler leaves his marriage to him.
    void EndRulersMarriageTo(const CPerson& person);
    bool ConfirmRetire();

    const SGeneralInfoOutcome& GetOutcome() const { return m_Outcome; }

private:
    CPerson* GetPlayersRuler() const;
    // The nation of the castle the person is based at; null without campaign, castle or nation.
    CNation* GetNationOfCastle(const CPerson& person) const;

    CCampaignData* m_pCampaign = nullptr;
    bool m_bMultiPlay = false;
    SGeneralInfoOutcome m_Outcome;
};
