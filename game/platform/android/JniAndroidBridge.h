#pragma once
#include <string>

namespace game {

// Android builds: installs the channel SDK binding over JNI as the process's client.
// `receiveMethod` is the activity's receiving method, agreed with the native side.
void InstallAndroidSdkClient(const std::string& receiveMethod);

}  // namespace game
