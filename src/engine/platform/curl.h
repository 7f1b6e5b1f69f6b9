#pragma once

#include <curl/curl.h>
#include <dlfcn.h>

namespace skyhook {

/// libcurl's functions, loaded for the first request. With the thirty libraries behind it, it would otherwise slow down
/// every start and take 6 MB from a game that is mostly played without a server.
class Curl {
 public:
  static const Curl& Get() {
    static const Curl curl;
    return curl;
  }

  /// Nothing else may be used unless this is true.
  bool IsReady() const { return ready_; }

 private:
  Curl() { ready_ = ready_ && global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }

  void* Find(const char* name) {
    void* function = library_ ? dlsym(library_, name) : nullptr;
    if (!function) ready_ = false;
    return function;
  }

  void* library_ = dlopen("libcurl.so.4", RTLD_LAZY);
  bool ready_ = true;

 public:
#define CURL_FUNCTION(name) decltype(&curl_##name) name = reinterpret_cast<decltype(&curl_##name)>(Find("curl_" #name))
  CURL_FUNCTION(easy_cleanup);
  CURL_FUNCTION(easy_getinfo);
  CURL_FUNCTION(easy_init);
  CURL_FUNCTION(easy_setopt);
  CURL_FUNCTION(easy_strerror);
  CURL_FUNCTION(global_init);
  CURL_FUNCTION(multi_add_handle);
  CURL_FUNCTION(multi_cleanup);
  CURL_FUNCTION(multi_info_read);
  CURL_FUNCTION(multi_init);
  CURL_FUNCTION(multi_perform);
  CURL_FUNCTION(multi_poll);
  CURL_FUNCTION(multi_remove_handle);
  CURL_FUNCTION(multi_wakeup);
#undef CURL_FUNCTION
};

}  // namespace skyhook
