// An officer of the player lifted the morale of his beaten army: his picture and his words. It
// only tells; the army's battle picture plays on the map once it is closed.
#pragma once

#include "dialogs/DDDlgClickableImage.h"
#include "worldmap/WrldNoticeHooks.h"

class CDlgMoraleBoost : public CDDDlgClickableImage, public CWrldMoraleBoostNotice
{
public:
    static constexpr int32_t TEXT_MESSAGE = 100;
    static constexpr int32_t PORTRAIT_ID = 1;
    static constexpr int32_t MESSAGE_COUNT = 5;

    // The message (1 to 5) the officer says; one outside is taken as the first.
    CDlgMoraleBoost(CPerson* pBooster, int32_t nArmyID, int32_t nMessage);
    int32_t GetBoostedArmyID() const override { return m_nArmyID; }
    // The text tag of the message, in the edition's family of tags.
    static std::string GetMessageTag(int32_t nMessage);

private:
    int32_t m_nArmyID = -1;
};
