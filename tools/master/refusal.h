#pragma once

#include <exception>

namespace master {

/// The "code" of an answer. The client knows them as RESPONSE_TYPE.
enum class Code {
    Success = 200,
    NothingThere = 201,
    BadFields = 203,
    OtherVersion = 900,
    Maintenance = 901,
    Failure = 999,
    AlreadyRenamed = 1003,
    OtherDevice = 1004,
    BadCredentials = 1101,
    TokenExpired = 1102,
    BotInsteadOfRoom = 2002,
    OtherEggFirst = 2302,
    TooEarly = 2304,
    SlotsFull = 2305,
    TooFewGemsToOpen = 2308,
    TutorialRewardNotDue = 2311,
    FinalEggTaken = 2312,
    RankRewardTaken = 2320,
    RankTooLow = 2321,
    NoFreeEggLeftToday = 2351,
    GoogleTokenRefused = 2604,
    OwnLinkCode = 2701,
    LinkCodeExpired = 2702,
    WrongLinkCode = 2703,
    TooManyLinkCodes = 2704,
    AlreadyLinked = 2705,
    TooFewGemsForGold = 2801,
    TooFewGemsForEgg = 3001,
    TooLittleGold = 3030,
    NotOnSale = 3031,
    AlreadyBought = 3032,
};

/// Ends a request with a bare code and undoes whatever it had changed.
class Refusal : public std::exception {
public:
    explicit Refusal(Code code) : code_(code) {}

    Code code() const { return code_; }
    const char* what() const noexcept override { return "the request was refused"; }

private:
    Code code_;
};

inline void require(bool condition, Code otherwise) {
    if (!condition) throw Refusal(otherwise);
}

/// Takes a price out of a purse that must hold it.
inline void spend(int& purse, int price, Code otherwise) {
    require(purse >= price, otherwise);
    purse -= price;
}

}  // namespace master
