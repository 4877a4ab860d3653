// What a checkpoint can write and read back. A reader makes an empty object of the named type, gives it the
// simulation manager with init(), and then its text.
#pragma once

#include "host/util/text.h"

class DtAsciiSerializable {
public:
    virtual ~DtAsciiSerializable() = default;

    virtual DtString objectType() const = 0;
    virtual std::string objectTypeC() const { return objectType(); }

    virtual DtString serialize() const = 0;
    /// False when the text is not one that serialize() writes.
    virtual bool deserialize(DtString const& text) = 0;

    /// The argument is the DtSimManager, which this layer cannot name.
    virtual void init(void* /*simManager*/) {}

protected:
    DtAsciiSerializable() = default;
    DtAsciiSerializable(DtAsciiSerializable const&) = default;
    DtAsciiSerializable& operator=(DtAsciiSerializable const&) = default;
};
