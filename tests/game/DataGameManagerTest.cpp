// The game manager's away time, network time and its pause and quit saves.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "DataFixture.h"
#include "engine/platform/Clock.h"
#include "game/data/GameManager.h"

namespace {
using namespace game;

// Checks how LoadTime turns a stored "TimeQuit" text and a hand-set local clock into seconds away,
// and which application events write the record. The network time tests use no fixture: they parse
// date text directly, or let GetNetTime call a loopback server that gives one canned reply and
// then stops. Tests on the fixture share its store and log, so a count such as logged.size()
// covers everything the test has done so far.
class GameManagerTest : public DataTest {
  protected:
    GameManager* NewGameManager() {
        return scene.CreateObject("GameManager")->AddComponent<GameManager>();
    }
};

TEST_F(GameManagerTest, OneInstanceSurvivesAndItsObjectIsPersistent) {
    GameManager* first = NewGameManager();
    GameManager* second = NewGameManager();
    // Carries out pending destruction first, so the root count below sees only objects that stay.
    scene.FlushDestroyed();
    EXPECT_EQ(GameManager::Instance, first);
    EXPECT_EQ(scene.FindByName("GameManager"), &first->gameObject());
    EXPECT_EQ(scene.roots().size(), 1u);
    (void)second;
    // The instance pointer still holds after the scene is unloaded, which is what lets one manager
    // serve the next scene.
    scene.UnloadAll();
    EXPECT_EQ(GameManager::Instance, first);
}

TEST_F(GameManagerTest, AwayTimeLeavesOutWholeDays) {
    GameManager* gm = NewGameManager();
    // None of the cases below gives a negative number, so -1 shows that LoadTime left the field
    // alone.
    gm->TimeQuit = -1;
    gm->LoadTime();  // no "TimeQuit": nothing changes
    EXPECT_EQ(gm->TimeQuit, -1);

    struct Case {
        const char* quit;
        eng::DateTime now;
        int seconds;
    };
    // Whole days are dropped and the sign is ignored. The first case is 25:30:15 apart, 91815
    // seconds; less one day of 86400 that leaves 5415. The last is two days and two seconds apart,
    // which leaves 2.
    const Case cases[] = {
        {"2026-12-22T08:00:00", {2026, 12, 23, 9, 30, 15}, 5415},  // a day and 1:30:15
        {"2026-12-23T09:30:15", {2026, 12, 23, 8, 0, 0}, 5415},    // the clock went back
        {"2026-12-23T08:00:00", {2026, 12, 23, 8, 0, 0}, 0},
        {"2026-12-20T23:59:59", {2026, 12, 23, 0, 0, 1}, 2},
    };
    for (const Case& c : cases) {
        prefs.SetString("TimeQuit", c.quit);
        eng::LocalClock::Current().Set(c.now);
        gm->LoadTime();
        EXPECT_EQ(gm->TimeQuit, c.seconds) << c.quit;
        EXPECT_EQ(gm->DateTimeQuit.ToIso(), c.quit);
        EXPECT_EQ(gm->CurrentDateTime, c.now);
    }

    prefs.SetString("TimeQuit", "23/12/2026 8:00");
    gm->LoadTime();
    EXPECT_EQ(gm->TimeQuit, 2);  // unreadable text changes nothing
    // One line for the whole test: the missing key and the four readable texts log nothing, the
    // unreadable one logs once.
    EXPECT_EQ(logged.size(), 1u);

    gm->OnPooling();
    gm->OnPooling();
    EXPECT_EQ(gm->CountRate, 2);
}

TEST_F(GameManagerTest, SaveTimeQuitIsReadBackByLoadTime) {
    DataManager* dm = StartedDataManager();
    GameManager* gm = NewGameManager();
    // Two seconds before the end of a month, so advancing by 3 lands on 1 February at 00:00:01 and
    // both day and month roll over.
    eng::LocalClock::Current().Set({2026, 1, 31, 23, 59, 58});
    dm->SaveTimeQuit();
    eng::LocalClock::Current().Advance(3);
    gm->LoadTime();
    EXPECT_EQ(gm->DateTimeQuit, (eng::DateTime{2026, 1, 31, 23, 59, 58}));
    EXPECT_EQ(gm->CurrentDateTime.day, 1);
    EXPECT_EQ(gm->TimeQuit, 3);
}

TEST_F(GameManagerTest, PauseAndQuitSaveTheWholeRecord) {
    NewGameManager();
    scene.BroadcastApplicationQuit();  // no data manager yet: nothing to save
    EXPECT_FALSE(prefs.HasKey("DataPlayer"));

    DataManager* dm = StartedDataManager();
    dm->AddCoinNormal(11);
    // A resume is not a save, even with a changed coin count waiting in memory.
    scene.BroadcastApplicationPause(false);
    EXPECT_FALSE(prefs.HasKey("DataPlayer"));

    scene.BroadcastApplicationPause(true);
    ASSERT_TRUE(prefs.HasKey("DataPlayer"));
    EXPECT_TRUE(dm->Data().GameSetting.CheckFistOnpentGame);  // in memory, after the save
    std::string afterPause = prefs.GetString("DataPlayer");

    // Changes the record again, so an unchanged text after the quit would mean that nothing was
    // written.
    dm->AddCoinNormal(1);
    scene.BroadcastApplicationQuit();
    EXPECT_NE(prefs.GetString("DataPlayer"), afterPause);
}

TEST(DataNetTime, HttpDateIsParsedExactly) {
    auto parsed = GameManager::ParseHttpDate("Wed, 23 Dec 2026 08:30:05 GMT");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, (eng::DateTime{2026, 12, 23, 8, 30, 5}));
    // The weekday has to match the date and every field has its fixed width. 30 February carries
    // "Mon" because 2 March 2026, the day it would roll over to, is a Monday: a parser that
    // normalises dates would let it through.
    for (const char* bad :
         {"Thu, 23 Dec 2026 08:30:05 GMT", "Wed, 23 Dez 2026 08:30:05 GMT",
          "Wed, 23 Dec 2026 08:30:05 UTC", "Wed, 23 Dec 2026 8:30:05 GMT",
          "Mon, 30 Feb 2026 08:30:05 GMT", "Wed, 23 Dec 2026 24:00:00 GMT",
          "Wed, 23 Dec 2026 08:30:05 GMT ", "Wednesday, 23-Dec-26 08:30:05 GMT", ""})
        EXPECT_EQ(GameManager::ParseHttpDate(bad), std::nullopt) << bad;
}

