// The packer of readable battles, which the bot recorder uses too.

#include "record_source.h"

#include "battle/session/record_format.h"
#include "platform/core/error.h"
#include "platform/core/json_values.h"

namespace duskwend {
namespace {

using platform::Assets;
using platform::Error;

// Throws for a value that does not decode as a vector, so a bad way-point or drop place stops the
// packing.
Vec3 readPoint(const Json& value) {
    Vec3 point;
    if (!platform::decode(value, point)) throw Error("{} is no [x, y, z]", value.dump());
    return point;
}

JOB_TYPE readSide(const Json& value) {
    if (value.asString() == "trade") return JOB_TYPE::PROTECTOR;
    if (value.asString() == "thief") return JOB_TYPE::ATTACKER;
    throw Error("the side {} is neither \"trade\" nor \"thief\"", value.dump());
}

CARD_ID readCard(const Json& value) {
    // Each TOTAL marks the end of one type's numbers: the search tries the names from number 0 of
    // that type up to TOTAL, characters first, then spells.
    for (const CARD_ID end : {CARD_ID(CHAR_CARD_ID::TOTAL), CARD_ID(SPELL_CARD_ID::TOTAL)}) {
        for (CARD_ID card(0, end.m_CardType); card != end; ++card.m_CardIDNumber) {
            if (card._memberName() == value.asString()) return card;
        }
    }
    throw Error("{} is no card", value.dump());
}

/// Turns times into places on a map's trade path.
class Timetable {
public:
    Timetable(Assets& assets, int map, int firstWayPoint) {
        const auto readTemplate = [&](const std::string& name) {
            return assets.readJson(assets.locate("templates", name));
        };
        const Json trader = readTemplate("trader");
        speed_ = trader["cTraderController"]["m_MoveSpeed"].asFloat();
        reach_ = trader["children"]["triggers"]["children"]["trigger_main_zone"]["CapsuleCollider"]["radius"].asFloat();
        if (speed_ <= 0 || reach_ <= 0) throw Error("the trader's template does not give its speed and size");

        const Json wayPoints = readTemplate(fmt::format("map{}", map))["children"]["trade_path"]["children"];
        // The bound is the number of children, so they must be named p0, p1 and so on without a
        // gap. With five of them and a start of 2, the path is p2, p3, p4; a start of 5 leaves it
        // empty.
        for (int i = firstWayPoint; i < wayPoints.size(); ++i) {
            path_.push_back(readPoint(wayPoints[fmt::format("p{}", i)]["position"]));
        }
        if (path_.empty()) throw Error("map {} has no way-point {}", map, firstWayPoint);
    }

    /// The point that the front of the trader touches after so many seconds, which is what releases a command.
    Vec3 triggerAt(float seconds) const {
        // At speed 2 and reach 0.5, 10 seconds make a way of 20.5. If the first stretches are 8
        // and 20 long, 12.5 is left after the first, and the point lies 0.625 along the second.
        float way = seconds * speed_ + reach_;
        for (std::size_t i = 1; i < path_.size(); ++i) {
            const float stretch = glm::distance(path_[i - 1], path_[i]);
            // `way` is above zero here, since the reach is and packRecord lets no negative time
            // through, so two way-points in one place never divide by zero.
            if (way <= stretch) return glm::mix(path_[i - 1], path_[i], way / stretch);
            way -= stretch;
        }
        // A time beyond the end of the path, or a path of one point, gives the last way-point.
        return path_.back();
    }

private:
    std::vector<Vec3> path_;
    float speed_ = 0;
    float reach_ = 0;
};

/// A command takes the side and the card level that it does not give from the top of the source.
DECODED_DATA readCommand(const Json& entry, const Json& source, const Timetable& timetable) {
    const auto inherited = [&](std::string_view key) -> const Json& {
        return entry.has(key) ? entry[key] : source[key];
    };
    DECODED_DATA command;
    command.m_TraderPosition = timetable.triggerAt(entry["time"].asFloat());
    command.m_JobType = readSide(inherited("side"));
    // An entry with both a chat and a card becomes a chat, and its card is not read.
    if (entry.has("chat")) {
        command.m_RecordCommandType = RECORD_COMMAND_TYPE::CMD_CHAT;
        command.m_Cmd_ChatBytesData.m_EmoticonType = static_cast<EMOTICON_TYPE>(entry["chat"].asInt());
    } else {
        const CARD_LEVEL_DATA card{readCard(entry["card"]), inherited("card_level").asInt()};
        command.m_Cmd_SpawnBytesData = {card, readPoint(entry["at"]), Vec3(0)};
    }
    return command;
}

}  // namespace

Json packRecord(Assets& assets, Json source) {
    const int map = source["map"].asInt();
    const Timetable timetable(assets, map, source["start"].asInt());

    std::vector<DECODED_DATA> commands;
    float lastTime = 0;
    for (const Json& entry : source["commands"].items()) {
        const float time = entry["time"].asFloat(-1);
        // The fallback of -1 lies below the first lastTime of 0, so an entry that falls back to it
        // fails here, as a negative time does. Equal times pass: 3, 3, 2 fails only at the 2.
        if (time < std::exchange(lastTime, time)) throw Error("{} is out of order", entry.dump());
        commands.push_back(readCommand(entry, source, timetable));
    }
    // The commands can go only now, as the loop above reads them out of `source`.
    source.erase("commands");
    source.set("record", f_Record_Compose({source["level"].asInt(), map}, commands));
    return source;
}

}  // namespace duskwend
