// A castle's governor rose against his nation: the castle went over to another nation (the
// player's, an enemy of the player's, or one stranger to him), or the rebel founded a nation of his
// own. The notice shows the rebel, a box with the governor, the castle and the nation he left and
// the one he went to, each nation with its flag, and speaks its message once.
#pragma once

#include "dialogs/DDDlgClickableImage.h"

#include "campaign/CampaignInterface.h"
#include "foundation/MyString.h"

#include <string>

class CCampaignData;
class CNation;

class CDlgRebellion : public CDDDlgClickableImage
{
public:
    static constexpr int32_t DIALOG_TYPE = 44;
    static constexpr int32_t TEXT_MESSAGE = 1001;
    static constexpr int32_t TEXT_GOVERNOR_LABEL = 1002;
    static constexpr int32_t TEXT_REBEL = 1003;
    static constexpr int32_t TEXT_FORMER_NATION_LABEL = 1004;
    static constexpr int32_t TEXT_FORMER_NATION = 1005;
    static constexpr int32_t TEXT_NATION_LABEL = 1006;
    static constexpr int32_t TEXT_NATION = 1007;
    static constexpr int32_t TEXT_CITY_LABEL = 1008;
    static constexpr int32_t TEXT_CITY = 1009;
    static constexpr int32_t GOVERNOR_BOX_ID = 17;
    static constexpr int32_t FORMER_FLAG_ID = 13;
    static constexpr int32_t NEW_FLAG_ID = 15;
    static constexpr int32_t VOICE_SOUND_ID = 19;
    // A nation without a flag number of its own shows this one.
    static constexpr int32_t FLAG_WITHOUT_NUMBER = 62;

    CDlgRebellion(const SRebellionNotice& notice, CCampaignData& campaign);
    // The message's key: the castle joined the player's nation, an enemy took the player's castle,
    // a castle joined another nation, the player's leader founded a nation, another did.
    static std::string GetMessageKey(const SRebellionNotice& notice, int32_t nPlayerNationID);
    static const char* GetPicture(const SRebellionNotice& notice, int32_t nPlayerNationID);
    // The voice that speaks the message (edition folder).
    static const char* GetVoiceFile(const std::string& messageTag);

    // The first frame speaks the message.
    HRESULT UpdateRollover() override;

    bool m_bVoicePlayed = false;
    CMyString m_strMessageTag;
    bool m_bLargeLayout = true;

private:
    void AddGovernorBox(const SRebellionNotice& notice, CCampaignData& campaign);
    // The nation's flag over its colour backing; a nation that is not there shows none.
    void AddFlag(const CNation* pNation, int32_t nFlagID, const CPoint2i& at);
};
