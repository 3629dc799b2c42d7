/*
 * Turns typed calls into form records for the master server and passes them to the connector. A
 * public builder writes its arguments as text fields and, where the handler of the answer may need
 * them, keeps values in a context apart from the form. f_Private_Build then numbers the record,
 * attaches both callbacks, traces the fields fit for the log and hands the record over. The
 * request type, which the caller supplies, decides the route: internal types go straight to an
 * address worked out here, the others go to the connector by type alone. A retry joins at that
 * last step, so it builds nothing anew.
 */
#include "net/master/request_package.h"

#include <algorithm>

#include "net/master/login_proof.h"
#include "net/master/request_connector.h"
#include "platform/core/settings.h"
#include "platform/services/social_network.h"
#include "shell/global_settings.h"
#include "shell/log.h"

namespace duskwend {
namespace {

using Package = cNetworkMasterServerRequestPackage;
using platform::Form;

// Fallback for "internal_port". It applies whichever host is chosen, because m_UseHTTPS affects
// the host and not the port.
constexpr int k_DefaultInternalPort = 1088;
// f_Describe leaves out a field whose name equals one of these exactly. A builder that sends a
// secret under a new name must add that name here, or the value is written to the trace.
constexpr std::string_view k_SecretFields[] = {"did", "hkey", "accesstoken", "key_code", "pwd"};

// The overload is picked by the static type of the argument. A char pointer would convert to bool
// and come out as "1", so text must go into a form directly and not through f_Text.
std::string f_Text(int number) {
    return std::to_string(number);
}

std::string f_Text(bool flag) {
    return flag ? "1" : "0";
}

// Two-way choice: a value other than PROTECTOR is written as "thief", so a further JOB_TYPE would
// need its own branch before it could be sent.
std::string f_Text(JOB_TYPE side) {
    return side == JOB_TYPE::PROTECTOR ? "trade" : "thief";
}

// Shared by the view, unlock, open and ruby builders, so that the four name a chest in the same
// way. Chest 7 with key "ab" gives chtid = 7 and chtkey = ab.
Form f_EggFields(int eggID, const std::string& eggKey) {
    return {{"chtid", f_Text(eggID)}, {"chtkey", eggKey}};
}

const platform::Settings& f_Settings() {
    return world().service<platform::Settings>();
}

// Looked up again for each request that carries "pwd", so no copy is held here. The field name is
// in k_SecretFields, which keeps the value out of the trace.
std::string f_Password() {
    return f_Settings().secret("internal_password");
}

/// A deployment with a secure public address has its master server elsewhere; any other has it on the room's machine.
std::string f_InternalAddress(REQUEST_PACKAGE_TYPE type) {
    const platform::Settings& settings = f_Settings();
    const std::string host =
        cGlobalSettings::Instance()->m_UseHTTPS ? settings.text("internal_host", "127.0.0.1") : "127.0.0.1";
    // The path from the catalogue begins with a slash, so the format puts nothing between port and
    // path. With the default port, HTTP_GSR_SEAT_PLAYER ends in ":1088/inter/room/seat".
    return fmt::format("http://{}:{}{}", host, settings.port("internal_port", k_DefaultInternalPort),
                       f_RequestPath(type));
}

// Writes the loggable fields one after another without a separator: a form with did, version = 5
// and flag_version = 0 becomes "{version = 5}{flag_version = 0}".
std::string f_Describe(const Form& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        if (std::ranges::count(k_SecretFields, name) == 0) text += fmt::format("{{{} = {}}}", name, value);
    }
    // "none" stands both for a form without fields and for one whose fields are all secret, so it
    // does not prove that nothing was sent.
    return text.empty() ? "none" : text;
}

}  // namespace

// The connector must be usable before the first builder runs, since each of them ends in a call
// through it.
Package::cNetworkMasterServerRequestPackage(Handle<cNetworkMasterServerRequestConnector> connector,
                                            CallBackFunc_ServerGeneralReturn callback_General)
    : m_Callback_GeneralFunction(std::move(callback_General)), m_NetworkMasterConnector(connector) {}

// The one place where records are made. Builders pass __func__ so that the trace names them; used
// in here, it would give this method's name for every request.
RequestRef Package::f_Private_Build(std::string_view builderName, TYPE requestType, CALLBACK callbackFunc, Form fields,
                                    ARGUMENTS context) {
    // Ids start at 0 and rise by one with each record built, whatever its type, so internal and
    // other requests share one sequence.
    auto request = std::make_shared<cRequestDataBase>(requestType, m_RequestCount++);
    // The date request keeps the method that the record was constructed with; every other type is
    // switched to POST.
    if (requestType != TYPE::HTTP_CR_REQUEST_DATETIME) request->m_HTTP_Method = HTTP_METHOD::POST;
    request->m_CallbackFunc_NetworkControl = m_Callback_GeneralFunction;
    request->m_CallbackFunc_ProcessFunction = callbackFunc;
    request->m_Args = std::move(context);
    request->m_HTTP_Data = std::move(fields);
    // Reads the fields from the record, because the parameter has just been moved from and its
    // content can no longer be relied on.
    f_Trace(builderName, "Data = {}", f_Describe(request->m_HTTP_Data));
    // Comes last: the connector may use the record as soon as it has it, so callbacks, context and
    // fields must be in place by then.
    f_Private_HandOver(requestType, request);
    return request;
}

