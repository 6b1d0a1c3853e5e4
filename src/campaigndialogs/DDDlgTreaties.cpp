/*
 * Steers a negotiation from the list of proposals to the answer, one child dialog after another.
 * BuildOffers runs in the constructor; from then on HandleDialogClosing recognises the child that
 * closed and calls the next step, which usually opens another child or asks for this dialog to
 * close. Proposals and target ids are kept in the order of the options shown, so option n is entry
 * n - 1. Conclude and OnGoldRequestClosed store the campaign's answer in m_Outcome and copy its
 * flags for the owner before ShowResult reads it.
 */
#include "campaigndialogs/DDDlgTreaties.h"

#include "campaigndialogs/DDDlgConfirmTreaty.h"
#include "events/DDDlgClickableImage.h"
#include "events/EventDialogParts.h"

#include "campaign/CampaignData.h"
#include "dialogs/DDDlgConfirm.h"
#include "dialogs/DDDlgMessageWithOptions.h"
#include "foundation/IntList.h"
#include "nations/Nation.h"
#include "nations/NationList.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/TextFitting.h"
#include "shell/TextStartup.h"
#include "ui/LocalTextManager.h"
#include "ui/TextBlock.h"

#include <string>
#include <vector>

namespace
{
// This dialog's own place; the children are placed on the screen by positions of their own, not
// relative to it.
const CPoint2i TREATIES_AT(305, 88);
const CPoint2i TREATIES_CHILD_AT(213, 171);
const CPoint2i TREATIES_MESSAGE_AT(65, 27);
// The question stands clear of the stamp; the other nation's flag and name at the right.
const CPoint2i TREATIES_QUESTION_AT(100, 30);
const CPoint2i TREATIES_NATION_AT(420, 130);
const CPoint2i TREATIES_OK_AT(333, 298);
const CPoint2i TREATIES_CANCEL_AT(433, 298);
constexpr int32_t TREATIES_PRICE_TEXT_ID = 10;
constexpr int32_t TREATIES_BACKGROUND_FILE = 3457;
constexpr int32_t TREATIES_PICTURE_FILE = 3723;
constexpr int32_t TREATIES_BUTTON_OK_FILE = 215;
constexpr int32_t TREATIES_BUTTON_CANCEL_FILE = 216;
constexpr int32_t TREATIES_LABELS_OK_CANCEL = 0x1800;
// The result picture's extra lines: the friendliness a refused joint attack cost, the envoy kept.
constexpr int32_t TREATIES_LOSS_TEXT_ID = 2;
constexpr int32_t TREATIES_ENVOY_TEXT_ID = 3;
// Both stand under the speech panel, left of it (never both at once: a refused joint attack keeps
// no envoy).
const CPoint2i TREATIES_LOSS_AT(65, 320);
const CPoint2i TREATIES_ENVOY_AT(65, 320);

// Names the text of a proposal in the list of offers. A value without a case gives null, which
// TreatyTextIndex turns into -1.
const char* TreatyOptionKey(ETreatyProposal proposal)
{
    switch (proposal)
    {
    case ETreatyProposal::MakePeace:
        return "LOCALTEXT_STD_TREATY_OPTION_MAKE_PEACE";
    case ETreatyProposal::DeclareWar:
        return "LOCALTEXT_STD_TREATY_OPTION_DECLARE_WAR";
    case ETreatyProposal::BreakMilitary:
        return "LOCALTEXT_STD_TREATY_OPTION_BREAK_MILITARY";
    case ETreatyProposal::JointAttack:
        return "LOCALTEXT_STD_TREATY_OPTION_JOINT_MILITARY_ATTACK";
    case ETreatyProposal::SignMilitary:
        return "LOCALTEXT_STD_TREATY_OPTION_SIGN_MILITARY";
    }
    return nullptr;
}

// Gives -1 when the text manager does not exist yet or there is no tag, so callers need no check
// of their own.
int32_t TreatyTextIndex(const char* pTag)
{
    return g_pLocalTextManager && pTag ? g_pLocalTextManager->GetTextIndex(pTag) : -1;
}
} // namespace

// The members must be set before BuildOffers, which reads both nations and may open the first
// child or request closing while the object is still being constructed.
CDDDlgTreaties::CDDDlgTreaties(CCampaignData& campaign, CNation* pOwnNation, CNation* pOtherNation,
                               CPerson* pNegotiator)
    : CDDDialog(TREATIES_AT, DIALOG_TYPE, false), m_Campaign(campaign), m_pOwnNation(pOwnNation),
      m_pOtherNation(pOtherNation), m_pNegotiator(pNegotiator)
{
    BuildOffers();
}

