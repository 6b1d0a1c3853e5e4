// A small campaign for the person tests: persons by id, castles, nations with rulers and colours,
// and special items. Castles and nations are known to persons only through pointers that the
// campaign answers for, so the tests hand out addresses of their own tokens as those pointers.
#pragma once

#include "persons/NameListFile.h"
#include "persons/Person.h"
#include "persons/PersonCampaign.h"
#include "persons/PersonList.h"
#include "persons/SpecialItemList.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CGenerationCampaign : public CPersonCampaign
{
public:
    struct SNation
    {
        int32_t nRulerID = -1;
        int32_t nColor = 0;
        int32_t nCapitalID = -1;
        std::vector<int32_t> castles;
    };

    ~CGenerationCampaign() override
    {
        m_persons.Clear(true);
        m_items.Clear(true);
    }

    // A token pointer that stands for a castle or nation id.
    template <class T> static T* Token(std::map<int32_t, int32_t>& tokens, int32_t nID)
    {
        return reinterpret_cast<T*>(&tokens[nID]);
    }
    static int32_t IdOf(const void* p) { return *static_cast<const int32_t*>(p); }

    CCastle* AddCastle(const SPersonCastleInfo& info)
    {
        m_castles[info.nID] = info;
        m_castleTokens[info.nID] = info.nID;
        return Token<CCastle>(m_castleTokens, info.nID);
    }
    CNation* AddNation(int32_t nID, const SNation& nation)
    {
        m_nations[nID] = nation;
        m_nationTokens[nID] = nID;
        return Token<CNation>(m_nationTokens, nID);
    }
    // A person of the campaign, free of draws that the test does not want: made before it seeds.
    CPerson* AddPerson(int32_t nID)
    {
        auto* pPerson = new CPerson(true);
        pPerson->m_nID = nID;
        pPerson->SetCampaign(this);
        m_persons.Add(pPerson);
        return pPerson;
    }
    // Puts a person in a castle of a nation, so that his nation is found.
    void Place(CPerson& person, int32_t nCastleID, int32_t nNationID)
    {
        person.m_nBaseCityID = nCastleID;
        person.m_nNationID = nNationID;
        m_castleTokens[nCastleID] = nCastleID;
        person.SetBaseCity(Token<CCastle>(m_castleTokens, nCastleID));
    }

    int32_t GetCurrentYear() const override { return m_date.GetYear(); }
    CDate GetCurrentDate() const override { return m_date; }
    CNation* GetNationOfPerson(const CPerson& person) const override
    {
        auto it = m_nationTokens.find(person.m_nNationID);
        return it == m_nationTokens.end() ? nullptr : reinterpret_cast<CNation*>(const_cast<int32_t*>(&it->second));
    }
    int32_t GetRulerID(const CNation& nation) const override { return m_nations.at(IdOf(&nation)).nRulerID; }
    bool IsCastleGovernor(const CPerson&) const override { return false; }
    void CollectCastlePersons(const CPerson& person, CPersonList& out) const override
    {
        for (int32_t i = 1; i <= m_persons.GetCount(); ++i)
            if (m_persons.GetAt(i)->m_nBaseCityID == person.m_nBaseCityID)
                out.Add(m_persons.GetAt(i));
    }
    int32_t GetCastleSoldierCount(const CPerson&) const override
    {
        int32_t nTotal = 0;
        for (const auto& [nType, nSoldiers] : m_soldiersOfType)
            nTotal += nSoldiers;
        return nTotal;
    }
    int32_t GetCastleSoldiersOfType(const CPerson&, int32_t nDivisionType) const override
    {
        auto it = m_soldiersOfType.find(nDivisionType);
        return it == m_soldiersOfType.end() ? 0 : it->second;
    }
    int32_t GetCastleSpecialUnitID(const CPerson&) const override { return -1; }
    bool HasArmyCommandedBy(const CCastleList&, const CPerson&) const override { return false; }

    const CPersonList* GetPersons() const override { return &m_persons; }
    CPerson* FindPerson(int32_t nID) const override { return m_persons.FindByID(nID); }
    CPerson* CreatePerson(int32_t nID) override
    {
        return AddPerson(nID == -1 ? m_persons.GetHighestIDOfNation(-1) + 1 : nID);
    }
    bool GetCastleInfo(const CCastle& castle, SPersonCastleInfo& info) const override
    {
        auto it = m_castles.find(IdOf(&castle));
        if (it == m_castles.end())
            return false;
        info = it->second;
        return true;
    }
    CPerson* GetCastleGovernor(int32_t nCastleID) const override
    {
        auto it = m_governors.find(nCastleID);
        return it == m_governors.end() ? nullptr : FindPerson(it->second);
    }
    void MovePersonToCastle(CPerson& person, int32_t nCastleID) override
    {
        person.m_nBaseCityID = nCastleID;
        m_castleTokens[nCastleID] = nCastleID;
        person.SetBaseCity(Token<CCastle>(m_castleTokens, nCastleID));
    }
    int32_t GetNationColorIndex(const CNation& nation) const override { return m_nations.at(IdOf(&nation)).nColor; }
    int32_t GetNationCapitalID(int32_t nNationID) const override
    {
        auto it = m_nations.find(nNationID);
        return it == m_nations.end() ? -1 : it->second.nCapitalID;
    }
    bool IsCastleOfNation(int32_t nCastleID, int32_t nNationID) const override
    {
        auto it = m_nations.find(nNationID);
        if (it == m_nations.end())
            return false;
        for (int32_t nID : it->second.castles)
            if (nID == nCastleID)
                return true;
        return false;
    }
    CSpecialItemList* GetSpecialItems() const override { return const_cast<CSpecialItemList*>(&m_items); }

    CDate m_date = CDate(1560, 4, 1, 0, 0);
    CPersonList m_persons;
    CSpecialItemList m_items;
    std::map<int32_t, SPersonCastleInfo> m_castles;
    std::map<int32_t, SNation> m_nations;
    std::map<int32_t, int32_t> m_governors;
    // The soldiers of each division type in the stock of every castle.
    std::map<int32_t, int32_t> m_soldiersOfType;
    mutable std::map<int32_t, int32_t> m_castleTokens;
    mutable std::map<int32_t, int32_t> m_nationTokens;
};

// A name list of one name per section, so that every draw gives a known name.
inline std::vector<SNameListSection> SingleNameList(const std::string& tag)
{
    return {{"Personal Name Male", {"Pm" + tag}},
            {"Personal Name Female", {"Pf" + tag}},
            {"Family Name Male", {"Fm" + tag}},
            {"Family Name Female", {"Ff" + tag}},
            {"Other Name Male", {"Om" + tag}}};
}
