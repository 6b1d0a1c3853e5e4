// Writes the seeds of the readers' fuzz targets: small valid records made by the program's own
// writers (and, where the program has no writer, the bytes its tests build), so that fuzzing starts
// from real structure. Run it by hand after a format changes:
//   cmake --build <fuzz build> --target write_fuzz_seeds && <fuzz build>/tests/fuzz/write_fuzz_seeds tests/fuzz/seeds
#include "army/ArmyInfo.h"
#include "battlefield/BattlefieldInfo.h"
#include "battlefield/TerrainList.h"
#include "battlefield/TerrainObjRecord.h"
#include "battlefield/TerrainRectDB.h"
#include "battlefield/WaterWave.h"
#include "campaign/CampaignData.h"
#include "campaign/CampaignDataList.h"
#include "campaign/CampaignFixture.h"
#include "campaign/WrldInfluenceMap.h"
#include "castles/Castle.h"
#include "castles/CastleList.h"
#include "castles/Territory.h"
#include "castles/TerritoryList.h"
#include "divisions/BattleInfo.h"
#include "divisions/FormationSet.h"
#include "engine3d/AltitudeMap3D.h"
#include "engine3d/DetailTextureObjList.h"
#include "engine3d/Mesh.h"
#include "engine3d/ObjLoader.h"
#include "engine3d/SkyBoxInfo.h"
#include "engine3d/WaterBoxList.h"
#include "foundation/ColorConversionDB.h"
#include "foundation/Date.h"
#include "foundation/Graph.h"
#include "foundation/IntList.h"
#include "foundation/IntSet.h"
#include "foundation/MyString.h"
#include "foundation/MyWideString.h"
#include "foundation/PathMapInformation.h"
#include "foundation/Pt2iList.h"
#include "foundation/Rect2iList.h"
#include "foundation/StringLists.h"
#include "foundation/TextMaps.h"
#include "foundation/UIntMap.h"
#include "nations/Nation.h"
#include "nations/NationList.h"
#include "persons/HistoryList.h"
#include "persons/NameListFile.h"
#include "persons/Person.h"
#include "persons/PersonList.h"
#include "persons/SpecialItem.h"
#include "persons/SpecialItemList.h"
#include "platform/PeerFrames.h"
#include "shell/DPlayMessage.h"
#include "shell/MultiBttlFrameData.h"
#include "shell/MultiPlayerInfo.h"
#include "shell/MultiSetupArmy.h"
#include "shell/MultiplayerGameInfo.h"
#include "shell/OptionsInfo.h"
#include "shell/PackedOrderList.h"
#include "ui/ImageFiles.h"
#include "units/OrderInformation.h"
#include "units/Player.h"
#include "units/ReplayBttlData.h"
#include "units/UnitGroupInfo.h"
#include "units/UnitTypeTable.h"
#include "units/UnitTypeValues.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<BYTE>;

// Set once by main, before the first writer runs, because Save resolves each seed's folder against
// it.
std::filesystem::path g_root;

// pTarget is the folder below g_root that collects one fuzz target's seeds; pt2ilist, orders and
// replay, for example, are also the names of the targets' sources. pName has to differ within a
// folder, since a second seed of the same name replaces the first.
void Save(const char* pTarget, const char* pName, const Bytes& bytes)
{
    std::filesystem::path folder = g_root / pTarget;
    // A folder that is already there is no error, so the writers can add seeds to one folder in
    // any order and on repeated runs.
    std::filesystem::create_directories(folder);
    // Binary mode keeps a 0x0A byte from being expanded on Windows, and truncating drops the tail
    // of a longer seed left by an earlier run.
    std::ofstream out(folder / pName, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Copies by the string's length, so no terminator is added and a zero byte inside the text
// survives. WriteStartupFiles depends on that for its leading zero.
void SaveText(const char* pTarget, const char* pName, const std::string& text)
{
    Save(pTarget, pName, Bytes(text.begin(), text.end()));
}

// Serves records whose Write takes the stream alone. Lists that also want the ids-only flag go
// through WrittenList, and writers with other arguments open a stream of their own. The bytes are
// returned by value because the stream holding them ends with the call.
template <class TRecord> Bytes Written(TRecord& record)
{
    CFileStream stream;
    stream.OpenMemoryForWrite();
    record.Write(stream);
    return stream.GetMemory();
}

// A selector byte, then the record.
Bytes Selected(BYTE nSelector, const Bytes& record)
{
    // The braces make a vector of one byte with the selector's value; parentheses would make a
    // vector of nSelector zero bytes. The target takes this byte off again and chooses by it:
    // orders uses it modulo 3, personlist looks at its lowest bit.
    Bytes bytes{nSelector};
    bytes.insert(bytes.end(), record.begin(), record.end());
    return bytes;
}

// Appends the low byte first whatever the host's byte order is, so 0x42B40000 becomes 00 00 B4 42.
// Negative values come in through a cast to uint32_t: -44 is 0xFFFFFFD4 and lands as D4 FF FF FF.
void Put32(Bytes& bytes, uint32_t n)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<BYTE>(n >> (8 * i)));
}

// Low byte first like Put32: 22050 is 0x5622 and becomes 22 56.
void Put16(Bytes& bytes, uint16_t n)
{
    bytes.push_back(static_cast<BYTE>(n));
    bytes.push_back(static_cast<BYTE>(n >> 8));
}

// ---------------------------------------------------------------------------------------------
// foundation

void WriteLists()
{
    CRect2iList zones;
    zones.AddTail(CRect2i(0, 0, 10, 4));
    zones.AddTail(CRect2i(-5, 20, 3, 31));
    Save("tfz", "two.tfz", Written(zones));
    // The empty list gives the fuzzer the form with zero entries, which is hard to reach by
    // cutting the longer seed.
    CRect2iList none;
    Save("tfz", "empty.tfz", Written(none));

    // The point (10, 5) is in the route twice, so the sort by distance in the pt2ilist target
    // meets a tie. The reference point is not the origin, so it shows up in the bytes.
    CPt2iList points;
    points.SetRefPoint(CPoint2i(3, -2));
    for (const CPoint2i& p : {CPoint2i(0, 0), CPoint2i(10, 5), CPoint2i(-7, 12), CPoint2i(10, 5)})
        points.AddTail(p);
    Save("pt2ilist", "route.bin", Written(points));
}

// The vertices are the corners of a 50 x 40 rectangle, with IDs from 1, and are added before the
// edges that name them. The third argument of each edge is the length of its side. Edge 3-4 alone
// passes false at the end, so both values of that flag are used.
void FillGraph(CGraph& graph)
{
    graph.AddVertex(1, CPoint2i(0, 0));
    graph.AddVertex(2, CPoint2i(50, 0));
    graph.AddVertex(3, CPoint2i(50, 40));
    graph.AddVertex(4, CPoint2i(0, 40));
    graph.AddEdge(1, 2, 50.0, 0.0, true);
    graph.AddEdge(2, 3, 40.0, 5.0, true);
    graph.AddEdge(3, 4, 50.0, 0.0, false);
    graph.AddEdge(4, 1, 40.0, 1.5, true);
}

