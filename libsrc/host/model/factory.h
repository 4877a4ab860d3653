// Makes reader-writers from the names of their types.
#pragma once

#include "host/model/readerWriter.h"

#include <map>

class DtReaderWriterFactory {
public:
    /// Null unless the type is registered.
    std::unique_ptr<DtReaderWriter> create(DtString const& type, DtString const& name) const;
    std::unique_ptr<DtReaderWriter> copy(DtString const& name, DtReaderWriter const& original) const;

    /// A class replaces one that has the same type name.
    template <class... Types>
    DtReaderWriterFactory& add()
    {
        (prototypes_.insert_or_assign(Types::typeName, std::make_shared<Types const>()), ...);
        return *this;
    }

private:
    std::map<DtString, std::shared_ptr<DtReaderWriter const>> prototypes_;
};