CDDDlgTreaties::~CDDDlgTreaties() = default;

void CDDDlgTreaties::BuildOffers()
{
    // With either nation missing the proposals stay empty and the dialog closes below. The later
    // steps rely on this: they dereference both nations without checking again.
    if (m_pOwnNation && m_pOtherNation)
        m_Proposals = CTreatyNegotiation(m_Campaign).CollectProposals(*m_pOwnNation, *m_pOtherNation);
    // Nothing to propose (or one nation on both sides): the dialog closes at once.
    if (m_Proposals.empty())
    {
        // Counts as called off, so the owner sees the same answer as after a cancel.
        m_bCancelled = 1;
        m_bCloseRequested = true;
        return;
    }
    CIntList texts;
    // One text per proposal, in the same order, because OnOffersClosed finds the proposal by the
    // option's number. A text that is not found still takes its place as -1.
    for (ETreatyProposal proposal : m_Proposals)
        texts.Add(TreatyTextIndex(TreatyOptionKey(proposal)));
    // The options start at (273, 311) on the screen, 213 + 60 and 171 + 140, while the question
    // and button positions are passed without the dialog's corner.
    auto* pOffers = new CDDDlgMessageWithOptions(
        TREATIES_CHILD_AT, "LOCALTEXT_STD_TREATY_MAIN_MESSAGE", &texts, FILE_GetFileName(TREATIES_BACKGROUND_FILE),
        CPoint2i(TREATIES_CHILD_AT.x + 60, TREATIES_CHILD_AT.y + 140), 10, nullptr, 10, TREATIES_OK_AT,
        TREATIES_CANCEL_AT, true, true, 195, TREATIES_QUESTION_AT, 2, TREATIES_LABELS_OK_CANCEL);
    // The other nation's friendliness toward the player's under the question.
    EVT_AddText(*pOffers, 67, "LOCALTEXT_STD_TREATY_NATIONFRIENDLINESS", TREATIES_QUESTION_AT + CPoint2i(0, 60));
    // The direction matters: this is what the other nation thinks of the player's, not the
    // reverse. A value of 55 reads "55 / 100".
    const std::string friendliness = std::to_string(m_pOtherNation->GetFriendliness(m_pOwnNation)) + " / 100";
    EVT_AddPlainText(*pOffers, 68, std::u16string(friendliness.begin(), friendliness.end()),
                     TREATIES_QUESTION_AT + CPoint2i(310, 60), EVENT_VALUE_FONT);
    EVT_AddNationFlag(*pOffers, *m_pOtherNation, 60000, TREATIES_NATION_AT);
    const std::string name = m_pOtherNation->GetName().GetText();
    EVT_AddPlainText(*pOffers, 69, std::u16string(name.begin(), name.end()), TREATIES_NATION_AT + CPoint2i(50, 8),
                     EVENT_NAME_FONT);
    // Kept just to recognise this child when it closes; offers, chooser and confirmation of gold
    // cannot be told apart by class alone.
    m_pOffers = pOffers;
    SetSubDialog(pOffers);
}

// Moves the negotiation on when a child closes. Offers, chooser and gold request are recognised by
// their stored pointers, the confirmation by its class and the result picture by its dialog id.
// The pointer checks come first, and a child that fits none of them changes nothing.
HRESULT CDDDlgTreaties::HandleDialogClosing(CDDDialog* pChild)
{
    if (!pChild)
        return 0;
    if (pChild == m_pOffers)
    {
        // Cleared before the handler runs, because the handler may open the next child. A stale
        // pointer could match a later dialog created at the same address.
        m_pOffers = nullptr;
        OnOffersClosed(static_cast<const CDDDlgMessageWithOptions&>(*pChild));
    }
    else if (pChild == m_pChooser)
    {
        m_pChooser = nullptr;
        OnTargetChosen(static_cast<const CDDDlgMessageWithOptions&>(*pChild));
    }
    else if (pChild == m_pGoldRequest)
    {
        m_pGoldRequest = nullptr;
        // Yes pays the price, anything else calls the negotiation off.
        OnGoldRequestClosed(static_cast<const CDDDlgConfirm&>(*pChild).m_bYes != 0);
    }
    else if (const auto* pConfirm = dynamic_cast<const CDDDlgConfirmTreaty*>(pChild))
    {
        // The confirmation does not say which proposal it was about; OpenConfirmation left that in
        // m_eConfirming. No target is passed, since a joint attack does not come this way.
        if (pConfirm->m_bYes)
            Conclude(m_eConfirming, nullptr);
        else
            Cancel();
    }
    // The answer's picture closed: the negotiation is over.
    else if (pChild->m_nDialogID == CDDDlgClickableImage::DIALOG_TYPE)
        m_bCloseRequested = true;
    return 0;
}