// Common end of building and retrying. The internal address is worked out on each pass, so a retry
// uses the settings as they are at that moment.
void Package::f_Private_HandOver(TYPE requestType, const RequestRef& request) {
    if (f_IsInternalRequest(requestType)) {
        m_NetworkMasterConnector->f_RequestDirectToServer(f_InternalAddress(requestType), request);
    } else {
        m_NetworkMasterConnector->f_AddRequest(requestType, request);
    }
}

// The type has to be the one the record was built with, as it alone picks the route and nothing
// compares it with the record. Fields are not refreshed either: a login sent again through here
// carries the clock reading and proof already in its form.
void Package::f_Public_Retry(TYPE requestPackageType, const RequestRef& requestDataBase) {
    cLog::Instance()->f_Debug(
        fmt::format("f_Public_Retry: requestPackageType = {}", f_RequestName(requestPackageType)));
    f_Private_HandOver(requestPackageType, requestDataBase);
}

Form Package::f_Private_Identity() const {
    Form fields;
    // Before an alias is known the field is missing altogether rather than sent empty; "did" is
    // set in both cases.
    if (!m_NetworkMasterConnector->_aliasID().empty()) fields.set("aid", m_NetworkMasterConnector->_aliasID());
    fields.set("did", m_NetworkMasterConnector->_UDID());
    return fields;
}

RequestRef Package::f_Public_CR_LoginToMasterServer(TYPE requestType, bool useOldVersion, bool isDifferentDevice,
                                                    CALLBACK callbackFunc) {
    // Taken once and used twice below, for the proof and for "ctdate". Two separate readings could
    // fall on different ticks, and the proof would then not belong to the time sent with it.
    const std::string reading = f_LoginClockReading(platform::localDateTime(world().clock().wallTime()));
    Form fields = f_Private_Identity();
    fields.set("version", cGlobalSettings::Instance()->m_GameVersionServer);
    fields.set("flag_version", f_Text(useOldVersion));
    fields.set("hkey", f_LoginProof(reading, f_Settings().requiredText("login_constant")));
    fields.set("ctdate", reading);
    fields.set("odid_flag", f_Text(isDifferentDevice));
    return f_Private_Build(__func__, requestType, callbackFunc, fields);
}

// Sends the identity alone, with no version, proof or clock reading. Without an alias the form is
// down to "did", and the trace says "none".
RequestRef Package::f_Public_CR_ReloginToMasterServer(TYPE requestType, CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc, f_Private_Identity());
}

RequestRef Package::f_Public_CR_DateTime(TYPE requestType, CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc);
}

RequestRef Package::f_Public_CR_TradeSearch(TYPE requestType, CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc);
}

RequestRef Package::f_Public_CR_ThiefSearch(TYPE requestType, CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc);
}

// The text goes out as the caller wrote it, while f_Public_GSR_RequestBot derives the same field
// from a JOB_TYPE and can send only "trade" or "thief".
RequestRef Package::f_Public_CR_Bot(TYPE requestType, const std::string& bottype, CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc, {{"bottype", bottype}});
}

RequestRef Package::f_Public_RequestChestRewardWhenPlayingWithBot(TYPE requestType, const std::string& botKey,
                                                                  bool isWin, const std::string& quest,
                                                                  const std::string& achievements,
                                                                  CALLBACK callbackFunc) {
    // A loss is "2" here, not the "0" that f_Text would give for false, so this flag must not be
    // changed to f_Text.
    return f_Private_Build(
        __func__, requestType, callbackFunc,
        {{"botkey", botKey}, {"wflag", isWin ? "1" : "2"}, {"quest", quest}, {"achiev", achievements}});
}

RequestRef Package::f_Public_RequestChestRewardWhenPlayingTutorial(TYPE requestType, CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc);
}

// The context repeats the chest's id and key, in that order, so that a handler can tell which
// chest an answer concerns without parsing the form. The three chest builders that follow keep the
// same order.
RequestRef Package::f_Public_ViewChestReward(TYPE requestType, int chestID, const std::string& chestKey,
                                             CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc, f_EggFields(chestID, chestKey), {chestID, chestKey});
}

