/*
 * Makes identifiers from text, at random or from a name, and keeps the nil one as empty text
 * inside, so that both spellings compare equal and string() still shows the zeros.
 */
#include "host/util/uuid.h"

#include <boost/uuid/name_generator_sha1.hpp>
#include <boost/uuid/nil_generator.hpp>
#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

namespace {

DtString const& nilText()
{
    static DtString const text = boost::uuids::to_string(boost::uuids::nil_uuid());
    return text;
}

} // namespace

DtUUID::DtUUID(std::string_view text) : text_(text == nilText() ? std::string_view() : text) {}

DtUUID const& DtUUID::nullUUID()
{
    static DtUUID const null;
    return null;
}

DtUUID DtUUID::generate()
{
    // One generator for each thread, so that calls need no lock.
    thread_local boost::uuids::random_generator_mt19937 generator;
    return DtUUID(boost::uuids::to_string(generator()));
}

DtUUID DtUUID::fromName(std::string const& name)
{
    return DtUUID(boost::uuids::to_string(boost::uuids::name_generator_sha1(boost::uuids::ns::oid())(name)));
}

DtString const& DtUUID::string() const
{
    return isNull() ? nilText() : text_;
}