// A one-shot HTTP server on 127.0.0.1 that answers the first request with `response`.
class TinyServer {
  public:
    explicit TinyServer(std::string response) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero, so the system picks a free one and getsockname reads it back.
        // Listening starts before the constructor returns, so a client may connect before the
        // thread reaches accept.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 1);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // The thread holds its own copy of the response, but reads fd_ through this, so the object
        // must outlive it; the destructor joins for that reason.
        thread_ = std::thread([this, response] {
            int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            std::string request;
            char buf[1024];
            // A request may arrive in several pieces, so reading goes on to the blank line that
            // ends the headers, or until the client closes.
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::read(client, buf, sizeof buf);
                if (n <= 0) break;
                request.append(buf, size_t(n));
            }
            ::write(client, response.data(), response.size());
            ::close(client);
        });
    }
    // Shutting the socket down wakes a thread still waiting in accept, which then returns. Without
    // that, join would hang for a server nobody contacted.
    ~TinyServer() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  private:
    int fd_;
    int port_ = 0;
    std::thread thread_;
};

TEST(DataNetTime, ReadsTheDateHeaderOfTheServer) {
    // The header name is in lower case here and capitalised in the failure test below, as HTTP
    // header names ignore case.
    TinyServer server(
        "HTTP/1.1 200 OK\r\nContent-Length: 2\r\ndate: Fri, 01 Jan 2027 00:00:09 GMT\r\n\r\nok");
    std::string error;
    auto time = GameManager::GetNetTime(server.url(), &error);
    ASSERT_TRUE(time) << error;
    EXPECT_EQ(*time, (eng::DateTime{2027, 1, 1, 0, 0, 9}));
}

TEST(DataNetTime, FailuresAreReportedNotThrown) {
    {
        TinyServer server("HTTP/1.1 204 No Content\r\nServer: t\r\n\r\n");
        std::string error;
        EXPECT_EQ(GameManager::GetNetTime(server.url(), &error), std::nullopt);
        EXPECT_NE(error.find("no \"date\""), std::string::npos) << error;
    }
    {
        TinyServer server("HTTP/1.1 200 OK\r\nDate: yesterday\r\nContent-Length: 0\r\n\r\n");
        std::string error;
        EXPECT_EQ(GameManager::GetNetTime(server.url(), &error), std::nullopt);
        EXPECT_NE(error.find("not a date"), std::string::npos) << error;
    }
    std::string port;
    {
        // Takes a port the system has just handed out and gives it up at the end of the block, so
        // the request below finds no listener. Despite its name, the variable port holds the whole
        // URL.
        TinyServer closed("");
        port = closed.url();
    }
    std::string error;
    EXPECT_EQ(GameManager::GetNetTime(port, &error), std::nullopt);
    EXPECT_FALSE(error.empty());
    // Only the result is checked, since error already holds text from the call before.
    EXPECT_EQ(GameManager::GetNetTime("file:///etc/passwd", &error), std::nullopt);
}

TEST(DataNetTime, ServerAddressIsASetting) {
    ::setenv("SKYSHOT_TIME_SERVER", "http://127.0.0.1:9/", 1);
    EXPECT_EQ(GameManager::NetTimeServer(), "http://127.0.0.1:9/");
    ::unsetenv("SKYSHOT_TIME_SERVER");
    // The variable is looked up on each call, so removing it brings the built-in https address
    // back at once.
    EXPECT_EQ(GameManager::NetTimeServer().rfind("https://", 0), 0u);
}

}  // namespace
