#pragma once
#include <string>

namespace eng {

// A shared library opened when first needed rather than linked: the mixer, HTTP and PNG
// libraries each drag dozens of others into the process, and most runs never call them. Bind
// fills a typed function pointer; a missing library or symbol is an error that names it, so
// the caller can fall back (no sound, no network time, no screenshot) with a clear log line.
class SharedLibrary {
  public:
    // `soname` as the dynamic loader finds it ("libcurl.so.4"); nothing is opened yet.
    explicit SharedLibrary(std::string soname) : soname_(std::move(soname)) {}
    // An opened library stays for the process's life: what it made (a decoded clip, a handle)
    // may be released by a destructor that runs after ours.
    ~SharedLibrary() = default;
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Opens it on the first call; false (with error()) when the loader cannot.
    bool Open();
    // Opens the library if needed and points `function` at `symbol`; false with error() when
    // either is missing. The pointer's type is the caller's promise, as a header's would be.
    template <class F>
    bool Bind(F*& function, const char* symbol) {
        void* address = Find(symbol);
        function = reinterpret_cast<F*>(address);
        return address != nullptr;
    }

    const std::string& soname() const { return soname_; }
    const std::string& error() const { return error_; }

  private:
    void* Find(const char* symbol);

    std::string soname_;
    std::string error_;
    void* handle_ = nullptr;
    bool tried_ = false;
};

}  // namespace eng