void CDDDlgTreaties::OnOffersClosed(const CDDDlgMessageWithOptions& offers)
{
    const int32_t nChosen = offers.m_nChosenOption;
    // Accepting without having picked an option counts as a cancel, just like the cancel button.
    if (!offers.m_bAccepted || nChosen < 1 || nChosen > static_cast<int32_t>(m_Proposals.size()))
    {
        Cancel();
        return;
    }
    // Options count from 1 and the vector from 0: option 1 is m_Proposals[0].
    const ETreatyProposal proposal = m_Proposals[nChosen - 1];
    // Every proposal but the joint attack goes straight to its confirmation. The joint attack
    // first needs a target, and choosing one takes the place of the confirmation.
    if (proposal != ETreatyProposal::JointAttack)
    {
        OpenConfirmation(proposal);
        return;
    }
    CNationList targets;
    CTreatyNegotiation(m_Campaign).CollectJointAttackTargets(*m_pOwnNation, targets);
    CIntList texts;
    // Emptied first so that the ids match exactly the options of the chooser about to open.
    m_TargetIDs.clear();
    for (int32_t i = 1; i <= targets.GetCount(); ++i)
    {
        const CNation* pTarget = targets.GetAt(i);
        const int32_t nIndex = GAME_LookupNationNameId(pTarget->GetName().GetText());
        // A nation whose name has no text still gets an entry, 0, so that options and m_TargetIDs
        // stay in step.
        texts.Add(nIndex > 0 ? nIndex : 0);
        m_TargetIDs.push_back(pTarget->GetID());
    }
    auto* pChooser = new CDDDlgMessageWithOptions(
        CPoint2i(330, 80), "LOCALTEXT_STD_TREATY_OPTION_JOINT_MILITARY_ATTACK", &texts,
        GAME_GetEditionPath("images\\wrld\\wrld_dlg_bkgnd_treatyOffer.bmp"), CPoint2i(350, 150), 10, nullptr, 5,
        CPoint2i(-1, -1), CPoint2i(-1, -1), true, true, 195, TREATIES_MESSAGE_AT, 2, TREATIES_LABELS_OK_CANCEL);
    m_pChooser = pChooser;
    SetSubDialog(pChooser);
}

void CDDDlgTreaties::OnTargetChosen(const CDDDlgMessageWithOptions& chooser)
{
    const int32_t nChosen = chooser.m_nChosenOption;
    // Cancelling the choice of target calls off the whole negotiation; it does not lead back to
    // the offers.
    if (!chooser.m_bAccepted)
    {
        Cancel();
        return;
    }
    // A target no longer there ends nothing and proposes nothing.
    if (nChosen < 1 || nChosen > static_cast<int32_t>(m_TargetIDs.size()))
        return;
    // The id is looked up afresh, so the campaign decides whether the nation still exists when the
    // choice is made.
    CNation* pTarget = m_Campaign.FindNation(m_TargetIDs[nChosen - 1]);
    if (pTarget)
        Conclude(ETreatyProposal::JointAttack, pTarget);
}

// Picks the confirmation's question. The warning matters for a declaration of war alone:
// RecentTreaty and Friendship have their own texts, and any other warning gets the plain question.
// The joint attack gives null because it is settled in the target chooser.
const char* CDDDlgTreaties::GetQuestionKey(ETreatyProposal proposal, EWarWarning warning)
{
    switch (proposal)
    {
    case ETreatyProposal::MakePeace:
        return "LOCALTEXT_STD_TREATY_NEGOTIATE_CONFIRM_SIGN_PEACE_OFFERING";
    case ETreatyProposal::DeclareWar:
        if (warning == EWarWarning::RecentTreaty)
            return "LOCALTEXT_STD_TREATY_DECLARE_WAR_WITH_TREATY_MADE";
        if (warning == EWarWarning::Friendship)
            return "LOCALTEXT_STD_TREATY_DECLARE_WAR_WITH_FRIENDLY";
        return "LOCALTEXT_STD_TREATY_NEGOTIATE_CONFIRM_DECLARE_WAR";
    case ETreatyProposal::BreakMilitary:
        return "LOCALTEXT_STD_TREATY_NEGOTIATE_CONFIRM_BREAK_MILIT";
    case ETreatyProposal::SignMilitary:
        return "LOCALTEXT_STD_TREATY_NEGOTIATE_CONFIRM_SIGN_MILITARY";
    case ETreatyProposal::JointAttack:
        return nullptr;
    }
    return nullptr;
}

