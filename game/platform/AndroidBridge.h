#pragma once
#include <string>

namespace game {

// The transport to the native side of an Android build. Any call may throw when the native
// side fails; the binding catches it.
class AndroidBridge {
  public:
    virtual ~AndroidBridge() = default;
    // One outbound message to the native side's receiving method.
    virtual void Send(int type, const std::string& message) = 0;
    // A direct query of the native side by method name.
    virtual bool CallBool(const std::string& method) = 0;
    virtual int CallInt(const std::string& method) = 0;
};

}  // namespace game
