// The peers of the peer-session tests: a session with a handler that records what it hears,
// and a pump that hands queued messages over until a condition holds.
#pragma once

#include "platform/PeerSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// Fills the sixteen bytes with seed, seed + 1 and so on, wrapping past 255, so two different seeds
// give two different ids.
inline SGuid MakeGuid(BYTE seed)
{
    SGuid g;
    for (int i = 0; i < 16; ++i)
        g.bytes[i] = static_cast<BYTE>(seed + i);
    return g;
}

// Host offers this application id and Connect asks for it by default; passing Connect another
// MakeGuid value asks for an application that Host does not offer.
inline const SGuid APP = MakeGuid(0x40);

// One message as Handle saw it. Fields that a message does not fill keep these defaults, so an hr
// of 0 is a result only for the ids whose case sets it.
struct SEvent
{
    DWORD dwId = 0;
    DPNID dpnid = 0;
    HRESULT hr = 0;
    void* pvContext = nullptr;
    std::vector<BYTE> data;
    SDPNAppDesc desc;
    CPeerAddress address;
};

// One peer of a test: its session, what its handler saw, and how it answers.
class CTestPeer
{
public:
    // The session gets this object's address for its callbacks, so a peer must stay where it was
    // made. The checks are EXPECT because gtest's ASSERT macros return from the function, which a
    // constructor does not allow; after a failure construction goes on.
    explicit CTestPeer(const char16_t* pName, std::vector<BYTE> data = {})
    {
        m_session.SetLogHandler([this](const std::string& text) { m_log.push_back(text); });
        EXPECT_EQ(m_session.Initialize(this, &CTestPeer::Handler), S_OK);
        SDPNPlayerInfo info;
        info.dwInfoFlags = DPNINFO_NAME | DPNINFO_DATA;
        info.pwszName = pName;
        info.pvData = data.empty() ? nullptr : data.data();
        info.dwDataSize = static_cast<DWORD>(data.size());
        EXPECT_EQ(m_session.SetPeerInfo(&info), S_OK);
    }

    // With port 0 the test names no port of its own; Join asks GetSessionPort for the one to
    // connect to.
    HRESULT Host(DWORD nPort = 0, DWORD dwMaxPlayers = 2, DWORD dwFlags = DPNSESSION_MIGRATE_HOST)
    {
        SDPNAppDesc desc;
        desc.dwFlags = dwFlags;
        desc.guidApplication = APP;
        desc.dwMaxPlayers = dwMaxPlayers;
        desc.sessionName = u"Battle";
        desc.applicationReserved = {1, 2, 3};
        CPeerAddress device;
        device.SetPort(nPort);
        return m_session.Host(desc, device);
    }

    // S_OK tells only that the attempt began; its outcome comes later as
    // DPN_MSGID_CONNECT_COMPLETE. The bytes 7 and 8 end up as the data of the host's
    // DPN_MSGID_INDICATE_CONNECT event.
    HRESULT Connect(DWORD nPort, const SGuid& app = APP)
    {
        CPeerAddress host;
        host.SetHostName("127.0.0.1");
        host.SetPort(nPort);
        BYTE connectData[2] = {7, 8};
        return m_session.Connect(app, host, connectData, 2, nullptr);
    }

    // Gives the oldest match or null; a dpnid of 0 matches any player. The pointer goes into
    // m_events, so it holds only until the next event is added.
    const SEvent* Find(DWORD dwId, DPNID dpnid = 0) const
    {
        for (const SEvent& e : m_events)
            if (e.dwId == dwId && (dpnid == 0 || e.dpnid == dpnid))
                return &e;
        return nullptr;
    }
    size_t Count(DWORD dwId) const
    {
        size_t n = 0;
        for (const SEvent& e : m_events)
            n += e.dwId == dwId;
        return n;
    }