void WriteGraphs()
{
    CGraph graph;
    FillGraph(graph);
    Save("gph", "square.gph", Written(graph));

    // With routes between every pair of its vertices.
    CGraphPreComputedPath& table = graph.GetPreComputed();
    // The table is a reference into the graph, so filling it is what makes the second
    // Written(graph) differ from the first. It is sized for the four vertices before any entry is
    // set.
    table.Allocate(4);
    for (int32_t i = 0; i < 4; ++i)
        for (int32_t j = 0; j < 4; ++j)
        {
            // Table indices run from 0 and vertex IDs from 1, hence i + 1 and j + 1: entry (0, 2)
            // holds the way from vertex 1 to vertex 3. The pairs with i equal to j ask for a way
            // from a vertex to itself.
            CIntList route;
            if (graph.FindPath(i + 1, j + 1, &route, CGraph::GRAPH_SHORTEST))
                table.GetPath(i, j) = route;
            // Runs whether or not a path was found; without one, the table keeps its route entry
            // as it was and gets the cost of whatever FindPath left in route.
            table.SetCost(i, j, graph.GetPathCost(route));
        }
    Save("gph", "square-table.gph", Written(graph));
}

void FillPathMap(CPathMapInformation& map, int32_t cx, int32_t cy)
{
    // The extent is given in world units with cells of 10 x 10, so cx * 10 by cy * 10 yields cx by
    // cy cells. Init comes before the costs because it sets up the grid they are stored in.
    map.Init(cx * 10, cy * 10, 10, 10, 2, 1, 36, "", 0.0, 0.0);
    // Cells whose x + y is divisible by 3 get 255 and the rest 1 + x. On the 4 x 3 map (0, 0), (1,
    // 2), (2, 1) and (3, 0) get 255, while (1, 0) gets 2.
    for (int32_t x = 0; x < cx; ++x)
        for (int32_t y = 0; y < cy; ++y)
            map.SetCellCost(CPoint2i(x, y), static_cast<BYTE>((x + y) % 3 == 0 ? 255 : 1 + x));
}

void WritePathMaps()
{
    CPathMapInformation map;
    FillPathMap(map, 4, 3);
    // The table is allocated against the map, so the map has to have its grid by now. The loop
    // then sets 12 entries, one for each of the 4 x 3 cells; a change of the grid above must
    // change that count too.
    map.GetNearbyVertices().Allocate(&map);
    for (int32_t i = 0; i < 12; ++i)
        map.GetNearbyVertices().SetEntry(i, static_cast<int16_t>(i % 4));
    map.GetFreeZones().AddTail(CRect2i(1, 1, 3, 2));
    Save("pathmap", "small.map", Written(map));

    // This map gets neither nearby-vertex entries nor free zones, so its seed shows the format
    // without those parts filled.
    CPathMapInformation bare;
    FillPathMap(bare, 2, 2);
    Save("pathmap", "bare.map", Written(bare));

    // The table alone, on a 3 x 2 map (selector 2 + 8 x 1).
    CNearbyVertexTable& table = map.GetNearbyVertices();
    CPathMapInformation small;
    FillPathMap(small, 3, 2);
    small.GetNearbyVertices().Allocate(&small);
    for (int32_t i = 0; i < 6; ++i)
        small.GetNearbyVertices().SetEntry(i, static_cast<int16_t>(5 - i));
    // The selector carries the grid as (cx - 1) + 8 x (cy - 1): 10 stands for 3 x 2 and 19, on the
    // next line, for 4 x 3. It has to agree with the map the table was allocated for.
    Save("tbl", "3x2.tbl", Selected(2 + 8 * 1, Written(small.GetNearbyVertices())));
    Save("tbl", "4x3.tbl", Selected(3 + 8 * 2, Written(table)));
}

// The path database has no writer in the program: the bytes as its tests build them, after the
// target's two grid bytes (8 x 8 cells).
void WritePathDB()
{
    // The target adds 1 to each of these bytes, so 7 asks for 8 cells.
    Bytes db{7, 7};
    Put32(db, 2);
    Put32(db, 2);
    // Each route is a count of points followed by that many x, y pairs: 4 and eight bytes, then 3
    // and six bytes. The coordinates stay within 0 to 7, the grid chosen above. The target's query
    // for x = y = 0 asks for (0, 0) to (7, 7), the ends of the first route, and then for the
    // reverse.
    for (const std::vector<BYTE>& route :
         {std::vector<BYTE>{4, 0, 0, 1, 1, 2, 2, 7, 7}, std::vector<BYTE>{3, 7, 0, 4, 4, 0, 7}})
        db.insert(db.end(), route.begin(), route.end());
    Save("pathdb", "two-routes.bin", db);
}

void WriteColourDB()
{
    CColorConversionDB db;
    // This entry is finished before the next AddEntry and not touched afterwards, so the code does
    // not depend on the reference staying valid when the database grows.
    CColorConversion& blue = db.AddEntry();
    blue.SetNames("Purple", "Blue");
    blue.AddPair(0x800080, 0x0000FF);
    blue.AddPair(0x400040, 0x000080);
    // Shares the first name and the colour 0x800080 with the entry above, so only the second name
    // and the resulting colours tell the two apart.
    CColorConversion& red = db.AddEntry();
    red.SetNames("Purple", "Red");
    red.AddPair(0x800080, 0xFF0000);
    Save("cdb", "two.cdb", Written(db));
}

void WriteDates()
{
    CDate date(1200, 5, 14, 9, 30);
    Save("date", "v2.bin", Written(date));
    // Written gives only the current form, so the older one is laid out by hand: three 32-bit
    // values, the first being 1. The negative one checks that the sign survives.
    Bytes v1;
    Put32(v1, 1);
    Put32(v1, static_cast<uint32_t>(-44));
    Put32(v1, 2);
    Save("date", "v1.bin", v1);
}

// Each file name starts with its selector, which tells the target which container to read. The
// contents lean towards edge values: an empty string, negative keys, a repeated number.
void WriteContainers()
{
    CMyStringList texts;
    texts.Add("Blue");
    texts.Add("");
    // An empty text between two others puts a zero-length entry in the middle of the list, where a
    // reader has to go on to the next one.
    texts.Add("Purple to Red");
    Save("containers", "0-strings.bin", Selected(0, Written(texts)));

    CStrToLongMap longs;
    longs.Set("alpha", 7);
    longs.Set("beta", -3);
    Save("containers", "1-strtolong.bin", Selected(1, Written(longs)));

    CIntToStrMap strs;
    strs.Set(4, "four");
    strs.Set(-1, "minus one");
    Save("containers", "2-inttostr.bin", Selected(2, Written(strs)));

    CUIntMap uints;
    uints.Set(1, 10);
    // The largest 32-bit key, which would turn into -1 if it were handled as signed.
    uints.Set(0xFFFFFFFF, 2);
    Save("containers", "3-uintmap.bin", Selected(3, Written(uints)));

    CIntSet set;
    set.insert(-5);
    set.insert(9);
    Save("containers", "4-intset.bin", Selected(4, Written(set)));

    CIntList list;
    for (int32_t n : {3, 1, 3, 8})
        list.AddTail(n);
    Save("containers", "5-intlist.bin", Selected(5, Written(list)));
    // The bytes are those of seed 5; only the selector differs and sends them down another way of
    // reading.
    Save("containers", "6-intlist-buffer.bin", Selected(6, Written(list)));

    CMyString text("Crescent");
    Save("containers", "7-string.bin", Selected(7, Written(text)));
    CMyWideString wide(u"Wedge");
    Save("containers", "8-wide.bin", Selected(8, Written(wide)));
}

// ---------------------------------------------------------------------------------------------
// shell

void WriteOptions()
{
    // Two tips are already stored, so the target's own AddShownTip(7) adds to a list that is not
    // empty.
    COptionsInfo options;
    options.m_strVersion.SetText(u"1.0");
    options.AddShownTip(1201);
    options.AddShownTip(1305);
    Save("options", "v13.bin", Written(options));
}

