// A story question of the Jusk and Yarv editions on its picture: Yes or No (a click or the Y and N
// keys), or a special point's two options on the two buttons. The world map hands the answer to
// the campaign when the dialog closes.
#pragma once

#include "dialogs/DDDlgConfirm.h"
#include "worldmap/WrldNoticeHooks.h"

class CDlgJuskQuestion : public CDDDlgConfirm, public CWrldStoryAnswer
{
public:
    explicit CDlgJuskQuestion(const SStoryEventNotice& notice);
    const SStoryEventNotice& GetStoryNotice() const override { return m_Notice; }
    bool IsAnsweredYes() const override { return m_bYes != 0; }
    // The first button (or Y) is the first option; the second (or N) the second.
    int32_t GetChosenOption() const override;

private:
    SStoryEventNotice m_Notice;
};
