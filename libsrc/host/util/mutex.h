// The host's lock.
#pragma once

#include <mutex>

using DtMutex = std::mutex;
