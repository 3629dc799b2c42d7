// The client's handlers of the master's answers. The first byte picks the request, and the rest is the answer's text.
// An answer to a search names a room; its address is kept to this machine, so that no input sends anything beyond it.

#include "fuzz/support/fuzz_world.h"
#include "support/client_request_calls.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const duskwend::fuzz::QuietLog quiet;
    using namespace duskwend;
    using enum REQUEST_PACKAGE_TYPE;
    if (size == 0) return 0;
    fuzz::LoggedInClient& client = fuzz::LoggedInClient::get();
    const std::vector<REQUEST_PACKAGE_TYPE>& types = clientRequestTypes();
    const REQUEST_PACKAGE_TYPE type = types[data[0] % types.size()];
    std::string text(fuzz::textOf(data + 1, size - 1));
    if (type == HTTP_CR_TRADE_SEARCH || type == HTTP_CR_THIEF_SEARCH) {
        Json answer = Json::parse(text);
        if (answer.isObject()) text = answer.set("ip", "127.0.0.1").dump();
    }
    client.answer(type, text);
    // A login that the answer spoiled would leave every later input without a session.
    if (type == HTTP_CR_LOGIN || type == HTTP_CR_RELOGIN) client.answer(HTTP_CR_LOGIN, client.loginAnswer());
    return 0;
}
