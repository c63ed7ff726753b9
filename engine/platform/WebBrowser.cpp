/*
 * Checks web addresses and hands accepted ones to an outside program or to the log. Both browsers
 * run IsWebAddress first and log a refusal through Printable; DesktopBrowser then calls its
 * spawner, by default SpawnProgram. That returns once the program has started, so true does not
 * mean that a page was shown.
 */
#include "engine/platform/WebBrowser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <thread>

#include "engine/platform/Log.h"

extern char** environ;

namespace eng {

namespace {

bool IsAddressChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    // The unreserved, reserved and percent characters of an address; nothing else.
    return std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr && c != '\0';
}

// Only s is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// A refused address may hold anything; the log gets it with controls and non-ASCII as '?'.
std::string Printable(std::string_view text) {
    std::string out(text.substr(0, 200));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
    return out;
}

bool Reject(std::string* why, const char* reason) {
    if (why) *why = reason;
    return false;
}

}  // namespace

bool IsWebAddress(std::string_view url, std::string* why) {
    constexpr size_t kMaxLength = 4096;
    if (url.size() > kMaxLength) return Reject(why, "the address is too long");
    size_t schemeEnd = 0;
    if (StartsWithNoCase(url, "https://"))
        schemeEnd = 8;
    else if (StartsWithNoCase(url, "http://"))
        schemeEnd = 7;
    else
        return Reject(why, "only http and https addresses are opened");
    for (char c : url)
        if (!IsAddressChar(c)) return Reject(why, "the address holds a character it may not");
    std::string_view rest = url.substr(schemeEnd);
    // Without a path, query or fragment hostEnd is npos and substr takes all of rest.
    size_t hostEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, hostEnd);
    // User information ends at the last '@': "user@host:80" leaves "host:80".
    size_t at = authority.rfind('@');
    std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    // A port alone, as in ":80", is no host.
    if (host.empty() || host[0] == ':') return Reject(why, "the address has no host");
    return true;
}

bool SpawnProgram(const std::vector<std::string>& argv, std::string& error) {
    if (argv.empty()) {
        error = "no program";
        return false;
    }
    // The pointers borrow from argv, which outlives the spawn call; posix_spawnp needs a null
    // pointer at the end.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    // /dev/null as input keeps the child from reading what is meant for this process.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so rc is used and not errno.
    if (rc != 0) {
        error = "cannot start " + argv[0] + ": " + std::strerror(rc);
        return false;
    }
    // The page stays open after the opener exits; only its exit status is collected here.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

bool DesktopBrowser::Open(const std::string& url) {
    std::string why;
    if (!IsWebAddress(url, &why)) {
        Log::Warn("open web page refused (" + why + "): " + Printable(url));
        return false;
    }
    // The address travels as one argument of its own; on failure why is reused for the spawner's
    // error.
    if (!spawn_({"xdg-open", url}, why)) {
        Log::Warn("open web page failed: " + why);
        return false;
    }
    Log::Info("open web page: " + url);
    return true;
}

bool LoggingBrowser::Open(const std::string& url) {
    std::string why;
    if (!IsWebAddress(url, &why)) {
        Log::Warn("open web page refused (" + why + "): " + Printable(url));
        return false;
    }
    Log::Info("open web page (not opened in a headless run): " + url);
    return true;
}

}  // namespace eng