    // Whether a line of the session's log holds the text.
    bool Logged(const std::string& text) const
    {
        for (const std::string& line : m_log)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

    CPeerSession m_session;
    std::vector<SEvent> m_events;
    std::vector<std::string> m_log;
    HRESULT m_hrIndicate = S_OK;
    HRESULT m_hrQuery = S_OK;
    // While set, Handle answers received data with DPNSUCCESS_PENDING and stores the handle in
    // m_keptBuffers; nothing in this class gives those buffers back.
    bool m_bKeepBuffers = false;
    std::vector<DPNHANDLE> m_keptBuffers;
    // Only its address counts: Handle sets it as the context of each created player, and a test
    // can compare it with the pvContext of later receive and destroy events. It is the same for
    // all players this peer sees.
    int m_nContextTag = 0;

private:
    static HRESULT Handler(void* pv, DWORD dwId, void* pMsg) { return static_cast<CTestPeer*>(pv)->Handle(dwId, pMsg); }

    // An id without a case is still recorded, with nothing but its id. The answer is S_OK unless a
    // case takes it from the settings above.
    HRESULT Handle(DWORD dwId, void* pMsg)
    {
        SEvent e;
        e.dwId = dwId;
        HRESULT hr = S_OK;
        switch (dwId)
        {
        case DPN_MSGID_CREATE_PLAYER:
        {
            auto* p = static_cast<SDPNMsgCreatePlayer*>(pMsg);
            e.dpnid = p->dpnidPlayer;
            p->pvPlayerContext = &m_nContextTag;
            break;
        }
        case DPN_MSGID_DESTROY_PLAYER:
        {
            auto* p = static_cast<SDPNMsgDestroyPlayer*>(pMsg);
            e.dpnid = p->dpnidPlayer;
            e.pvContext = p->pvPlayerContext;
            break;
        }
        case DPN_MSGID_HOST_MIGRATE:
            e.dpnid = static_cast<SDPNMsgHostMigrate*>(pMsg)->dpnidNewHost;
            break;
        case DPN_MSGID_RECEIVE:
        {
            auto* p = static_cast<SDPNMsgReceive*>(pMsg);
            e.dpnid = p->dpnidSender;
            e.pvContext = p->pvPlayerContext;
            e.data.assign(p->pReceiveData, p->pReceiveData + p->dwReceiveDataSize);
            if (m_bKeepBuffers)
            {
                m_keptBuffers.push_back(p->hBufferHandle);
                hr = DPNSUCCESS_PENDING;
            }
            break;
        }
        case DPN_MSGID_CONNECT_COMPLETE:
        {
            auto* p = static_cast<SDPNMsgConnectComplete*>(pMsg);
            e.hr = p->hResultCode;
            e.dpnid = p->dpnidLocal;
            break;
        }
        case DPN_MSGID_INDICATE_CONNECT:
        {
            auto* p = static_cast<SDPNMsgIndicateConnect*>(pMsg);
            e.data.assign(p->pvUserConnectData, p->pvUserConnectData + p->dwUserConnectDataSize);
            hr = m_hrIndicate;
            break;
        }
        case DPN_MSGID_ENUM_HOSTS_QUERY:
            hr = m_hrQuery;
            break;
        case DPN_MSGID_ENUM_HOSTS_RESPONSE:
        {
            auto* p = static_cast<SDPNMsgEnumHostsResponse*>(pMsg);
            e.desc = *p->pApplicationDescription;
            e.address = *p->pAddressSender;
            break;
        }
        case DPN_MSGID_TERMINATE_SESSION:
            e.hr = static_cast<SDPNMsgTerminateSession*>(pMsg)->hResultCode;
            break;
        case DPN_MSGID_ASYNC_OP_COMPLETE:
            e.hr = static_cast<SDPNMsgAsyncOpComplete*>(pMsg)->hResultCode;
            break;
        }
        m_events.push_back(std::move(e));
        return hr;
    }
};

// Hands every peer's queued messages to its handler until the condition holds (at most the limit).
inline bool PumpUntil(std::initializer_list<CTestPeer*> peers, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(3))
{
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline)
    {
        // The condition is looked at after each round of dispatching, so it sees what the handlers
        // just recorded. A limit of zero returns false without looking at all.
        for (CTestPeer* p : peers)
            p->m_session.DispatchMessages();
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// The host must be hosting already. Its second DPN_MSGID_CREATE_PLAYER is waited for separately,
// as the client may hear of its success before the host has handled the new player. A failed
// ASSERT leaves only Join, so the calling test runs on unless it checks for the failure.
inline void Join(CTestPeer& host, CTestPeer& client)
{
    ASSERT_EQ(client.Connect(host.m_session.GetSessionPort()), S_OK);
    ASSERT_TRUE(PumpUntil({&host, &client}, [&] { return client.Find(DPN_MSGID_CONNECT_COMPLETE) != nullptr; }));
    ASSERT_EQ(client.Find(DPN_MSGID_CONNECT_COMPLETE)->hr, S_OK);
    ASSERT_TRUE(PumpUntil({&host, &client}, [&] { return host.Count(DPN_MSGID_CREATE_PLAYER) >= 2; }));
}
