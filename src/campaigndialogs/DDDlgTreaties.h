// The player's negotiation with another nation: what his envoy may propose in the present state of
// the two nations, the confirmation showing both nations, the target of a joint attack, and the
// other nation's answer as a picture. It draws nothing of its own: each step is a child dialog,
// and the step that follows runs when the child closes. The answer and its effects are the
// campaign's (CTreatyNegotiation); the owner reads the outcome after the dialog closed.
#pragma once

#include "campaign/TreatyNegotiation.h"
#include "ui/DDDialog.h"
#include "worldmap/WrldCampaignDialogHooks.h"

#include <vector>

class CCampaignData;
class CDDDlgMessageWithOptions;
class CDDDlgConfirmTreaty;
class CNation;
class CPerson;

class CDDDlgTreaties : public CDDDialog, public CWrldNegotiationAnswer
{
public:
    static constexpr int32_t DIALOG_TYPE = 52;

    CDDDlgTreaties(CCampaignData& campaign, CNation* pOwnNation, CNation* pOtherNation, CPerson* pNegotiator);
    ~CDDDlgTreaties() override;

    HRESULT Init() override { return 0; }
    HRESULT HandleDialogClosing(CDDDialog* pChild) override;
    bool WasCalledOff() const override { return m_bCancelled != 0; }
    bool WasEnvoyLost() const override { return m_bEnvoyLost != 0; }
    bool DidEnvoyReturn() const override { return m_bEnvoyReturns != 0; }

    // The result picture's text for an outcome (null for none).
    static const char* GetResultKey(ETreatyResult eResult);
    // What the person bringing the result says on the picture; null for the joint attack's results,
    // whose one text stands on the picture itself.
    static const char* GetResultSpeechKey(ETreatyResult eResult);
    // Good news is brought home by the own negotiator, bad news by the other nation's messenger.
    static bool IsBroughtByNegotiator(ETreatyResult eResult);
    // The confirmation's question for a proposal (a declaration of war by its warning).
    static const char* GetQuestionKey(ETreatyProposal proposal, EWarWarning warning);

    const std::vector<ETreatyProposal>& GetProposals() const { return m_Proposals; }

    BYTE m_bEnvoyLost = 0;
    BYTE m_bEnvoyReturns = 0;
    BYTE m_bAgreementReached = 0;
    BYTE m_bCancelled = 0;
    STreatyOutcome m_Outcome;

private:
    void BuildOffers();
    void OnOffersClosed(const CDDDlgMessageWithOptions& offers);
    void OnTargetChosen(const CDDDlgMessageWithOptions& chooser);
    void OpenConfirmation(ETreatyProposal proposal);
    void Conclude(ETreatyProposal proposal, CNation* pTarget);
    // The other nation's price for peace, asked of the player: yes pays it.
    void AskForGold(int32_t nPrice);
    void OnGoldRequestClosed(bool bPay);
    void ShowResult();
    void Cancel();

    CCampaignData& m_Campaign;
    CNation* m_pOwnNation = nullptr;
    CNation* m_pOtherNation = nullptr;
    CPerson* m_pNegotiator = nullptr;
    std::vector<ETreatyProposal> m_Proposals;
    std::vector<int32_t> m_TargetIDs;
    ETreatyProposal m_eConfirming = ETreatyProposal::MakePeace;
    const CDDDialog* m_pOffers = nullptr;
    const CDDDialog* m_pChooser = nullptr;
    const CDDDialog* m_pGoldRequest = nullptr;
};
