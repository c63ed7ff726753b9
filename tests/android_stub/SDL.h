// Stand-in for SDL.h in the JNI syntax check: the two Android calls of SDL_system.h that the
// JNI file uses, which the desktop SDL headers do not declare.
#pragma once

extern "C" {
void* SDL_AndroidGetJNIEnv(void);
void* SDL_AndroidGetActivity(void);
}
