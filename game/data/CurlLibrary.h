#pragma once
#include <curl/curl.h>

#include <string>

namespace game {

// The libcurl functions the network-time request calls. libcurl brings TLS, LDAP and Kerberos
// with it, and only that request needs it, so it is loaded on the request's first call.
struct CurlApi {
    static constexpr const char* kSoname = "libcurl.so.4";

    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;

    // The installed libcurl's, loaded and initialised on the first call; null when it is
    // missing, with the reason in *error.
    static const CurlApi* Get(std::string* error);
};

}  // namespace game