void CDDDlgTreaties::OpenConfirmation(ETreatyProposal proposal)
{
    // The campaign is asked for a warning just for a declaration of war. Any other proposal counts
    // as Plain, which also keeps the second question below from appearing. With a warning, that
    // second line stands 25 lower, at y 60 instead of 35.
    const EWarWarning warning = proposal == ETreatyProposal::DeclareWar
                                    ? CTreatyNegotiation(m_Campaign).GetWarWarning(*m_pOwnNation, *m_pOtherNation)
                                    : EWarWarning::Plain;
    auto* pConfirm = new CDDDlgConfirmTreaty(
        nullptr, m_pOwnNation, m_pOtherNation, TREATIES_CHILD_AT, FILE_GetFileName(TREATIES_BACKGROUND_FILE),
        FILE_GetFileName(TREATIES_BUTTON_OK_FILE), FILE_GetFileName(TREATIES_BUTTON_CANCEL_FILE), CPoint2i(100, 35),
        TREATIES_OK_AT, TREATIES_CANCEL_AT, GetQuestionKey(proposal, warning), false, CONFIRM_FLAGS_YES_NO);
    // A warning asks the plain question again under it.
    if (warning != EWarWarning::Plain)
        EVT_AddText(*pConfirm, 10, "LOCALTEXT_STD_TREATY_NEGOTIATE_CONFIRM_DECLARE_WAR", CPoint2i(100, 35 + 25));
    // Must be stored before the child can close, as HandleDialogClosing reads it on yes.
    m_eConfirming = proposal;
    SetSubDialog(pConfirm);
}

// Puts the proposal to the campaign and stores the answer. This is the step with consequences: the
// dialogs before it merely collect choices. pTarget is set for a joint attack and null for the
// proposals that come through the confirmation.
void CDDDlgTreaties::Conclude(ETreatyProposal proposal, CNation* pTarget)
{
    m_Outcome =
        CTreatyNegotiation(m_Campaign).Propose(*m_pOwnNation, *m_pOtherNation, proposal, m_pNegotiator, pTarget);
    // A demand for gold is not a final answer. The flags are left untouched, and
    // OnGoldRequestClosed fills them once the player has paid or cancels.
    if (m_Outcome.eResult == ETreatyResult::GoldRequested)
    {
        AskForGold(m_Outcome.nGoldAsked);
        return;
    }
    // Copied because the owner asks for these flags through WasEnvoyLost and DidEnvoyReturn after
    // the dialog has closed.
    m_bAgreementReached = m_Outcome.bAgreementReached;
    m_bEnvoyLost = m_Outcome.bEnvoyLost;
    m_bEnvoyReturns = m_Outcome.bEnvoyReturns;
    ShowResult();
}

void CDDDlgTreaties::AskForGold(int32_t nPrice)
{
    auto* pRequest =
        new CDDDlgConfirm(TREATIES_CHILD_AT, GAME_GetEditionPath("images\\wrld\\dlgEngageArmy_bkgnd.bmp"),
                          FILE_GetFileName(TREATIES_BUTTON_OK_FILE), FILE_GetFileName(TREATIES_BUTTON_CANCEL_FILE),
                          TREATIES_MESSAGE_AT, TREATIES_OK_AT, TREATIES_CANCEL_AT,
                          "LOCALTEXT_STD_TREATY_NEGOTIATE_REQUEST_GOLD", false, CONFIRM_FLAGS_YES_NO, false);
    // The price stands under the question, in its font.
    if (CTextBlock* pMessage = pRequest->GetTextBlock(CONFIRM_ID_MESSAGE))
    {
        // The question's height depends on how its text wraps at the block's width, so it is
        // measured rather than assumed. A block's position includes the dialog's corner, and the
        // corner is taken off again for the new block. With the question at (278, 198), a height
        // of 40 and the corner at (213, 171), the price goes to (278, 248) less the corner, which
        // is (65, 77).
        const int32_t nHeight = GAME_GetTextBlockSize(pMessage, pMessage->m_nWidth).cy;
        const std::string price = std::to_string(nPrice);
        if (CTextBlock* pPrice = pRequest->NewTextBlockFromText(
                TREATIES_PRICE_TEXT_ID, pMessage->m_nFontID, std::u16string(price.begin(), price.end()).c_str(),
                CPoint2i(pMessage->m_nX, pMessage->m_nY + nHeight + 10) - pRequest->GetTopLeft()))
            pPrice->m_nDepth = pMessage->m_nDepth;
    }
    m_pGoldRequest = pRequest;
    SetSubDialog(pRequest);
}

