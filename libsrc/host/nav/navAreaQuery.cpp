/*
 * Runs one step of a query and turns a DtException into failure; exceptions of other types pass
 * through.
 */
#include "host/nav/navAreaQuery.h"

#include "host/util/exception.h"
#include "host/util/log.h"

void DtNavAreaQuery::advance()
{
    try {
        work();
    } catch (DtException const& error) {
        DtVerbose << "A navigation query failed: " << error.what() << '\n';
        finish(false);
    }
}

void DtNavAreaQuery::finish(bool successful)
{
    complete_ = true;
    successful_ = successful;
}