// These seeds are plain text without a selector. The quoted name stands last in one and first in
// the other, so the quotes close both at the end of the text and in front of another option.
void WriteCommandLines()
{
    SaveText("cmdline", "host.txt", "-host 2400 -playersName \"Anna\"");
    SaveText("cmdline", "join.txt", "-playersName \"Bertrand\" -join 10.0.0.5:2302");
}

// Lays out six 32-bit values, 24 bytes, with nUnit at offset 4. The rest is padded with each
// byte's own offset, so byte 24 holds 24 and a misplaced copy is easy to spot. The padding also
// makes sure there are ORDER_RECORD_SIZE bytes, the amount FillFrame copies.
Bytes OrderRecord(int32_t nUnit)
{
    Bytes record;
    Put32(record, 1);
    Put32(record, static_cast<uint32_t>(nUnit));
    Put32(record, 5);
    Put32(record, 0);
    Put32(record, 3);
    Put32(record, 2);
    while (record.size() < ORDER_RECORD_SIZE)
        record.push_back(static_cast<BYTE>(record.size()));
    return record;
}

void FillFrame(CMultiBttlFrameData& frame)
{
    frame.m_nFrameNumber = 12;
    frame.m_nRandomCallCount = 345;
    frame.m_nSentAtStep = 11;
    frame.m_nFrameLength = 100;
    // The cast is unchecked: it holds only while the frame's order list really is a
    // CPackedOrderList.
    auto& orders = static_cast<CPackedOrderList&>(frame.GetOrders());
    for (int32_t nUnit : {4, 9})
    {
        Bytes bytes = OrderRecord(nUnit);
        CPackedOrderList::SRecord record;
        memcpy(record.data(), bytes.data(), ORDER_RECORD_SIZE);
        orders.Add(record);
    }
}

// The players are made with new and handed to the list; nothing here deletes them. Their IDs are
// 100 and 101, with sides and order keys 0 and 1.
void FillPlayers(CMultiPlayerInfoList& players)
{
    for (int32_t n = 0; n < 2; ++n)
    {
        auto* pPlayer = new CMultiPlayerInfo;
        pPlayer->m_dpnid = 100 + n;
        pPlayer->m_nSide = n;
        pPlayer->m_nOrderKey = n;
        players.InsertSorted(pPlayer);
    }
}

// The generals' list as the multi target stands it in: an int list.
class CIdList : public CRecordList
{
public:
    bool Write(CFileStream& stream) override { return m_ids.Write(stream); }
    bool Read(CFileStream& stream) override { return m_ids.Read(stream); }
    // The flag makes no difference here, because ids are plain numbers and own nothing.
    void Clear(bool) override { m_ids.RemoveAll(); }
    int32_t GetCount() const override { return m_ids.GetCount(); }
    // Public so that WriteMultiplayer can fill it directly before the army takes the list over.
    CIntList m_ids;
};

void WriteMultiplayer()
{
    CMultiBttlFrameData frame;
    FillFrame(frame);
    Save("multi", "0-frame.bin", Selected(0, Written(frame)));

    CMultiplayerGameInfo game;
    game.m_mapName.SetText("Ridge");
    game.m_versionText.SetText(u"1.0");
    game.SetDate(CDate(1200, 5, 14, 9, 30));
    Save("multi", "1-game.bin", Selected(1, Written(game)));

    CMultiPlayerInfoList players;
    FillPlayers(players);
    Save("multi", "2-players.bin", Selected(2, Written(players)));

    // The ids have to be added before the move below, which leaves pGenerals null. The chosen
    // general, 31, is one of them, so the seed is consistent in itself.
    auto pGenerals = std::make_unique<CIdList>();
    pGenerals->m_ids.AddTail(31);
    pGenerals->m_ids.AddTail(32);
    CMultiSetupArmy army(std::move(pGenerals));
    army.m_nNation = 5;
    army.m_otherNations.AddTail(7);
    army.m_nChosenGeneral = 31;
    Save("multi", "3-army.bin", Selected(3, Written(army)));

    // The frame's two orders without the frame around them. The frame and the players are used
    // again for the message seeds below, so they must stay unchanged until then.
    Save("multi", "4-orders.bin", Selected(4, Written(frame.GetOrders())));

    // The same records framed as messages.
    Save("dplay", "playerlist.bin", DPLAY_BuildRecordMessage(DPMSG_PLAYERLIST_FIRST, players));
    Save("dplay", "frame.bin", DPLAY_BuildRecordMessage(DPMSG_FRAMEDATA, frame));
    CIntList positions;
    positions.AddTail(2);
    Save("dplay", "reserved.bin", DPLAY_BuildRecordMessage(DPMSG_RESERVED_POSITIONS, positions));
    // Message seeds get no selector byte: in those built by hand the message type is itself the
    // first byte.
    Save("dplay", "ack.bin", Bytes{DPMSG_ACK, DPMSG_START});
    // Five bytes in all: the type, then 77 as 4D 00 00 00.
    Bytes endStep{DPMSG_ENDSTEP};
    Put32(endStep, 77);
    Save("dplay", "endstep.bin", endStep);
    // The message has a fixed size and starts as zeros, which supply both the end of the text and
    // the padding after it.
    Bytes chat(DPMSG_CHAT_SIZE_PREPARATION, 0);
    chat[0] = DPMSG_CHAT;
    // The text starts right after the type byte. Each letter fills the low byte of a 16-bit
    // character at offsets 1, 3, 5, 7 and 9, and the zero behind it is the high byte: H becomes 48
    // 00.
    for (size_t i = 0; i < 5; ++i)
        chat[1 + 2 * i] = static_cast<BYTE>("Hello"[i]);
    Save("dplay", "chat.bin", chat);
}