void CDDDlgTreaties::OnGoldRequestClosed(bool bPay)
{
    // Refusing the price is a cancel: no result picture appears, and the owner sees the
    // negotiation as called off.
    if (!bPay)
    {
        Cancel();
        return;
    }
    // Replaces the GoldRequested outcome with the final one; ShowResult would otherwise find no
    // text for it and close without a picture.
    m_Outcome = CTreatyNegotiation(m_Campaign).PayForPeace(*m_pOwnNation, *m_pOtherNation, m_pNegotiator);
    m_bAgreementReached = m_Outcome.bAgreementReached;
    m_bEnvoyLost = m_Outcome.bEnvoyLost;
    m_bEnvoyReturns = m_Outcome.bEnvoyReturns;
    ShowResult();
}

// None and GoldRequested have no text, and ShowResult takes the null as a sign that there is
// nothing to show.
const char* CDDDlgTreaties::GetResultKey(ETreatyResult eResult)
{
    switch (eResult)
    {
    case ETreatyResult::PeaceMade:
        return "LOCALTEXT_STD_TREATY_NEGOTIATE_PEACE_OFFER_SUCC";
    case ETreatyResult::PeaceRefused:
        return "LOCALTEXT_STD_TREATY_NEGOTIATE_PEACE_OFFER_FAIL";
    case ETreatyResult::NotEnoughGold:
        return "LOCALTEXT_STD_TREATY_NOT_ENOUGH_GOLD";
    case ETreatyResult::WarDeclared:
        return "LOCALTEXT_STD_TREATY_DECLARE_WAR_RESULT";
    case ETreatyResult::MilitaryBroken:
        return "LOCALTEXT_STD_TREATY_NEGOTIATE_BREAK_MILIT_RESULT";
    case ETreatyResult::MilitarySigned:
        return "LOCALTEXT_STD_TREATY_NEGOTIATE_SIGN_MILIT_SUCC";
    case ETreatyResult::MilitaryRefused:
        return "LOCALTEXT_STD_TREATY_NEGOTIATE_SIGN_MILIT_FAIL";
    case ETreatyResult::JointAttackSigned:
        return "LOCALTEXT_STD_TREATY_JOINT_MILITARY_ATTACK_SUCC";
    case ETreatyResult::JointAttackNotSigned:
        return "LOCALTEXT_STD_TREATY_JOINT_MILITARY_ATTACK_SIGNING_FAIL";
    case ETreatyResult::JointAttackRefused:
        return "LOCALTEXT_STD_TREATY_JOINT_MILITARY_ATTACK_FAIL";
    case ETreatyResult::None:
    case ETreatyResult::GoldRequested:
        return nullptr;
    }
    return nullptr;
}

// The null for the joint attack's results also chooses the layout in ShowResult. A result added
// here without a speech would therefore appear in the simpler layout.
const char* CDDDlgTreaties::GetResultSpeechKey(ETreatyResult eResult)
{
    switch (eResult)
    {
    case ETreatyResult::PeaceMade:
        return "LOCALTEXT_STD_TREATY_NEGOTIATE_PEACE_OFFER_SUCC_MESSENGER_SPEECH";
    case ETreatyResult::PeaceRefused:
        return "LOCALTEXT_STD_TREATY_NEGOTIATE_PEACE_OFFER_FAIL_ADVISOR_SPEECH";
    case ETreatyResult::NotEnoughGold:
        return "LOCALTEXT_STD_TREATY_NOT_ENOUGH_GOLD";
    case ETreatyResult::WarDeclared:
        return "LOCALTEXT_STD_TREATY_DECLARE_WAR_RESULT_MESSENGER_SPEECH";
    case ETreatyResult::MilitaryBroken:
        return "LOCALTEXT_STD_TREATY_NEGOTIATE_BREAK_MILIT_RESULT_ADVISOR_SPEECH";
    case ETreatyResult::MilitarySigned:
        return "LOCALTEXT_STD_TREATY_NEGOTIATE_SIGN_MILIT_SUCC_MESSENGER_SPEECH";
    case ETreatyResult::MilitaryRefused:
        return "LOCALTEXT_STD_TREATY_NEGOTIATE_SIGN_MILIT_FAIL_ADVISOR_SPEECH";
    default:
        return nullptr;
    }
}