RequestRef Package::f_Public_UnlockChestReward(TYPE requestType, int chestID, const std::string& chestKey,
                                               CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc, f_EggFields(chestID, chestKey), {chestID, chestKey});
}

RequestRef Package::f_Public_OpenChestReward(TYPE requestType, int chestID, const std::string& chestKey,
                                             CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc, f_EggFields(chestID, chestKey), {chestID, chestKey});
}

// Form and context match those of the plain opening; only the type passed in, and the path it maps
// to, makes this a ruby opening. A caller that passes the wrong type therefore gets a different
// action without an error.
RequestRef Package::f_Public_OpenChestRewardUseRuby(TYPE requestType, int chestID, const std::string& chestKey,
                                                    CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc, f_EggFields(chestID, chestKey), {chestID, chestKey});
}

RequestRef Package::f_Public_OpenChestCampaign(TYPE requestType, CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc);
}

RequestRef Package::f_Public_OpenEggDailyQuest(TYPE requestType, CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc);
}

RequestRef Package::f_Public_OpenEggFree(TYPE requestType, CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc);
}

// The id is text in the form and stays an int in the context.
RequestRef Package::f_Public_CR_GetRankRewardEgg(TYPE requestType, int rankID, CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc, {{"rank_id", f_Text(rankID)}}, {rankID});
}

// The form reduces the card type to "0" for a troop and "1" for anything else. The context keeps
// the full type as an int after the card number, so the handler can tell apart cards that look
// alike in the form.
RequestRef Package::f_Public_CR_UpgradeCard(TYPE requestType, CARD_ID cardID, CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc,
                           {{"cid", f_Text(cardID.m_CardIDNumber)}, {"type", f_Text(!cardID._isTroop())}},
                           {cardID.m_CardIDNumber, static_cast<int>(cardID.m_CardType)});
}

RequestRef Package::f_Public_CR_BuyGold(TYPE requestType, int type, CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc, {{"type", f_Text(type)}}, {type});
}

RequestRef Package::f_Public_CR_ViewBuyEgg(TYPE requestType, int id, CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc, {{"id", f_Text(id)}}, {id});
}

// Unlike the view request above, this one stores no context, so a handler cannot read the egg's id
// from the record's arguments.
RequestRef Package::f_Public_CR_BuyEgg(TYPE requestType, int id, CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc, {{"id", f_Text(id)}});
}

RequestRef Package::f_Public_CR_GetCardShopInfo(TYPE requestType, CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc);
}

RequestRef Package::f_Public_CR_CardShopBuy(TYPE requestType, int slotID, CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc, {{"idx", f_Text(slotID)}}, {slotID});
}

RequestRef Package::f_Public_CR_TopRank(TYPE requestType, CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc);
}

// "flag" is "1" when the name comes from a social account, while the context keeps the bool itself
// behind the name.
RequestRef Package::f_Public_CR_ChangeName(TYPE requestType, const std::string& name, bool isSocialName,
                                           CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc, {{"name", name}, {"flag", f_Text(isSocialName)}},
                           {name, isSocialName});
}

RequestRef Package::f_Public_CR_LinkDeviceGenerateCode(TYPE requestType, CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc);
}

// The "did" here is the caller's argument and not the connector's own device id. Both fields are
// secret, so the trace shows "none" for this request.
RequestRef Package::f_Public_CR_LinkDeviceVerifyCode(TYPE requestType, const std::string& keyCode,
                                                     const std::string& did, CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc, {{"key_code", keyCode}, {"did", did}});
}

// Token and user id are read from the social network service at the time of the call, so the
// sign-in must be complete by then; just the display name comes from the caller, and it is also
// the context.
RequestRef Package::f_Public_CR_AuthenticationFacebook(TYPE requestType, const std::string& fbName,
                                                       CALLBACK callbackFunc) {
    const auto& network = world().service<platform::SocialNetwork>();
    return f_Private_Build(__func__, requestType, callbackFunc,
                           {{"did", m_NetworkMasterConnector->_UDID()},
                            {"accesstoken", network.accessToken()},
                            {"fbuid", network.userId()},
                            {"fbname", fbName}},
                           {fbName});
}

// Takes token, id and name from the caller and asks no service for them. The three strings are
// adjacent and of one type, so a swapped pair compiles and sends values under the wrong names.
RequestRef Package::f_Public_CR_AuthenticationGoogle(TYPE requestType, const std::string& gpgAccessToken,
                                                     const std::string& gpgUserID, const std::string& gpgName,
                                                     CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc,
                           {{"did", m_NetworkMasterConnector->_UDID()},
                            {"accesstoken", gpgAccessToken},
                            {"gguid", gpgUserID},
                            {"ggname", gpgName}},
                           {gpgName});
}

RequestRef Package::f_Public_CR_GetDailyQuest(TYPE requestType, CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc);
}

