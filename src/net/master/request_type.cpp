/*
 * Maps each request type to its log name and URL path, and sorts types into classes that decide
 * how a request is routed and treated. Names and paths come from one table through a shared
 * lookup, while the class tests compare the type directly and do not consult the table. A new type
 * therefore needs a row here and a look at each test below.
 */
#include "net/master/request_type.h"

#include <algorithm>

namespace duskwend {
namespace {

using enum REQUEST_PACKAGE_TYPE;

// The views point at string literals, which live as long as the program, so rows can be copied
// freely.
struct CATALOGUE_ROW {
    REQUEST_PACKAGE_TYPE m_Type;
    std::string_view m_Name;
    std::string_view m_Path;
};

// The type is written twice in a row, as enumerator and as text, and nothing ties the two
// together, so change both. Row order has no effect on lookups unless a type appears twice, in
// which case the first row wins.
constexpr CATALOGUE_ROW k_Catalogue[] = {
    {HTTP_CR_LOGIN, "HTTP_CR_LOGIN", "/auth/login"},
    {HTTP_CR_RELOGIN, "HTTP_CR_RELOGIN", "/auth/relogin"},
    {HTTP_CR_TRADE_SEARCH, "HTTP_CR_TRADE_SEARCH", "/room/trade/search"},
    {HTTP_CR_THIEF_SEARCH, "HTTP_CR_THIEF_SEARCH", "/room/thief/search"},
    {HTTP_CR_UPGRADE_CARD, "HTTP_CR_UPGRADE_CARD", "/card/upgrade"},
    {HTTP_CR_UNLOCK_CHEST_REWARD, "HTTP_CR_UNLOCK_CHEST_REWARD", "/reward/chest/unlock"},
    {HTTP_CR_OPEN_CHEST_REWARD, "HTTP_CR_OPEN_CHEST_REWARD", "/reward/chest/open"},
    {HTTP_CR_OPEN_CHEST_REWARD_USE_RUBY, "HTTP_CR_OPEN_CHEST_REWARD_USE_RUBY", "/reward/chest/ruby/open"},
    {HTTP_CR_REQUEST_EGG_REWARD_WHEN_PLAYING_WITH_BOT, "HTTP_CR_REQUEST_EGG_REWARD_WHEN_PLAYING_WITH_BOT",
     "/reward/bot/chest/req"},
    {HTTP_CR_REQUEST_EGG_REWARD_WHEN_PLAYING_TUTORIAL, "HTTP_CR_REQUEST_EGG_REWARD_WHEN_PLAYING_TUTORIAL",
     "/reward/chest/tutorial/req"},
    {HTTP_CR_OPEN_EGG_CAMPAIGN, "HTTP_CR_OPEN_EGG_CAMPAIGN", "/reward/chest/tutorial/complete"},
    {HTTP_CR_OPEN_EGG_DAILY_QUEST, "HTTP_CR_OPEN_EGG_DAILY_QUEST", "/reward/quest/open"},
    {HTTP_CR_OPEN_EGG_FREE, "HTTP_CR_OPEN_EGG_FREE", "/reward/chest/daily"},
    {HTTP_CR_VIEW_EGG_REWAWRD, "HTTP_CR_VIEW_EGG_REWAWRD", "/reward/chest/view"},
    {HTTP_CR_REQUEST_DATETIME, "HTTP_CR_REQUEST_DATETIME", "/auth/req/time"},
    {HTTP_CR_GET_DAILY_QUEST, "HTTP_CR_GET_DAILY_QUEST", "/reward/quest/get"},
    {HTTP_CR_AUTHENTICATION_FACEBOOK, "HTTP_CR_AUTHENTICATION_FACEBOOK", "/auth/verify/facebook"},
    {HTTP_CR_AUTHENTICATION_GOOGLE, "HTTP_CR_AUTHENTICATION_GOOGLE", "/auth/verify/google"},
    {HTTP_CR_CHANGE_NAME, "HTTP_CR_CHANGE_NAME", "/auth/change/name"},
    {HTTP_CR_LINK_DEVICE_GENERATE_CODE, "HTTP_CR_LINK_DEVICE_GENERATE_CODE", "/auth/device/link/generate"},
    {HTTP_CR_LINK_DEVICE_VERIFY_CODE, "HTTP_CR_LINK_DEVICE_VERIFY_CODE", "/auth/device/link/verify"},
    {HTTP_CR_BUY_GOLD, "HTTP_CR_BUY_GOLD", "/reward/buy/gold"},
    {HTTP_CR_TOP_RANK, "HTTP_CR_TOP_RANK", "/auth/top/rank"},
    {HTTP_CR_GET_ACHIEVEMENTS_LIST, "HTTP_CR_GET_ACHIEVEMENTS_LIST", "/reward/achievement/list"},
    {HTTP_CR_CLAIM_ACHIEVEMENT, "HTTP_CR_CLAIM_ACHIEVEMENT", "/reward/achievement/open"},
    {HTTP_CR_BUY_EGG, "HTTP_CR_BUY_EGG", "/reward/ibshop/buy/egg"},
    {HTTP_CR_VIEW_BUY_EGG, "HTTP_CR_VIEW_BUY_EGG", "/reward/ibshop/view/egg"},
    {HTTP_CR_BOT, "HTTP_CR_BOT", "/auth/battle/reqbot"},
    {HTTP_CR_GET_RANK_REWARD_EGG, "HTTP_CR_GET_RANK_REWARD_EGG", "/reward/rank/egg/open"},
    {HTTP_CR_CARD_SHOP_INFO, "HTTP_CR_CARD_SHOP_INFO", "/card/suggest/list"},
    {HTTP_CR_CARD_SHOP_BUY, "HTTP_CR_CARD_SHOP_BUY", "/card/suggest/sell"},
    {HTTP_GSR_SAVE_RECORD, "HTTP_GSR_SAVE_RECORD", "/inter/record/save"},
    {HTTP_GSR_REQUEST_BOT, "HTTP_GSR_REQUEST_BOT", "/inter/record/reqbot"},
    {HTTP_GSR_REMOVE_ROOM, "HTTP_GSR_REMOVE_ROOM", "/inter/room/remove"},
    {HTTP_GSR_CHEST_REWARD, "HTTP_GSR_CHEST_REWARD", "/inter/reward/chest/request"},
    {HTTP_GSR_HOST_CONNECTED, "HTTP_GSR_HOST_CONNECTED", "/inter/room/reset/connect"},
    {HTTP_GSR_QUEST_AND_ACHIEVEMENT, "HTTP_GSR_QUEST_AND_ACHIEVEMENT", "/inter/quest/update"},
    {HTTP_GSR_COUNT_ENERGY_SEARCH, "HTTP_GSR_COUNT_ENERGY_SEARCH", "/inter/count/search"},
    {HTTP_GSR_SEAT_PLAYER, "HTTP_GSR_SEAT_PLAYER", "/inter/room/seat"},
};

// Returns a copy, because the fallback row is a temporary and a reference to it would dangle. A
// type without a row gets the name "NONE" and an empty path, not an error.
CATALOGUE_ROW f_Row(REQUEST_PACKAGE_TYPE type) {
    const auto* row = std::ranges::find(k_Catalogue, type, &CATALOGUE_ROW::m_Type);
    return row == std::end(k_Catalogue) ? CATALOGUE_ROW{NONE, "NONE", ""} : *row;
}

}  // namespace

std::string_view f_RequestName(REQUEST_PACKAGE_TYPE type) {
    return f_Row(type).m_Name;
}

std::string_view f_RequestPath(REQUEST_PACKAGE_TYPE type) {
    return f_Row(type).m_Path;
}

// Relies on the order of the enumerators, not of the table: internal types must lie between these
// two with no other type among them. One declared after HTTP_GSR_SEAT_PLAYER would be taken for an
// ordinary request and lose its direct route.
bool f_IsInternalRequest(REQUEST_PACKAGE_TYPE type) {
    return type >= HTTP_GSR_SAVE_RECORD && type <= HTTP_GSR_SEAT_PLAYER;
}

bool f_IsSentForEachPlayer(REQUEST_PACKAGE_TYPE type) {
    return type == HTTP_GSR_SEAT_PLAYER;
}

// Lists its types by name, so a new internal type answers false until it is added.
// HTTP_GSR_SAVE_RECORD, for instance, is internal but not kept.
bool f_IsKeptInternalRequest(REQUEST_PACKAGE_TYPE type) {
    return type == HTTP_GSR_QUEST_AND_ACHIEVEMENT || type == HTTP_GSR_CHEST_REWARD;
}

// Concerns the answer alone. Secret fields in the outgoing form are filtered separately, by field
// name, where the request is built.
bool f_HasSecretAnswer(REQUEST_PACKAGE_TYPE type) {
    // A search answer holds the seat's ticket and connect code, which would let whoever reads the log take the seat.
    return type == HTTP_CR_LOGIN || type == HTTP_CR_RELOGIN || type == HTTP_CR_LINK_DEVICE_GENERATE_CODE ||
           type == HTTP_CR_TRADE_SEARCH || type == HTTP_CR_THIEF_SEARCH;
}

}  // namespace duskwend
