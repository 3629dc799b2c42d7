#pragma once

#include <string_view>

namespace duskwend {

/// Everything that a client (CR) or a game-server instance (GSR) can ask of the master server.
enum class REQUEST_PACKAGE_TYPE {
    NONE = 0,
    HTTP_CR_LOGIN = 1,
    HTTP_CR_RELOGIN = 2,
    HTTP_CR_TRADE_SEARCH = 3,
    HTTP_CR_THIEF_SEARCH = 4,
    HTTP_CR_UPGRADE_CARD = 5,
    HTTP_CR_UNLOCK_CHEST_REWARD = 6,
    HTTP_CR_OPEN_CHEST_REWARD = 7,
    HTTP_CR_OPEN_CHEST_REWARD_USE_RUBY = 8,
    HTTP_CR_REQUEST_EGG_REWARD_WHEN_PLAYING_WITH_BOT = 9,
    HTTP_CR_REQUEST_EGG_REWARD_WHEN_PLAYING_TUTORIAL = 10,
    HTTP_CR_OPEN_EGG_CAMPAIGN = 11,
    HTTP_CR_OPEN_EGG_DAILY_QUEST = 12,
    HTTP_CR_OPEN_EGG_FREE = 13,
    HTTP_CR_VIEW_EGG_REWAWRD = 14,
    HTTP_CR_REQUEST_DATETIME = 15,
    HTTP_CR_GET_DAILY_QUEST = 16,
    HTTP_CR_AUTHENTICATION_FACEBOOK = 17,
    HTTP_CR_AUTHENTICATION_GOOGLE = 18,
    HTTP_CR_CHANGE_NAME = 19,
    HTTP_CR_LINK_DEVICE_GENERATE_CODE = 20,
    HTTP_CR_LINK_DEVICE_VERIFY_CODE = 21,
    HTTP_CR_BUY_GOLD = 22,
    HTTP_CR_TOP_RANK = 23,
    HTTP_CR_GET_ACHIEVEMENTS_LIST = 24,
    HTTP_CR_CLAIM_ACHIEVEMENT = 25,
    HTTP_CR_BUY_EGG = 27,
    HTTP_CR_VIEW_BUY_EGG = 28,
    HTTP_CR_BOT = 29,
    HTTP_CR_GET_RANK_REWARD_EGG = 30,
    HTTP_CR_CARD_SHOP_INFO = 31,
    HTTP_CR_CARD_SHOP_BUY = 32,
    HTTP_GSR_SAVE_RECORD = 33,
    HTTP_GSR_REQUEST_BOT = 34,
    HTTP_GSR_REMOVE_ROOM = 35,
    HTTP_GSR_CHEST_REWARD = 36,
    HTTP_GSR_HOST_CONNECTED = 37,
    HTTP_GSR_QUEST_AND_ACHIEVEMENT = 38,
    HTTP_GSR_COUNT_ENERGY_SEARCH = 39,
    /// Whether the room may seat a player who shows a ticket: the master says yes only to the one it sent there.
    HTTP_GSR_SEAT_PLAYER = 40,
};

/// The member's name, for log lines.
std::string_view f_RequestName(REQUEST_PACKAGE_TYPE type);
/// Where the master server answers the type; empty for a value that is no request.
std::string_view f_RequestPath(REQUEST_PACKAGE_TYPE type);
/// True for the requests of a game-server instance, which go to the internal port.
bool f_IsInternalRequest(REQUEST_PACKAGE_TYPE type);
/// True for the requests that a room sends for each player on their own, so that several may be on their way at
/// once: none waits for another's answer, and none is dropped for another.
bool f_IsSentForEachPlayer(REQUEST_PACKAGE_TYPE type);
/// True for a room's requests whose loss would cost its players what they won: the quest report, which counts their
/// quests and achievements, and the reward request. A room sends them again until they are answered.
bool f_IsKeptInternalRequest(REQUEST_PACKAGE_TYPE type);
/// True where the answer carries the access token or a link code, and so is never logged.
bool f_HasSecretAnswer(REQUEST_PACKAGE_TYPE type);

}  // namespace duskwend
