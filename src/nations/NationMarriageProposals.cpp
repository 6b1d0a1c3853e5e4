// A marriage one nation's person proposes to another nation's person: the asked nation weighs the
// treaty it would bring, the proposer's charm, and how often it has already said no to that
// nation (each refusal makes the next answer less likely until a yes clears them).
#include "nations/Nation.h"

#include "foundation/RandStream.h"
#include "persons/Person.h"

#include <algorithm>

namespace
{
// The base of the chance, and what each remembered refusal takes off it (fractions of one).
constexpr double MARRIAGE_BASE_CHANCE = 0.1;
constexpr double MARRIAGE_REFUSAL_PENALTY = 0.075;
constexpr int32_t MILITARY_TREATY = 1;
} // namespace

int32_t CNation::GetMarriageAcceptChance(const CNation* pProposerNation, const CPerson* pProposer) const
{
    if (!pProposerNation || pProposerNation == this)
        return 100;
    // The chance that this nation takes the proposer's nation's treaty, as the treaties weigh it.
    const double dTreaty =
        pProposerNation->GetChanceOfSigningTreatySuccessfully(this, MILITARY_TREATY, nullptr, 0.0, nullptr);
    const double dCharm = pProposer ? (pProposer->m_nCharisma / 2) / 100.0 : 0.0;
    const double dChance = dTreaty + dCharm + MARRIAGE_BASE_CHANCE -
                           MARRIAGE_REFUSAL_PENALTY * CountMarriageRefusals(pProposerNation->GetID());
    return static_cast<int32_t>(dChance * 100.0);
}

bool CNation::AcceptsMarriageProposal(const CNation* pProposerNation, const CPerson* pProposer) const
{
    // Within the nation the chance is whole: the draw never exceeds it.
    const int32_t nChance = GetMarriageAcceptChance(pProposerNation, pProposer);
    return MATH_RandomInRange(0, 100, 0, __FILE__, __LINE__) <= nChance;
}

int32_t CNation::CountMarriageRefusals(int32_t nNationID) const
{
    return static_cast<int32_t>(std::count(m_MarriageRefusals.begin(), m_MarriageRefusals.end(), nNationID));
}

void CNation::ForgetMarriageRefusals(int32_t nNationID)
{
    std::erase(m_MarriageRefusals, nNationID);
}
