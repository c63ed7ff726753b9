#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// True for an absolute http or https address made only of the characters an address may hold
// (no spaces, controls or non-ASCII: those must be percent-encoded), with a host. Otherwise
// false, and `why` (when given) says what is wrong.
bool IsWebAddress(std::string_view url, std::string* why = nullptr);

// Opens a web page in the system's browser (the store page of the rate buttons).
class WebBrowser {
  public:
    virtual ~WebBrowser() = default;
    // False (and logged) when the address is not a web address or could not be opened.
    virtual bool Open(const std::string& url) = 0;
};

// Starts a program from an argument vector (argv[0] is looked up on PATH); never through a shell.
using ProgramSpawner =
    std::function<bool(const std::vector<std::string>& argv, std::string& error)>;
// posix_spawnp with the child's standard output sent to standard error (standard output is the
// driver's); the child is reaped in the background.
bool SpawnProgram(const std::vector<std::string>& argv, std::string& error);

// The desktop: `xdg-open URL`.
class DesktopBrowser : public WebBrowser {
  public:
    explicit DesktopBrowser(ProgramSpawner spawn = SpawnProgram) : spawn_(std::move(spawn)) {}
    bool Open(const std::string& url) override;

  private:
    ProgramSpawner spawn_;
};

// Headless runs: the page is only logged, never opened.
class LoggingBrowser : public WebBrowser {
  public:
    bool Open(const std::string& url) override;
};

}  // namespace eng