void WriteWav()
{
    // One channel goes with 16 bits and two with 8, so both files have 2 bytes per sample frame
    // and 44100 bytes per second, yet have to be split differently.
    for (int nChannels : {1, 2})
    {
        const int nBits = nChannels == 1 ? 16 : 8;
        Bytes data;
        // Steps of 17 spread the 16 bytes over the whole range, from 0 to 15 x 17 = 255.
        for (int i = 0; i < 16; ++i)
            data.push_back(static_cast<BYTE>(i * 17));
        Bytes body{'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
        // The length of the format chunk: the six fields that follow take 2 + 2 + 4 + 4 + 2 + 2 =
        // 16 bytes. The first of them, 1, marks plain PCM.
        Put32(body, 16);
        Put16(body, 1);
        Put16(body, static_cast<uint16_t>(nChannels));
        Put32(body, 22050);
        Put32(body, 22050u * nChannels * nBits / 8);
        Put16(body, static_cast<uint16_t>(nChannels * nBits / 8));
        Put16(body, static_cast<uint16_t>(nBits));
        body.insert(body.end(), {'d', 'a', 't', 'a'});
        // Counts the sample bytes only. It is 16, an even number, so the chunk needs no padding
        // byte.
        Put32(body, static_cast<uint32_t>(data.size()));
        body.insert(body.end(), data.begin(), data.end());
        Bytes file{'R', 'I', 'F', 'F'};
        // The RIFF size counts what follows this field, which is why the body is built first: 4 +
        // 24 + 24 = 52 bytes here, in a file of 60.
        Put32(file, static_cast<uint32_t>(body.size()));
        file.insert(file.end(), body.begin(), body.end());
        Save("wav", nChannels == 1 ? "mono16.wav" : "stereo8.wav", file);
    }
}

// ---------------------------------------------------------------------------------------------
// divisions, engine3d

void WriteFormations()
{
    CFormationSet set;
    auto* pBatt = new CBattFormation(1);
    pBatt->m_aptSlot[5] = CPoint2i(7, -3);
    set.m_BattFormations.AddTail(pBatt);
    for (int32_t id = 1; id <= 2; ++id)
    {
        auto* pDiv = new CDivFormation(id);
        // Formation 1 carries -1 as its parent and formation 2 names formation 1, so the seed has
        // a division formation of each sort.
        pDiv->m_nParentID = id == 2 ? 1 : -1;
        set.m_DivFormations.AddTail(pDiv);
    }
    auto* pArmy = new CArmyFormation(1);
    pArmy->SetName("Wedge");
    pArmy->m_nBattlefieldID = 12;
    set.m_ArmyFormations.AddTail(pArmy);
    const Bytes bytes = Written(set);
    Save("fed", "set.fed", Selected(0, bytes));
    // The same bytes as above; the selector's top bit is the only difference.
    Save("fed", "set-cirn-buffer.fed", Selected(0x80, bytes));
}

// The battle set-up record naming the map "Plains", in a stream and as the peer's buffer; army
// set-up records of version 7 and, with the persons whole, version 3.
void WriteBattleSetups()
{
    CArmyInfo army;
    army.m_eCivilization = 3;
    army.SetGeneralID(0, 42);
    army.SetGeneralID(12, 7);
    army.SetDivInitBehaviour(1, 512);
    army.m_Player.SetName(u"Hiro");
    army.m_UnitGroupInfo.m_lstDivisions.Add(2);
    army.m_UnitGroupInfo.m_lstPoints.AddTail(CPoint2i(100, 200));
    // The ID matches the one set for slot 0, so the army brings the person it refers to. Slot 12
    // names 7, for whom no person is added.
    CPerson general(true);
    general.m_nID = 42;
    army.AddPerson(&general);
    Save("armysetup", "v7.bin", Selected(0, Written(army)));

    // Version 3 is put together by hand. Nothing marks where one part ends and the next begins, so
    // the order and width of each value matter: leaving one out shifts all that follows. The
    // person and the player inside are in the form their present writers give.
    Bytes v3;
    for (int32_t n : {3, 2, -1, 3, 5, 2})
        Put32(v3, static_cast<uint32_t>(n));
    // Stored as the raw bits of an IEEE 754 float: exponent 6 and fraction 1.40625 give 64 x
    // 1.40625 = 90.
    Put32(v3, 0x42B40000); // a facing of 90 degrees
    for (int32_t n : {500, 600, 1, 1})
        Put32(v3, static_cast<uint32_t>(n));
    const Bytes person = Written(general);
    v3.insert(v3.end(), person.begin(), person.end());
    const Bytes player = Written(army.m_Player);
    v3.insert(v3.end(), player.begin(), player.end());
    Put32(v3, 4);
    // The first slot names person 42, written whole above; the others hold -1, which is stored as
    // four FF bytes.
    for (int32_t i = 0; i < CArmyInfo::DIVISION_SLOTS; ++i)
        Put32(v3, static_cast<uint32_t>(i == 0 ? 42 : -1));
    // A single byte, after which the last two values are no longer aligned to four bytes.
    v3.push_back(1);
    Put32(v3, 8);
    Put32(v3, 60);
    Save("armysetup", "v3-whole-persons.bin", Selected(0, v3));

    CBattleInfo info;
    info.m_strTerrainName.SetText("Plains");
    info.m_nBattlefieldID = 31;
    info.m_nBattleKind = CBattleInfo::KIND_NETWORK;
    // Reuses the army from above, so the battle record holds a filled army with a general, a
    // division and a point.
    info.m_aArmies[0].SetEqualTo(army);
    info.m_IDMapA.Set(3, 4);
    const Bytes bytes = Written(info);
    Save("battlesetup", "v10.bin", Selected(0, bytes));
    Save("battlesetup", "v10-buffer.bin", Selected(0x80, bytes));
}

// ---------------------------------------------------------------------------------------------
// persons

CHistoryRecord* MakeHeadTaken(int32_t nID, const char16_t* pName)
{
    auto* pRecord = new CHistoryRecord;
    pRecord->m_nID = nID;
    pRecord->m_nNationID = 3;
    pRecord->m_Details.m_wstrName.SetText(pName);
    pRecord->m_Details.m_strNationName.SetText("Vask");
    pRecord->m_Details.m_nTitle = 12;
    return pRecord;
}

// The counterpart of Written for lists whose Write takes a flag: true stores only the ids, false
// the whole records.
template <class TList> Bytes WrittenList(TList& list, bool bIDsOnly)
{
    CFileStream stream;
    stream.OpenMemoryForWrite();
    list.Write(stream, bIDsOnly);
    return stream.GetMemory();
}

void WritePersons()
{
    CPersonList persons;
    for (int32_t nID : {3, 8})
    {
        auto* pPerson = new CPerson(true);
        pPerson->m_nID = nID;
        CPerson::SetText(pPerson->m_szName, "Kor of Vask");
        pPerson->m_wstrName.SetText(u"Kor");
        pPerson->m_Memory.m_lstFriendIDs.AddTail(nID + 1);
        pPerson->m_lstSpecialItems.AddTail(2);
        persons.Add(pPerson);
    }
    // Positions count from 1, so this is the second of the two persons, the one with ID 8. The
    // first has no history, and the seed shows both cases.
    persons.GetAt(2)->m_lstHistory.AddTail(MakeHeadTaken(1, u"Vol"));
    const Bytes whole = WrittenList(persons, false);
    Save("personlist", "whole.bin", Selected(1, whole));
    // For persons an odd selector means whole records and an even one ids. The history seeds below
    // have it the other way round: 0 for whole records, 1 for ids, 2 for a single record.
    Save("personlist", "ids.bin", Selected(0, WrittenList(persons, true)));
    // No selector here, because the personpack target passes its entire input to UnpackFromBuffer.
    Save("personpack", "two.bin", whole);
    // Comes after the last use of the persons, which were made with new above.
    persons.Clear(true);

    CHistoryList history;
    history.AddTail(MakeHeadTaken(1, u"Vol"));
    history.AddTail(MakeHeadTaken(2, u"Ard"));
    history.GetAt(2)->m_dateStart = CDate(1550, 4, 1, 0, 0);
    Save("history", "whole.bin", Selected(0, WrittenList(history, false)));
    Save("history", "ids.bin", Selected(1, WrittenList(history, true)));
    Save("history", "record.bin", Selected(2, Written(*history.GetAt(1))));
    history.Clear(true);
}

void WriteCastles()
{
    CCastleList castles;
    for (int32_t nID : {1, 2})
    {
        auto* pCastle = new CCastle();
        pCastle->m_nCastleID = nID;
        pCastle->m_strName.SetText("Vask");
        pCastle->m_nOwnerNationID = 3;
        pCastle->m_nGovernorID = 10 + nID;
        pCastle->m_nCivilization = nID + 2;
        pCastle->m_Resource.m_nPopulation = 4000;
        pCastle->m_Resource.m_nSoldiers0 = 120;
        pCastle->m_anCounters[2] = 2;
        castles.Add(pCastle);
    }
    Save("castlelist", "list.bin", Selected(0, Written(castles)));
    // The first castle by itself, and on the next line only its resources: the parts nested in
    // seed 0, each offered to its own reader. Both have to be taken before RemoveAll.
    Save("castlelist", "castle.bin", Selected(1, Written(*castles.GetAt(1))));
    Save("castlelist", "resource.bin", Selected(2, Written(castles.GetAt(1)->m_Resource)));
    castles.RemoveAll(true);

    CTerritory territory;
    territory.m_nTerritoryID = 4;
    territory.m_dwKindFlags = TERRITORY_KIND_DEVELOPMENT;
    territory.m_ptList.AddTail(CPoint2i(5, 6));
    Save("castlelist", "territory.bin", Selected(3, Written(territory)));
    CTerritoryList territories;
    // The territory is a local variable, so this list is not emptied with true the way the castles
    // made with new are.
    territories.Add(&territory);
    Save("castlelist", "territories.bin", Selected(4, WrittenList(territories, false)));
    Save("castlelist", "territory-ids.bin", Selected(5, WrittenList(territories, true)));
}

void WriteSpecialItemsAndNameLists()
{
    CSpecialItemList items;
    for (int32_t nType : {14, 23})
    {
        auto* pItem = new CSpecialItem;
        pItem->m_nType = nType;
        pItem->m_nCategory = 14;
        // The percent sign is one that a formatting function would treat specially; in the file it
        // is plain text.
        pItem->m_strName.SetText("Sword of 100%");
        pItem->m_strDescriptionKey.SetText("LOCALTEXT_SWORD");
        pItem->m_nValue = 2500;
        items.Add(pItem);
    }
    for (bool bReferences : {false, true})
    {
        CFileStream stream;
        stream.OpenMemoryForWrite();
        // This Write takes a pointer to the stream, so WrittenList does not fit. With bReferences
        // the items are stored by type and get selector 0; whole items get 1.
        items.Write(&stream, bReferences);
        Save("specialitems", bReferences ? "types.bin" : "whole.bin",
             Selected(bReferences ? 0 : 1, stream.GetMemory()));
    }
    items.Clear(true);
    // The fourth block has no names, so the text contains an empty block between two filled ones.
    const std::string text = CNameListFile::Format({{NAMELIST_PERSONAL_MALE, {"Aldo", "Lieutenant", "Brun"}},
                                                    {NAMELIST_PERSONAL_FEMALE, {"Mira"}},
                                                    {NAMELIST_FAMILY_MALE, {"Stone", "Vale"}},
                                                    {NAMELIST_FAMILY_FEMALE, {}},
                                                    {NAMELIST_OTHER_MALE, {"Oren"}}});
    Save("namelist", "five.txt", Selected(1, Bytes(text.begin(), text.end())));
}

// Serves both as the obj seed and as the mesh in the battle map's details. OBJ indices start at 1,
// and each corner is vertex/texture/normal. The first two faces split the square base along the
// corners 1 and 3; the other two are sides that meet at vertex 5, the tip.
const char* const OBJ_TEXT = "# a square pyramid\n"
                             "v 0 0 0\nv 1 0 0\nv 1 0 1\nv 0 0 1\nv 0.5 1 0.5\n"
                             "vt 0 0\nvt 1 0\nvt 0.5 1\n"
                             "vn 0 -1 0\nvn 0 0.7 0.7\n"
                             "f 1/1/1 2/2/1 3/3/1\nf 1/1/1 3/3/1 4/2/1\nf 1/1/2 2/2/2 5/3/2\nf 2/1/2 3/2/2 5/3/2\n";

void WriteMeshes()
{
    SaveText("obj", "pyramid.obj", OBJ_TEXT);

    CAltitudeMap3D heights;
    // A reference into the height map, so the pixels set below are what Written(heights) stores.
    // The values 10 * x + z differ in all nine places, 21 at (2, 1) and 12 at (1, 2), so swapped
    // axes would show.
    CMyImage& image = heights.GetImage();
    image.Create(3, 3, 4, IMAGE_FORMAT_P8);
    for (int z = 0; z < 3; ++z)
        for (int x = 0; x < 3; ++x)
            image.SetIndex(x, z, static_cast<BYTE>(10 * x + z));
    heights.SetExtent(200, 200);
    Save("heights", "picture.bin", Selected(0, Written(heights)));
    CAltitudeMap flat;
    flat.LoadData(nullptr);
    Save("heights", "flat.bin", Selected(1, Written(flat)));
}
void WriteTerrainObjects()
{
    // The database: two types, one with two states and a footprint.
    auto pDatabase = std::make_unique<CTerrainRectDB>();
    CTerrainRectRecord& gate = *pDatabase->GetRecord(1);
    gate.SetName("gate");
    gate.m_byFlag1 = 1;
    gate.m_aStates[1].m_byStateFlagC = 1;
    gate.m_aStates[0].m_aFootprint[0] = CRect2i(-64, -32, 64, 32);
    // The second state's footprint is 16 units wide against 128 in the first, with the same depth,
    // so the two states cannot be mistaken for one another.
    gate.m_aStates[1].m_aFootprint[0] = CRect2i(-64, -32, -48, 32);
    CFileStream database;
    database.OpenMemoryForWrite();
    pDatabase->Write(database, 2);
    Save("terrainobjdb", "two-types.tom", database.GetMemory());

    // An object, a list of two, and a record list with waves and an extra record.
    CTerrain wall(1, 101, COrientation(360, 90), CPoint2i(640, 320), CPoint2i(-1000, -1000));
    wall.m_dwTypeFlags = 0x4000000;
    wall.m_dwExtraFlags = 0x20;
    wall.m_WalkwayRects.AddTail(CRect2i(600, 300, 680, 340));
    CTerrain gateObject(1, 102, COrientation(), CPoint2i(800, 320), CPoint2i(-1000, -1000));
    gateObject.m_dwTypeFlags = 0x100000;
    Save("terrainlist", "0-object.bin", Selected(0, Written(wall)));
    // The list is given the addresses of the two objects. They are declared before it and so
    // outlive it.
    CTerrainList list;
    list.AddTail(&wall);
    list.AddTail(&gateObject);
    Save("terrainlist", "1-objects.bin", Selected(1, Written(list)));
    CTerrainObjRecordList records;
    auto pRecord = std::make_unique<CTerrainObjRecord>();
    pRecord->m_nNumber = 3;
    pRecord->m_nType = 1;
    pRecord->m_ptPosition = CPoint2i(100, 200);
    pRecord->m_pExtra = std::make_unique<CTerrainObjExtra>();
    pRecord->m_pExtra->m_strTextA = "tree";
    pRecord->m_FootprintRects.AddTail(CRect2i(90, 190, 110, 210));
    CWaterWave wave;
    wave.m_nID = 1;
    wave.m_ptPosition = CPoint2i(10, 20);
    pRecord->m_aWaves[2].AddTail(wave);
    // The move leaves pRecord null, so the extra data, the footprint and the wave have to be set
    // before it.
    records.AddTail(std::move(pRecord));
    Save("terrainlist", "2-records.bin", Selected(2, Written(records)));

    CWaterWaveList waves;
    for (int32_t i = 0; i < 3; ++i)
    {
        // One wave variable is changed and added three times, which relies on AddTail keeping a
        // copy of its own.
        wave.m_nID = i;
        wave.m_ptPosition = CPoint2i(100 * i, 50);
        waves.AddTail(wave);
    }
    Save("wavelist", "three.bin", Written(waves));
}

void WriteBattleMapRecords()
{
    CSkyBoxInfo sky;
    Save("battlemap", "0-sky.bin", Selected(0, Written(sky)));
    CWaterBoxList water;
    auto* pBox = new CWaterBox;
    pBox->m_fHeight = 12.5f;
    pBox->m_fTilt1 = 3.0f;
    pBox->m_nTextureId = 4;
    // strcpy checks no bounds: the name and its terminator, 10 bytes here and for the detail
    // object's name below, have to fit the field.
    strcpy(pBox->m_acTextureName, "water.bmp");
    water.Append(pBox);
    Save("battlemap", "1-water.bin", Selected(1, Written(water)));

    CDetailTextureObjList details;
    auto* pObj = new CDetailTextureObj;
    pObj->m_nId = 2;
    pObj->m_ptPosition = CPoint2i(40, -15);
    strcpy(pObj->m_acName, "rocks.mmf");
    pObj->m_pMesh = new CMesh;
    // The frame has to exist before the loader fills frame 0, and the single group and material
    // are set once the faces are there.
    pObj->m_pMesh->SetFrameCount(1);
    CObjLoader loader;
    loader.LoadObjFromMemory(pObj->m_pMesh, 0, OBJ_TEXT, strlen(OBJ_TEXT));
    pObj->m_pMesh->SetSingleGroupAndMaterial();
    details.Append(pObj);
    Save("battlemap", "2-details.bin", Selected(2, Written(details)));
}

// Battle maps, node sections and node databases. The databases are made against the graph the
// node-database targets read them with: a 24 x 24 grid with a wall (see NodeDatabaseFuzz.h).
void FillWallGrid(CBattlePathController& controller, int32_t nCells)
{
    // Cleared first, so that it is already off when the builds below run.
    controller.m_bWriteProgressFiles = false;
    controller.Init(nCells * 10, nCells * 10, 10, 10, 0, 1, 0, nullptr, 0.0, 0.0);
    // The wall is the column at nCells / 2 with four open cells at each end. With 24 cells it
    // stands at x = 12 from y = 4 to 19; with 12 cells it is only y = 4 to 7 at x = 6. Other cells
    // cost 1.
    for (int32_t x = 0; x < nCells; ++x)
        for (int32_t y = 0; y < nCells; ++y)
            controller.SetCellCost(CPoint2i(x, y), x == nCells / 2 && y > 3 && y < nCells - 4 ? 255 : 1);
    // The node graph is built from the costs and the stored paths from the graph, so costs, graph
    // and paths have to come in this order.
    controller.BuildNodeGraph(false, nullptr, nullptr);
    controller.BuildPreComputedPaths();
}

void WriteBattleMaps()
{
    auto pInfo = std::make_unique<CBattlefieldInfo>();
    FillWallGrid(pInfo->m_PathController, 16);
    pInfo->m_PathController.m_nNodeDBMode = 2;
    FillWallGrid(pInfo->m_PathController2, 12);
    pInfo->m_PathController2.m_nNodeDBMode = 1;
    pInfo->m_PtListA.AddTail(CPoint2i(30, 30));
    pInfo->m_PtListB.AddTail(CPoint2i(130, 30));
    pInfo->m_RectList0.AddTail(CRect2i(1, 2, 3, 4));
    // The same battlefield is written in each of these versions, so the files differ only by what
    // the version changes. Write takes the version as an argument, which is why Written is not
    // used.
    for (int32_t nVersion : {14, 20, 24, 33, 34, 36})
    {
        CFileStream out;
        out.OpenMemoryForWrite();
        pInfo->Write(out, nVersion);
        Save("battlemapfile", ("version" + std::to_string(nVersion) + ".ted").c_str(), out.GetMemory());
    }

    CBattlePathController controller;
    FillWallGrid(controller, 24);
    // The three databases are built from the finished grid and graph and before any section or
    // table is written.
    controller.BuildLineIsFreeDB();
    controller.BuildNodeFindingDB();
    controller.BuildVicinityDB();
    controller.m_EntryPoints.AddTail(CPoint2i(0, 12));
    // Only the mode changes between the files. The loop leaves it at 6, and that is its value when
    // the tables below are written.
    for (int32_t nMode : {0, 1, 2, 4, 6})
    {
        controller.m_nNodeDBMode = nMode;
        CFileStream out;
        out.OpenMemoryForWrite();
        controller.WriteNodeSection(out);
        Save("nodesection", ("mode" + std::to_string(nMode) + ".bin").c_str(), out.GetMemory());
    }
    // The three table writers have the same signature, so the one to call is passed as a pointer
    // to member function.
    auto table = [&controller](const char* pTarget, const char* pName,
                               bool (CBattlePathController::*write)(CFileStream&, bool) const)
    {
        CFileStream out;
        out.OpenMemoryForWrite();
        (controller.*write)(out, true);
        Save(pTarget, pName, out.GetMemory());
    };
    table("lineisfree", "wall.tlf", &CBattlePathController::WriteLineIsFreeDB);
    table("vicinity", "wall.tnv", &CBattlePathController::WriteVicinityDB);
    table("nodefinding", "wall.tnf", &CBattlePathController::WriteNodeFindingDB);
}

// The peer session's frames as a host and a joining player write them.
void WritePeerFrames()
{
    const SGuid application = {
        {0x5C, 0x1A, 0x6E, 0x21, 0x93, 0x0B, 0x4F, 0x7D, 0xA2, 0x48, 0xC1, 0x35, 0x9E, 0x60, 0xD7, 0x14}};
    // Returns a copy of the bytes, because the writer that holds them is local to the call.
    auto body = [](const auto& record)
    {
        CPeerByteWriter w;
        record.Write(w);
        return w.Get();
    };
    SPeerGreeting greeting;
    greeting.guidApplication = application;
    greeting.name = u"Joiner";
    greeting.connectData = {7, 8};
    Save("peerframes", "greeting.bin", Selected(0, body(greeting)));

    SPeerWelcome welcome;
    // The joining player is 2 and the host 1. The player list below names only the host, so the
    // new player is not in its own welcome.
    welcome.dpnidSelf = 2;
    welcome.dpnidHost = 1;
    welcome.desc.dwFlags = DPNSESSION_MIGRATE_HOST;
    welcome.desc.guidApplication = application;
    welcome.desc.dwMaxPlayers = 2;
    welcome.desc.dwCurrentPlayers = 2;
    welcome.desc.sessionName = u"Battle";
    welcome.desc.applicationReserved = {1, 2, 3};
    welcome.players.push_back({1, u"Host", {9, 9}});
    Save("peerframes", "welcome.bin", Selected(1, body(welcome)));
    // The same entry that is nested in the welcome, read here by itself.
    Save("peerframes", "player.bin", Selected(2, body(welcome.players[0])));

    SPeerEnumQuery query;
    query.guidApplication = application;
    // Datagrams come from ToDatagram rather than from body, since they begin with a magic that
    // their reader expects.
    Save("peerframes", "query.bin", Selected(3, query.ToDatagram()));
    SPeerEnumResponse response;
    response.desc = welcome.desc;
    response.nPort = 8080;
    Save("peerframes", "response.bin", Selected(4, response.ToDatagram()));
}

// The local text file as the tools write it: UTF-16 little-endian with a byte-order mark.
void WriteLocalText()
{
    // The blocks vary on purpose: text before any block, a complete header, a header with an empty
    // second field and no last one, and a style called Nobody. A blank line follows only the first
    // block.
    const std::u16string text = u"notes before the first block\r\n"
                                u"LUID_TITLE;400;30;MenuUp;CENTRE\r\nFirst line\r\nSecond line\r\n\r\n"
                                u"LUID_EMPTYWIDTH;;30;Default\r\nx\r\n"
                                u"LUID_RIGHT;10;20;Nobody;RIGHT\r\nright\r\n";
    Bytes bytes{0xFF, 0xFE};
    for (char16_t c : text)
        Put16(bytes, static_cast<uint16_t>(c));
    Save("text", "three-blocks.txt", Selected(2, bytes));
}

void WriteStartupFiles()
{
    // The leading zero byte is the selector, matching the 1 used for the tags below. It is made
    // separately because a string built from a literal that starts with a zero would end there and
    // be empty.
    SaveText("startup", "params.ini",
             std::string(1, '\0') + "% the input parameters\n1 2 3\n 4 % four\n5\n6 7 8 9 10\n");
    Bytes tags;
    Put32(tags, 2);
    // Each tag is its text with the terminator, followed by the length without it: TXT_TITLE takes
    // 10 bytes and then the number 9. The count in front has to match the number of tags in this
    // loop.
    for (const char* pTag : {"TXT_TITLE", "TXT_QUIT"})
    {
        tags.insert(tags.end(), pTag, pTag + strlen(pTag) + 1);
        Put32(tags, static_cast<uint32_t>(strlen(pTag)));
    }
    Save("startup", "tags.map", Selected(1, tags));
}

// ---------------------------------------------------------------------------------------------
// ui: bitmaps with the headers that picture editors write (the plain ones are the loader's own)

void WriteBitmaps()
{
    auto save = [](const char* pName, const SBmpLayout& layout)
    {
        std::string bytes = MakeBmp(layout);
        Save("bmp", pName, Bytes(bytes.begin(), bytes.end()));
    };
    // An information header of 108 bytes is the V4 one. Only four colours are declared although a
    // pixel has 8 bits, and the pixels use the indices 0 to 3, all within the palette.
    SBmpLayout v4;
    v4.nInfoSize = 108;
    v4.nBitCount = 8;
    v4.nColorsUsed = 4;
    v4.palette = {0x000000, 0x0000FF, 0x00FF00, 0xFF0000};
    v4.rows = {{1, 2}, {3, 0}};
    save("v4_p8.bmp", v4);

    // Compression 3 means that the channel masks come with the file. Low byte first, the pixels
    // are 0xF800, 0x07E0, 0x001F and 0x1234: pure red, pure green, pure blue, and a mixture of red
    // 2, green 17 and blue 20.
    SBmpLayout w565;
    w565.nInfoSize = 124;
    w565.nBitCount = 16;
    w565.nCompression = 3;
    w565.masks = {0xF800, 0x07E0, 0x001F, 0};
    w565.rows = {{0x00, 0xF8, 0xE0, 0x07}, {0x1F, 0x00, 0x34, 0x12}};
    save("v5_w565.bmp", w565);

    // The same pixel bytes under 5-5-5 masks: 0xF800 now gives red 30 instead of 31, because the
    // top bit belongs to no channel.
    SBmpLayout w555 = w565;
    w555.nInfoSize = 40; // the masks follow the header
    w555.masks = {0x7C00, 0x03E0, 0x001F};
    save("w555_masks.bmp", w555);

    SBmpLayout b32;
    b32.nInfoSize = 124;
    b32.nBitCount = 32;
    b32.nCompression = 3;
    // With a negative height the first stored row is the top one. The first pixel's bytes 1, 2, 3,
    // 4 are blue 1, green 2, red 3 and alpha 4 under the masks below.
    b32.nHeight = -2; // top-down
    b32.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    b32.rows = {{1, 2, 3, 4, 5, 6, 7, 8}, {9, 10, 11, 12, 13, 14, 15, 16}};
    save("v5_b32_topdown.bmp", b32);
}

// ---------------------------------------------------------------------------------------------
// units: unit types, unit groups, players, orders and pending orders

void WriteUnitTypes()
{
    CUnitTypeTable table;
    for (int32_t nIndex = 0; nIndex < CUnitTypeTable::RECORD_COUNT; ++nIndex)
    {
        CUnitType& type = *table.GetRecord(nIndex);
        type.m_nID = nIndex;
        // The type depends on the position within a block and repeats in every block. It is set
        // before the built-in values are fetched, since that call takes it as an argument.
        type.m_nType = CUnitTypeTable::GetUnitTypeOfColumn(nIndex % CUnitTypeTable::BLOCK_SIZE);
        type.m_strName.SetText(nIndex % 2 ? "Pikemen" : "");
        UNIT_GetBuiltInTypeValues(nIndex < 54 ? 6 : 9, type.m_nType, type);
    }
    Save("unittypes", "0-table.udb", Selected(0, Written(table)));
    // Record 72 has an even index and so an empty name, and its values come from the second set,
    // used from index 54 on.
    Save("unittypes", "1-record.bin", Selected(1, Written(*table.GetRecord(72))));
}

void WriteUnitGroups()
{
    CUnitGroupInfo group;
    group.m_dwFlags = 0x7;
    group.m_nFrameLimit = 600;
    group.m_lstDivisions.Add(0);
    group.m_lstDivisions.Add(12);
    group.m_lstPoints.SetRefPoint(CPoint2i(10, 10));
    group.m_lstPoints.AddTail(CPoint2i(400, 900));
    group.m_lstValues.Add(3);
    Save("unitgroup", "v2.bin", Written(group));
    // The version-1 form ends before the value list.
    Bytes v1 = Written(group);
    // The 12 bytes are the value list with its single entry. Adding another value above makes the
    // list longer, and this number has to grow with it.
    v1.resize(v1.size() - 12);
    // The version stands first, low byte first, so changing this one byte turns 2 into 1.
    v1[0] = 1;
    Save("unitgroup", "v1.bin", v1);
}

void WritePlayers()
{
    CPlayer player;
    player.m_nSlot = 1;
    player.m_eType = CPlayer::PLAYER_HUMAN;
    player.m_nPlayerID = 3;
    player.m_aRelation[0] = 3;
    player.m_aRelation[1] = 1;
    player.SetName(u"Commander1");
    Save("player", "v2.bin", Written(player));
    Bytes v1 = Written(player);
    // Keeps the first 32 bytes, the version among them, and drops the rest; the line after sets
    // the version to 1.
    v1.resize(4 + 12 + 16);
    v1[0] = 1;
    Save("player", "v1.bin", v1);
}

// Builds a pending order with a complete order inside, so callers may use GetOrder without a
// check. The order is handed to the record, and the record to the caller, who keeps it in a
// unique_ptr or puts it in a list.
COrderInformation* PendingOrder(int32_t nStep, int32_t nArmy, int32_t nDivision, int32_t nType)
{
    auto* pRecord = new COrderInformation;
    pRecord->m_nExecFrame = nStep;
    pRecord->m_nArmyIndex = nArmy;
    pRecord->m_nDivNo = nDivision;
    auto* pOrder = new COrder(__LINE__, __FILE__, nType, CPoint2i(1500, 2200), 4, COrientation(16, 6));
    pOrder->SetActionType(ORDER_STAND_GUARD);
    pOrder->m_nTargetArmy = 1;
    pOrder->m_nTargetDivNo = 2;
    pRecord->SetOrder(pOrder);
    return pRecord;
}

void WriteOrders()
{
    std::unique_ptr<COrderInformation> pRecord(PendingOrder(12, 0, 3, ORDER_ATTACK));
    Save("orders", "0-order.bin", Selected(0, Written(*pRecord->GetOrder())));
    Save("orders", "1-pending.bin", Selected(1, Written(*pRecord)));
    COrderInfoList list;
    // Added out of order: steps 30, 12 and 12. The two at step 12 belong to the same army and
    // differ in division, 3 before 1, so sorting by step alone would not settle their order. The
    // target traps on a record that comes before its predecessor.
    list.InsertSorted(PendingOrder(30, 1, -1, ORDER_RETREAT));
    list.InsertSorted(PendingOrder(12, 0, 3, ORDER_ATTACK));
    list.InsertSorted(PendingOrder(12, 0, 1, ORDER_MOVE));
    Save("orders", "2-list.bin", Selected(2, Written(list)));
}

// Campaign lists: two campaigns with nations, castles, persons, a state, a job, a territory and an
// army, read whole (selector 0) and only campaign 2 through the index (selector 1 + 2 << 2); and
// the same records in the unindexed version 200.
void WriteCampaignLists()
{
    CCampaignDataList list;
    // The IDs run downwards and differ from the positions, so looking up campaign 2 by its ID is
    // not the same as taking the second one by chance of counting.
    for (int32_t nID : {3, 2})
    {
        auto* pCampaign = new CCampaignData(nID);
        FillFixtureCampaign(*pCampaign);
        list.Add(pCampaign);
    }
    const Bytes bytes = Written(list);
    Save("campaignlist", "two-campaigns.ste", Selected(0, bytes));
    // The selector is 1 + 8 = 9: the low bits choose reading by index, and the bits from the third
    // up hold the campaign ID.
    Save("campaignlist", "campaign-2-by-index.ste", Selected(1 + (2 << 2), bytes));
    // A header of 200 and the count 2, each as 32 bits. The records are copied from behind the
    // indexed form's 8-byte header and its two index entries of 8 bytes, from byte 24 on. A third
    // campaign would change both the count and the offset.
    Bytes unindexed = {200, 0, 0, 0, 2, 0, 0, 0};
    unindexed.insert(unindexed.end(), bytes.begin() + 8 + 2 * 8, bytes.end());
    Save("campaignlist", "version-200.ste", Selected(0, unindexed));
}

// The replay file naming the map "Plains": with the campaign data holding its general, with the
// army's persons alone (a battle without campaign data), and one that ends after the formation
// sets; the campaign data alone.
void WriteReplays()
{
    CCampaignData campaign(2);
    campaign.m_nMissionNumber = 4;
    campaign.m_dwStateFlags = CCampaignData::STATE_IN_BATTLE;
    campaign.m_Date = CDate(1560, 3, 2, 9, 0);
    auto* pGeneral = new CPerson(true);
    pGeneral->m_nID = 42;
    campaign.AddPerson(pGeneral);
    Save("campaigndata", "one-person.bin", Written(campaign));

    CReplayBttlData replay;
    replay.m_nRandomSeed = 99;
    replay.m_nRecorderSlot = 1;
    replay.m_strTerrainName.SetText("Plains");
    // Slot 0 names 42, the person held by both the campaign and the army, so the general can be
    // found in either place.
    replay.m_aArmies[0].SetGeneralID(0, 42);
    replay.m_aArmies[0].AddPerson(pGeneral);
    replay.m_lstOrderInfo.InsertSorted(PendingOrder(12, 0, 0, ORDER_MOVE));
    replay.m_aFormationSet[0].m_BattFormations.AddTail(new CBattFormation(1));
    replay.m_pCampaignData = &campaign;
    Save("replay", "campaign.rpd", Written(replay));
    // Gives the next seed no campaign data, and also leaves the replay without a pointer to the
    // local campaign when it is destroyed.
    replay.m_pCampaignData = nullptr;
    Save("replay", "army-persons.rpd", Written(replay));
    // Only the persons go; slot 0 still names general 42.
    replay.m_aArmies[0].ClearPersons();
    Save("replay", "no-persons.rpd", Written(replay));
}
} // namespace