// Decides whose portrait ShowResult uses. A result not listed here, such as NotEnoughGold or
// MilitaryBroken, is brought by the person named in nMessengerID.
bool CDDDlgTreaties::IsBroughtByNegotiator(ETreatyResult eResult)
{
    return eResult == ETreatyResult::PeaceMade || eResult == ETreatyResult::WarDeclared ||
           eResult == ETreatyResult::MilitarySigned || eResult == ETreatyResult::JointAttackSigned;
}

// Shows the answer in m_Outcome as a picture, or asks to close at once when the result has no
// text. When the player closes the picture, HandleDialogClosing ends the negotiation.
void CDDDlgTreaties::ShowResult()
{
    const char* pKey = GetResultKey(m_Outcome.eResult);
    if (!pKey)
    {
        m_bCloseRequested = true;
        return;
    }
    // The editions with a flag place the picture dialogs their own way.
    const bool bFlagEdition = EVT_IsFlagEdition();
    const CPoint2i at = bFlagEdition ? TREATIES_CHILD_AT : CPoint2i(305, 88);
    const CPoint2i pictureAt = bFlagEdition ? CPoint2i(245, 60) : CPoint2i(110, 30);
    const CPoint2i portraitAt = bFlagEdition ? CPoint2i(36, 65) : CPoint2i(30, 30);
    const CPoint2i textAt = bFlagEdition ? CPoint2i(281, 70) : CPoint2i(146, 40);
    // The catalogue's buffer serves its next call too: the background is copied first.
    const std::string background = FILE_GetFileName(TREATIES_PICTURE_FILE);
    const std::string picture = GAME_GetEditionPath("images\\wrld\\dlgEventWithOptions_DialogRight.bmp");
    // On the messenger's side the person is looked up by id, while the negotiator is the pointer
    // given to the constructor.
    CPerson* pBringer =
        IsBroughtByNegotiator(m_Outcome.eResult) ? m_pNegotiator : m_Campaign.FindPerson(m_Outcome.nMessengerID);
    CDDDlgClickableImage* pPicture = nullptr;
    // With a speech, the result's text goes on the picture and the speech to the person bringing
    // it. Without one, the result's text itself takes the place of the speech.
    if (const char* pSpeech = GetResultSpeechKey(m_Outcome.eResult))
    {
        const std::vector<int32_t> result = {TreatyTextIndex(pKey)};
        pPicture = CDDDlgClickableImage::ConstructLayout12(background.c_str(), picture.c_str(), at, result,
                                                           TREATIES_MESSAGE_AT, pictureAt, portraitAt, textAt, pSpeech,
                                                           pBringer, 0, true, false);
    }
    else
        pPicture = CDDDlgClickableImage::ConstructLayout10(background.c_str(), picture.c_str(), at, pictureAt,
                                                           portraitAt, textAt, pKey, pBringer, 0, false, false);
    if (m_Outcome.eResult == ETreatyResult::JointAttackRefused)
    {
        // The loss is held as a positive number and gets its sign here: 15 is shown as "-15".
        const std::string loss = "-" + std::to_string(m_Outcome.nFriendlinessLoss);
        EVT_AddPlainText(*pPicture, TREATIES_LOSS_TEXT_ID, std::u16string(loss.begin(), loss.end()), TREATIES_LOSS_AT,
                         EVENT_VALUE_FONT);
    }
    if (m_Outcome.bEnvoyLost)
        EVT_AddText(*pPicture, TREATIES_ENVOY_TEXT_ID, "LOCALTEXT_STD_TREATY_ENVOY_LOST", TREATIES_ENVOY_AT);
    // Comes last, after the extra lines have been added to the picture.
    SetSubDialog(pPicture);
}

// Setting both flags matters: the first tells the owner that nothing was agreed, the second makes
// the dialog close.
void CDDDlgTreaties::Cancel()
{
    m_bCancelled = 1;
    m_bCloseRequested = true;
}
