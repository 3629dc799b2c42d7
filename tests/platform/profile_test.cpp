// What lies on the player's disk: settings, storage and the device id.

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/settings.h"
#include "platform/services/desktop_device.h"
#include "platform/storage/storage.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Gives each test a temporary folder of its own to stand for the player's profile. Tests read a
// value back through a second object on the same folder, which shows what really reached the disk.
class Profile : public testing::Test {
protected:
    Settings settingsFrom(std::string_view text) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before load opens it.
        std::ofstream(folder.path() / "settings.json") << text;
        return Settings::load(folder.path() / "settings.json");
    }

    duskwend::TempFolder folder;
};

TEST_F(Profile, TheEnvironmentWinsOverTheFileAndTheFileOverTheFallback) {
    ::setenv("DUSKWEND_TEST_PORT", "7", 1);
    // Loaded while the variable is set and read after it is gone, so the environment has to be
    // taken in at load time.
    const Settings settings =
        settingsFrom(R"({"test_port": 5, "test_count": 6, "test_flag": false, "test_host": "a"})");
    ::unsetenv("DUSKWEND_TEST_PORT");

    EXPECT_EQ(settings.port("test_port", 1), 7);
    EXPECT_EQ(settings.integer("test_count", 1), 6);
    EXPECT_EQ(settings.integer("test_absent", 1), 1);
    // The fallback is the opposite of the value in the file, so a setting that was ignored would
    // show.
    EXPECT_FALSE(settings.flag("test_flag", true));
    EXPECT_EQ(settings.text("test_host"), "a");
}

TEST_F(Profile, ABadSettingIsNamedButNeverShown) {
    // "12hush" starts with digits, so a number parser that stopped at the first letter would
    // wrongly accept it. 70000 is above 65535, the highest port.
    const Settings settings = settingsFrom(R"({"pass": "12hush", "port": 70000})");
    // The message must name the key or file but hold no part of the value, since settings may be
    // passwords.
    const auto namesOnly = [](const char* key) {
        return ThrowsMessage<Error>(AllOf(HasSubstr(key), Not(HasSubstr("hush"))));
    };

    EXPECT_THAT([&] { settings.integer("pass", 0); }, namesOnly("pass"));
    EXPECT_THAT([&] { settings.flag("pass", false); }, namesOnly("pass"));
    EXPECT_THAT([&] { settings.requiredText("pass", 32); }, namesOnly("pass"));
    EXPECT_THAT([&] { settings.requiredText("absent"); }, namesOnly("absent"));
    EXPECT_THAT([&] { settings.port("port", 0); }, namesOnly("port"));
    // The string is never closed, so parsing itself fails; even then the message may not quote the
    // text.
    EXPECT_THAT([&] { settingsFrom(R"({"pass": "hush)"); }, namesOnly("settings.json"));
    EXPECT_THAT([&] { Settings::load(folder.path() / "nowhere.json"); }, namesOnly("nowhere.json"));
}

TEST_F(Profile, ASecretMustBeTooLongToGuess) {
    // One character below the least length. The file holds this as "short" and the same plus one
    // "s" as "enough", so both sides of the limit are tested.
    const std::string longest(Settings::kLeastSecretLength - 1, 's');
    const Settings settings = settingsFrom(fmt::format(R"({{"short": "{}", "enough": "{}s"}})", longest, longest));
    EXPECT_THAT([&] { settings.secret("short"); }, ThrowsMessage<Error>(HasSubstr("short")));
    EXPECT_EQ(settings.secret("enough"), longest + "s");
}

TEST_F(Profile, StorageKeepsWhatWasFlushed) {
    Storage storage(folder.path());
    storage.set("kept", "one");
    ASSERT_TRUE(storage.flush());
    // Set after the flush, so it exists only in memory and a new Storage must not find it.
    storage.set("unflushed", "two");
    EXPECT_EQ(Storage(folder.path()).get("kept"), "one");
    EXPECT_FALSE(Storage(folder.path()).has("unflushed"));

    storage.removeAll();
    // Removal needs a flush to reach the disk, just as set does.
    ASSERT_TRUE(storage.flush());
    EXPECT_FALSE(Storage(folder.path()).has("kept"));
    // Keys become file names inside the storage folder, so one that climbs out of it is refused.
    EXPECT_THROW(storage.set("../outside", ""), Error);
}

TEST_F(Profile, AFailedWriteIsReportedAndTriedAgain) {
    log::Capture logged;
    Storage storage(folder.path());
    const std::filesystem::path obstacle = folder.path() / "storage" / "save";
    // A directory with the key's file name blocks the write. create_directory makes a single
    // level, so it relies on the Storage above having created its folder.
    std::filesystem::create_directory(obstacle);
    storage.set("save", "gold");
    EXPECT_FALSE(storage.flush());
    EXPECT_THAT(logged.take(log::Level::Error), testing::ElementsAre(HasSubstr("save")));

    std::filesystem::remove(obstacle);
    // Nothing is set again in between: the failed value must have stayed pending for this flush to
    // write it.
    EXPECT_TRUE(storage.flush());
    EXPECT_EQ(Storage(folder.path()).get("save"), "gold");
}

TEST_F(Profile, AKillWhileWritingLeavesAWholeValue) {
    // Two lengths and two letters, so a cut or mixed file equals neither value.
    const std::string values[] = {std::string(1 << 20, 'a'), std::string(1 << 19, 'b')};
    Storage storage(folder.path());
    storage.set("save", values[0]);
    ASSERT_TRUE(storage.flush());

    // The kill comes 0.7 ms after the fork in the first round and 8.4 ms in the last, to strike at
    // different moments of a write.
    for (int round = 1; round <= 12; ++round) {
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        // The child only writes. It leaves through _exit, so the test's destructors and exit
        // handlers don't run a second time in it.
        if (writer == 0) {
            for (int write = 1; write < 2000; ++write) {
                storage.set("save", values[write % 2]);
                storage.flush();
            }
            ::_exit(0);
        }
        ::usleep(static_cast<useconds_t>(round * 700));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        // Read after waitpid, when the writer is surely gone. A missing value becomes an empty
        // string and fails the check below.
        const std::string found = Storage(folder.path()).get("save").value_or("");
        EXPECT_TRUE(found == values[0] || found == values[1]) << found.size() << " bytes";
    }
}

TEST_F(Profile, EachProfileIsADeviceOfItsOwn) {
    // The id has to be kept in the folder: a second device on the same folder returns it, while
    // another folder gets a different one.
    const std::string first = DesktopDevice(folder.path() / "first", {}).uniqueId();
    EXPECT_EQ(DesktopDevice(folder.path() / "first", {}).uniqueId(), first);
    EXPECT_NE(DesktopDevice(folder.path() / "second", {}).uniqueId(), first);
}

}  // namespace
}  // namespace platform
