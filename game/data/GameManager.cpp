/*
 * Keeps one application-level object alive across scene loads, measures the time since the stored
 * quit moment and asks the data manager to save on pause and quit. Awake settles whether this copy
 * holds the instance, and the duplicate_ flag it sets gates later saves. Separately, GetNetTime
 * runs one HTTP request whose headers pass through OnHeader into a HeaderScan, and ParseHttpDate
 * turns the captured text into a checked date.
 */
#include "game/data/GameManager.h"

#include <cstdlib>
#include <cstring>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/platform/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/data/Constants.h"
#include "game/data/CurlLibrary.h"
#include "game/data/DataManager.h"
#include "game/data/SceneSingleton.h"

namespace game {

void GameManager::Awake() {
    // A copy that fails to claim the instance is only marked here, so its pause and quit callbacks
    // can still run; the mark makes SaveProgress do nothing for it.
    if (!ClaimInstance(*this)) {
        duplicate_ = true;
        return;
    }
    gameObject().scene().DontDestroyOnLoad(&gameObject());
}

void GameManager::OnDestroy() {
    ReleaseInstance(*this);
}

// Each early return leaves the three time fields as they were, so a missing or unreadable stored
// time keeps the previous TimeQuit.
void GameManager::LoadTime() {
    auto& prefs = eng::Preferences::Current();
    const std::string key(Constants::TimeQuit);
    if (!prefs.HasKey(key)) return;
    std::string text = prefs.GetString(key);
    std::optional<eng::DateTime> quit = eng::DateTime::ParseIso(text);
    if (!quit) {
        eng::Log::Warn("\"TimeQuit\" holds no date and time: \"" + text + "\"");
        return;
    }
    CurrentDateTime = eng::LocalClock::Current().Now();
    DateTimeQuit = *quit;
    // The hours, minutes and seconds of the span; C++'s remainder keeps the sign as they do.
    int64_t span = CurrentDateTime.ToSeconds() - DateTimeQuit.ToSeconds();
    // An absence of 1 day, 1 hour, 1 minute and 1 second is 90061 s and leaves 3661; exactly one
    // day leaves 0. A stored time later than now gives a negative remainder, and the next line
    // drops its sign.
    int64_t withinDay = span % 86400;
    TimeQuit = int(withinDay < 0 ? -withinDay : withinDay);
}

void GameManager::OnPooling() {
    CountRate += 1;
    LoadTime();
}

void GameManager::SaveProgress() {
    // The data manager lives in the game scene: without it there is nothing to save.
    DataManager* data = DataManager::Instance;
    if (duplicate_ || !data) return;
    data->SaveAllData();
    if (!data->Data().GameSetting.CheckFistOnpentGame) data->SaveCheckOpentGame();
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) SaveProgress();
}

void GameManager::OnApplicationQuit() {
    SaveProgress();
}

std::string GameManager::NetTimeServer() {
    if (const char* url = std::getenv("SKYSHOT_TIME_SERVER"); url && *url) return url;
    return "https://www.baidu.com";
}

std::optional<eng::DateTime> GameManager::GetNetTime(std::string* error) {
    return GetNetTime(NetTimeServer(), error);
}

namespace {
struct HeaderScan {
    std::string date;
};

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    size_t n = size * count;
    std::string_view line(data, n);
    auto* scan = static_cast<HeaderScan*>(user);
    // One transfer can deliver several header blocks, for example an interim 1xx reply first, so a
    // date from an earlier block must not stand for the final one.
    if (line.rfind("HTTP/", 0) == 0) scan->date.clear();  // a new response begins
    // Header names ignore case, hence strncasecmp; the length test comes first because the buffer
    // is not null-terminated.
    if (line.size() > 5 && strncasecmp(line.data(), "date:", 5) == 0) {
        line.remove_prefix(5);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
            line.remove_suffix(1);
        scan->date = std::string(line);
    }
    // libcurl aborts the transfer when a callback returns a different byte count than it was
    // given.
    return n;
}

// Without a write callback libcurl would print the body to standard output.
size_t DropBody(char*, size_t size, size_t count, void*) {
    return size * count;
}
}  // namespace

std::optional<eng::DateTime> GameManager::GetNetTime(const std::string& url, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<eng::DateTime> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::string missing;
    const CurlApi* http = CurlApi::Get(&missing);
    if (!http) return fail(missing);
    CURL* curl = http->easy_init();
    if (!curl) return fail("cannot start an HTTP request");
    HeaderScan scan;
    http->easy_setopt(curl, CURLOPT_URL, url.c_str());
    http->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for timeouts, which matters when the call runs off the main
    // thread.
    http->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    http->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, 2000L);
    http->easy_setopt(curl, CURLOPT_TIMEOUT_MS, 3000L);
    http->easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    http->easy_setopt(curl, CURLOPT_HEADERDATA, &scan);
    http->easy_setopt(curl, CURLOPT_WRITEFUNCTION, DropBody);
    CURLcode code = http->easy_perform(curl);
    http->easy_cleanup(curl);
    if (code != CURLE_OK) return fail(http->easy_strerror(code));
    if (scan.date.empty()) return fail("the response has no \"date\" header");
    std::optional<eng::DateTime> time = ParseHttpDate(scan.date);
    if (!time) return fail("the \"date\" header is not a date: \"" + scan.date + "\"");
    return time;
}

std::optional<eng::DateTime> GameManager::ParseHttpDate(std::string_view text) {
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // "ddd, dd MMM yyyy HH:mm:ss 'GMT'": 29 characters, every one in its place.
    if (text.size() != 29) return std::nullopt;
    auto digits = [&](size_t at, size_t n, int& out) {
        out = 0;
        for (size_t i = at; i < at + n; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    auto find = [&](size_t at, const char* const* names, int count) {
        for (int i = 0; i < count; ++i)
            if (text.substr(at, 3) == names[i]) return i;
        return -1;
    };
    // The index found here doubles as the number: "Wed" gives 3, and "Dec" gives 11, which becomes
    // month 12 below.
    int weekday = find(0, kDays, 7), month = find(8, kMonths, 12);
    eng::DateTime t;
    if (weekday < 0 || month < 0 || text.substr(3, 2) != ", " || text[7] != ' ' ||
        text[11] != ' ' || text[16] != ' ' || text[19] != ':' || text[22] != ':' ||
        text.substr(25) != " GMT" || !digits(5, 2, t.day) || !digits(12, 4, t.year) ||
        !digits(17, 2, t.hour) || !digits(20, 2, t.minute) || !digits(23, 2, t.second))
        return std::nullopt;
    t.month = month + 1;
    // ParseIso checks the calendar (day of the month, hour and minute ranges).
    std::optional<eng::DateTime> checked = eng::DateTime::ParseIso(t.ToIso());
    // DayOfWeek has to count from Sunday as 0 to match kDays: 23 Dec 2026 is a Wednesday, 3, so
    // "Thu, 23 Dec 2026" is refused.
    if (!checked || checked->DayOfWeek() != weekday) return std::nullopt;
    return checked;
}

}  // namespace game
