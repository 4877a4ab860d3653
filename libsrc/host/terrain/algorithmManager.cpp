/*
 * Writes information to the verbose log, and errors and warnings alike to the warning log.
 */
#include "host/terrain/algorithmManager.h"

#include "host/util/log.h"

void DtAlgorithmManager::message(Severity severity, std::string const& text) const
{
    (severity == Information ? DtVerbose : DtWarn) << text << '\n';
}
