// Hides a nested class, which would otherwise be exported with the class around it.
#pragma once

#ifdef _WIN32
#define ZYRLUA_INTERNAL
#else
#define ZYRLUA_INTERNAL __attribute__((visibility("hidden")))
#endif
