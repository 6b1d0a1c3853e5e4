/*
 * Typed characters gather in one input string until Enter turns it into a line, and the lines wait
 * in a list, oldest first. Each line borrows an id from a fixed pool and hands it back on leaving,
 * when the id is also queued for TakeRemovedIDs. Times come in as arguments, so no clock is read
 * here. Packing and unpacking the network message stand apart from this state.
 */
#include "battle/BattleChat.h"

#include "foundation/Log.h"
#include "shell/DPlayMessage.h"

#include <algorithm>

CBattleChat::CBattleChat()
{
    // Ids 9 to 33 make 25, as many as MAX_LINES, so the two must change together.
    for (int32_t nID = FIRST_LINE_ID; nID <= LAST_LINE_ID; ++nID)
        m_FreeLineIDs.push_back(nID);
}

void CBattleChat::OpenInput(const std::u16string& playerName)
{
    m_Input = playerName + u": ";
    if (m_Input.size() > static_cast<size_t>(MAX_TEXT))
        m_Input.resize(MAX_TEXT);
    m_nShownFrom = 0;
    m_bInputOpen = true;
    m_bCaretVisible = true;
}

void CBattleChat::CloseInput()
{
    m_bInputOpen = false;
    m_bCaretVisible = false;
}

bool CBattleChat::HandleChar(WCHAR nChar, const FTextWidth& width, int32_t nRight, int32_t nInputX, DWORD dwNow,
                             std::u16string& sentText)
{
    if (!m_bInputOpen)
        return false;
    if (nChar == 8)
    {
        if (!m_Input.empty())
            m_Input.pop_back();
        // After a deletion the cut is worked out afresh from the front, so text hidden before can
        // come back into view.
        m_nShownFrom = 0;
        FitShownInput(width, nRight, nInputX);
        return false;
    }
    if (nChar == 13 || nChar == 10)
    {
        const bool bSend = !m_Input.empty();
        if (bSend)
        {
            sentText = m_Input.substr(0, MAX_TEXT);
            AddLine(sentText, dwNow);
        }
        CloseInput();
        return bSend;
    }
    if (nChar < 32 || nChar > 126 || m_Input.size() >= static_cast<size_t>(MAX_TEXT))
        return false;
    // The whole text, the new character and the caret must fit the screen.
    if (nInputX + width(m_Input + nChar + u"_") > nRight)
        return false;
    m_Input += nChar;
    m_nShownFrom = 0;
    return false;
}

void CBattleChat::FitShownInput(const FTextWidth& width, int32_t nRight, int32_t nInputX)
{
    // At least one pixel must stay free: with nRight 800 and nInputX 10, a width of 790 loses a
    // character and 789 stays.
    while (m_nShownFrom < m_Input.size() && nRight - width(m_Input.substr(m_nShownFrom)) - nInputX < 1)
        ++m_nShownFrom;
}

void CBattleChat::AddLine(const std::u16string& text, DWORD dwNow)
{
    // Room is made before an id is taken, since front() needs a filled pool. With 25 lines up, the
    // id just freed goes straight to the new line, so it can be queued as removed while in use
    // again.
    if (static_cast<int32_t>(m_Lines.size()) >= MAX_LINES || m_FreeLineIDs.empty())
        RemoveOldestLine();
    SLine line;
    line.nID = m_FreeLineIDs.front();
    m_FreeLineIDs.erase(m_FreeLineIDs.begin());
    line.text = text.substr(0, MAX_TEXT);
    m_Lines.push_back(std::move(line));
    if (m_Lines.size() == 1)
        m_dwLineTime = dwNow;
}

void CBattleChat::RemoveOldestLine()
{
    if (m_Lines.empty())
        return;
    m_FreeLineIDs.push_back(m_Lines.front().nID);
    m_RemovedIDs.push_back(m_Lines.front().nID);
    m_Lines.erase(m_Lines.begin());
}

void CBattleChat::Update(DWORD dwNow)
{
    if (m_bInputOpen)
    {
        if (dwNow - m_dwCaretBlinkTime >= CARET_BLINK_MS)
        {
            m_bCaretVisible = !m_bCaretVisible;
            m_dwCaretBlinkTime = dwNow;
        }
        return;
    }
    // The unsigned difference stays right when the millisecond count wraps past zero.
    if (!m_Lines.empty() && dwNow - m_dwLineTime >= LINE_PERIOD_MS)
    {
        RemoveOldestLine();
        m_dwLineTime = dwNow;
    }
}

std::vector<int32_t> CBattleChat::TakeRemovedIDs()
{
    std::vector<int32_t> removed;
    removed.swap(m_RemovedIDs);
    return removed;
}

std::vector<BYTE> BTTL3D_PackChatMessage(const std::u16string& text)
{
    std::vector<BYTE> message(DPMSG_CHAT_SIZE_BATTLE, 0);
    message[0] = DPMSG_CHAT;
    const size_t nUnits = std::min(text.size(), static_cast<size_t>(CBattleChat::MAX_TEXT));
    for (size_t i = 0; i < nUnits; ++i)
    {
        // Low byte first: 0x1234 goes out as 0x34, 0x12. At most 255 units are written, so the
        // last one stays zero from the fill above.
        message[1 + 2 * i] = static_cast<BYTE>(text[i] & 0xff);
        message[2 + 2 * i] = static_cast<BYTE>(text[i] >> 8);
    }
    return message;
}

bool BTTL3D_UnpackChatMessage(const BYTE* pData, DWORD nSize, std::u16string& text)
{
    if (!pData || nSize != DPMSG_CHAT_SIZE_BATTLE || pData[0] != DPMSG_CHAT)
    {
        LOG_Message(75, "BTTL3D_UnpackChatMessage - a chat message of %u bytes is not the battle's\n", nSize);
        return false;
    }
    text.clear();
    for (int32_t i = 0; i < CBattleChat::MAX_TEXT; ++i)
    {
        const auto nUnit = static_cast<WCHAR>(pData[1 + 2 * i] | (pData[2 + 2 * i] << 8));
        if (nUnit == 0)
            break;
        // A line on screen is one line: a peer's control characters are not obeyed.
        text += nUnit < 32 ? u' ' : nUnit;
    }
    return true;
}
