/*
 * Reads a stored bot from a JSON asset when the component starts, and writes to the log. The
 * summary figures come first, between two banners; then the recorded commands are decoded one by
 * one, and each attacker spawn is logged with the trader's position beside it.
 */
#include "battle/session/checking_bot.h"

#include "battle/session/record_format.h"
#include "platform/assets/assets.h"

namespace duskwend {
namespace {

constexpr std::string_view k_Banner = "==============================";

std::string f_Describe(Vec3 point) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

}  // namespace

void cCheckingBot::start() {
    const Json bot = world().assets().readJson(m_BotData);

    log::info("{}", k_Banner);
    for (const char* figure : {"trader_cost_used", "thief_cost_used", "trader_head_count", "thief_head_count",
                               "trader_first_troop_time", "thief_first_troop_time"}) {
        log::info("{} = {}", figure, bot[figure].asInt());
    }
    log::info("{}", k_Banner);

    cRecordReader reader(bot["record_data"].asString());
    // The reader is drained to its end, since commands of the other side and of other kinds may
    // lie between the wanted ones.
    while (const std::optional<DECODED_DATA> command = reader.f_Public_Next()) {
        if (command->m_JobType != JOB_TYPE::ATTACKER) continue;
        if (command->m_RecordCommandType != RECORD_COMMAND_TYPE::CMD_SPAWN) continue;
        log::info("Trader Position = {} Spawn Position = {}", f_Describe(command->m_TraderPosition),
                  f_Describe(command->m_Cmd_SpawnBytesData.m_Position));
    }
}

}  // namespace duskwend
