// The host's lock. The thread that holds it may take it again.
#pragma once

#include <mutex>

using DtMutex = std::recursive_mutex;
