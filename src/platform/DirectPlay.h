// The names of our peer-session stand-in: identifiers, addresses, the session's description, the
// players' information, the message ids and structures the session hands to its message handler,
// and the result codes. The session itself is CPeerSession (PeerSession.h).
#pragma once

#include "platform/WinTypes.h"

#include <cstring>
#include <string>
#include <vector>

using DPNID = DWORD;
using DPNHANDLE = DWORD;

// Sending to DPNID 0 sends to every player of the session.
constexpr DPNID DPNID_ALL_PLAYERS_GROUP = 0;

// A 16-byte identifier of an application or of one hosted session.
struct SGuid
{
    BYTE bytes[16] = {};
    bool operator==(const SGuid& other) const { return memcmp(bytes, other.bytes, 16) == 0; }
    bool operator!=(const SGuid& other) const { return !(*this == other); }
};

// For sets of identifiers: the bytes folded into one word.
struct SGuidHash
{
    size_t operator()(const SGuid& guid) const
    {
        size_t h = 14695981039346656037ull;
        for (BYTE b : guid.bytes)
            h = (h ^ b) * 1099511628211ull;
        return h;
    }
};

// The most hosts one search reports: a flood of replies from made-up sessions grows neither the
// session's queue nor the list a join screen shows.
constexpr size_t PEER_MAX_ENUMERATED_HOSTS = 100;

// Where a session is: a host name or IPv4 text and a port, each optional.
class CPeerAddress
{
public:
    void SetHostName(const std::string& hostName) { m_hostName = hostName; }
    // Wide text of ASCII digits and dots, or a name; units above 0x7F make the name invalid.
    bool SetHostName(const WCHAR* pHostName);
    void SetPort(DWORD nPort)
    {
        m_nPort = nPort;
        m_bHasPort = true;
    }
    const std::string& GetHostName() const { return m_hostName; }
    bool HasHostName() const { return !m_hostName.empty(); }
    bool HasPort() const { return m_bHasPort; }
    DWORD GetPort() const { return m_nPort; }
    void Clear() { *this = CPeerAddress(); }

private:
    std::string m_hostName;
    DWORD m_nPort = 0;
    bool m_bHasPort = false;
};

constexpr DWORD DPNSESSION_MIGRATE_HOST = 0x4;

// A session as its host describes it.
struct SDPNAppDesc
{
    DWORD dwFlags = 0;
    SGuid guidInstance;
    SGuid guidApplication;
    DWORD dwMaxPlayers = 0; // 0: no limit
    DWORD dwCurrentPlayers = 0;
    std::u16string sessionName;
    std::vector<BYTE> applicationReserved;
};

constexpr DWORD DPNINFO_NAME = 0x1;
constexpr DWORD DPNINFO_DATA = 0x2;
constexpr DWORD DPNPLAYER_LOCAL = 0x2;
constexpr DWORD DPNPLAYER_HOST = 0x4;

// A player's information. GetPeerInfo fills it with the name and data stored right behind it.
struct SDPNPlayerInfo
{
    DWORD dwSize = sizeof(SDPNPlayerInfo);
    DWORD dwInfoFlags = 0;
    const WCHAR* pwszName = nullptr;
    const void* pvData = nullptr;
    DWORD dwDataSize = 0;
    DWORD dwPlayerFlags = 0;
};

// Send flags.
constexpr DWORD DPNSEND_COMPLETEONPROCESS = 0x04;
constexpr DWORD DPNSEND_GUARANTEED = 0x08;
constexpr DWORD DPNSEND_NOLOOPBACK = 0x20;

// Cancel flags.
constexpr DWORD DPNCANCEL_CONNECT = 0x1;
constexpr DWORD DPNCANCEL_ENUM = 0x2;
constexpr DWORD DPNCANCEL_ALL_OPERATIONS = 0x8000;

// Enumeration without end.
constexpr DWORD DPNENUM_INFINITE = 0xFFFFFFFFu;

// Message ids.
enum EDPNMessageId : DWORD
{
    DPN_MSGID_ASYNC_OP_COMPLETE = 1,
    DPN_MSGID_CONNECT_COMPLETE,
    DPN_MSGID_CREATE_PLAYER,
    DPN_MSGID_DESTROY_PLAYER,
    DPN_MSGID_ENUM_HOSTS_QUERY,
    DPN_MSGID_ENUM_HOSTS_RESPONSE,
    DPN_MSGID_HOST_MIGRATE,
    DPN_MSGID_INDICATE_CONNECT,
    DPN_MSGID_RECEIVE,
    DPN_MSGID_TERMINATE_SESSION,
};

// Why a player left.
constexpr DWORD DPNDESTROYPLAYERREASON_NORMAL = 1;
constexpr DWORD DPNDESTROYPLAYERREASON_CONNECTIONLOST = 2;
constexpr DWORD DPNDESTROYPLAYERREASON_SESSIONTERMINATED = 3;

// The handler may set pvPlayerContext: the session keeps it and hands it back with every later
// message about that player.
struct SDPNMsgCreatePlayer
{
    DPNID dpnidPlayer = 0;
    void* pvPlayerContext = nullptr;
};

