#include "worldmap/WrldPersonCardHook.h"

namespace
{
PersonCardBuilder& PersonCard()
{
    static PersonCardBuilder s_pBuilder = nullptr;
    return s_pBuilder;
}
} // namespace

void WRLD_RegisterPersonCard(PersonCardBuilder pBuilder)
{
    PersonCard() = pBuilder;
}

PersonCardBuilder WRLD_GetPersonCardBuilder()
{
    return PersonCard();
}
