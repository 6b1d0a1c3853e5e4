// The yes/no questions about a person that show him: his portrait beside the question (with what
// the move costs), or his portrait with a forecast of who would rise with him. They are campaign
// dialogs, which stand above the screens that ask; their layer registers the builder at start-up.
// Without it a screen asks the plain question.
#pragma once

#include "foundation/Point2i.h"

#include <cstdint>

class CCampaignData;
class CDDDlgConfirm;
class CPerson;

struct SPortraitQuestion
{
    enum class EKind
    {
        // The person's portrait and, unless it is NO_COST, the cost line.
        PortraitAndCost,
        // The person's portrait, and the governors who would follow him if he rose.
        PersonInfo,
        // The person's portrait with his words in a speech panel beside it and, when there is one,
        // the person the question aims at (his portrait, name and castle).
        Card,
    };
    static constexpr int32_t NO_COST = -1;

    EKind eKind = EKind::PortraitAndCost;
    CPerson* pPerson = nullptr;
    const char* pMessageTag = nullptr;
    const char* pBackground = nullptr;
    CPoint2i position;
    CPoint2i ptMessage;
    CPoint2i ptYes;
    CPoint2i ptNo;
    int32_t nCost = NO_COST;
    // The card's speech panel and words, and the person aimed at (null: none).
    const char* pCardPicture = nullptr;
    const char* pCardTag = nullptr;
    CPoint2i ptCard;
    CPerson* pTarget = nullptr;
    CPoint2i ptTarget = CPoint2i(-1, -1);
};

// Null when the question cannot be built (no person); the caller owns the dialog.
using PortraitQuestionBuilder = CDDDlgConfirm* (*)(const SPortraitQuestion& question, CCampaignData& campaign);

void WRLD_RegisterPortraitQuestion(PortraitQuestionBuilder pBuilder);
// Null while none is registered.
PortraitQuestionBuilder WRLD_GetPortraitQuestionBuilder();

struct SPortraitQuestionRegistration
{
    explicit SPortraitQuestionRegistration(PortraitQuestionBuilder pBuilder)
    {
        WRLD_RegisterPortraitQuestion(pBuilder);
    }
};
