// The answers to a game-server instance. Each handler also runs, with an empty answer, when its request has failed.

#include "battle/net/game_server_controller.h"
#include "net/master/answer.h"
#include "platform/core/parse_number.h"
#include "platform/services/device.h"
#include "shell/log.h"

namespace duskwend {
namespace {

constexpr int k_SecondsPerMinute = 60;

struct TROPHIES {
    int m_Total;
    int m_Change;
};

/// A player of whom the answer says nothing keeps the trophies they came with.
TROPHIES f_Trophies(const Json& node, JOB_TYPE side) {
    if (node.has("trophy_score")) return {node["trophy_score"].asInt(), node["rank_point"].asInt()};
    return {cNetworkGameServerController::Instance()->f_Public_GetPlayerData(side).m_PlayerRank, 0};
}

}  // namespace

void Handler::f_CallBack_GSR_RequestBot(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    cNetworkGameServerController& room = *cNetworkGameServerController::Instance();
    if (answer._code() == RESPONSE_TYPE::SUCCESS && !answer["record_data"].asString().empty()) {
        room.f_Public_GameServerRequest_ProcessClientPlayWithBot(
            answer["record_data"].asString(), answer["botkey"].asString(), answer["join_status"].asInt());
    } else {
        f_Trace(__func__, "there is no bot");
        room.f_Public_GameServerRequest_ProcessClientPlayWithBot("null", "null", 0);
    }
}

void Handler::f_CallBack_GSR_QuestAndAchievement(const cRequestDataBase&, const std::string& result) {
    f_Trace(__func__, "result = {}", result);
    cNetworkGameServerController& room = *cNetworkGameServerController::Instance();
    // The room has run out of time and told the players that there is no reward: none may be paid behind their backs.
    if (!room._isResultSent()) {
        f_Public_GSRMS_RequestChestReward(room._winnerJobType(), room._currentMapID(), room._currentRoomID(),
                                          room.f_Public_CheckJobDisconnectConnect(JOB_TYPE::ATTACKER),
                                          room.f_Public_CheckJobDisconnectConnect(JOB_TYPE::PROTECTOR));
    }
    room.f_Public_GameServerRequest_QuestsCounted();
}

void Handler::f_CallBack_GSR_RequestChestReward(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    const auto winningSide = static_cast<JOB_TYPE>(requestData.m_Args[0]._int());
    const TROPHIES winner = f_Trophies(answer["winner"], winningSide);
    const TROPHIES loser = f_Trophies(answer["loser"], f_OtherSide(winningSide));
    // The result has to go out, even if no message can carry the egg's key: the winner finds it at their next login.
    const bool hasEgg = answer._code() == RESPONSE_TYPE::SUCCESS &&
                        answer["chtkey"].asString().size() <= platform::net::kMaxStringBytes;
    // Only a full house keeps the egg from the winner; any other refusal, or no answer at all, means no reward.
    const int noEgg = answer._code() == RESPONSE_TYPE::FULL_SLOT_EGG ? k_NoEgg : k_NoReward;
    const int minutes = std::clamp(answer["duration"].asInt(), 0, std::numeric_limits<int>::max() / k_SecondsPerMinute);
    cNetworkGameServerController::Instance()->f_Public_ContinueEndGame(
        winningSide, hasEgg ? answer["chtid"].asInt() : noEgg, hasEgg ? answer["chtkey"].asString() : "none",
        hasEgg ? minutes * k_SecondsPerMinute : 0, answer["slot"].asInt(), winner.m_Total, winner.m_Change,
        loser.m_Total, loser.m_Change);
}

void Handler::f_CallBack_GSR_SeatPlayer(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    const std::optional<std::uint32_t> connection =
        platform::parseNumber<std::uint32_t>(requestData.m_Args[0]._string());
    // No answer, or any but a yes, seats nobody.
    cNetworkGameServerController::Instance()->f_Public_GameServerRequest_SeatAnswered(
        platform::net::ConnectionId{connection.value_or(0)}, answer._code() == RESPONSE_TYPE::SUCCESS);
}

void Handler::f_CallBack_GSR_ExitServer(const cRequestDataBase&, const std::string& result) {
    f_Trace(__func__, "result = {} process = {}", result, world().service<platform::Device>().processId());
    world().quit();
}

}  // namespace duskwend