struct SDPNMsgDestroyPlayer
{
    DPNID dpnidPlayer = 0;
    void* pvPlayerContext = nullptr;
    DWORD dwReason = 0;
};

struct SDPNMsgHostMigrate
{
    DPNID dpnidNewHost = 0;
    void* pvPlayerContext = nullptr;
};

// When the handler answers DPNSUCCESS_PENDING it keeps the data until ReturnBuffer(hBufferHandle).
struct SDPNMsgReceive
{
    DPNID dpnidSender = 0;
    void* pvPlayerContext = nullptr;
    BYTE* pReceiveData = nullptr;
    DWORD dwReceiveDataSize = 0;
    DPNHANDLE hBufferHandle = 0;
};

struct SDPNMsgTerminateSession
{
    HRESULT hResultCode = 0;
};

struct SDPNMsgConnectComplete
{
    DPNHANDLE hAsyncOp = 0;
    HRESULT hResultCode = 0;
    DPNID dpnidLocal = 0;
};

// The host's handler accepts a joining player by answering 0, refuses by a failure code.
struct SDPNMsgIndicateConnect
{
    const BYTE* pvUserConnectData = nullptr;
    DWORD dwUserConnectDataSize = 0;
    const CPeerAddress* pAddressPlayer = nullptr;
};

// The host's handler answers 0 to be found, a failure code to stay hidden.
struct SDPNMsgEnumHostsQuery
{
    const CPeerAddress* pAddressSender = nullptr;
};

struct SDPNMsgEnumHostsResponse
{
    const CPeerAddress* pAddressSender = nullptr;
    const SDPNAppDesc* pApplicationDescription = nullptr;
    DWORD dwRoundTripLatencyMS = 0;
};

struct SDPNMsgAsyncOpComplete
{
    DPNHANDLE hAsyncOp = 0;
    HRESULT hResultCode = 0;
};

using PFNDPNMESSAGEHANDLER = HRESULT (*)(void* pvUserContext, DWORD dwMessageId, void* pMsgBuffer);

// Results. Success codes first.
constexpr HRESULT DPN_OK = S_OK;
constexpr HRESULT DPNSUCCESS_PENDING = 0x0015800E;

constexpr HRESULT DPNERR_GENERIC = E_FAIL;
constexpr HRESULT DPNERR_INVALIDPARAM = E_INVALIDARG;
constexpr HRESULT DPNERR_OUTOFMEMORY = E_OUTOFMEMORY;
constexpr HRESULT DPNERR_BUFFERTOOSMALL = static_cast<HRESULT>(0x80158100u);

// The session's own failure codes (facility 0x15, numbered by this program).
constexpr HRESULT DPNERR_ADDRESSING = static_cast<HRESULT>(0x80158201u);
constexpr HRESULT DPNERR_ALREADYCONNECTED = static_cast<HRESULT>(0x80158202u);
constexpr HRESULT DPNERR_ALREADYINITIALIZED = static_cast<HRESULT>(0x80158203u);
constexpr HRESULT DPNERR_CONNECTIONLOST = static_cast<HRESULT>(0x80158204u);
constexpr HRESULT DPNERR_HOSTREJECTEDCONNECTION = static_cast<HRESULT>(0x80158205u);
constexpr HRESULT DPNERR_HOSTTERMINATEDSESSION = static_cast<HRESULT>(0x80158206u);
constexpr HRESULT DPNERR_INVALIDAPPLICATION = static_cast<HRESULT>(0x80158207u);
constexpr HRESULT DPNERR_INVALIDHANDLE = static_cast<HRESULT>(0x80158208u);
constexpr HRESULT DPNERR_INVALIDHOSTADDRESS = static_cast<HRESULT>(0x80158209u);
constexpr HRESULT DPNERR_INVALIDPLAYER = static_cast<HRESULT>(0x8015820Au);
constexpr HRESULT DPNERR_NOCONNECTION = static_cast<HRESULT>(0x8015820Bu);
constexpr HRESULT DPNERR_NORESPONSE = static_cast<HRESULT>(0x8015820Cu);
constexpr HRESULT DPNERR_NOTHOST = static_cast<HRESULT>(0x8015820Du);
constexpr HRESULT DPNERR_SENDTOOLARGE = static_cast<HRESULT>(0x8015820Eu);
constexpr HRESULT DPNERR_SESSIONFULL = static_cast<HRESULT>(0x8015820Fu);
constexpr HRESULT DPNERR_TIMEDOUT = static_cast<HRESULT>(0x80158210u);
constexpr HRESULT DPNERR_UNINITIALIZED = static_cast<HRESULT>(0x80158211u);
constexpr HRESULT DPNERR_USERCANCEL = static_cast<HRESULT>(0x80158212u);
constexpr HRESULT DPNERR_CONNECTING = static_cast<HRESULT>(0x80158213u);
constexpr HRESULT DPNERR_HOSTING = static_cast<HRESULT>(0x80158214u);

// The largest application message the session carries.
constexpr DWORD DPN_MAX_MESSAGE_SIZE = 1u << 20;