// Two nations with treaties, friendliness, dates and the AI's memory.
void WriteNations()
{
    CNation first;
    first.m_nID = 3;
    first.m_strName.SetText("Vrenn");
    // The entries agree with each other: nation 3 is at war with 9, has declared war on 9, and 9
    // is the second nation in the list.
    first.m_setAtWar.insert(9);
    first.m_mapFriendliness.Set(9, 20);
    first.m_mapMilitaryTreatyDates[4] = CDate(1549, 5, 1, 0, 0);
    first.m_listTreaties.AddDeclarationOfWar(3, 9, 32, true);
    first.m_AIData.m_listRecentRefusals.Add(9);
    first.m_AIData.m_CauseEffects.Add(0x400, 3, 4, 5, CDate(1549, 5, 1, 0, 0), CDate(1549, 5, 1, 0, 0));
    first.m_Intelligence.m_listAllArmies.Add(700);
    CNation second;
    second.m_nID = 9;
    second.m_nCapitalID = 12;
    CNationList list;
    list.Add(&first);
    list.Add(&second);
    Save("nationlist", "two.bin", Written(list));
}

// A move-cost table of two cities on the fuzz target's grid of 8 x 6 cells, with a route (the
// first byte selects two cities and the whole table). The older versions' seeds are made by hand.
void WriteMoveCostTables()
{
    CPathMapInformation grid;
    // 80 x 60 units in cells of 10 give the 8 x 6 grid. It is declared before the map that gets
    // its address and so outlives it.
    grid.Init(80, 60, 10, 10, 1, 0, 0, nullptr, 0.0, 0.0);
    CWrldInfluenceMap map;
    map.Init(&grid, nullptr, {{100, CPoint2i(5, 5)}, {101, CPoint2i(15, 5)}});
    // Costs are set for index 1 only and rise by 3 from cell to cell, so each cell has a value of
    // its own: 0, 3, 6, up to 141 over 48 cells.
    for (int32_t nCell = 0; nCell < map.GetCellCount(); ++nCell)
        map.SetMoveCostByIndex(1, nCell, static_cast<uint16_t>(nCell * 3));
    CPt2iList route;
    route.AddTail(CPoint2i(5, 5));
    route.AddTail(CPoint2i(15, 5));
    // The cities are given here by their indices 0 and 1, not by their IDs 100 and 101, and the
    // route runs from the first city's point to the second's.
    map.SetRoute(0, 1, route);
    CFileStream stream;
    stream.OpenMemoryForWrite();
    map.WriteMoveCostTables(stream);
    Save("movecosttable", "written-two-cities.bin", Selected(1, stream.GetMemory()));
}

