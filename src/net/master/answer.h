#pragma once

#include <optional>
#include <string_view>

#include "data/data_manager.h"
#include "net/master/request_handler.h"
#include "net/master/response_type.h"

// What the answer handlers share. Only the handler's own files include this.
namespace duskwend {

using Handler = cNetworkMasterServerRequestPackageHandler;

/// In place of an egg id: the battle brought no egg; no reward was granted at all.
constexpr int k_NoEgg = -1;
constexpr int k_NoReward = -2;

/// An answer of the master server. Text that is not JSON has the code NONE and no members.
class cAnswer {
public:
    /// Writes the handler's debug line.
    cAnswer(std::string_view handlerName, const cRequestDataBase& request, const std::string& text);

    const Json& _root() const { return m_Root; }
    const Json& operator[](std::string_view key) const { return m_Root[key]; }
    RESPONSE_TYPE _code() const { return static_cast<RESPONSE_TYPE>(m_Root["code"].asInt()); }

    /// Deals with a code that the handler has no branch for: an expired session and maintenance are shown to the
    /// player, and anything else is a warning line, by default the handler's name.
    void f_ApplyCodePolicy(std::string_view warning = {}) const;
    /// True for SUCCESS; applies the code policy to any other code.
    bool f_Accept(std::string_view warning = {}) const;
    void f_Warn(std::string_view warning = {}) const;

private:
    std::string_view m_HandlerName;
    Json m_Root;
};

inline cDataManager& f_Data() {
    return *cDataManager::Instance();
}

/// Nothing for a card that this version of the game does not have.
std::optional<CARD_ID> f_KnownCard(const Json& number, CARD_TYPE type);

/// Stores the totals "gold" and "ruby".
void f_StoreMoney(const Json& node);
/// Stores an opened egg's totals and adds its cards to the collection.
void f_StoreEggReward(const cAnswer& answer);
/// False when the node holds no quest.
bool f_StoreQuest(const Json& node);

}  // namespace duskwend
