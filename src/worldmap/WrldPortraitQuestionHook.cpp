/*
 * Holds the one question builder in a function-local static, so registrars running during static
 * initialisation find it ready.
 */
#include "worldmap/WrldPortraitQuestionHook.h"

namespace
{
PortraitQuestionBuilder& PortraitQuestion()
{
    static PortraitQuestionBuilder s_pBuilder = nullptr;
    return s_pBuilder;
}
} // namespace

void WRLD_RegisterPortraitQuestion(PortraitQuestionBuilder pBuilder)
{
    PortraitQuestion() = pBuilder;
}

PortraitQuestionBuilder WRLD_GetPortraitQuestionBuilder()
{
    return PortraitQuestion();
}