// The flag goes into the context and not into the form: it tells the handler about the dialog and
// is no part of the posted fields.
RequestRef Package::f_Public_CR_GetAchievementsList(TYPE requestType, bool isShowAchievementDialog,
                                                    CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc, {}, {isShowAchievementDialog});
}

RequestRef Package::f_Public_CR_ClaimAchievement(TYPE requestType, int achievementID, CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc, {{"achid", f_Text(achievementID)}}, {achievementID});
}

RequestRef Package::f_Public_GSR_HostConnected(TYPE requestType, const std::string& roomID, CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc, {{"pwd", f_Password()}, {"roomid", roomID}});
}

// A PROTECTOR bot is asked for as "trade", any other side as "thief".
RequestRef Package::f_Public_GSR_RequestBot(TYPE requestType, const std::string& userAliasID, JOB_TYPE botJobType,
                                            const std::string& roomID, CALLBACK callbackFunc) {
    return f_Private_Build(
        __func__, requestType, callbackFunc,
        {{"pwd", f_Password()}, {"aid", userAliasID}, {"bottype", f_Text(botJobType)}, {"roomid", roomID}});
}

RequestRef Package::f_Public_GSR_ServerCloseInstance(TYPE requestType, const std::string& roomID,
                                                     CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc, {{"pwd", f_Password()}, {"roomid", roomID}});
}

// Fields starting with "pt_" take the trader's figures and those starting with "at_" the thief's.
// The six figures are plain ints in a row, trader before thief in each pair, so the compiler will
// not notice a swap. A trader head count of 12 against 9 is sent as pt_hdcount = 12 and at_hdcount
// = 9.
RequestRef Package::f_Public_GSR_SaveRecord(TYPE requestType, JOB_TYPE winnerJobType, int mapID,
                                            const std::string& recordData, const std::string& roomID,
                                            int traderTotalEnergy, int thiefTotalEnergy, int traderTotalHead,
                                            int thiefTotalHead, int traderFirstTroopTime, int thiefFirstTroopTime,
                                            const std::string& rankID, CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc,
                           {{"pwd", f_Password()},
                            {"winner", f_Text(winnerJobType)},
                            {"mapid", f_Text(mapID)},
                            {"rankid", rankID},
                            {"rec", recordData},
                            {"roomid", roomID},
                            {"pt_cost", f_Text(traderTotalEnergy)},
                            {"at_cost", f_Text(thiefTotalEnergy)},
                            {"pt_hdcount", f_Text(traderTotalHead)},
                            {"at_hdcount", f_Text(thiefTotalHead)},
                            {"pt_ftroop", f_Text(traderFirstTroopTime)},
                            {"at_ftroop", f_Text(thiefFirstTroopTime)}});
}

RequestRef Package::f_Public_GSR_QuestAndAchievement(TYPE requestType, const std::string& quest,
                                                     const std::string& achievement, const std::string& roomID,
                                                     CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc,
                           {{"pwd", f_Password()}, {"quest", quest}, {"achiev", achievement}, {"roomid", roomID}});
}

// Mind the order of the arguments: the disconnect flags come thief first, the aliases trade first.
// Each pair shares a type, so mixing them up compiles and credits the wrong side. The context
// holds the winner as an int, not as the text sent in "winner".
RequestRef Package::f_Public_GSR_ChestReward(TYPE requestType, JOB_TYPE winnerJobType, int mapID,
                                             const std::string& roomID, bool thiefDisconnect, bool tradeDisconnect,
                                             const std::string& tradeAliasID, const std::string& thiefAliasID,
                                             CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc,
                           {{"pwd", f_Password()},
                            {"winner", f_Text(winnerJobType)},
                            {"mapid", f_Text(mapID)},
                            {"roomid", roomID},
                            {"th_dconnect", f_Text(thiefDisconnect)},
                            {"td_dconnect", f_Text(tradeDisconnect)},
                            {"trade_aid", tradeAliasID},
                            {"thief_aid", thiefAliasID}},
                           {static_cast<int>(winnerJobType)});
}

RequestRef Package::f_Public_GSR_CountEnergySearch(TYPE requestType, CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc);
}

// The connection stays in the context and is not among the posted fields. It is unsigned, which
// f_Text has no overload for, and a value above 2147483647 would not fit an int, so std::to_string
// writes it.
RequestRef Package::f_Public_GSR_SeatPlayer(TYPE requestType, const std::string& roomID, const std::string& userAliasID,
                                            JOB_TYPE side, std::uint32_t connection, CALLBACK callbackFunc) {
    return f_Private_Build(__func__, requestType, callbackFunc,
                           {{"pwd", f_Password()}, {"roomid", roomID}, {"aid", userAliasID}, {"side", f_Text(side)}},
                           {std::to_string(connection)});
}

}  // namespace duskwend
