// Marks what the library offers to hosts and extensions. Everything else is hidden.
#pragma once

#if !defined(_WIN32)
#define ZYRLUA_API __attribute__((visibility("default")))
#elif defined(ZYRLUA_BUILDING)
#define ZYRLUA_API __declspec(dllexport)
#else
#define ZYRLUA_API __declspec(dllimport)
#endif