int main(int argc, char** argv)
{
    // Exactly one argument is wanted; otherwise nothing is written and the exit code is 2.
    if (argc != 2)
    {
        fprintf(stderr, "usage: %s <seeds folder>\n", argv[0]);
        return 2;
    }
    g_root = argv[1];
    // Each writer builds its own objects, so their order is free, but a new one has to be called
    // here to have any effect. Nothing removes old files: a seed that is renamed in the code
    // leaves the former one in its folder.
    WriteLists();
    WriteGraphs();
    WritePathMaps();
    WritePathDB();
    WriteColourDB();
    WriteDates();
    WriteContainers();
    WriteOptions();
    WriteCommandLines();
    WriteMultiplayer();
    WriteWav();
    WriteFormations();
    WriteBattleSetups();
    WritePersons();
    WriteNations();
    WriteCastles();
    WriteSpecialItemsAndNameLists();
    WriteMeshes();
    WriteBattleMapRecords();
    WriteTerrainObjects();
    WriteBattleMaps();
    WriteStartupFiles();
    WriteLocalText();
    WritePeerFrames();
    WriteBitmaps();
    WriteUnitTypes();
    WriteUnitGroups();
    WritePlayers();
    WriteOrders();
    WriteReplays();
    WriteCampaignLists();
    WriteMoveCostTables();
    return 0;
}
